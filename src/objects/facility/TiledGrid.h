// A facility's floor: one contiguous row-major array of tiles with the walk, step-cost and floor-fill rules.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "objects/facility/GridLocation.h"
#include "objects/facility/Tile.h"

class Item;

// Step costs of the path search.
constexpr double kStepStraight = 1;
constexpr double kStepDiagonal = 1.01;
constexpr double kStepPastCorner = 1;  // per occupied corner of a diagonal step
constexpr double kStepAcrossBorder = 100;
constexpr double kStepIgnoredElsewhere = 20;
constexpr double kStepPerPerson = 5;
constexpr double kStepOffGrid = 99000;

class TiledGrid {
public:
  // A 12 x 12 grid of default tiles, height 6.
  TiledGrid();

  // Drops every tile and creates sizeX x sizeY default ones; negative sizes give an empty grid.
  void setSize(int sizeX, int sizeY, int sizeH);

  // Null outside the grid; valid until the next setSize.
  Tile* getTileAt(int x, int y) {
    return isPositionValid(x, y) ? &tiles[index(x, y)] : nullptr;
  }
  const Tile* getTileAt(int x, int y) const {
    return isPositionValid(x, y) ? &tiles[index(x, y)] : nullptr;
  }
  bool isPositionValid(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX && y < sizeY; }
  int getWidth() const { return sizeX; }
  int getHeight() const { return sizeY; }
  int getLevels() const { return sizeH; }
  // Index of a valid position in tiles (x + y x width).
  size_t index(int x, int y) const { return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(sizeX); }
  size_t tileCount() const { return tiles.size(); }
  std::vector<Tile>& allTiles() { return tiles; }
  const std::vector<Tile>& allTiles() const { return tiles; }

  // A person may step into `to` (both tiles exist; walls play no part). Allocation-free; inline with no
  // trace scope, as the path search asks it for every neighbour it looks at.
  bool canWalkInto(GridLocation from, GridLocation to) const {
    if (!isPositionValid(from.x, from.y) || !isPositionValid(to.x, to.y)) return false;
    const Tile& target = tiles[index(to.x, to.y)];
    return target.isWalkable() || findIgnored(target.items[slotFloor]) != nullptr;
  }
  // Cost of one step to a neighbouring tile for the path search; see the .cpp. Allocation-free.
  double cost(GridLocation from, GridLocation to) const;
  // Appends to out, in discovery order, the tiles a floor fill from (x, y) would change; see the .cpp.
  void floodFillFloors(int x, int y, std::vector<GridLocation>& out, bool indoor, int floorType) const;

  // Items the path search may walk through, each with the tile it was entered for. Not owned.
  std::map<const Item*, GridLocation> ignoredItems;

protected:
  std::vector<Tile> tiles;
  int sizeX = 0;
  int sizeY = 0;
  int sizeH = 0;

private:
  // The position recorded for an ignored item, null when the item is not ignored.
  const GridLocation* findIgnored(const Item* item) const {
    if (ignoredItems.empty()) return nullptr;
    auto it = ignoredItems.find(item);
    return it == ignoredItems.end() ? nullptr : &it->second;
  }
};
