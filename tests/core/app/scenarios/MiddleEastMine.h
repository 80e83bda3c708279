// The Middle East run's Ether mine, which pays the test subjects' wages: Ether ASICs bought with the cash to spare
// and placed apart on the floor of a rented place of their own (their noise and heat would stop the research at the
// laboratory's workstations), set to mine Ether from the facility window, and the Ether sold on the coin market
// month by month.
#pragma once

#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Workstation.h"

#include "objects/catalogue/ObjectKinds.h"
#include "objects/coins/CoinMarket.h"
#include "objects/facility/FacilityStats.h"
#include "objects/facility/Tile.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace middle_east_mine {

// Each ASIC on a tile of its own, one on every other tile away from the walls, so that their heat spreads; only
// the quiet, low-power generations.
constexpr double kMaxAsicKW = 1.0;
// Less Ether than this is left in the wallet at a month's sale.
constexpr double kEtherCrumbs = 0.01;
// Every item of the room: its floor items and what they hold.
inline std::vector<Item*> asics(Facility& room) {
  std::vector<Item*> found;
  hands::eachItem(room, [&](Item& item) {
    if (item.type() && item.type()->subtype == stASIC) found.push_back(&item);
    return true;
  });
  return found;
}

// The price in local money the shop asks now for one item of the type (the shop opened first); 0 when it does not
// sell it.
inline double shopPrice(PlayThroughRig& rig, const Object& type) {
  if (!hands::openShop(rig)) return 0;
  return hands::shopPriceLocal(rig, type);
}

// The Ether ASIC the shop sells now with the most hash rate for the money; null when it sells none.
inline const Object* bestEtherAsic(PlayThroughRig& rig, double& price) {
  const Object* best = nullptr;
  double bestRate = 0;
  for (int n = 3; n < 12; n++) {
    const Object* asic = hands::shopTypeByKey(rig, "asic-ETH-" + std::to_string(n));
    if (!asic || !asic->hashRate.count("Ethash") || asic->kW > kMaxAsicKW) continue;
    const double each = shopPrice(rig, *asic);
    if (each <= 0) continue;
    std::cout << "  " << asic->name << ": " << each << " local, " << asic->hashRate.at("Ethash") << " MH/s, " << asic->kW << " kW\n";
    if (asic->hashRate.at("Ethash") / each > bestRate) {
      bestRate = asic->hashRate.at("Ethash") / each;
      best = asic;
      price = each;
    }
  }
  hands::pause(rig);
  if (rig.shop().isVisible()) rig.key(SDLK_ESCAPE);
  return best;
}

// The free tiles of the room where an ASIC may stand: indoor, empty, away from the walls, one on every other tile.
inline std::vector<SDL_Point> asicTiles(Facility& room) {
  std::vector<SDL_Point> tiles;
  for (int y = 1; y + 1 < room.getHeight(); y++)
    for (int x = 1; x + 1 < room.getWidth(); x++) {
      const Tile* tile = room.getTileAt(x, y);
      if ((x + y) % 2 == 0 && tile && tile->indoor && !tile->items[slotFloor]) tiles.push_back({x, y});
    }
  return tiles;
}

// Up to count ASICs of the type taken from the garage and placed on the room's free tiles (the view scrolled to
// each); the number placed.
inline int placeAsics(PlayThroughRig& rig, Facility& room, const Object& asic, int count) {
  return static_cast<int>(hands::placeFromGarageOnTiles(rig, asic, asicTiles(room), count).size());
}

// Runs at top speed, the month's bills paid, until the condition holds; at each month's turn the Ether mined is
// sold first and the month's figures printed. False when the frames ran out or a sale was refused.
inline bool mineAndSell(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames,
                        const std::function<std::string()>& report) {
  int month = rig.today().month();
  for (int used = 0; used < maxFrames && !done(); used += 200) {
    hands::runAtTopSpeed(rig, [&] { return done() || rig.today().month() != month; }, 200);
    if (rig.today().month() == month) continue;
    month = rig.today().month();
    const double ether = rig.world().globalState.coinMarket.getCoin("ETH")->wallet;
    const ::testing::AssertionResult sold = hands::sellEther(rig, kEtherCrumbs);
    if (!sold) {
      ADD_FAILURE() << sold.message();
      return false;
    }
    std::cout << "  " << rig.today().asString() << ": " << ether << " ETH sold, cash " << rig.world().globalState.getLocalCash()
              << (report ? report() : std::string()) << "\n";
  }
  return done();
}

}  // namespace middle_east_mine
