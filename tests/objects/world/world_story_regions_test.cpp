// The Latin America, Western Europe and Eastern Europe stories in the running world: the detective's arrest when
// his demand is left unpaid, the follow-ups' threads delivered by the frame (one a frame, never early), and a game
// saved mid-thread in each region that loads and saves to the same bytes.
#include <fstream>
#include <functional>
#include <sstream>

#include "core/Paths.h"
#include "core/mods/ModLoader.h"
#include "objects/company/GlobalState.h"
#include "objects/context/GoalIds.h"
#include "objects/facility/Facility.h"
#include "objects/story/ConversationEffects.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::at;
using world_test::WorldTest;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WorldStory : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.modLoaderForTests = &loader;
  }
  ContactList& contacts() { return world.globalState.scenario.contacts; }
  PhoneContact& contact(size_t i) { return *contacts().at(i); }
  // Follows the first answers from the last shown node until node `to` (1-based) is shown.
  void showUntil(PhoneContact& c, int to) {
    for (int guard = 0; guard < 200 && c.indexOf(c.history.back()) + 1 != to; guard++) c.history.push_back(c.history.back()->replies.at(0));
    ASSERT_EQ(c.indexOf(c.history.back()) + 1, to);
  }
  // A running frame at `datum` with the month's bills settled.
  void frameAt(double datum) {
    world.globalState.datum = datum;
    world.globalState.clock.speed = 1;
    world.globalState.finance.lastMonthPaid = true;
    world.update(0.02);
  }
  // The frame's delivery step at exactly `datum` (a running frame would move the clock on before it).
  void deliverAt(double datum) {
    world.globalState.datum = datum;
    if (deliverDueThread(world.globalState)) world.showPhone(screenContacts, phoneEventMessages);
  }
  ModLoader loader;
};

TEST_F(WorldStory, AnUnpaidDemandPastTheTwentyFifthSendsThePlayerToJail) {
  for (bool pay : {false, true}) {
    SCOPED_TRACE(pay ? "paid" : "unpaid");
    startGame(regionLatinAmerica);
    frameAt(at(2017, 12, 6, 10) + 1);
    PhoneContact& detective = contact(1);
    ASSERT_TRUE(detective.active);
    showUntil(detective, 18);
    if (pay) applyReplySpecial(world.globalState, *detective.history.back(), world.assets, world.eventHooks());
    frameAt(at(2017, 12, 25, 23));
    EXPECT_FALSE(world.globalState.isInJail());
    frameAt(at(2017, 12, 26, 0) + 1);
    EXPECT_EQ(world.globalState.isInJail(), !pay);
    // Jailed, his next demand is cancelled with the rest of his messages; paid, it waits for next December.
    EXPECT_EQ(detective.events.size(), pay ? 1u : 0u);
  }
}

TEST_F(WorldStory, APaymentToTheDetectiveWithoutHisContactOnlyRecordsTheYear) {
  // A damaged save or a mod's short list: nobody to schedule the next demand for, and nothing read past its end.
  for (size_t kept : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(kept);
    startGame(regionLatinAmerica);
    PhoneContact detached;
    detached.setupRamirez();
    contacts().resize(kept);
    world.globalState.datum = at(2019, 12, 10);
    applyReplySpecial(world.globalState, *detached.all[17], world.assets, world.eventHooks());
    EXPECT_EQ(world.globalState.scenario.ramirezPaidYear, 2019);
    EXPECT_EQ(contacts().size(), kept);
    if (kept) {
      EXPECT_EQ(contact(0).all.size(), 36u);
    }
  }
}

TEST_F(WorldStory, JonasFishsThreadArrivesOnlyAfterItsWeekAndOneThreadAFrame) {
  startGame(regionWestEurope);
  const double done = at(2015, 1, 5, 10);
  world.globalState.datum = done;
  contact(1).events.clear();
  ASSERT_TRUE(runFollowUpConversation(world.globalState, goalQuantumProcessor));
  PhoneContact& fish = contact(2);
  EXPECT_TRUE(fish.active);
  EXPECT_TRUE(fish.history.empty());
  deliverAt(done + 604800);
  EXPECT_TRUE(fish.history.empty()) << "due only once the time is past";
  EXPECT_EQ(fish.events.size(), 1u);
  // His thread and Anna's fall due together: Anna's (earlier in the list) first, his on the next frame.
  contact(1).schedule(done, contact(1).all[0].get());
  deliverAt(done + 604801);
  EXPECT_EQ(contact(1).history.size(), 1u);
  EXPECT_TRUE(fish.history.empty());
  deliverAt(done + 604802);
  ASSERT_EQ(fish.history.size(), 1u);
  EXPECT_EQ(fish.history[0], fish.all[0].get());
  EXPECT_TRUE(fish.events.empty());

  // After the quantum graphics card, his threat comes 20 seconds later.
  const double gpu = done + 700000;
  world.globalState.datum = gpu;
  ASSERT_TRUE(runFollowUpConversation(world.globalState, goalQuantumComputing));
  deliverAt(gpu + 20);
  EXPECT_EQ(fish.events.size(), 1u);
  deliverAt(gpu + 20.5);
  EXPECT_TRUE(fish.events.empty());
}

TEST_F(WorldStory, TheHackerFriendsSecondThreadComesADayAfterTheLaunchReadOrNot) {
  startGame(regionEastEurope);
  contact(1).events.clear();
  const double launch = at(2013, 4, 1, 12);
  world.globalState.datum = launch;
  PhoneContact& hackerFriend = contact(0);
  ASSERT_TRUE(runFollowUpConversation(world.globalState, goalLaunchCoin));
  deliverAt(launch + 86400);
  ASSERT_EQ(hackerFriend.events.size(), 1u);
  const PhoneMessage* second = hackerFriend.events[0].firstMessage;
  deliverAt(launch + 86400.5);
  EXPECT_TRUE(hackerFriend.events.empty());
  // Hung after the end of everything built so far, though the player has not read the first thread.
  EXPECT_EQ(hackerFriend.indexOf(second), 50);
  bool linked = false;
  for (const auto& node : hackerFriend.all)
    for (const PhoneMessage* r : node->replies) linked |= r == second;
  EXPECT_TRUE(linked);
}

// Each region's game saved with threads half read, paid demands and pending threads loads and saves to the same bytes.
TEST_F(WorldStory, AGameSavedMidThreadInEachRegionLoadsAndSavesToTheSameBytes) {
  struct Case {
    int region;
    std::function<void()> play;
  };
  const Case cases[] = {
      {regionLatinAmerica,
       [this] {
         frameAt(at(2017, 12, 6, 10) + 1);
         showUntil(contact(1), 18);
         applyReplySpecial(world.globalState, *contact(1).history.back(), world.assets, world.eventHooks());
         showUntil(contact(0), 20);
         ASSERT_TRUE(runFollowUpConversation(world.globalState, goalGoLegal));
       }},
      {regionWestEurope,
       [this] {
         frameAt(at(2014, 10, 10, 10) + 1);
         showUntil(contact(1), 9);
         showUntil(contact(0), 38);
         ASSERT_TRUE(runFollowUpConversation(world.globalState, goalQuantumProcessor));
       }},
      {regionEastEurope,
       [this] {
         frameAt(at(2012, 10, 10, 10) + 1);
         showUntil(contact(1), 19);
         ASSERT_TRUE(runFollowUpConversation(world.globalState, goalWebsiteHack));
         ASSERT_TRUE(runFollowUpConversation(world.globalState, goalLaunchCoin));
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.region);
    startGame(test.region, 2);
    test.play();
    ASSERT_TRUE(world.save(false));
    const std::string first = bytesOf(getSavePath(2));
    ASSERT_FALSE(first.empty());

    World again(77u);
    again.modLoaderForTests = &loader;
    again.init(nullptr, nullptr);
    again.load(2, nullptr);
    ASSERT_EQ(again.globalState.loadError, "");
    ASSERT_EQ(again.globalState.scenario.contacts.size(), contacts().size());
    for (size_t i = 0; i < contacts().size(); i++) {
      const PhoneContact& a = *again.globalState.scenario.contacts[i];
      EXPECT_EQ(a.all.size(), contact(i).all.size());
      EXPECT_EQ(a.history.size(), contact(i).history.size());
      ASSERT_EQ(a.events.size(), contact(i).events.size());
      for (size_t e = 0; e < a.events.size(); e++) EXPECT_EQ(a.events[e].datum, contact(i).events[e].datum);
    }
    EXPECT_EQ(again.globalState.scenario.ramirezPaidYear, world.globalState.scenario.ramirezPaidYear);
    ASSERT_TRUE(again.save(false));
    EXPECT_TRUE(bytesOf(getSavePath(2)) == first) << "save -> load -> save changed the file";
  }
}

}  // namespace
