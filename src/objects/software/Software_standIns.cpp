// Until the rig grid, the mining panel and the screen's pointer handling are built: they draw and do nothing.
#include "core/Trace.h"
#include "objects/software/Software.h"
#include "objects/world/World.h"

// Until the mining panel is built: nothing drawn, the content keeps its top.
int World::drawSoftwareMiningInfo(Camera*, float, SDL_Rect&) {
  TRACE("World::drawSoftwareMiningInfo");
  return 0;
}

// Until the rig grid is built: nothing drawn, no row hovered.
int World::drawSoftwareRigs(Camera*, const SDL_Rect&) {
  TRACE("World::drawSoftwareRigs");
  return 0;
}

// Until the rig grid is built: no info cell is hovered.
void Software::hitTestSoftwareCell(int, SDL_Point, int, int, const SDL_Rect&) {}

// Until the screen's pointer handling is built: it takes every event and does nothing.
bool World::onMouseActionSoftware(SDL_Point, int) {
  TRACE("World::onMouseActionSoftware");
  return true;
}
