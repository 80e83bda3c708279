// The exchange panel of the goals window (Asia and free play): the market share with the six factors that limit
// it, the liquidity portfolio (GoalsPanel_portfolio.cpp) and the box with the fee, the daily revenue and the button
// that opens the fee options (GoalsPanel_fees.cpp).
#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/ExchangeRules.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/goals/GoalsDrawing.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

using namespace goals_draw;

namespace {

// Pixel sizes for the share table and the revenue box; shareWidthAround and the revenue box extras
// are fixed room added around the measured texts.
enum ExchangeLayout : int {
  shareBarWidth = 200,
  sharePercentGap = 6,
  shareColumnGap = 12,
  shareHeadingWrapExtra = 212,
  shareWidthAround = 276,
  shareArrowDrop = 6,
  revenueBoxInset = 44,
  revenueBoxPad = 24,
  revenueBoxHeightExtra = 47,
  revenueExplanationWrap = 300,
  revenueButtonPadY = 16,
};
// Ratios are shown as percentages, and no ratio is ever shown above 0.95.
constexpr double kPercentPerUnit = 100;
constexpr double kMaxShownRatio = 0.95;
constexpr double kSecondsPerDay = 86400;

// Makes a ratio fit for display: NaN or a negative value gives 0, and anything above 0.95 gives
// 0.95. For example, 1.2 shows as 95.00% and 0.5 as 50.00%.
double clampRatio(double ratio) {
  if (std::isnan(ratio) || ratio < 0) return 0;
  return std::min(ratio, kMaxShownRatio);
}

// One factor row: its label, an optional translation context, and a pointer to the MarketShare
// field that holds the factor's ratio.
struct FactorRow {
  const char* label;
  const char* labelComment;
  double MarketShare::*ratio;
};
// The order matters. referenceText uses the same index, with 0 for software and the default case
// for the funds row at index 5.
const FactorRow kFactorRows[] = {
    {"Software:", nullptr, &MarketShare::tech},
    {"Requests capacity:", "amount of requests the web servers can handle", &MarketShare::web},
    {"Database capacity:", "amount of data that can be stored in the databases", &MarketShare::database},
    {nullptr, nullptr, &MarketShare::support},  // "Customer support" followed by ":"
    {"Popularity:", nullptr, &MarketShare::fee},
    {"Funds for liquidity:", "deposit currency into exchange to ensure liquidity", &MarketShare::funds},
};

// A null label marks the support row; its text is translated without the colon, and the colon is
// added afterwards.
std::string factorLabel(const FactorRow& row) {
  if (!row.label) return translate("Customer support") + ":";
  return row.labelComment ? translate(row.label, row.labelComment) : translate(row.label);
}

// Gives the reference value to reach for row index; any index not listed falls to the funds
// target.
std::string referenceText(int index, const GlobalState& state) {
  switch (index) {
    case 0:
      return translate("Website 5%, Scalable +60%, Mobile +30%",
                       "try to use short words. Mobile is mobile app. Scalable is scalable website architecture.");
    case 1: return translate("Web server CPU", "Dedicated CPU resources for the web server") + " 500,000 H/s";
    case 2: return translate("Storage", "amount of hard disk storage") + " 300PB";
    case 3: return translatePlural(30, "# employee doing support", "# employees doing support");
    case 4: return translate("Charge the lowest transaction fee", "player sets up the exchange fee");
    default: return state.getLocalAmountAsString(GlobalState::getExchangeMarketFundsTargetUSD());
  }
}

}  // namespace

int ScenarioGoalsUI::drawAsia(int y) {
  TRACE("ScenarioGoalsUI::drawAsia");
  // When the fee options are open they replace this body, and the method returns before shownBody
  // is set here.
  if (feeOptionsOpen) return drawFeeOptions(y);
  shownBody = goalsBodyExchange;
  int tableTop = y;
  int barX = panel.x + margin;
  int overhang = 0;
  double share = 0;
  // drawMarketShare fills in tableTop, barX, overhang and share, and the later calls read them, so
  // it must run first.
  int ops = drawMarketShare(y, tableTop, barX, overhang, share);
  // One ButtonDraw3D is shared by the portfolio and the revenue box.
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  int bottom = tableTop;
  ops += drawPortfolio(buttons, tableTop, barX, panel.x + margin, overhang, bottom);
  ops += drawRevenueBox(buttons, tableTop, barX, overhang, share);
  return ops;
}

// Draws the total share row and the six factor rows, each with a bar, a right-aligned percentage,
// an arrow and a reference value. It writes back the y below the table, the bar's x, an overhang
// reset to 0 and the clamped total share.
int ScenarioGoalsUI::drawMarketShare(int y, int& tableTop, int& barX, int& overhang, double& shownShare) {
  GlobalState& state = *company;
  const MarketShare share = state.getMarketShare();
  const int x0 = panel.x + margin;
  overhang = 0;
  CachedText* shareLabel = word(assets, "contextMenu", translate("Market share:"));
  CachedText* referenceHeading = word(assets, "contextMenu", translate("Referent values to reach 95% market share:"));
  CachedText* labels[6];
  CachedText* references[6];
  int labelW = widthOf(shareLabel);
  int referenceW = widthOf(referenceHeading);
  // All labels and references are measured before drawing, so the bars start past the widest label
  // and the panel can be sized for the widest reference.
  for (int i = 0; i < 6; i++) {
    labels[i] = word(assets, "contextMenu", factorLabel(kFactorRows[i]));
    references[i] = word(assets, "thin16silver", referenceText(i, state));
    labelW = std::max(labelW, widthOf(labels[i]));
    referenceW = std::max(referenceW, widthOf(references[i]));
  }
  // The percentage column width is measured from "100.00%", and every percentage ends at
  // percentEnd.
  const int percentW = widthOf(value(valuePercent, formatNumber(100, 2) + "%"));
  barX = x0 + labelW + shareColumnGap;
  const int percentEnd = barX + shareBarWidth + sharePercentGap + percentW;
  const int rowH = heightOf(shareLabel);
  AtlasImage* arrow = image(assets, "build.png", "arrow-white-left");

  int ops = drawText(shareLabel, x0, y);
  const double shown = clampRatio(share.total);
  shownShare = shown;
  // Each call appends seven ratios to shownRatios: the total first, then the factors in table
  // order.
  shownRatios.push_back(shown);
  ops += drawProgressBar(camera, SDL_Rect{barX, y, shareBarWidth, rowH}, shown);
  ops += drawRight(value(valuePercent, formatNumber(shown * kPercentPerUnit, 2) + "%"), percentEnd, y);
  y += rowH + 1;
  CachedText* factorHeading = word(assets, "thin16silver", translate("Your market share is limited to the lowest of:"),
                                   labelW + shareHeadingWrapExtra);
  ops += drawText(referenceHeading, percentEnd + shareColumnGap, y);
  ops += drawText(factorHeading, x0, y);
  y += heightOf(factorHeading) + smallGap;
  expandIf(panel.w, labelW + percentW + referenceW + imageWidth(arrow) + shareWidthAround);
  for (int i = 0; i < 6; i++) {
    // Reads this row's factor from the share through its member pointer, clamped like the total.
    const double ratio = clampRatio(share.*(kFactorRows[i].ratio));
    shownRatios.push_back(ratio);
    ops += drawText(labels[i], x0, y);
    ops += drawProgressBar(camera, SDL_Rect{barX, y, shareBarWidth, rowH}, ratio);
    ops += drawRight(value(valuePercent, formatNumber(ratio * kPercentPerUnit, 2) + "%"), percentEnd, y);
    ops += drawImage(camera, arrow, percentEnd + shareColumnGap, y + shareArrowDrop);
    ops += drawText(references[i], percentEnd + shareColumnGap + imageWidth(arrow) + sharePercentGap, y);
    y += heightOf(labels[i]) + smallGap;
  }
  tableTop = y;
  return ops;
}

// Daily revenue is the volume per second times the shown share times the fee times 86,400. A
// volume of 100 per second, a share of 0.5 and a fee of 0.001 give 4,320 per day. The partner
// takes revenue times cut, and the player keeps the rest.
int ScenarioGoalsUI::drawRevenueBox(ButtonDraw3D& buttons, int tableTop, int barX, int overhang, double share) {
  GlobalState& state = *company;
  // The partner and player-cut lines appear only in the Asia region.
  const bool partnerShown = state.scenario.region.id == regionAsia;
  const double fee = state.finance.conversionFee;
  const double cut = state.finance.exchangeWeiCut;
  const double revenue = GlobalState::getExchangeVolumePerSecondUSD() * share * fee * kSecondsPerDay;
  const double partner = revenue * cut;
  const double player = revenue - partner;
  const std::string perDay = " / " + translate("day", "Used as /day, i.e. per day");

  CachedText* feeLabel = word(assets, "contextMenu", translate("Transaction fee:"));
  CachedText* feeText = word(assets, "contextMenu", std::to_string(currentFeePercent(state)) + "%");
  CachedText* revenueLabel = word(assets, "contextMenu", translate("Revenue") + ":");
  // The 1e-9 keeps the cast from dropping a point: 0.29 times 100 evaluates to 28.999999999999996
  // in double, and the small addition lifts it so it truncates to 29.
  CachedText* partnerLabel = word(assets, "contextMenu", "Chao (" + std::to_string(static_cast<int>(cut * kPercentPerUnit + 1e-9)) + "%):");
  CachedText* cutLabel = word(assets, "contextMenu", translate("Your cut", "part of revenue") + ":");
  CachedText* buttonText = word(assets, "contextMenu", translate("Set transaction fee", "exchange commision rate"));
  CachedText* explanation = word(assets, "thin16silver", translate("Your revenue depends on the market share and the transaction fee"),
                                 revenueExplanationWrap);
  // The money column is sized from the total revenue line.
  const int moneyW = widthOf(value(valuePercent, state.getLocalAmountAsString(revenue) + perDay));
  const int labelW = std::max({widthOf(revenueLabel), widthOf(partnerLabel), widthOf(cutLabel), widthOf(feeLabel)});
  const int inner = std::max({labelW + moneyW + gap, widthOf(buttonText) + revenueBoxPad, widthOf(explanation)});
  // The box is placed against the panel's right edge, inset by revenueBoxInset. Its height is the
  // sum of its rows plus fixed extras, and the two partner rows are added only when shown.
  SDL_Rect box{panel.x + panel.w - inner - revenueBoxInset, tableTop, inner + revenueBoxPad,
               heightOf(feeLabel) + revenueBoxHeightExtra + heightOf(explanation) + heightOf(buttonText) + heightOf(revenueLabel)};
  if (partnerShown) box.h += heightOf(cutLabel) + heightOf(partnerLabel);
  // If the box would overlap the bars, the panel widens and the box moves right; with leftmost at
  // 600 and box.x at 550, the panel grows by 50.
  const int leftmost = barX + shareBarWidth + overhang + gap;
  if (box.x < leftmost) {
    panel.w += leftmost - box.x;
    box.x = leftmost;
  }
  expandIf(panel.h, box.y + box.h + margin - panel.y);
  int ops = fillBox(camera, box, kBoxColour);
  const int textX = box.x + gap;
  const int valueX = box.x + revenueBoxPad + labelW;
  int line = box.y + smallGap;
  ops += drawText(feeLabel, textX, line);
  ops += drawText(feeText, valueX, line);
  line += heightOf(feeLabel) + 1;
  // Draws a label and its per-day amount, right-aligned to the money column, then moves down by
  // the label's height plus after.
  auto moneyLine = [&](CachedText* label, double amount, int after) {
    ops += drawText(label, textX, line);
    ops += drawRight(value(valuePercent, state.getLocalAmountAsString(amount) + perDay), valueX + moneyW, line);
    line += heightOf(label) + after;
  };
  moneyLine(revenueLabel, revenue, 1);
  // Recorded so other code of the window knows whether the partner lines were drawn.
  partnerLinesShown = partnerShown;
  if (partnerShown) {
    moneyLine(partnerLabel, partner, 1);
    moneyLine(cutLabel, player, 4);
  }
  ops += drawText(explanation, textX, line);
  buttons.setPurpleColor();
  // Set explicitly because this ButtonDraw3D was also passed to drawPortfolio.
  buttons.pressed = false;
  // The button spans the box's inner width and sits below the explanation.
  const SDL_Rect feeButton{box.x + gap, line + heightOf(explanation) + smallGap, inner, heightOf(buttonText) + revenueButtonPadY};
  widgetRects["setFee"] = feeButton;
  ops += buttons.draw(feeButton.x, feeButton.y, feeButton.w, feeButton.h, buttonText, &hover.setFee);
  return ops;
}
