// The Australia run's own hands over PlayThroughRig: the sisters' research chosen as they finish, the lab where
// the Ether ASICs and the refrigerators stand (a sister goes there to set them up), the Ether sold on the coin
// market, and a research PC with its drive bays full; each through pushed events at the places the game reports.
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/AsauHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace australia_play {

// Every item of the room: its floor items and what they hold.
inline int countSubtype(Facility& room, int subtype) {
  int n = 0;
  hands::eachItem(room, [&](Item& item) {
    n += item.type() && item.type()->subtype == subtype;
    return true;
  });
  return n;
}

// The list price in local money of one item of the type the shop sells now; 0 when it does not.
inline double shopPriceLocal(PlayThroughRig& rig, const Object& type) {
  Shop& shop = rig.shop();
  std::vector<std::pair<int, int>> tabs{{topTabInfrastructure, 0}, {topTabFurniture, 0}, {topTabConstruction, 0}};
  for (int side = 0; side <= itFAN - itCaseFrame; side++) tabs.push_back({topTabComponents, side});
  for (const auto& [top, side] : tabs)
    for (Item* item : shop.getItems(top, side))
      if (item->object == &type) {
        GlobalState& company = rig.world().globalState;
        return company.getLocalAmount(shop.priceForSale(*item, company.datum, company.scenario.region.hardwarePrices));
      }
  return 0;
}

// The Ether sold whole on the coin market (nothing to do when the wallet is empty).
inline void sellEther(PlayThroughRig& rig) {
  Coin* ether = rig.world().globalState.coinMarket.getCoin("ETH");
  if (!ether || ether->wallet < 0.001) return;
  hands::putPhoneAway(rig);
  ASSERT_TRUE(hands::openCoinMarket(rig));
  ASSERT_TRUE(hands::sellAll(rig, "ETH"));
  hands::closeCoinMarket(rig);
}

// The sister goes to the room (the employees list's "Relocate"); whether she works there now.
inline bool moveTo(PlayThroughRig& rig, Person& sister, Facility& room) {
  for (const auto& there : room.people)
    if (there.get() == &sister) return true;
  hands::putPhoneAway(rig);
  return hands::relocate(rig, sister, room);
}

}  // namespace australia_play
