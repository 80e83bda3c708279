// The reference company saved in a loop by a child process killed at random moments: the slot and the autosave always load whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "core/Paths.h"
#include "core/Storage.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModTestSupport.h"
#include "objects/world/World.h"
#include "support/ReferenceCompany.h"

namespace {

namespace rc = reference_company;

// The run in CI: 20 kills. VARNHOLLOW_KILL_ROUNDS sets another count (the kill label runs 200).
constexpr int kShortRunKills = 20;
// Every this many rounds (and in the last) both files are loaded by the game, not only read back.
constexpr int kGameLoadEvery = 10;

using Clock = std::chrono::steady_clock;

// The file's identity: a complete save renames a new file into place.
std::pair<ino_t, long long> fileId(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_ino, st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// The round and save number the child writes into the company's name: "Reference Mining <round>.<save>".
struct Mark {
  long round = -1, save = -1;
  bool operator<(const Mark& other) const { return round != other.round ? round < other.round : save < other.save; }
};

std::string markedName(long round, long save) { return "Reference Mining " + std::to_string(round) + "." + std::to_string(save); }

// Reads the whole file back (a torn file fails here) and finds its mark.
::testing::AssertionResult readWhole(const std::string& path, Mark& mark, int& autosaveLink) {
  Storage tree;
  if (!tree.loadFile(path, true)) return ::testing::AssertionFailure() << path << " does not read back whole";
  std::string name = tree.getString("companyName", "");
  size_t dot = name.rfind('.');
  size_t space = name.rfind(' ');
  if (dot == std::string::npos || space == std::string::npos || dot < space)
    return ::testing::AssertionFailure() << path << " has no save mark: " << name;
  mark.round = std::atol(name.substr(space + 1, dot - space - 1).c_str());
  mark.save = std::atol(name.substr(dot + 1).c_str());
  autosaveLink = tree.getInt("autosave", 0);
  return ::testing::AssertionSuccess();
}

// The child: saves the company in a loop, the slot and the autosave in turn, each through the game's save
// with its message, until it is killed.
[[noreturn]] void saveForever(World& world, long round) {
  for (long save = 1;; save++) {
    world.globalState.profile.companyName = markedName(round, save);
    float& timer = save % 2 ? world.saveMessages.saveMessageTimer : world.saveMessages.autosaveMessageTimer;
    timer = 2;
    while (timer == 2) world.saveWithMessage(nullptr, 0.016f, timer, save % 2 == 0);
    if (timer < 0) _exit(3);
    timer = 0;
  }
}

// Slow under the sanitizers on a busy machine: run by the "kill" label (ctest -L kill), not by default.
TEST(ReferenceKill, DISABLED_AKilledSaveLeavesTheSlotAndItsAutosaveLoadable) {
  modtest::TempUserHome home;
  ModLoader loader;
  World world{rc::kSeed};
  std::string error;
  ASSERT_TRUE(rc::prepareAndBuild(world, loader, &error)) << error;
  const std::string slot = getSavePath(rc::kSlot);
  const std::string autosave = getSavePath(-1);
  // The first saves, timed: the kills land anywhere in a save of about that length.
  world.globalState.profile.companyName = markedName(0, 1);
  auto saveStart = Clock::now();
  ASSERT_TRUE(world.save(false));
  int saveMicros = static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - saveStart).count());
  world.globalState.profile.companyName = markedName(0, 2);
  ASSERT_TRUE(world.save(true));

  const char* rounds = std::getenv("VARNHOLLOW_KILL_ROUNDS");
  int kills = rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : kShortRunKills;
  std::mt19937 random(rc::kSeed);
  Mark lastSlot{0, 1}, lastAutosave{0, 2};
  int tornSaves = 0;
  for (int round = 1; round <= kills; round++) {
    SCOPED_TRACE("kill " + std::to_string(round));
    auto before = std::make_pair(fileId(slot), fileId(autosave));
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(world, round);
    // Once the child has replaced a file (so it runs and saves), it lives on for a random while.
    auto deadline = Clock::now() + std::chrono::seconds(120);
    while (std::make_pair(fileId(slot), fileId(autosave)) == before && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3 * saveMicros)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill (status " << status << ")";
    tornSaves += exists(slot + ".part") || exists(autosave + ".part");
    ::unlink((slot + ".part").c_str());
    ::unlink((autosave + ".part").c_str());

    // Each file holds the save it held or a later one of the child, read back whole.
    Mark slotMark, autosaveMark;
    int slotLink = 0, autosaveLink = 0;
    ASSERT_TRUE(readWhole(slot, slotMark, slotLink));
    ASSERT_TRUE(readWhole(autosave, autosaveMark, autosaveLink));
    EXPECT_FALSE(slotMark < lastSlot);
    EXPECT_FALSE(autosaveMark < lastAutosave);
    EXPECT_EQ(slotMark.save % 2, 1);
    EXPECT_EQ(autosaveMark.save % 2, 0);
    EXPECT_EQ(autosaveLink, rc::kSlot) << "the autosave lost the slot it belongs to";
    lastSlot = slotMark;
    lastAutosave = autosaveMark;

    if (round % kGameLoadEvery == 0 || round == kills) {
      World loaded{1u};
      loaded.modLoaderForTests = &loader;
      loaded.init(nullptr, nullptr);
      loaded.load(-1, nullptr);
      ASSERT_EQ(loaded.globalState.loadError, "");
      EXPECT_EQ(loaded.saveSlot, rc::kSlot);  // continuing the autosave continues its slot
      EXPECT_EQ(loaded.globalState.buildings.facilities.size(), static_cast<size_t>(rc::kFacilities));
      loaded.load(rc::kSlot, nullptr);
      ASSERT_EQ(loaded.globalState.loadError, "");
      EXPECT_EQ(loaded.globalState.profile.companyName, markedName(slotMark.round, slotMark.save));
    }
  }
  // Most of the child's time goes into saving, so kills must have landed inside saves.
  EXPECT_GT(tornSaves, 0);
}

}  // namespace
