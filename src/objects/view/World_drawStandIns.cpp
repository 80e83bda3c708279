// Stand-ins for the world's drawing members whose files are still being written; each goes when its concern lands.
#include "objects/world/World.h"

// --- frame ---
int World::drawBankrupt(Camera*, float) { return 0; }

// --- facility view, walls and floor ---
int World::drawFacility(Camera*, float, Facility*) { return 0; }
int World::drawFacilityBackground(Camera*, float, Facility*, Item*, SDL_Point) { return 0; }
void World::markInstallJobs(Facility*, int) {}
int World::drawTileCursor(Camera*, Facility*, int, int) { return 0; }
int World::drawTileCursorSection(Camera*, const SDL_Rect&, int, bool) { return 0; }
int World::drawFacilityProgressIcons(Camera*) { return 0; }

// --- top bar, side panel, facility list, HUD ---
int World::drawUI(Camera*, SDL_Point, float) { return 0; }
int World::drawFacilityList(Camera*, SDL_Point, float, const SDL_Rect&, int) { return 0; }
void World::addLayerNumber(Facility*, Tile*, const SDL_Rect&, int, int) {}

// --- the shop, garage, cart and build screens ---
int World::drawShop(Camera*, Shop*, float) { return 0; }
