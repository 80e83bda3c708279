// The coin creation window over the coin market (CoinUI::drawOverMarket): the dimming layer, the zooming panel
// and, once open, its content.
#include "objects/windows/CoinUI.h"

#include "core/Trace.h"
#include "objects/windows/GameWindow.h"

namespace {

constexpr int kCoinWindowDim = 180;

}  // namespace

int CoinUI::drawOverMarket(Camera* view, SDL_Point pointer, float dt, AssetManager* screenAssets) {
  TRACE("CoinUI::drawOverMarket");
  if (!isVisible()) return 0;
  return drawFramedWindow(*this, view, pointer, dt, screenAssets, kCoinWindowDim);
}
