// Heat or noise sent onto one tile by each source tile, with the totals cached until the next change.
#pragma once

#include <memory>
#include <cstdint>
#include <utility>
#include <vector>

#include "objects/facility/GridLocation.h"

class Storage;

// No heat flow: the tile blows its heat nowhere.
constexpr int kNoFlow = 4;

class Spread {
public:
  // (source tile, value) pairs, at most one per source; a tile has a handful of sources, so a flat list
  // beats a hash table and an empty spread holds no memory. Kept in source order (as a load reads them back),
  // so that the sums add the same numbers in the same order before a save and after its load.
  std::vector<std::pair<GridLocation, double>> contributions;
  // As a source: the direction this tile blows its heat (0..3, kNoFlow = none).
  int flow = kNoFlow;
  // As a source: the tiles this tile sent a contribution onto in its last spread (each once).
  std::vector<GridLocation> reached;

  // contributions[(x, y)] = value, also for 0.
  void set(int x, int y, double value);
  // As set, but a value of 0 erases the entry.
  void setValueOrRemoveZero(int x, int y, double value);
  // The value sent by (x, y), 0 when it sends nothing.
  double get(int x, int y) const;
  // (x, y) has an entry, also one of value 0.
  bool has(int x, int y) const {
    for (const auto& entry : contributions)
      if (entry.first.x == x && entry.first.y == y) return true;
    return false;
  }
  // Plain sum of the values (degrees); recomputed only after a change.
  double sum() const;
  // Decibel sum of the values above 0 (10 log10 of the summed powers, not below 0); cached likewise.
  double sumNoise() const;
  // For whoever fills contributions directly: puts them back in source order and drops the cached totals.
  void sortContributions();
  // For whoever changes contributions directly: the totals are recomputed at the next read.
  void invalidate() {
    sumValid = false;
    sumNoiseValid = false;
  }
  // Adds (x, y) to reached unless it is there already.
  void addReached(int x, int y);

  // A new node owned by the caller: "flow", "from" (the non-zero contributions), and reached as the list.
  std::unique_ptr<Storage> save() const;
  // Replaces flow, contributions and reached from the node; a null node changes nothing.
  void load(const Storage* node);

  // How many times any spread summed its table again, for tests and benchmarks of the cache.
  static inline uint64_t recomputations = 0;

private:
  mutable bool sumValid = false;
  mutable bool sumNoiseValid = false;
  mutable double cachedSum = 0;
  mutable double cachedSumNoise = 0;

  std::pair<GridLocation, double>* find(int x, int y);
};
