// The shop's catalogue: the shop list, the generated hardware, the release schedule and taking types away.
#include <cmath>
#include <cstdio>

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "objects/catalogue/DriveKind.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/shop/Shop.h"
#include "platform/Files.h"

namespace {

// Floor types sold as floor tiles (9 and 10 are not for sale).
const int kFloorTilesForSale[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
// Key of the floor tile type of a floor type.
std::string floorTileKey(int floorType) { return "floortile" + std::to_string(floorType); }

// BTC ASICs run from level 1 to 99 and ETH ASICs from level 3, giving 99 + 97 = 196 keys.
enum : int { asicLevels = 99, firstEthAsicLevel = 3 };

void logMissingType(const std::string& key) {
  gAppLog << "ERROR: cannot find item definition for: " << key;
  gAppLog.commitLine();
}

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void trimRight(std::string& text) {
  while (!text.empty() && isTrimmed(text.back())) text.pop_back();
}

}  // namespace

// Reads one character at a time and ends a line at each '\n'. A last line without a newline is
// finished after the loop; a line that cannot fit is logged with its number and dropped whole.
int readShopList(const std::string& path, const std::function<void(const std::string& key)>& callback) {
  TRACE("readShopList");
  FILE* file = fopenUtf8(path, "r");
  if (!file) {
    gAppLog << "ERROR: cannot open the shop list: " << path;
    gAppLog.commitLine();
    return -1;
  }
  int handed = 0;
  int lineNumber = 0;
  std::string line;
  bool tooLong = false;
  auto finishLine = [&]() {
    // Every line is counted, including comments, blank lines and refused lines, so logged numbers
    // match the file's lines.
    lineNumber += 1;
    if (tooLong) {
      gAppLog << "ERROR: shop list line " << lineNumber << " is longer than " << shopListLineLimit
             << " characters, skipped";
      gAppLog.commitLine();
    } else {
      trimRight(line);
      if (!line.empty() && line[0] != '#') {
        callback(line);
        handed += 1;
      }
    }
    line.clear();
    tooLong = false;
  };
  int c = 0;
  // pending marks characters after the last newline; a file ending in '\n' adds no extra line.
  bool pending = false;
  while ((c = std::fgetc(file)) != EOF) {
    pending = true;
    if (c == '\n') {
      finishLine();
      pending = false;
      continue;
    }
    // Once refused, the rest of the line is read and ignored until its newline.
    if (tooLong) continue;
    line.push_back(static_cast<char>(c));
    // Trailing blanks do not count against the limit; anything else past it refuses the whole line.
    if (line.size() > shopListLineLimit) {
      trimRight(line);
      if (line.size() > shopListLineLimit) {
        tooLong = true;
        line.clear();
      }
    }
  }
  if (pending) finishLine();
  std::fclose(file);
  return handed;
}

void Shop::setupItems(double now, ObjectRegistry& registry, const std::string& listPath) {
  TRACE("Shop::setupItems");
  // Only the schedule is cleared; sections keep what they hold. The list's entries come first,
  // then the generated hardware in the fixed order below.
  activationRequired.clear();
  readShopList(listPath.empty() ? getDataDir("data/shop_items.txt") : listPath, [&](const std::string& key) {
    gAppLog << "Loading shop item: " << key;
    gAppLog.commitLine();
    addObjectNowOrScheduleForLater(registry, key, now);
  });
  auto add = [&](const std::string& key) { addObjectNowOrScheduleForLater(registry, key, now); };
  ObjectRegistry::iteratePSU([&](int watts, int rating) { add(ObjectRegistry::getPSUkey(watts, rating)); });
  ObjectRegistry::iterateRAM([&](int gigabytes, int ddr) { add(ObjectRegistry::getRAMkey(gigabytes, ddr)); });
  ObjectRegistry::iterateCPU([&](int model, int generation) { add(ObjectRegistry::getCPUkey(model, generation)); });
  ObjectRegistry::iterateGPU([&](int series100, int model, int) { add(ObjectRegistry::getGPUkey(series100, model)); });
  ObjectRegistry::iterateHDD([&](int gigabytes, int kind) { add(DriveKind(gigabytes, kind).getKey()); });
  ObjectRegistry::iterateMobo(
      [&](int ddr, int generation, int layout) { add(ObjectRegistry::getMoboKey(ddr, generation, layout)); });
  for (int floorType : kFloorTilesForSale) add(floorTileKey(floorType));
  add("fpga-1");
  add("fpga-2");
  for (int level = 1; level <= asicLevels; level++) {
    add(ObjectRegistry::getASICkey("BTC", level));
    if (level >= firstEthAsicLevel) add(ObjectRegistry::getASICkey("ETH", level));
  }
  // Two single preinstalled drive entries, outside the drive generator.
  add("ssd-preinstall-linux");
  add("ssd-preinstall-winos");
}

void Shop::addObjectNowOrScheduleForLater(ObjectRegistry& registry, const std::string& key, double now) {
  TRACE("Shop::addObjectNowOrScheduleForLater");
  Object* type = registry.get(key);
  if (!type) {
    logMissingType(key);
    return;
  }
  // A type is available now only when its start date is finite and not after now. A non-finite
  // date goes to schedule, which logs and refuses it, so such a type never appears.
  double start = type->getShopStartDate();
  if (now < start || !std::isfinite(start))
    schedule(start, key);
  else
    addItem(makeCatalogueItem(*type), false);
}

bool Shop::schedule(double date, const std::string& key) {
  TRACE("Shop::schedule");
  if (!std::isfinite(date)) {
    gAppLog << "ERROR: shop entry [" << key << "] has no valid date, skipped";
    gAppLog.commitLine();
    return false;
  }
  // A multimap puts an entry behind those of an equal date.
  activationRequired.emplace(date, key);
  return true;
}

void Shop::removeObject(ObjectRegistry& registry, const std::string& key) {
  TRACE("Shop::removeObject");
  Object* type = registry.get(key);
  if (!type) {
    logMissingType(key);
    return;
  }
  // Only the first schedule entry with the key is erased.
  for (auto entry = activationRequired.begin(); entry != activationRequired.end(); ++entry)
    if (entry->second == key) {
      activationRequired.erase(entry);
      break;
    }
  auto section = sections.find(type->type);
  if (section == sections.end()) return;
  std::vector<Item*> gone;
  // Matches are collected first because removeItem changes the section being walked. Each removal
  // goes through removeItem, so recent entries, fly-ins and picks are dropped too.
  for (Item* item : section->second)
    if (item->object == type) gone.push_back(item);
  for (Item* item : gone) removeItem(item);
}

std::vector<Item*> Shop::releaseDueItems(ObjectRegistry& registry, double now) {
  TRACE("Shop::releaseDueItems");
  std::vector<Item*> released;
  // Entries leave in date order while their date is not after now. Example: dates 5, 5 and 9 with
  // now at 5 release the first two, in the order they were added.
  while (!activationRequired.empty() && activationRequired.begin()->first <= now) {
    std::string key = activationRequired.begin()->second;
    activationRequired.erase(activationRequired.begin());
    Object* type = registry.get(key);
    // A missing type is logged, and its entry is already gone, so it is not retried.
    if (!type) {
      logMissingType(key);
      continue;
    }
    // The returned pointers are owned by the sections.
    released.push_back(addItem(makeCatalogueItem(*type), false));
  }
  return released;
}

std::unique_ptr<Item> Shop::makeCatalogueItem(Object& type) {
  TRACE("Shop::makeCatalogueItem");
  auto item = std::make_unique<Item>(&type);
  item->name = type.name;
  return item;
}
