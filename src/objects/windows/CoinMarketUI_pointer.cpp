// The pointer inside the coin market window (CoinMarketUI::onMarketPointer): coin rows, Buy and Sell, the trading box,
// creating and launching the own coin.
#include "objects/windows/CoinMarketUI.h"

#include <cmath>

#include "core/NumberEntry.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Region.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

namespace {

// The fixed words of the trade refusals, with their placeholders filled in.
std::string minimumFiatText(const std::string& currency) {
  // Placeholders are replaced after translation, so each translated text must keep them.
  std::string text = translate("Minimum 0.01 [CURRENCY]", "minimal amount that can be traded");
  replaceAll(text, "[CURRENCY]", currency);
  return text;
}

std::string minimumCoinText(const std::string& ticker) {
  std::string text = translate("Minimum 0.00000001 [COIN]", "minimal amount that can be traded");
  replaceAll(text, "[COIN]", ticker);
  return text;
}

std::string maximumCoinText(const std::string& ticker) {
  std::string text = translate("Maximum 100k [COIN] per transaction", "max amount that can be traded");
  replaceAll(text, "[COIN]", ticker);
  return text;
}

}  // namespace

// Checks the hover flags from the last drawUI in a fixed priority: close, create coin, launch, a
// hovered coin row, Buy/Sell picking, the trade button, then cancel, set max and the amount
// fields. Hints are set on hover; actions happen only on hintLeftClick. Every path returns true.
bool CoinMarketUI::onMarketPointer(SDL_Point position, int button, WindowContext& context) {
  TRACE("CoinMarketUI::onMarketPointer");
  CoinMarketUI& market = *this;
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  if (takeCloseButton(market.closeButton.state != BUTTON_IDLE, button, mouseHints, assets, closeSoundPlain,
                      [&] { market.close(); }))
    return true;
  // The chart's zoom hint does not return, so later checks can add further hints.
  if (market.hover.chart) mouseHints.addZoom(hintMiddleButton);
  Coin* coin = market.getCurrentCoin();
  if (market.hover.createCoin) {
    mouseHints.addCreateCoin(hintLeftButton);
    mouseHints.setDetails(hintLeftButton, translate("your own crypto currency"));
    const int region = globalState.scenario.region.id;
    // The create button only works in the East Europe and custom regions. Elsewhere it explains
    // this and stops before any click is handled.
    if (region != regionEastEurope && region != regionCustom) {
      mouseHints.set(translate("Feature available only in Eastern Europe scenario."), button);
      return true;
    }
    if (button == hintLeftClick) {
      if (assets) {
        assets->playSoundButtonClick();
        assets->playSoundWindowOpen();
      }
      coinUI.show(&globalState, assets, position);
    }
    return true;
  }
  if (market.hover.launch) {
    mouseHints.setVerb(hintLeftButton, translate("Launch to public", "imperative"));
    if (!coin) return true;
    const CoinLaunchChecklist launch = globalState.canLaunchCoin(*coin);
    // Needs the same four conditions that turn the launch button red in drawLaunchChecklist.
    if (!launch.ownsTechnology || !launch.minedEnough || !launch.priceReached || !launch.hashRateReached) {
      mouseHints.set(translate("All conditions need to be fulfilled",
                               "there are multiple requirements to complete to continue"),
                     button);
      return true;
    }
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonMajor();
      const double now = globalState.datum;
      coin->publicStartDate = now;
      // The source coin's history replays from the launch on.
      coin->loadHistoricData(coin->source, now, now - coin->ssd);
      context.host.floatingText(position,
                                translate("Launched", "small text that pops out when new cryptocurrency is launched to public market"),
                                "contextMenu");
    }
    return true;
  }
  // hoveredCoin is a position in the shown rows, the same count as currentCoin.
  if (market.hoveredCoin >= 0 && market.hoveredCoin != market.currentCoin) {
    mouseHints.setTitle(market.hoveredCoinName);
    mouseHints.addSelect(hintLeftButton);
    if (button == hintLeftClick) {
      if (assets) assets->playSoundSelectOption();
      market.setCurrentCoin(market.hoveredCoin);
    }
    return true;
  }
  // Everything below needs a selected coin.
  if (!coin) return true;
  if (market.isPickingOption()) {
    const bool buy = market.hover.buyOption;
    if (!buy && !market.hover.sellOption) return true;
    mouseHints.setVerb(hintLeftButton, buy ? translate("Buy crypto currency", "imperative.")
                                           : translate("Sell crypto currency", "imperative."));
    mouseHints.setVerb(hintRightButton,
                       buy ? translate("Buy maximum", "imperative. buy maximum possible amount of crypto allowed per transaction")
                           : translate("Sell maximum", "imperative. sell maximum possible amount of crypto allowed per transaction"));
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      buy ? market.setOptionBuy() : market.setOptionSell();
      return true;
    }
    // A right click on Buy or Sell picks the option, sets the maximum amount and pretends the
    // trade button was left-clicked. The trade checks below then run at once; any other button
    // just shows the hints.
    if (button != hintRightClick) return true;
    // The maximum is traded at once, as a left click on the trade button would.
    buy ? market.setOptionBuy() : market.setOptionSell();
    market.setMaxAmount();
    market.hover.tradeButton = true;
    button = hintLeftClick;
  }
  if (market.hover.tradeButton && market.isBuying()) {
    buyCoins(*coin, button, context);
    return true;
  }
  if (market.hover.tradeButton && market.isSelling()) {
    sellCoins(*coin, button, context);
    return true;
  }
  // Cancel, set max and the amount fields only answer while buying or selling.
  if (!market.isBuying() && !market.isSelling()) return true;
  if (market.hover.cancel) {
    mouseHints.addCancel(hintLeftButton);
    if (button == hintLeftClick) {
      market.back();
      if (assets) assets->playSoundButtonCancel();
    }
  } else if (market.hover.setMax) {
    mouseHints.setVerb(hintLeftButton, translate("Set maximum possible amount"));
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      market.setMaxAmount();
    }
  } else if (market.hover.fiatAmount || market.hover.coinAmount) {
    mouseHints.addChangeAmount(hintLeftButton, true);
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      const bool fiat = market.hover.fiatAmount;
      context.textInput.start(translate("Enter amount:"), TextTarget(), getConfirmText(), std::string());
      // The window lives as long as the World, which owns the entry too. Any number is taken; a negative one is
      // refused by the trade button with the trade's minimum.
      context.textInput.validate = numberEntryRefusal;
      context.textInput.onAccept = [this, fiat](const std::string& text) { acceptAmount(fiat, text); };
    }
  }
  return true;
}

void CoinMarketUI::acceptAmount(bool fiat, const std::string& text) {
  TRACE("CoinMarketUI::acceptAmount");
  // Text that is not a number counts as 0, and the trade checks then refuse it with their minimum.
  const double amount = numberEntryOr(text, 0);
  // Only the typed side keeps a value; the other is set to 0.
  fiatAmount = fiat ? amount : 0;
  coinAmount = fiat ? 0 : amount;
}

// Checks in order: the cash minimum, the cash held, the coin maximum, then the coins left to buy.
// The first check that fails sets a hint and returns false. Only a left click that passes all of
// them trades, and then it returns true.
bool CoinMarketUI::buyCoins(Coin& coin, int button, WindowContext& context) {
  TRACE("CoinMarketUI::buyCoins");
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  mouseHints.setVerb(hintLeftButton, translate("Buy crypto currency", "imperative."));
  double coins = 0, fiat = 0;
  getCoinFiat(coin, coins, fiat);
  if (!std::isfinite(fiat) || fiat < CoinMarketUI::kMinPurchaseFiat) {
    mouseHints.set(minimumFiatText(globalState.finance.playerCurrency), button);
    return false;
  }
  if (fiat > globalState.getLocalCash()) {
    mouseHints.notEnoughMoney(button);
    return false;
  }
  // A negative coin amount cannot come with a positive price, but is refused here all the same.
  if (!std::isfinite(coins) || coins > CoinMarketUI::kMaxTradeCoins || coins < 0) {
    mouseHints.set(maximumCoinText(coin.ticker), button);
    return false;
  }
  // Example: with a buyLimit of 10 and a holding of 9.5, only 0.5 is available. Asking for 1 shows
  // "Only 0.50000000 is available for sale".
  const double available = buyLimit - coin.wallet;
  if (coins > available) {
    if (available <= 0) {
      mouseHints.set(translate("No more coins on the market. Wait until more get mined."), button);
    } else {
      std::string text = translate("Only # is available for sale",
                                   "max amount of coins that can be traded. For example, only 0.5633104 is available for sale");
      replaceAll(text, "#", formatNumber(available, 8, ','));
      mouseHints.set(text, button);
    }
    return false;
  }
  if (button != hintLeftClick) return false;
  if (context.assets) context.assets->playSoundButtonMajor();
  back();
  if (context.hooks.addMoney) context.hooks.addMoney(-fiat);
  coin.wallet += coins;
  const double now = globalState.datum;
  const double valueUSD = coin.getPrice(now) * coins;
  // Purchases worth at least kPriceMoveMinUSD add an upward adjustment of the USD value divided by
  // kPriceMoveDivisor. Sales add the same amount negated.
  if (valueUSD >= CoinMarketUI::kPriceMoveMinUSD) coin.priceAdjustments.add(now, valueUSD / CoinMarketUI::kPriceMoveDivisor);
  return true;
}

// Checks in order: a finite amount within kMaxTradeCoins, the holding, then the minimum sale. Only
// a left click that passes all of them changes the holding and cash.
bool CoinMarketUI::sellCoins(Coin& coin, int button, WindowContext& context) {
  TRACE("CoinMarketUI::sellCoins");
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  mouseHints.setVerb(hintLeftButton, translate("Sell crypto currency", "imperative."));
  double coins = 0, fiat = 0;
  getCoinFiat(coin, coins, fiat);
  // A sale whose worth cannot be counted would take the coins and pay nothing.
  if (!std::isfinite(coins) || coins > CoinMarketUI::kMaxTradeCoins || !std::isfinite(fiat)) {
    mouseHints.set(maximumCoinText(coin.ticker), button);
    return false;
  }
  if (coins > coin.wallet) {
    mouseHints.set(translate("Insufficient amount", "amount of crypto currency"), button);
    return false;
  }
  if (coins < CoinMarketUI::kMinSaleCoins) {
    mouseHints.set(minimumCoinText(coin.ticker), button);
    return false;
  }
  if (button != hintLeftClick) return false;
  if (context.assets) context.assets->playSoundButtonMajor();
  back();
  if (context.hooks.addMoney) context.hooks.addMoney(fiat);
  coin.wallet -= coins;
  // The sale's price move is worked out from the cash received, converted to USD. A purchase uses
  // price times coins instead.
  const double usd = globalState.getAmountUSD(fiat);
  if (usd >= CoinMarketUI::kPriceMoveMinUSD) coin.priceAdjustments.add(globalState.datum, -usd / CoinMarketUI::kPriceMoveDivisor);
  return true;
}
