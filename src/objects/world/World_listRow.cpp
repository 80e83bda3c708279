// The side panel's facility list as a row of the game screen's window table, for the wheel alone.
#include "objects/world/World.h"
#include "objects/world/WorldWindows.h"

bool FacilityListRow::onWheel(int, int pixels, WindowContext&) {
  if (!world.facilityList.pointerInList) return false;
  world.facilityListScroll.scroll(pixels);
  return true;
}
