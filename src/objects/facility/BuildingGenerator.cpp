// Building generation and the grid rules around it: shapes, the door, fixed objects, light, value and rent, supporting walls.
#include "objects/facility/Facility.h"

#include <algorithm>
#include <cmath>

#include "core/CircularLog.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

namespace {

// Floor types a generated building may get, drawn by index.
constexpr int kGeneratedFloors[] = {1, 2, 3, 5};
// Every generated building and the empty plot get this many levels in setSize.
constexpr int kLevels = 6;
// The empty plot is a 28 x 38 grid with a single 4 x 4 building of floor type 8 at its corner.
constexpr int kEmptyPlotWidth = 28;
constexpr int kEmptyPlotDepth = 38;
constexpr int kEmptyPlotBuilding = 4;
constexpr int kEmptyPlotFloor = 8;
// The pavement courtyard of shape 10 is a square of this side.
constexpr int kCourtyardSide = 6;
// The light of an indoor tile with no walled tile within this many tiles straight.
constexpr int kLightRings = 4;
// Light for an indoor tile with no walls of its own and no walled tile within kLightRings. Walls
// nearer than that give ring + 4, that is 5 to 8.
constexpr int kLightOpen = 10;
// A 10 x 10 grid is worth 100 x 920 = 92,000 plus half of each tile's floor price. That sum is
// scaled by the regional realEstate price over 300, and the rent is 0.4% of the result.
constexpr double kValuePerTile = 920;
constexpr double kFloorPriceShare = 0.5;
constexpr double kRegionalValueDivisor = 300;
constexpr double kRentPerValue = 0.004;
constexpr int floorPressurePlate = 6;
constexpr int floorPressurePlateLit = 14;

}  // namespace

// Gives 0.08 to 0.12 USD per kWh in steps of 0.01.
double Facility::electricityPriceDraw() {
  TRACE("Facility::electricityPriceDraw");
  return randomInt(0, 4) * 0.01 + 0.08;
}

// A shape outside 0 to kLastShape is logged and refused before any field of the facility changes.
bool Facility::create(int shape, int sizeClass, const Object* doorType, const BuildingPrices& prices) {
  TRACE("Facility::create");
  if (shape < 0 || shape > kLastShape) {
    gAppLog.log("ERROR: Building shape " + std::to_string(shape) + " does not exist; no building generated.");
    return false;
  }
  int a = sizeClass;
  building.thumbnailSize = a;
  building.initialShape = shape;
  meter.kWhPriceUSD = electricityPriceDraw();
  int b = 0;
  // Redraws until the floor differs from lastGeneratedFloor, so two generations in a row never
  // share a floor type.
  do {
    b = kGeneratedFloors[randomInt(0, 3)];
  } while (b == lastGeneratedFloor);
  lastGeneratedFloor = b;
  building.initialTileType = b;
  // Example for size class 0 with c = 7: d is drawn from 12 to 16, say 14. Then o = min(7 - 0 - 2,
  // 7) = 5 and t = min(5, 6) = 5. For class 2 with c = 19 and d = 40: o = min(13, 20) = 13 and t
  // is capped at 6.
  int c = randomInt(6 * a + 6, 6 * a + 8);
  int d = randomInt(2 * (c - a) - 2, 2 * (c + a) + 2);
  int o = std::min(c - 2 * a - 2, d / 2);
  int t = std::min(o, 6);
  struct Rect {
    int x, y, w, h;
  };
  // Sets the grid size first, then lays every rectangle with floor b. Overlapping rectangles
  // simply share tiles, which is how the two-part shapes are joined.
  auto build = [&](int width, int depth, std::initializer_list<Rect> rects) {
    setSize(width, depth, kLevels);
    for (const Rect& r : rects) addBuilding(r.x, r.y, r.w, r.h, b);
  };
  switch (shape) {
    case 0: build(c, c, {{0, 0, c, c}}); break;
    case 1: build(d, c, {{0, 0, d, c}}); break;
    case 2: build(d + 2, d + 2, {{0, 0, d, c}, {0, 0, c, d}}); break;
    case 3: build(c + o + 2, c + d + 2, {{0, 0, c, c + d}, {0, 0, c + o, c}}); break;
    case 4: build(d, d, {{o, 0, d - o, d}, {0, o, d, d - o}}); break;
    case 5: build(d, c + d, {{o, 0, d - o, c + d}, {0, d, d, c}}); break;
    case 6: build(c + d + 2, c + t + 2, {{0, 0, c + d, c}, {c, 0, t, c + t}}); break;
    case 7: build(c + t, c + d, {{t, 0, c, c + d}, {0, d - t + 1, c + t, c}}); break;
    case 8: build(c + d + 2, c + t + 2, {{0, 0, c + d, c}, {d, 0, c, c + t}}); break;
    case 9: build(2 * c + 2, c + d + 2, {{0, 0, 2 * c, c}, {0, 0, c, c + d}, {0, 2 * c, c + t, d - c}}); break;
    case 10:
      // The courtyard covers tiles c-2 to c+3 on each axis. Their midpoint c + 0.5 is the middle
      // of the 2c + 2 grid.
      build(2 * c + 2, 2 * c + 2, {{0, 0, 2 * c + 2, 2 * c + 2}});
      addBuilding(c - 2, c - 2, kCourtyardSide, kCourtyardSide, floorPavement);
      break;
  }
  // The result reports only whether a door was placed. The value is computed either way, with
  // setRent true, so a new offer always gets a rent.
  bool doorPlaced = addDoor(doorType, prices);
  updateValue(true, prices);
  return doorPlaced;
}

bool Facility::createEmptyPlot(const Object* doorType, const BuildingPrices& prices) {
  TRACE("Facility::createEmptyPlot");
  building.initialShape = 0;
  building.thumbnailSize = 0;
  building.initialTileType = kEmptyPlotFloor;
  meter.kWhPriceUSD = electricityPriceDraw();
  setSize(kEmptyPlotWidth, kEmptyPlotDepth, kLevels);
  addBuilding(0, 0, kEmptyPlotBuilding, kEmptyPlotBuilding, kEmptyPlotFloor);
  bool doorPlaced = addDoor(doorType, prices);
  updateValue(true, prices);
  return doorPlaced;
}

// n is the door's width in orientation 0. A top-edge candidate at i needs indoor tiles from i-1 to
// i+n on row 0: the door's span plus one tile on each side. Left-edge candidates do the same down
// column 0. For example, n = 2 at i = 3 needs x = 2 to 5 indoor.
bool Facility::addDoor(const Object* doorType, const BuildingPrices& prices) {
  TRACE("Facility::addDoor");
  if (!doorType) {
    gAppLog.log("ERROR: Building " + building.name + " has no door type; no door placed.");
    return false;
  }
  int n = doorType->getCols(0);
  auto indoorRun = [&](int fixed, int from, int to, bool alongTop) {
    for (int k = from; k <= to; k++) {
      const Tile* tile = alongTop ? getTileAt(k, fixed) : getTileAt(fixed, k);
      if (!tile || !tile->indoor) return false;
    }
    return true;
  };
  std::vector<GridLocation> candidates;
  // The bound i < sizeX - n keeps i + n inside the grid.
  for (int i = 1; i < sizeX - n; i++)
    if (indoorRun(0, i - 1, i + n, true)) candidates.push_back(GridLocation{i, 0});
  for (int i = 1; i < sizeY - n; i++)
    if (indoorRun(0, i - 1, i + n, false)) candidates.push_back(GridLocation{0, i});
  if (candidates.empty()) {
    gAppLog.log("ERROR: Building " + building.name + " has no stretch of wall for a door; no door placed.");
    return false;
  }
  GridLocation chosen = candidates[static_cast<size_t>(randomInt(0, static_cast<int32_t>(candidates.size()) - 1))];
  // Top-edge candidates always have x of at least 1, so x == 0 marks a left-edge candidate. That
  // candidate gets orientation 1.
  setupObject(doorType, prices, chosen.x == 0 ? 1 : 0, chosen.x, chosen.y, 0);
  return true;
}

// Returns null for a missing type without adding anything. The position fields are set before
// setItemTiles, which places the item by them. Light is then recomputed over the item's footprint
// in its orientation.
Item* Facility::setupObject(const Object* type, const BuildingPrices& prices, int orientation, int x, int y, int h) {
  TRACE("Facility::setupObject");
  if (!type) return nullptr;
  Item* item = new Item(const_cast<Object*>(type));  // the catalogue's object, never owned or changed
  item->name = type->name;
  item->purchase(prices.now);
  item->setShopPriceUSD(prices.now, prices.hardwarePrices);
  items.push_back(item);
  item->ori = static_cast<int16_t>(orientation);
  item->posX = static_cast<int16_t>(x);
  item->posY = static_cast<int16_t>(y);
  item->posH = static_cast<int16_t>(h);
  setItemTiles(item);
  updateLights(x, y, x + type->getCols(orientation), y + type->getRows(orientation));
  return item;
}

// Outdoor and missing tiles keep their light. A tile with walls gets 5 minus its wall count, so
// one wall gives 4. An open tile looks straight out in four directions, one ring at a time up to
// 4. The first ring holding a walled tile sets ring + 4, and the loop then stops because light no
// longer equals kLightOpen.
void Facility::updateLights(int x0, int y0, int x1, int y1) {
  TRACE("Facility::updateLights");
  for (int x = x0; x < x1; x++)
    for (int y = y0; y < y1; y++) {
      Tile* tile = getTileAt(x, y);
      if (!tile || !tile->indoor) continue;
      int walls = tile->getNumberOfWalls();
      if (walls > 0) {
        tile->light = static_cast<int16_t>(5 - walls);
        continue;
      }
      int light = kLightOpen;
      for (int ring = 1; ring <= kLightRings && light == kLightOpen; ring++)
        for (int k = 0; k < 4; k++) {
          auto [dx, dy] = Tile::getWallPosition(k);
          const Tile* near = getTileAt(x + dx * ring, y + dy * ring);
          if (near && near->getNumberOfWalls() > 0) {
            light = ring + 4;
            break;
          }
        }
      tile->light = static_cast<int16_t>(light);
    }
  // An item larger than one tile is lit evenly: each of its tiles takes the average.
  for (int x = x0; x < x1; x++)
    for (int y = y0; y < y1; y++) {
      const Tile* tile = getTileAt(x, y);
      if (!tile) continue;
      for (const Item* item : tile->items) {
        // Only items anchored inside the updated rectangle are averaged, each once, at its own
        // origin tile.
        if (!item || !item->type() || item->posX != x || item->posY != y) continue;
        int cols = item->type()->getCols(item->ori);
        int rows = item->type()->getRows(item->ori);
        if (cols * rows <= 1) continue;
        int sum = 0;
        int count = 0;
        for (int i = 0; i < cols; i++)
          for (int j = 0; j < rows; j++)
            if (const Tile* part = getTileAt(x + i, y + j)) {
              sum += part->light;
              count++;
            }
        // The anchor tile exists, so count is at least 1. Integer division truncates: lights 4 and
        // 7 under a 2 x 1 item both become 5.
        for (int i = 0; i < cols; i++)
          for (int j = 0; j < rows; j++)
            if (Tile* part = getTileAt(x + i, y + j)) part->light = static_cast<int16_t>(sum / count);
      }
    }
}

// Rent is only reset when setRent is true, so later value updates keep the agreed rent.
void Facility::updateValue(bool setRent, const BuildingPrices& prices) {
  TRACE("Facility::updateValue");
  int indoor = 0;
  double value = static_cast<double>(sizeX) * sizeY * kValuePerTile;
  for (const Tile& tile : tiles) {
    if (tile.indoor) indoor++;
    value += kFloorPriceShare * Tile::getTilePrice(tile.floorType);
  }
  building.indoorTiles = indoor;
  building.valueUSD = value * prices.realEstate / kRegionalValueDivisor;
  if (setRent) building.rentUSD = building.valueUSD * kRentPerValue;
}

// Looks at the tile below (y + 1) for walls of orientation 0 and the tile to the right (x + 1) for
// orientation 1. It returns the first such wall item in the wall slots of an indoor neighbour, or
// null.
Item* Facility::wouldDestroySupportingWallByPlacingIndoorTile(int x, int y) const {
  TRACE("Facility::wouldDestroySupportingWallByPlacingIndoorTile");
  for (int i = 0; i < 2; i++) {
    const Tile* tile = i == 0 ? getTileAt(x, y + 1) : getTileAt(x + 1, y);
    if (!tile || !tile->indoor) continue;
    for (int slot = slotWallEven; slot <= slotWallOdd; slot++)
      if (Item* item = tile->items[slot]; item && item->ori == i) return item;
  }
  return nullptr;
}

// A diagonal step lights the two tiles flanking it. For a person at (3.5, 2.5) those are (3, 3)
// and (4, 2). Otherwise it lights the target tile and the tile under the person. Only unlit
// pressure plates change.
void Facility::highlightFloor(const Person& person, bool diagonal, GridLocation tile) {
  TRACE("Facility::highlightFloor");
  GridLocation lit[2];
  if (diagonal) {
    lit[0] = GridLocation{static_cast<int>(std::floor(person.x)), static_cast<int>(std::ceil(person.y))};
    lit[1] = GridLocation{static_cast<int>(std::ceil(person.x)), static_cast<int>(std::floor(person.y))};
  } else {
    lit[0] = tile;
    lit[1] = GridLocation{static_cast<int>(std::floor(person.x)), static_cast<int>(std::floor(person.y))};
  }
  for (const GridLocation& location : lit)
    if (Tile* t = getTileAt(location.x, location.y); t && t->floorType == floorPressurePlate)
      t->floorType = floorPressurePlateLit;
}
