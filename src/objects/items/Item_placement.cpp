// Where items go inside racks, frames, shelves and on desks; taking them out; drawing order; desk checks.
#include <vector>

#include "core/Translator.h"
#include "objects/items/Item.h"

namespace {

// The occupancy grid of findRackSpace: one byte per twelfth (column along the holder, row of height),
// holding the stacking number of the child covering it. Kept for the whole run, cleared at every call.
std::vector<uint8_t> rackGrid;

// The column of a child along its holder. findRackSpace stores the column in posY when the
// holder's ori is odd and in posX otherwise, so the sum reads it back whichever axis holds it.
int placeAlong(const Item& item) { return item.posX + item.posY; }

}  // namespace

// Desks are handled apart from every other holder. For other holders a W×H occupancy grid is built
// from the contents, and the scan returns the first free, supported w×h block: lowest row first,
// then lowest column. `ignored` is left out of the grid so that an item being moved does not block
// its own spot.
PlacementCheck Item::findRackSpace(const Object* placed, const Item* ignored) {
  TRACE("Item::findRackSpace");
  PlacementCheck check;
  const Object* holder = type();
  if (!holder || !placed) return check;

  if (holder->subtype == stDesk) {
    if (placed->type != itCaseFrame || placed->subtype != stPC) {
      check.reason = translate("Only PC computers can be placed onto workstations", "reason cannot place item");
      return check;
    }
    // Six columns or fewer fit flat on the desk. A 6-column case is accepted, while a 7-column one
    // falls through to the "too big" reasons.
    if (placed->sizeColsU <= 6) {
      // `ignored` is skipped here as well, so moving the desk's own computer is not refused as a
      // second one.
      for (const Item* child : contents)
        if (child != ignored && child->type() && child->type()->type == itCaseFrame) {
          check.reason = translate("Only one computer per workstation allowed", "reason cannot place item");
          return check;
        }
      check.allowed = true;
      check.target = this;
      // A desk position is fixed by the desk's orientation and does not depend on any grid.
      setDesktopPosition(placed, ori, check.posX, check.posY, check.posH);
      return check;
    }
    // A type with a tilted form gets the hint to rotate rather than the advice to use another
    // case.
    if (!placed->tiltObject.empty())
      check.reason = translate("Base is too big to fit. Rotate into tower configuration?",
                               "reason cannot place item. rotate PC into vertical position");
    else
      check.reason = translate("Too big to fit on the desk. Use PC with standard ATX Tower", "reason cannot place item");
    return check;
  }

  bool heap = holder->stacking == stackHeap;
  // The default reason is set before the search, so a search that finds nothing reports it. It is
  // overwritten later by the shelf-spacing or support reasons.
  check.reason = heap ? translate("Tile full", "reason cannot place item")
                      : translate("Cannot fit inside", "reason cannot place item");

  const int W = holder->sizeColsU;
  const int H = holder->sizeHeightU;
  // A holder type without room, or one too large for any floor (a broken mod type), takes nothing.
  if (W <= 0 || H <= 0 || static_cast<long long>(W) * H > (1 << 20)) return check;
  // `assign` clears the grid on every call. Cells are stored row by row, W per row.
  rackGrid.assign(static_cast<size_t>(W) * H, 0);
  auto cell = [W](int column, int row) -> uint8_t& { return rackGrid[static_cast<size_t>(row) * W + column]; };

  bool hasShelf = false;
  for (const Item* child : contents) {
    const Object* c = child->type();
    if (child == ignored || !c) continue;
    if (c->stacking == stackShelf) hasShelf = true;
    for (int i = 0; i < c->sizeColsU; i++)
      for (int j = 0; j < c->sizeHeightU; j++) {
        int column = placeAlong(*child) + i;
        int row = child->posH + j;
        // A child reaching outside the holder (a damaged save, a changed mod type) marks only what lies inside.
        if (column >= 0 && column < W && row >= 0 && row < H) cell(column, row) = static_cast<uint8_t>(c->stacking);
      }
  }

  // This pass only changes the message and never blocks placement. It walks each column bottom-up:
  // an empty cell clears `resting`, and a shelf cell met while not resting replaces the reason.
  // For example, rows [empty, empty, shelf] trigger it, while [item, shelf] does not.
  if (hasShelf) {
    bool done = false;
    for (int column = 0; column < W && !done; column++) {
      bool resting = true;
      for (int row = 0; row < H; row++) {
        uint8_t value = cell(column, row);
        if (value == 0) {
          if (resting) resting = false;
        } else if (value == stackShelf) {
          if (!resting) {
            check.reason = translate("Cannot fit inside. Check shelf spacing?", "reason cannot place item");
            done = true;
            break;
          }
          resting = true;
        }
      }
    }
  }

  const int w = placed->sizeColsU;
  const int h = placed->sizeHeightU;
  // If the placed item is taller or wider than the holder, the bounds go negative, the loops do
  // not run, and the default reason stands. For example, with W=10 and w=4, x runs from 0 to 6.
  for (int y = 0; y <= H - h; y++)
    for (int x = 0; x <= W - w; x++) {
      bool free = true;
      for (int i = 0; i < w && free; i++)
        for (int j = 0; j < h && free; j++)
          if (cell(x + i, y + j) != 0) free = false;
      if (!free) continue;
      // An item is supported when it stands on the floor row, or when it spans the full width of a
      // non-heap holder. Otherwise every cell beneath it must be occupied by something other than
      // stackItOnTop.
      bool supported = y == 0 || (w >= W && !heap);
      if (!supported) {
        supported = true;
        for (int i = 0; i < w && supported; i++) {
          uint8_t below = cell(x + i, y - 1);
          if (below == 0 || below == stackItOnTop) supported = false;
        }
      }
      if (!supported) {
        check.reason = heap ? translate("Cannot stack.", "reason cannot place item")
                            : translate("No support underneath. Use shelves.", "reason cannot place item");
        // The scan goes on to later spots, so the reason left behind belongs to the last
        // unsupported free spot.
        continue;
      }
      check.allowed = true;
      check.target = this;
      check.posH = static_cast<int16_t>(y);
      if (ori & 1)
        check.posY = static_cast<int16_t>(x);
      else
        check.posX = static_cast<int16_t>(x);
      return check;
    }
  return check;
}

// h is always 14. Orientations 2 and 3 are anchored from the far end: cols 6 gives 25-6=19. For an
// orientation outside 0..3, x and y are left as they were, but h is still set.
void Item::setDesktopPosition(const Object* pc, int deskOrientation, int16_t& x, int16_t& y, int16_t& h) {
  TRACE("Item::setDesktopPosition");
  h = 14;
  int cols = pc ? pc->sizeColsU : 0;
  switch (deskOrientation) {
    case 0: x = 1; y = 0; break;
    case 1: x = 0; y = 1; break;
    case 2: x = static_cast<int16_t>(25 - cols); y = 12; break;
    case 3: x = 13; y = static_cast<int16_t>(25 - cols); break;
    default: break;
  }
}

// Returns false as soon as any child reaches above `height`. Otherwise it returns true only when
// the children whose tops are exactly at `height` cover every column. For example, with height 4,
// a child at posH 2 that is 3 rows tall has top 5 and gives false. A holder without a type has W=0
// and yields true once no child is taller.
bool Item::spanIsFullAtHeight(int height) const {
  TRACE("Item::spanIsFullAtHeight");
  const Object* holder = type();
  int W = holder ? holder->sizeColsU : 0;
  std::vector<bool> covered(W > 0 ? W : 0, false);
  for (const Item* child : contents) {
    const Object* c = child->type();
    if (!c) continue;
    int top = child->posH + c->sizeHeightU;
    if (height < top) return false;
    if (top != height) continue;
    for (int i = 0; i < c->sizeColsU; i++) {
      int column = placeAlong(*child) + i;
      if (column >= 0 && column < W) covered[column] = true;
    }
  }
  for (bool column : covered)
    if (!column) return false;
  return true;
}

// A child is blocked only by a non-shelf item that rests exactly on its top and shares a column.
// For example, a child at columns 2..4 is blocked by an item at 4..5 whose posH equals the child's
// top. Components and items of unknown type can always be removed.
bool Item::canRemove(const Item* child) const {
  TRACE("Item::canRemove");
  const Object* k = child ? child->type() : nullptr;
  if (!type() || !k || child->isComponent(false)) return true;
  int from = placeAlong(*child);
  int to = from + k->sizeColsU - 1;
  for (const Item* other : contents) {
    const Object* q = other->type();
    if (other == child || !q) continue;
    if (other->posH != child->posH + k->sizeHeightU) continue;
    int otherFrom = placeAlong(*other);
    int otherTo = otherFrom + q->sizeColsU - 1;
    if (otherFrom <= to && from <= otherTo && q->stacking != stackShelf) return false;
  }
  return true;
}

// Takes the child out of contents and gives ownership to the caller. No check on the child is made
// here.
std::unique_ptr<Item> Item::removeComponentWhichCannotBeInHeap(Item* child) {
  TRACE("Item::removeComponentWhichCannotBeInHeap");
  return contents.take(child);
}

// The checks run in order: a case-frame child, a drive, a running install, an OS, power. It
// returns true only for a powered PC that has an OS and no install running. Any other outcome only
// raises `status`, so across several desks the caller is left with the highest-ranked problem and
// where it was.
bool Item::canWorkAtDesk(int& status, int& deskX, int& deskY) {
  TRACE("Item::canWorkAtDesk");
  Item* pc = nullptr;
  for (Item* child : contents)
    if (child->type() && child->type()->type == itCaseFrame) {
      pc = child;
      break;
    }
  if (!pc) {
    upgradeDeskStatus(status, deskNoComputer, deskX, deskY);
    return false;
  }
  Item* installing = nullptr;
  Item* lastDrive = nullptr;
  std::string system;
  // lastDrive is left null when the PC holds no HDD, which is what the next check reads.
  pc->getInstallingOS(&installing, nullptr, &system, &lastDrive);
  if (!lastDrive) {
    upgradeDeskStatus(status, deskNoDrive, deskX, deskY);
    return false;
  }
  if (installing) {
    upgradeDeskStatus(status, deskInstalling, deskX, deskY);
    return false;
  }
  if (!system.empty()) {
    if (pc->getPowered() != 0) return true;
    upgradeDeskStatus(status, deskSwitchedOff, deskX, deskY);
    return false;
  }
  upgradeDeskStatus(status, deskNoSystem, deskX, deskY);
  return false;
}

// A status equal to the current one does not replace it, so the first desk reporting a status
// keeps the position.
void Item::upgradeDeskStatus(int& status, int newStatus, int& deskX, int& deskY) const {
  TRACE("Item::upgradeDeskStatus");
  if (newStatus <= status) return;
  status = newStatus;
  deskX = posX;
  deskY = posY;
}

bool Item::isMovedByConstruction() const {
  TRACE("Item::isMovedByConstruction");
  const Object* t = type();
  return t && (t->subtype == stFloorTile || t->subtype == stDoor);
}

// The footprint is grown by one tile on every side, inclusive. For example, posX 5 with cols 2
// accepts x from 4 to 7.
bool Item::isWithinGrownFootprint(int x, int y) const {
  TRACE("Item::isWithinGrownFootprint");
  const Object* t = type();
  if (!t) return false;
  int cols = t->getCols(ori);
  int rows = t->getRows(ori);
  return posX - 1 <= x && x <= posX + cols && posY - 1 <= y && y <= posY + rows;
}

// a goes first when b's rectangle misses the rectangle from the origin to a's far corner. For
// example, if a covers columns 0..1 and row 0 (far corner (2,1)) and b starts at column 3, they do
// not intersect, so a is drawn first. An a of unknown type is never first; against a b of unknown
// type, a is always first.
bool Item::isDrawnBefore(const Item* a, const Item* b) {
  const Object* ta = a->type();
  const Object* tb = b->type();
  if (!ta) return false;
  if (!tb) return true;
  // b's rectangle against the rectangle from the origin to a's far corner.
  int bx = placeAlong(*b), by = b->posH, bw = tb->sizeColsU, bh = tb->sizeHeightU;
  int farX = placeAlong(*a) + ta->sizeColsU, farY = a->posH + ta->sizeHeightU;
  bool intersects = bx < farX && 0 < bx + bw && by < farY && 0 < by + bh;
  return !intersects;
}

void Item::sortContentsForDrawing() {
  TRACE("Item::sortContentsForDrawing");
  // The order is not a strict weak ordering for every arrangement, so a plain insertion sort is used:
  // it never reads outside the list whatever the comparator answers, and keeps equal items in place.
  auto& list = contents.owned();
  // Each item moves left past every predecessor it must be drawn before. It stops at the first one
  // it need not precede.
  for (size_t i = 1; i < list.size(); i++) {
    std::unique_ptr<Item> moving = std::move(list[i]);
    size_t j = i;
    while (j > 0 && isDrawnBefore(moving.get(), list[j - 1].get())) {
      list[j] = std::move(list[j - 1]);
      j--;
    }
    list[j] = std::move(moving);
  }
}

// Values outside the known origins give "Unknown " followed by the number.
std::string origin2string(int origin) {
  TRACE("origin2string");
  switch (origin) {
    case originStorage: return "Storage";
    case originShop: return "Shop";
    case originFacility: return "Facility";
    case originBuild: return "Build";
    case originSoftware: return "Software";
    default: return "Unknown " + std::to_string(origin);
  }
}
