// The facility's wear-out schedule: one entry per floor tile, ascending by the time its earliest wear-out is due.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "objects/facility/GridLocation.h"

class Storage;

struct WearOutEntry {
  int32_t x = 0;
  int32_t y = 0;
  double dt = 0;  // game time of the tile's earliest wear-out
};

class WearOutOrder {
public:
  std::vector<WearOutEntry> entries;

  // Keeps the order; an entry due at the same time as others goes after them.
  void insert(GridLocation location, double dt);
  std::optional<size_t> find(GridLocation location) const;
  // Removes the first entry of the location; nothing when there is none.
  void remove(GridLocation location);
  // Removes the location's entry, then schedules it again when dt > 0.
  void set(GridLocation location, double dt);
  bool empty() const { return entries.empty(); }
  const WearOutEntry& front() const { return entries.front(); }
  // A node whose list holds one node per entry ("x", "y", "dt"), in schedule order; owned by the caller.
  std::unique_ptr<Storage> save() const;
  // Empties the schedule and appends the saved entries in their order; a missing x or y reads -1, dt 0.
  void load(const Storage* node);
};
