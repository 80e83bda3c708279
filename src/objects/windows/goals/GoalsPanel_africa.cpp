// The Africa panel of the goals window: carbon negative (the power balance) and the pillar of community (donations
// against a growing target), with the amount field and the Donate button.
#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/story/GoalRules.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/goals/GoalsDrawing.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

using namespace goals_draw;

namespace {

// Pixel sizes for the Africa layout. Each column is at least africaMinColumn wide, titles and the
// intro wrap at their own widths, and the two drops move an image or an icon down from where it
// would otherwise sit.
enum AfricaLayout : int {
  africaMinColumn = 200,
  africaTitleWrap = 500,
  africaIntroWrap = 800,
  africaAmountFieldWidth = 200,
  africaSolarDrop = 4,
  africaIconDrop = 3,
  africaButtonPadX = 24,
  africaButtonPadY = 8,
};
// Turns the per-second growth of the donation target into the per-day figure shown.
constexpr double kSecondsPerDay = 86400;

// Gives the word shown after "Status:" for one objective; both outcomes use the same translation
// context.
std::string statusWord(bool satisfied) {
  return satisfied ? translate("satisfactory", "scenario objective status: success/fail.")
                   : translate("incomplete", "scenario objective status: success/fail.");
}

}  // namespace

// Draws the label at x and right-aligns the value to end at x + labelWidth + gap + valueWidth, so
// rows that share the same widths put all their values on one right edge. Returns the sum of the
// two draw results.
int ScenarioGoalsUI::drawLabelValue(CachedText* label, CachedText* valueText, int x, int y, int labelWidth, int valueWidth) {
  return drawText(label, x, y) + drawRight(valueText, x + labelWidth + gap + valueWidth, y);
}

int ScenarioGoalsUI::drawAfrica(int y) {
  TRACE("ScenarioGoalsUI::drawAfrica");
  // Set on every call, so the window's other code can tell which body is on screen.
  shownBody = goalsBodyAfrica;
  GlobalState& state = *company;
  int ops = 0;
  // Figures, each in its owned text.
  const double balance = state.getCurrentPowerBill() + state.finance.totalPower;
  // Both objective states are read once and used for the status words and for the tick or cross
  // icons.
  const bool carbonNegative = isCarbonNegative(state);
  const bool pillar = donationsReachTarget(state);
  CachedText* balanceText = value(valueBalance, formatNumber(balance, 2, ','));
  CachedText* lastMonthText = value(valueLastMonth, formatNumber(state.finance.lastMonthPower, 2, ','));
  // Per-day growth is the per-second increase times 86,400; for example, 0.01 per second shows as
  // 864.
  CachedText* perDayText = value(valuePerDay, state.getLocalAmountAsString(GlobalState::getDonationTargetIncreasePerSecond() * kSecondsPerDay));
  CachedText* requiredText = value(valueRequired, state.getLocalAmountAsString(state.getCurrentDonationTargetUSD()));
  CachedText* donatedText = value(valueDonated, state.getLocalAmountAsString(state.finance.donationsUSD));
  // The amount field shows the player's currency, a space, then enteredAmount with two decimals.
  CachedText* amountText = value(valueAmount, state.finance.playerCurrency + " " + formatNumber(enteredAmount, 2, ','));

  CachedText* intro = word(assets, "thin16silver", translate("Satisfy both of these objectives at the same time:"), africaIntroWrap);
  CachedText* carbonTitle = word(assets, "contextMenu", translate("Carbon negative", "shown on scenario goals screen. extracting carbon from air."), africaTitleWrap);
  CachedText* carbonText = word(assets, "thin16silver", translate("Produce more electric power than you consume"), africaTitleWrap);
  CachedText* pillarTitle = word(assets, "contextMenu", translate("Pillar of community", "person who helps the community"), africaTitleWrap);
  CachedText* pillarText = word(assets, "thin16silver", translate("Donate money for food and infrastructure"), africaTitleWrap);
  CachedText* statusLabel = word(assets, "contextMenu", translate("Status:", "scenario objective status: success/fail."));
  CachedText* balanceLabel = word(assets, "contextMenu", translate("Total balance:", "positive or negative sum"));
  CachedText* lastMonthLabel = word(assets, "contextMenu", translate("Last month:", "positive or negative sum for last month"));
  CachedText* perDayLabel = word(assets, "contextMenu", translate("Increase per day:", "monetary sum"));
  CachedText* requiredLabel = word(assets, "contextMenu", translate("Required total:", "monetary sum"));
  CachedText* donatedLabel = word(assets, "contextMenu", translate("Donated so far:", "monetary sum"));
  CachedText* makeLabel = word(assets, "contextMenu", translate("Make a donation", "label above the amount"));
  CachedText* donateLabel = word(assets, "contextMenu", translate("Donate", "imperative. Donate money."));
  // Stored with carbon at index 0 and pillar at index 1; the status texts below are looked up from
  // these stored strings.
  shownStatus = {statusWord(carbonNegative), statusWord(pillar)};
  CachedText* carbonStatus = word(assets, "thin16silver", shownStatus[0]);
  CachedText* pillarStatus = word(assets, "thin16silver", shownStatus[1]);
  AtlasImage* solar = image(assets, "build.png", "africa/solar");
  AtlasImage* food = image(assets, "build.png", "africa/food");

  ops += drawText(intro, panel.x + margin, y - margin);
  const int top = y + heightOf(intro);

  // Each column is as wide as its widest image, title or description, and never narrower than
  // africaMinColumn.
  int left = std::max({static_cast<int>(africaMinColumn), imageWidth(solar), widthOf(carbonTitle), widthOf(carbonText)});
  int right = std::max({static_cast<int>(africaMinColumn), imageWidth(food), widthOf(pillarTitle), widthOf(pillarText)});
  // The panel needs room for both columns and four margins (two outer and two between the
  // columns), or for the intro with a margin on each side, whichever is wider.
  expandIf(panel.w, std::max(left + right + 4 * margin, widthOf(intro) + 2 * margin));
  // Spare width is split evenly. With margin 10, columns of 200 and 200 and a 500-wide panel,
  // extra is 60 and each column gains 30; an odd extra of 61 still gives 30 each and leaves one
  // pixel unused.
  const int extra = panel.w - 4 * margin - left - right;
  if (extra > 0) {
    left += extra / 2;
    right += extra / 2;
  }
  const int leftCentre = panel.x + margin + left / 2;
  // The right column starts three margins plus the left column in, so the space between the two
  // boxes is two margins wide.
  const int rightCentre = panel.x + 3 * margin + left + right / 2;

  // Both images stand on a common baseline at top + h, where h is the taller image's height; the
  // solar image sits africaSolarDrop pixels lower.
  const int h = std::max(imageHeight(solar), imageHeight(food));
  ops += drawImage(camera, solar, leftCentre - imageWidth(solar) / 2, top + h - imageHeight(solar) + africaSolarDrop);
  ops += drawImage(camera, food, rightCentre - imageWidth(food) / 2, top + h - imageHeight(food));
  int line = top + h + smallGap;
  ops += drawText(carbonTitle, leftCentre - widthOf(carbonTitle) / 2, line);
  ops += drawText(pillarTitle, rightCentre - widthOf(pillarTitle) / 2, line);
  // Each text row moves down by the taller of its two texts, so the columns stay level.
  line += std::max(heightOf(carbonTitle), heightOf(pillarTitle)) + smallGap;
  ops += drawText(carbonText, leftCentre - widthOf(carbonText) / 2, line);
  ops += drawText(pillarText, rightCentre - widthOf(pillarText) / 2, line);
  line += std::max(heightOf(carbonText), heightOf(pillarText)) + smallGap;

  // The boxes reach down to one margin above the panel's current bottom. Growth made by expandIf
  // at the end of this method shows in the box height only on a later call.
  const int boxHeight = panel.y + panel.h - margin - line;
  const SDL_Rect leftBox{panel.x + margin, line, left, boxHeight};
  const SDL_Rect rightBox{panel.x + 3 * margin + left, line, right, boxHeight};
  ops += fillBox(camera, leftBox, kBoxColour);
  ops += fillBox(camera, rightBox, kBoxColour);

  // Left box: status, total balance with its icon, last month.
  const int lx = leftBox.x + margin;
  int row = leftBox.y + margin;
  int labelW = std::max({widthOf(statusLabel), widthOf(balanceLabel), widthOf(lastMonthLabel)});
  // The status word shares the value column, so it right-aligns with the figures below it.
  int valueW = std::max({widthOf(balanceText), widthOf(lastMonthText), widthOf(carbonStatus)});
  ops += drawLabelValue(statusLabel, carbonStatus, lx, row, labelW, valueW);
  row += heightOf(statusLabel) + margin;
  ops += drawLabelValue(balanceLabel, balanceText, lx, row, labelW, valueW);
  // The tick or cross goes on the balance row, one gap past the value column.
  ops += drawImage(camera, statusIcon(assets, carbonNegative), lx + labelW + gap + valueW + gap, row + africaIconDrop);
  row += heightOf(balanceLabel) + margin;
  ops += drawLabelValue(lastMonthLabel, lastMonthText, lx, row, labelW, valueW);
  // Tracks the deepest content drawn in either box; the panel height is sized from it.
  int lowest = row + heightOf(lastMonthLabel);

  // Right box: status, the target's growth, the required and donated totals, then the donation controls.
  const int rx = rightBox.x + margin;
  row = rightBox.y + margin;
  labelW = std::max({widthOf(statusLabel), widthOf(perDayLabel), widthOf(requiredLabel), widthOf(donatedLabel)});
  valueW = std::max({widthOf(perDayText), widthOf(requiredText), widthOf(donatedText), widthOf(pillarStatus)});
  ops += drawLabelValue(statusLabel, pillarStatus, rx, row, labelW, valueW);
  row += heightOf(statusLabel) + margin;
  ops += drawLabelValue(perDayLabel, perDayText, rx, row, labelW, valueW);
  row += heightOf(perDayLabel) + margin;
  ops += drawLabelValue(requiredLabel, requiredText, rx, row, labelW, valueW);
  row += heightOf(requiredLabel) + margin;
  ops += drawLabelValue(donatedLabel, donatedText, rx, row, labelW, valueW);
  AtlasImage* pillarIcon = statusIcon(assets, pillar);
  const int iconX = rx + labelW + gap + valueW + gap;
  ops += drawImage(camera, pillarIcon, iconX, row + africaIconDrop);
  row += heightOf(donatedLabel) + margin;
  ops += drawText(makeLabel, rx, row);
  row += heightOf(makeLabel) + smallGap;

  // The buttons take the panel and the mouse position.
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  const int fieldHeight = heightOf(donateLabel) + africaButtonPadY;
  const int donateX = rx + africaAmountFieldWidth + gap;
  const int donateW = widthOf(donateLabel) + africaButtonPadX;
  // The rectangles are stored every frame under "donate" and "amountField", so they always match
  // the current layout.
  widgetRects["donate"] = SDL_Rect{donateX, row, donateW, fieldHeight};
  widgetRects["amountField"] = SDL_Rect{rx, row, africaAmountFieldWidth, fieldHeight};
  ops += buttons.draw(donateX, row, donateW, fieldHeight, donateLabel, &hover.donate);
  // These settings change only after Donate is drawn, so they apply only to the amount field.
  buttons.setBlueColor();
  buttons.pressed = true;
  buttons.pressedInert = false;
  ops += buttons.draw(rx, row, africaAmountFieldWidth, fieldHeight, amountText, &hover.amountField);
  row += fieldHeight;
  lowest = std::max(lowest, row);

  const int rightEdge = rightBox.x + rightBox.w;
  // Anything that sticks out past the right box (the icon or the Donate button) widens the panel,
  // with a margin added. For example, a right edge of 700, Donate ending at 710 and a margin of 10
  // give an overhang of 20.
  const int overhang = std::max(iconX + imageWidth(pillarIcon), donateX + donateW) + margin - rightEdge;
  if (overhang > 0) panel.w += overhang;
  // Asks for enough height to leave two margins below the lowest content.
  expandIf(panel.h, lowest + 2 * margin - panel.y);
  return ops;
}
