// A year of a North America game at top speed, driven by pushed events as in the first month's play-through:
// the player buys, builds, places and sets up one more PC each month while the cash allows, pays every month's
// bills from the phone, and steps back every message and alert the phone opens. Left out of the default run
// (ctest -L long): it plays some thirty thousand frames. Shots every quarter.
#include "core/app/PlayThroughRig.h"

#include "core/menu/Menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlayThroughYear : public PlayThroughRig {};

TEST_F(PlayThroughYear, DISABLED_APlayerWhoBuildsAPcEachMonthLivesThroughAYear) {
  useSteppedClock(40);
  setInstantPhoneTyping();
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->game);
  clickScenario(regionNorthAmerica, false);
  ASSERT_EQ(world().screenMode, 0);
  PhoneContact& pops = *world().globalState.scenario.contacts.front();
  answerConversation(pops);
  closePhone();
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);

  int built = 0;
  int mining = 0;
  int monthsPaid = 0;
  const int startYear = today().year();
  const int startMonth = today().month();
  for (int month = 0; month < 12; month++) {
    Item* pc = nullptr;
    ASSERT_NO_FATAL_FAILURE(buyBuildAndPlacePc(*room, pc));
    if (pc) {
      built++;
      bool ok = false;
      ASSERT_NO_FATAL_FAILURE(setUpMining(*room, *pc, ok));
      mining += ok;
    }
    // On to the next month's bills, paid from the phone; a month's end without costs has nothing to pay.
    const int wanted = (startMonth + month) % 12 + 1;
    ASSERT_TRUE(runUntil([&] { return today().month() == wanted && today().day() >= 1 && world().isPhoneShown() && phone().screen == screenBills; },
                         6000))
        << "month " << wanted << " never came; it is " << today().day() << "." << today().month() << "." << today().year();
    for (int i = 0; i < 30 && phone().openProgress > 0; i++) frames(1);
    frames(1);
    if (phone().payButton.w > 0) {
      clickAt(centreOf(phone().payButton));
      EXPECT_TRUE(world().globalState.finance.lastMonthPaid) << "month " << wanted << ": " << world().mouseHints.message;
      monthsPaid += world().globalState.finance.lastMonthPaid;
    }
    if (month % 3 == 2) shot("play_year_" + std::to_string(month / 3 + 1) + "_bills");
    closePhone();
    ASSERT_EQ(world().bankruptcyTimer, 0) << "bankrupt in month " << wanted;
  }
  moveTo(kNowhere);
  shot("play_year_end");
  EXPECT_EQ(today().year(), startYear + 1);
  EXPECT_GE(built, 6) << "a PC a month while the cash allows";
  EXPECT_EQ(mining, built);
  EXPECT_GE(monthsPaid, 11);
  std::cout << "A year: " << built << " PCs built, " << mining << " mining, " << monthsPaid << " months' bills paid, cash "
            << cash() << "\n";
}

}  // namespace
