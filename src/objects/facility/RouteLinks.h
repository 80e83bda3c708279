// A walker's route: for each tile on its way, the tile it steps on to, held in a few bytes a link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "objects/facility/GridLocation.h"

// Tile -> next tile, looked up by location as in a map of locations. A search hands over only the links of the
// route it found (PathSearch::exportRoute), a load the links of the saved route, so what a walker keeps is in
// step with the length of its route and never with the size of the floor. Each link from a tile of a floor to
// itself or a neighbour takes four bytes, kept in location order and found by halving; any other link (set by
// hand to a far tile, or from a tile off every floor) is kept beside them and found by going through them.
class RouteLinks {
public:
  // Empties the links. A long route's memory is given back; a short one's is kept for the next route.
  void clear();
  // The tile's link: true with the linked tile in `to`, false when the tile has none.
  bool find(GridLocation at, GridLocation& to) const;
  // Adds or replaces the tile's link.
  void set(GridLocation at, GridLocation to);
  // Replaces the links with these (their tiles in any order), in one sort however many there are; false, with no
  // link kept, when two of them leave the same tile.
  bool assign(std::vector<std::pair<GridLocation, GridLocation>> links);
  // Tiles with a link.
  size_t size() const { return steps.size() + others.size(); }
  bool empty() const { return steps.empty() && others.empty(); }
  // The heap memory the links hold, in bytes.
  size_t heapBytes() const;

private:
  friend class PathSearch;
  // The memory of up to this many links stays with the walker when its links are emptied.
  static constexpr size_t kKeptLinks = 32;
  // A packed link: the tile's column in the top 14 bits, its row in the next 14, the step to the linked tile in
  // the low 4 ((dx + 1) x 3 + dy + 1). Packed links order as their tiles do, column first, then row.
  static constexpr int kCoordinateBits = 14;
  static constexpr int kStepBits = 4;
  static constexpr uint32_t kStepMask = (1u << kStepBits) - 1;
  // The packed link from at to to; false when it has none (a coordinate out of range, a far tile).
  static bool pack(GridLocation at, GridLocation to, uint32_t& packed);
  static uint32_t tileKey(GridLocation at) {
    return (static_cast<uint32_t>(at.x) << (kCoordinateBits + kStepBits)) | (static_cast<uint32_t>(at.y) << kStepBits);
  }
  static bool packable(GridLocation at) {
    return at.x >= 0 && at.y >= 0 && at.x < (1 << kCoordinateBits) && at.y < (1 << kCoordinateBits);
  }
  // Empties the links and makes room for `links` of them, never keeping more than twice that room (or the room of
  // kKeptLinks).
  void startRoute(size_t links);
  // Puts the packed links in order once they have all been added.
  void sortSteps();

  std::vector<uint32_t> steps;  // packed links, in the order of their tiles
  std::vector<std::pair<GridLocation, GridLocation>> others;
};
