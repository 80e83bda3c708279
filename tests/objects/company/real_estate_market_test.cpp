// The real-estate market: the first market's offers, topping up to 30, a fresh market after a reset, floors
// that never repeat, and taking an offer by renting or buying (price, cash, naming, refusals).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Random.h"
#include "objects/company/GlobalState.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/facility/Facility.h"
#include "objects/items/ItemsTestSupport.h"

namespace real_estate_market_test {

// Installs its own state as the current GlobalState for each test and removes it afterwards; an
// exchange rate of 1 keeps local and USD amounts equal, and 10 million in cash keeps takes from
// being refused for money unless a test lowers it.
class Market : public ::testing::Test {
protected:
  void SetUp() override {
    GlobalState::setCurrent(&state);
    state.finance.playerCurrency = "$";
    state.setExchangeRate(1);
    state.setMoneyUSD(10000000);
    // The door type from the catalogue, handed to every openRealEstateMarket call.
    door = items_test::typeOf("doorGlass");
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }
  std::vector<std::unique_ptr<Facility>>& offers() { return state.buildings.realEstateOffers; }

  // Constructed with seed 77; the tests set gRandom themselves before opening a market.
  GlobalState state{77u};
  const Object* door = nullptr;
};

TEST_F(Market, TheFirstOpeningHoldsEveryShapeOfEveryClassTheExtrasAndTheEmptyPlotLast) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    gRandom = MersenneTwister(seed);
    offers().clear();
    openRealEstateMarket(state, door);
    // Three classes of 11 shapes plus 1 or 2 extras each, and then the plot: 3 × 12 + 1 = 37 up to
    // 3 × 13 + 1 = 40.
    ASSERT_GE(offers().size(), 37u);
    ASSERT_LE(offers().size(), 40u);
    // Per class: 11 shapes in order, then 1 or 2 extras of shape 1 to 9, before the next class.
    size_t i = 0;
    for (int sizeClass = 0; sizeClass < 3; sizeClass++) {
      for (int shape = 0; shape < 11; shape++, i++) {
        EXPECT_EQ(offers()[i]->building.initialShape, shape);
        EXPECT_EQ(offers()[i]->building.thumbnailSize, sizeClass);
      }
      int extras = 0;
      // The i + 1 bound keeps the last offer, the plot, out of every class's extras.
      while (i + 1 < offers().size() && offers()[i]->building.thumbnailSize == sizeClass) {
        EXPECT_GE(offers()[i]->building.initialShape, 1);
        EXPECT_LE(offers()[i]->building.initialShape, 9);
        extras++;
        i++;
      }
      EXPECT_GE(extras, 1);
      EXPECT_LE(extras, 2);
    }
    const Facility& plot = *offers().back();
    EXPECT_EQ(i, offers().size() - 1);
    EXPECT_EQ(plot.building.initialTileType, 8) << "the empty plot comes last";
    EXPECT_EQ(plot.building.initialShape, 0);
    EXPECT_EQ(plot.building.thumbnailSize, 0);
  }
}

TEST_F(Market, LaterOpeningsTopUpToExactlyThirtyAndAResetGivesANewMarket) {
  gRandom = MersenneTwister(11);
  openRealEstateMarket(state, door);
  const size_t first = offers().size();
  // Taken until fewer than 30 remain.
  while (offers().size() > 25) ASSERT_NE(takeOffer(state, offers().front().get(), OfferDeal::rent, nullptr), nullptr);
  openRealEstateMarket(state, door);
  EXPECT_EQ(offers().size(), 30u);
  openRealEstateMarket(state, door);
  EXPECT_EQ(offers().size(), 30u) << "a full market is left as it is";
  // Kept so that the market after the reset can be compared with it by address.
  const Facility* before = offers().front().get();
  // reset empties the offers, so the next opening is a first one again, with 37 to 40 offers.
  state.reset();
  EXPECT_TRUE(offers().empty()) << "the market is not kept over a new or loaded game";
  openRealEstateMarket(state, door);
  EXPECT_GE(offers().size(), 37u);
  EXPECT_LE(offers().size(), 40u);
  EXPECT_NE(offers().front().get(), before);
  EXPECT_GT(first, 30u);
}

TEST_F(Market, TwoOffersInARowNeverShareAFloor) {
  gRandom = MersenneTwister(5);
  // Four rounds draw from one generator, so each market differs while the floor rule holds in
  // every one.
  for (int round = 0; round < 4; round++) {
    offers().clear();
    openRealEstateMarket(state, door);
    // The empty plot's own floor is fixed; the shaped offers follow each other.
    for (size_t i = 1; i + 1 < offers().size(); i++)
      EXPECT_NE(offers()[i]->building.initialTileType, offers()[i - 1]->building.initialTileType) << i;
  }
}

TEST_F(Market, RentingChargesAMonthBuyingTheValueAndBothNameThePlaceMine) {
  gRandom = MersenneTwister(3);
  openRealEstateMarket(state, door);
  struct Case {
    OfferDeal deal;
    bool renting;
  };
  for (const Case& c : {Case{OfferDeal::rent, true}, Case{OfferDeal::buy, false}}) {
    // Index 4 in both rounds: the first take shifts the list, so the buy takes a different offer.
    Facility* offer = offers()[4].get();
    const double price = c.deal == OfferDeal::buy ? offer->building.valueUSD : offer->building.rentUSD;
    ASSERT_GT(price, 0);
    const double cash = state.getCashUSD();
    const size_t owned = state.buildings.facilities.size();
    const size_t market = offers().size();
    double charged = 0;
    // The hook receives the signed local charge and applies it to the cash; at an exchange rate of
    // 1 that is minus the price.
    Facility* taken = takeOffer(state, offer, c.deal, [&](double local) { charged += local; state.addMoney(local); });
    ASSERT_EQ(taken, offer);
    EXPECT_DOUBLE_EQ(charged, -state.getLocalAmount(price));
    EXPECT_NEAR(state.getCashUSD(), cash - price, 0.01);
    EXPECT_EQ(state.buildings.facilities.size(), owned + 1);
    EXPECT_EQ(state.buildings.facilities.back().get(), offer) << "appended to the company's facilities";
    EXPECT_EQ(offers().size(), market - 1);
    EXPECT_EQ(offer->building.name, "Mine");
    EXPECT_EQ(offer->building.isPlayerRenting, c.renting);
  }
  // Only the rented one is billed each month.
  EXPECT_DOUBLE_EQ(state.getCurrentRent(), state.buildings.facilities[0]->building.rentUSD);
}

TEST_F(Market, AnOfferIsRefusedAboveTheCashInAfricaAndOnceItHasLeftTheMarket) {
  gRandom = MersenneTwister(9);
  openRealEstateMarket(state, door);
  Facility* offer = offers()[2].get();
  // A price equal to the cash is affordable.
  state.setMoneyUSD(offer->building.valueUSD);
  EXPECT_EQ(checkTakeOffer(state, offer, OfferDeal::buy), "");
  // One cent under the value refuses the buy, takeOffer returns null and leaves the offer at index
  // 2, and the rent still passes at that cash.
  state.setMoneyUSD(offer->building.valueUSD - 0.01);
  EXPECT_EQ(checkTakeOffer(state, offer, OfferDeal::buy), "Not enough money.");
  EXPECT_EQ(takeOffer(state, offer, OfferDeal::buy, nullptr), nullptr);
  EXPECT_EQ(offers()[2].get(), offer) << "a refused offer stays on the market";
  EXPECT_EQ(checkTakeOffer(state, offer, OfferDeal::rent), "");
  // In regionAfrica any take is refused with a scenario limit; back in regionCustom the rent goes
  // through.
  state.scenario.region.id = regionAfrica;
  EXPECT_EQ(checkTakeOffer(state, offer, OfferDeal::rent), "Scenario limit: No available buildings in this area.");
  state.scenario.region.id = regionCustom;
  ASSERT_NE(takeOffer(state, offer, OfferDeal::rent, nullptr), nullptr);
  // Once an offer is taken, or when it is null, it is reported as gone.
  EXPECT_EQ(checkTakeOffer(state, offer, OfferDeal::rent), "This offer is no longer available.");
  EXPECT_EQ(checkTakeOffer(state, nullptr, OfferDeal::rent), "This offer is no longer available.");
}

}  // namespace real_estate_market_test
