// Until their handlers are built: the pointer handlers, placing and menus decline or do nothing.
// Whoever defines one of these deletes its line here.
#include "objects/world/World.h"

void World::popContextMenuForItem(Item*, Item*, int) {}
void World::updateContextMenuWithItem() {}
bool World::onMouseActionContextMenu(SDL_Point, int) { return true; }
bool World::onMouseActionContextMenuWithItem(SDL_Point, int) { return false; }
bool World::onMouseActionCloseButton(Shop*, BuildPC*, int) { return false; }
void World::changePowered(Item*, Item*, bool, bool) {}
void World::popPickupItem() {}
void World::clearRack() {}
bool World::onContextMenuSellItem(double) { return false; }
bool World::onContextMenuSellMultipleFromGarage(const Object*) { return true; }

void World::popContextOverclock(const SoftwareRow*, const Object*) {}
void World::popContextFacility(Facility*) {}
void World::popContextFacilityList(Person*) {}
void World::removeFacility(Facility*) {}
void World::showEmployees(Facility*) {}
bool World::setForAllItemsInRack(int, int, int, const std::function<bool(Item*)>&, const std::function<void(Item*)>&) {
  return false;
}
void World::checkMiningChallenge(const std::string&, const std::string&, int) {}

bool World::onMouseActionShop(SDL_Point, int) { return true; }
bool World::onMouseActionShopUI(Shop*, int) { return true; }
bool World::onMouseActionStorage(int) { return true; }
bool World::onMouseActionBuild(Shop*, BuildPC*, int) { return true; }

bool World::onMouseActionSettings(SDL_Point, int) { return true; }
