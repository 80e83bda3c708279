// Heat, noise and dust on the floor: the noise of an item over the grid, the heat queue and its spreading walk, tile dust.
#include "objects/facility/Facility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/context/SimContext.h"
#include "objects/facility/FacilityStepTimer.h"
#include "objects/facility/Pathfinding.h"
#include "objects/items/Item.h"

namespace {

// Share of the heat the front tile weighs against 1 / (1 + distance) for the others.
constexpr double kFrontWeight = 1.8;
// Placeholder contribution of a tile the heat reached but may not enter.
constexpr double kBlockedMark = 0.001;
// Heat an air conditioner spreads per kW of its type.
constexpr double kCoolingPerKW = -200;
// A footprint tile: never receives heat.
constexpr double kNoWeight = -1;
// Share a neighbour adds to a tile's dust for each point its floor is dirtier.
constexpr double kDustNeighbourShare = 0.2;

// Column distance plus row distance from (x, y) to the rectangle; 0 inside it.
int getDistanceFromObject(int x, int y, int left, int top, int cols, int rows) {
  int dx = x < left ? left - x : (x >= left + cols ? x - (left + cols - 1) : 0);
  int dy = y < top ? top - y : (y >= top + rows ? y - (top + rows - 1) : 0);
  return dx + dy;
}

bool isAirConditioner(const Item* item) {
  const Object* type = item ? item->type() : nullptr;
  return type && type->subtype == stAirConditioner;
}

bool flowsFace(int a, int b) { return a <= 3 && b <= 3 && std::abs(a - b) == 2; }

// Item::getNoiseDistanceReduction by whole distance, worked out once for each distance met.
class NoiseReductions {
public:
  double at(int d) {
    size_t k = static_cast<size_t>(d);
    if (k >= known.size()) known.resize(k + 1, std::nan(""));
    if (std::isnan(known[k])) known[k] = Item::getNoiseDistanceReduction(d);
    return known[k];
  }

private:
  std::vector<double> known;
};

// Spread::setValueOrRemoveZero, skipped when it would change nothing: the source's entry already holds
// the value, or a 0 meets no entry. Spreading an item again mostly sends the same values as before.
void setNoise(Spread& noise, GridLocation source, double value) {
  for (const auto& [from, sent] : noise.contributions)
    if (from == source) {
      if (value != 0 && sent == value) return;
      noise.setValueOrRemoveZero(source.x, source.y, value);
      return;
    }
  if (value != 0) noise.setValueOrRemoveZero(source.x, source.y, value);
}

}  // namespace

void Facility::spreadHeatNoise(Item* item, bool requeueTargets) {
  TRACE("Facility::spreadHeatNoise");
  FacilityStepTimer timer(&FacilityStepTimers::heatMs);
  if (!item || !item->type()) return;
  const Object* type = item->type();
  if (type->subtype == stSolarPanel) return;
  int cols = type->getCols(item->ori);
  int rows = type->getRows(item->ori);
  const Tile* own = getTileAt(item->posX, item->posY);
  double level = own && own->items[slotFloor] == item ? item->getNoise() : 0;
  NoiseReductions reductions;
  const GridLocation source{item->posX, item->posY};
  for (int x = 0; x < sizeX; x++)
    for (int y = 0; y < sizeY; y++) {
      double value = level;
      if (level > 0) {
        int d = getDistanceFromObject(x, y, item->posX, item->posY, cols, rows);
        if (d > 0) value = level - reductions.at(d);
        value = std::max(0.0, value);
      }
      setNoise(tiles[index(x, y)].noise, source, value);
    }
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++) {
      GridLocation location{item->posX + i, item->posY + j};
      const Tile* tile = getTileAt(location.x, location.y);
      if (!tile) continue;
      heatUpdater.addSource(location);
      if (!requeueTargets) continue;
      for (const auto& [source, value] : tile->heat.contributions)
        if (source != location && getTileAt(source.x, source.y)) heatUpdater.addTarget(source);
    }
  // Inside a running drain the queued work is left to that drain (see processHeatUpdate).
  if (heatUpdater.deferred == 0 && !heatUpdater.draining) processHeatUpdate(0, {});
}

void Facility::spreadNoiseAfterLoad(Item* item) {
  TRACE("Facility::spreadNoiseAfterLoad");
  if (!item || !item->type()) return;
  double level = item->getNoise();
  if (level <= 0) return;
  int cols = item->type()->getCols(item->ori);
  int rows = item->type()->getRows(item->ori);
  for (int x = 0; x < sizeX; x++)
    for (int y = 0; y < sizeY; y++) {
      int d = getDistanceFromObject(x, y, item->posX, item->posY, cols, rows);
      double value = d > 0 ? level - Item::getNoiseDistanceReduction(d) : level;
      if (value > 0) tiles[index(x, y)].noise.set(item->posX, item->posY, value);
    }
}

void Facility::spreadAllNoiseAfterLoad() {
  TRACE("Facility::spreadAllNoiseAfterLoad");
  // With no two floor items at one position and every tile's noise empty, each entry spreadNoiseAfterLoad
  // would set is new and goes to the end of its tile's list: the same lists come from appending, without
  // searching lists that grow with the number of items. Otherwise the items go through it one by one.
  std::vector<GridLocation> positions;
  positions.reserve(items.size());
  for (const Item* item : items) positions.push_back(GridLocation{item->posX, item->posY});
  std::sort(positions.begin(), positions.end());
  bool fresh = std::adjacent_find(positions.begin(), positions.end()) == positions.end() &&
               std::all_of(tiles.begin(), tiles.end(), [](const Tile& tile) { return tile.noise.contributions.empty(); });
  if (!fresh) {
    for (Item* item : items) spreadNoiseAfterLoad(item);
    return;
  }
  NoiseReductions reductions;
  // Two passes: the first counts each tile's entries, so that every list is allocated once at its size.
  std::vector<double> levels;
  levels.reserve(items.size());
  for (const Item* item : items) levels.push_back(item && item->type() ? item->getNoise() : 0);
  std::vector<uint32_t> entries(tiles.size(), 0);
  for (int pass = 0; pass < 2; pass++) {
    size_t k = 0;
    for (Item* item : items) {
      double level = levels[k++];
      if (level <= 0) continue;
      int cols = item->type()->getCols(item->ori);
      int rows = item->type()->getRows(item->ori);
      for (int x = 0; x < sizeX; x++)
        for (int y = 0; y < sizeY; y++) {
          int d = getDistanceFromObject(x, y, item->posX, item->posY, cols, rows);
          double value = d > 0 ? level - reductions.at(d) : level;
          if (value <= 0) continue;
          if (pass == 0)
            entries[index(x, y)]++;
          else
            tiles[index(x, y)].noise.contributions.push_back({GridLocation{item->posX, item->posY}, value});
        }
    }
    if (pass == 0)
      for (size_t i = 0; i < tiles.size(); i++) tiles[i].noise.contributions.reserve(entries[i]);
  }
  for (Tile& tile : tiles) tile.noise.sortContributions();
}

bool Facility::processHeatUpdate(uint32_t budgetMs, const TickClock& ticks) {
  TRACE("Facility::processHeatUpdate");
  FacilityStepTimer timer(&FacilityStepTimers::heatMs);
  if (heatUpdater.draining) return false;  // the running drain takes what was queued
  heatUpdater.draining = true;
  bool timed = budgetMs != 0 && ticks;
  uint32_t deadline = timed ? ticks() + budgetMs : 0;
  bool outOfTime = false;
  bool processedAny = false;
  // Refreshing the tiles' items may wear one out, whose recomputed hash rate queues more heat work:
  // that work is drained here, in further rounds, rather than by a second drain inside this one.
  while (!outOfTime) {
    bool processed = false;
    GridLocation location;
    for (HeatUpdater::From from; (from = heatUpdater.next(location)) != HeatUpdater::From::none;) {
      if (Tile* tile = getTileAt(location.x, location.y)) {
        if (from == HeatUpdater::From::source) tile->heat.flow = kNoFlow;
        spreadHeat(*tile, location.x, location.y);
        processed = true;
      }
      if (timed && static_cast<int32_t>(ticks() - deadline) >= 0) {
        outOfTime = true;
        break;
      }
    }
    if (!processed) break;
    processedAny = true;
    refreshChangedTiles();
    if (heatUpdater.count() == 0) break;
  }
  heatUpdater.draining = false;
  return processedAny;
}

void Facility::refreshChangedTiles() {
  TRACE("Facility::refreshChangedTiles");
  // Outside a step (a click, a drain) the company's context; without a company no wear is checked.
  const SimContext& context = currentContext();
  const bool company = hasCompany();
  double now = context.now;
  std::map<Item*, std::map<Item*, double>> worn;
  for (int x = 0; x < sizeX; x++)
    for (int y = 0; y < sizeY; y++) {
      Tile& tile = tiles[index(x, y)];
      if (!tile.temperatureChanged) continue;
      tile.temperatureChanged = false;
      heatUpdater.touched.insert(GridLocation{x, y});
      if (Item* standing = tile.items[slotFloor]) {
        double degrees = tile.getTemperature(context.climate, false);
        standing->recursiveIterate([degrees, now](Item& item) {
          item.changeHeat(degrees, now);
          return true;
        });
      }
      if (company) updateWearOutForTile(GridLocation{x, y}, now, worn);
    }
  if (company && !worn.empty()) alertWornOut(context, worn, now);
}

void Facility::spreadHeat(Tile& source, int x, int y) {
  TRACE("Facility::spreadHeat");
  for (const GridLocation& location : source.heat.reached)
    if (Tile* tile = getTileAt(location.x, location.y)) {
      tile->heat.set(x, y, 0);
      tile->temperatureChanged = true;
    }
  source.heat.reached.clear();
  source.heat.flow = kNoFlow;
  Item* item = source.items[slotFloor];
  if (!item || !item->type()) return;
  const Object* type = item->type();
  int cols = type->getCols(item->ori);
  int rows = type->getRows(item->ori);
  double divisor = std::max(cols, rows);
  if (cols >= 2 && rows >= 2) {
    // A large item spreads all its heat from one corner.
    GridLocation corner = item->ori <= 1 ? GridLocation{item->posX, item->posY}
                                         : GridLocation{item->posX + cols - 1, item->posY + rows - 1};
    if (corner != GridLocation{x, y}) return;
    divisor = 1;
  }
  bool cooler = type->subtype == stAirConditioner;
  auto [dx, dy] = Tile::getWallPosition(item->ori);
  GridLocation front{x + dx, y + dy};
  double spread = 0;
  double kept = 0;
  if (cooler) {
    spread = item->getPowered() > 0 ? kCoolingPerKW * type->kW : 0;
    front = GridLocation{x, y};
  } else if (type->subtype != stSolarPanel) {
    std::tie(spread, kept) = source.getGeneratedHeat(divisor);
  }
  Tile* frontTile = getTileAt(front.x, front.y);
  bool spreads = cooler;
  if (!spreads && frontTile) {
    const Item* facing = frontTile->items[slotFloor];
    spreads = !facing || (!isAirConditioner(facing) && !flowsFace(frontTile->heat.flow, source.heat.flow));
  }
  if (!spreads) {
    source.heat.set(x, y, spread + kept);
    source.heat.addReached(x, y);
    source.temperatureChanged = true;
    if (frontTile) {
      frontTile->heat.set(x, y, kBlockedMark);
      source.heat.addReached(front.x, front.y);
    }
    return;
  }
  source.heat.set(x, y, kept);
  source.heat.addReached(x, y);
  source.temperatureChanged = true;

  // Weights of the tiles met, on a per-grid scratch array stamped per walk.
  if (walkWeight.size() != tiles.size()) {
    walkWeight.assign(tiles.size(), 0);
    walkStamp.assign(tiles.size(), 0);
    walkSerial = 0;
  }
  if (++walkSerial == 0) {
    std::fill(walkStamp.begin(), walkStamp.end(), 0);
    walkSerial = 1;
  }
  walkOrder.clear();
  auto weigh = [&](GridLocation location, double weight) {
    size_t k = index(location.x, location.y);
    walkWeight[k] = weight;
    walkStamp[k] = walkSerial;
    walkOrder.push_back(location);
  };
  auto weighed = [&](GridLocation location) { return walkStamp[index(location.x, location.y)] == walkSerial; };
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++)
      if (getTileAt(item->posX + i, item->posY + j)) weigh(GridLocation{item->posX + i, item->posY + j}, kNoWeight);

  walkQueue.clear();
  walkQueue.push_back(front);
  double sum = 0;
  if (!cooler) {
    weigh(front, kFrontWeight);
    source.heat.addReached(front.x, front.y);
    sum = kFrontWeight;
  }
  bool ended = false;
  for (size_t q = 0; q < walkQueue.size() && !ended; q++) {
    GridLocation at = walkQueue[q];
    const Tile& from = tiles[index(at.x, at.y)];
    for (int i = 0; i < 4 && !ended; i++) {
      if (from.walls[i] != 0) continue;
      auto [sx, sy] = Tile::getWallPosition(i);
      GridLocation next{at.x + sx, at.y + sy};
      Tile* tile = getTileAt(next.x, next.y);
      if (!tile || weighed(next) || tile->indoor != from.indoor) continue;
      const Item* standing = tile->items[slotFloor];
      bool blocked = standing && (isAirConditioner(standing) || (tile->heat.flow <= 3 && tile->heat.flow == (i + 2) % 4));
      if (blocked) {
        if (!tile->heat.has(x, y)) {
          tile->heat.set(x, y, kBlockedMark);
          source.heat.addReached(next.x, next.y);
        }
        continue;
      }
      double w = 1 / (1 + getTileDistance(x, next.x, y, next.y));
      if (sum != 0 && std::fabs(w * spread / sum) < 1) {
        ended = true;
        break;
      }
      walkQueue.push_back(next);
      weigh(next, w);
      sum += w;
      source.heat.addReached(next.x, next.y);
    }
  }
  for (const GridLocation& location : walkOrder) {
    double weight = walkWeight[index(location.x, location.y)];
    if (weight == kNoWeight) continue;
    Tile& tile = tiles[index(location.x, location.y)];
    tile.heat.set(x, y, weight * spread / sum);
    tile.temperatureChanged = true;
  }
}

double Facility::getTileDust(int x, int y) const {
  TRACE("Facility::getTileDust");
  const Tile* tile = getTileAt(x, y);
  if (!tile) return 0;
  double base = Tile::getTileDustFactor(tile->floorType);
  double dust = base;
  for (int k = 0; k < 4; k++) {
    auto [dx, dy] = Tile::getWallPosition(k);
    const Tile* neighbour = getTileAt(x + dx, y + dy);
    if (!neighbour) continue;
    double factor = Tile::getTileDustFactor(neighbour->floorType);
    if (factor > base) dust += kDustNeighbourShare * (factor - base);
  }
  return dust;
}

void Facility::setItemDustOnTile(int x, int y) {
  TRACE("Facility::setItemDustOnTile");
  Tile* tile = getTileAt(x, y);
  if (!tile || !tile->items[slotFloor]) return;
  const SimContext& context = currentContext();
  tile->items[slotFloor]->setTileDustRecursive(getTileDust(x, y) * 0.01, context.now);
  if (!hasCompany()) return;
  std::map<Item*, std::map<Item*, double>> worn;
  updateWearOutForTile(GridLocation{x, y}, context.now, worn);
  if (!worn.empty()) alertWornOut(context, worn, context.now);
}
