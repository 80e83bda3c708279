// Builds the reference company through the game's own calls: a free-play start, generated buildings, racks of PCs, people, coins.
#include "support/ReferenceCompany.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Paths.h"
#include "core/Random.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/Object.h"
#include "objects/coins/Coin.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/screens/CustomScenario.h"
#include "objects/world/World.h"

namespace reference_company {

namespace {

// The game starts on 1 October of this year, when all six built-in coins trade.
constexpr const char* kStartYear = "2022";
constexpr double kCapitalUSD = 50000000.0;
// Tries of the generator before the largest draw is given up (each try has a 1 in 39 chance).
constexpr int kBuildingTries = 2000;
// One PC of every rack waits for its operating system: the employees' work to do.
constexpr int kInstallEveryPC = kPCsPerRack;
constexpr double kInstallWork = 3600;
constexpr int kDesksPerFacility = 3;
constexpr int kBedsPerFacility = 2;
constexpr double kHourlyWage = 14.5;

// What every rack PC holds, in the order its parts go in; each part takes the first free slot that fits.
struct Part {
  const char* key;
  const char* parent;  // "case" or "board"
};
const Part kPCParts[] = {
    {"mboard-atx4-9-2", "case"}, {"cpu-7-9gen", "board"}, {"ram-ddr4-16gb", "board"}, {"ram-ddr4-16gb", "board"},
    {"gpu-1060", "board"},       {"gpu-1060", "board"},    {"hdd-2TB", "case"},         {"psu-700-80-18", "case"},
};

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool writeText(const std::string& path, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && ok;
}

// Puts the child into the parent's first free slot of its kind; false when none is free.
bool fitIntoSlot(Item& parent, std::unique_ptr<Item> child) {
  const Object* holder = parent.type();
  const Object* type = child->type();
  if (!holder || !type) return false;
  for (const ObjectSlot& slot : holder->slot) {
    if (!type->canBeSlottedInto(slot)) continue;
    bool taken = false;
    for (const Item* held : parent.contents)
      if (held->posX == slot.x && held->posY == slot.y) taken = true;
    if (taken) continue;
    child->posX = static_cast<int16_t>(slot.x);
    child->posY = static_cast<int16_t>(slot.y);
    parent.contents.push_back(std::move(child));
    return true;
  }
  return false;
}

// A mining PC bought now: case, board, CPU, memory, two graphics cards, a drive and a power supply.
std::unique_ptr<Item> buildPC(World& world, bool withSystem, std::string* error) {
  std::unique_ptr<Item> pc = world.setupComponent("caseBlack", 0, 0, 0, 0);
  if (!pc) return fail(error, "no caseBlack in the catalogue"), nullptr;
  Item* board = nullptr;
  for (const Part& part : kPCParts) {
    std::unique_ptr<Item> item = world.setupComponent(part.key, 0, 0, 0, 0);
    if (!item) return fail(error, std::string("no ") + part.key + " in the catalogue"), nullptr;
    if (withSystem && item->type()->type == itHDD) {
      item->customData["os"] = "LinuxOS";
      item->customData["boot"] = "1";
    }
    Item* raw = item.get();
    Item& parent = std::string(part.parent) == "board" ? *board : *pc;
    if (std::string(part.parent) == "board" && !board) return fail(error, "no board in the PC"), nullptr;
    if (!fitIntoSlot(parent, std::move(item))) return fail(error, std::string("no free slot for ") + part.key), nullptr;
    if (raw->type()->type == itMotherboard) board = raw;
  }
  return pc;
}

// Every part mines the first coin it can, counting from the PC's own place in the coin list: the
// company's hash power so spreads over all its coins.
void chooseCoins(World& world, Item& pc, size_t offset) {
  const auto& coins = world.globalState.coinMarket.coins;
  pc.recursiveIterate([&](Item& part) {
    for (size_t i = 0; i < coins.size() && part.mining.miningTarget.empty(); i++) {
      const Coin& coin = coins[(offset + i) % coins.size()];
      if (!coin.active || coin.purpose != kPurposeCoin) continue;  // not the servers' simulated coins
      part.setMiningTargetIfPossible(coin.ticker, coin.algo);
    }
    return true;
  });
}

// A building of the largest kind. The generator draws its size, so a scratch building is drawn until it
// comes out at full size; the generator's state from before that draw then makes the company's own.
bool addLargestBuilding(World& world, int number, std::string* error) {
  Object* door = world.registry.get("doorGlass");
  if (!door) return fail(error, "no doorGlass in the catalogue");
  for (int attempt = 0; attempt < kBuildingTries; attempt++) {
    MersenneTwister before = gRandom;
    int floorBefore = Facility::lastGeneratedFloor;
    Facility scratch;
    if (!scratch.create(kBuildingShape, kBuildingSizeClass, door, buildingPricesOf(world.globalState))) continue;
    if (scratch.getWidth() != kBuildingWidth || scratch.getHeight() != kBuildingDepth) continue;
    gRandom = before;
    Facility::lastGeneratedFloor = floorBefore;
    Facility* facility = world.globalState.addFacility();
    if (!facility->create(kBuildingShape, kBuildingSizeClass, door, buildingPricesOf(world.globalState)))
      return fail(error, "the largest building got no door");
    facility->building.name = "Hall " + std::to_string(number);
    facility->building.isPlayerRenting = true;
    return true;
  }
  return fail(error, "the generator never drew the largest building");
}

}  // namespace

bool installCoinMod(std::string* error) {
  std::string mods = getUserDir() + "mods/";
  std::string folder = mods + kModFolder + "/";
  std::string ticker = kModCoinTicker;
  bool ok = writeText(mods + "active.txt", std::string(kModFolder) + "\n") &&
            writeText(folder + "commands.txt", "name=Reference coin\ncoin=" + ticker + "\n") &&
            writeText(folder + ticker + ".txt",
                      "start=1262340000\nname=Reference coin\nalgo=SHA-256d\nhashes=hash.csv\nprices=price.csv\n"
                      "initialReward=50\nhalvingPeriod=210000\n") &&
            writeText(folder + "hash.csv", "1262340000,1000\n1893456000,5000\n") &&
            writeText(folder + "price.csv", "1262340000,0.5\n1893456000,4\n");
  return ok || fail(error, "cannot write the coin mod under " + mods);
}

bool build(World& world, std::string* error) {
  gRandom = MersenneTwister(kSeed);
  world.globalState.seedRandom(kSeed);
  if (!installCoinMod(error)) return false;
  ScenarioButton* freePlay = world.scenarioSelector.scenarios.freePlay;
  if (!freePlay) return fail(error, "no free-play scenario (was init() called?)");
  ScenarioButton start = *freePlay;
  if (!startTimeFromText(kStartYear, start.startTime)) return fail(error, "the start year is refused");
  start.startMoneyUSD = kCapitalUSD;
  start.companyName = "Reference Mining";
  std::set<int> founderSkills;
  addRequiredSkills(founderSkills, skillLinuxUserAdvanced);
  world.saveSlot = kSlot;
  world.startNewScenario(start, founderSkills);
  world.screenMode = 0;
  world.preferencesUI.close();
  if (!world.globalState.modLoadError.empty()) return fail(error, world.globalState.modLoadError);
  if (!world.globalState.coinMarket.getCoin(kModCoinTicker)) return fail(error, "the mod coin did not load");
  world.globalState.markCoinsActive();
  GlobalState& state = world.globalState;

  // The player moved out of the starting room into the halls.
  Facility* startRoom = state.buildings.facilities.empty() ? nullptr : state.buildings.facilities.front().get();
  for (int i = 1; i <= kFacilities; i++)
    if (!addLargestBuilding(world, i, error)) return false;
  Facility* firstHall = state.buildings.facilities[1].get();
  if (startRoom) {
    std::vector<std::unique_ptr<Person>> movers;
    while (!startRoom->people.empty()) movers.push_back(startRoom->removePerson(startRoom->people.front().get()));
    for (auto& person : movers) firstHall->spawnPerson(std::move(person), state.datum);
    state.removeFacility(startRoom);
    delete startRoom;  // removeFacility hands it to the caller
  }
  state.setCurrentFacility(firstHall, true);

  // Racks in two rows of five in the tall wing (x 14 to 45), desks and beds in the wide wing (y 46 to 65).
  int pcNumber = 0;
  int hallNumber = 0;
  for (const auto& held : state.buildings.facilities) {
    Facility& hall = *held;
    {
      HeatDeferral deferral(hall.heatUpdater);
      for (int r = 0; r < kRacksPerFacility; r++) {
        int x = 18 + (r % 5) * 5;
        int y = 8 + (r / 5) * 8;
        Item* rack = world.setupObject(&hall, "rack2x1x45U", 0, x, y, 0);
        if (!rack) return fail(error, "no rack2x1x45U in the catalogue");
        for (int p = 0; p < kPCsPerRack; p++, pcNumber++) {
          bool waitsForSystem = pcNumber % kInstallEveryPC == hallNumber % kInstallEveryPC;
          std::unique_ptr<Item> pc = buildPC(world, !waitsForSystem, error);
          if (!pc) return false;
          PlacementCheck space = rack->findRackSpace(pc->type(), nullptr);
          if (!space.allowed) return fail(error, "a rack took fewer than twelve PCs: " + space.reason);
          pc->posX = space.posX;
          pc->posY = space.posY;
          pc->posH = space.posH;
          pc->name = "Rig " + std::to_string(pcNumber + 1);
          chooseCoins(world, *pc, static_cast<size_t>(pcNumber));
          Item* placed = rack->contents.push_back(std::move(pc));
          if (waitsForSystem) hall.registerJob(Job(jobInstallLinux, placed, GridLocation{x, y}), kInstallWork);
        }
        rack->powerUp(true, true, world.globalState.datum);
        hall.recomputeHashRate(rack, true);
      }
      for (int d = 0; d < kDesksPerFacility; d++) {
        Item* desk = world.setupObject(&hall, "deskred", 0, 4 + d * 6, 50, 0);
        if (!desk) return fail(error, "no deskred in the catalogue");
        std::unique_ptr<Item> pc = buildPC(world, true, error);
        if (!pc) return false;
        PlacementCheck space = desk->findRackSpace(pc->type(), nullptr);
        if (!space.allowed) return fail(error, "a desk took no PC: " + space.reason);
        pc->posX = space.posX;
        pc->posY = space.posY;
        pc->posH = space.posH;
        desk->contents.push_back(std::move(pc));
        desk->powerUp(true, true, world.globalState.datum);
        hall.recomputeHashRate(desk, true);
      }
      for (int b = 0; b < kBedsPerFacility; b++)
        if (!world.setupObject(&hall, "bed", 0, 4 + b * 8, 58, 0)) return fail(error, "no bed in the catalogue");
    }
    hall.processHeatUpdate(0, {});
    hallNumber++;
  }

  // Fifty employees, five a hall, in three shifts; every other one researches while there is no job.
  for (int i = 0; i < kEmployees; i++) {
    Facility& hall = *state.buildings.facilities[static_cast<size_t>(i % kFacilities)];
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state));
    person->name = "Employee " + std::to_string(i + 1);
    person->isMale = i % 2 == 0;
    person->hourlyWageGross = kHourlyWage + (i % 5);
    person->shift = i % 3;
    person->addSkill(skillLinuxUserAdvanced);
    // Both basic system skills, whichever one the new employee's tasks granted by a random draw.
    person->addSkill(skillWindowsUser);
    person->addSkill(skillLinuxUser);
    if (i % 2) {
      person->currentResearch = techSupport;
      person->moveTask(static_cast<int>(person->tasks.size()) - 1, -static_cast<int>(person->tasks.size()) + 1);
    }
    hall.spawnPerson(std::move(person), state.datum);
  }
  return true;
}

bool prepareAndBuild(World& world, ModLoader& loader, std::string* error) {
  world.modLoaderForTests = &loader;
  world.init(nullptr, nullptr);
  return build(world, error);
}

void runUnattended(World& world, int speedButton) {
  for (int kind = 1; kind <= 9; kind++) world.autopilot.mutedAlertKinds.insert(kind);
  world.autopilot.phonePopOut = false;
  world.autopilot.autopilotBills = 1;
  world.onButtonSpeed(speedButton);
}

Facility* largestFacility(World& world) {
  Facility* best = nullptr;
  for (const auto& held : world.globalState.buildings.facilities)
    if (!best || held->getWidth() * held->getHeight() > best->getWidth() * best->getHeight()) best = held.get();
  return best;
}

}  // namespace reference_company
