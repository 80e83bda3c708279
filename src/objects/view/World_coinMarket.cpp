// The coin market window in front: its own panel, and the coin creation window over it while that is open.
#include "objects/world/World.h"

#include "core/Trace.h"

int World::drawCoinMarketUI(Camera* view, SDL_Point pointer, float dt) {
  TRACE("World::drawCoinMarketUI");
  int ops = coinMarketUI.drawUI(view, pointer, dt);
  if (isCoinUIVisible()) ops += drawCoinUI(view, pointer, dt);
  return ops;
}
