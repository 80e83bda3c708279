// The coin market window's drawing: the panel, the coin list, the coin's figures and the trading box.
#include "objects/windows/CoinMarketUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/WindowZoom.h"
#include "objects/windows/WindowText.h"

namespace {

// kPanelColour fills the zoomed panel. kDarkColour fills the coin column, the coin area and the
// strip behind the exchange caption. kBoxEdgeColour outlines the exchange box.
constexpr SDL_Color kPanelColour = palette::kLightBlue;
constexpr SDL_Color kDarkColour = palette::kDarkBlue;
constexpr SDL_Color kBoxEdgeColour = palette::kEdgeBlue;
// The panel's largest size and what it leaves free of the render size.
enum PanelLayout : int { kPanelMaxWidth = 1450, kPanelMaxHeight = 800, kPanelSpareWidth = 280, kPanelSpareHeight = 130 };
// The top bar's cash and coin holdings end above this line; the panel starts below it, keeping its bottom.
constexpr int kTopBarBottom = 34;
// Digits of the holding and of the trade amounts.
enum AmountDecimals : int { kCoinDecimals = 8, kFiatDecimals = 2 };

// Does nothing when the text is null, so callers can pass texts that may not exist.
void setText(CachedText* text, const std::string& value) {
  if (text) text->setText(value);
}

// Returns how many draw operations were done: 1 when the camera drew the box, and 0 when there is
// no camera or the draw failed. drawUI and its helpers add these counts up.
int fillBox(Camera* camera, const SDL_Rect& box, SDL_Color colour) {
  if (!camera) return 0;
  return camera->renderCroppedBox(box, colour.r, colour.g, colour.b, colour.a) ? 1 : 0;
}

// Room between the exchange box and the close button or the coin's table.
constexpr int kExchangeBoxGap = 12;

// The exchange box at the top of the coin area, its right edge a gap left of the close button, so that its place
// follows its size alone and not the figures of the coin's table (a sale that shortens the holding moves
// nothing); below the table when the two would meet.
SDL_Point placeExchangeBox(const SDL_Rect& area, int margin, const SDL_Rect& table, int boxWidth, const SDL_Rect& close) {
  // Worked example: with close.x = 1000 and boxWidth = 400, besideX is 588. A table whose right
  // edge is at 500 needs 512 or less, so the box sits at the top. A table ending at 600 needs 612,
  // so the box drops below the table.
  const int besideX = close.x - kExchangeBoxGap - boxWidth;
  if (besideX >= table.x + table.w + kExchangeBoxGap) return SDL_Point{besideX, area.y + margin};
  return SDL_Point{area.x + margin, table.y + table.h + margin};
}

// A figure for the screen: "-" stands for a value that cannot be counted, never "nan" or "inf".
std::string figure(double value, const std::string& text) { return std::isfinite(value) ? text : "-"; }

}  // namespace

// Runs on every drawUI call, so the panel follows changes in render size. Worked example: at
// 1920x1080 the panel is 1450x800 at (115, 85). At 1280x720 it is 1000x590 at (20, 10), which the
// top-bar clamp turns into height 566 at y = 34. In both cases the bottom edge stays at 600 or
// 885.
void CoinMarketUI::setup(Camera* camera) {
  TRACE("CoinMarketUI::setup");
  const int w = camera ? camera->renderWidth : 0;
  const int h = camera ? camera->renderHeight : 0;
  panel.w = std::min(static_cast<int>(kPanelMaxWidth), w - kPanelSpareWidth);
  panel.h = std::min(static_cast<int>(kPanelMaxHeight), h - kPanelSpareHeight);
  // Centres the panel within the render size less 240 px of width and 110 px of height.
  panel.x = (w - 240) / 2 - panel.w / 2;
  panel.y = (h - 110) / 2 - panel.h / 2;
  if (panel.y < kTopBarBottom) {
    // Shrinks the height by as much as the top moves down, so the bottom edge stays put.
    panel.h -= kTopBarBottom - panel.y;
    panel.y = kTopBarBottom;
  }
}

// Returns the number of draw operations. While drawing, it also records what onMarketPointer reads
// next: pointerInside, hoveredCoin and hoveredCoinName, the hover flags, and the drawnPlaces
// rectangles.
int CoinMarketUI::drawUI(Camera* camera, SDL_Point pointer, float frameTime) {
  TRACE("CoinMarketUI::drawUI");
  resetMouse();
  setup(camera);
  SDL_Rect zoomed = panel;
  // Only the copy is animated. The real panel rectangle stays as setup left it, for the pointer
  // test below.
  updateZoomAnimation(zoom, zoomed, frameTime);
  int ops = fillBox(camera, zoomed, kPanelColour);
  // Until the zoom finishes, only the panel box is drawn. Nothing is laid out or hovered, and
  // pointerInside keeps its old value.
  if (!zoom.finished()) return ops;
  pointerInside = SDL_PointInRect(&pointer, &panel);
  if (!company) return ops;
  // now is compared with each coin's start, to tell coins that already exist from ones still to
  // come.
  const double now = company->datum;
  checkCurrentCoin();

  // The coin column: wide enough for "Create yours", every coin's name and ticker, and the cash.
  const bool createShown = company->coinMarket.getCustomCoin() == nullptr;
  CachedText* createText = wordOf(assets, "contextMenu", translate("Create yours", "create your crypto currency"));
  if (cashText) cashText->setText(company->getLocalCashAsString());
  // The column starts 62 px below the panel top, which leaves room for the cash line centred 37 px
  // down. Its width starts from the "Create yours" text plus 69.
  SDL_Rect column{panel.x + 12, panel.y + 62, widthOf(createText) + 69, panel.h - 74};
  for (Coin& coin : company->coinMarket.coins) {
    // Width is measured over every coin except the workload-purpose ones. The rows below instead
    // list the coins for which isShownInMarket() holds.
    if (coin.purpose == kPurposeWorkload) continue;
    const int w = widthOf(wordOf(assets, "contextMenu", coin.name)) + widthOf(wordOf(assets, "thin12", coin.ticker)) + 60;
    column.w = std::max(column.w, w);
  }
  column.w = std::max(column.w, widthOf(cashText.get()));
  // Leaves room under the column for the create button: its text height, 10 px of padding and a 5
  // px gap.
  if (createShown) column.h -= heightOf(createText) + 15;
  // The coin area sits right of the column. Subtracting 36 from the panel width gives 12 px
  // margins on the left, between the two parts and on the right; subtracting 24 from the height
  // gives 12 px top and bottom.
  const SDL_Rect area{column.x + column.w + 12, panel.y + 12, panel.w - column.w - 36, panel.h - 24};
  ops += fillBox(camera, column, kDarkColour);
  ops += fillBox(camera, area, kDarkColour);
  if (cashText) ops += cashText->draw(column.x + column.w / 2 - cashText->width / 2, panel.y + 37 - cashText->height / 2);

  // The coin rows; the list does not scroll, rows below the column are cut off by it.
  ButtonDraw3D rows(camera, column, pointer.x, pointer.y);
  // Set to the row whose list position equals currentCoin. It stays null when no shown row
  // matches.
  Coin* shownCoin = nullptr;
  // listed counts only the coins that are shown, starting at 0. currentCoin, hoveredCoin and the
  // "coin:N" places all use this count, not the index in coins.
  int listed = -1;
  int y = column.y + 2;
  for (Coin& coin : company->coinMarket.coins) {
    if (!coin.isShownInMarket()) continue;
    ++listed;
    CachedText* name = wordOf(assets, "contextMenu", coin.name);
    CachedText* ticker = wordOf(assets, "contextMenu", coin.ticker);
    const int line = std::max(heightOf(name), heightOf(ticker));
    std::string price = "-";
    // Coins that have not started yet show "-" as their price.
    if (coin.start <= now) {
      const double usd = coin.getPrice(now);
      price = figure(usd, company->finance.playerCurrency + " " + company->getLocalCoinPriceAsString(usd));
    }
    // The one smallText is reused for every row. It must be set before the row height is measured
    // and before it is drawn.
    if (smallText) smallText->setText(price);
    // Row height is the taller of name and ticker, plus the price line, plus 10 px. Rows are 1 px
    // apart.
    const SDL_Rect row{column.x + 2, y, column.w - 4, line + heightOf(smallText.get()) + 10};
    y += row.h + 1;
    const bool current = listed == currentCoin;
    bool rowHovered = false;
    rows.pressed = current;
    if (current) {
      rows.setColor(0, 80, 0);
      shownCoin = &coin;
    } else {
      rows.setGreenColor();
    }
    // The current row is given no hover flag. A click on it therefore never reselects it, and its
    // pressed look stays.
    ops += rows.draw(row.x, row.y, row.w, row.h, nullptr, current ? nullptr : &rowHovered);
    SDL_Rect shownRow{};
    // Only the part of the row inside the column is recorded. A row entirely below the column gets
    // no "coin:N" place.
    if (SDL_IntersectRect(&row, &column, &shownRow)) drawnPlaces["coin:" + std::to_string(listed)] = shownRow;
    // Rows can reach past the column's bottom. Hover only counts where the pointer is inside the
    // column as well.
    if (rowHovered && SDL_PointInRect(&pointer, &column)) {
      hoveredCoin = listed;
      hoveredCoinName = coin.name;
    }
    // The pressed row's text is shifted 1 px right and 2 px down, so it sinks with the button.
    const int dx = current ? 1 : 0, dy = current ? 2 : 0;
    // The crop to the column cuts the text of rows that run past its bottom. It is cleared right
    // after so later drawing is not cut.
    if (camera) camera->setCropRect(&column);
    ops += drawText(name, row.x + 15 + dx, row.y + 5 + dy);
    ops += drawText(ticker, row.x + row.w - 15 - widthOf(ticker) + dx, row.y + 5 + dy);
    ops += drawText(smallText.get(), row.x + row.w - 15 - widthOf(smallText.get()) + dx, row.y + 5 + line + dy);
    if (camera) camera->setCropRect(nullptr);
  }
  rows.pressed = false;

  if (createShown) {
    ButtonDraw3D create(camera, panel, pointer.x, pointer.y);
    create.setPurpleColor();
    create.icon = 1;
    // The create button sits 5 px under the shortened column, at the same width.
    drawnPlaces["createCoin"] = SDL_Rect{column.x, column.y + column.h + 5, column.w, heightOf(createText) + 10};
    ops += create.draw(column.x, column.y + column.h + 5, column.w, heightOf(createText) + 10, createText, &hover.createCoin);
  }

  // A coin before its start shows "Not yet invented." and its expected date. After its start, the
  // coin's figures are shown. A tradeable coin then gets the trade box and graph; any other coin
  // gets the launch checklist.
  if (shownCoin) {
    if (shownCoin->start <= now) {
      ops += drawCoinInfo(camera, area, pointer, *shownCoin, kAreaMargin);
      if (shownCoin->isTradeable()) {
        ops += drawTradeOptions(camera, area, pointer, *shownCoin, kAreaMargin);
        ops += drawCoinGraph(camera, area, pointer, *shownCoin, kAreaMargin);
      } else {
        ops += drawLaunchChecklist(camera, area, pointer, *shownCoin, kAreaMargin);
      }
    } else {
      CachedText* first = wordOf(assets, "contextMenu",
                                 translate("Not yet invented.", "Some technology or cryptocurrency yet to be invented"));
      CachedText* second = wordOf(assets, "contextMenu",
                                  translate("Expected on:", "Some crypto currency is expected to be available on certain date") +
                                      " " + GameTime(shownCoin->start).asDateString());
      const int middleX = area.x + area.w / 2, middleY = area.y + area.h / 2;
      ops += drawText(first, middleX - widthOf(first) / 2, middleY - 15 - heightOf(first) / 2);
      ops += drawText(second, middleX - widthOf(second) / 2, middleY + 15 + heightOf(first) - heightOf(second) / 2);
    }
  }

  // The close button is placed at the area's top right on each frame. drawTradeOptions and
  // drawBuySellOptions rebuild the same rectangle before this, so all three must change together.
  closeButton.x = area.x + area.w - closeButton.width - 2;
  closeButton.y = area.y + 2;
  if (camera) ops += closeButton.draw(*camera);
  return ops;
}

// The network rate shown is the coin's getBrzinaTH value plus the company's own rate. The own rate
// is looked up by ticker and is 0 when the ticker has no entry.
int CoinMarketUI::drawCoinInfo(Camera*, const SDL_Rect& area, SDL_Point, Coin& coin, int margin) {
  TRACE("CoinMarketUI::drawCoinInfo");
  if (!company) return 0;
  const double now = company->datum;
  const auto found = company->mining.hashRateCoinTHs.find(coin.ticker);
  const double own = found != company->mining.hashRateCoinTHs.end() ? found->second : 0;
  const double network = coin.getBrzinaTH(now) + own;
  const double price = coin.getPrice(now);
  setText(coinNameText, coin.name);
  setText(coinPriceText, figure(price, company->finance.playerCurrency + " " + company->getLocalCoinPriceAsString(price)));
  setText(holdingText, figure(coin.wallet, formatNumber(truncateDecimals(coin.wallet, kCoinDecimals), kCoinDecimals, ',')) +
                           " " + coin.ticker);
  // Zero or non-finite rates read "-" rather than a formatted zero.
  setText(networkHashText, network > 0 && std::isfinite(network) ? GlobalState::formatHashRateTHs(network) : "-");
  setText(companyHashText, own > 0 && std::isfinite(own) ? GlobalState::formatHashRateTHs(own) : "-");
  const double value = price * coin.wallet;
  // Value is shown for tradeable coins, or for others priced above Coin::kMinimumPriceUSD, and
  // only when the product is finite.
  const bool valued = (coin.isTradeable() || price > Coin::kMinimumPriceUSD) && std::isfinite(value);
  setText(valueText, valued ? company->getLocalAmountAsString(value) : "-");
  coinInfo.compute();
  // The second column's width is forced negative after compute(), whatever sign compute() gave it.
  if (coinInfo.columnWidths.size() > 1) coinInfo.columnWidths[1] = -std::abs(coinInfo.columnWidths[1]);
  // This position must match the table rectangle built in drawTradeOptions and drawBuySellOptions,
  // which use it to place the exchange box.
  return coinInfo.draw(area.x + margin + 5, area.y + margin);
}

// While an option is being picked, the Buy/Sell choice is drawn instead. Otherwise getCoinFiat
// supplies the amounts for both fields.
int CoinMarketUI::drawTradeOptions(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin) {
  TRACE("CoinMarketUI::drawTradeOptions");
  if (isPickingOption()) return drawBuySellOptions(camera, area, pointer, coin, margin);
  if (!company) return 0;
  double coins = 0, fiat = 0;
  getCoinFiat(coin, coins, fiat);
  // Cut as the holding is, so that "Set MAX" never reads a last digit more than "You have".
  setText(coinAmountText.get(), figure(coins, formatNumber(truncateDecimals(coins, kCoinDecimals), kCoinDecimals, ',')) + " " + coin.ticker);
  // The cash amount is formatted to 2 decimals and is not truncated.
  setText(fiatAmountText.get(), company->finance.playerCurrency + " " + figure(fiat, formatNumber(fiat, kFiatDecimals, ',')));
  const bool buying = isBuying();
  // The action word opens the first line; the trade button shows the word with the coin's name. Buying and
  // selling take the room of the wider word, so that the box keeps its size when the form changes.
  CachedText* buyWord = wordOf(assets, "contextMenu", translate("Buy"));
  CachedText* sellWord = wordOf(assets, "contextMenu", translate("Sell"));
  CachedText* word = buying ? buyWord : sellWord;
  const int wordWidth = std::max(widthOf(buyWord), widthOf(sellWord));
  CachedText* tradeText = buying ? buyText : sellText;
  // buyText and sellText are the texts that the last drawBuySellOptions call built for the coin.
  const int tradeWidth = std::max(widthOf(buyText), widthOf(sellText));
  CachedText* forText = wordOf(assets, "contextMenu",
                               translate("for", "Shown between two number input fields. Ex. Buy 10 bitcoin FOR $10"));
  CachedText* coinField = coinAmountText.get();
  CachedText* fiatField = fiatAmountText.get();
  // The fields are at least as wide as the largest amounts they take (100,000 coins, ten million in cash), so
  // that the box keeps its size while the player types or the price moves.
  const int coinFieldWidth =
      std::max(widthOf(coinField), widthOf(wordOf(assets, "contextMenu", "100,000.00000000 " + coin.ticker)));
  const int fiatFieldWidth = std::max(
      widthOf(fiatField), widthOf(wordOf(assets, "contextMenu", company->finance.playerCurrency + " 10,000,000.00")));
  // The 90 px covers the 10 px gaps around the word, the fields and "for", plus the 20 px of
  // padding in each field.
  const int firstWidth = wordWidth + coinFieldWidth + fiatFieldWidth + widthOf(forText) + 90;
  const int secondWidth = tradeWidth + widthOf(setMaxText) + widthOf(cancelText) + 100;
  const int firstHeight = heightOf(coinField) + 16;
  const int secondHeight = heightOf(setMaxText) + 16;
  // The box takes the wider of its two rows.
  const int boxWidth = std::max(firstWidth, secondWidth);
  const SDL_Rect table{area.x + margin + 5, area.y + margin, coinInfo.getWidth(), coinInfo.getHeight()};
  const SDL_Rect close{area.x + area.w - closeButton.width - 2, area.y + 2, closeButton.width, closeButton.height};
  const SDL_Point boxAt = placeExchangeBox(area, margin, table, boxWidth, close);
  // Height is both rows plus 30 px: 14 above, 8 between and 8 below.
  exchangeBox = SDL_Rect{boxAt.x, boxAt.y, boxWidth, firstHeight + secondHeight + 30};
  int ops = drawExchangeBox(camera);

  ButtonDraw3D buttons(camera, area, pointer.x, pointer.y);
  int x = exchangeBox.x + 10;
  int y = exchangeBox.y + 14;
  ops += drawText(word, x, y + firstHeight / 2 - heightOf(word) / 2);
  x += wordWidth + 10;
  buttons.setBlueColor();
  // The fields look pressed but still answer the pointer.
  buttons.pressed = true;
  buttons.pressedInert = false;
  drawnPlaces["coinAmount"] = SDL_Rect{x, y, coinFieldWidth + 20, firstHeight};
  ops += buttons.draw(x, y, coinFieldWidth + 20, firstHeight, coinField, &hover.coinAmount);
  x += coinFieldWidth + 20 + 10;
  ops += drawText(forText, x, y + firstHeight / 2 - heightOf(forText) / 2);
  x += widthOf(forText) + 10;
  // The cash field takes up any width by which the second row is wider than the first, so both
  // rows end together. Example: if firstWidth is 500 and secondWidth is 540, the field grows by 40
  // px.
  const int fiatWidth = fiatFieldWidth + 20 + std::max(0, secondWidth - firstWidth);
  drawnPlaces["fiatAmount"] = SDL_Rect{x, y, fiatWidth, firstHeight};
  ops += buttons.draw(x, y, fiatWidth, firstHeight, fiatField, &hover.fiatAmount);
  buttons.pressed = false;
  buttons.pressedInert = true;

  y += firstHeight + 8;
  x = exchangeBox.x + 10;
  drawnPlaces["setMax"] = SDL_Rect{x, y, widthOf(setMaxText) + 20, secondHeight};
  ops += buttons.draw(x, y, widthOf(setMaxText) + 20, secondHeight, setMaxText, &hover.setMax);
  x += widthOf(setMaxText) + 20 + 10;
  // This only picks the trade button's colour. buyCoins and sellCoins check the amounts again when
  // it is clicked.
  const bool affordable = buying ? fiat <= company->getLocalCash() : coins <= coin.wallet;
  affordable ? buttons.setGreenColor() : buttons.setRedColor();
  drawnPlaces["trade"] = SDL_Rect{x, y, widthOf(tradeText) + 20, secondHeight};
  ops += buttons.draw(x, y, widthOf(tradeText) + 20, secondHeight, tradeText, &hover.tradeButton);
  x += widthOf(tradeText) + 20 + 10;
  buttons.setPurpleColor();
  // Cancel stretches to 9 px short of the box's right edge, filling the row whatever the other
  // buttons measure.
  drawnPlaces["cancel"] = SDL_Rect{x, y, exchangeBox.x + exchangeBox.w - 9 - x, secondHeight};
  ops += buttons.draw(x, y, exchangeBox.x + exchangeBox.w - 9 - x, secondHeight, cancelText, &hover.cancel);
  return ops;
}

// Builds the buyText and sellText for this coin. drawTradeOptions reuses them once an option is
// chosen.
int CoinMarketUI::drawBuySellOptions(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin) {
  TRACE("CoinMarketUI::drawBuySellOptions");
  if (!company) return 0;
  buyText = wordOf(assets, "contextMenu", translate("Buy") + " " + coin.name);
  sellText = wordOf(assets, "contextMenu", translate("Sell") + " " + coin.name);
  // The fee is truncated to whole percent. For example, a fee of 0.025 gives 2.5, which shows as
  // "2%".
  const double feePercent = std::trunc(company->finance.conversionFee * 100);
  feeText = wordOf(assets, "thin12",
                   translate("Transaction fee:") + " " + figure(feePercent, std::to_string(static_cast<long long>(feePercent))) + "%");
  int b = std::max(widthOf(buyText), widthOf(sellText));
  // Each button is b + 20 wide with a 10 px gap, so they are widened until the pair spans the fee
  // text. Example: if b = 100 and the fee text is 300 wide, then 210 < 300, b becomes 145 and the
  // box is 360 wide.
  if (2 * b + 10 < widthOf(feeText)) b = (widthOf(feeText) - 10) / 2;
  const SDL_Rect table{area.x + margin + 5, area.y + margin, coinInfo.getWidth(), coinInfo.getHeight()};
  const SDL_Rect close{area.x + area.w - closeButton.width - 2, area.y + 2, closeButton.width, closeButton.height};
  const SDL_Point boxAt = placeExchangeBox(area, margin, table, 2 * b + 70, close);
  // The 48 px is 16 above the fee text, 8 below it, 16 of button padding and 8 below the buttons.
  exchangeBox = SDL_Rect{boxAt.x, boxAt.y, 2 * b + 70, heightOf(feeText) + heightOf(buyText) + 48};
  int ops = drawExchangeBox(camera);
  ops += drawText(feeText, exchangeBox.x + 10, exchangeBox.y + 16);
  const int y = exchangeBox.y + 16 + heightOf(feeText) + 8;
  ButtonDraw3D buttons(camera, area, pointer.x, pointer.y);
  buttons.setGreenColor();
  drawnPlaces["buy"] = SDL_Rect{exchangeBox.x + 10, y, b + 20, heightOf(buyText) + 16};
  drawnPlaces["sell"] = SDL_Rect{exchangeBox.x + 10 + b + 30, y, b + 20, heightOf(buyText) + 16};
  ops += buttons.draw(exchangeBox.x + 10, y, b + 20, heightOf(buyText) + 16, buyText, &hover.buyOption);
  ops += buttons.draw(exchangeBox.x + 10 + b + 30, y, b + 20, heightOf(buyText) + 16, sellText, &hover.sellOption);
  return ops;
}

// Draws the outline only when a renderer exists, yet counts 1 operation either way. A 4 px dark
// strip behind the caption breaks the top edge, so the caption reads over it.
int CoinMarketUI::drawExchangeBox(Camera* camera) {
  TRACE("CoinMarketUI::drawExchangeBox");
  if (!camera) return 0;
  if (camera->renderer) {
    SDL_SetRenderDrawColor(camera->renderer, kBoxEdgeColour.r, kBoxEdgeColour.g, kBoxEdgeColour.b, kBoxEdgeColour.a);
    SDL_RenderDrawRect(camera->renderer, &exchangeBox);
  }
  int ops = 1;
  CachedText* caption = wordOf(assets, "thin12", translate("Exchange", "imperative. Trade coins for money."));
  const SDL_Rect strip{exchangeBox.x + exchangeBox.w / 2 - (widthOf(caption) + 8) / 2, exchangeBox.y - 2, widthOf(caption) + 8, 4};
  ops += fillBox(camera, strip, kDarkColour);
  ops += drawText(caption, strip.x + 4, exchangeBox.y - heightOf(caption) / 2);
  return ops;
}
