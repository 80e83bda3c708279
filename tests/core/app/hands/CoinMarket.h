// The coin market's hands: opened by the HUD's "Coins", a coin chosen in its list, its holding sold (all of it
// with the right click on "Sell", or an amount typed; the Ether a run mines), coins bought, and the player's own coin created ("Create
// yours": ticker, name, algorithm) and launched to the public once its checklist holds. Every click goes where
// the window recorded it drew the control (`drawnPlaces`) once its drawing reports the control hovered.
#pragma once

#include "core/app/hands/Pointer.h"

#include "objects/coins/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/windows/CoinMarketUI.h"

#include <gtest/gtest.h>

#include <string>

namespace hands {

inline CoinMarketUI& coinMarket(PlayThroughRig& rig) { return rig.world().coinMarketUI; }

// Opens the coin market by the HUD button and waits for its zoom.
inline bool openCoinMarket(PlayThroughRig& rig) {
  CoinMarketUI& market = coinMarket(rig);
  if (!market.isVisible()) rig.clickHud("Coins");
  if (!waitFor(rig, [&] { return !market.isVisible() || market.zoom.finished(); }, 90)) return false;
  rig.frames(1);
  return market.isVisible();
}

// Clicks the market's control of that name where it was drawn, once the drawing marks it hovered.
inline bool clickMarket(PlayThroughRig& rig, const std::string& name, const std::function<bool()>& over,
                        Uint8 button = SDL_BUTTON_LEFT) {
  CoinMarketUI& market = coinMarket(rig);
  rig.frames(1);
  auto place = market.drawnPlaces.find(name);
  if (place == market.drawnPlaces.end()) return false;
  return clickRectWhenOver(rig, place->second, over, button);
}

// The coin's index in the market's list (the coins it shows, in market order); -1 when not listed.
inline int listedIndexOf(PlayThroughRig& rig, const std::string& ticker) {
  int listed = -1;
  for (const Coin& coin : rig.world().globalState.coinMarket.coins) {
    if (!coin.isShownInMarket()) continue;
    ++listed;
    if (coin.ticker == ticker) return listed;
  }
  return -1;
}

// Chooses the coin in the market's list (opening the market first).
inline bool chooseCoin(PlayThroughRig& rig, const std::string& ticker) {
  if (!openCoinMarket(rig)) return false;
  CoinMarketUI& market = coinMarket(rig);
  const int index = listedIndexOf(rig, ticker);
  if (index < 0) return false;
  if (market.currentCoin != index)
    clickMarket(rig, "coin:" + std::to_string(index), [&] { return market.hoveredCoin == index; });
  Coin* shown = market.getCurrentCoin();
  return shown && shown->ticker == ticker;
}

// Sells the whole holding of the coin: the right click on "Sell" ("Sell maximum"). Fails with the game's refusal.
inline ::testing::AssertionResult sellAll(PlayThroughRig& rig, const std::string& ticker) {
  if (!chooseCoin(rig, ticker)) return ::testing::AssertionFailure() << "the market does not list " << ticker;
  CoinMarketUI& market = coinMarket(rig);
  if (!market.isPickingOption()) {
    clickMarket(rig, "cancel", [&] { return market.hover.cancel; });
  }
  Coin* coin = market.getCurrentCoin();
  const double held = coin->wallet;
  if (!clickMarket(rig, "sell", [&] { return market.hover.sellOption; }, SDL_BUTTON_RIGHT))
    return ::testing::AssertionFailure() << "no Sell button";
  if (coin->wallet < held) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "nothing sold of " << held << " " << ticker << ": " << rig.world().mouseHints.message;
}

// A trade of the amount of coins: "Buy" or "Sell", the coin field typed, then the trade button. Fails with
// the game's refusal; the trading box is left for the choice of Buy and Sell either way.
inline ::testing::AssertionResult trade(PlayThroughRig& rig, const std::string& ticker, bool buy, double coins) {
  if (!chooseCoin(rig, ticker)) return ::testing::AssertionFailure() << "the market does not list " << ticker;
  CoinMarketUI& market = coinMarket(rig);
  if (!market.isPickingOption()) clickMarket(rig, "cancel", [&] { return market.hover.cancel; });
  Coin* coin = market.getCurrentCoin();
  const double held = coin->wallet;
  if (!clickMarket(rig, buy ? "buy" : "sell", [&] { return buy ? market.hover.buyOption : market.hover.sellOption; }))
    return ::testing::AssertionFailure() << "no " << (buy ? "Buy" : "Sell") << " button";
  if (!clickMarket(rig, "coinAmount", [&] { return market.hover.coinAmount; }) || !typeIntoEntry(rig, typedNumber(coins)))
    return ::testing::AssertionFailure() << "no amount field";
  clickMarket(rig, "trade", [&] { return market.hover.tradeButton; });
  const std::string refusal = rig.world().mouseHints.message;
  const bool done = buy ? coin->wallet > held : coin->wallet < held;
  if (!market.isPickingOption()) clickMarket(rig, "cancel", [&] { return market.hover.cancel; });
  if (done) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the trade was refused: " << refusal;
}

// Buys the coin for an amount of cash: "Buy", the amount typed into the money field (the coins follow from the
// price and the fee), then the trade button. Fails with the game's refusal; the trading box is left for the
// choice of Buy and Sell either way.
inline ::testing::AssertionResult buyForCash(PlayThroughRig& rig, const std::string& ticker, double localAmount) {
  if (!chooseCoin(rig, ticker)) return ::testing::AssertionFailure() << "the market does not list " << ticker;
  CoinMarketUI& market = coinMarket(rig);
  if (!market.isPickingOption()) clickMarket(rig, "cancel", [&] { return market.hover.cancel; });
  Coin* coin = market.getCurrentCoin();
  const double held = coin->wallet;
  if (!clickMarket(rig, "buy", [&] { return market.hover.buyOption; })) return ::testing::AssertionFailure() << "no Buy button";
  if (!clickMarket(rig, "fiatAmount", [&] { return market.hover.fiatAmount; }) ||
      !typeIntoEntry(rig, typedNumber(localAmount)))
    return ::testing::AssertionFailure() << "no money field";
  clickMarket(rig, "trade", [&] { return market.hover.tradeButton; });
  const std::string refusal = rig.world().mouseHints.message;
  const bool done = coin->wallet > held;
  if (!market.isPickingOption()) clickMarket(rig, "cancel", [&] { return market.hover.cancel; });
  if (done) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the purchase was refused: " << refusal;
}

// The company's own coin made in the creation window ("Create yours"): the ticker and the name typed into
// their fields, the algorithm chosen (empty: the window's default) and "Create". The coin, or null.
inline Coin* createOwnCoin(PlayThroughRig& rig, const std::string& ticker, const std::string& name,
                           const std::string& algorithm = std::string()) {
  if (!openCoinMarket(rig)) return nullptr;
  CoinMarketUI& market = coinMarket(rig);
  CoinUI& window = market.coinUI;
  if (!window.isVisible() && !clickMarket(rig, "createCoin", [&] { return market.hover.createCoin; })) return nullptr;
  if (!waitFor(rig, [&] { return !window.isVisible() || window.contentShown(); }, 90)) return nullptr;
  rig.frames(1);
  if (!clickRectWhenOver(rig, window.tickerField, [&] { return window.mouseOverTicker; }) || !typeIntoEntry(rig, ticker)) return nullptr;
  rig.frames(1);
  if (!clickRectWhenOver(rig, window.nameField, [&] { return window.mouseOverName; }) || !typeIntoEntry(rig, name)) return nullptr;
  rig.frames(1);
  if (!algorithm.empty() && window.selectedAlgorithm != algorithm) {
    for (const SDL_Rect& choice : window.choiceRects)
      if (clickRectWhenOver(rig, choice, [&] { return window.hoveredAlgorithm == algorithm; })) break;
    if (window.selectedAlgorithm != algorithm) return nullptr;
  }
  rig.frames(1);
  clickRectWhenOver(rig, window.createButton, [&] { return window.mouseOverCreate; });
  Coin* made = rig.world().globalState.coinMarket.getCustomCoin();
  return made && made->ticker == ticker ? made : nullptr;
}

// "Launch to public" under the own coin's checklist; fails with the game's refusal while a condition is open.
inline ::testing::AssertionResult launchOwnCoin(PlayThroughRig& rig) {
  Coin* own = rig.world().globalState.coinMarket.getCustomCoin();
  if (!own) return ::testing::AssertionFailure() << "the company has no coin of its own";
  if (!chooseCoin(rig, own->ticker)) return ::testing::AssertionFailure() << "the market does not list " << own->ticker;
  CoinMarketUI& market = coinMarket(rig);
  if (!clickMarket(rig, "launch", [&] { return market.hover.launch; })) return ::testing::AssertionFailure() << "no launch button";
  if (own->publicStartDate > 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not launched: " << rig.world().mouseHints.message;
}

// Closes the coin market (and its creation window) with Escape.
inline void closeCoinMarket(PlayThroughRig& rig) {
  CoinMarketUI& market = coinMarket(rig);
  for (int i = 0; i < 2 && market.isVisible(); i++) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
}

// The Ether held sold whole (sellAll), the phone put away first and the market closed after; nothing is done while
// the wallet holds less than the crumbs (what a run does not bother to sell). Fails with the game's refusal.
inline ::testing::AssertionResult sellEther(PlayThroughRig& rig, double crumbs) {
  Coin* ether = rig.world().globalState.coinMarket.getCoin("ETH");
  if (!ether || ether->wallet < crumbs) return ::testing::AssertionSuccess();
  putPhoneAway(rig);
  if (!openCoinMarket(rig)) return ::testing::AssertionFailure() << "the coin market does not open";
  const ::testing::AssertionResult sold = sellAll(rig, "ETH");
  closeCoinMarket(rig);
  return sold;
}

}  // namespace hands
