// A new game's buildings: the start facility of each region and founder, the starter PC and the demo room.
#include "objects/company/NewGame.h"

#include <memory>
#include <tuple>
#include <vector>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/Region.h"

namespace {

// Floor types of the layouts (below 10 indoor; 15 the outdoor ground).
enum StartFloor : int { outdoorGround = 15 };
// Every facility built here, start facility and demo room alike, gets this grid height.
constexpr int kGridHeight = 6;

// One object of a layout: type key, orientation, x, y.
struct Placement {
  // Looked up in the ObjectRegistry; a key the registry lacks is skipped, and the rest of the
  // layout is still placed.
  const char* key;
  int orientation, x, y;
};

// A rectangle from (x, y), width by depth, laid with the floor type through addBuilding, in list
// order.
struct Room {
  int x, y, width, depth, floor;
};

// One region's (or founder's) start facility: grid size, rooms, objects and the start point shift.
struct StartLayout {
  // Passed to setSize as the facility's grid width and depth.
  int width, depth;
  std::vector<Room> rooms;
  std::vector<Placement> objects;
  int shiftX = 0, shiftY = 0;  // start point moves by this
  bool setX = false;           // start point x, y replaced by (toX, toY)
  int toX = 0, toY = 0;
  // Lays outdoor ground over the whole grid first, before the rooms are added.
  bool groundEverywhere = false;
};

// The layouts are function-local statics built on first call, so the returned references stay
// valid for the program's lifetime. Any region not listed gets the bedroom.
const StartLayout& layoutFor(int region, int founderNumber) {
  // Thirteen positional fields fill the struct in order: the shift is 0, 0, setX is true with
  // target (5, 10), and groundEverywhere keeps its default false. The sixteen "planti" sit on even
  // x 0 to 6 and even y 2 to 8.
  static const StartLayout latinAmerica{7, 12, {{0, 0, 7, 12, 1}},
      {{"doorGlass", 0, 4, 0}, {"bed", 0, 0, 10}, {"wardrobe", 0, 0, 0},
       {"planti", 0, 0, 2}, {"planti", 0, 0, 4}, {"planti", 0, 0, 6}, {"planti", 0, 0, 8},
       {"planti", 0, 2, 2}, {"planti", 0, 2, 4}, {"planti", 0, 2, 6}, {"planti", 0, 2, 8},
       {"planti", 0, 4, 2}, {"planti", 0, 4, 4}, {"planti", 0, 4, 6}, {"planti", 0, 4, 8},
       {"planti", 0, 6, 2}, {"planti", 0, 6, 4}, {"planti", 0, 6, 6}, {"planti", 0, 6, 8}},
      0, 0, true, 5, 10};
  static const StartLayout westEurope{10, 6, {{0, 0, 10, 6, 2}},
      {{"doorGlass", 0, 4, 0}, {"bed", 2, 7, 4}, {"wardrobe", 0, 7, 0}, {"deskred", 0, 1, 0}, {"pictureRed", 1, 0, 1}, {"plant", 0, 0, 0}}};
  static const StartLayout eastEurope{5, 10, {{0, 0, 5, 10, 6}},
      {{"doorGlass", 1, 0, 4}, {"bed", 3, 3, 0}, {"wardrobe", 1, 0, 7}, {"pictureRed", 1, 0, 0}, {"plant", 0, 1, 0}}};
  // The 9 by 9 room covers only part of the 12 by 12 grid, so the ground flag gives the rest an
  // outdoor floor, and the outdoor plants line the x = 11 and y = 11 edges.
  static const StartLayout middleEast{12, 12, {{0, 0, 9, 9, 7}},
      {{"pictureBlue", 1, 0, 1}, {"doorGlass", 0, 3, 0}, {"wardrobe", 0, 6, 0}, {"bed", 3, 0, 0}, {"desk", 1, 0, 5},
       {"plantOutside", 0, 11, 0}, {"plantOutside", 0, 0, 11}, {"plantOutside", 0, 11, 2}, {"plantOutside", 0, 2, 11},
       {"plantOutside", 0, 11, 4}, {"plantOutside", 0, 4, 11}, {"plantOutside", 0, 11, 6}, {"plantOutside", 0, 6, 11}},
      0, 0, false, 0, 0, true};
  // The start point moves by -1, -2.
  static const StartLayout asia{5, 5, {{0, 0, 5, 5, 2}},
      {{"doorGlass", 0, 3, 0}, {"bed", 1, 3, 2}, {"wardrobe", 0, 0, 0}, {"pictureRed", 1, 0, 1}, {"plant", 0, 0, 4}}, -1, -2};
  // A 5 by 5 room on a 28 by 18 grid, laid on outdoor ground.
  static const StartLayout africa{28, 18, {{0, 0, 5, 5, 5}}, {{"doorGlass", 1, 0, 2}, {"bed", 3, 3, 0}}, 0, 0, false, 0, 0, true};
  static const StartLayout australiaFirst{10, 5, {{0, 0, 10, 5, 2}},
      {{"doorGlass", 0, 4, 0}, {"bed", 2, 7, 3}, {"wardrobe", 0, 0, 0}, {"wardrobe", 0, 7, 0}, {"pictureRed", 1, 0, 1}, {"desk", 1, 0, 3}}, 3, -3};
  // Two rooms split the 4 by 12 grid: floor 6 below y 3 and floor 7 on y 0 to 2.
  static const StartLayout australiaSister{4, 12, {{0, 3, 4, 9, 6}, {0, 0, 4, 3, 7}},
      {{"doorGlass", 1, 0, 4}, {"bed", 1, 2, 9}, {"wardrobe", 1, 0, 8}, {"plant", 0, 0, 11}, {"freezer", 0, 2, 0}, {"freezer", 0, 0, 0},
       {"deskred", 0, 2, 3}},
      0, 1};
  static const StartLayout bedroom{7, 6, {{0, 0, 7, 6, 5}},
      {{"doorGlass", 0, 4, 0}, {"bed", 2, 4, 3}, {"wardrobe", 0, 0, 0}, {"pictureRed", 1, 0, 1}, {"plant", 0, 0, 5}, {"nightstand", 2, 6, 5}}};
  switch (region) {
    case regionLatinAmerica: return latinAmerica;
    case regionWestEurope: return westEurope;
    case regionEastEurope: return eastEurope;
    case regionMiddleEast: return middleEast;
    case regionAsia: return asia;
    case regionAfrica: return africa;
    // Founder 1 gets the first layout; every other founder number gets the sister's room.
    case regionAustralasia: return founderNumber == 1 ? australiaFirst : australiaSister;
    default: return bedroom;
  }
}

}  // namespace

Item* setupStartObject(GlobalState& state, ObjectRegistry& registry, Facility* facility, const std::string& typeKey, int orientation, int x,
                       int y, int height) {
  TRACE("setupStartObject");
  Object* type = registry.get(typeKey);
  // Returns null when the type is unknown or there is no facility, so callers check the result.
  if (!type || !facility) return nullptr;
  return facility->setupObject(type, buildingPricesOf(state), orientation, x, y, height);
}

// The item is not placed in any facility; the caller owns it and decides whose contents it joins.
// It is bought at state.datum and priced from the region's hardware prices.
std::unique_ptr<Item> setupStartComponent(GlobalState& state, ObjectRegistry& registry, const std::string& typeKey, int orientation,
                                          int x, int y, int height) {
  TRACE("setupStartComponent");
  Object* type = registry.get(typeKey);
  if (!type) return nullptr;
  auto item = std::make_unique<Item>(type);
  item->name = type->name;
  item->purchase(state.datum);
  item->setShopPriceUSD(state.datum, state.scenario.region.hardwarePrices);
  // Orientation and positions are narrowed to int16_t.
  item->ori = static_cast<int16_t>(orientation);
  item->posX = static_cast<int16_t>(x);
  item->posY = static_cast<int16_t>(y);
  item->posH = static_cast<int16_t>(height);
  return item;
}

// Only an unknown case type yields null; any other missing part is just left out of the PC.
std::unique_ptr<Item> setupStartPC(GlobalState& state, ObjectRegistry& registry) {
  TRACE("setupStartPC");
  std::unique_ptr<Item> pc = setupStartComponent(state, registry, "caseBlack", 0, 0, 1, 14);
  if (!pc) return nullptr;
  // CPU, RAM and drive go into the board's contents, so without a board they are skipped too.
  if (auto board = setupStartComponent(state, registry, "mboard-atx4-6-1", 0, 19, 27, 0)) {
    Item* placed = pc->contents.push_back(std::move(board));
    for (auto [key, x, y, h] : {std::tuple{"cpu-5-6gen", 77, 21, 0}, {"ram-ddr4-8gb", 195, 5, 2}, {"m2-250GB", 150, 170, 5}})
      if (auto part = setupStartComponent(state, registry, key, 0, x, y, h)) placed->contents.push_back(std::move(part));
  }
  if (auto psu = setupStartComponent(state, registry, "psu-300-80-19", 0, 19, 300, 1)) pc->contents.push_back(std::move(psu));
  return pc;
}

// startPoint is changed in place: setX replaces it first, and the shift is added after. With Latin
// America it ends at (5, 10); with Asia, (sx, sy) becomes (sx - 1, sy - 2).
Facility* createStartFacility(GlobalState& state, ObjectRegistry& registry, int region, int founderNumber, GridLocation& startPoint) {
  TRACE("createStartFacility");
  const StartLayout& layout = layoutFor(region, founderNumber);
  Facility* facility = state.addFacility();
  if (layout.setX) startPoint = GridLocation{layout.toX, layout.toY};
  startPoint.x += layout.shiftX;
  startPoint.y += layout.shiftY;
  facility->setSize(layout.width, layout.depth, kGridHeight);
  if (layout.groundEverywhere) facility->addBuilding(0, 0, layout.width, layout.depth, outdoorGround);
  for (const Room& room : layout.rooms) facility->addBuilding(room.x, room.y, room.width, room.depth, room.floor);
  // Inside x 3 to 7 and y 1 to 7, the edge of that square and every tile with an odd x + y get
  // floor 8. For example, (4, 3) with a sum of 7 gets it, while (4, 2) with a sum of 6 keeps the
  // room's floor 7.
  if (region == regionMiddleEast)
    for (int x = 3; x <= 7; x++)
      for (int y = 1; y <= 7; y++)
        if ((x + y) % 2 == 1 || x == 3 || x == 7 || y == 1 || y == 7) facility->addBuilding(x, y, 1, 1, 8);
  if (region == regionAustralasia && founderNumber != 1) facility->building.name = translate("Her room", "room of your sister");
  Item* desk = nullptr;
  for (const Placement& p : layout.objects) {
    Item* placed = setupStartObject(state, registry, facility, p.key, p.orientation, p.x, p.y, 0);
    // Only the exact key "desk" counts, not "deskred"; with several desks the last one placed is
    // kept.
    if (placed && std::string(p.key) == "desk") desk = placed;
  }
  // Only the Middle East start gets the starter PC, put into the desk's contents.
  if (region == regionMiddleEast && desk)
    if (auto pc = setupStartPC(state, registry)) desk->contents.push_back(std::move(pc));
  // The floor lit in one pass, as a load lights it: lit item by item, large items took the average of
  // neighbours lit later, and the first save and load of the game changed them.
  facility->updateLights(0, 0, facility->getWidth() - 1, facility->getHeight() - 1);
  return facility;
}

Facility* setupDemoRoom(GlobalState& state, ObjectRegistry& registry, AssetManager* assets) {
  TRACE("setupDemoRoom");
  // The new game is started first, and everything below builds on the state it sets up.
  state.startNewGame(static_cast<double>(makeTime(2020, 1, 19, 10, 0, 0)), registry);
  state.profile.companyName = translate("Sandbox", "game mode where players get a lot of money and everything is unlocked");
  Facility* facility = state.addFacility();
  facility->setSize(12, 12, kGridHeight);
  facility->addBuilding(0, 0, 12, 12, 3);
  for (const char* key : {"solar0", "solar1", "solar2", "quantumCPU", "quantumGPU"}) unlockShopItem(state, registry, key);
  state.setMoneyUSD(5000123000.0);
  state.scenario.region.setNorthAmerica(false);
  state.scenario.region.loadNames();
  // The region is loaded as North America for its names, then its id is replaced with
  // regionCustom.
  state.scenario.region.id = regionCustom;
  // Each id from techWebsiteBasic through techSupport, both included, is added.
  for (int tech = techWebsiteBasic; tech <= techSupport; tech++) state.knowledge.scenarioSkills.insert(tech);
  state.coinMarket.addDatabaseAndWebServerCoins(state.datum, true);
  auto founder = std::make_unique<Person>(personFounder, makeSimContext(state));
  founder->name = translate("Joe Miner");
  founder->x = founder->y = 2;
  founder->addSkill(skillWindowsUser);
  founder->addSkill(skillScoutingExpert);
  auto figure = std::make_unique<Sprite>(assets);
  figure->loadRandomHuman(true);
  figure->setAnimation(0, 0);
  founder->setSprite(std::move(figure));
  // The pointer addPerson returns is kept as the company's founder.
  state.buildings.founder = facility->addPerson(std::move(founder));
  // These two items are placed directly rather than through setupStartObject, so they get no
  // building prices. Each gets a numbered name, its tiles are set, and the lights are updated over
  // its footprint; an unknown key is skipped.
  for (auto [key, x, y] : {std::tuple{"bed", 5, 5}, {"doorGlass", 6, 0}}) {
    Object* type = registry.get(key);
    if (!type) continue;
    auto* item = new Item(type);
    item->name = type->name + " #" + std::to_string(type->getNextNumber());
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    facility->items.push_back(item);
    facility->setItemTiles(item);
    facility->updateLights(x, y, x + type->getCols(0), y + type->getRows(0));
  }
  state.setCurrentFacility(facility, true);
  return facility;
}
