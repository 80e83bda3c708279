// The follow-ups that completed challenges start in the Latin America, Western Europe and Eastern Europe stories:
// the contact each runs on, what it adds, when its scheduled threads are due, and nothing when the contact is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// A whole-hour time built with makeTime, as the double used by state.datum and event dates.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// The defaulted == compares all four fields, so a mismatch prints the whole tally.
struct Added {
  size_t lines = 0, options = 0;
  std::vector<double> money;
  std::vector<int> challenges;
  bool operator==(const Added&) const = default;
};

Added addedSince(const PhoneContact& c, size_t from) {
  Added a;
  for (size_t i = from; i < c.all.size(); i++) {
    const PhoneMessage& m = *c.all[i];
    // Text nodes are split by sender: player options versus contact lines.
    if (m.type == msgText) (m.fromPlayer ? a.options : a.lines)++;
    if (m.type == msgMoney) a.money.push_back(m.cash);
    if (m.type == msgChallenge) a.challenges.push_back(m.challenge);
    // Follow-up threads must add nodes with no special value and no reminder date.
    EXPECT_EQ(m.special, 0);
    EXPECT_EQ(m.reminderDate, 0);
  }
  return a;
}

class FollowUpCalls : public ::testing::Test {
protected:
  FollowUpCalls() : state(4242u) {}
  // Replaces the contact list with a fresh region setup, passing no asset manager, and sets the
  // game clock to now.
  void start(void (*setup)(ContactList&, AssetManager*), double now) {
    state.scenario.contacts.clear();
    setup(state.scenario.contacts, nullptr);
    state.datum = now;
  }
  // at() throws for an index past the list, which gtest reports as a failed test.
  PhoneContact& contact(size_t i) { return *state.scenario.contacts.at(i); }
  GlobalState state;
};

TEST_F(FollowUpCalls, EachFollowUpAddsItsThreadToItsContact) {
  struct Case {
    const char* what;
    void (*setup)(ContactList&, AssetManager*);
    std::vector<int> before;  // follow-ups run first
    int type;
    size_t contact;
    size_t nodes;
    Added added;
    double dueAfterNow;  // < 0: linked at once, nothing scheduled; else the one new event's delay
  };
  const double now = at(2019, 5, 4, 12);
  // Node counts are lines + options + money + challenge nodes. For example, doctor 2 adds 6 + 6 +
  // 1 = 13, so no other node type appears. Delays are in seconds: 604800 is a week and 86400 a
  // day.
  const Case cases[] = {
      {"doctor 2", setupLatinAmericaContacts, {}, goalGoLegal, 0, 13, {6, 6, {}, {goalSubstanceAnalysis}}, -1},
      {"doctor 3", setupLatinAmericaContacts, {goalGoLegal}, goalSubstanceAnalysis, 0, 17, {6, 10, {}, {goalAntiDrug}}, -1},
      {"Jonas Fish", setupWestEuropeContacts, {}, goalQuantumProcessor, 2, 17, {7, 10, {}, {}}, 604800},
      {"Jonas Fish after the GPU", setupWestEuropeContacts, {goalQuantumProcessor}, goalQuantumComputing, 2, 26, {11, 14, {}, {goalQuantumAI}}, 20},
      {"website hack", setupEastEuropeContacts, {}, goalWebsiteHack, 1, 18, {7, 8, {4000, 2000}, {goalDatabaseHack}}, 604800},
      {"database hack", setupEastEuropeContacts, {goalWebsiteHack}, goalDatabaseHack, 1, 20, {8, 9, {8000, 5000}, {goalBlockchainHack}}, 604800},
      {"hacker friend", setupEastEuropeContacts, {}, goalLaunchCoin, 0, 35, {15, 17, {}, {goalDoublePrice, goalCoinReserve, goalAudit}}, 86400},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    start(test.setup, now);
    // Earlier follow-ups must succeed first. Jonas Fish, for example, only exists after the
    // quantum processor follow-up.
    for (int earlier : test.before) ASSERT_TRUE(runFollowUpConversation(state, earlier));
    const size_t contacts = state.scenario.contacts.size();
    // The contact may not exist yet, as with Jonas Fish before the quantum processor. The counts
    // then start at 0 and there is no final node.
    const size_t nodesBefore = contacts > test.contact ? contact(test.contact).all.size() : 0;
    const size_t eventsBefore = contacts > test.contact ? contact(test.contact).events.size() : 0;
    const PhoneMessage* finalBefore = contacts > test.contact ? contact(test.contact).findFinalNode() : nullptr;

    ASSERT_TRUE(runFollowUpConversation(state, test.type));
    PhoneContact& c = contact(test.contact);
    EXPECT_EQ(c.all.size() - nodesBefore, test.nodes);
    EXPECT_EQ(addedSince(c, nodesBefore), test.added);
    const PhoneMessage* first = c.all[nodesBefore].get();
    if (finalBefore) {
      // A thread that starts at once hangs after the end of the conversation as it stood.
      EXPECT_NE(std::find(finalBefore->replies.begin(), finalBefore->replies.end(), first), finalBefore->replies.end());
    } else if (test.type == goalQuantumProcessor || test.type == goalQuantumComputing) {
      EXPECT_TRUE(c.history.empty());  // the former boss: nothing shown before his event
    } else {
      EXPECT_EQ(c.history.at(0), first);  // an empty conversation starts with the thread
    }
    // A thread linked at once adds no event.
    if (test.dueAfterNow < 0) {
      EXPECT_EQ(c.events.size(), eventsBefore);
      continue;
    }
    ASSERT_EQ(c.events.size(), eventsBefore + 1);
    // Event dates are absolute: now plus the case's delay, for example now + 20 for Jonas Fish
    // after the GPU.
    EXPECT_EQ(c.events.back().datum, now + test.dueAfterNow);
  }
}

TEST_F(FollowUpCalls, JonasFishIsANewListedContactWithAnEmptyHistory) {
  start(setupWestEuropeContacts, at(2015, 2, 3, 9));
  ASSERT_TRUE(runFollowUpConversation(state, goalQuantumProcessor));
  // The West Europe setup has two contacts, so Jonas Fish is appended as the third.
  ASSERT_EQ(state.scenario.contacts.size(), 3u);
  const PhoneContact& fish = contact(2);
  EXPECT_EQ(fish.name, "Jonas Fish");
  EXPECT_EQ(fish.atlas, "pack.png");
  EXPECT_EQ(fish.image, "phone/fish");
  EXPECT_TRUE(fish.active);
  EXPECT_TRUE(fish.history.empty());
  ASSERT_EQ(fish.events.size(), 1u);
  // His thread starts from the event's first message, and nothing is linked into history.
  EXPECT_EQ(fish.events[0].firstMessage, fish.all[0].get());
  EXPECT_EQ(fish.all[0]->replies.size(), 2u);  // the two greetings
}

TEST_F(FollowUpCalls, TheHackJobsAreDueAtTheLaterOfTheirDateAndAWeekAfterTheCompletion) {
  struct Case {
    int type;
    double now;
    double due;
  } cases[] = {
      {goalWebsiteHack, at(2012, 11, 1, 10), at(2013, 2, 17, 10)},
      {goalWebsiteHack, at(2013, 2, 10, 10), at(2013, 2, 17, 10)},  // exactly a week before: both the same
      {goalWebsiteHack, at(2013, 2, 10, 11), at(2013, 2, 17, 11)},
      {goalWebsiteHack, at(2014, 1, 1, 0), at(2014, 1, 8, 0)},
      {goalDatabaseHack, at(2013, 3, 1, 10), at(2013, 6, 3, 10)},
      {goalDatabaseHack, at(2013, 7, 1, 10), at(2013, 7, 8, 10)},
  };
  // The due time is the later of a fixed date and a week after now. Exactly a week before the
  // date, both agree. One hour later, the week after now wins by that hour. Well before the date,
  // the fixed date wins.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.type << " at " << GameTime(test.now).asString());
    start(setupEastEuropeContacts, test.now);
    // Drops the events the region setup scheduled for this contact, so the only event left is the
    // follow-up's.
    contact(1).events.clear();
    ASSERT_TRUE(runFollowUpConversation(state, test.type));
    ASSERT_EQ(contact(1).events.size(), 1u);
    EXPECT_EQ(contact(1).events[0].datum, test.due);
  }
}

TEST_F(FollowUpCalls, AMissingContactAddsNothing) {
  struct Case {
    int type;
    size_t contacts;  // the story's list cut to this length
  } cases[] = {
      {goalGoLegal, 0},     {goalSubstanceAnalysis, 0}, {goalQuantumComputing, 2}, {goalQuantumComputing, 0},
      {goalWebsiteHack, 1}, {goalDatabaseHack, 1},      {goalWebsiteHack, 0},      {goalLaunchCoin, 0},
      {goalMineOneBitcoin, 3}, {goalAgingSuppressant, 3}, {0, 3},  // 0: no goal's conversation
  };
  // Each follow-up must refuse without touching the contacts that remain. Goals without a
  // follow-up, and 0, refuse even with three contacts.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "type " << test.type << " with " << test.contacts << " contacts");
    start(setupLatinAmericaContacts, at(2018, 1, 1, 10));
    // resize cuts the list so that the contact a follow-up runs on is missing.
    state.scenario.contacts.resize(test.contacts);
    std::vector<size_t> sizes;
    // A node plus event count per contact, compared again after the refused call.
    for (const auto& c : state.scenario.contacts) sizes.push_back(c->all.size() + c->events.size());
    EXPECT_FALSE(runFollowUpConversation(state, test.type));
    ASSERT_EQ(state.scenario.contacts.size(), test.contacts);
    for (size_t i = 0; i < test.contacts; i++) EXPECT_EQ(contact(i).all.size() + contact(i).events.size(), sizes[i]);
  }
  // The former boss needs no earlier contact: he is made new.
  state.scenario.contacts.clear();
  EXPECT_TRUE(runFollowUpConversation(state, goalQuantumProcessor));
  EXPECT_EQ(state.scenario.contacts.size(), 1u);
}

}  // namespace
