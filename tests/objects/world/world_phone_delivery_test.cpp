// Delivery of scheduled conversation threads by the world's frame: one due thread a frame, the phone opened on
// the contact list, threads that cut the first contact's conversation.
#include <memory>

#include "objects/company/GlobalState.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::at;
using world_test::WorldTest;

class PhoneDelivery : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.scenario.contacts.clear();
    world.globalState.scenario.challenges.clear();
    world.globalState.clock.speed = 1;
    world.globalState.datum = at(2011, 3, 10);
    world.phone.visible = false;
  }
  PhoneContact& addContact(bool active) {
    auto contact = std::make_unique<PhoneContact>();
    contact->active = active;
    world.globalState.scenario.contacts.push_back(std::move(contact));
    return *world.globalState.scenario.contacts.back();
  }
  // A frame of the running game, with the phone put away before it.
  void frame() {
    world.phone.visible = false;
    world.update(0.02);
  }
};

TEST_F(PhoneDelivery, TwoDueThreadsArriveOnTwoFramesEachOpeningTheContactList) {
  PhoneContact& first = addContact(false);
  PhoneContact& second = addContact(true);
  PhoneMessage* a = first.npc_start("first thread");
  PhoneMessage* b = second.npc_start("second thread");
  PhoneMessage* later = second.npc_start("not yet");
  first.schedule(at(2011, 3, 9), a);
  second.schedule(at(2011, 3, 10) + 3600, later);
  second.schedule(at(2011, 3, 8), b);

  frame();
  // Contacts in list order: the first contact's thread comes first, and nothing else arrives in that frame.
  EXPECT_TRUE(first.active);
  ASSERT_EQ(first.history.size(), 1u);
  EXPECT_EQ(first.history[0], a);
  EXPECT_TRUE(first.events.empty());
  EXPECT_TRUE(second.history.empty());
  EXPECT_TRUE(world.phone.visible);
  EXPECT_EQ(world.phone.screen, 3);

  frame();
  ASSERT_EQ(second.history.size(), 1u);
  EXPECT_EQ(second.history[0], b);
  ASSERT_EQ(second.events.size(), 1u);
  EXPECT_EQ(second.events[0].firstMessage, later);
  EXPECT_TRUE(world.phone.visible);
  EXPECT_EQ(world.phone.screen, 3);

  // Nothing more is due: the phone stays put away.
  frame();
  EXPECT_FALSE(world.phone.visible);
  EXPECT_EQ(second.history.size(), 1u);
}

TEST_F(PhoneDelivery, AThreadOntoAConversationWaitsAfterItsEndAndNothingArrivesWhilePaused) {
  PhoneContact& contact = addContact(true);
  PhoneMessage* start = contact.npc_start("hello");
  contact.history.push_back(start);
  PhoneMessage* next = contact.npc_start("later");
  contact.schedule(at(2011, 3, 9), next);

  world.globalState.clock.speed = 0;
  frame();
  EXPECT_EQ(contact.events.size(), 1u);
  EXPECT_FALSE(world.phone.visible);

  world.globalState.clock.speed = 1;
  frame();
  // Hung after the end of the conversation: offered to be typed, not shown yet.
  EXPECT_EQ(contact.history.size(), 1u);
  ASSERT_EQ(start->replies.size(), 1u);
  EXPECT_EQ(start->replies[0], next);
  EXPECT_EQ(contact.getNumberOfUnreadMessages(), 1);
}

TEST_F(PhoneDelivery, AThreadMarkedToCutTheFirstContactEndsItsPendingStoryAndMarksTwoChallenges) {
  PhoneContact& boss = addContact(true);
  PhoneMessage* open = boss.npc_start("still talking");
  boss.history.push_back(open);
  boss.reply(open, "an answer waiting");
  boss.schedule(at(2012, 1, 1), boss.npc_start("a thread that never comes"));
  PhoneContact& other = addContact(false);
  PhoneMessage* cut = other.npc_start("it is over");
  cut->special = 4;
  other.schedule(at(2011, 3, 1), cut);

  frame();
  EXPECT_EQ(other.history.size(), 1u);
  EXPECT_TRUE(other.events.empty());
  EXPECT_TRUE(open->replies.empty());
  EXPECT_TRUE(boss.events.empty());
  EXPECT_EQ(boss.getNumberOfUnreadMessages(), 0);
  EXPECT_EQ(world.globalState.scenario.challengeCompleted.count(goalProfitable), 1u);
  EXPECT_EQ(world.globalState.scenario.challengeCompleted.count(goalHeir), 1u);
}

}  // namespace
