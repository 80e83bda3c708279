// The mining record of an item, a facility or the company: target, hash rate and amount mined per coin, power.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Trace.h"

// The stored name of a mining target: the translated names of the two server workloads read back as
// their keys "Database server" and "Web server"; any other text unchanged.
std::string delocalizeMiningTarget(const std::string& text);

class Mining {
public:
  // Coin key or workload ("Database server", "Web server") the item is set to mine; empty = none.
  std::string miningTarget;
  // Hash rate per coin key, TH/s.
  std::map<std::string, double> hashRateCoinTHs;
  // Amount mined per coin key, in units of that coin.
  std::map<std::string, double> mined;
  // Power drawn before and after the power-supply efficiency, kW.
  double kW = 0;
  double kWafterPER = 0;

  // Clears the hash rates and the power; keeps the target and the amounts mined.
  void reset() {
    TRACE("Mining::reset");
    hashRateCoinTHs.clear();
    kW = 0;
    kWafterPER = 0;
  }

  void startNewGame() {
    TRACE("Mining::startNewGame");
    miningTarget.clear();
    mined.clear();
    reset();
  }

  void add(const Mining& other) {
    TRACE("Mining::add");
    kW += other.kW;
    kWafterPER += other.kWafterPER;
    for (const auto& [coin, rate] : other.hashRateCoinTHs) hashRateCoinTHs[coin] += rate;
  }

  // Entries that reach 0 stay in the map.
  void subtract(const Mining& other) {
    TRACE("Mining::subtract");
    kW -= other.kW;
    kWafterPER -= other.kWafterPER;
    for (const auto& [coin, rate] : other.hashRateCoinTHs) hashRateCoinTHs[coin] -= rate;
  }

  std::unique_ptr<Storage> saveHashrates() const {
    TRACE("Mining::saveHashrates");
    return saveMap(hashRateCoinTHs, "rate");
  }

  std::unique_ptr<Storage> saveMined() const {
    TRACE("Mining::saveMined");
    return saveMap(mined, "mined");
  }

  // The record's scalar keys; the two maps are lists written beside them.
  static SaveTable<Mining> saveFields();

  // A new node for the caller.
  std::unique_ptr<Storage> save() const {
    TRACE("Mining::save");
    auto node = std::make_unique<Storage>();
    ::saveFields<Mining>(*node, *this, saveFields());
    node->setObject("hashRateCoinTHs", saveHashrates());
    node->setObject("mined", saveMined());
    return node;
  }

  void loadHashrates(const Storage* list) {
    TRACE("Mining::loadHashrates");
    loadMap(list, "rate", hashRateCoinTHs);
  }

  void loadMined(const Storage* list) {
    TRACE("Mining::loadMined");
    loadMap(list, "mined", mined);
  }

  // Adds what the node holds to the record; a null node changes nothing, a missing list reads as empty.
  void load(const Storage* node) {
    TRACE("Mining::load");
    if (!node) return;
    // A key the node lacks reads as empty or 0, not as what the record held.
    miningTarget.clear();
    kW = 0;
    kWafterPER = 0;
    loadFields<Mining>(*node, *this, saveFields());
    miningTarget = delocalizeMiningTarget(miningTarget);
    loadHashrates(node->getObject("hashRateCoinTHs"));
    loadMined(node->getObject("mined"));
  }

private:
  static std::unique_ptr<Storage> saveMap(const std::map<std::string, double>& map, const char* valueKey) {
    auto list = std::make_unique<Storage>();
    for (const auto& [coin, value] : map) {
      Storage* entry = list->items.add();
      entry->setString("coin", coin);
      entry->setDouble(valueKey, value);
    }
    return list;
  }

  static void loadMap(const Storage* list, const char* valueKey, std::map<std::string, double>& map) {
    if (!list) return;
    for (const Storage* entry : list->items) {
      if (!entry) continue;
      map[delocalizeMiningTarget(entry->getString("coin", ""))] = entry->getDouble(valueKey, 0);
    }
  }
};

