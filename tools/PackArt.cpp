// The pack.png page: interface pictures first, then the room view.
#include "Generators.h"
#include "PackParts.h"

void drawPackPage(AtlasBuilder& atlas) {
  drawPackInterface(atlas);
  drawRoomObjects(atlas);
}
