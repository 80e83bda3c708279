// Stand-ins for the world's drawing members whose files are still being written; each goes when its concern lands.
#include "objects/world/World.h"

// --- objects, items on tiles, fans, people ---
int World::drawObject(Camera*, Item*, SDL_Point, int, SDL_Color, int, const InsidePerson*) { return 0; }
int World::drawMotherboard(Camera*, Item*, const Object*, SDL_Point, SDL_Color, int) { return 0; }
int World::drawSlots(Camera*, int, int, Item*, SDL_Color, const SDL_Point*) { return 0; }
int World::drawManipulatedObjectOnTop(Camera*, float, Shop*) { return 0; }
int World::drawTileContents(Camera*, Item*, Tile*, int, int, int, const SDL_Rect&, bool, const std::vector<Person*>&) { return 0; }
int World::drawPerson(Camera*, Facility*, Person*, const SDL_Rect&, float, bool) { return 0; }
int World::drawPersonInfo(Camera*, SDL_Point, Facility*) { return 0; }

// --- hint bar, floating texts, heat line, context menu ---
int World::drawMouseActions(Camera*, float) { return 0; }
int World::drawFloatingTexts(Camera*, float) { return 0; }
int World::drawHeatUpdate(Camera*, Facility*) { return 0; }
int World::drawContextMenu(Camera*, SDL_Point, float) { return 0; }
int World::drawChallenges(Camera*) { return 0; }

// --- the shop, garage, cart and build screens ---
int World::drawShop(Camera*, Shop*, float) { return 0; }
