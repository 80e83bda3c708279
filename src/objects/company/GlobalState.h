// Minimal company state until the company simulation builds the real one: present game time and coin market.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/company/CoinMarket.h"

class Facility;

// Needed by the facility (tile temperatures): the scenario region's climate, 0 cold .. 1 hot. Only the
// climate until the region record is built.
struct Region {
  double climate = 0.5;
};

class GlobalState {
public:
  // The present game time (seconds since 1970-01-01).
  double datum = 0;
  CoinMarket coinMarket;
  // Needed by the facility: the ambient temperature of every tile comes from region.climate.
  Region region;
  // Needed by the facility step: the company's facilities in order, owned.
  std::vector<std::unique_ptr<Facility>> facilities;

  GlobalState();
  ~GlobalState();
  GlobalState(const GlobalState&) = delete;
  GlobalState& operator=(const GlobalState&) = delete;

  // The company state of the running game, null when none is recorded.
  static GlobalState* get();
  // Records the state the running game uses (the world does it once; tests set their own).
  static void setCurrent(GlobalState* state);

  // Needed by the facility step: the company's hash rate for the coin, summed over its facilities, TH/s.
  double getTotalPlayerHR(const std::string& ticker) const;

  // Refreshes the worn-out icon of the PC on the build screen; nothing to refresh until the garage exists.
  void updateWearOutIconForItemInBuild();
};
