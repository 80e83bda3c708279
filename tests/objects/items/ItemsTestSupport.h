// Shared by the item tests: one built catalogue, a settable clock with the coins' algorithms, and PC builders.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/CircularLog.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/items/Item.h"

namespace items_test {

constexpr double kDay = 86400.0;

// The catalogue built once with pictures that are named but empty.
inline ObjectRegistry& catalogue() {
  static ObjectRegistry registry = [] {
    ObjectRegistry r;
    r.init(namesOnlyPictures());
    return r;
  }();
  return registry;
}

inline Object* typeOf(const std::string& key) {
  Object* type = catalogue().get(key);
  EXPECT_NE(type, nullptr) << key;
  return type;
}

// A new item of the catalogue type (owned by the caller or handed to a parent).
inline Item* make(const std::string& key) { return new Item(typeOf(key)); }

// Hands the child to the parent, which owns it from then on.
inline Item* addTo(Item& parent, Item* child) { return parent.contents.push_back(std::unique_ptr<Item>(child)); }

inline std::string lastLogLine() { return gAppLog.lines[gAppLog.getLastIndex()]; }

// What a PC holds; an empty key leaves the part out.
struct PCParts {
  std::string pc = "caseBlack";
  std::string board = "mboard-atx4-9-2";
  std::string cpu = "cpu-7-12gen";
  std::string ram = "ram-ddr4-16gb";
  int ramModules = 2;
  std::string gpu = "gpu-1060";
  int gpus = 2;
  std::string drive = "hdd-2TB";
  std::string os = "LinuxOS";
  std::string psu = "psu-700-80-18";
  std::string fan = "fanRed";
};

// Case -> motherboard -> CPU, RAM, GPUs; case -> drive, power supply, fan.
inline std::unique_ptr<Item> buildPC(const PCParts& parts = PCParts()) {
  std::unique_ptr<Item> pc(make(parts.pc));
  pc->name = "PC";
  if (!parts.board.empty()) {
    Item* board = addTo(*pc, make(parts.board));
    if (!parts.cpu.empty()) addTo(*board, make(parts.cpu));
    if (!parts.ram.empty())
      for (int i = 0; i < parts.ramModules; i++) addTo(*board, make(parts.ram));
    if (!parts.gpu.empty())
      for (int i = 0; i < parts.gpus; i++) addTo(*board, make(parts.gpu));
  }
  if (!parts.drive.empty()) {
    Item* drive = addTo(*pc, make(parts.drive));
    if (!parts.os.empty()) {
      drive->customData["os"] = parts.os;
      drive->customData["boot"] = "1";
    }
  }
  if (!parts.psu.empty()) addTo(*pc, make(parts.psu));
  if (!parts.fan.empty()) addTo(*pc, make(parts.fan));
  return pc;
}

// The first item of the tree with that item type.
inline Item* find(Item& root, int itemType) {
  Item* found = nullptr;
  root.recursiveIterate([&found, itemType](Item& item) {
    if (item.type() && item.type()->type == itemType) {
      found = &item;
      return false;
    }
    return true;
  });
  return found;
}

// What an item is handed by its owners: the game time and the coins' mining algorithms. No company is
// installed: the items ask nobody.
struct ItemClock {
  double datum = 1600000000.0;
  // The built-in coins a market starts with, and one whose algorithm no hardware runs.
  std::map<std::string, std::string> algorithms{{"BTC", "SHA-256d"},  {"ETH", "Ethash"}, {"XMR", "CryptoNight"},
                                                {"LTC", "Script"},    {"DOGE", "Script"}, {"XCH", "Farming"},
                                                {"ODD", "NoSuchAlgorithm"}};
  // The market's lookup: "NONE" for a coin it lacks.
  CoinAlgorithmLookup algorithmOf() const {
    return [this](const std::string& coin) {
      auto found = algorithms.find(coin);
      return found == algorithms.end() ? std::string("NONE") : found->second;
    };
  }
};

// A clock and coin list of its own for the length of a test.
class ClockFixture : public ::testing::Test {
protected:
  ItemClock state;
};

}  // namespace items_test
