// The facility window's task view: the headline, the coin and overclock selectors, the counted messages, the
// progress bar, "Done." and "Go back". The drawing only shows the task; the game screen's frame steps it.
#include "objects/windows/facility/FacilityUI.h"

#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/coins/CoinMarket.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/facility/FacilityUIText.h"

using namespace facility_window;

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_ui_task {

// The overclock levels offered: 0 to 60 percent in steps of 10.
constexpr int kOverclockLevels = 7;
constexpr int kOverclockStep = 10;
// Least sizes of the selectors' buttons; the room between a level's label and its wear text.
constexpr int kLeastChoiceWidth = 50;
constexpr int kLeastCoinHeight = 10;
constexpr int kLeastLevelHeight = 20;
constexpr int kWearTextRoom = 16;
// The progress bar: outer height, inner inset and height.
constexpr int kBarHeight = 40;
constexpr int kBarInset = 2;
constexpr int kBarInnerHeight = 36;

// 0 has its own text; other percents replace each # of the translated text, e.g. 30 gives "Compute
// power +30%".
std::string levelLabel(int percent) {
  if (percent == 0) return translate("No overclocking", "Overclocking hardware");
  std::string text = translate("Compute power +#%", "Overclocking hardware");
  replaceAll(text, "#", std::to_string(percent));
  return text;
}

// The number shown is Item::getOverclockWearRate of the percent, not the percent itself.
std::string wearLabel(int percent) {
  std::string text = translate("Wear +#%", "Overclocking. computer hardware wears out faster");
  replaceAll(text, "#", std::to_string(Item::getOverclockWearRate(percent)));
  return text;
}

}  // namespace facility_ui_task

using namespace facility_ui_task;

// The deque grows on demand so the index is always in range; push_back at a deque's end keeps
// references to existing elements valid, so flags handed out earlier stay usable.
bool* FacilityUI::choiceFlag(size_t index) {
  while (choiceHover.size() <= index) choiceHover.push_back(false);
  return &choiceHover[index];
}

// Centres by half widths; a null text measures 0 and draws nothing.
int FacilityUI::drawTextCentered(int x, int y, int width, CachedText* text) {
  return drawTextAt(text, x + width / 2 - textWidth(text) / 2, y);
}

int FacilityUI::drawProgressBar(int& y, double done, double total) {
  int ops = 0;
  const SDL_Rect outer{panel.x + kMargin, y, panel.w - 2 * kMargin, kBarHeight};
  // A zero or negative total gives an empty bar instead of a division by zero.
  const double fraction = total > 0 ? done / total : 0;
  // The fill is the inner width times the fraction, truncated; e.g. an outer width of 448 leaves
  // 444, and a fraction of 0.25 gives 111.
  int width = static_cast<int>(std::trunc((outer.w - 2 * kBarInset) * fraction));
  // Any progress above zero shows at least one pixel.
  if (fraction > 0) width = std::max(width, 1);
  if (camera) {
    ops += camera->renderCroppedBox(outer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a) ? 1 : 0;
    if (width > 0) {
      const SDL_Rect inner{outer.x + kBarInset, outer.y + kBarInset, width, kBarInnerHeight};
      ops += camera->renderCroppedBox(inner, kBarFillColour.r, kBarFillColour.g, kBarFillColour.b, kBarFillColour.a) ? 1 : 0;
    }
  }
  y += kBarInnerHeight + kSpacing;
  return ops;
}

int FacilityUI::drawGoBack(ButtonDraw3D& buttons, int y) {
  CachedText* label = collectionText(assets, "contextMenu", translate("Go back", "go back to previous screen"));
  buttons.setGreenColor();
  int ops = 0;
  // drawWidget records the button in widgetRects, which callers read to size the panel.
  drawWidget(buttons, facilityWidgetGoBack, panel.x + panel.w / 2 - (textWidth(label) + 20) / 2, y, label, ops);
  return ops;
}

int FacilityUI::drawMessages(int& y, const std::map<std::string, int32_t>& counted, const char* icon) {
  // An empty set draws no icon and leaves y unchanged.
  if (counted.empty()) return 0;
  int ops = 0;
  int imageHeight = 0;
  if (AtlasImage* image = assets ? assets->getAtlasImage("pack.png", icon) : nullptr) {
    const SDL_Rect source{image->x, image->y, image->w, image->h};
    const SDL_Rect target{panel.x + panel.w / 2 - image->w / 2, y, image->w, image->h};
    if (image->texture && camera) ops += camera->renderCropped(image->texture, &source, &target) ? 1 : 0;
    imageHeight = image->h;
  }
  y += imageHeight + kSpacing;
  // One line a message, each laid out in the line text.
  for (const auto& [text, count] : counted) {
    // Without lineText the lines are skipped, though y still takes the margin.
    if (!lineText) break;
    // Each line is the message with its count, e.g. a count of 4 adds " (4)".
    lineText->setText(text + " (" + std::to_string(count) + ")");
    ops += drawTextCentered(panel.x, y, panel.w, lineText.get());
    y += lineText->height;
  }
  y += kMargin;
  return ops;
}

int FacilityUI::drawCurrentTask(ButtonDraw3D& buttons, int y) {
  TRACE("FacilityUI::drawCurrentTask");
  Facility* f = facility();
  CachedText* headline = collectionText(assets, "contextMenu", task.getStatusText());
  int ops = drawTextCentered(panel.x, y, panel.w, headline);
  y += textHeight(headline) + kMargin;
  // While the task waits for a choice, a selector takes the rest of the view.
  if (task.isSelectingCoin()) return ops + drawCoinSelector(buttons, y);
  if (task.isSelectingOverclock()) return ops + drawOverclockSelector(buttons, y);
  if (task.isSettingMiningTarget()) {
    CachedText* coin = collectionText(assets, "contextMenu", task.chosenCoin.label);
    // The chosen coin sits just under the headline, raised by kMargin less kSpacing; y then moves
    // past it and a margin.
    ops += drawTextCentered(panel.x, y - kMargin + kSpacing, panel.w, coin);
    y += -kMargin + kSpacing + textHeight(coin) + kMargin;
  }
  // f is not null here: draw returned before calling this otherwise.
  const SimContext context = makeSimContext(*company);
  FacilityTaskScope scope{context, *f, task, hooks};
  // The task's errors are brought up to date on every drawing, before its infos and warnings are
  // shown.
  updateTaskErrors(scope);
  ops += drawMessages(y, task.infos, "phone/alertInfo");
  ops += drawMessages(y, task.warnings, "phone/alertWarn");
  // Progress counts items first, then heat work. While running it is the stepped items (itemIndex,
  // at least 0) over items plus heat work; once done every item counts as stepped and the bar
  // shows only while heat work remains. E.g. 8 items and 4 heat work give 8 of 12.
  const double heatWork = static_cast<double>(f->heatUpdater.count());
  const double items = static_cast<double>(f->items.size());
  if (task.isDone()) {
    if (heatWork > 0) ops += drawProgressBar(y, items, items + heatWork);
  } else if (items + heatWork > 0) {
    ops += drawProgressBar(y, std::max(0, static_cast<int>(task.itemIndex)), items + heatWork);
  }
  if (!task.isDone()) return ops;
  // "Done." waits for the heat work; "Go back" is offered as soon as every item was stepped.
  if (heatWork == 0) {
    CachedText* done = collectionText(assets, "contextMenu", translate("Done.", "job complete. for example, all computers turned on."));
    ops += drawTextCentered(panel.x, y, panel.w, done);
    y += textHeight(done) + kSpacing;
  }
  ops += drawGoBack(buttons, y);
  // The panel height is asked to reach the bottom of "Go back" plus a margin.
  expandIf(panel.h, widgetRects[facilityWidgetGoBack].y + widgetRects[facilityWidgetGoBack].h + kMargin - panel.y);
  return ops;
}

int FacilityUI::drawCoinSelector(ButtonDraw3D& buttons, int y) {
  TRACE("FacilityUI::drawCoinSelector");
  // Entry 0 is always "Stop mining", so the list is never empty.
  std::vector<CoinChoice> choices(1);
  choices[0].setStopMining();
  const int row = task.row();
  for (const Coin& coin : company->coinMarket.coins) {
    // Only active coins whose algorithm the task's row lists are offered; a negative row leaves
    // only "Stop mining".
    if (!coin.active || row < 0 || !rows[row].algorithms.count(coin.algo)) continue;
    choices.emplace_back().setCoin(coin);
  }
  std::vector<CachedText*> labels;
  // Every button shares one size: the widest and tallest label, no smaller than the least sizes.
  int w = kLeastChoiceWidth;
  int h = kLeastCoinHeight;
  for (const CoinChoice& choice : choices) {
    labels.push_back(collectionText(assets, "contextMenu", choice.label));
    w = std::max(w, textWidth(labels.back()));
    h = std::max(h, textHeight(labels.back()));
  }
  int ops = 0;
  // x centres a button w + 20 wide.
  const int x = panel.x + panel.w / 2 - w / 2 - 10;
  buttons.setGreenColor();
  for (size_t i = 0; i < choices.size(); i++) {
    bool* hover = choiceFlag(i);
    *hover = false;
    ops += buttons.draw(x, y, w + 20, h + 12, labels[i], hover);
    if (*hover) {
      // The empty choice is the stop entry.
      if (choices[i].empty()) {
        pointer.widget = facilityWidgetStopMining;
      } else {
        pointer.widget = facilityWidgetCoin;
        pointer.coin = choices[i];
      }
    }
    if (i == 0) widgetRects[facilityWidgetStopMining] = SDL_Rect{x, y, w + 20, h + 12};
    // Keyed by ticker, so the stop entry goes under the empty ticker.
    coinRects[choices[i].ticker] = SDL_Rect{x, y, w + 20, h + 12};
    // Buttons stand one pixel apart.
    y += h + 12 + 1;
  }
  ops += drawGoBack(buttons, y + kMargin);
  expandIf(panel.h, widgetRects[facilityWidgetGoBack].y + widgetRects[facilityWidgetGoBack].h + kMargin - panel.y);
  return ops;
}

int FacilityUI::drawOverclockSelector(ButtonDraw3D& buttons, int y) {
  TRACE("FacilityUI::drawOverclockSelector");
  CachedText* labels[kOverclockLevels];
  CachedText* wear[kOverclockLevels];
  int w = kLeastChoiceWidth;
  int h = kLeastLevelHeight;
  for (int level = 0; level < kOverclockLevels; level++) {
    const int percent = level * kOverclockStep;
    labels[level] = collectionText(assets, "contextMenu", levelLabel(percent));
    // Level 0 has no wear text, which measures 0 in the width below.
    wear[level] = percent == 0 ? nullptr : collectionText(assets, "thin16silver", wearLabel(percent));
    // One width fits the label, the room and the wear text of every level.
    w = std::max(w, textWidth(labels[level]) + kWearTextRoom + textWidth(wear[level]));
    h = std::max(h, textHeight(labels[level]));
  }
  int ops = 0;
  const int x = panel.x + panel.w / 2 - w / 2 - 10;
  buttons.setGreenColor();
  for (int level = 0; level < kOverclockLevels; level++) {
    bool* hover = choiceFlag(static_cast<size_t>(level));
    *hover = false;
    ops += buttons.draw(x, y, w + 20, h + 12, labels[level], hover);
    // The wear text is right-aligned 10 pixels inside the button and centred in its height.
    ops += drawTextAt(wear[level], x + w + 20 - 10 - textWidth(wear[level]), y + (h + 12) / 2 - textHeight(wear[level]) / 2);
    if (*hover) {
      pointer.widget = facilityWidgetOverclockLevel;
      // The percent is recorded, e.g. level 3 gives 30.
      pointer.overclockLevel = level * kOverclockStep;
    }
    // Keyed by percent, like pointer.overclockLevel.
    levelRects[level * kOverclockStep] = SDL_Rect{x, y, w + 20, h + 12};
    y += h + 12 + 1;
  }
  ops += drawGoBack(buttons, y + kMargin);
  expandIf(panel.h, widgetRects[facilityWidgetGoBack].y + widgetRects[facilityWidgetGoBack].h + kMargin - panel.y);
  return ops;
}
