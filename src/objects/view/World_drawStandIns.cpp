// Stand-ins for the world's drawing members whose files are still being written; each goes when its concern lands.
#include "objects/world/World.h"


// --- the shop, garage, cart and build screens ---
int World::drawShop(Camera*, Shop*, float) { return 0; }
