// Until their handlers are built: the pointer handlers, placing and menus decline or do nothing.
// Whoever defines one of these deletes its line here.
#include "objects/world/World.h"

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
