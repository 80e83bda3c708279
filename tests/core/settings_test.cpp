// The settings tree: first-start defaults, ".temp" recovery, safe mode, the single read and the safe save.
#include "core/Paths.h"
#include "core/Settings.h"
#include "platform/Files.h"
#include "platform/HostileFiles.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace storagetest;

namespace {

// Exercises the process-wide settings through loadAndSetupSettings, getSettings and saveSettings
// in a temporary user home. The settings are reset before and after each test, so every test
// starts with nothing read. writeTree and onDisk write and read storage files directly, and asMap
// turns value lists into maps so whole trees can be compared in one check. The tests cover
// first-start defaults, the .temp copy, safe mode, a single read per run, failed saves, clamping
// of stored values, damaged files and settings paths that are not regular files.
std::map<std::string, std::string> asMap(const StorageValues& values) {
  std::map<std::string, std::string> map;
  for (const auto& [key, value] : values) map.emplace(key, value);
  return map;
}

// A fresh per-user folder and a process that has not read its settings yet.
class SettingsTest : public testing::Test {
protected:
  // resetSettings runs first so a tree kept from an earlier test is forgotten.
  void SetUp() override {
    resetSettings();
    getUserDir();  // SDL makes the folder on the first ask
  }
  void TearDown() override { resetSettings(); }
  TempUserHome home;
  std::string path() const { return home.userDir + "settings.storage"; }
  std::string tempPath() const { return path() + ".temp"; }
  // ASSERT_TRUE in a void helper ends only the helper, not the calling test.
  void writeTree(const std::string& file, const std::map<std::string, std::string>& values) {
    Storage tree;
    for (const auto& [k, v] : values) tree.setString(k, v);
    ASSERT_TRUE(tree.saveToFile(file));
  }
  // A failed read is reported by EXPECT_TRUE, but whatever was loaded is still returned as a map.
  std::map<std::string, std::string> onDisk(const std::string& file) {
    Storage tree;
    EXPECT_TRUE(tree.loadFile(file, true));
    return asMap(tree.values);
  }
};

// True when the wanted lines appear in this order among the lines (others may sit between).
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  // Each search starts just past the previous match, so {"b", "a"} fails on the lines a, b.
  auto it = lines.begin();
  for (const std::string& w : wanted) {
    it = std::find(it, lines.end(), w);
    if (it == lines.end()) return false;
    ++it;
  }
  return true;
}

// Exactly the keys a first start or safe mode leaves, in memory and on disk.
const std::map<std::string, std::string> kDefaults = {
    {"showFPS2", "0"},     {"windowW", "1280"},     {"windowH", "720"},      {"windowBorder", "1"},
    {"fullscreen", "0"},   {"fullscreenModified", "0"}, {"musicVolume2", "60"}, {"sfxVolume2", "60"},
};
}  // namespace

TEST_F(SettingsTest, FirstStartWritesExactlyTheDefaults) {
  EXPECT_EQ(getSettingsPath(), path());
  markLog();
  Storage* tree = loadAndSetupSettings(false);
  std::vector<std::string> lines = logSinceMark();
  // Only the order of these lines is checked; other log lines may come between them.
  EXPECT_TRUE(inOrder(lines, {"Loading settings from file:", path(),
                              "ERROR: Loading storage " + path() + ". Error: No such file or directory",
                              "Empty settings - setting up defaults", "Checking display mode", "Saving the defaults",
                              "Defaults saved."}))
      << testing::PrintToString(lines);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("DM: w = ", 0) == 0; }));
  EXPECT_EQ(asMap(tree->values), kDefaults);
  EXPECT_EQ(onDisk(path()), kDefaults);
  EXPECT_FALSE(fileExists(tempPath()));
  // getSettings hands back the same tree that loadAndSetupSettings set up.
  EXPECT_EQ(getSettings(), tree);
}

TEST_F(SettingsTest, ACompleteTempCopyWinsAndIsDeleted) {
  // A complete temp copy replaces the file's content entirely: windowW from the file is gone, and
  // the file on disk then holds only the copy's values.
  writeTree(path(), {{"lang", "de"}, {"windowW", "800"}});
  writeTree(tempPath(), {{"lang", "fr"}});
  Storage* tree = getSettings();
  EXPECT_EQ(tree->getString("lang"), "fr");
  EXPECT_EQ(tree->getString("windowW", "absent"), "absent");
  EXPECT_EQ(onDisk(path()), (std::map<std::string, std::string>{{"lang", "fr"}}));
  EXPECT_FALSE(fileExists(tempPath()));
}

TEST_F(SettingsTest, ABrokenTempCopyIsReportedAndTheSettingsFileRead) {
  writeTree(path(), {{"lang", "de"}});
  // The copy is cut to its first 30 bytes, so it ends partway through its values.
  writeFileBytes(tempPath(), Bytes().str("").value("windowW", "640").value("lang", "f").data.substr(0, 30));
  markLog();
  Storage* tree = getSettings();
  EXPECT_TRUE(inOrder(logSinceMark(), {"ERROR: Loading storage failed: " + tempPath()}));
  EXPECT_EQ(tree->getString("lang"), "de");
  // What the broken copy held before the damage stays unless the settings file replaces it.
  EXPECT_EQ(tree->getInt("windowW", 0), 640);
  EXPECT_TRUE(fileExists(tempPath()));
  // The save removes the leftover temp copy.
  ASSERT_TRUE(saveSettings(tree));
  EXPECT_FALSE(fileExists(tempPath()));
}

TEST_F(SettingsTest, SafeModeReplacesTheFileWithDefaultsAtEveryCycle) {
  writeTree(path(), {{"lang", "de"}, {"windowW", "800"}});
  // Safe mode drops the stored values and writes the defaults. Every later safe-mode call does the
  // same, even to the tree already in memory.
  Storage* tree = loadAndSetupSettings(true);
  EXPECT_EQ(asMap(tree->values), kDefaults);
  EXPECT_EQ(onDisk(path()), kDefaults);
  tree->setString("lang", "fr");
  EXPECT_EQ(asMap(loadAndSetupSettings(true)->values), kDefaults);
  // Without safe mode a later cycle keeps the tree in memory as it is, file or no file.
  tree->setString("lang", "it");
  writeTree(path(), {{"lang", "xx"}});
  markLog();
  // Without safe mode the tree in memory wins over the rewritten file, and "Settings loaded." is
  // logged.
  EXPECT_EQ(loadAndSetupSettings(false)->getString("lang"), "it");
  EXPECT_TRUE(inOrder(logSinceMark(), {"Settings loaded."}));
}

TEST_F(SettingsTest, TheFileIsReadOnceAndAChildAloneIsNotEmpty) {
  Storage source;
  source.getObject("sticks", true)->setInt("UP", 201);
  ASSERT_TRUE(source.saveToFile(path()));
  Storage* tree = loadAndSetupSettings(false);
  // A file holding only the child "sticks" is not treated as empty, so no defaults are added and
  // values stays empty.
  EXPECT_TRUE(tree->values.empty());
  ASSERT_NE(tree->getObject("sticks"), nullptr);
  EXPECT_EQ(tree->getObject("sticks")->getInt("UP", 0), 201);
  writeTree(path(), {{"lang", "de"}});
  // The file written above is never read: getSettings returns the tree it already has.
  EXPECT_EQ(getSettings(), tree);
  EXPECT_EQ(getSettings()->getString("lang", "none"), "none");
}

TEST_F(SettingsTest, AFailedSaveLeavesTheSettingsFileAsItWas) {
  writeTree(path(), {{"lang", "de"}});
  const std::string before = readFileBytes(path());
  Storage* tree = getSettings();
  // With a 5000-character value the save fails; the old bytes remain and no temp copy is left
  // behind.
  tree->setString("lang", std::string(5000, 'x'));
  EXPECT_FALSE(saveSettings(tree));
  EXPECT_EQ(readFileBytes(path()), before);
  EXPECT_FALSE(fileExists(tempPath()));
  tree->setString("lang", "fr");
  EXPECT_TRUE(saveSettings(tree));
  EXPECT_EQ(onDisk(path()), (std::map<std::string, std::string>{{"lang", "fr"}}));
}

TEST_F(SettingsTest, EverySettingReadAtStartIsClampedToWhatItsMenuCanProduce) {
  struct Case {
    const char* key;
    const char* stored;
    const char* kept;  // null: removed, so the reader's default holds
  };
  // Out-of-range values are clamped into each menu's range; for example, fontScale 0 and -7 both
  // become 90. A value that is not a number is removed. The "lang" key beside each case shows that
  // clamping leaves other keys alone.
  const Case cases[] = {
      {"fontScale", "2000000000", "120"}, {"fontScale", "0", "90"},          {"fontScale", "-7", "90"},
      {"fontScale", "110", "110"},        {"fontScale", "big", nullptr},     {"cursorSize", "9", "2"},
      {"warningTextColor", "-1", "0"},    {"autosaveFrequency", "77", "3"},  {"showFPS2", "5", "2"},
      {"musicVolume2", "1000", "100"},    {"sfxVolume2", "-40", "0"},        {"audioChannels", "0", "1"},
      {"audioBuffer", "99999999", "8192"}, {"audioFreq", "1", "11025"},      {"audioCrashed2", "-3", "0"},
      {"windowW", "2000000000", "16384"}, {"windowH", "-1", "101"},          {"edgeScroll", "-5", "0"},
      {"wheelSpeed", "-2147483648", "-10000"}, {"wheelSpeed", "-30", "-30"}, {"replaySizeLimit", "1", "200"},
      {"replayNumberLimit", "99", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    // Resetting per case matters because the settings are otherwise read only once per run.
    resetSettings();
    writeTree(path(), {{c.key, c.stored}, {"lang", "de"}});
    Storage* tree = loadAndSetupSettings(false);
    if (c.kept) EXPECT_EQ(tree->getString(c.key, "absent"), c.kept);
    else EXPECT_FALSE(tree->values.contains(c.key));
    EXPECT_EQ(tree->getString("lang"), "de");
  }
  // For the typing delay, 1e300 and nan read back as 2.0, the default given to getDouble. -4 gives
  // 0.1, and the hex form 0x1p-1 reads as 0.5.
  const std::pair<const char*, double> delays[] = {{"1e300", 2.0}, {"-4", 0.1}, {"0x1p-1", 0.5}, {"nan", 2.0}};
  for (const auto& [stored, expected] : delays) {
    SCOPED_TRACE(stored);
    resetSettings();
    writeTree(path(), {{"phoneMessageTypingDelay", stored}});
    Storage* tree = loadAndSetupSettings(false);
    EXPECT_DOUBLE_EQ(tree->getDouble("phoneMessageTypingDelay", 2.0), expected);
  }
}

TEST_F(SettingsTest, ADamagedFileIsKeptBesideItBeforeTheNextSave) {
  // The file is cut to its first 40 bytes, so it ends partway through its values.
  std::string damaged = Bytes().str("").value("lang", "de").value("windowW", "1440").data.substr(0, 40);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    resetSettings();
    // Round 1 adds one byte, so the second damaged file differs from the first; the .damaged copy
    // must hold the latest one.
    std::string bytes = damaged + std::string(round, 'x');
    writeFileBytes(path(), bytes);
    Storage* tree = loadAndSetupSettings(false);
    EXPECT_EQ(tree->getString("lang"), "de");  // read before the damage
    // One copy, the latest damaged file, whatever a save writes next.
    EXPECT_EQ(readFileBytes(path() + ".damaged"), bytes);
    ASSERT_TRUE(saveSettings(tree));
    EXPECT_EQ(readFileBytes(path() + ".damaged"), bytes);
    EXPECT_EQ(onDisk(path()).at("lang"), "de");
  }
  // The user folder is not empty after the rounds.
  EXPECT_EQ(std::filesystem::directory_iterator(home.userDir) == std::filesystem::directory_iterator(), false);
  int damagedCopies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(home.userDir))
    if (entry.path().filename().string().find("damaged") != std::string::npos) damagedCopies += 1;
  EXPECT_EQ(damagedCopies, 1);
}

TEST_F(SettingsTest, ASettingsFileThatIsNotAFileReadsAsMissing) {
  for (const hostile::Case& c : hostile::allKinds()) {
    // Empty and SparseHuge are skipped. For each remaining kind, both the settings path and the
    // temp path are made that kind. Reading must then give the defaults and leave no .damaged
    // copy.
    if (c.kind == hostile::Kind::Empty || c.kind == hostile::Kind::SparseHuge) continue;
    SCOPED_TRACE(c.name);
    resetSettings();
    for (const std::string& p : {path(), tempPath()}) ASSERT_TRUE(hostile::make(c.kind, p));
    Storage* tree = loadAndSetupSettings(false);
    EXPECT_EQ(tree->getInt("windowW", 0), 1280);  // the defaults
    EXPECT_FALSE(std::filesystem::exists(path() + ".damaged"));
    hostile::remove(path());
    hostile::remove(tempPath());
  }
}
