// The hands on the game itself through the real frame loop in North America: the phone opened over the running
// game put away (closed, the clock stopped), and the company saved from the pause menu and continued.
#include "core/app/hands/Game.h"
#include "core/app/hands/HandsRig.h"

#include <gtest/gtest.h>

namespace game_hands_test {

class GameHands : public HandsRig {};

TEST_F(GameHands, ThePhoneIsPutAwayAndTheCompanySavedAndContinued) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  key(SDLK_2);
  ASSERT_NE(world().globalState.clock.speed, 0);
  clickHud("Phone");
  ASSERT_TRUE(world().isPhoneShown());
  hands::putPhoneAway(*this);
  EXPECT_FALSE(world().isPhoneShown());
  EXPECT_EQ(world().globalState.clock.speed, 0) << "closing the phone gives the clock its speed back: paused after";

  const double at = world().globalState.datum;
  const double money = cash();
  ASSERT_TRUE(hands::saveAndContinue(*this));
  EXPECT_NEAR(world().globalState.datum, at, 1.0);
  EXPECT_DOUBLE_EQ(cash(), money);
  hands::pause(*this);
  EXPECT_EQ(world().globalState.clock.speed, 0);
}

}  // namespace game_hands_test
