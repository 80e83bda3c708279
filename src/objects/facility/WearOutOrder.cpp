// The wear-out schedule: ordered insertion, lookup and rescheduling of tiles.
#include "objects/facility/WearOutOrder.h"

#include "core/Trace.h"

void WearOutOrder::insert(GridLocation location, double dt) {
  TRACE("WearOutOrder::insert");
  WearOutEntry entry{location.x, location.y, dt};
  if (entries.empty() || dt >= entries.back().dt) {
    entries.push_back(entry);
    return;
  }
  // Walk back from the second-to-last entry to the first one due at or before dt.
  size_t i = entries.size() - 1;
  while (i > 0 && dt < entries[i - 1].dt) i--;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(i), entry);
}

std::optional<size_t> WearOutOrder::find(GridLocation location) const {
  TRACE("WearOutOrder::find");
  for (size_t i = 0; i < entries.size(); i++)
    if (entries[i].x == location.x && entries[i].y == location.y) return i;
  return std::nullopt;
}

void WearOutOrder::remove(GridLocation location) {
  TRACE("WearOutOrder::remove");
  if (auto i = find(location)) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*i));
}

void WearOutOrder::set(GridLocation location, double dt) {
  TRACE("WearOutOrder::set");
  remove(location);
  if (dt > 0) insert(location, dt);
}
