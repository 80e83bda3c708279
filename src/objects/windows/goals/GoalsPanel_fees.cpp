// The exchange's fee options in the goals window: ten buttons, 1 % to 10 %, each with the market share it can reach
// at best, drawn in place of the exchange panel; the explanation of the fee is made once and kept.
#include <algorithm>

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

// Pixel sizes of the fee panel: the title wraps at 440 and the explanation at 400, and the button
// column starts 80 px to the right of the explanation's width.
enum FeeLayout : int {
  feeTitleWrap = 440,
  feeExplanationWrap = 400,
  feeColumnGap = 80,
  feeButtonPad = 24,
  feeButtonPadY = 16,
  feeButtonExtra = 20,
  feeTextInset = 12,
};

// Writes the number where the template has "#", so "Fee #%" with 3 becomes "Fee 3%".
std::string withNumber(std::string text, int number) {
  replaceAll(text, "#", std::to_string(number));
  return text;
}

}  // namespace

int ScenarioGoalsUI::drawFeeOptions(int y) {
  TRACE("ScenarioGoalsUI::drawFeeOptions");
  // Records which body this frame drew, for the window's tests.
  shownBody = goalsBodyFeeOptions;
  int ops = fillBox(camera, SDL_Rect{panel.x + margin, y, panel.w - 2 * margin, panel.y + panel.h - y - margin}, kBoxColour);
  CachedText* title = word(assets, "contextMenu", translate("Select your exchange commission rate", "fee for player exchange market"),
                           feeTitleWrap);
  // The explanation is built only once, and only when assets exist; later frames reuse the kept
  // pointer.
  if (!feeExplanation && assets) {
    const std::string text =
        translate("The higher fee you set, the less market share you can gain because people will prefer to go to your competition.") +
        "\n\n" +
        translate("There's no point in lowering the fee below 1% because the highest theoretical market share you can reach is 95%. "
                  "Some people will always be loyal customers to your competitors.") +
        "\n\n" + translate("To preserve customer confidence, the fee can be changed once every 6 months.") + "\n\n" +
        translate("To maintain credibility, the same fee will apply to all your transactions as well.");
    feeExplanation = keptText(assets, "thin16silver", text, feeExplanationWrap);
  }
  int line = y + margin;
  // The button column starts level with the title, not below the explanation.
  const int optionsTop = line;
  ops += drawText(title, panel.x + 2 * margin, line);
  line += heightOf(title) + smallGap;
  ops += drawText(feeExplanation, panel.x + 2 * margin, line);
  expandIf(panel.h, line + heightOf(feeExplanation) + 2 * margin - panel.y);

  // Sized feeOptionLast + 1 so that k indexes them directly. This first pass measures the widest
  // labels so that every button gets the same width.
  CachedText* feeTexts[feeOptionLast + 1] = {};
  CachedText* reachTexts[feeOptionLast + 1] = {};
  int feeW = 0;
  int reachW = 0;
  for (int k = feeOptionFirst; k <= feeOptionLast; k++) {
    feeTexts[k] = word(assets, "contextMenu", withNumber(translate("Fee #%", "exchange commision rate"), k));
    reachTexts[k] = word(assets, "thin16silver",
                         withNumber(translate("Reachable market: #%", "maximum market share possible"), reachableMarketPercent(k)));
    feeW = std::max(feeW, widthOf(feeTexts[k]));
    reachW = std::max(reachW, widthOf(reachTexts[k]));
  }
  const int x = panel.x + feeColumnGap + widthOf(feeExplanation);
  const int current = currentFeePercent(*company);
  // Width = widest reach text + 24 + widest fee text + 20, so the fee label on the left and the
  // button's reach text fit side by side.
  const int buttonW = reachW + feeButtonPad + feeW + feeButtonExtra;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  buttons.textOffset = -feeTextInset;
  int row = optionsTop;
  for (int k = feeOptionFirst; k <= feeOptionLast; k++) {
    const int buttonH = heightOf(feeTexts[k]) + feeButtonPadY;
    // The fee in force is purple and every other option is green.
    if (k == current)
      buttons.setPurpleColor();
    else
      buttons.setGreenColor();
    // Cleared before drawing; the painter sets it only while the pointer is over this button.
    feeOptionHovered[k] = false;
    widgetRects["fee:" + std::to_string(k)] = SDL_Rect{x, row, buttonW, buttonH};
    ops += buttons.draw(x, row, buttonW, buttonH, reachTexts[k], &feeOptionHovered[k]);
    if (feeOptionHovered[k]) hover.feeOption = k;
    // Centres the fee label vertically: with a 20 px text, buttonH is 36 and the label lands at
    // row + 18 − 10 = row + 8.
    ops += drawText(feeTexts[k], x + feeTextInset, row + buttonH / 2 - heightOf(feeTexts[k]) / 2);
    // The + 1 leaves a one-pixel seam between buttons.
    row += buttonH + 1;
  }
  expandIf(panel.w, x + buttonW + 2 * margin - panel.x);
  expandIf(panel.h, row + 2 * margin - panel.y);
  return ops;
}
