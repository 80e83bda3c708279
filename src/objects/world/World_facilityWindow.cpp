// The facility window's open request for a facility, and what its task asks of the game screen.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/items/Item.h"

void World::openFacilityWindow(Facility* facility, SDL_Point at) {
  TRACE("World::openFacilityWindow");
  // A null facility opens nothing here (the request itself would take the shown one).
  if (facility) windowHost.open({.window = windowFacility, .at = at, .facility = facility});
}

FacilityTaskHooks World::facilityTaskHooks() {
  FacilityTaskHooks hooks;
  // The task's installs are the employees' (never unattended), priced like the software screen's.
  hooks.installMinutes = [](int driveSubtype) { return Software::getInstallTimeMinutes(driveSubtype, false); };
  hooks.windowsPriceUSD = Software::getWindowsPriceUSD();
  hooks.miningTargetSet = [this](const CoinChoice& coin, int subType, Item& top) {
    checkMiningChallenge(coin.nick, coin.algorithm, subType, &top);
  };
  return hooks;
}
