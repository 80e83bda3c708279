// Floor types of a tile: names, dust factors, descriptions, pictures and the catalogue entries of floor tiles.
#pragma once

#include <cstdint>
#include <string>

class Tile {
public:
  static std::string getTileName(int floorType);
  static uint8_t getTileDustFactor(int floorType);
  static std::string getDustFactorAsString(int floorType);
  static std::string getDescription(int floorType);
  static std::string getFullDescription(int floorType);
  // Two-character picture code; the floor picture is the atlas region "tiles/" + code.
  static std::string getTileGfx(int floorType);
  // Catalogue key of the floor tile type ("floortile" + n) and its list price in USD.
  static std::string getTileObjectID(int floorType);
  static double getTilePrice(int floorType);
};
