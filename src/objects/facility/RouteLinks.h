// A walker's copy of one route search's came-from links, kept per tile rather than in a tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "objects/facility/GridLocation.h"

// For every tile a search reached, the tile it was reached from (the start maps to itself), looked up by
// location as in a map of locations. Filled from a PathSearch in one pass over the grid; set() adds a
// single link by hand. clear() keeps the memory for the next route.
class RouteLinks {
public:
  void clear();
  // Empties the links and lays them out over a grid of that size (none for a size of 0), as a search on it
  // would: links set by hand between its tiles are then kept per tile, each set and find taking the same
  // short time however many there are.
  void clear(int gridWidth, int gridDepth);
  // The tile's link: true with the linked tile in `to`, false when the tile has none.
  bool find(GridLocation at, GridLocation& to) const;
  // Adds or replaces the tile's link.
  void set(GridLocation at, GridLocation to);
  // Tiles with a link.
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  // Links kept beside the grid, each set and find searching them one by one.
  size_t offGrid() const { return others.size(); }

private:
  friend class PathSearch;
  static constexpr int32_t kNone = -1;
  static constexpr int32_t kElsewhere = -2;  // the link is in `others`

  // The links of the search's grid, in its layout (column by column with a border of one tile:
  // (x + 1) x column + y + 1); each the linked tile's index, kNone or kElsewhere. Used only while
  // width > 0.
  int width = 0;
  int depth = 0;
  size_t column = 0;
  std::vector<int32_t> links;
  // Links that do not fit the grid (a start off the grid, links set by hand while no grid is held).
  std::vector<std::pair<GridLocation, GridLocation>> others;
  size_t count = 0;

  bool onGrid(GridLocation location) const {
    return location.x >= 0 && location.y >= 0 && location.x < width && location.y < depth;
  }
  size_t index(GridLocation location) const {
    return static_cast<size_t>(location.x + 1) * column + static_cast<size_t>(location.y + 1);
  }
};
