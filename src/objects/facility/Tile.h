// One floor cell of a facility: its items, walls, floor type, light, people, heat and noise; and the floor vocabulary.
#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <utility>

#include "objects/catalogue/Floors.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Spread.h"
#include "objects/items/ItemSelector.h"

class Item;
class Object;
class Storage;

// Item slots of a tile.
enum TileSlot : int { slotFloor = 0, slotWallEven = 1, slotWallOdd = 2, kTileSlots = 3 };

// Below this a temperature shown to the player is compressed, and below kDisplayFloorRaw it is pinned.
constexpr double kDisplayCompressAbove = -100;
constexpr double kDisplayFloorRaw = -610;
constexpr double kDisplayFloor = -270;

class Tile {
public:
  // The fields the path search reads come first, within one cache line.
  // Slot 0: the item standing on the tile; slots 1 and 2: items hung on its walls. Never owned.
  Item* items[kTileSlots] = {nullptr, nullptr, nullptr};
  bool indoor = false;
  bool temperatureChanged = false;  // not saved; cleared by the facility's heat update
  int16_t floorType = floorPavement;
  int16_t light = 0;
  int16_t personCount = 0;
  // One wall per side 0..3 (see getWallPosition); 0 = none.
  int32_t walls[4] = {0, 0, 0, 0};
  // Degrees above the ambient temperature sent onto this tile; its flow is where this tile blows heat.
  Spread heat;
  // Decibels sent onto this tile.
  Spread noise;

  // Wall-hung items (stacking on a wall) go to slot 1 + ori % 2, the rest to slot 0; the slot is overwritten.
  void addItem(Item* item);
  // Every slot holding the item becomes empty.
  void removeItem(const Item* item);
  // The first item in slot order 0, 1, 2, or null.
  Item* hasAnyItems() const;
  // The first slot holding the item, -1 when none.
  int getItemIndex(const Item* item) const;
  ItemSelector getItemToOverrideCursor(const Item* held) const;
  // Slot 0 is empty or holds a floor tile waiting to be laid. Inline: the path search asks it often.
  bool isWalkable() const {
    const Item* standing = items[slotFloor];
    if (!standing) return true;
    const Object* type = standing->type();
    return type && type->subtype == stFloorTile;
  }
  bool canPlaceTileOntoFloor(const Object* floorTile) const;
  void clearWalls();
  int getNumberOfWalls() const;
  // Offset of the neighbour on side i: 0 (0, -1), 1 (-1, 0), 2 (0, 1), 3 (1, 0); (0, 0) for any other i.
  static std::pair<int, int> getWallPosition(int side);
  int getLightAsByte() const;
  // Ambient temperature of the region's climate plus the heat sum, degrees Celsius; forDisplay compresses the
  // deep cold.
  double getTemperature(double climate, bool forDisplay) const;
  double getNoise() const;
  // (blown, kept) heat of the PCs, ASICs and FPGAs standing on the tile, each divided by divisor.
  // Sets the heat flow to the standing item's orientation when it produces any.
  std::pair<double, double> getGeneratedHeat(double divisor);

  // A new node owned by the caller; items, noise and temperatureChanged are not saved.
  std::unique_ptr<Storage> save() const;
  // Missing keys keep the present values; numbers are kept to 16 bits as the format stores them.
  void load(const Storage& node);

  // --- floor vocabulary (objects/catalogue/Floors.h) -----------------------------------------------
  static std::string getTileName(int floorType) { return floorName(floorType); }
  static uint8_t getTileDustFactor(int floorType) { return floorDustFactor(floorType); }
  static std::string getDustFactorAsString(int floorType) { return floorDustFactorText(floorType); }
  static std::string getDescription(int floorType) { return floorDescription(floorType); }
  static std::string getFullDescription(int floorType) { return floorFullDescription(floorType); }
  static std::string getTileGfx(int floorType) { return floorGfx(floorType); }
  static std::string getTileObjectID(int floorType) { return floorObjectId(floorType); }
  static double getTilePrice(int floorType) { return floorPrice(floorType); }
};

// The ambient temperature of a region of that climate (0 to 1): 40 x climate + 2 degrees Celsius.
double getAmbientTemperature(double climate);
