// The shop screens' drawing helpers (fillRect, outlineRect, drawAtlasImage) for the screens that still include them from here.
#pragma once

#include "objects/windows/shop/ShopDraw.h"
