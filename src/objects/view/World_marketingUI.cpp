// The marketing window in front of the facility: the dimming layer, the zooming panel and, once open, its content.
#include "objects/world/World.h"

#include "core/Trace.h"

namespace {

constexpr int kMarketingWindowDim = 180;

}  // namespace

int World::drawMarketingUI(Camera* view, SDL_Point pointer, float dt) {
  TRACE("World::drawMarketingUI");
  if (!marketingUI.isVisible()) return 0;
  int ops = drawBlackscreen(view, kMarketingWindowDim);
  marketingUI.prepare(view, pointer, dt);
  ops += marketingUI.drawMainPanel();
  if (marketingUI.contentShown()) {
    ops += marketingUI.draw();
    ops += marketingUI.drawCloseButton();
  }
  return ops;
}
