// A played game saved and loaded into a fresh world is the game saved, tree for tree (a difference names state the
// load reads back otherwise); and, given the same random draws, it goes on as the game left unsaved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Storage.h"
#include "core/mods/ModLoader.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"
#include "objects/world/WorldTestSupport.h"
#include "support/ReferenceCompany.h"
#include "support/StorageDiff.h"

namespace {

namespace rc = reference_company;

constexpr double kFrameSeconds = 0.016;
constexpr int kFastest = 4;
constexpr double kDay = 86400;

// What a game draws from that belongs to the running program, not to the game: the two random generators and
// the floor the building generator drew last. The continued and the loaded game are given the same.
struct Draws {
  MersenneTwister global;
  MersenneTwister company;
  int lastFloor = 0;
  static Draws of(const World& world) { return {gRandom, world.globalState.random, Facility::lastGeneratedFloor}; }
  void into(World& world) const {
    gRandom = global;
    world.globalState.random = company;
    Facility::lastGeneratedFloor = lastFloor;
  }
};

// One frame of the game as the soak runs it, the shown facility's heat queue drained as a drawn frame does.
void frame(World& world) {
  GlobalState::setCurrent(&world.globalState);
  world.update(kFrameSeconds);
  if (Facility* shown = world.globalState.getCurrentFacility(); shown && shown->heatUpdater.count() > 0) shown->processHeatUpdate(0, {});
}

// The game at the fastest speed for the days, frame by frame.
void play(World& world, double days) {
  rc::runUnattended(world, kFastest);
  const double end = world.globalState.datum + days * kDay;
  while (world.globalState.datum < end) frame(world);
}

std::unique_ptr<Storage> treeOf(World& world) {
  std::string path;
  return world.buildSaveTree(false, path);
}

using storage_diff::differences;

// A company and how long it plays before the save and after it.
struct Start {
  const char* name;
  std::function<bool(World&, ModLoader&, std::string*)> make;
  double daysBefore;
  double daysAfter;
};

class SaveContinue : public ::testing::TestWithParam<Start> {
protected:
  modtest::TempUserHome home;
};

// The played company saved, and loaded into a fresh world: the loaded world and the one saved, given the same
// random draws from here on. The load must give back the game saved, tree for tree.
void saveAndLoad(const Start& start, ModLoader& loader, World& unsaved, World& loaded) {
  std::string error;
  ASSERT_TRUE(start.make(unsaved, loader, &error)) << error;
  play(unsaved, start.daysBefore);
  ASSERT_TRUE(unsaved.save(false));
  loaded.modLoaderForTests = &loader;
  loaded.init(nullptr, nullptr);
  const Draws draws = Draws::of(unsaved);
  loaded.load(unsaved.saveSlot, nullptr);
  ASSERT_EQ(loaded.globalState.loadError, "");
  std::unique_ptr<Storage> before = treeOf(unsaved), after = treeOf(loaded);
  ASSERT_TRUE(before && after);
  ASSERT_EQ(differences(*before, *after), "") << "the load changed the game";
  draws.into(unsaved);
  draws.into(loaded);
}

TEST_P(SaveContinue, ALoadedGameIsTheGameSaved) {
  ModLoader loader;
  World unsaved{20101u}, loaded{99u};
  saveAndLoad(GetParam(), loader, unsaved, loaded);
}

// A person's working state in one line: where it is, where it walks, its job and how it rests.
std::string personState(const Facility& facility, const Person& person) {
  int jobItem = -1, index = 0;
  for (Item* floorItem : facility.items.items)
    floorItem->recursiveIterate([&](Item& item) {
      if (&item == person.currentJobItem) jobItem = index;
      index++;
      return true;
    });
  std::ostringstream line;
  line.precision(17);
  line << person.name << " at " << person.x << "," << person.y << " to " << person.walkTarget.x << ","
       << person.walkTarget.y << " step " << person.walkDirection.x << "," << person.walkDirection.y << " job "
       << person.currentJobType << " item " << jobItem << " code " << person.errorCode << " home "
       << person.stayHomeUntil << " awake " << person.timeSinceLastRest << " slept " << person.sleepTime
       << " update " << person.mustUpdateOn;
  return line.str();
}

// Every person of every facility, one line each, and the cash.
std::vector<std::string> peopleOf(const World& world) {
  std::vector<std::string> lines;
  std::ostringstream cash;
  cash.precision(17);
  cash << "cash " << world.globalState.finance.usd;
  lines.push_back(cash.str());
  for (const auto& facility : world.globalState.buildings.facilities)
    for (const auto& person : facility->people) lines.push_back(facility->building.name + ": " + personState(*facility, *person));
  return lines;
}

// Both games played frame by frame side by side, each with its own random draws; the first frame after which
// their persons or cash differ is described in firstApart (empty when they never do).
void playSideBySide(World& unsaved, World& loaded, double days, std::string& firstApart) {
  rc::runUnattended(unsaved, kFastest);
  rc::runUnattended(loaded, kFastest);
  Draws drawsUnsaved = Draws::of(unsaved), drawsLoaded = drawsUnsaved;
  const double end = unsaved.globalState.datum + days * kDay;
  while (unsaved.globalState.datum < end) {
    drawsUnsaved.into(unsaved);
    frame(unsaved);
    drawsUnsaved = Draws::of(unsaved);
    drawsLoaded.into(loaded);
    frame(loaded);
    drawsLoaded = Draws::of(loaded);
    if (!firstApart.empty()) continue;
    std::vector<std::string> a = peopleOf(unsaved), b = peopleOf(loaded);
    if (unsaved.globalState.datum != loaded.globalState.datum) a.push_back("datum " + std::to_string(unsaved.globalState.datum));
    if (a == b) continue;
    std::ostringstream text;
    text.precision(17);
    text << "first apart at game time " << unsaved.globalState.datum << ":\n";
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
      const std::string left = i < a.size() ? a[i] : "(none)", right = i < b.size() ? b[i] : "(none)";
      if (left != right) text << "  unsaved " << left << "\n  loaded  " << right << "\n";
    }
    firstApart = text.str();
  }
}

// The loaded game and the one left unsaved, played on side by side: a failure names the first frame where a
// person or the cash went apart, then where the trees differ at the end.
TEST_P(SaveContinue, AGameSavedAndLoadedGoesOnAsTheUnsavedOne) {
  const Start& start = GetParam();
  ModLoader loader;
  World unsaved{20101u}, loaded{99u};
  ASSERT_NO_FATAL_FAILURE(saveAndLoad(start, loader, unsaved, loaded));
  std::string firstApart;
  playSideBySide(unsaved, loaded, start.daysAfter, firstApart);
  std::unique_ptr<Storage> goneOn = treeOf(unsaved), loadedGoneOn = treeOf(loaded);
  ASSERT_TRUE(goneOn && loadedGoneOn);
  EXPECT_EQ(firstApart, "");
  EXPECT_EQ(differences(*goneOn, *loadedGoneOn), "") << "the loaded game went on otherwise than the unsaved one";
}

// A region's opening: the founder, the story's first messages and the workforce market.
bool regionStart(World& world, ModLoader& loader, int region) {
  world.modLoaderForTests = &loader;
  world.init(nullptr, nullptr);
  gRandom = MersenneTwister(20101u);
  world.globalState.seedRandom(20101u);
  for (const auto& button : world.scenarioSelector.scenarios.buttons)
    if (button->region.id == region) {
      world.saveSlot = 1;
      world.startNewScenario(*button);
      world.screenMode = 0;
      world.preferencesUI.close();
      return true;
    }
  return false;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SaveContinue,
    ::testing::Values(
        Start{"LatinAmerica", [](World& w, ModLoader& l, std::string*) { return regionStart(w, l, regionLatinAmerica); }, 20, 20},
        Start{"ReferenceCompany", [](World& w, ModLoader& l, std::string* e) { return rc::prepareAndBuild(w, l, e); }, 1, 2}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
