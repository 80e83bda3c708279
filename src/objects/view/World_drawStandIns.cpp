// Stand-ins for the world's drawing members whose files are still being written; each goes when its concern lands.
#include "objects/world/World.h"


// --- hint bar, floating texts, heat line, context menu ---
int World::drawMouseActions(Camera*, float) { return 0; }
int World::drawFloatingTexts(Camera*, float) { return 0; }
int World::drawHeatUpdate(Camera*, Facility*) { return 0; }
int World::drawContextMenu(Camera*, SDL_Point, float) { return 0; }
int World::drawChallenges(Camera*) { return 0; }

// --- the shop, garage, cart and build screens ---
int World::drawShop(Camera*, Shop*, float) { return 0; }
