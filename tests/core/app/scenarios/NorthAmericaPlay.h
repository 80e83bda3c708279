// The North America story's route as a player plays it: the steps of its plan, from the main menu to the win.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/scenarios/StoryPlayRig.h"

#include "objects/company/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

namespace north_america_play {

class NorthAmericaRig : public scenario_play::StoryPlayRig {
public:
  PhoneContact& pops() { return *company().scenario.contacts.at(0); }
  PhoneContact& tipster() { return *company().scenario.contacts.at(1); }

  Item* firstPc = nullptr;
};

// The opening: the father's first thread, the tutorial's PC bought, built, placed and mining, the first
// Bitcoin mined and the father's reward thread read, which hands the Linux and overclocking goals.
inline ScenarioPlanTable openingPlan(NorthAmericaRig& rig) {
  return {
      {"Main menu: instant phone typing, Play, North America, the founder's look, the secret",
       [&] { rig.startFromMenu(regionNorthAmerica); },
       [&] {
         return rig.world().screenMode == 0 && rig.company().scenario.region.id == regionNorthAmerica &&
                rig.company().scenario.contacts.size() == 2 && rig.today().year() == 2010 && rig.today().month() == 10;
       },
       "north_america_01_start"},
      {"Pops' first thread answered: the start-up cash and \"Mine one Bitcoin\" with its tutorial steps",
       [&] {
         ASSERT_TRUE(rig.world().isPhoneShown());
         ASSERT_EQ(rig.phone().currentContact, &rig.pops());
         const double before = rig.cash();
         EXPECT_GE(rig.answerConversation(rig.pops()), 7);
         EXPECT_DOUBLE_EQ(rig.cash(), before + 2000) << "the father's start-up cash";
         rig.closePhone();
       },
       [&] { return rig.allRunning({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }, "north_america_02_pops_answered"},
      {"One PC's parts bought in the shop, built in the garage and placed in the room",
       [&] {
         Facility* room = rig.company().getCurrentFacility();
         ASSERT_NE(room, nullptr);
         ASSERT_NO_FATAL_FAILURE(rig.buyBuildAndPlacePc(*room, rig.firstPc));
         ASSERT_NE(rig.firstPc, nullptr) << "the cash reaches one PC";
       },
       [&] {
         // The steps' markers; their goals end at the next running frame.
         for (int step : {2, 3, 4, 5, 6, 7, 8, 9})
           if (!rig.company().scenario.challengeCompleted.count(step)) return false;
         return true;
       },
       "north_america_03_pc_placed"},
      {"The PC started, WinOS installed from the software screen, its processor set to mine Bitcoin",
       [&] {
         bool mining = false;
         ASSERT_NO_FATAL_FAILURE(rig.setUpMining(*rig.company().getCurrentFacility(), *rig.firstPc, mining));
         ASSERT_TRUE(mining);
       },
       [&] { return rig.company().scenario.challengeCompleted.count(10) && rig.company().scenario.challengeCompleted.count(11); },
       "north_america_04_mining"},
      {"Top speed until the first Bitcoin is mined; Pops' reward thread answered: 8000, the Linux and overclocking goals",
       [&] {
         const double before = rig.cash();
         ASSERT_TRUE(rig.playUntil([&] { return !rig.running(1) && rig.running(13) && rig.running(14) && !rig.playerToAnswer(rig.pops()) &&
                                                !rig.contactTyping(rig.pops()); },
                                   20000))
             << "running: " << rig.runningList() << " on " << rig.today().asString();
         EXPECT_GE(rig.cash(), before + 8000 - 2000) << "the father's reward, less the month's bills";
         Coin* bitcoin = rig.company().coinMarket.getCoin("BTC");
         ASSERT_NE(bitcoin, nullptr);
         EXPECT_GE(bitcoin->totalMined, 1);
         EXPECT_NEAR(bitcoin->wallet, bitcoin->totalMined, 1e-9) << "nothing sold: the wallet holds all that was mined";
       },
       [&] { return rig.noneRunning({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) && rig.allRunning({12, 13, 14, 15, 16, 17}); },
       "north_america_05_first_bitcoin"},
  };
}

}  // namespace north_america_play
