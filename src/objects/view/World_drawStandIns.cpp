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

// --- objects, items on tiles, fans, people ---
int World::drawObject(Camera*, Item*, SDL_Point, int, SDL_Color, int, const InsidePerson*) { return 0; }
int World::drawMotherboard(Camera*, Item*, const Object*, SDL_Point, SDL_Color, int) { return 0; }
int World::drawSlots(Camera*, int, int, Item*, SDL_Color, const SDL_Point*) { return 0; }
int World::drawManipulatedObjectOnTop(Camera*, float, Shop*) { return 0; }
int World::drawTileContents(Camera*, Item*, Tile*, int, int, int, const SDL_Rect&, bool, const std::vector<Person*>&) { return 0; }
int World::drawPerson(Camera*, Facility*, Person*, const SDL_Rect&, float, bool) { return 0; }
int World::drawPersonInfo(Camera*, SDL_Point, Facility*) { return 0; }

// --- top bar, side panel, facility list, HUD ---
int World::drawUI(Camera*, SDL_Point, float) { return 0; }
int World::drawFacilityList(Camera*, SDL_Point, float, const SDL_Rect&, int) { return 0; }
void World::addLayerNumber(Facility*, Tile*, const SDL_Rect&, int, int) {}

// --- hint bar, floating texts, heat line, context menu ---
int World::drawMouseActions(Camera*, float) { return 0; }
int World::drawFloatingTexts(Camera*, float) { return 0; }
int World::drawHeatUpdate(Camera*, Facility*) { return 0; }
int World::drawContextMenu(Camera*, SDL_Point, float) { return 0; }
int World::drawChallenges(Camera*) { return 0; }
