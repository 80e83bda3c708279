// The coin creation window's hooks the coin market calls, until the coin creation window is built.
#include "objects/world/World.h"

#include "core/Trace.h"

void World::showCoinUI(SDL_Point) { TRACE("World::showCoinUI"); }

bool World::isCoinUIVisible() const { return false; }

void World::closeCoinUI() { TRACE("World::closeCoinUI"); }

bool World::onMouseActionCoinUI(SDL_Point, int) { return true; }

int World::drawCoinUI(Camera*, SDL_Point, float) { return 0; }
