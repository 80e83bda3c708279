// The two halves of the pack.png page: interface pictures and the room view's walls and objects.
#pragma once

#include "Atlas.h"

void drawPackInterface(AtlasBuilder& atlas);
void drawRoomObjects(AtlasBuilder& atlas);
// A 50 x 50 contact portrait (also used for the achievement and phone art).
Image portrait(int size, Rgba background, Rgba skin, Rgba hair, int hairStyle, Rgba shirt, int accessory);
