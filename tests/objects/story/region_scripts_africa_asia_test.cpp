// The Africa, Middle East, Asia and Australia scripts as built: each contact's place, name, picture and first
// date, its nodes by kind, the links the Parts name, and the translator's comments that are shared or odd.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/GameTime.h"
#include "core/Translator.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"
#include "objects/story/ScammerLines.h"

namespace {

double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

ContactList contactsOf(void (Region::*set)()) {
  Region region;
  (region.*set)();
  ContactList contacts;
  region.setupContacts(contacts, nullptr);
  return contacts;
}

struct Kinds {
  int lines = 0, options = 0, money = 0, challenges = 0, founderName = 0;
  bool operator==(const Kinds&) const = default;
};

Kinds kindsOf(const PhoneContact& contact) {
  Kinds k;
  for (const auto& node : contact.all) {
    if (node->type == msgMoney) k.money++;
    else if (node->type == msgChallenge) k.challenges++;
    else if (node->type == msgFounderName) k.founderName++;
    else if (node->fromPlayer) k.options++;
    else k.lines++;
  }
  return k;
}

TEST(RegionScripts, EachContactsPlaceNamePictureFirstDateAndNodes) {
  struct Row {
    void (Region::*set)();
    size_t contacts, index;
    const char* name;
    const char* image;
    bool active;
    double firstDate;  // 0: the first thread is in the history from the start
    Kinds kinds;
  };
  const Row rows[] = {
      {&Region::setAfrica, 2, 0, "Azi", "phone/mike", true, 0, {10, 14, 0, 2, 0}},
      {&Region::setAfrica, 2, 1, "Idris Aboeba Hashii", "phone/boris", false, at(2016, 7, 2, 10), {30, 35, 3, 0, 1}},
      {&Region::setMiddleEast, 2, 0, "The Old Fool", "phone/sheikh", true, 0, {12, 12, 1, 1, 0}},
      {&Region::setMiddleEast, 2, 1, "Family Doctor", "phone/docME", false, at(2015, 6, 2, 7), {17, 19, 0, 1, 0}},
      {&Region::setAsia, 1, 0, "Chao", "phone/wei", true, 0, {19, 23, 3, 3, 0}},
      {&Region::setAustralia, 1, 0, "Sandra", "phone/sister", true, 0, {15, 17, 0, 1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ContactList contacts = contactsOf(row.set);
    ASSERT_EQ(contacts.size(), row.contacts);
    const PhoneContact& c = *contacts[row.index];
    EXPECT_EQ(c.name, row.name);
    EXPECT_EQ(c.atlas, "pack.png");
    EXPECT_EQ(c.image, row.image);
    EXPECT_EQ(c.active, row.active);
    EXPECT_TRUE(kindsOf(c) == row.kinds);
    if (row.firstDate == 0) {
      ASSERT_EQ(c.history.size(), 1u);
      EXPECT_EQ(c.history[0], c.all[0].get());
      EXPECT_TRUE(c.events.empty());
    } else {
      EXPECT_TRUE(c.history.empty());
      ASSERT_EQ(c.events.size(), 1u);
      EXPECT_EQ(c.events[0].datum, row.firstDate);
      EXPECT_EQ(c.events[0].firstMessage, c.all[0].get());
    }
  }
}

// Node numbers below are those of the creation order, counted from 1.
TEST(RegionScripts, EffectNodesAndTheLinksAroundThem) {
  ContactList africa = contactsOf(&Region::setAfrica);
  const PhoneContact& azi = *africa[0];
  EXPECT_EQ(azi.all[15]->challenge, goalCarbonNegative);
  EXPECT_EQ(azi.all[22]->challenge, goalDonations);
  // The options after a challenge answer the challenge node itself.
  EXPECT_EQ(azi.all[15]->replies, (std::vector<PhoneMessage*>{azi.all[16].get()}));
  EXPECT_EQ(azi.all[22]->replies, (std::vector<PhoneMessage*>{azi.all[23].get(), azi.all[24].get()}));

  const PhoneContact& scammer = *africa[1];
  auto node = [&](int n) { return scammer.all[static_cast<size_t>(n - 1)].get(); };
  EXPECT_EQ(node(58)->cash, 3000);
  EXPECT_EQ(node(63)->cash, 15000);
  EXPECT_EQ(node(68)->cash, 62318);
  EXPECT_EQ(node(69)->special, 3);
  EXPECT_EQ(node(69)->text, "The police are on their way (report him)");
  EXPECT_EQ(node(34)->text, "[NAME]");
  // Every share option leads to node 33, every name option to node 38, every outcome to node 55.
  for (int share : {26, 27, 28, 29}) {
    PhoneMessage* next = node(share)->replies.at(0);
    if (next != node(33)) next = next->replies.at(0)->replies.at(0);
    EXPECT_EQ(next, node(33)) << share;
  }
  for (int name : {34, 35, 36, 37}) EXPECT_EQ(node(name)->replies, (std::vector<PhoneMessage*>{node(38)})) << name;
  for (int end : {58, 63, 68, 69}) EXPECT_EQ(node(end)->replies, (std::vector<PhoneMessage*>{node(55)})) << end;
  EXPECT_EQ(node(54)->replies, (std::vector<PhoneMessage*>{node(56), node(59)}));
  EXPECT_EQ(node(65)->replies, (std::vector<PhoneMessage*>{node(66), node(69)}));
  EXPECT_TRUE(node(55)->replies.empty());

  ContactList middleEast = contactsOf(&Region::setMiddleEast);
  const PhoneContact& father = *middleEast[0];
  EXPECT_EQ(father.all[21]->cash, 250000);
  EXPECT_EQ(father.all[23]->challenge, goalProfitable);
  // Lines 9 and 10, and nodes 21 to 24, follow each other without an answer.
  EXPECT_EQ(father.all[8]->replies, (std::vector<PhoneMessage*>{father.all[9].get()}));
  for (size_t i = 20; i < 23; i++) EXPECT_EQ(father.all[i]->replies, (std::vector<PhoneMessage*>{father.all[i + 1].get()}));
  const PhoneContact& doctor = *middleEast[1];
  EXPECT_EQ(doctor.all[0]->special, 4);
  EXPECT_EQ(doctor.all[29]->challenge, goalAgingSuppressant);

  ContactList asia = contactsOf(&Region::setAsia);
  const PhoneContact& chao = *asia[0];
  const struct {
    size_t option;
    const char* text;
    double cash;
    int challenge;
  } deals[] = {{38, "$90,000 for 60% share", 90000, 75}, {39, "$50,000 for 40% share", 50000, 74}, {40, "$20,000 for 20% share", 20000, 73}};
  for (const auto& deal : deals) {
    const PhoneMessage& option = *chao.all[deal.option];
    EXPECT_EQ(option.text, deal.text);
    ASSERT_EQ(option.replies.size(), 1u);
    const PhoneMessage& money = *option.replies[0];
    EXPECT_EQ(money.cash, deal.cash);
    ASSERT_EQ(money.replies.size(), 1u);
    EXPECT_EQ(money.replies[0]->challenge, deal.challenge);
    EXPECT_EQ(money.replies[0]->replies, (std::vector<PhoneMessage*>{chao.all[47].get()}));
  }

  ContactList australia = contactsOf(&Region::setAustralia);
  const PhoneContact& sandra = *australia[0];
  EXPECT_EQ(sandra.all.back()->challenge, goalVirusSamples);
  EXPECT_TRUE(sandra.all.back()->replies.empty());
}

// Builds every region's contacts with the translator recording each (comment, text) pair it is asked for.
std::map<std::string, std::set<std::string>> textsByComment() {
  Translator saved = gTranslator;
  gTranslator.languageCode.clear();
  gTranslator.smallCaps = true;  // an unknown pair is then stored under its key
  gTranslator.translations.clear();
  for (auto set : {&Region::setLatinAmerica, &Region::setWestEurope, &Region::setEastEurope, &Region::setMiddleEast,
                   &Region::setAsia, &Region::setAfrica, &Region::setAustralia})
    contactsOf(set);
  std::map<std::string, std::set<std::string>> texts;
  for (const auto& [key, value] : gTranslator.translations) texts[key.first].insert(key.second);
  gTranslator = saved;
  return texts;
}

TEST(RegionScripts, QuirkyAndSharedCommentsAreKeptAsTheyStand) {
  std::map<std::string, std::set<std::string>> texts = textsByComment();
  // Comments with their odd spacing, and the one that asks for the name as it is.
  EXPECT_EQ(texts.count(" Africa 020"), 1u);
  EXPECT_EQ(texts.count("Scammer Africa 020"), 0u);
  ASSERT_EQ(texts["Scammer Africa 001. Keep the name intact."].size(), 1u);
  EXPECT_NE(texts["Scammer Africa 001. Keep the name intact."].begin()->find("Idris Aboeba Hashii"), std::string::npos);
  EXPECT_EQ(texts["Story with Sheikh 008"].size(), 1u);
  EXPECT_EQ(texts["Story with Sheikh 008."].size(), 1u);
  // One English text for every scammer comment both scammers use (a translation entry serves both scripts);
  // only these comments key several texts.
  const std::map<std::string, size_t> several = {
      {"Scammer LA 012", 2}, {"Scammer LA 037", 2}, {"Scammer LA 040 fake name", 3}, {"Scammer LA 042", 3},
      {"Scammer LA 049", 3}};
  int scammerComments = 0;
  for (const auto& [comment, set] : texts) {
    if (comment.rfind("Scammer LA", 0) != 0) continue;
    scammerComments++;
    auto allowed = several.find(comment);
    EXPECT_LE(set.size(), allowed == several.end() ? 1u : allowed->second) << comment;
  }
  EXPECT_GE(scammerComments, 36);
  // The Africa scammer takes them from the shared lines.
  EXPECT_EQ(texts["Scammer LA 001"], (std::set<std::string>{scammer::k001.text}));
  EXPECT_EQ(texts["Scammer LA 037"].count(scammer::k037grudging.text), 1u);
}

}  // namespace
