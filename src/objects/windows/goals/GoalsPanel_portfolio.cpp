// The exchange's liquidity portfolio in the goals window: fiat money, each active coin of the market and the total,
// as text or, in edit mode, as cells that open the amount entries; the "Deposit funds" / "Edit portfolio" button.
// The cells are owned texts re-laid only when their figure changes, so a moving price adds nothing to any cache.
#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/goals/GoalsDrawing.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

using namespace goals_draw;

namespace {

// Pixel sizes of the portfolio table and of its deposit button; columnHysteresis is the slack used
// by rememberColumnWidth.
enum PortfolioLayout : int {
  cellPad = 24,
  cellPadY = 8,
  cellTextInset = 12,
  cellGap = 2,
  editExtraWidth = 38,
  rowGap = 2,
  columnHysteresis = 10,
  depositButtonRight = 176,
  depositButtonGap = 6,
  depositPad = 24,
  depositPadY = 16,
  portfolioBarWidth = 200,
};
// Coin amounts show 8 decimals and money shows 2.
enum PortfolioDecimals : int { coinDecimals = 8, moneyDecimals = 2 };

// An owned text styled as the collection's texts, set to text.
void setCell(std::unique_ptr<CachedText>& cell, AssetManager* assets, const char* collection, const std::string& text) {
  // The cell is created on first use from the collection; after that only its text changes.
  // Without assets or the collection, the cell stays null and nothing is set.
  if (!cell) {
    CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
    if (!texts) return;
    cell = texts->newText();
  }
  if (cell) cell->setText(text);
}

}  // namespace

// With remembered 100: a measure of 105 gives 105, 95 keeps 100, and 89 gives 89 (100 > 99). A
// remembered 0 always takes the measure.
int rememberColumnWidth(int remembered, int measured) {
  return remembered < measured || remembered > measured + columnHysteresis ? measured : remembered;
}

void ScenarioGoalsUI::buildPortfolio() {
  GlobalState& state = *company;
  size_t count = 0;
  // Rows are reused by position and the vector grows only when this frame needs more. The cells,
  // and their owned texts, therefore survive from frame to frame even if a different coin now sits
  // at that position.
  auto next = [&]() -> PortfolioRow& {
    if (portfolio.size() <= count) portfolio.emplace_back();
    return portfolio[count++];
  };
  double total = 0;
  {
    PortfolioRow& fiat = next();
    fiat.key = kFiatKey;
    fiat.total = false;
    // The fiat row keeps its value in US dollars and shows it in the local currency.
    fiat.usd = state.finance.exchangeDepositUSD;
    setCell(fiat.name, assets, "thin16silver", translate("Fiat currency", "regular money like USD, Euro..."));
    setCell(fiat.value, assets, "thin16silver", state.getLocalAmountAsString(fiat.usd));
    total += fiat.usd;
  }
  for (Coin& coin : state.coinMarket.coins) {
    if (!coin.isShownInMarket() || !coin.active) continue;
    PortfolioRow& row = next();
    row.key = coin.ticker;
    row.total = false;
    // The coin's worth is its deposit times its price at state.datum.
    row.usd = coin.exchangeDeposit * coin.getPrice(state.datum);
    setCell(row.name, assets, "thin16silver", formatNumber(coin.exchangeDeposit, coinDecimals, ',') + " " + coin.ticker);
    setCell(row.value, assets, "thin16silver", state.getLocalAmountAsString(row.usd));
    total += row.usd;
  }
  // The total row always comes last, with an empty key; drawPortfolio reads the total from back().
  PortfolioRow& sum = next();
  sum.key.clear();
  sum.total = true;
  sum.usd = total;
  setCell(sum.name, assets, "contextMenu", translate("Total invested", "money amount"));
  setCell(sum.value, assets, "contextMenu", state.getLocalAmountAsString(total));
  // Drops rows left over from a longer earlier frame, freeing their owned cells.
  portfolio.resize(count);
}

int ScenarioGoalsUI::drawPortfolio(ButtonDraw3D& buttons, int tableTop, int barX, int x0, int& overhang, int& bottom) {
  buildPortfolio();
  // The width of a full percentage, measured through the shared percent text, is the floor for
  // both columns.
  const int percentW = widthOf(value(valuePercent, formatNumber(100, moneyDecimals) + "%"));
  int nameW = percentW;
  int measured = percentW;
  for (const PortfolioRow& row : portfolio) {
    nameW = std::max(nameW, widthOf(row.name.get()));
    measured = std::max(measured, widthOf(row.value.get()));
  }
  // Hysteresis keeps the value column from jittering as prices move.
  amountColumnWidth = rememberColumnWidth(amountColumnWidth, measured);
  const int valueW = amountColumnWidth;
  int tableW = nameW + valueW + gap;
  if (portfolioEdit) tableW += editExtraWidth;
  // The table's right edge lines up with the bar's (barX + 200). When it would start left of x0,
  // it is clamped: barX 300 and tableW 260 give 240, so with x0 250 the table starts at 250 and
  // overhang is 10.
  int tableX = barX + portfolioBarWidth - tableW;
  if (tableX < x0) {
    overhang = x0 - tableX;
    tableX = x0;
  }
  int ops = 0;
  int y = tableTop;
  if (!portfolioEdit) {
    const int valueX = tableX + nameW + gap;
    for (const PortfolioRow& row : portfolio) {
      // A one-pixel white rule above the total row.
      if (row.total) ops += fillBox(camera, SDL_Rect{tableX, y - 1, tableW, 1}, SDL_Color{255, 255, 255, 255});
      ops += drawRight(row.name.get(), tableX + nameW, y);
      ops += drawRight(row.value.get(), valueX + valueW, y);
      y += heightOf(row.name.get()) + rowGap;
    }
    // A total of zero or less means nothing is deposited, so the button offers "Deposit funds".
    double total = portfolio.empty() ? 0 : portfolio.back().usd;
    depositButtonText = total <= 0 ? translate("Deposit funds", "deposit money into investment")
                                   : translate("Edit portfolio", "change/withdraw money from investment");
    CachedText* label = word(assets, "contextMenu", depositButtonText);
    // The button's right side sits near barX + 176 according to its label width, but it never
    // starts left of x0.
    const int buttonX = std::max(x0, barX + depositButtonRight - widthOf(label));
    const int buttonY = y + depositButtonGap;
    const int buttonH = heightOf(label) + depositPadY;
    buttons.setBrownColor();
    buttons.pressed = false;
    widgetRects["deposit"] = SDL_Rect{buttonX, buttonY, widthOf(label) + depositPad, buttonH};
    ops += buttons.draw(buttonX, buttonY, widthOf(label) + depositPad, buttonH, label, &hover.deposit);
    bottom = buttonY + buttonH;
    expandIf(panel.h, bottom + margin - panel.y);
    return ops;
  }
  const int valueX = tableX + nameW + cellPad + cellGap;
  buttons.setBlueColor();
  // The painter belongs to the caller, so these edit-mode settings are put back after the loop.
  buttons.pressed = true;
  buttons.pressedInert = false;
  buttons.textOffset = -cellTextInset;
  for (PortfolioRow& row : portfolio) {
    const int cellH = heightOf(row.name.get()) + cellPadY;
    // Only coin rows have a clickable name cell; the fiat and total names are plain right-aligned
    // text placed in the cell's position.
    const bool nameEditable = !row.total && row.key != kFiatKey;
    if (nameEditable) {
      row.nameHovered = false;
      widgetRects["coin:" + row.key] = SDL_Rect{tableX, y, nameW + cellPad, cellH};
      ops += buttons.draw(tableX, y, nameW + cellPad, cellH, row.name.get(), &row.nameHovered);
      if (row.nameHovered) hover.coinCell = row.key;
    } else {
      ops += drawRight(row.name.get(), tableX + nameW + cellPad - cellTextInset, y + cellPadY / 2);
    }
    // Every row except the total gets a value cell, the fiat row included (key
    // "value:***fiat***").
    if (!row.total) {
      row.valueHovered = false;
      widgetRects["value:" + row.key] = SDL_Rect{valueX, y, valueW + cellPad, cellH};
      ops += buttons.draw(valueX, y, valueW + cellPad, cellH, row.value.get(), &row.valueHovered);
      if (row.valueHovered) hover.valueCell = row.key;
    } else {
      ops += drawRight(row.value.get(), valueX + valueW + cellPad - cellTextInset, y + cellPadY / 2);
    }
    // Edit rows are taller than view rows by the cell padding.
    y += heightOf(row.name.get()) + rowGap + cellPadY;
  }
  buttons.textOffset = 0;
  buttons.pressed = false;
  buttons.pressedInert = true;
  bottom = y;
  expandIf(panel.h, bottom + margin - panel.y);
  return ops;
}
