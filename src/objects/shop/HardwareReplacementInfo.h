// The selection and progress of the bulk hardware replacement, kept by the shop.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "objects/shop/GarageIndex.h"

class Item;
class Object;

struct HardwareReplacementInfo {
  Item* itemToReplace = nullptr;  // borrowed: a shop catalogue item, its type is the pattern
  Item* replacement = nullptr;    // borrowed: a shop catalogue item, new items are copies of it
  // Options: they keep their values while the shop lives.
  bool useGarage = true;
  bool buyIfNeeded = true;
  bool onlyBroken = false;
  bool allFacilities = false;
  bool sellReplaced = true;
  // Pointer over the option rows, in the order above, and over the finish buttons.
  bool optionHovered[5] = {};
  bool softwareHovered = false;
  bool replaceAnotherHovered = false;
  bool doneHovered = false;
  int matched = 0;
  int matchedWithComponents = 0;
  int garageCount = 0;
  int garageWithComponents = 0;
  double balance = 0;  // player's currency
  int state = 0;       // 0 setup, 1 running, 2 finished
  int facilityIndex = 0;
  int cursor = 0;
  int replaced = 0;
  std::map<std::string, int> refusals;

  // --- derived, never shown: rebuilt from the company whenever it is empty ---
  // The walk of a facility: its item count when the run came to it (items placed by the run lie beyond it,
  // never visited) and the next floor tile, an index of its own.
  int itemLimit = -1;
  int tileCursor = 0;
  // The garage by type for the run, built when the run starts.
  GarageIndex garageIndex;
  bool garageIndexBuilt = false;
  // The items of the scope by type and the empty tiles by floor type, built by the
  // first count after a change of scope, a run or a reset; each count then costs what it finds.
  struct CountIndex {
    bool built = false;
    bool allFacilities = false;
    const void* facility = nullptr;
    // The floor items in scope when it was built: a count that differs makes it be built again.
    size_t floorItems = 0;
    std::unordered_map<const Object*, std::vector<Item*>> byType;
    std::map<int, int> emptyTilesByFloor;
  } countIndex;

  // Clears everything but the options.
  void resetSelection() {
    HardwareReplacementInfo cleared;
    cleared.useGarage = useGarage;
    cleared.buyIfNeeded = buyIfNeeded;
    cleared.onlyBroken = onlyBroken;
    cleared.allFacilities = allFacilities;
    cleared.sellReplaced = sellReplaced;
    *this = cleared;
  }
};
