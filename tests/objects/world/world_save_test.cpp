// Saving and loading the whole company: a played month saves to the same bytes after a load, the format check,
// missing mods, a failed write that keeps the old file, a load that stops part way, and the autosave's slot.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/StorageBuffer.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModTestSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/world/PendingSave.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::at;
using world_test::WorldTest;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A local mod with one coin whose series lie in the mod folder.
void writeCoinMod(const std::string& halvingPeriod = "210000") {
  std::string mods = getUserDir() + "mods/";
  modtest::writeFile(mods + "active.txt", "coinmod\n");
  modtest::writeFile(mods + "coinmod/commands.txt", "name=Coin mod\ncoin=TMC\n");
  modtest::writeFile(mods + "coinmod/TMC.txt",
                     "start=1262340000\nname=Test mod coin\nalgo=SHA-256d\nhashes=hash.csv\nprices=price.csv\ninitialReward=50\nhalvingPeriod=" +
                         halvingPeriod + "\n");
  modtest::writeFile(mods + "coinmod/hash.csv", "1262340000,1000\n1893456000,5000\n");
  modtest::writeFile(mods + "coinmod/price.csv", "1262340000,0.5\n1893456000,4\n");
}

class WorldSave : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.modLoaderForTests = &loader;
  }
  // A North America game in slot 1 with the coin mod, an employee, coins in the wallet and a month played.
  void playAMonth() {
    writeCoinMod();
    startGame(0, 1);
    ASSERT_TRUE(world.loadMods(world.globalState.datum, false)) << world.globalState.modLoadError;
    Facility& home = *world.globalState.buildings.facilities.front();
    auto employee = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    employee->name = "Ada Hashwell";
    employee->addSkill(23);
    employee->hourlyWageGross = 12.5;
    home.addPerson(std::move(employee));
    world.globalState.coinMarket.coins.front().wallet = 1.25;
    world.autopilot.autopilotBills = 1;
    world.onButtonSpeed(4);
    for (int i = 0; i < 120; i++) {
      world.update(1.0);
      world.onButtonSpeed(4);
    }
  }
  ModLoader loader;
};

TEST_F(WorldSave, APlayedCompanySavesToTheSameBytesAfterALoad) {
  playAMonth();
  ASSERT_GT(world.globalState.datum, at(2010, 11, 1));
  ASSERT_TRUE(world.save(false));
  std::string first = bytesOf(getSavePath(1));
  ASSERT_FALSE(first.empty());

  World again(99u);
  again.modLoaderForTests = &loader;
  again.init(nullptr, nullptr);
  again.load(1, nullptr);
  ASSERT_EQ(again.globalState.loadError, "");
  EXPECT_EQ(again.saveSlot, 1);
  EXPECT_EQ(again.globalState.mods.localMods, (std::set<std::string>{"coinmod"}));
  ASSERT_NE(again.globalState.coinMarket.getCoin("TMC"), nullptr);
  ASSERT_TRUE(again.save(false));
  EXPECT_TRUE(bytesOf(getSavePath(1)) == first) << "save -> load -> save changed the file";
}

TEST_F(WorldSave, AutosaveNamesItsSlotAndContinuingAdoptsIt) {
  startGame(0, 3);
  ASSERT_TRUE(world.save(true));
  world.load(-1, nullptr);
  EXPECT_EQ(world.globalState.loadError, "");
  EXPECT_EQ(world.saveSlot, 3);
  // A slot number out of the menu's range stays unused: the game keeps the autosave.
  Storage tree;
  ASSERT_TRUE(tree.loadFile(getSavePath(-1), true));
  tree.setInt("autosave", 4000);
  ASSERT_TRUE(tree.saveToFile(getSavePath(-1)));
  world.load(-1, nullptr);
  EXPECT_EQ(world.saveSlot, -1);
  // Absent nodes load as empty ones.
  for (const char* key : {"shop", "storage", "facilities", "news", "contacts", "workforceMarket", "hired", "coinMarket", "mining"})
    tree.objects.erase(key);
  ASSERT_TRUE(tree.saveToFile(getSavePath(-1)));
  world.load(-1, nullptr);
  EXPECT_EQ(world.globalState.loadError, "");
  EXPECT_TRUE(world.globalState.buildings.facilities.empty());
  // The demo room is never saved.
  world.createDemoRoom(nullptr);
  EXPECT_FALSE(world.save(false));
  world.quickSave();
  EXPECT_EQ(world.saveMessages.saveMessageTimer, 0);
}

TEST_F(WorldSave, FormatAndModMismatchesAreReportedInsteadOfTheGame) {
  // A version 3 file.
  startGame(0, 2);
  ASSERT_TRUE(world.save(false));
  Storage old;
  ASSERT_TRUE(old.loadFile(getSavePath(2), true));
  old.setInt("version", 3);
  ASSERT_TRUE(old.saveToFile(getSavePath(2)));
  world.load(2, nullptr);
  EXPECT_EQ(world.globalState.loadError, "Incompatible save file. Start a new game.");
  EXPECT_TRUE(world.globalState.buildings.facilities.empty());

  // A save that names a mod no longer in the list.
  Storage withMod;
  ASSERT_TRUE(withMod.loadFile(getSavePath(2), true));
  withMod.setInt("version", 4);
  withMod.getObject("localMods", true)->items.add()->setString("path", "goneMod");
  ASSERT_TRUE(withMod.saveToFile(getSavePath(4)));
  modtest::writeFile(getUserDir() + "mods/active.txt", "");
  world.load(4, nullptr);
  EXPECT_EQ(world.globalState.loadError, "Mod Error: Mod not found:goneMod");
  EXPECT_TRUE(world.globalState.buildings.facilities.empty());

  // A Workshop item that is not subscribed.
  withMod.getObject("localMods", true)->items.clear();
  withMod.getObject("workshopMods", true)->items.add()->setString("id", "123");
  ASSERT_TRUE(withMod.saveToFile(getSavePath(4)));
  world.load(4, nullptr);
  EXPECT_EQ(world.globalState.loadError, "Mod Error: Steam mod not found: 123");

  // A missing file.
  world.load(8, nullptr);
  EXPECT_EQ(world.globalState.loadError, "Cannot load saved file.");
}

TEST_F(WorldSave, ALoadThatStopsPartWayLeavesNoHalfGameToAutosave) {
  startGame(0, 5);
  ASSERT_TRUE(world.save(false));
  std::string good = bytesOf(getSavePath(5));
  Storage tree;
  ASSERT_TRUE(tree.loadFile(getSavePath(5), true));
  Storage* item = tree.getObject("storage", true)->items.add();
  item->setString("type", "noSuchTypeAnywhere");
  item->setString("name", "Mystery box");
  ASSERT_TRUE(tree.saveToFile(getSavePath(6)));
  world.load(6, nullptr);
  EXPECT_NE(world.globalState.loadError, "");
  EXPECT_TRUE(world.globalState.buildings.facilities.empty());
  EXPECT_TRUE(world.globalState.feed.news.empty());
  // Nothing runs and nothing can be written over the slot or the autosave.
  double datum = world.globalState.datum;
  world.update(1.0);
  EXPECT_EQ(world.globalState.datum, datum);
  EXPECT_FALSE(world.save(false));
  EXPECT_FALSE(world.save(true));
  EXPECT_FALSE(std::filesystem::exists(getSavePath(-1)));
}

// The save's bytes with the first list count of n behind the named child key changed to m.
std::string withListCountAfter(std::string bytes, const std::string& key, uint32_t n, uint32_t m) {
  size_t from = bytes.find(key);
  std::string count = std::string(1, '\x03') + std::string(reinterpret_cast<const char*>(&n), 4);
  size_t at = from == std::string::npos ? from : bytes.find(count, from);
  EXPECT_NE(at, std::string::npos) << key;
  if (at != std::string::npos) bytes.replace(at + 1, 4, std::string(reinterpret_cast<const char*>(&m), 4));
  return bytes;
}

TEST_F(WorldSave, ADamagedSaveIsRefusedAndNeverWrittenOver) {
  // Each of these once loaded as some other company (smaller, or with a clock that never moves), and the
  // next save made the loss for good. Now each says "Cannot load saved file." (or that the version is
  // not one it knows) and the file stays as it was while the game runs on.
  startGame(0, 2);
  ASSERT_TRUE(world.save(false));
  const std::string good = bytesOf(getSavePath(2));
  Storage tree;
  ASSERT_TRUE(tree.loadFile(getSavePath(2), true));
  const uint32_t coins = static_cast<uint32_t>(tree.getObject("coinMarket")->items.size());
  ASSERT_GE(coins, 3u);
  auto changed = [&](const std::function<void(Storage&)>& change) {
    Storage copy;
    EXPECT_TRUE(copy.loadFromMemory(good.data(), good.size(), "good"));
    change(copy);
    std::string bytes;
    EXPECT_TRUE(copy.saveToMemory(bytes));
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  const char* cannot = "Cannot load saved file.";
  const Case cases[] = {
      {"a coin count one bit short", withListCountAfter(good, "coinMarket", coins, coins ^ 1u), cannot},
      {"a coin count of 0", withListCountAfter(good, "coinMarket", coins, 0), cannot},
      {"a byte behind the tree", good + '\0', cannot},
      {"4 KB of zeros", std::string(4096, '\0'), cannot},
      {"a NaN date", changed([](Storage& t) { t.setDouble("datum", NAN); }), cannot},
      {"an infinite date", changed([](Storage& t) { t.setDouble("datum", INFINITY); }), cannot},
      {"a date before the calendar", changed([](Storage& t) { t.setDouble("datum", -INFINITY); }), cannot},
      {"a date years beyond it", changed([](Storage& t) { t.setDouble("datum", 1e300); }), cannot},
      {"no date", changed([](Storage& t) { t.values.erase("datum"); }), cannot},
      {"a NaN loan date", changed([](Storage& t) { t.setDouble("loanStart", NAN); }), cannot},
      {"version 4abc", changed([](Storage& t) { t.setString("version", "4abc"); }),
       "Incompatible save file. Start a new game."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modtest::writeFile(getSavePath(2), c.bytes);
    std::filesystem::remove(getSavePath(-1));
    world.load(2, nullptr);
    EXPECT_EQ(world.globalState.loadError, c.error);
    EXPECT_TRUE(world.globalState.buildings.facilities.empty());
    double datum = world.globalState.datum;
    world.update(1.0);
    EXPECT_EQ(world.globalState.datum, datum);
    EXPECT_FALSE(world.save(false));
    EXPECT_FALSE(world.save(true));
    EXPECT_TRUE(bytesOf(getSavePath(2)) == c.bytes) << "the slot's file changed";
    EXPECT_FALSE(std::filesystem::exists(getSavePath(-1)));
  }
}

TEST_F(WorldSave, ARepairedValueIsLoggedAndToldOnce) {
  startGame(0, 2);
  ASSERT_TRUE(world.save(false));
  Storage tree;
  ASSERT_TRUE(tree.loadFile(getSavePath(2), true));
  tree.setDouble("usd", NAN);
  ASSERT_TRUE(tree.saveToFile(getSavePath(2)));
  modtest::LogMark mark;
  world.load(2, nullptr);
  ASSERT_EQ(world.globalState.loadError, "");
  EXPECT_EQ(world.globalState.finance.usd, 1000000.0);
  std::vector<std::string> lines = mark.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "WARNING: The saved cash was not a number; the company goes on with $1,000,000."),
            lines.end());
  EXPECT_TRUE(world.messageBox.isVisible());
  // The next load of a sound save tells nothing.
  world.messageBox.close();
  ASSERT_TRUE(world.save(false));
  world.load(2, nullptr);
  EXPECT_TRUE(world.globalState.loadRepairs.empty());
  EXPECT_FALSE(world.messageBox.isVisible());
}

TEST_F(WorldSave, ASavedExchangeRateOutsideThePreferencesRangeLoadsAsOne) {
  startGame(0, 2);
  for (double rate : {0.0, -2.0, 5e6, static_cast<double>(NAN)}) {
    SCOPED_TRACE(rate);
    world.globalState.setExchangeRate(1.25);
    ASSERT_TRUE(world.save(false));
    Storage tree;
    ASSERT_TRUE(tree.loadFile(getSavePath(2), true));
    tree.setDouble("exchangeRate", rate);
    ASSERT_TRUE(tree.saveToFile(getSavePath(2)));
    world.load(2, nullptr);
    ASSERT_EQ(world.globalState.loadError, "");
    EXPECT_EQ(world.globalState.finance.exchangeRate, 1);
    EXPECT_EQ(world.globalState.loadRepairs.size(), 1u);
    EXPECT_TRUE(std::isfinite(world.globalState.getLocalCash()));
    world.messageBox.close();
  }
  world.globalState.setExchangeRate(22);
  ASSERT_TRUE(world.save(false));
  world.load(2, nullptr);
  EXPECT_EQ(world.globalState.finance.exchangeRate, 22) << "a rate in range loads as saved";
  EXPECT_TRUE(world.globalState.loadRepairs.empty());
}

TEST_F(WorldSave, AnAutosaveNeverWritesOverADamagedAutosave) {
  // The autosave is shared by every slot: a damaged one is moved aside, not replaced.
  startGame(0, 3);
  const std::string zeros(4096, '\0');
  modtest::writeFile(getSavePath(-1), zeros);
  ASSERT_TRUE(world.save(true));
  EXPECT_EQ(bytesOf(getSavePath(-1) + ".damaged"), zeros);
  world.load(-1, nullptr);
  EXPECT_EQ(world.globalState.loadError, "");
}

bool failEveryWrite() { return false; }

TEST_F(WorldSave, AFailedWriteShowsTheErrorAndKeepsThePreviousFile) {
  startGame(0, 7);
  ASSERT_TRUE(world.save(false));
  std::string previous = bytesOf(getSavePath(7));
  world.globalState.profile.companyName = "Changed Name Inc";
  StorageBuffer::instance().fileWriteFault = failEveryWrite;
  world.quickSave();
  EXPECT_EQ(world.saveMessages.saveMessageTimer, 2);
  world.saveWithMessage(nullptr, 0.02f, world.saveMessages.saveMessageTimer, false);
  StorageBuffer::instance().fileWriteFault = nullptr;
  EXPECT_EQ(world.saveMessages.saveMessageTimer, -1) << "a failed write is never reported as success";
  EXPECT_EQ(bytesOf(getSavePath(7)), previous);
  EXPECT_FALSE(std::filesystem::exists(getSavePath(7) + ".part"));
  // The failure message fades over five seconds; a successful save then shows its own.
  for (int i = 0; i < 26; i++) world.saveWithMessage(nullptr, 0.2f, world.saveMessages.saveMessageTimer, false);
  EXPECT_EQ(world.saveMessages.saveMessageTimer, 0);
  world.quickSave();
  world.saveWithMessage(nullptr, 0, world.saveMessages.saveMessageTimer, false);
  EXPECT_EQ(world.saveMessages.saveMessageTimer, 1);
  world.saveWithMessage(nullptr, 0, world.saveMessages.saveMessageTimer, false);
  EXPECT_FLOAT_EQ(world.saveMessages.saveMessageTimer, 1 - 0.16f * 0.5f) << "a frame without a time counts 0.16 s";
}

TEST_F(WorldSave, TheAutosaveFileIsWrittenByAWorkerWhileItsMessageStays) {
  startGame(0, 5);
  float& timer = world.saveMessages.autosaveMessageTimer;
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_NE(world.pendingSave, nullptr);
  EXPECT_EQ(timer, 2) << "the message stays while the file is written";
  world.pendingSave->join();
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  EXPECT_EQ(timer, 1);
  EXPECT_EQ(world.pendingSave, nullptr);
  EXPECT_EQ(gAppLog.lines[gAppLog.getLastIndex()], "Saved data to: " + getSavePath(-1));
  std::string previous = bytesOf(getSavePath(-1));

  // A failed write: the previous file stays, no ".part" is left, the failure is shown and logged.
  world.globalState.profile.companyName = "Changed Name Inc";
  StorageBuffer::instance().fileWriteFault = failEveryWrite;
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_NE(world.pendingSave, nullptr);
  world.pendingSave->join();
  StorageBuffer::instance().fileWriteFault = nullptr;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  EXPECT_EQ(timer, -1) << "a failed write is never reported as success";
  EXPECT_EQ(gAppLog.lines[gAppLog.getLastIndex()], "ERROR: Failed saving data to: " + getSavePath(-1));
  EXPECT_EQ(bytesOf(getSavePath(-1)), previous);
  EXPECT_FALSE(std::filesystem::exists(getSavePath(-1) + ".part"));

  // A save, a load or the world's end while the autosave is written waits for it.
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_TRUE(world.save(false));
  EXPECT_EQ(world.pendingSave, nullptr);
  EXPECT_NE(bytesOf(getSavePath(-1)), previous);
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  world.load(-1, nullptr);
  EXPECT_EQ(world.globalState.loadError, "");
  EXPECT_EQ(world.saveSlot, 5);
  EXPECT_EQ(world.globalState.profile.companyName, "Changed Name Inc");
}

TEST_F(WorldSave, AnAutosaveTreeThatCannotBeWrittenFailsLikeAFailedWrite) {
  // The worker turns the tree into bytes; a text the file cannot hold fails there, and the frame that takes
  // the result logs the writer's line before the failure line, as a save made at once would.
  startGame(0, 5);
  float& timer = world.saveMessages.autosaveMessageTimer;
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_NE(world.pendingSave, nullptr);
  world.pendingSave->join();
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_EQ(timer, 1);
  std::string previous = bytesOf(getSavePath(-1));

  world.globalState.profile.companyName = std::string(5000, 'x');
  timer = 2;
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  ASSERT_NE(world.pendingSave, nullptr);
  world.pendingSave->join();
  EXPECT_EQ(world.pendingSave->tree, nullptr) << "the worker frees the tree";
  world.saveWithMessage(nullptr, 0.02f, timer, true);
  EXPECT_EQ(timer, -1);
  int last = gAppLog.getLastIndex();
  EXPECT_EQ(gAppLog.lines[last], "ERROR: Failed saving data to: " + getSavePath(-1));
  int before = (last + CircularLog::kLines - 1) % CircularLog::kLines;
  // The writer's line names the text it cannot hold: the company name's value (the header is cut to fit).
  EXPECT_EQ(gAppLog.lines[before].rfind("ERROR: Cannot save a text of ", 0), 0u) << gAppLog.lines[before];
  EXPECT_NE(gAppLog.lines[before].find(" bytes (at most 4095): "), std::string::npos) << gAppLog.lines[before];
  EXPECT_EQ(bytesOf(getSavePath(-1)), previous);
  EXPECT_FALSE(std::filesystem::exists(getSavePath(-1) + ".part"));
}

TEST_F(WorldSave, AModCoinThatCannotWorkIsRefusedWithItsModError) {
  struct {
    const char* halving;
    const char* error;
  } cases[] = {{"0", "773: Coin halving period must be positive: TMC"}, {"-5", "773: Coin halving period must be positive: TMC"},
               {"nan", "773: Coin halving period must be positive: TMC"}, {"inf", "792"}};
  for (const auto& c : cases) {
    writeCoinMod(c.halving);
    startGame(0, 1);
    EXPECT_FALSE(world.loadMods(world.globalState.datum, false)) << c.halving;
    EXPECT_NE(world.globalState.modLoadError.find(c.error), std::string::npos) << c.halving << ": " << world.globalState.modLoadError;
    EXPECT_EQ(world.globalState.modLoadError.rfind("Mod Error: ", 0), 0u);
  }
}

TEST_F(WorldSave, AModCoinWithoutADateOrAHistoryIsRefused) {
  // A start that is no number once became 1970; series files with no usable line gave a coin without
  // prices or hash rates. Each is a mod error now.
  const std::string mod = getUserDir() + "mods/coinmod/";
  struct {
    const char* name;
    const char* file;
    const char* text;
    const char* error;
  } cases[] = {
      {"start=nan", "TMC.txt",
       "start=nan\nname=T\nalgo=SHA-256d\nhashes=hash.csv\nprices=price.csv\ninitialReward=50\nhalvingPeriod=210000\n",
       "792: Number out of range: nan"},
      {"start=inf", "TMC.txt",
       "start=inf\nname=T\nalgo=SHA-256d\nhashes=hash.csv\nprices=price.csv\ninitialReward=50\nhalvingPeriod=210000\n",
       "792: Number out of range: inf"},
      {"an empty price file", "price.csv", "", "778: Cannot load coin prices: TMC"},
      {"prices all before the start", "price.csv", "1000,0.5\n2000,0.7\n", "778: Cannot load coin prices: TMC"},
      {"an empty hash file", "hash.csv", "", "775: Cannot load coin hash rate: TMC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeCoinMod();
    modtest::writeFile(mod + c.file, c.text);
    startGame(0, 1);
    EXPECT_FALSE(world.loadMods(world.globalState.datum, false));
    EXPECT_NE(world.globalState.modLoadError.find(c.error), std::string::npos) << world.globalState.modLoadError;
  }
}

}  // namespace
