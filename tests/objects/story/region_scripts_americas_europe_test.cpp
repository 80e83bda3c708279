// The Latin America, Western Europe and Eastern Europe scripts as built: each contact's index, name, picture,
// active flag, first date and nodes by kind; where every path of a thread ends; the detective's yearly demands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

namespace {

// Converts a calendar hour to the double that events store in datum, with minutes and seconds
// fixed at zero, so it can be compared for exact equality.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// The defaulted operator== compares every field, including both vectors element by element, so
// amounts or goals in a different creation order also fail the match.
struct Kinds {
  size_t lines = 0, options = 0, money = 0, challenges = 0, payments = 0, founderNames = 0;
  std::vector<double> cash;  // money and payment amounts in creation order
  std::vector<int> challengeTypes;
  bool operator==(const Kinds&) const = default;
};

// Tallies nodes from index `from` to the end; the default of 0 covers the whole contact.
Kinds kindsOf(const PhoneContact& c, size_t from = 0) {
  Kinds k;
  for (size_t i = from; i < c.all.size(); i++) {
    const PhoneMessage& m = *c.all[i];
    switch (m.type) {
      // Only plain text nodes are split by side: player-sent ones count as options, the rest as
      // lines.
      case msgText: (m.fromPlayer ? k.options : k.lines)++; break;
      case msgMoney: k.money++; break;
      case msgChallenge: k.challenges++; break;
      case msgPayment: k.payments++; break;
      case msgFounderName: k.founderNames++; break;
      // Node types not listed here are not counted, so the tallies can add up to less than
      // all.size().
      default: break;
    }
    if (m.type == msgMoney || m.type == msgPayment) k.cash.push_back(m.cash);
    if (m.type == msgChallenge) k.challengeTypes.push_back(m.challenge);
  }
  return k;
}

// The nodes without replies that some path from `start` reaches, as 1-based node numbers.
std::set<int> endsFrom(const PhoneContact& c, const PhoneMessage* start) {
  // Depth-first walk with an explicit stack; a node reached by several branches is visited once.
  std::set<int> ends;
  std::set<const PhoneMessage*> seen;
  std::vector<const PhoneMessage*> open{start};
  while (!open.empty()) {
    const PhoneMessage* m = open.back();
    open.pop_back();
    // insert reports false for a node already seen; this stops loops in the reply graph from
    // running forever.
    if (!seen.insert(m).second) continue;
    if (m->replies.empty()) ends.insert(c.indexOf(m) + 1);
    for (const PhoneMessage* r : m->replies) open.push_back(r);
  }
  return ends;
}

// The setup function gets nullptr for the asset manager, so the scripts are built without loading
// pictures.
ContactList contactsOf(void (*setup)(ContactList&, AssetManager*)) {
  ContactList contacts;
  setup(contacts, nullptr);
  return contacts;
}

TEST(RegionScripts, EachContactIsBuiltAsItsStoryTellsIt) {
  // Each row's tallies add up to its node count, e.g. Mr. Steve Royal has 32 + 49 + 5 payments + 1
  // founder name = 87. So no node of these contacts falls outside the counted types.
  struct Case {
    void (*setup)(ContactList&, AssetManager*);
    size_t index;
    const char* name;
    const char* image;
    bool active;
    double firstDate;  // 0: the thread is in the history from the start
    size_t nodes;
    Kinds kinds;
    int lastNode;  // where every path of the first thread ends
  };
  // Mr. Steve Royal's paths all end at node 57 rather than at node 87, the last one created.
  const Case cases[] = {
      {setupLatinAmericaContacts, 0, "Doc", "phone/doc", true, 0, 36, {16, 19, 0, 1, 0, 0, {}, {goalGoLegal}}, 36},
      {setupLatinAmericaContacts, 1, "Detective Ramirez", "phone/cop", false, at(2017, 12, 6, 10), 18, {8, 9, 0, 0, 1, 0, {50000}, {}}, 18},
      {setupLatinAmericaContacts, 2, "Mr. Steve Royal", "phone/boris", false, at(2018, 3, 25, 10), 87,
       {32, 49, 0, 0, 5, 1, {153000, 153000, 1530000, 6120000, 12240000}, {}}, 57},
      {setupWestEuropeContacts, 0, "Fiona", "phone/fiona", true, 0, 44, {19, 23, 1, 1, 0, 0, {50000}, {goalQuantumComputing}}, 44},
      {setupWestEuropeContacts, 1, "Anna Finn", "phone/anna", false, at(2014, 10, 10, 10), 23, {9, 14, 0, 0, 0, 0, {}, {}}, 23},
      {setupEastEuropeContacts, 0, "Ga1i1e0", "phone/hacker", true, 0, 34, {15, 18, 0, 1, 0, 0, {}, {goalLaunchCoin}}, 34},
      {setupEastEuropeContacts, 1, "Comrade Mephisto", "phone/mefisto", false, at(2012, 10, 10, 10), 21,
       {7, 11, 2, 1, 0, 0, {1000, 1000}, {goalWebsiteHack}}, 21},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ContactList contacts = contactsOf(test.setup);
    // Checked before dereferencing, so a region with too few contacts fails here instead of
    // reading past the list.
    ASSERT_GT(contacts.size(), test.index);
    const PhoneContact& c = *contacts[test.index];
    EXPECT_EQ(c.name, test.name);
    EXPECT_EQ(c.atlas, "pack.png");
    EXPECT_EQ(c.image, test.image);
    EXPECT_EQ(c.active, test.active);
    EXPECT_EQ(c.all.size(), test.nodes);
    EXPECT_EQ(kindsOf(c), test.kinds);
    const PhoneMessage* first = nullptr;
    // A thread starts either already in the history or as one dated event, never both; in both
    // cases it must start at the first node created.
    if (test.firstDate == 0) {
      ASSERT_EQ(c.history.size(), 1u);
      EXPECT_TRUE(c.events.empty());
      first = c.history.front();
    } else {
      EXPECT_TRUE(c.history.empty());
      ASSERT_EQ(c.events.size(), 1u);
      EXPECT_EQ(c.events[0].datum, test.firstDate);
      first = c.events[0].firstMessage;
    }
    EXPECT_EQ(first, c.all.front().get());
    // A single-element set means every branch of the thread converges on the same final node.
    EXPECT_EQ(endsFrom(c, first), std::set<int>{test.lastNode});
  }
  // Builds each region again, only to count its contacts.
  EXPECT_EQ(contactsOf(setupLatinAmericaContacts).size(), 3u);
  EXPECT_EQ(contactsOf(setupWestEuropeContacts).size(), 2u);
  EXPECT_EQ(contactsOf(setupEastEuropeContacts).size(), 2u);
}

// Node n of a contact (1-based, as the story numbers them) and the node numbers that follow it.
const PhoneMessage* node(const PhoneContact& c, int n) { return c.all.at(static_cast<size_t>(n - 1)).get(); }
// Keeps the order of replies, so the comparisons below also check the order in which options are
// offered.
std::vector<int> next(const PhoneContact& c, int n) {
  std::vector<int> numbers;
  for (const PhoneMessage* r : node(c, n)->replies) numbers.push_back(c.indexOf(r) + 1);
  return numbers;
}

TEST(RegionScripts, BranchesMeetWhereTheStoriesSay) {
  ContactList la = contactsOf(setupLatinAmericaContacts);
  const PhoneContact& doctor = *la[0];
  const PhoneContact& scammer = *la[2];
  EXPECT_EQ(next(doctor, 32), std::vector<int>{33});  // the talk goes on after the goal
  // The share haggling leads to node 42, every name to node 47.
  for (int share : {35, 36, 37, 38}) EXPECT_EQ(endsFrom(scammer, node(scammer, share)), std::set<int>{57}) << share;
  // Share option 35 goes straight to 42, while 36 takes the longer path 36 → 39 → 41 → 42.
  EXPECT_EQ(next(scammer, 35), std::vector<int>{42});
  EXPECT_EQ(next(scammer, 36), std::vector<int>{39});
  EXPECT_EQ(next(scammer, 39), std::vector<int>{41});
  EXPECT_EQ(next(scammer, 40), std::vector<int>{41});
  EXPECT_EQ(next(scammer, 41), std::vector<int>{42});
  EXPECT_EQ(next(scammer, 42), (std::vector<int>{43, 44, 45, 46}));
  for (int name : {43, 44, 45, 46}) EXPECT_EQ(next(scammer, name), std::vector<int>{47});
  EXPECT_EQ(node(scammer, 43)->text, "[NAME]");
  // Each fee: pay, or refuse and end at node 57.
  EXPECT_EQ(next(scammer, 53), (std::vector<int>{54, 55, 56}));
  // Node 58 offers paying (59) or refusing (60); both 54 and 59 then continue at 61.
  EXPECT_EQ(next(scammer, 58), (std::vector<int>{59, 60}));
  for (int refusal : {56, 60, 75, 81, 86, 87}) EXPECT_EQ(next(scammer, refusal), std::vector<int>{57}) << refusal;
  for (int paid : {54, 59}) EXPECT_EQ(next(scammer, paid), std::vector<int>{61});
  // Nodes 74, 80 and 85 each skip the node after them (75, 81, 86), which are refusals leading to
  // 57.
  EXPECT_EQ(next(scammer, 74), std::vector<int>{76});
  EXPECT_EQ(next(scammer, 80), std::vector<int>{82});
  EXPECT_EQ(next(scammer, 85), std::vector<int>{87});
  // Early jumps over nodes that belong to other branches: 12 → 19 and 13 → 15.
  EXPECT_EQ(next(scammer, 12), std::vector<int>{19});
  EXPECT_EQ(next(scammer, 13), std::vector<int>{15});
  // No scammer node carries a special value.
  for (const auto& m : scammer.all) EXPECT_EQ(m->special, 0);

  ContactList we = contactsOf(setupWestEuropeContacts);
  const PhoneContact& sister = *we[0];
  const PhoneContact& anna = *we[1];
  EXPECT_EQ(next(sister, 38), (std::vector<int>{39, 40}));
  EXPECT_EQ(next(sister, 42), std::vector<int>{43});
  // "Yes." or "Yes?" never changes her next line.
  for (int pair : {4, 7, 10, 13, 16}) {
    // Each pair of answers differs in text but must lead to the same replies, in the same order.
    EXPECT_EQ(next(anna, pair), next(anna, pair + 1)) << pair;
    EXPECT_NE(node(anna, pair)->text, node(anna, pair + 1)->text) << pair;
  }
  EXPECT_EQ(node(anna, 4)->text, "Yes.");
  EXPECT_EQ(node(anna, 7)->text, "Yes?");
  EXPECT_EQ(node(anna, 19)->text, "Hire Anna Finn (Expert Scouting, Expert Management)");
  // The hire option carries special value 2, unlike the other options around it.
  EXPECT_EQ(node(anna, 19)->special, 2);
  // Hiring (19 → 21) and declining (20 → 22) take separate lines, then both meet at node 23,
  // "Bye."
  EXPECT_EQ(next(anna, 19), std::vector<int>{21});
  EXPECT_EQ(next(anna, 20), std::vector<int>{22});
  EXPECT_EQ(next(anna, 21), std::vector<int>{23});
  EXPECT_EQ(next(anna, 22), std::vector<int>{23});
  EXPECT_EQ(node(anna, 23)->text, "Bye.");

  ContactList ee = contactsOf(setupEastEuropeContacts);
  const PhoneContact& hackerFriend = *ee[0];
  const PhoneContact& boss = *ee[1];
  EXPECT_EQ(next(hackerFriend, 33), std::vector<int>{34});
  // After node 15 the boss thread splits into 16 → 18 → 19 → 21 and 17 → 20 → 21, which rejoin at
  // node 21.
  EXPECT_EQ(next(boss, 9), (std::vector<int>{10, 11}));
  EXPECT_EQ(next(boss, 15), (std::vector<int>{16, 17}));
  EXPECT_EQ(next(boss, 16), std::vector<int>{18});
  EXPECT_EQ(next(boss, 18), std::vector<int>{19});
  EXPECT_EQ(next(boss, 19), std::vector<int>{21});
  EXPECT_EQ(next(boss, 17), std::vector<int>{20});
  EXPECT_EQ(next(boss, 20), std::vector<int>{21});
  // Answers 5, 6 and 7 all lead to node 8.
  for (int answer : {5, 6, 7}) EXPECT_EQ(next(boss, answer), std::vector<int>{8});
}

TEST(RegionScripts, EachPaymentToTheDetectiveBringsTheThanksAndNextYearsLargerDemand) {
  struct Case {
    int paidIn;
    double demand;
  } cases[] = {{2017, 100000}, {2018, 150000}, {2024, 450000}, {2036, 1050000}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.paidIn);
    // A fresh contact list for each case, so nodes appended by one case do not carry over to the
    // next.
    ContactList contacts = contactsOf(setupLatinAmericaContacts);
    PhoneContact& detective = *contacts[1];
    // The first thread is linked and its event removed, then node 18, the end every path reaches,
    // is put in the history before the next demand is set up.
    detective.linkConversation(detective.events[0].firstMessage);
    detective.events.clear();
    PhoneMessage* paid = detective.all[17].get();
    detective.history.push_back(paid);
    detective.setupRamirezNext(test.paidIn);

    // Three nodes are appended: the thanks (node 19), the next demand (node 20) and its payment
    // (node 21).
    ASSERT_EQ(detective.all.size(), 21u);
    const PhoneMessage* thanks = detective.all[18].get();
    ASSERT_EQ(paid->replies.size(), 1u);
    EXPECT_EQ(paid->replies[0], thanks);
    EXPECT_FALSE(thanks->fromPlayer);
    EXPECT_TRUE(thanks->replies.empty());
    ASSERT_EQ(detective.events.size(), 1u);
    // The next demand falls one year after the payment year, on the same day and hour as the first
    // demand, 6 December at 10:00.
    EXPECT_EQ(detective.events[0].datum, at(test.paidIn + 1, 12, 6, 10));
    const PhoneMessage* demand = detective.events[0].firstMessage;
    EXPECT_EQ(demand, detective.all[19].get());
    ASSERT_EQ(demand->replies.size(), 1u);
    const PhoneMessage* pay = demand->replies[0];
    EXPECT_EQ(pay->type, msgPayment);
    EXPECT_EQ(pay->cash, test.demand);
    EXPECT_EQ(pay->special, 1);
  }
}

}  // namespace
