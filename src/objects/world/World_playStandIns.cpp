// Until their handlers are built: the pointer handlers, placing and menus decline or do nothing.
// Whoever defines one of these deletes its line here.
#include "objects/world/World.h"


// Returns true whatever point and button it gets. The pointer, key and controller handlers around
// it do the same, ignoring their arguments, except the ones that return false.
bool World::onMouseAction(SDL_Point, int) { return true; }
bool World::onMouseDownRight(SDL_Point) { return true; }
// Returns false for every value, unlike the pointer handlers next to it.
bool World::onMouseActionUI(int) { return false; }
bool World::onMouseActionTextInput(SDL_Point, int) { return true; }
bool World::onMouseActionStarfield(SDL_Point, int) { return true; }
bool World::onMouseActionScrollbar(ScrollBar&, int) { return true; }
bool World::onMouseActionSlider(ScrollBar&, int) { return true; }
bool World::onKeyDown(SDL_Keycode) { return true; }
bool World::onControllerInput(int) { return true; }
// Reads only the phone's visible flag, so it follows whatever last set that flag.
bool World::isPhoneShown() const { return phone.visible; }

bool World::onMouseActionFacility(Facility*, int) { return true; }
bool World::onMouseActionFacilityOverEmptyTile(Facility*, int) { return true; }
// Ignores the held item and the facility alike, so a click while holding something changes
// nothing.
bool World::onMouseActionFacilityWhileHoldingItem(Facility*, int) { return true; }

// Gives back the text "-" for any tile and item and leaves both bool outputs as the caller set
// them.
std::string World::canPlaceFloorTile(Facility*, int, int, Item*, bool&, bool&) { return "-"; }
void World::replaceFloorTile(Facility*, int, int, Item*) {}
void World::placeObjectIntoFacility(Facility*, const ItemSelector&, const PlacementCheck&) {}
void World::fetchAfterPlacingWithShift(const ItemSelector&, const PlacementCheck&, int) {}
void World::fillTheRackWithCtrl(Facility*, const ItemSelector&, const PlacementCheck&) {}
// Returns null for any item, so a caller asking for a similar garage item always gets none.
Item* World::grabSimilarItemFromGarage(Item*) { return nullptr; }
void World::dropManipulatedIntoGarage(Item*) {}
// Hands both arguments unchanged to globalState, which keeps the current facility; the world keeps
// no copy of its own.
void World::setCurrentFacility(Facility* facility, bool letGo) { globalState.setCurrentFacility(facility, letGo); }
void World::triggerOSinstall(Facility*, Item*, GridLocation) {}
void World::requireSkill(int, int) {}
std::string World::tryResearch(Person*, int, int) { return ""; }

void World::popContextMenuForItem(Item*, Item*, int) {}
void World::updateContextMenuWithItem() {}
bool World::onMouseActionContextMenu(SDL_Point, int) { return true; }
bool World::onMouseActionContextMenuWithItem(SDL_Point, int) { return false; }
bool World::onMouseActionCloseButton(Shop*, BuildPC*, int) { return false; }
void World::changePowered(Item*, Item*, bool, bool) {}
void World::popPickupItem() {}
void World::clearRack() {}
// Returns false for any amount and adds no money.
bool World::onContextMenuSellItem(double) { return false; }
bool World::onContextMenuSellMultipleFromGarage(const Object*) { return true; }

void World::popContextOverclock(const SoftwareRow*, const Object*) {}
void World::popContextFacility(Facility*) {}
void World::popContextFacilityList(Person*) {}
void World::removeFacility(Facility*) {}
void World::showEmployees(Facility*) {}
// Neither callback is called, and the result is false for any rack coordinates.
bool World::setForAllItemsInRack(int, int, int, const std::function<bool(Item*)>&, const std::function<void(Item*)>&) {
  return false;
}
void World::checkMiningChallenge(const std::string&, const std::string&, int) {}

bool World::onMouseActionShop(SDL_Point, int) { return true; }
bool World::onMouseActionShopUI(Shop*, int) { return true; }
bool World::onMouseActionStorage(int) { return true; }
bool World::onMouseActionBuild(Shop*, BuildPC*, int) { return true; }

