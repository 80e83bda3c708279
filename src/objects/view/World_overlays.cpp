// Small overlays of the game view: the rising money labels and the heat-update line, which also runs the heat work.
#include "objects/world/World.h"

#include "core/Easing.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/facility/Facility.h"

#include <algorithm>

namespace {

// Milliseconds of heat recomputation a drawn frame may spend.
constexpr uint32_t kHeatBudgetMs = 10;
// The heat line's distance below the top bar's cash text (or the top of the screen).
constexpr int kHeatLineX = 5;
constexpr int kHeatLineGap = 8;
const SDL_Color kHeatColour = palette::kLightText;

}  // namespace

FloatingText::FloatingText(SDL_Point point, const std::string& fontName)
    : font(fontName), x(static_cast<float>(point.x)), y(static_cast<float>(point.y)) {}

int World::drawFloatingTexts(Camera* view, float dt) {
  TRACE("World::drawFloatingTexts");
  CachedTextCollection* texts = assets && view ? assets->getCachedTexts("contextMenu", false) : nullptr;
  int count = 0;
  for (FloatingText& label : floatingTexts) {
    label.age += dt;
    // A label without a duration stands at its end position for the one frame it lives.
    const double p = label.duration > 0 ? std::min(static_cast<double>(label.age / label.duration), 1.0) : 1.0;
    const double e = easeOutBack(p);
    CachedText* text = texts ? texts->get(label.text) : nullptr;
    if (!text) continue;
    const int x = static_cast<int>(label.x - static_cast<float>(text->width) / 2);
    const int y = static_cast<int>(e * label.rise + label.y - text->height);
    count += text->draw(x, y);
  }
  floatingTexts.erase(std::remove_if(floatingTexts.begin(), floatingTexts.end(),
                                     [](const FloatingText& label) { return label.age >= label.duration; }),
                      floatingTexts.end());
  return count;
}

int World::drawHeatUpdate(Camera* view, Facility* facility) {
  TRACE("World::drawHeatUpdate");
  if (!facility) return 0;
  const int n = static_cast<int>(facility->heatUpdater.count());
  if (n < 1) return 0;
  int count = 0;
  CachedTextCollection* thin = assets && view ? assets->getCachedTexts("thin12", false) : nullptr;
  if (!hintBar.heat && thin && thin->font) {
    hintBar.heat = thin->newText();
    hintBar.heat->color = kHeatColour;
  }
  if (hintBar.heat && view) {
    hintBar.heat->setText(translatePlural(n, "Updating heat: # tile remaining", "Updating heat: # tiles remaining",
                                          "tile = one square on the room floor"));
    const int y = (hintBar.cashText ? hintBar.cashText->height : 0) + kHeatLineGap;
    count += hintBar.heat->draw(kHeatLineX, y);
  }
  if (hintBar.heatTicks) facility->processHeatUpdate(kHeatBudgetMs, hintBar.heatTicks);
  else facility->processHeatUpdate(kHeatBudgetMs, [] { return static_cast<uint32_t>(SDL_GetTicks()); });
  return count;
}
