// The coin market window's state: opening and closing, the chosen coin, the trade modes and the trade amounts.
#include "objects/windows/CoinMarketUI.h"

#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/company/GlobalState.h"

namespace {

// The colours of the window's own texts and of the coin info labels.
constexpr SDL_Color kTextColour = palette::kLightText;
constexpr SDL_Color kLabelColour = palette::kGold;

// A fixed word of the collection, kept by the window: pinned so the collection never evicts it.
CachedText* keptWord(AssetManager* assets, const char* collection, const std::string& text) {
  // A null asset manager or a missing collection yields null, and nothing is pinned.
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  CachedText* kept = texts ? texts->get(text) : nullptr;
  if (kept) kept->pinned = true;
  return kept;
}

Font* fontOf(AssetManager* assets, const char* name) { return assets ? assets->getFont(name) : nullptr; }

}  // namespace

// The zoom is armed and the hover state is cleared before the first show or drawing.
CoinMarketUI::CoinMarketUI() {
  TRACE("CoinMarketUI::CoinMarketUI");
  zoom.zoomOpening = true;
  resetMouse();
}

CoinMarketUI::~CoinMarketUI() = default;

void CoinMarketUI::show(GlobalState* state, AssetManager* manager) {
  TRACE("CoinMarketUI::show");
  // The company is replaced on every show. The coin index is then rechecked against this company's
  // listed coins.
  company = state;
  mode = kCoinMarketPicking;
  checklistSpareHeight = 0;
  checkCurrentCoin();
  // Init runs only on the first show that brings a manager. A later manager passed in is ignored,
  // and the first one stays in use.
  if (!assets && manager) {
    assets = manager;
    init();
  }
}

void CoinMarketUI::init() {
  TRACE("CoinMarketUI::init");
  closeButton.loadCloseButton(assets);
  Camera* camera = assets ? assets->camera : nullptr;
  zoom.zoomProgress = 0;
  // Without a camera, the zoom starts from the origin.
  zoom.zoomOrigin = camera ? SDL_Point{camera->renderWidth / 4, camera->renderHeight / 4} : SDL_Point{0, 0};
  zoom.zoomOpening = true;

  Font* thin = fontOf(assets, "thin");
  Font* thin16 = fontOf(assets, "thin16");
  Font* twentyOne = fontOf(assets, "twentyone");
  // These four texts are owned by the window and are released with it, unlike the table cells made
  // below.
  smallText = std::make_unique<CachedText>(camera, thin, kTextColour, "");
  coinAmountText = std::make_unique<CachedText>(camera, thin16, kTextColour, "");
  fiatAmountText = std::make_unique<CachedText>(camera, thin16, kTextColour, "");
  cashText = std::make_unique<CachedText>(camera, twentyOne, kTextColour, "");

  // The table owns the cells from here on.
  coinNameText = new CachedText(camera, twentyOne, kTextColour, "");
  coinPriceText = new CachedText(camera, twentyOne, kTextColour, "");
  holdingText = new CachedText(camera, thin16, kTextColour, "");
  valueText = new CachedText(camera, thin16, kTextColour, "");
  networkHashText = new CachedText(camera, thin16, kTextColour, "");
  companyHashText = new CachedText(camera, thin16, kTextColour, "");
  // Each label gets the gold colour, and its cell is handed to the table with the rest.
  auto label = [&](const std::string& text) { return new CachedText(camera, thin16, kLabelColour, text); };
  coinInfo.addRow();
  coinInfo.addCell(coinNameText);
  coinInfo.addCell(coinPriceText);
  coinInfo.addRow();
  coinInfo.addCell(label(translate("You have:", "crypto coin info")));
  coinInfo.addCell(holdingText);
  coinInfo.addRow();
  coinInfo.addCell(label(translate("Value:", "crypto coin info, value of crypto coins in your wallet")));
  coinInfo.addCell(valueText);
  coinInfo.addRow();
  coinInfo.addCell(label(translate("Network:", "crypto coin info")));
  coinInfo.addCell(networkHashText);
  coinInfo.addRow();
  coinInfo.addCell(label(translate("Your hash rate:", "crypto coin info, you can use SPEED for hash rate")));
  coinInfo.addCell(companyHashText);

  buyText = keptWord(assets, "contextMenu", translate("Buy"));
  sellText = keptWord(assets, "contextMenu", translate("Sell"));
  cancelText = keptWord(assets, "contextMenu", translate("Cancel"));
  setMaxText = keptWord(assets, "contextMenu", translate("Set MAX", "set maximum possible amount to trade"));
}

bool CoinMarketUI::close() {
  TRACE("CoinMarketUI::close");
  mode = kCoinMarketHidden;
  // This always reports success. Only the mode changes, so the chosen coin, amounts and chart
  // width stay for the next show.
  return true;
}

void CoinMarketUI::resetMouse() {
  TRACE("CoinMarketUI::resetMouse");
  pointerInside = false;
  hoveredCoin = -1;
  hoveredCoinName.clear();
  hover = CoinMarketHover();
  // The drawing rebuilds the placement map each frame. Clearing it here means stale rectangles
  // cannot match a point.
  drawnPlaces.clear();
}

void CoinMarketUI::back() {
  TRACE("CoinMarketUI::back");
  mode = kCoinMarketPicking;
  fiatAmount = 0;
  coinAmount = 0;
}

void CoinMarketUI::setCurrentCoin(int index) {
  TRACE("CoinMarketUI::setCurrentCoin");
  // No range check is done here. getCurrentCoin clamps an index the listing does not reach back to
  // 0.
  currentCoin = index;
  back();
}

int CoinMarketUI::listedCoinCount() const {
  TRACE("CoinMarketUI::listedCoinCount");
  if (!company) return 0;
  return static_cast<int>(std::count_if(company->coinMarket.coins.begin(), company->coinMarket.coins.end(),
                                        [](const Coin& coin) { return coin.isShownInMarket(); }));
}

void CoinMarketUI::checkCurrentCoin() {
  TRACE("CoinMarketUI::checkCurrentCoin");
  // A negative index or one past the listed count goes to 0. With no listed coins, the index is
  // also 0.
  if (currentCoin < 0 || currentCoin >= listedCoinCount()) currentCoin = 0;
}

Coin* CoinMarketUI::getCurrentCoin() {
  TRACE("CoinMarketUI::getCurrentCoin");
  if (!company) return nullptr;
  checkCurrentCoin();
  int listed = 0;
  // This walks the market in order, counting only listed coins, so the index refers to the listing
  // rather than to the coin vector. With no listed coins, the loop finds nothing and null results.
  for (Coin& coin : company->coinMarket.coins) {
    if (!coin.isShownInMarket()) continue;
    if (listed == currentCoin) return &coin;
    ++listed;
  }
  return nullptr;
}

void CoinMarketUI::setOptionBuy() {
  TRACE("CoinMarketUI::setOptionBuy");
  mode = kCoinMarketBuying;
  Coin* coin = getCurrentCoin();
  // The limit is fixed when Buy is chosen and is not refreshed while buying. For example, 1000
  // from getKolikoImaUkupno and a deposit of 100 give 0.9 × 1000 - 100 = 800.
  buyLimit = coin && company ? kBuyLimitShare * coin->getKolikoImaUkupno(company->datum) - coin->exchangeDeposit : 0;
}

void CoinMarketUI::setOptionSell() {
  TRACE("CoinMarketUI::setOptionSell");
  mode = kCoinMarketSelling;
}

void CoinMarketUI::getCoinFiat(Coin& coin, double& coins, double& fiat) const {
  TRACE("CoinMarketUI::getCoinFiat");
  coins = coinAmount;
  fiat = fiatAmount;
  if (!company) return;
  const double price = coin.getPrice(company->datum);
  const double fee = 1 + company->finance.conversionFee;
  const bool selling = mode == kCoinMarketSelling;
  // An entered coin amount takes precedence. For example, price 2, fee 0.05 and 10 coins cost 1.05
  // × 20 = 21 when buying and yield 20 / 1.05 ≈ 19.05 when selling, before local conversion.
  if (coins != 0) {
    fiat = company->getLocalAmount(selling ? price * coins / fee : fee * price * coins);
    return;
  }
  const double localPrice = company->getLocalCoinPrice(price);
  coins = selling ? fee * fiat / localPrice : fiat / (fee * localPrice);
  // A zero local price gives an infinite coin count. The fiat amount then becomes the buying cost
  // of kMaxTradeCoins.
  if (!std::isfinite(coins)) {
    coins = kMaxTradeCoins;
    fiat = company->getLocalAmount(fee * price * kMaxTradeCoins);
  }
}

void CoinMarketUI::setMaxAmount() {
  TRACE("CoinMarketUI::setMaxAmount");
  Coin* coin = getCurrentCoin();
  if (!coin || !company) return;
  if (mode == kCoinMarketSelling) {
    fiatAmount = 0;
    // A holding that is not a number enters nothing rather than "nan".
    coinAmount = std::isnan(coin->wallet) ? 0 : std::min(coin->wallet, kMaxTradeCoins);
    return;
  }
  // The local cash is entered as fiat so getCoinFiat can turn it into coins at the current price
  // and fee.
  fiatAmount = company->getLocalCash();
  coinAmount = 0;
  double coins = 0, fiat = 0;
  getCoinFiat(*coin, coins, fiat);
  if (!std::isfinite(coins) || coins > kMaxTradeCoins) {
    fiatAmount = 0;
    coinAmount = kMaxTradeCoins;
    coins = kMaxTradeCoins;
  }
  const double available = buyLimit - coin->wallet;
  // When the room left under buyLimit is smaller than what the cash buys, that room is entered in
  // coins instead.
  if (available < coins) {
    coinAmount = available;
    fiatAmount = 0;
  }
}

void CoinMarketUI::changeChartBarWidth(int steps) {
  TRACE("CoinMarketUI::changeChartBarWidth");
  // With steps -3 at width 2, the result is 1. Large wheel steps cannot leave the range of 1 to
  // 15.
  chartBarWidth = std::clamp(chartBarWidth + steps, kChartBarWidthMin, kChartBarWidthMax);
}
