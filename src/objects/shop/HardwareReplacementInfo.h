// The selection and progress of the bulk hardware replacement, kept by the shop.
#pragma once

#include <map>
#include <string>

class Item;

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
