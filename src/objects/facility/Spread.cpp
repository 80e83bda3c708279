// Heat and noise contributions of one tile: writes, cached totals and the save node.
#include "objects/facility/Spread.h"

#include <algorithm>
#include <cmath>

#include "core/Storage.h"
#include "core/Trace.h"

// A linear scan rather than a binary search, so it finds an entry even while contributions were
// filled directly and are not yet sorted. The returned pointer points into the vector and is valid
// only until the next insert or erase.
std::pair<GridLocation, double>* Spread::find(int x, int y) {
  for (auto& entry : contributions)
    if (entry.first.x == x && entry.first.y == y) return &entry;
  return nullptr;
}

void Spread::set(int x, int y, double value) {
  TRACE("Spread::set");
  // The caches are dropped before anything else, so both totals are recomputed at the next read
  // even when the stored value does not change.
  invalidate();
  const GridLocation at{x, y};
  // The halving search relies on contributions being in source order. Inserting at the first entry
  // not below the location keeps that order, so a new source lands where a later sort would put
  // it.
  auto place = std::lower_bound(contributions.begin(), contributions.end(), at,
                                [](const std::pair<GridLocation, double>& entry, const GridLocation& key) { return entry.first < key; });
  if (place != contributions.end() && place->first == at) {
    place->second = value;
    return;
  }
  contributions.insert(place, {at, value});
}

void Spread::setValueOrRemoveZero(int x, int y, double value) {
  TRACE("Spread::setValueOrRemoveZero");
  if (value != 0) {
    set(x, y, value);
    return;
  }
  // A zero for a source that has no entry changes nothing and leaves the cached totals valid.
  auto* entry = find(x, y);
  if (!entry) return;
  // The pointer from find is turned back into an iterator by its distance from data().
  contributions.erase(contributions.begin() + (entry - contributions.data()));
  invalidate();
}

void Spread::sortContributions() {
  auto byLocation = [](const auto& a, const auto& b) { return a.first < b.first; };
  // A load already leaves the list in order, so the usual case costs one pass and no sort.
  if (!std::is_sorted(contributions.begin(), contributions.end(), byLocation))
    std::sort(contributions.begin(), contributions.end(), byLocation);
  invalidate();
}

double Spread::get(int x, int y) const {
  TRACE("Spread::get");
  for (const auto& entry : contributions)
    if (entry.first.x == x && entry.first.y == y) return entry.second;
  return 0;
}

double Spread::sum() const {
  TRACE("Spread::sum");
  if (!sumValid) {
    double total = 0;
    for (const auto& entry : contributions) total += entry.second;
    cachedSum = total;
    sumValid = true;
    recomputations++;
  }
  return cachedSum;
}

double Spread::sumNoise() const {
  TRACE("Spread::sumNoise");
  if (!sumNoiseValid) {
    double power = 0;
    // Example: two sources of 10 dB each add powers 10 + 10 = 20, giving 10 log10(20), about 13.0
    // dB rather than 20. Values of 0 or below add no power, and with no power at all the result is
    // 0.
    for (const auto& entry : contributions)
      if (entry.second > 0) power += std::pow(10.0, entry.second / 10.0);
    double decibels = power > 0 ? 10.0 * std::log10(power) : 0;
    cachedSumNoise = decibels < 0 ? 0 : decibels;
    sumNoiseValid = true;
    recomputations++;
  }
  return cachedSumNoise;
}

void Spread::addReached(int x, int y) {
  TRACE("Spread::addReached");
  // Each location is kept once; reached holds only the tiles one source touched, so the scan stays
  // short.
  for (const GridLocation& location : reached)
    if (location.x == x && location.y == y) return;
  reached.push_back(GridLocation{x, y});
}

std::unique_ptr<Storage> Spread::save() const {
  TRACE("Spread::save");
  auto node = std::make_unique<Storage>();
  node->setInt("flow", flow);
  // Both lists in location order, the order a load keeps, so that saving a loaded spread gives the same
  // bytes. They mostly are in that order already (a load sorts them), and then nothing is copied.
  auto byLocation = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::vector<std::pair<GridLocation, double>> sortedFrom;
  const std::vector<std::pair<GridLocation, double>>* from = &contributions;
  if (!std::is_sorted(contributions.begin(), contributions.end(), byLocation)) {
    sortedFrom = contributions;
    std::sort(sortedFrom.begin(), sortedFrom.end(), byLocation);
    from = &sortedFrom;
  }
  std::vector<GridLocation> sortedReached;
  const std::vector<GridLocation>* reachedInOrder = &reached;
  if (!std::is_sorted(reached.begin(), reached.end())) {
    sortedReached = reached;
    std::sort(sortedReached.begin(), sortedReached.end());
    reachedInOrder = &sortedReached;
  }
  Storage* fromNode = node->getObject("from", true);
  fromNode->items.reserve(from->size());
  for (const auto& [source, value] : *from) {
    // Zero contributions are left out of the node. A load also skips zeros, so a save and its load
    // hold the same list.
    if (value == 0) continue;
    Storage* entry = fromNode->items.add();
    entry->values.reserve(3, 64);
    entry->setDouble("d", value);
    entry->setInt("x", source.x);
    entry->setInt("y", source.y);
  }
  // The reached tiles go into the node's own item list rather than under a key, which is where
  // load reads them back.
  node->items.reserve(reachedInOrder->size());
  for (const GridLocation& location : *reachedInOrder) {
    Storage* entry = node->items.add();
    entry->values.reserve(2, 32);
    entry->setInt("x", location.x);
    entry->setInt("y", location.y);
  }
  return node;
}

void Spread::load(const Storage* node) {
  TRACE("Spread::load");
  if (!node) return;
  invalidate();
  // A missing "flow" reads as no flow.
  flow = node->getInt("flow", kNoFlow);
  // A saved table may be long: gather it, then keep the last value of each position (as overwriting
  // one by one would) and the reached positions once each, without a quadratic search.
  contributions.clear();
  if (const Storage* from = node->getObject(std::string_view("from")))
    for (const Storage* entry : from->items) {
      if (!entry) continue;
      double value = entry->getDouble("d", 0);
      if (value != 0) contributions.push_back({GridLocation{entry->getInt("x", 0), entry->getInt("y", 0)}, value});
    }
  // The stable sort keeps entries of one position in their saved order, and unique over reverse
  // iterators then keeps the last of each run. Example: (2, 3) = 4 saved before (2, 3) = 7 keeps
  // 7, and erasing up to last.base() drops the leftovers that unique pushed to the front.
  std::stable_sort(contributions.begin(), contributions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto last = std::unique(contributions.rbegin(), contributions.rend(),
                          [](const auto& a, const auto& b) { return a.first == b.first; });
  contributions.erase(contributions.begin(), last.base());
  reached.clear();
  for (const Storage* entry : node->items)
    if (entry) reached.push_back(GridLocation{entry->getInt("x", 0), entry->getInt("y", 0)});
  // Sorting and then unique drop repeated tiles in n log n time, where addReached's check for each
  // tile would be quadratic.
  std::sort(reached.begin(), reached.end());
  reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
}
