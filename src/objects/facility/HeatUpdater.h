// The facility's queue of tiles whose heat must spread again: changed sources first, then the tiles they reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "objects/facility/GridLocation.h"

class HeatUpdater {
public:
  // Tiles whose own item changed; they spread again first. Ordered by column, then row.
  std::set<GridLocation> sources;
  // Other source tiles whose heat reached a changed tile; they spread again after every source.
  std::set<GridLocation> targets;
  // While not 0, a change only queues its heat work (the world screen drains it frame by frame).
  int32_t deferred = 0;
  // Set while processHeatUpdate drains the queue: a change made inside the drain (a wear-out that
  // recomputes a hash rate) is queued and left to the running drain instead of starting another one.
  bool draining = false;
  // Every tile whose temperature changed in a drain since the set was last emptied (the facility window
  // empties it when it opens and when a task starts, and counts the hot ones among them).
  std::set<GridLocation> touched;

  void addSource(GridLocation location) {
    sources.insert(location);
    targets.erase(location);
  }
  void addTarget(GridLocation location) {
    if (!sources.count(location)) targets.insert(location);
  }
  enum class From { none, source, target };
  // Takes the smallest source, or when there is none the smallest target.
  From next(GridLocation& out) {
    if (!sources.empty()) {
      out = *sources.begin();
      sources.erase(sources.begin());
      return From::source;
    }
    if (!targets.empty()) {
      out = *targets.begin();
      targets.erase(targets.begin());
      return From::target;
    }
    return From::none;
  }
  size_t count() const { return sources.size() + targets.size(); }
  void reset() {
    sources.clear();
    targets.clear();
    touched.clear();
    deferred = 0;
  }
};

// Raises deferred for a scope: heat work of changes made inside is only queued.
class HeatDeferral {
public:
  explicit HeatDeferral(HeatUpdater& updater) : updater(updater), previous(updater.deferred) { updater.deferred = 1; }
  ~HeatDeferral() { updater.deferred = previous; }
  HeatDeferral(const HeatDeferral&) = delete;
  HeatDeferral& operator=(const HeatDeferral&) = delete;

private:
  HeatUpdater& updater;
  int32_t previous;
};
