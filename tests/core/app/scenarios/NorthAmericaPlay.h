// The North America story's route as a player plays it: the steps of the plan and the hands they use beyond
// the rig's own (playing on while answering the phone and paying the bills, the goals list read).
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/ScenarioPlan.h"

#include "objects/company/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace north_america_play {

class NorthAmericaRig : public PlayThroughRig {
public:
  GlobalState& company() { return world().globalState; }
  PhoneContact& pops() { return *company().scenario.contacts.at(0); }
  PhoneContact& tipster() { return *company().scenario.contacts.at(1); }

  // Whether a goal of the type is in the list of running goals.
  bool running(int type) {
    for (const auto& goal : company().scenario.challenges)
      if (goal->id == type) return true;
    return false;
  }
  bool allRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (!running(type)) return false;
    return true;
  }
  bool noneRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (running(type)) return false;
    return true;
  }
  std::string runningList() {
    std::string list;
    for (const auto& goal : company().scenario.challenges) list += std::to_string(goal->id) + " ";
    return list;
  }

  // The main menu's gameplay setting for an instant phone, then "Play" and the region on the selection screen.
  void startFromMenu(int region) {
    frames(3);
    clickMenuItem("Settings");
    clickMenuItem("Gameplay");
    clickMenuItem("Phone message typing");
    clickMenuItem(backText());
    clickMenuItem(backText());
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    clickScenario(region, false);
  }

  // The phone in front: the bills paid with "Pay now"; a conversation waiting for the player answered (each
  // time with the first reply); anything else stepped back with Escape. True when something was done.
  bool tendPhone() {
    if (!world().isPhoneShown()) return false;
    Phone& p = phone();
    if (p.openProgress > 0 || p.closeProgress > 0) {
      frames(1);
      return true;
    }
    if (p.screen == screenBills && p.payButton.w > 0) {
      frames(1);
      clickAt(centreOf(p.payButton));
      billsPaid += company().finance.lastMonthPaid;
      return true;
    }
    if (p.screen == screenMessages && p.currentContact &&
        (playerToAnswer(*p.currentContact) || contactTyping(*p.currentContact))) {
      answered += answerConversation(*p.currentContact);
      return true;
    }
    pushKey(SDLK_ESCAPE);
    frames(1);
    return true;
  }

  // Plays at top speed until the condition holds, tending the phone whenever it comes to the front. False
  // when the frames ran out.
  bool playUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (tendPhone()) continue;
      if (company().clock.speed < 28800) pushKey(SDLK_4);
      frames(1);
    }
    return done();
  }

  int billsPaid = 0;
  int answered = 0;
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
