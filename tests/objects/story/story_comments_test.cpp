// The translator's comments with quirks (a full stop on one line only, one comment for several lines, skipped
// numbers) and the texts that several lines share, in the Latin America, Western Europe and Eastern Europe stories.
// A comment is checked by giving its line a translation under exactly that comment and building the script again.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Translator.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

using Build = std::function<std::unique_ptr<PhoneContact>()>;

// Runs a region's contact setup into a fresh list without an asset manager and moves out the
// contact at the index. The rest of the list is destroyed when the function returns.
std::unique_ptr<PhoneContact> regionContact(void (*setup)(ContactList&, AssetManager*), size_t index) {
  ContactList contacts;
  setup(contacts, nullptr);
  return std::move(contacts.at(index));
}

// Builds a fresh contact and runs one of its script setups on it, passing 0 for the setup's double
// argument. The overload below does the same for setups that take no argument.
std::unique_ptr<PhoneContact> script(void (PhoneContact::*run)(double)) {
  auto c = std::make_unique<PhoneContact>();
  (c.get()->*run)(0);
  return c;
}

std::unique_ptr<PhoneContact> script(void (PhoneContact::*run)()) {
  auto c = std::make_unique<PhoneContact>();
  (c.get()->*run)();
  return c;
}

// Maps each script name used by the tests to a builder that makes a new contact on every call. A
// script can therefore be built twice, once before and once after a translation is registered. The
// static table is built once, on first use.
const std::map<std::string, Build>& builders() {
  static const std::map<std::string, Build> table = {
      {"doctor", [] { return regionContact(setupLatinAmericaContacts, 0); }},
      {"detective", [] { return regionContact(setupLatinAmericaContacts, 1); }},
      {"detective next", [] {
         auto c = std::make_unique<PhoneContact>();
         // This script is set up directly with 2017 as its argument rather than through a region's
         // contact list.
         c->setupRamirezNext(2017);
         return c;
       }},
      {"scammer", [] { return regionContact(setupLatinAmericaContacts, 2); }},
      {"doctor 3", [] { return script(&PhoneContact::setupDoc3); }},
      {"sister", [] { return regionContact(setupWestEuropeContacts, 0); }},
      {"anna", [] { return regionContact(setupWestEuropeContacts, 1); }},
      {"fish", [] { return script(&PhoneContact::setupFish); }},
      {"fish after gpu", [] { return script(&PhoneContact::setupFishAfterGPU); }},
      {"friend", [] { return regionContact(setupEastEuropeContacts, 0); }},
      {"boss", [] { return regionContact(setupEastEuropeContacts, 1); }},
      {"website hack", [] { return script(&PhoneContact::setupAfterWebsiteHack); }},
      {"database hack", [] { return script(&PhoneContact::setupAfterDatabaseHack); }},
      {"friend after launch", [] { return script(&PhoneContact::setupHackerFriendAfterLaunch); }},
  };
  return table;
}

// The translator table is copied when the fixture is constructed and restored in TearDown.
// Translations a test adds therefore never reach later tests, even when a check fails partway
// through.
class StoryComments : public ::testing::Test {
protected:
  void TearDown() override { gTranslator.translations = saved; }
  std::map<std::pair<std::string, std::string>, std::string> saved = gTranslator.translations;
};

// Each quirk names a script, a 1-based node in that contact's all list, and the exact comment
// string its line is filed under.
TEST_F(StoryComments, QuirkyCommentsAreUsedByteForByte) {
  struct Quirk {
    const char* script;
    int node;  // 1-based, in creation order
    const char* comment;
  };
  // Several nodes share one comment: detective 13 and 14 both use "015", and scammer 75, 81 and 86
  // share one long comment. Full stops are uneven: sister 7 ends in "." but sister 8 does not.
  // Numbers skip, as with detective 15 using "016".
  const Quirk quirks[] = {
      {"doctor", 1, "Story with Doctor 001. Hola means Hello"},
      {"doctor", 36, "Story with Doctor 035. Gender of player unknown. You can use: When it can be done legally"},
      {"detective", 13, "Detective Ramirez 015"},
      {"detective", 14, "Detective Ramirez 015"},
      {"detective", 15, "Detective Ramirez 016"},
      {"detective", 16, "Detective Ramirez 017. How much money to pay."},
      {"detective next", 1, "Detective Ramirez thanking the player for payment."},
      {"detective next", 2, "Detective Ramirez 100"},
      {"scammer", 10, "Scammer LA 010"},
      {"scammer", 24, "Scammer LA 010"},
      {"scammer", 12, "Scammer LA 012. Speaker gender is unknown. Alternatively, you can use: It was in the news."},
      {"scammer", 13, "Scammer LA 012"},
      {"scammer", 39, "Scammer LA 037"},
      {"scammer", 40, "Scammer LA 037"},
      {"scammer", 44, "Scammer LA 040 fake name"},
      {"scammer", 46, "Scammer LA 040 fake name"},
      {"scammer", 48, "Scammer LA 042"},
      {"scammer", 49, "Scammer LA 042"},
      {"scammer", 53, "Scammer LA 046"},
      {"scammer", 61, "Scammer LA 046. Male speaker."},
      {"scammer", 56, "Scammer LA 048"},
      {"scammer", 60, "Scammer LA 048"},
      {"scammer", 57, "Scammer LA end"},
      {"scammer", 58, "Scammer LA 049"},
      {"scammer", 62, "Scammer LA 049"},
      {"scammer", 63, "Scammer LA 049"},
      {"scammer", 75, "Scammer LA 060. Gender unknown. You can use: I give up, give me back my money!"},
      {"scammer", 81, "Scammer LA 060. Gender unknown. You can use: I give up, give me back my money!"},
      {"scammer", 86, "Scammer LA 060. Gender unknown. You can use: I give up, give me back my money!"},
      {"scammer", 78, "Scammer LA 063. How much money."},
      {"scammer", 83, "Scammer LA 063. How much money."},
      {"doctor 3", 7, "Story with Doctor 207."},
      {"doctor 3", 16, "Story with Doctor 207."},
      {"sister", 1, "Story with Sister 001. Sis is short for sister."},
      {"sister", 7, "Story with Sister 007."},
      {"sister", 8, "Story with Sister 008"},
      {"sister", 12, "Story with Sister 012."},
      {"sister", 16, "Story with Sister 016."},
      {"sister", 17, "Story with Sister 017"},
      {"sister", 18, "Story with Sister 018."},
      {"sister", 20, "Story with Sister 020"},
      {"sister", 35, "Story with Sister 035"},
      {"sister", 36, "Story with Sister 035"},
      {"sister", 37, "Story with Sister 036"},
      {"anna", 5, "HR manager dialogue 004"},
      {"anna", 17, "HR manager dialogue 004"},
      {"anna", 20, "HR manager dialogue 011."},
      {"anna", 23, "HR manager dialogue 014."},
      {"fish", 3, "Story ex. boss 002"},
      {"fish", 10, "Story ex. boss 008"},
      {"fish after gpu", 8, "Story ex. boss 107"},
      {"fish after gpu", 13, "Story ex. boss 114b"},
      {"fish after gpu", 14, "Story ex. boss 114c"},
      {"friend", 2, "Story with Hacker friend 002."},
      {"friend", 3, "Story with Hacker friend 003"},
      {"friend", 34, "Story with Hacker friend 033"},
      {"boss", 2, "Story with Hacker boss 002"},
      {"boss", 3, "Story with Hacker boss 002"},
      {"boss", 10, "Story with Hacker boss 008"},
      {"boss", 11, "Story with Hacker boss 008"},
      {"database hack", 12, "Story with Hacker boss 028"},
      {"database hack", 13, "Story with Hacker boss 022"},
      {"database hack", 14, "Story with Hacker boss 028"},
      {"friend after launch", 1, "Story with Hacker friend 102"},
      {"friend after launch", 2, "Story with Hacker friend 102"},
  };
  // For each quirk the script is built once to read the English text. "<translated>" is then
  // registered under exactly (comment, English) and the script is built again; the node must show
  // the translation. A comment that differs by a single character misses the key and leaves the
  // English. The entry is erased afterwards, so each quirk starts from the saved table.
  for (const Quirk& q : quirks) {
    SCOPED_TRACE(testing::Message() << q.script << " node " << q.node);
    const Build& build = builders().at(q.script);
    // q.node - 1 turns the 1-based node into an index. at() throws when the script has fewer
    // nodes, which fails the test.
    const std::string english = build()->all.at(q.node - 1)->text;
    gTranslator.translations[{q.comment, english}] = "<translated>";
    EXPECT_EQ(build()->all.at(q.node - 1)->text, "<translated>");
    gTranslator.translations.erase({q.comment, english});
  }
}

TEST_F(StoryComments, LinesThatShareACommentShareTheirText) {
  // Builds the named script once and returns the texts of the listed 1-based nodes, in the order
  // they are listed.
  auto texts = [](const std::string& name, std::initializer_list<int> nodes) {
    auto c = builders().at(name)();
    std::vector<std::string> out;
    for (int n : nodes) out.push_back(c->all.at(n - 1)->text);
    return out;
  };
  // Steps 1 to 11 of the two later jobs: one English text each.
  EXPECT_EQ(texts("website hack", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), texts("database hack", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Taking the job, declining, someone else, goodbye: the boss's first thread and both jobs.
  const auto boss = texts("boss", {16, 17, 20, 21});
  // Website hack nodes 13, 14, 17 and 18 and database hack nodes 15, 16, 19 and 20 must match boss
  // nodes 16, 17, 20 and 21 in order. The database hack's copies sit two nodes later than the
  // website hack's.
  EXPECT_EQ(texts("website hack", {13, 14, 17, 18}), boss);
  EXPECT_EQ(texts("database hack", {15, 16, 19, 20}), boss);
  // The scammer's repeats.
  EXPECT_EQ(texts("scammer", {10}), texts("scammer", {24}));
  EXPECT_EQ(texts("scammer", {56}), texts("scammer", {60}));
  // Listing node 75 twice lets a single vector comparison check that nodes 81 and 86 both carry
  // node 75's text.
  EXPECT_EQ(texts("scammer", {75, 75}), texts("scammer", {81, 86}));
  EXPECT_EQ(texts("scammer", {78}), texts("scammer", {83}));
  // Same comment, different lines: two entries.
  EXPECT_NE(texts("doctor 3", {7}), texts("doctor 3", {16}));
}

}  // namespace
