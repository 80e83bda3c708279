// Eastern Europe's panel of the goals window: the company audit, public confidence in the player's coin and the
// coin reserve, with the amount field and the Donate button that move coins from the wallet into the reserve.
#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/story/GoalRules.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/goals/GoalsDrawing.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

using namespace goals_draw;

namespace {

// Pixel sizes for the three-column layout. eeStatusRoom and eeValueRoom give extra width to the
// status row and to the label/value rows; the audit-bar values set the bar's size, where its
// percentage goes and a 2-pixel inner inset; eePad and eePadY pad the field and the button around
// their texts.
enum EastEuropeLayout : int {
  eeMinColumn = 280,
  eeStatusRoom = 64,
  eeValueRoom = 52,
  eeTitleWrap = 400,
  eeIntroWrap = 800,
  eeIconDrop = 3,
  eeIconSplit = 2,
  eeAuditBarWidth = 180,
  eeAuditBarHeight = 22,
  eeAuditValueGap = 190,
  eeAuditBarInset = 2,
  eeFieldMinimum = 110,
  eePad = 24,
  eePadY = 8,
  eeDonateGap = 2,
};

// A single translation context shared by every status word in this panel.
const char* const kStatusComment = "scenario objective status: success/fail.";

}  // namespace

int ScenarioGoalsUI::drawEastEurope(int y) {
  TRACE("ScenarioGoalsUI::drawEastEurope");
  GlobalState& state = *company;
  // Without the player's coin nothing here can be shown, so drawNotYet takes over before shownBody
  // is set.
  Coin* coin = state.coinMarket.getCustomCoin();
  if (!coin) return drawNotYet(y);
  shownBody = goalsBodyEastEurope;
  const double reserve = state.finance.donationsUSD;
  // A negative enteredAmount means nothing has been entered yet; the field is then filled with
  // what is still missing to reach kCoinReserveTarget.
  if (enteredAmount < 0) enteredAmount = kCoinReserveTarget - reserve;
  const bool audited = state.companyHasTech(techAudit);
  const double price = coin->getPrice(state.datum);
  const double minimumPrice = confidencePriceUSD(*coin);
  // Confidence holds when the current price is at least the minimum price, so an equal price
  // counts as confident.
  const bool confident = minimumPrice <= price;
  const bool reserved = isReserveComplete(state);
  double progress = 0;
  const auto& tech = state.getCompanyTech();
  auto found = tech.find(techAudit);
  const double duration = getLearningDuration(techAudit);
  // Progress is the audit's learned amount divided by its full duration. It stays 0 when the audit
  // is missing from the company's tech map or the duration is not positive, which also avoids
  // dividing by zero.
  if (found != tech.end() && duration > 0) progress = found->second / duration;

  CachedText* priceText = value(valueLastMonth, state.getLocalAmountAsString(price));
  CachedText* minimumText = value(valueBalance, state.getLocalAmountAsString(minimumPrice));
  CachedText* requiredText = value(valueRequired, formatNumber(kCoinReserveTarget, 0, ',') + " " + coin->ticker);
  CachedText* reserveText = value(valueDonated, formatNumber(reserve, 0, ',') + " " + coin->ticker);
  CachedText* amountText = value(valueAmount, formatNumber(enteredAmount, 0, ',') + " " + coin->ticker);
  // Progress is shown as a percentage with two decimals; for example, 0.4567 shows as 45.67%.
  CachedText* percentText = value(valuePercent, formatNumber(progress * 100, 2) + "%");

  CachedText* intro = word(assets, "thin16silver", translate("Satisfy all of these objectives at the same time:"), eeIntroWrap);
  CachedText* auditTitle = word(assets, "contextMenu", translate("Company audit", "shown on scenario goals screen"), eeTitleWrap);
  CachedText* confidenceTitle = word(assets, "contextMenu",
                                     translate("Public confidence", "shown on scenario goals screen. people confident that the coin is stable and worthy"),
                                     eeTitleWrap);
  CachedText* reserveTitle = word(assets, "contextMenu", translate("Coin reserve", "shown on scenario goals screen"), eeTitleWrap);
  CachedText* statusLabel = word(assets, "contextMenu", translate("Status:", kStatusComment));
  CachedText* complete = word(assets, "thin16silver", translate("complete", kStatusComment));
  CachedText* incomplete = word(assets, "thin16silver", translate("incomplete", kStatusComment));
  CachedText* satisfactory = word(assets, "thin16silver", translate("satisfactory", kStatusComment));
  CachedText* auditorsLabel = word(assets, "thin16silver", translate("Hired auditors:", "how many people were hired"), eeTitleWrap);
  // The auditor count is shown as plain digits in the gold text collection.
  CachedText* auditors = word(assets, "thin16gold", std::to_string(auditorCount));
  CachedText* progressLabel = word(assets, "thin16silver", translate("Audit progress"), eeTitleWrap);
  CachedText* minimumLabel = word(assets, "thin16silver", translate("Minimum coin price:"));
  CachedText* priceLabel = word(assets, "thin16silver", translate("Current price:", "crypto currency price"));
  CachedText* requiredLabel = word(assets, "thin16silver", translate("Required:", "monetary sum"));
  CachedText* donatedLabel = word(assets, "thin16silver", translate("Donated so far:", "monetary sum"));
  CachedText* makeLabel = word(assets, "contextMenu", translate("Make a donation", "label above the amount"));
  CachedText* donateLabel = word(assets, "contextMenu", translate("Donate", "imperative. Donate money."));
  AtlasImage* hr = image(assets, "pack.png", "buttons/hr-press");
  AtlasImage* marketing = image(assets, "pack.png", "buttons/marketing-press");
  AtlasImage* coins = image(assets, "pack.png", "buttons/coins-press");
  AtlasImage* target = image(assets, "pack.png", "buttons/target-press");
  AtlasImage* tick = statusIcon(assets, true);
  AtlasImage* cross = statusIcon(assets, false);

  int ops = drawText(intro, panel.x + margin, y - margin);
  const int top = y + heightOf(intro);
  // The widest of the three status words sizes the audit column, so any of them fits beside
  // "Status:" and its icon.
  const int widestStatus = std::max({widthOf(complete), widthOf(incomplete), widthOf(satisfactory)});
  int audit = std::max({static_cast<int>(eeMinColumn), imageWidth(hr), widthOf(auditTitle),
                        widthOf(statusLabel) + eeStatusRoom + std::max(imageWidth(tick), imageWidth(cross)) + widestStatus});
  // The confidence and reserve columns each need the widest label, plus the widest value, plus
  // eeValueRoom.
  int confidence = std::max({static_cast<int>(eeMinColumn), imageWidth(marketing), widthOf(confidenceTitle),
                             std::max(widthOf(minimumLabel), widthOf(priceLabel)) + std::max(widthOf(minimumText), widthOf(priceText)) + eeValueRoom});
  int reserveW = std::max({static_cast<int>(eeMinColumn), imageWidth(target), widthOf(reserveTitle),
                           std::max(widthOf(requiredLabel), widthOf(donatedLabel)) + std::max(widthOf(requiredText), widthOf(reserveText)) + eeValueRoom});
  // The panel needs room for three columns and four margins, or for the intro with a margin on
  // each side, whichever is wider.
  expandIf(panel.w, std::max(audit + confidence + reserveW + 4 * margin, widthOf(intro) + 2 * margin));
  // Spare width is split in thirds; an extra of 100 gives each column 33 and leaves one pixel
  // unused.
  const int extra = panel.w - 4 * margin - audit - confidence - reserveW;
  if (extra > 0) {
    audit += extra / 3;
    confidence += extra / 3;
    reserveW += extra / 3;
  }
  const int auditCentre = panel.x + margin + audit / 2;
  // Each column starts one margin after the previous one ends.
  const int confidenceCentre = panel.x + 2 * margin + audit + confidence / 2;
  const int reserveCentre = panel.x + 3 * margin + audit + confidence + reserveW / 2;

  // All images stand on a shared baseline at top + h, the tallest of the three heights used.
  const int h = std::max({imageHeight(hr), imageHeight(target), imageHeight(marketing)});
  ops += drawImage(camera, hr, auditCentre - imageWidth(hr) / 2, top + h - imageHeight(hr));
  // The marketing and coin images sit side by side, eeIconSplit pixels on each side of the column
  // centre. The coin image is placed using the marketing image's height.
  ops += drawImage(camera, marketing, confidenceCentre - eeIconSplit - imageWidth(marketing), top + h - imageHeight(marketing));
  ops += drawImage(camera, coins, confidenceCentre + eeIconSplit, top + h - imageHeight(marketing));
  ops += drawImage(camera, target, reserveCentre - imageWidth(target) / 2, top + h - imageHeight(target));
  const int titleY = top + h + smallGap;
  ops += drawText(auditTitle, auditCentre - widthOf(auditTitle) / 2, titleY);
  ops += drawText(confidenceTitle, confidenceCentre - widthOf(confidenceTitle) / 2, titleY);
  ops += drawText(reserveTitle, reserveCentre - widthOf(reserveTitle) / 2, titleY);
  // The boxes start below the tallest of the three titles, then reach down to one margin above the
  // panel's current bottom.
  const int boxTop = titleY + std::max({heightOf(auditTitle), heightOf(confidenceTitle), heightOf(reserveTitle)}) + smallGap;
  const int boxHeight = panel.y + panel.h - margin - boxTop;
  const SDL_Rect auditBox{panel.x + margin, boxTop, audit, boxHeight};
  const SDL_Rect confidenceBox{panel.x + 2 * margin + audit, boxTop, confidence, boxHeight};
  const SDL_Rect reserveBox{confidenceBox.x + confidence + margin, boxTop, reserveW, boxHeight};
  for (const SDL_Rect& box : {auditBox, confidenceBox, reserveBox}) ops += fillBox(camera, box, kBoxColour);

  const std::string completeWord = translate("complete", kStatusComment);
  const std::string incompleteWord = translate("incomplete", kStatusComment);
  const std::string satisfactoryWord = translate("satisfactory", kStatusComment);
  // Draws the status row at the top of one box: "Status:", then either the given success word or
  // "incomplete", then the tick or the cross. It returns the y of the next row. Each call appends
  // its word to shownStatus and draws it from that stored string.
  auto statusRow = [&](const SDL_Rect& box, bool satisfied, const std::string& yes) {
    const int x = box.x + margin;
    const int row = box.y + margin;
    shownStatus.push_back(satisfied ? yes : incompleteWord);
    CachedText* status = word(assets, "thin16silver", shownStatus.back());
    ops += drawText(statusLabel, x, row);
    const int wordX = x + widthOf(statusLabel) + gap;
    ops += drawText(status, wordX, row);
    ops += drawImage(camera, satisfied ? tick : cross, wordX + widthOf(status) + gap, row + eeIconDrop);
    return row + heightOf(statusLabel) + margin;
  };

  // Audit column.
  int row = statusRow(auditBox, audited, completeWord);
  // The audit column shows the auditor count beside its label, then the progress label and the
  // bar.
  const int ax = auditBox.x + margin;
  ops += drawText(auditorsLabel, ax, row);
  ops += drawText(auditors, ax + widthOf(auditorsLabel) + gap, row);
  row += heightOf(auditorsLabel) + smallGap;
  ops += drawText(progressLabel, ax, row);
  row += heightOf(progressLabel) + smallGap;
  const SDL_Rect bar{ax, row, eeAuditBarWidth, eeAuditBarHeight};
  ops += fillBox(camera, bar, kBarBackground);
  // The percentage is drawn eeAuditValueGap right of the bar's left edge and centred on the bar
  // vertically.
  ops += drawText(percentText, bar.x + eeAuditValueGap, bar.y + eeAuditBarHeight / 2 - heightOf(percentText) / 2);
  // The fill is inset by 2 pixels, so a full bar is 176 wide and a progress of 0.5 fills 88. A
  // progress of 0.001 (0.176 pixels) is raised to 1 pixel so a started audit is visible; a
  // progress of 0 draws no fill.
  if (progress > 0)
    ops += fillBox(camera,
                   SDL_Rect{bar.x + eeAuditBarInset, bar.y + eeAuditBarInset,
                            std::max(1, static_cast<int>((eeAuditBarWidth - 2 * eeAuditBarInset) * progress)), eeAuditBarHeight - 2 * eeAuditBarInset},
                   kBarFill);
  // Starts at the bar's bottom and later takes the deepest point of the other columns.
  int lowest = row + eeAuditBarHeight;

  // Confidence column.
  row = statusRow(confidenceBox, confident, satisfactoryWord);
  const int cx = confidenceBox.x + margin;
  // Label and value widths are shared within this column, so its two values right-align.
  int labelW = std::max(widthOf(minimumLabel), widthOf(priceLabel));
  int valueW = std::max(widthOf(minimumText), widthOf(priceText));
  ops += drawLabelValue(minimumLabel, minimumText, cx, row, labelW, valueW);
  row += heightOf(minimumLabel) + smallGap;
  ops += drawLabelValue(priceLabel, priceText, cx, row, labelW, valueW);
  lowest = std::max(lowest, row + heightOf(priceLabel));

  // Reserve column with the deposit controls.
  row = statusRow(reserveBox, reserved, completeWord);
  const int rx = reserveBox.x + margin;
  // The width variables are reused for the reserve column's own label and value widths.
  labelW = std::max(widthOf(requiredLabel), widthOf(donatedLabel));
  valueW = std::max(widthOf(requiredText), widthOf(reserveText));
  ops += drawLabelValue(requiredLabel, requiredText, rx, row, labelW, valueW);
  row += heightOf(requiredLabel) + smallGap;
  ops += drawLabelValue(donatedLabel, reserveText, rx, row, labelW, valueW);
  row += heightOf(donatedLabel) + margin;
  ops += drawText(makeLabel, rx, row);
  // Only eeDonateGap separates the label from the controls, a smaller space than a margin.
  row += heightOf(makeLabel) + eeDonateGap;
  // The field is at least eeFieldMinimum wide, and otherwise as wide as the required total's text
  // plus eePad.
  const int fieldW = std::max(static_cast<int>(eeFieldMinimum), widthOf(requiredText) + eePad);
  const int fieldH = heightOf(donateLabel) + eePadY;
  const int donateX = rx + fieldW + gap;
  const int donateW = widthOf(donateLabel) + eePad;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  // Stored under the same keys as in the Africa panel, recomputed every frame from this layout.
  widgetRects["donate"] = SDL_Rect{donateX, row, donateW, fieldH};
  widgetRects["amountField"] = SDL_Rect{rx, row, fieldW, fieldH};
  ops += buttons.draw(donateX, row, donateW, fieldH, donateLabel, &hover.donate);
  // Changed only after Donate is drawn, so these settings affect only the amount field.
  buttons.setBlueColor();
  buttons.pressed = true;
  buttons.pressedInert = false;
  ops += buttons.draw(rx, row, fieldW, fieldH, amountText, &hover.amountField);
  row += fieldH;
  lowest = std::max(lowest, row);
  // If the Donate button plus a margin passes the reserve box's right edge, the panel widens by
  // the difference.
  const int overhang = donateX + donateW + margin - (reserveBox.x + reserveBox.w);
  if (overhang > 0) panel.w += overhang;
  // Asks for enough height to leave two margins below the deepest column.
  expandIf(panel.h, lowest + 2 * margin - panel.y);
  return ops;
}
