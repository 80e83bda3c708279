// The marketing window as a row of the World's window table (MarketingUI::drawInFront, onEscape and the resets):
// the dimming layer, the zooming panel and, once open, its content.
#include "objects/windows/MarketingUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

namespace {

constexpr int kMarketingWindowDim = 180;

}  // namespace

int MarketingUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("MarketingUI::drawInFront");
  if (!isVisible()) return 0;
  return drawFramedWindow(*this, view, pointer, dt, context.assets, kMarketingWindowDim);
}

bool MarketingUI::onEscape(WindowContext& context) {
  TRACE("MarketingUI::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}

void MarketingUI::closeForScreens() { close(); }

void MarketingUI::resetForNewGame() { close(); }
