// The coin market as a row of the World's window table (CoinMarketUI::drawInFront, takesPointer, onPointer, onEscape, onWheel
// and the resets): its own panel, and the coin creation window over it while that is open.
#include "objects/windows/CoinMarketUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

bool CoinMarketUI::takesPointer(SDL_Point) const {
  // The coin market does not hide the facility: outside its panel the events go on below.
  return isVisible() && (coinUI.isVisible() || isMouseInside());
}

int CoinMarketUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("CoinMarketUI::drawInFront");
  int ops = drawUI(view, pointer, dt);
  if (coinUI.isVisible()) ops += coinUI.drawOverMarket(view, pointer, dt, context.assets);
  return ops;
}

bool CoinMarketUI::onPointer(SDL_Point position, int button, WindowContext& context) {
  if (coinUI.isVisible()) return onCreationPointer(position, button, context);
  return onMarketPointer(position, button, context);
}

bool CoinMarketUI::onEscape(WindowContext& context) {
  TRACE("CoinMarketUI::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  if (coinUI.isVisible()) {
    coinUI.close();
    return true;
  }
  return close();
}

bool CoinMarketUI::onWheel(int steps, int, WindowContext&) {
  // The chart: the wheel steps (not pixels) change its days' width.
  if (!isVisible() || !hover.chart) return false;
  changeChartBarWidth(steps);
  return true;
}

void CoinMarketUI::closeForScreens() {
  close();
  coinUI.close();
}

void CoinMarketUI::resetForNewGame() {
  coinUI.close();
  close();
}
