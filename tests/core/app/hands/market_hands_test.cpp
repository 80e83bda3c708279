// The coin market's and the real estate window's hands through the real frame loop: Bitcoin bought and sold
// in North America, a second location rented, named and left for the first again; Eastern Europe's own coin
// created and its launch refused while its checklist is open.
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/RealEstate.h"

#include <gtest/gtest.h>

namespace market_hands_test {

class MarketHands : public HandsRig {};

TEST_F(MarketHands, BitcoinIsBoughtThenSoldAndASecondLocationRented) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Coin* bitcoin = world().globalState.coinMarket.getCoin("BTC");
  ASSERT_NE(bitcoin, nullptr);
  const double cashBefore = cash();
  ASSERT_TRUE(hands::trade(*this, "BTC", true, 100));
  EXPECT_NEAR(bitcoin->wallet, 100, 1e-9);
  EXPECT_LT(cash(), cashBefore);
  ASSERT_TRUE(hands::trade(*this, "BTC", false, 40));
  EXPECT_NEAR(bitcoin->wallet, 60, 1e-9);
  EXPECT_FALSE(hands::trade(*this, "BTC", false, 61)) << "more than the holding";
  ASSERT_TRUE(hands::sellAll(*this, "BTC"));
  EXPECT_EQ(bitcoin->wallet, 0);
  shot("hands_coin_market");
  hands::closeCoinMarket(*this);
  EXPECT_FALSE(world().coinMarketUI.isVisible());

  Facility* first = world().globalState.getCurrentFacility();
  ASSERT_NE(first, nullptr);
  Facility* second = hands::rentFacility(*this, {}, "The attic");
  ASSERT_NE(second, nullptr) << world().mouseHints.message;
  EXPECT_EQ(world().globalState.getCurrentFacility(), second);
  EXPECT_EQ(second->building.name, "The attic");
  EXPECT_TRUE(second->building.isPlayerRenting);
  EXPECT_FALSE(world().realEstateUI.isOpen());
  shot("hands_rented");
  ASSERT_TRUE(hands::goToFacility(*this, *first));
  ASSERT_TRUE(hands::goToFacility(*this, *second));
}

TEST_F(MarketHands, EasternEuropesOwnCoinIsCreatedAndWaitsForItsLaunch) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionEastEurope));
  ASSERT_EQ(world().globalState.coinMarket.getCustomCoin(), nullptr);
  Coin* own = hands::createOwnCoin(*this, "VHC", "Varn Coin", "CryptoNight");
  ASSERT_NE(own, nullptr) << world().mouseHints.message;
  EXPECT_EQ(own->name, "Varn Coin");
  EXPECT_EQ(own->algo, "CryptoNight");
  EXPECT_FALSE(world().coinMarketUI.coinUI.isVisible());
  const ::testing::AssertionResult launched = hands::launchOwnCoin(*this);
  EXPECT_FALSE(launched);
  EXPECT_NE(std::string(launched.message()).find("All conditions need to be fulfilled"), std::string::npos) << launched.message();
  EXPECT_EQ(own->publicStartDate, 0);
  shot("hands_own_coin");
  hands::closeCoinMarket(*this);
}

}  // namespace market_hands_test
