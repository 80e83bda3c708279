// The number entries through the real frame loop: a text an entry refuses keeps the entry open, says why in its
// status line and changes nothing (the rate of the preferences, the exchange's totals, the coin market's amount,
// the cart's quantity and the garage's "Sell multiple"); the amounts taken as typed, a negative one too, reach the
// button that acts on them (the goals window's donation and coin reserve, the coin market's trade); a count
// after leading blanks is taken.
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Preferences.h"
#include "core/app/hands/Shop.h"

#include "objects/story/Challenge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace entries_hands_test {

// The Africa story's last goal, whose panel holds the donation row, and the Eastern Europe one with the coin
// reserve's row.
constexpr int kAfricaObjective = 51;
constexpr int kEasternEuropeObjective = 69;

// One typed text: the hand that opens its entry, the text, the reason the entry gives, and what a taken text
// would have changed.
struct Case {
  const char* what;
  std::function<bool()> open;
  std::string typed;
  const char* reason;
  std::function<double()> kept;
};

class NumberEntries : public HandsRig {
protected:
  // Opens the entry, types the text as a player does and presses Return.
  void expectRefused(const Case& c) {
    SCOPED_TRACE(std::string(c.what) + ": \"" + c.typed + "\"");
    ASSERT_TRUE(c.open()) << "the entry does not open";
    TextInput& entry = world().textInput;
    const double before = c.kept();
    ASSERT_TRUE(hands::typeIntoEntry(*this, c.typed));
    EXPECT_TRUE(entry.active) << "Return closed the entry: the text was taken or dropped";
    EXPECT_EQ(entry.text, c.typed);
    EXPECT_EQ(entry.statusMessage(), c.reason) << "the status line under the field";
    EXPECT_EQ(c.kept(), before);
    leave();
  }
  // The entry cancelled, then every window closed (Escape on the front one), the shop and the garage too.
  void leave() {
    if (world().textInput.active) key(SDLK_ESCAPE);
    for (int i = 0; i < 8 && world().frontWindow(); i++) {
      key(SDLK_ESCAPE);
      frames(20);
    }
    closeGarage();
    if (shop().isVisible()) key(SDLK_ESCAPE);
    moveTo(kNowhere);
    frames(2);
    ASSERT_FALSE(world().textInput.active);
  }
  // The first coin the exchange's portfolio lists.
  std::string portfolioCoin() {
    for (const Coin& coin : company().coinMarket.coins)
      if (coin.isShownInMarket() && coin.active) return coin.ticker;
    return std::string();
  }
  bool openGoalsCell(const std::string& cell) {
    return hands::openDeposits(*this) && hands::clickGoals(*this, cell, cell.rfind("coin:", 0) == 0 ? goalsWidgetCoinCell : goalsWidgetValueCell) &&
           world().textInput.active;
  }
  bool openMarketAmount() {
    CoinMarketUI& market = hands::coinMarket(*this);
    if (!hands::chooseCoin(*this, portfolioCoin())) return false;
    if (!market.isPickingOption()) hands::clickMarket(*this, "cancel", [&] { return market.hover.cancel; });
    return hands::clickMarket(*this, "buy", [&] { return market.hover.buyOption; }) &&
           hands::clickMarket(*this, "fiatAmount", [&] { return market.hover.fiatAmount; }) && world().textInput.active;
  }
  // The quantity of the cart's first line clicked (the part of its band left of the minus button).
  bool openCartQuantity() {
    if (!hands::openShop(*this)) return false;
    CartHover& hover = cartHover();
    frames(1);
    auto band = hover.lineRects.find(0);
    if (band == hover.lineRects.end()) return false;
    const SDL_Point at{band->second.x + std::min(band->second.w / 2, 300), band->second.y + band->second.h / 2};
    return hands::clickWhenOver(*this, at, [&] { return hover.hoveredLine == 0 && hover.hoveredMinus < 0 && hover.hoveredPlus < 0; }) &&
           world().textInput.active;
  }
};

TEST_F(NumberEntries, ARefusedTextSaysWhyAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAsia));
  GlobalState& state = company();
  // A player who has chosen a currency of his own: the rate's button shows.
  state.finance.playerCurrency = "CAD";
  ASSERT_TRUE(state.setExchangeRate(1.25));
  const std::string coin = portfolioCoin();
  ASSERT_FALSE(coin.empty());
  state.coinMarket.getCoin(coin)->wallet = 2;
  // A line in the cart and two drives in the garage.
  const Object* drive = hands::findShopType(*this, [](const Object& type) { return type.type == itHDD; });
  ASSERT_NE(drive, nullptr);
  ASSERT_TRUE(hands::buy(*this, {{drive, 2}}));
  ASSERT_EQ(hands::inGarage(*this, *drive), 2);
  ASSERT_TRUE(hands::openShop(*this));
  ASSERT_TRUE(hands::addToCart(*this, *drive, 1));
  key(SDLK_ESCAPE);
  ASSERT_NO_FATAL_FAILURE(leave());
  const int affordable = static_cast<int>(state.getLocalCash() / hands::shopPriceLocal(*this, *drive));
  ASSERT_LT(affordable, 9000);

  auto rate = [&] { return state.finance.exchangeRate; };
  auto fiatDeposit = [&] { return state.finance.exchangeDepositUSD; };
  auto coinDeposit = [&] { return state.coinMarket.getCoin(coin)->exchangeDeposit; };
  auto marketAmount = [&] { return hands::coinMarket(*this).fiatAmount; };
  auto cartCount = [&] { return double(cart().getLines().at(0)->count); };
  auto driveCount = [&] { return double(hands::inGarage(*this, *drive)); };
  auto rateEntry = [&] { return hands::openExchangeRateEntry(*this); };
  auto fiatEntry = [&] { return openGoalsCell(std::string("value:") + ScenarioGoalsUI::kFiatKey); };
  auto coinValueEntry = [&] { return openGoalsCell("value:" + coin); };
  auto coinAmountEntry = [&] { return openGoalsCell("coin:" + coin); };
  auto marketEntry = [&] { return openMarketAmount(); };
  auto cartEntry = [&] { return openCartQuantity(); };
  auto sellEntry = [&] { return hands::garageMenuEntry(*this, *drive, "Sell multiple") && world().textInput.active; };
  const Case cases[] = {
      {"the rate, as long as the entry takes", rateEntry, std::string(70, '9'), "Value too high.", rate},
      {"the rate, emptied", rateEntry, "", "Not enough characters.", rate},
      {"the exchange's money total", fiatEntry, "-1", "Positive value required.", fiatDeposit},
      {"the exchange's total value of a coin", coinValueEntry, "-1", "Positive value required.", coinDeposit},
      {"the exchange's total amount of a coin", coinAmountEntry, "-0.5", "Positive value required.", coinDeposit},
      {"the coin market's money amount", marketEntry, "1x", "Not a number.", marketAmount},
      {"the cart's quantity", cartEntry, "0", "Positive value required.", cartCount},
      {"the cart's quantity", cartEntry, "2.5", "Whole number required.", cartCount},
      {"the cart's quantity", cartEntry, "abc", "Not a number.", cartCount},
      {"the cart's quantity", cartEntry, "10001", "Value too high.", cartCount},
      {"the cart's quantity", cartEntry, std::to_string(affordable + 1), "Not enough money.", cartCount},
      {"the cart's quantity", cartEntry, "2 ", "Whole number required.", cartCount},
      {"the cart's quantity", cartEntry, "+2", "Whole number required.", cartCount},
      {"the cart's quantity", cartEntry, "2.0", "Whole number required.", cartCount},
      {"the cart's quantity", cartEntry, "1,000", "Whole number required.", cartCount},
      {"the garage's Sell multiple", sellEntry, "0", "Positive value required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "-1", "Positive value required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "1.5", "Whole number required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "1 ", "Whole number required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "+1", "Whole number required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "1.0", "Whole number required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "1,000,000", "Whole number required.", driveCount},
      {"the garage's Sell multiple", sellEntry, "4294967297", "Value too high.", driveCount},
      {"the garage's Sell multiple", sellEntry, "two", "Not a number.", driveCount},
  };
  for (const Case& c : cases) ASSERT_NO_FATAL_FAILURE(expectRefused(c));
}

// The amounts the goals window's amount field and the coin market take as typed, a negative one too: the button
// that acts on them says what it needs.
TEST_F(NumberEntries, ANegativeDonationStaysInTheFieldAndDonateRefusesIt) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAfrica));
  GlobalState& state = company();
  state.scenario.challenges.push_back(Challenge::createByType(kAfricaObjective));
  ScenarioGoalsUI& window = hands::goalsWindow(*this);
  ASSERT_TRUE(hands::openGoals(*this));
  ASSERT_TRUE(hands::clickGoals(*this, "amountField", goalsWidgetAmountField));
  ASSERT_TRUE(hands::typeIntoEntry(*this, "-1"));
  EXPECT_FALSE(world().textInput.active) << world().textInput.statusMessage();
  EXPECT_EQ(window.enteredAmount, -1);
  const double cash = state.getLocalCash();
  const double donated = state.finance.donationsUSD;
  ASSERT_TRUE(hands::clickGoals(*this, "donate", goalsWidgetDonate));
  EXPECT_EQ(world().mouseHints.message, "Positive value required.");
  EXPECT_EQ(window.enteredAmount, -1) << "the amount stays in the field";
  EXPECT_EQ(state.getLocalCash(), cash);
  EXPECT_EQ(state.finance.donationsUSD, donated);
  // The same field takes a real donation after it.
  EXPECT_TRUE(hands::donate(*this, 100));
}

TEST_F(NumberEntries, ANegativeReserveAmountFillsInTheMissingReserve) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionEastEurope));
  Coin* own = hands::createOwnCoin(*this, "VHC", "Varn Coin");
  ASSERT_NE(own, nullptr) << world().mouseHints.message;
  hands::closeCoinMarket(*this);
  own->wallet = 500;
  company().scenario.challenges.push_back(Challenge::createByType(kEasternEuropeObjective));
  ScenarioGoalsUI& window = hands::goalsWindow(*this);
  ASSERT_TRUE(hands::donate(*this, 300)) << "300 coins into the reserve";
  ASSERT_EQ(company().finance.donationsUSD, 300);
  ASSERT_EQ(window.enteredAmount, 0);
  ASSERT_TRUE(hands::clickGoals(*this, "amountField", goalsWidgetAmountField));
  ASSERT_TRUE(hands::typeIntoEntry(*this, "-1"));
  EXPECT_FALSE(world().textInput.active) << world().textInput.statusMessage();
  frames(1);
  EXPECT_EQ(window.enteredAmount, 2000000 - 300) << "the part of the reserve still missing";
  EXPECT_EQ(own->wallet, 200);
}

TEST_F(NumberEntries, TheCoinMarketTakesANegativeAmountAndItsTradeRefusesIt) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAsia));
  GlobalState& state = company();
  const std::string coin = portfolioCoin();
  ASSERT_FALSE(coin.empty());
  state.coinMarket.getCoin(coin)->wallet = 2;
  const double cash = state.getLocalCash();
  const ::testing::AssertionResult bought = hands::buyForCash(*this, coin, -1);
  EXPECT_FALSE(bought);
  EXPECT_NE(std::string(bought.message()).find("Minimum 0.01 " + state.finance.playerCurrency), std::string::npos)
      << bought.message();
  const ::testing::AssertionResult sold = hands::trade(*this, coin, false, -0.5);
  EXPECT_FALSE(sold);
  EXPECT_NE(std::string(sold.message()).find("Minimum 0.00000001 " + coin), std::string::npos) << sold.message();
  EXPECT_EQ(state.getLocalCash(), cash);
  EXPECT_EQ(state.coinMarket.getCoin(coin)->wallet, 2);
}

// A count is read as the game reads a whole number: blanks before the digits are skipped.
TEST_F(NumberEntries, ACountAfterLeadingBlanksIsTaken) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAsia));
  const Object* drive = hands::findShopType(*this, [](const Object& type) { return type.type == itHDD; });
  ASSERT_NE(drive, nullptr);
  ASSERT_TRUE(hands::buy(*this, {{drive, 3}}));
  ASSERT_TRUE(hands::openShop(*this));
  ASSERT_TRUE(hands::addToCart(*this, *drive, 1));
  key(SDLK_ESCAPE);
  ASSERT_NO_FATAL_FAILURE(leave());
  ASSERT_TRUE(openCartQuantity());
  ASSERT_TRUE(hands::typeIntoEntry(*this, " 12"));
  EXPECT_FALSE(world().textInput.active) << world().textInput.statusMessage();
  EXPECT_EQ(cart().getLines().at(0)->count, 12);
  ASSERT_NO_FATAL_FAILURE(leave());
  ASSERT_TRUE(hands::garageMenuEntry(*this, *drive, "Sell multiple") && world().textInput.active);
  ASSERT_TRUE(hands::typeIntoEntry(*this, "  2"));
  EXPECT_FALSE(world().textInput.active) << world().textInput.statusMessage();
  EXPECT_EQ(hands::inGarage(*this, *drive), 1);
}

}  // namespace entries_hands_test
