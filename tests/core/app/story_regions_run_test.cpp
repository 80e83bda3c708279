// The Africa, Middle East, Asia and Australia stories started as a player starts them, driven only by SDL
// events pushed into the real frame loop: "Play", the region on the selection screen, the story's secret, then
// the first contact's thread answered to its end. Each writes a screen shot to <build>/screen-shots/.
#include "core/app/PlayThroughRig.h"

#include "objects/story/Region.h"

#include <gtest/gtest.h>

namespace {

class StoryRegionsRun : public PlayThroughRig {
protected:
  // Starts the region from the selection screen and answers its first contact's thread, each time with the
  // first reply; the contact.
  PhoneContact* startAndRead(int region, const std::string& shotName) {
    useSteppedClock(40);
    frames(3);
    clickMenuItem("Play");
    EXPECT_EQ(main->current, &main->game);
    EXPECT_EQ(world().screenMode, 1);
    // A player who has earned the region's unlock.
    for (auto& button : main->game.selector.scenarios.buttons) button->unlocked = true;
    assets->phoneMessageTypingDelay = 0.1f;
    clickScenario(region, false);
    EXPECT_EQ(world().screenMode, 0);
    EXPECT_EQ(world().globalState.scenario.region.id, region);
    if (world().globalState.scenario.contacts.empty()) return nullptr;
    PhoneContact& first = *world().globalState.scenario.contacts.front();
    EXPECT_TRUE(world().isPhoneShown());
    EXPECT_EQ(phone().currentContact, &first);
    replies = answerConversation(first);
    for (int i = 0; i < 100 && contactTyping(first); i++) frames(1);
    EXPECT_FALSE(playerToAnswer(first));
    EXPECT_FALSE(contactTyping(first));
    // A goal handed over at the end opens the phone again on its giver once it ends (at the next running frame).
    frames(3);
    for (int i = 0; i < 100 && phone().openProgress > 0; i++) frames(1);
    shot(shotName);
    return &first;
  }
  // The goal of a challenge node was handed over: its line was shown (until the challenges of these regions
  // are written, a handed-out goal ends at the next running frame).
  static bool handedOver(const PhoneContact& contact, size_t node, int type) {
    const PhoneMessage& line = *contact.all.at(node - 1);
    return line.type == msgChallenge && line.challenge == type && line.wasShown;
  }
  int replies = 0;
};

TEST_F(StoryRegionsRun, AfricaOpensOnAziWhoHandsOutBothGoals) {
  PhoneContact* azi = startAndRead(regionAfrica, "story_africa");
  ASSERT_NE(azi, nullptr);
  EXPECT_EQ(azi->name, "Azi");
  EXPECT_EQ(replies, 9);
  EXPECT_TRUE(handedOver(*azi, 16, 49));
  EXPECT_TRUE(handedOver(*azi, 23, 50));
}

TEST_F(StoryRegionsRun, MiddleEastOpensOnTheFatherWhoPaysTheBudget) {
  PhoneContact* father = startAndRead(regionMiddleEast, "story_middle_east");
  ASSERT_NE(father, nullptr);
  EXPECT_EQ(father->name, "The Old Fool");
  EXPECT_EQ(replies, 9);
  EXPECT_TRUE(handedOver(*father, 24, 57));
  EXPECT_TRUE(father->all[21]->wasShown);  // the budget
}

TEST_F(StoryRegionsRun, AsiaOpensOnChaoWhoseFirstDealIsTheLargest) {
  PhoneContact* chao = startAndRead(regionAsia, "story_asia");
  ASSERT_NE(chao, nullptr);
  EXPECT_EQ(chao->name, "Chao");
  EXPECT_EQ(replies, 18);
  EXPECT_TRUE(handedOver(*chao, 43, 75));
  EXPECT_TRUE(chao->all[41]->wasShown);  // the 90000
}

TEST_F(StoryRegionsRun, AustraliaOpensOnSandraWhoseThreadEndsOnTheSamplesGoal) {
  PhoneContact* sandra = startAndRead(regionAustralasia, "story_australia");
  ASSERT_NE(sandra, nullptr);
  EXPECT_EQ(sandra->name, "Sandra");
  EXPECT_EQ(replies, 14);
  EXPECT_TRUE(handedOver(*sandra, 33, 86));
  EXPECT_EQ(sandra->history.back(), sandra->all.back().get());
}

}  // namespace
