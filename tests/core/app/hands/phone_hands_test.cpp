// The phone's hands through the real frame loop in North America: the father's waiting thread opened from the
// HUD's phone and answered, a few days played at top speed with the phone tended, then a quiet moment.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Phone.h"

#include <gtest/gtest.h>

namespace phone_hands_test {

class PhoneHands : public HandsRig {};

TEST_F(PhoneHands, AWaitingThreadIsOpenedAnsweredAndTheDaysPlayed) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  PhoneContact* father = hands::contactWaiting(*this);
  ASSERT_NE(father, nullptr) << "the father's first thread waits for the player";
  ASSERT_FALSE(world().isPhoneShown());
  ASSERT_TRUE(hands::openConversation(*this, *father));
  const double before = cash();
  hands::PhoneTally tally;
  for (int i = 0; i < 100 && hands::contactWaiting(*this) == father; i++) hands::tendPhone(*this, &tally);
  EXPECT_GE(tally.replies, 7);
  EXPECT_DOUBLE_EQ(cash(), before + 2000) << "the father's start-up cash";
  ASSERT_TRUE(hands::quiet(*this, &tally));

  const int startDay = today().day();
  ASSERT_TRUE(hands::playUntil(*this, [&] { return today().day() >= startDay + 3; }, 1500, &tally)) << today().asString();
  ASSERT_TRUE(hands::quiet(*this, &tally));
  EXPECT_EQ(world().globalState.clock.speed, 0);
  EXPECT_TRUE(hands::centreView(*this));
  shot("hands_phone_quiet");
}

}  // namespace phone_hands_test
