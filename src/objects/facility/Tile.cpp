// One floor cell: item slots, walkability, walls, light, temperature, noise, generated heat and its save node.
#include "objects/facility/Tile.h"

#include <algorithm>
#include <cmath>

#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

namespace {

// Heat an ASIC or FPGA keeps once it produces this much or more.
constexpr double kMinerHotHeat = 40;

// Light below this is black; above, each level is 8 steps of brightness from 176.
constexpr int kDarkLight = -22;
// Example: light 5 gives 5 x 8 + 176 = 216; light 10 would give 256 and is capped at 255.
constexpr int kLightBase = 176;
constexpr int kLightStep = 8;

}  // namespace

double getAmbientTemperature(double climate) {
  TRACE("getAmbientTemperature");
  // Example: climate 0.5 gives 22 degrees, and climate 0 gives 2.
  return 40 * climate + 2;
}

void Tile::addItem(Item* item) {
  TRACE("Tile::addItem");
  if (!item) return;
  const Object* type = item->type();
  if (type && type->stacking == stackItOnWall)
    items[slotWallEven + item->ori % 2] = item;  // a negative ori keeps its sign: -1 and -3 land in slot 0
  else
    items[slotFloor] = item;
}

void Tile::removeItem(const Item* item) {
  TRACE("Tile::removeItem");
  // The loop goes through every slot without stopping, so an item held in more than one slot is
  // cleared from each of them.
  for (Item*& slot : items)
    if (slot == item) slot = nullptr;
}

Item* Tile::hasAnyItems() const {
  TRACE("Tile::hasAnyItems");
  for (Item* slot : items)
    if (slot) return slot;
  return nullptr;
}

int Tile::getItemIndex(const Item* item) const {
  TRACE("Tile::getItemIndex");
  for (int i = 0; i < kTileSlots; i++)
    if (items[i] == item) return i;
  return -1;
}

ItemSelector Tile::getItemToOverrideCursor(const Item* held) const {
  TRACE("Tile::getItemToOverrideCursor");
  // A held item that already sits on this tile gets no cursor override.
  if (held && getItemIndex(held) >= 0) return ItemSelector();
  const Object* heldType = held ? held->type() : nullptr;
  // Slots are tried in order 0, 1, 2, and the first item whose stacking the held type lets the
  // cursor show over wins. For a heap with contents, the last item in those contents becomes the
  // subitem.
  for (Item* slot : items) {
    if (!slot || !slot->type()) continue;
    if (heldType && !heldType->showCursorOver(slot->type()->stacking)) continue;
    ItemSelector selector;
    selector.item = slot;
    if (slot->type()->stacking == stackHeap && !slot->contents.empty()) selector.subitem = slot->contents.back();
    return selector;
  }
  return ItemSelector();
}

bool Tile::canPlaceTileOntoFloor(const Object* floorTile) const {
  TRACE("Tile::canPlaceTileOntoFloor");
  if (!floorTile || floorTile->subtype != stFloorTile) return false;
  int kind = floorTile->capacity;
  // Concrete goes only outdoors and kinds above floorFirstOutdoor go only indoors;
  // floorFirstOutdoor itself and every other kind are refused.
  if (kind == floorConcrete) return !indoor;
  if (kind > floorFirstOutdoor) return indoor;
  return false;
}

void Tile::clearWalls() {
  TRACE("Tile::clearWalls");
  std::fill(std::begin(walls), std::end(walls), 0);
}

int Tile::getNumberOfWalls() const {
  TRACE("Tile::getNumberOfWalls");
  return static_cast<int>(std::count_if(std::begin(walls), std::end(walls), [](int32_t w) { return w != 0; }));
}

std::pair<int, int> Tile::getWallPosition(int side) {
  switch (side) {
    case 0: return {0, -1};
    case 1: return {-1, 0};
    case 2: return {0, 1};
    case 3: return {1, 0};
    default: return {0, 0};
  }
}

int Tile::getLightAsByte() const {
  TRACE("Tile::getLightAsByte");
  if (light < kDarkLight) return 0;
  return std::min(255, light * kLightStep + kLightBase);
}

double Tile::getTemperature(double climate, bool forDisplay) const {
  TRACE("Tile::getTemperature");
  double t = getAmbientTemperature(climate) + heat.sum();
  // Example: t = -400 shows as (-400 + 100) / 3 - 100 = -200. At t = -610 the same formula gives
  // -270, so the pinned value below that meets the curve without a jump.
  if (!forDisplay || t > kDisplayCompressAbove) return t;
  if (t < kDisplayFloorRaw) return kDisplayFloor;
  return (t - kDisplayCompressAbove) / 3 + kDisplayCompressAbove;
}

double Tile::getNoise() const {
  TRACE("Tile::getNoise");
  return noise.sumNoise();
}

std::pair<double, double> Tile::getGeneratedHeat(double divisor) {
  TRACE("Tile::getGeneratedHeat");
  double blown = 0;
  double kept = 0;
  Item* standing = items[slotFloor];
  if (standing) {
    standing->recursiveIterate([&](Item& item) {
      const Object* type = item.type();
      // Only PCs, ASICs and FPGAs add heat, whether they are the standing item or nested inside
      // it; every other item is passed over.
      if (!type || (type->subtype != stPC && type->subtype != stASIC && type->subtype != stFPGA)) return true;
      double h = item.getGeneratedHeat();
      // PCs, and miners below kMinerHotHeat, split their heat by the fan share: h = 100 with a
      // share of 0.6 blows 60 and keeps 40.
      if (type->subtype == stPC || h < kMinerHotHeat) {
        double share = item.getFanHeatRemoved();
        blown += share * h;
        kept += h - share * h;
      } else {
        bool asic = type->subtype == stASIC;
        // Integer parts taken as doubles, so no heat figure can overflow a conversion.
        double k = std::trunc((asic ? 10 : 30) * item.getOverclock01());
        double held = std::min(k + (asic ? 30 : 40), std::trunc(k + (asic ? 20 : 30) + h / 30));
        kept += held;
        blown += h - held;
      }
      return true;
    });
    // The flow changes only when something produced heat; otherwise the tile keeps its previous
    // flow.
    if (blown > 0 || kept > 0) heat.flow = standing->ori;
  }
  return {blown / divisor, kept / divisor};
}

std::unique_ptr<Storage> Tile::save() const {
  TRACE("Tile::save");
  auto node = std::make_unique<Storage>();
  node->values.reserve(8, 96);
  node->setBool("in", indoor);
  node->setInt("gfx", floorType);
  node->setInt("lf", light);
  node->setInt("pc", personCount);
  static const char* const kWallKeys[4] = {"w0", "w1", "w2", "w3"};
  // Every side is written, also 0, so a load reads each wall back exactly.
  for (int i = 0; i < 4; i++) node->setInt(kWallKeys[i], walls[i]);
  node->setObject("tempC", heat.save());
  return node;
}

void Tile::load(const Storage& node) {
  TRACE("Tile::load");
  indoor = node.getInt("in", indoor ? 1 : 0) != 0;
  floorType = static_cast<int16_t>(node.getInt("gfx", floorType));
  light = static_cast<int16_t>(node.getInt("lf", light));
  personCount = static_cast<int16_t>(node.getInt("pc", personCount));
  static const char* const kWallKeys[4] = {"w0", "w1", "w2", "w3"};
  // Unlike the other fields, a missing wall key reads as 0 instead of keeping the present wall.
  for (int i = 0; i < 4; i++) walls[i] = node.getInt(kWallKeys[i], 0);
  // A missing "tempC" gives a null node, which Spread::load ignores, so the heat is left as it
  // was.
  heat.load(node.getObject(std::string_view("tempC")));
}
