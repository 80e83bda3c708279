// The coin market's price chart and launch checklist, until they are built: they draw nothing.
#include "objects/windows/CoinMarketUI.h"

#include "core/Trace.h"

int CoinMarketUI::drawCoinGraph(Camera*, const SDL_Rect&, SDL_Point, Coin&, int) {
  TRACE("CoinMarketUI::drawCoinGraph");
  return 0;
}

int CoinMarketUI::drawLaunchChecklist(Camera*, const SDL_Rect&, SDL_Point, Coin&, int) {
  TRACE("CoinMarketUI::drawLaunchChecklist");
  return 0;
}
