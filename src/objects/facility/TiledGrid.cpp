// The floor grid: sizing, walkability and step costs for the path search, and the floor fill.
#include "objects/facility/TiledGrid.h"

#include "core/Trace.h"

namespace {

constexpr int kNewGridSize = 12;
constexpr int kNewGridLevels = 6;

}  // namespace

TiledGrid::TiledGrid() { setSize(kNewGridSize, kNewGridSize, kNewGridLevels); }

void TiledGrid::setSize(int newSizeX, int newSizeY, int newSizeH) {
  TRACE("TiledGrid::setSize");
  tiles.clear();
  sizeX = newSizeX > 0 && newSizeY > 0 ? newSizeX : 0;
  sizeY = newSizeX > 0 && newSizeY > 0 ? newSizeY : 0;
  sizeH = newSizeH;
  tiles.resize(static_cast<size_t>(sizeX) * static_cast<size_t>(sizeY));
}

// Hot path of the path search: no trace scope, no allocation, one map lookup at most.
double TiledGrid::cost(GridLocation a, GridLocation b) const {
  const Tile* c1 = getTileAt(b.x, a.y);
  const Tile* c2 = getTileAt(a.x, b.y);
  if (!c1 || !c2) return kStepOffGrid;
  double total = kStepStraight;
  if (a.x != b.x && a.y != b.y) {
    total = kStepDiagonal;
    if (c1->items[slotFloor]) total += kStepPastCorner;
    if (c2->items[slotFloor]) total += kStepPastCorner;
  }
  if (c1->indoor != c2->indoor) total += kStepAcrossBorder;
  if (const Tile* target = getTileAt(b.x, b.y)) {
    if (const Item* standing = target->items[slotFloor]) {
      const GridLocation* recorded = findIgnored(standing);
      if (recorded && *recorded != b) total += kStepIgnoredElsewhere;
    } else if (target->personCount > 0) {
      total += kStepPerPerson * target->personCount;
    }
  }
  return total;
}

// Depth first over the eight neighbours (dx outer, dy inner, both -1..1), descending into each new
// neighbour before trying the next one, as a recursive walk would; an explicit stack keeps the call
// stack flat on any floor size. Walls do not stop the fill, the indoor flag does; the start tile is
// never collected; a blocked tile is visited but neither expanded nor collected.
void TiledGrid::floodFillFloors(int x, int y, std::vector<GridLocation>& out, bool indoorFlag, int floorType) const {
  TRACE("TiledGrid::floodFillFloors");
  const Tile* start = getTileAt(x, y);
  if (!start || start->indoor != indoorFlag) return;
  std::vector<bool> visited(tiles.size(), false);
  visited[index(x, y)] = true;
  // Each frame: the tile being expanded and the next neighbour number (0..8) to try.
  struct Frame {
    int x, y, next;
  };
  std::vector<Frame> stack{{x, y, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next > 8) {
      stack.pop_back();
      continue;
    }
    int n = frame.next++;
    int dx = n / 3 - 1;
    int dy = n % 3 - 1;
    if (dx == 0 && dy == 0) continue;
    int nx = frame.x + dx;
    int ny = frame.y + dy;
    const Tile* tile = getTileAt(nx, ny);
    if (!tile || visited[index(nx, ny)] || tile->indoor != indoorFlag) continue;
    visited[index(nx, ny)] = true;
    if (!tile->isWalkable()) continue;
    if (!tile->items[slotFloor] && tile->floorType != floorType) out.push_back(GridLocation{nx, ny});
    stack.push_back(Frame{nx, ny, 0});  // invalidates frame; it is not used again this round
  }
}
