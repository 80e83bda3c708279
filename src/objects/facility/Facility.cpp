// The facility record: construction, destruction, the debug dump and the grid part of its save node.
#include "objects/facility/Facility.h"

#include <cstdio>
#include <string>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Storage.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "objects/items/Item.h"

namespace {

// The level count the constructor gives the empty grid; a load replaces it with the saved "sizeH".
constexpr int kSavedLevels = 6;
// Indent of the children of a top-level item in the dump, and the step below that.
constexpr int kDumpFirstIndent = 30;
constexpr int kDumpIndentStep = 8;

// "%2d" right-aligns in a width of two, so 7 becomes " 7" and 12 stays "12"; wider values keep all
// their digits, and 16 bytes holds any int.
std::string padded2(int value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%2d", value);
  return text;
}

}  // namespace

// Starts as a 0 x 0 grid that already has kSavedLevels levels.
Facility::Facility() {
  TRACE("Facility::Facility");
  setSize(0, 0, kSavedLevels);
}

// The floor list holds raw pointers the facility owns, so each item is deleted here before the
// list is cleared; the people are unique_ptrs and are freed by clear.
Facility::~Facility() {
  TRACE("Facility::~Facility");
  for (Item* item : items) delete item;
  items.clear();
  people.clear();
}

// The back-pointer is set before the move, since person is empty afterwards; the returned pointer
// stays owned by people. person must not be null.
Person* Facility::addPerson(std::unique_ptr<Person> person) {
  TRACE("Facility::addPerson");
  person->facility = this;
  people.push_back(std::move(person));
  return people.back().get();
}

// Indent 0 marks a floor item and writes no "- " marker. Its children go to 30, theirs to 38, then
// 46, and so on. A null item writes nothing.
void dumpItem(const Item* item, int indent, double time) {
  TRACE("dumpItem");
  if (!item) return;
  gAppLog << std::string(static_cast<size_t>(indent), ' ');
  if (indent > 0) gAppLog << "- ";
  item->dump(time);
  for (const Item* child : item->contents) dumpItem(child, indent == 0 ? kDumpFirstIndent : indent + kDumpIndentStep, time);
}

void Facility::dump() const {
  TRACE("Facility::dump");
  // Read once, so every item of the dump is shown at the same time.
  const double now = currentContext().now;
  // x is the outer loop, so the tiles come column by column.
  for (int x = 0; x < sizeX; x++)
    for (int y = 0; y < sizeY; y++) {
      const Tile& tile = tiles[index(x, y)];
      gAppLog << "Tile: " << padded2(x) << "," << padded2(y) << " heat (";
      // Only positive contributions are listed, each with the coordinates of the tile it comes
      // from.
      for (const auto& [source, value] : tile.heat.contributions)
        if (value > 0) gAppLog << " " << source.x << "," << source.y << ":" << formatNumber(value, 0);
      gAppLog << ")";
      // A tile with no item ends its line here; when items follow, the item dumps write the rest
      // of the output.
      bool open = true;
      for (int k = 0; k < kTileSlots; k++) {
        if (!tile.items[k]) continue;
        gAppLog << "\n items[" << k << "]: ";
        dumpItem(tile.items[k], 0, now);
        open = false;
      }
      if (open) gAppLog.commitLine();
    }
  gAppLog.log("--- employees start ---");
  for (const auto& person : people) gAppLog.log("Person: " + person->name);
  gAppLog.log("--- employees end   ---");
  // Entries with a dt of 0 are left out.
  for (const WearOutEntry& entry : wear.entries)
    if (entry.dt != 0)
      gAppLog.log("WearOutForTile: " + std::to_string(entry.x) + "," + std::to_string(entry.y) + " = " +
                 GameTime(entry.dt).asString());
}

// Both sides must lie in 1..kMaxFacilitySide inclusive: 256 x 1 passes, 0 x 5 and 257 x 5 do not.
bool Facility::isSavedGridSizeValid(int width, int depth) {
  return width > 0 && depth > 0 && width <= kMaxFacilitySide && depth <= kMaxFacilitySide;
}

bool Facility::loadGrid(const Storage& node) {
  TRACE("Facility::loadGrid");
  // A missing key keeps the current size.
  int width = node.getInt("sizeX", sizeX);
  int depth = node.getInt("sizeY", sizeY);
  int levels = node.getInt("sizeH", sizeH);
  // The size is refused before setSize can allocate. The saved level count is still applied, and
  // the floor stays empty.
  if (!isSavedGridSizeValid(width, depth)) {
    gAppLog.log("ERROR: Facility size " + std::to_string(width) + " x " + std::to_string(depth) +
               " in the save file is not valid; the facility keeps an empty floor.");
    setSize(0, 0, levels);
    return false;
  }
  setSize(width, depth, levels);
  const Storage* list = node.getObject(std::string_view("tiles"));
  size_t count = list ? list->items.size() : 0;
  // A missing list counts as 0 tiles. Any mismatch is logged but still returns true, leaving the
  // tiles as setSize made them.
  if (count != tiles.size()) {
    gAppLog.log("ERROR: Facility size is " + std::to_string(sizeX) + " x " + std::to_string(sizeY) + " = " +
               std::to_string(tiles.size()) + ", but save file contains " + std::to_string(count) + " tiles.");
    return true;
  }
  for (size_t i = 0; i < count; i++)
    if (const Storage* tileNode = list->items[i]) tiles[i].load(*tileNode);
  return true;
}

void Facility::saveGrid(Storage& node) const {
  TRACE("Facility::saveGrid");
  node.setInt("sizeX", sizeX);
  node.setInt("sizeY", sizeY);
  node.setInt("sizeH", sizeH);
  auto list = std::make_unique<Storage>();
  // Tiles are written in vector order, which loadGrid relies on when it reads them back by index.
  for (const Tile& tile : tiles) list->items.push_back(tile.save());
  node.setObject("tiles", std::move(list));
}
