// Until the placement rules are built: nothing held may be put down, so the held object follows the pointer in red.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "objects/items/Item.h"

PlacementCheck World::canPlaceObject(Facility*, const ItemSelector&, int, int) {
  TRACE("World::canPlaceObject");
  return PlacementCheck{};  // refused, on the floor, no reason yet
}
