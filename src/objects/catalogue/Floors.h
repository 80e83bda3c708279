// The floor type vocabulary the catalogue's floor tiles and the facility's tiles share: names, dust, pictures, prices.
#pragma once

#include <cstdint>
#include <string>

// Floor type numbers the tile rules name.
enum FloorType : int16_t {
  floorConcrete = 1,
  floorRaised = 9,
  floorFirstOutdoor = 10,
  floorPavement = 11,
  floorBrickPavement = 12,
};

std::string floorName(int floorType);
uint8_t floorDustFactor(int floorType);
std::string floorDustFactorText(int floorType);
std::string floorDescription(int floorType);
std::string floorFullDescription(int floorType);
// Two-character picture code; the floor picture is the atlas region "tiles/" + code.
std::string floorGfx(int floorType);
// Catalogue key of the floor tile type ("floortile" + n) and its list price in USD.
std::string floorObjectId(int floorType);
double floorPrice(int floorType);
