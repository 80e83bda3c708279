// The coin creation window over the coin market: the dimming layer, the zooming panel and, once open, its content.
#include "objects/world/World.h"

#include "core/Trace.h"

namespace {

constexpr int kCoinWindowDim = 180;

}  // namespace

int World::drawCoinUI(Camera* view, SDL_Point pointer, float dt) {
  TRACE("World::drawCoinUI");
  if (!coinUI.isVisible()) return 0;
  int ops = drawBlackscreen(view, kCoinWindowDim);
  coinUI.prepare(view, pointer, dt);
  ops += coinUI.drawMainPanel();
  if (coinUI.contentShown()) {
    ops += coinUI.draw();
    ops += coinUI.drawCloseButton();
  }
  return ops;
}
