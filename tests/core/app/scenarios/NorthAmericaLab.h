// North America's long game beyond the story's threads: the tipster's Bitcoin tips traded on the coin market,
// the physics lab (expert physicists in three shifts sharing workstations whose PCs simulate tachyons, the room's
// research bonuses) and the three technologies researched to the win, the bills paid from the coins held.
#pragma once

#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/scenarios/NorthAmericaPlay.h"

#include "core/GameTime.h"
#include "objects/coins/CoinMarket.h"
#include "objects/context/GoalIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>

namespace north_america_play {

// The game time of a local date at the hour.
inline double naDate(int year, int month, int day, int hour = 12) { return hands::dateAt(year, month, day, hour); }

// Bitcoin's price now, in dollars.
inline double bitcoinPrice(NorthAmericaRig& rig) {
  Coin* btc = rig.company().coinMarket.getCoin("BTC");
  return btc ? btc->getPrice(rig.company().datum) : 0;
}
inline double bitcoinHeld(NorthAmericaRig& rig) {
  Coin* btc = rig.company().coinMarket.getCoin("BTC");
  return btc ? btc->wallet : 0;
}

// Bitcoin bought with the cash above the reserve, in trades of at most the market's limit (the fee included).
inline void buyBitcoinWithCash(NorthAmericaRig& rig, double reserve) {
  ASSERT_TRUE(hands::quiet(rig));
  ASSERT_TRUE(hands::openCoinMarket(rig));
  for (int trade = 0; trade < 20; trade++) {
    const double price = bitcoinPrice(rig);
    const double fee = 1 + rig.company().finance.conversionFee;
    const double coins = std::floor((rig.cash() - reserve) / (price * fee * 1.01));
    if (coins < 1) break;
    ASSERT_TRUE(hands::trade(rig, "BTC", true, std::min(coins, CoinMarketUI::kMaxTradeCoins)));
  }
  hands::closeCoinMarket(rig);
  std::cout << "[plan] Bitcoin bought at " << bitcoinPrice(rig) << ": " << bitcoinHeld(rig) << " held, cash " << rig.cash() << "\n";
}
// Bitcoin sold until the cash reaches the amount (all of it when the holding is worth less).
inline void sellBitcoinFor(NorthAmericaRig& rig, double wanted) {
  ASSERT_TRUE(hands::quiet(rig));
  ASSERT_TRUE(hands::openCoinMarket(rig));
  for (int trade = 0; trade < 20 && rig.cash() < wanted && bitcoinHeld(rig) >= 0.01; trade++) {
    const double price = bitcoinPrice(rig);
    const double coins = std::ceil((wanted - rig.cash()) / price * (1 + rig.company().finance.conversionFee) * 1.01);
    if (coins >= bitcoinHeld(rig) - 0.01) {
      ASSERT_TRUE(hands::sellAll(rig, "BTC"));
    } else {
      ASSERT_TRUE(hands::trade(rig, "BTC", false, std::min(coins, CoinMarketUI::kMaxTradeCoins)));
    }
  }
  hands::closeCoinMarket(rig);
  std::cout << "[plan] Bitcoin sold at " << bitcoinPrice(rig) << ": " << bitcoinHeld(rig) << " held, cash " << rig.cash() << "\n";
}

// The tipster's tips as a player who believes them: Bitcoin bought with the spare cash at his first tip
// ("Bitcoin is going up"), again with the father's rewards, at his second and third tips, and held to the top his
// third names (9 June 2011, in the lab's leg).
inline ScenarioPlanTable firstTipPlan(NorthAmericaRig& rig, double reserve) {
  return {
      {"The tipster's first tip (6 October 2010, \"Bitcoin is going up\"): Bitcoin bought with the spare cash",
       [&rig, reserve] {
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.company().datum >= naDate(2010, 10, 6, 2) && !rig.playerToAnswer(rig.tipster()) &&
                                               !rig.contactTyping(rig.tipster()); },
                                   20000));
         ASSERT_NO_FATAL_FAILURE(buyBitcoinWithCash(rig, reserve));
       },
       [&rig] { return bitcoinHeld(rig) > 1000; }, ""},
  };
}
inline ScenarioPlanTable tipsPlan(NorthAmericaRig& rig, double reserve) {
  return {
      {"The father's rewards put into Bitcoin as well",
       [&rig, reserve] { ASSERT_NO_FATAL_FAILURE(buyBitcoinWithCash(rig, reserve)); }, nullptr, ""},
      {"The tipster's second tip (19 January 2011, \"The price will triple\"): the spare cash into Bitcoin",
       [&rig, reserve] {
         ASSERT_TRUE(hands::playToDate(rig, naDate(2011, 1, 19, 3),
                                       [&rig](const auto& reached) { return hands::playUntil(rig, reached, 20000); }));
         ASSERT_NO_FATAL_FAILURE(buyBitcoinWithCash(rig, reserve));
       },
       nullptr, ""},
      {"The tipster's third tip (12 April 2011, \"Buy 100k now and sell on 9 June\"): the spare cash into Bitcoin",
       [&rig, reserve] {
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.company().datum >= naDate(2011, 4, 12, 11) && !rig.playerToAnswer(rig.tipster()) &&
                                               !rig.contactTyping(rig.tipster()); },
                                   20000));
         ASSERT_NO_FATAL_FAILURE(buyBitcoinWithCash(rig, reserve));
       },
       [&rig] { return bitcoinHeld(rig) > 0; }, ""},
  };
}

// --- the lab ---

// The device's rate of the algorithm, in MH/s (0 when it cannot run it).
inline double rateOf(const Object& type, const std::string& algorithm) {
  const auto found = type.hashRate.find(algorithm);
  return found == type.hashRate.end() ? 0.0 : found->second;
}

// One PC for a research workstation, built in the garage and held: the list's case and motherboard, the processor
// and the graphics card that simulate tachyons fastest of those the board takes, a RAM stick for the system and a
// GPU miner, and the first power supply with room for both overclocked.
inline Item* buildTachyonPc(NorthAmericaRig& rig) {
  hands::pause(rig);
  if (!rig.shop().isVisible()) rig.clickHud("Shop");
  EXPECT_TRUE(rig.shop().isVisible());
  rig.clickAt(shop_points::topTab(rig.shop(), topTabComponents));
  std::vector<const Object*> parts = shop_points::pcShoppingList(rig.shop(), PlayThroughRig::kSystemRamGB + 1);
  EXPECT_EQ(parts.size(), 7u);
  if (parts.size() != 7u) return nullptr;
  // Only what the grid shows without scrolling: its first four rows.
  const auto shown = [&rig](int kind) {
    std::vector<Item*> items = rig.shop().getItems(topTabComponents, kind - itCaseFrame);
    if (items.size() > 20) items.resize(20);
    return items;
  };
  // The board's socket takes its own processor generation: "ATX Motherboard 301R" is DDR3, generation 1.
  const size_t digits = parts[1]->name.find_first_of("0123456789");
  const int boardGeneration = digits == std::string::npos ? 0 : std::atoi(parts[1]->name.c_str() + digits) % 100;
  for (Item* item : shown(itCPU))
    if (item->object->generation == boardGeneration && shop_points::fitsInto(*item->object, {parts[1], parts[0]})) {
      parts[2] = item->object;
      break;
    }
  for (int kind : {itCPU, itGPU}) {
    const size_t at = kind == itCPU ? 2 : 6;
    for (Item* item : shown(kind))
      if (shop_points::fitsInto(*item->object, {parts[1], parts[0]}) && rateOf(*item->object, "Usim") > rateOf(*parts[at], "Usim") &&
          (kind != itCPU || item->object->generation == boardGeneration))
        parts[at] = item->object;
  }
  const double watts = (parts[2]->kW + parts[6]->kW) * 1000 * 1.2 + 100;
  for (Item* item : shown(itPSU))
    if (shop_points::fitsInto(*item->object, {parts[0]}) && item->object->capacity > parts[4]->capacity &&
        (parts[4]->capacity < watts))
      parts[4] = item->object;
  std::cout << "[plan] tachyon PC: " << parts[2]->name << ", " << parts[6]->name << ", " << parts[4]->name << " for " << watts << " W\n";
  rig.buyParts(parts);
  for (int i = 0; i < 60 && !rig.garage().arrivals.empty(); i++) rig.frames(1);
  Item* pc = rig.buildPc(parts);
  if (!pc) return nullptr;
  rig.clickAt(rig.findPoint(shop_points::sideBottom(rig.garage()), 10, [&rig] { return rig.hover(rig.garage()).build.itemSquareHovered; }));
  EXPECT_EQ(rig.world().manipulatedObject.get(), pc);
  return rig.world().manipulatedObject.get() == pc ? pc : nullptr;
}

// The software screen of the workstation's PC opened through the workstation's menu.
inline bool openDeskSoftware(NorthAmericaRig& rig, Item& desk) {
  if (rig.world().software.isOpen()) return true;
  if (!rig.openHolderMenu(desk) || !rig.clickMenuEntry(rig.menuEntry("Software and mining"))) return false;
  rig.settleSoftware();
  return rig.world().software.isOpen();
}
// On the open software screen: the device's "OVERCLOCK" (the row's second button) and the menu's entry for the
// percent. Whether it was chosen.
inline bool overclockDevice(NorthAmericaRig& rig, Item& device, int percent) {
  Software& screen = rig.world().software;
  int row = -1;
  for (size_t i = 0; i < screen.getRows().size(); i++)
    if (screen.getRows()[i].device == &device) row = static_cast<int>(i);
  if (row < 0) return false;
  const SDL_Point target = rig.softwareTargetButton(row);
  if (target.x < 0) return false;
  // The second button stands right of "SET TARGET".
  std::vector<SDL_Point> line;
  for (int dy : {0, -6, 6})
    for (int x = target.x + 10; x < screen.panel.x + screen.panel.w; x += 8) line.push_back({x, target.y + dy});
  const SDL_Point second = rig.findAlong(line, [&] { return screen.hoveredSecondButton == row; });
  if (second.x < 0) return false;
  rig.clickAt(second);
  if (!rig.world().contextMenu.isVisible()) return false;
  const int entry = rig.menuEntry("Compute power +" + std::to_string(percent) + "%");
  if (entry < 0 || !rig.world().contextMenu.entries[entry].disabledReason.empty()) {
    std::cout << "[plan] no overclock of " << percent << "% for " << device.name << ": "
              << (entry < 0 ? "no entry" : rig.world().contextMenu.entries[entry].disabledReason) << "\n";
    rig.key(SDLK_ESCAPE);
    return false;
  }
  return rig.clickMenuEntry(entry);
}

// The PC's tachyon simulation on its workstation, in H/s.
inline double tachyonRate(NorthAmericaRig& rig, Item& desk) {
  const std::string coin = rig.company().coinMarket.getCoinForAlgo("Usim");
  const auto found = desk.mining.hashRateCoinTHs.find(coin);
  return found == desk.mining.hashRateCoinTHs.end() ? 0 : found->second * 1e12;
}

// A workstation bought and placed with a tachyon PC onto it, set up to simulate tachyons with its processor and
// graphics card, both overclocked when the two fall short of the 500 H/s a physicist needs.
inline void addLabWorkstation(NorthAmericaRig& rig) {
  ASSERT_TRUE(hands::quiet(rig));
  if (!rig.shop().isVisible()) rig.clickHud("Shop");
  const Object* type = rig.findInShop(topTabFurniture, [](const Object& o) { return o.subtype == stDesk && !o.isQuantum() && o.name == "Deluxe Workstation"; });
  ASSERT_NE(type, nullptr);
  ASSERT_NO_FATAL_FAILURE(rig.buyObject(topTabFurniture, type));
  ASSERT_NO_FATAL_FAILURE(rig.takeFromGarage(topTabFurniture, type));
  Item* desk = rig.world().manipulatedObject.get();
  ASSERT_TRUE(rig.placeHeldCentred(*rig.company().getCurrentFacility())) << "no place for another workstation";
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  Item* pc = buildTachyonPc(rig);
  ASSERT_NE(pc, nullptr);
  ASSERT_TRUE(rig.placeHeldOnto(*desk)) << rig.world().mouseHints.message;
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  bool mining = false;
  ASSERT_NO_FATAL_FAILURE(rig.setUpDeskMining(*desk, *pc, "Universal Simulator", mining));
  ASSERT_TRUE(mining);
  rig.frames(2);
  if (tachyonRate(rig, *desk) < 500) {
    ASSERT_TRUE(openDeskSoftware(rig, *desk));
    for (int kind : {itGPU, itCPU}) {
      Item* device = pc->hasComponent(kind, rig.company().datum);
      if (device && tachyonRate(rig, *desk) < 500) overclockDevice(rig, *device, 20);
      if (rig.world().contextMenu.isVisible()) rig.key(SDLK_ESCAPE);
    }
    if (rig.world().software.isOpen()) rig.key(SDLK_ESCAPE);
  }
  rig.frames(2);
  std::cout << "[plan] workstation PC simulates " << tachyonRate(rig, *desk) << " H/s of tachyons\n";
  EXPECT_GE(tachyonRate(rig, *desk), 500);
}

// The employee's work shift chosen on the card of the hiring window's employees list (1 morning to 3 night).
inline bool setShift(NorthAmericaRig& rig, Person& person, int shift) {
  if (person.shift == shift) return true;
  if (!hands::openEmployees(rig) || !hands::selectHiringRow(rig, hands::hiringRowOf(rig, person))) return false;
  rig.frames(1);
  HRUI& window = hands::hiringWindow(rig);
  static std::map<int, SDL_Point> found;
  std::vector<SDL_Point> points;
  if (found.count(shift)) points.push_back(found[shift]);
  const auto relocate = window.drawnWidgets.find(hrRelocate);
  const auto target = window.drawnWidgets.find(hrSetTarget);
  if (relocate != window.drawnWidgets.end() && target != window.drawnWidgets.end())
    for (int y = relocate->second.y + relocate->second.h + 20; y < target->second.y; y += 4)
      for (int x = target->second.x - 260; x < relocate->second.x + relocate->second.w + 240; x += 10) points.push_back({x, y});
  const SDL_Point at = rig.findAlong(points, [&] { return window.hoveredShift == shift; });
  if (at.x < 0) return false;
  found[shift] = at;
  rig.press(SDL_BUTTON_LEFT, at);
  return person.shift == shift;
}

// A piece of furniture of the name bought from whichever top tab sells it and placed in the room.
inline void placeFurniture(NorthAmericaRig& rig, const std::string& name) {
  ASSERT_TRUE(hands::quiet(rig));
  if (!rig.shop().isVisible()) rig.clickHud("Shop");
  int top = -1;
  const Object* type = nullptr;
  for (int tab = 0; tab < 8 && !type; tab++) {
    type = rig.findInShop(tab, [&](const Object& o) { return o.name == name; });
    if (type) top = tab;
  }
  ASSERT_NE(type, nullptr) << name << " is not sold";
  ASSERT_NO_FATAL_FAILURE(rig.buyObject(top, type));
  ASSERT_NO_FATAL_FAILURE(rig.takeFromGarage(top, type));
  ASSERT_TRUE(rig.placeHeldCentred(*rig.company().getCurrentFacility())) << "no place for " << name;
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
}

// The bills paid from the phone: the HUD's "Phone", its bills app, "Pay now".
inline void payBills(NorthAmericaRig& rig) {
  if (!rig.world().isPhoneShown()) {
    hands::pause(rig);
    rig.clickHud("Phone");
    for (int i = 0; i < 30 && rig.phone().openProgress > 0; i++) rig.frames(1);
  }
  if (rig.phone().screen != screenBills) hands::clickPhoneApp(rig, screenBills);
  for (int i = 0; i < 10 && hands::billsDue(rig) > 0 && rig.world().isPhoneShown(); i++) hands::tendPhone(rig);
  std::cout << "[plan] bills paid on " << rig.today().asString() << ": " << (hands::billsDue(rig) == 0) << "\n";
}

// Plays at top speed until done, the bills paid from the coins: Bitcoin sold whenever the cash falls below the
// reserve or below the bills waiting to be paid. False when the frames ran out.
inline bool playFunded(NorthAmericaRig& rig, const std::function<bool()>& done, int maxFrames, double reserve) {
  const auto shortOfCash = [&] { return (rig.cash() < reserve || rig.cash() < hands::billsDue(rig) + 1000) && bitcoinHeld(rig) > 0.01; };
  for (int used = 0; used < maxFrames;) {
    const int chunk = std::min(600, maxFrames - used);
    if (hands::playUntil(rig, [&] { return done() || shortOfCash(); }, chunk)) {
      if (done()) return true;
      sellBitcoinFor(rig, std::max(2 * reserve, hands::billsDue(rig) + reserve));
      if (::testing::Test::HasFatalFailure()) return false;
      if (hands::billsDue(rig) > 0) payBills(rig);
      continue;
    }
    used += chunk;
    std::cout << "[plan] " << rig.today().asString() << " cash " << rig.cash() << ", Bitcoin " << bitcoinHeld(rig) << " at "
              << bitcoinPrice(rig) << std::endl;
  }
  return done();
}

// The physicists of the company, in the order they were hired.
inline std::vector<Person*> physicists(NorthAmericaRig& rig) { return hands::employeesWith(rig, skillPhyExpert); }

// Every physicist's research target set to the technology (those already on it are left).
inline void researchTechnology(NorthAmericaRig& rig, int tech) {
  for (Person* physicist : physicists(rig)) {
    if (physicist->currentResearch == tech) continue;
    ASSERT_TRUE(hands::quiet(rig));
    ASSERT_TRUE(hands::setResearchTarget(rig, *physicist, tech)) << physicist->name;
  }
}

// The lab made the current facility (its row in the side panel) and the view centred on it.
inline void goToLab(NorthAmericaRig& rig) {
  ASSERT_TRUE(hands::quiet(rig));
  for (const auto& facility : rig.company().buildings.facilities)
    if (facility->building.name == "Lab") {
      ASSERT_TRUE(hands::goToFacility(rig, *facility));
    }
  ASSERT_EQ(rig.company().getCurrentFacility()->building.name, "Lab");
  hands::centreView(rig);
}

// Expert physicists hired (those whose wage is at most the cap), each put in the shift with the fewest so far, and
// workstations added until every shift has a workstation for each of its physicists.
inline void staffLab(NorthAmericaRig& rig, int count, double wageCap) {
  ASSERT_TRUE(hands::quiet(rig));
  const std::vector<Person*> hired =
      hands::hire(rig, {skillPhyExpert}, count, [wageCap](const Person& p) { return p.hourlyWageGross <= wageCap; });
  // The market may hold fewer: all of them then.
  ASSERT_GE(static_cast<int>(hired.size()), std::min(count, 6)) << rig.world().mouseHints.message;
  count = static_cast<int>(hired.size());
  // Round the shifts: the physicists hired before fill them in the same order.
  const int before = static_cast<int>(physicists(rig).size()) - count;
  for (int i = 0; i < count; i++) {
    ASSERT_TRUE(hands::quiet(rig));
    ASSERT_TRUE(setShift(rig, *hired[i], (before + i) % 3 + 1)) << hired[i]->name;
  }
  if (hands::hiringWindow(rig).isVisible()) rig.key(SDLK_ESCAPE);
  std::map<int, int> inShift;
  for (Person* person : physicists(rig)) inShift[person->shift]++;
  int needed = 0;
  for (const auto& [shift, people] : inShift) needed = std::max(needed, people);
  while (static_cast<int>(rig.desks().size()) < needed) ASSERT_NO_FATAL_FAILURE(addLabWorkstation(rig));
}

// The lab set up: the tip's sale, the founder a scouting expert, the physicists hired and put in three shifts,
// the room's research bonuses and the workstations, each physicist researching the first technology.
inline ScenarioPlanTable labPlan(NorthAmericaRig& rig, int count, double wageCap) {
  return {
      {"Top speed to 9 June 2011, the day the tipster named: the Bitcoin sold",
       [&rig] {
         ASSERT_TRUE(hands::playToDate(rig, naDate(2011, 6, 9, 3),
                                       [&rig](const auto& reached) { return hands::playUntil(rig, reached, 20000); }));
         ASSERT_NO_FATAL_FAILURE(sellBitcoinFor(rig, 1e12));
       },
       [&rig] { return bitcoinHeld(rig) < 0.01; }, ""},
      {"Top speed until the founder is a scouting expert: \"Leadership\" ends",
       [&rig] {
         ASSERT_TRUE(hands::playUntil(rig, [&rig] { return rig.founder()->hasSkill(skillScoutingExpert); }, 40000))
             << "still no scouting expert on " << rig.today().asString();
         std::vector<double> wages;
         for (const auto& person : rig.company().workforce.workforceMarket)
           if (person->hasSkill(skillPhyExpert)) wages.push_back(person->hourlyWageGross);
         std::sort(wages.begin(), wages.end());
         std::cout << "[plan] expert physicists on the market, hourly wages:";
         for (double wage : wages) std::cout << " " << wage;
         std::cout << "\n";
       },
       [&rig] { return rig.noneRunning({goalLeadership, goalScoutingExpert}); }, "north_america_12_scouting_expert"},
      {"A bigger place rented for the lab (the bedroom holds no more workstations), the view on it",
       [&rig] {
         // Dust wears the hardware out (a concrete floor kills a processor in months): the least dusty floor of the
         // offers big enough for a dozen workstations.
         const auto dustOf = [](const Facility& f) {
           double sum = 0;
           int tiles = 0;
           for (int y = 0; y < f.getHeight(); y++)
             for (int x = 0; x < f.getWidth(); x++)
               if (const Tile* tile = f.getTileAt(x, y); tile && tile->indoor) {
                 sum += Tile::getTileDustFactor(tile->floorType);
                 tiles++;
               }
           return tiles ? sum / tiles : 100.0;
         };
         Facility* lab = hands::rentFacility(rig, [&](const Facility& f) { return f.getWidth() * f.getHeight() >= 120 && dustOf(f) <= 30; }, "Lab");
         ASSERT_NE(lab, nullptr) << "no place to rent";
         ASSERT_EQ(rig.company().getCurrentFacility(), lab);
         std::cout << "[plan] the lab: " << lab->getWidth() << " x " << lab->getHeight() << " tiles\n";
         hands::centreView(rig);
       },
       nullptr, ""},
      {"The room's research bonuses: a plant, a refrigerator and a bookcase",
       [&rig] {
         for (const char* name : {"Plant", "Refrigerator", "Bookcase"}) ASSERT_NO_FATAL_FAILURE(placeFurniture(rig, name)) << name;
       },
       [&rig] { return rig.company().getCurrentFacility()->getResearchBonus() >= 0.19; }, ""},
      {"Expert physicists hired, spread over the three shifts, a workstation with a tachyon PC for each of a shift",
       [&rig, count, wageCap] { ASSERT_NO_FATAL_FAILURE(staffLab(rig, count, wageCap)); },
       [&rig, count] { return rig.company().scenario.challengeCompleted.count(goalUsimTarget) && static_cast<int>(physicists(rig).size()) == count; },
       "north_america_13_lab"},
      {"Each physicist's research target: Superluminal Particles",
       [&rig] { ASSERT_NO_FATAL_FAILURE(researchTechnology(rig, techSuperliminalParticles)); }, nullptr, ""},
      {"A month at top speed: the company's progress on Superluminal Particles",
       [&rig] {
         const double start = rig.company().datum;
         const double before = rig.company().getCompanyTechProgress(techSuperliminalParticles);
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.company().datum > start + 30 * 86400.0; }, 20000));
         const double after = rig.company().getCompanyTechProgress(techSuperliminalParticles);
         for (Person* physicist : physicists(rig))
           std::cout << "[plan] " << physicist->name << " shift " << physicist->shift << " researches " << physicist->currentResearch
                     << ", warning '" << getWorkSearchWarning(stDesk, physicist->errorCode) << "'\n";
         std::cout << "[plan] research per day " << (after - before) / 30 * getLearningDuration(techSuperliminalParticles) << ", cash " << rig.cash() << "\n";
         EXPECT_GT(after, before);
       },
       nullptr, "north_america_14_research"},
  };
}

// The first of the three technologies the company has not discovered; 0 when it has all three.
inline int nextTechnology(NorthAmericaRig& rig) {
  for (int tech : {techSuperliminalParticles, techTachyonicField, techTachyonAntiphone})
    if (!rig.company().companyHasTech(tech)) return tech;
  return 0;
}
inline bool scenarioWon(NorthAmericaRig& rig) { return rig.company().scenario.scenarioCompleteTimer > 0; }

// Top speed until stop holds, the bills paid from the coins; whenever a technology is discovered each physicist is
// set to research the next.
inline void researchUntil(NorthAmericaRig& rig, const std::function<bool()>& stop, double reserve, int maxFrames) {
  for (int tech = nextTechnology(rig); tech != 0 && !stop();) {
    ASSERT_TRUE(playFunded(rig, [&] { return stop() || scenarioWon(rig) || nextTechnology(rig) != tech; }, maxFrames, reserve))
        << "on " << rig.today().asString() << " the progress on " << tech << " is " << rig.company().getCompanyTechProgress(tech);
    if (stop() || scenarioWon(rig)) return;
    std::cout << "[plan] " << getSkillName(tech) << " discovered on " << rig.today().asString() << ", cash " << rig.cash() << ", Bitcoin "
              << bitcoinHeld(rig) << "\n";
    tech = nextTechnology(rig);
    if (tech != 0) {
      ASSERT_NO_FATAL_FAILURE(researchTechnology(rig, tech));
    }
  }
}
inline void printLab(NorthAmericaRig& rig) {
  const int tech = nextTechnology(rig);
  std::cout << "[plan] " << rig.today().asString() << ": " << physicists(rig).size() << " physicists, on " << getSkillName(tech) << " "
            << rig.company().getCompanyTechProgress(tech) * 100 << " %, cash " << rig.cash() << ", Bitcoin "
            << bitcoinHeld(rig) << " at " << bitcoinPrice(rig) << "\n";
}

}  // namespace north_america_play
