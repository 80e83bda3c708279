// A save killed at any moment: the file left behind (or the settings with their ".temp" copy) still loads whole.
#include "core/Settings.h"
#include "core/Storage.h"
#include "platform/Files.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <thread>

using namespace storagetest;

namespace {
const std::string kHelper = std::string(VARNHOLLOW_BUILD_DIR) + "/storage_save_loop";

// Every node of a tree the helper wrote carries the same generation; a mix or a short list is a torn save.
void expectWholeGeneration(Storage& tree) {
  int generation = tree.getInt("generation", -1);
  ASSERT_GT(generation, 0);
  EXPECT_EQ(tree.header(), "generation " + std::to_string(generation));
  ASSERT_EQ(static_cast<int>(tree.items.size()), tree.getInt("items", -1));
  for (size_t i = 0; i < tree.items.size(); ++i) {
    ASSERT_EQ(tree.items[i]->getInt("g", -1), generation) << "item " << i;
    ASSERT_EQ(tree.items[i]->getInt("i", -1), static_cast<int>(i));
  }
}

// The file's identity: each complete save renames a new file into place (inode numbers may be reused,
// so the change time goes with it).
std::pair<ino_t, long long> fileId(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_ino, st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

// Starts the helper, waits for its first complete save of this run (a new file in place), lets it run
// a random while and kills it.
bool runAndKill(const std::vector<std::string>& args, const std::string& saved, std::mt19937& random) {
  auto before = fileId(saved);
  pid_t pid = startProgram(args);
  if (pid < 0) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    auto now = fileId(saved);
    if ((now.first != 0 && now != before) || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
}  // namespace

TEST(StorageKill, AKilledSaveLeavesThePreviousFileLoadable) {
  ASSERT_TRUE(fileExists(kHelper)) << kHelper;
  TempDir dir;
  std::string path = dir.path + "slot0.storage";
  std::mt19937 random(7);
  int tornLeftovers = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(runAndKill({kHelper, "file", path}, path, random));
    if (fileExists(path + ".part")) tornLeftovers += 1;
    Storage tree;
    ASSERT_TRUE(tree.loadFile(path, true));
    expectWholeGeneration(tree);
  }
  // The helper spends nearly all its time saving, so kills must have landed inside a save, leaving the
  // half-written ".part" file beside the intact one.
  EXPECT_GT(tornLeftovers, 0);
}

TEST(StorageKill, AKilledSettingsSaveLeavesSettingsThatLoad) {
  ASSERT_TRUE(fileExists(kHelper)) << kHelper;
  TempUserHome home;
  std::string path = home.userDir + "settings.storage";
  std::mt19937 random(11);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(runAndKill({kHelper, "settings"}, path, random));
    resetSettings();
    Storage* tree = getSettings();
    expectWholeGeneration(*tree);
    // The recovery leaves no ".temp" behind once the settings file has its content.
    EXPECT_FALSE(fileExists(path + ".temp"));
  }
  resetSettings();
}
