// Mod command and attribute files: every error text, the merged result, and hostile mod folders.
#include "core/mods/ModLoader.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "platform/HostileFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace {

// Drives ModLoader::loadMod and its helpers over fixture mod folders and over folders built at run
// time. The tests check each error text and how commands.txt and the attribute files merge into
// algos, coins and items. They also check how names, links and includes that lead out of a mod are
// refused. fixtureMod gives a ModInfo whose path is a fixture folder under loader/, and expand
// puts that path in place of each "@" in an expected text. The fixture turns gDevTraces off for
// each test. Tests that need hostile layouts write them under a TempUserHome, and one compares
// folder snapshots taken before and after loading.
std::string modPath(const std::string& name) { return modtest::fixture("loader/" + name + "/"); }

// path ends with a slash, so error texts and file values are that path followed by a file name.
ModInfo fixtureMod(const std::string& name) {
  ModInfo mod;
  mod.dir = name;
  mod.path = modPath(name);
  return mod;
}

struct ErrorCase {
  const char* folder;
  const char* expected;  // "@" stands for the mod folder path
};

// Every "@" is replaced, not only the first: the include_cycle text has two.
std::string expand(const std::string& pattern, const std::string& path) {
  std::string text;
  for (char c : pattern) {
    if (c == '@') text += path;
    else text += c;
  }
  return text;
}

class ModLoaderFiles : public ::testing::Test {
protected:
  // These tests only read the fixture folders, so no temporary home is made here.
  void SetUp() override { modsvc::gDevTraces = false; }
  void TearDown() override { modsvc::gDevTraces = true; }
};

TEST_F(ModLoaderFiles, EveryErrorTextOfTheCommandAndAttributeFiles) {
  const ErrorCase cases[] = {
      {"unknown_command", "Unknown command name \n@commands.txt"},
      {"empty_name", "Empty mod name in commands.txt\n@"},
      {"minversion_pieces", "Invalid minversion= line in commands.txt\n@"},
      {"minversion_newer", "Mod requires game version 4.1.4 or above.\n@"},
      {"algo_pieces", "Invalid algo in commands.txt\n@"},
      {"coin_empty", "Empty coin= line in commands.txt\n@"},
      {"coin_duplicate", "Duplicate coin: VHC\n@"},
      {"item_empty", "Empty item= line in commands.txt\n@"},
      {"item_duplicate", "Duplicate item in commands.txt. Item: rig\n@"},
      {"item_missing_file", "Cannot load file\n@nofile.txt"},
      {"attr_missing_key", "Missing key for value \n5\n@rig.txt"},
      {"attr_duplicate_key", "Duplicate key name\n@rig.txt"},
      {"no_commands", "Cannot load mod file\n@commands.txt"},
      {"include_missing", "Cannot load file\n@ more.txt"},
      // Hostile folders: names leading out of the mod, include cycles, numbers out of range.
      {"escape_include", "790: File name outside the mod folder: ../outside.txt\n@rig.txt"},
      {"escape_item", "790: File name outside the mod folder: ../outside\n@"},
      {"escape_coin", "790: File name outside the mod folder: /etc/passwd\n@"},
      {"escape_file_key", "790: File name outside the mod folder: ../../outside.csv\n@VHC.txt"},
      {"escape_picture", "790: File name outside the mod folder: sub/../../x.png\n@rig.txt"},
      {"escape_backslash", "790: File name outside the mod folder: ..\\x.png\n@rig.txt"},
      {"include_self", "791: Include cycle: @rig.txt\n@rig.txt"},
      {"include_cycle", "791: Include cycle: @a.txt\n@b.txt"},
      {"minversion_huge", "792: Number out of range: 99999999999999999999.0.0\n@"},
      {"algo_huge", "792: Number out of range: 1e999\n@"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.folder);
    // A fresh loader for each case keeps coins, items and errors from earlier cases out of it.
    ModLoader loader;
    ModInfo mod = fixtureMod(c.folder);
    EXPECT_FALSE(loader.loadMod(mod));
    // Each error is a message, a newline, then a path. For most commands.txt lines the path is the
    // mod folder alone; otherwise it is the file being read.
    EXPECT_EQ(loader.error, expand(c.expected, mod.path));
  }
}

TEST_F(ModLoaderFiles, ErrorsInsideAnAttributeFileEndOnlyThatFile) {
  ModLoader loader;
  ModInfo mod = fixtureMod("include_missing");
  EXPECT_FALSE(loader.loadMod(mod));
  // The blank after the comma belongs to the second name; the rest of "rig.txt" is not read,
  // yet "commands.txt" goes on with the desk.
  ASSERT_EQ(mod.items.count("rig"), 1u);
  ASSERT_EQ(mod.items.count("desk"), 1u);
  // The name was set before the failing include, so it survives.
  EXPECT_EQ(*mod.items["rig"].find("name"), "Rig");
  // kW comes after that include in rig.txt, so it is never set.
  EXPECT_FALSE(mod.items["rig"].has("kW"));
  // A missing item file ends "commands.txt": the second item is never declared.
  ModLoader other;
  ModInfo missing = fixtureMod("item_missing_file");
  EXPECT_FALSE(other.loadMod(missing));
  // Items declared after the failing one in commands.txt are not added.
  EXPECT_EQ(missing.items.count("never"), 0u);
}

TEST_F(ModLoaderFiles, AGoodModMergesInFileOrder) {
  ModLoader loader;
  ModInfo mod = fixtureMod("good");
  ASSERT_TRUE(loader.loadMod(mod)) << loader.error;
  const std::string path = mod.path;
  EXPECT_EQ(mod.name, "Good mod");
  EXPECT_EQ(mod.description, "Adds a rig and a coin");
  // The expected set holds an empty string as well as GPU and Rig, so the comparison must list it.
  EXPECT_EQ(mod.tags, (std::set<std::string>{"", "GPU", "Rig"}));

  ASSERT_EQ(loader.algos.size(), 2u);
  EXPECT_EQ(loader.algos["Fast"].base, "Scrypt");  // the later declaration wins
  EXPECT_DOUBLE_EQ(loader.algos["Fast"].factor, 3.0);
  EXPECT_EQ(loader.algos["Slow"].base, "Fast");
  // Slow is based on Fast, another mod-declared algo, not only on a built-in base.
  EXPECT_DOUBLE_EQ(loader.algos["Slow"].factor, 1.0);  // an empty factor reads as 1

  using Pairs = std::vector<std::pair<std::string, std::string>>;
  ASSERT_EQ(loader.coins.size(), 1u);
  // prices is a file-based attribute, so its value is stored with the mod path in front. name is
  // kept as written.
  EXPECT_EQ(loader.coins["VHC"].pairs, (Pairs{{"name", "Varn coin"}, {"prices", path + "prices.csv"}}));

  ASSERT_EQ(loader.items.size(), 2u);
  // hashes, component.0.gfx and the frames key get the mod path, while component.0.offset and
  // animationOn stay as written. This matches the isFileBasedAttribute rules tested below.
  EXPECT_EQ(loader.items["rig"].pairs, (Pairs{
                                           {"name", "Rig"},
                                           {"kW", "0.5"},  // "*" keeps the included key's place
                                           {"type", "itGPU"},
                                           {"hashes", path + "rig.csv"},
                                           {"component.0.gfx", path + "slot.png"},
                                           {"component.0.offset", "3"},
                                           {"animationOn.frames.0.background.0", path + "on.png"},
                                           {"animationOn", "4"},
                                       }));
  EXPECT_EQ(loader.items["desk"].pairs,
            (Pairs{{"name", "Desk"}, {"subtype", "stDesk"}, {"mark.0.gfx", path + "m.png"}}));
}

TEST_F(ModLoaderFiles, TheSameItemInTwoModsFailsInTheSecond) {
  ModLoader loader;
  ModInfo good = fixtureMod("good");
  ModInfo other = fixtureMod("good_other");
  ModInfo clash = fixtureMod("clash");
  ASSERT_TRUE(loader.loadMod(good));
  ASSERT_TRUE(loader.loadMod(other));
  // good and good_other declare different items, so three are registered in all.
  EXPECT_EQ(loader.items.size(), 3u);
  EXPECT_FALSE(loader.loadMod(clash));
  EXPECT_EQ(loader.error, "ItemID already defined in another mod rig\n" + clash.path + "commands.txt");
  // The refused clash leaves the first mod's rig in place.
  EXPECT_EQ(*loader.items["rig"].find("name"), "Rig");
  // The same coin id from a second mod is refused by the coin command.
  ModInfo again = fixtureMod("good");
  loader.error.clear();
  // Items are cleared but coins are not, so VHC from the first load is the only clash left.
  loader.items.clear();
  EXPECT_FALSE(loader.loadMod(again));
  EXPECT_EQ(loader.error, "Duplicate coin: VHC\n" + again.path);
}

TEST_F(ModLoaderFiles, AttributeLineRules) {
  ModLoader loader;
  ModInfo mod;
  mod.path = "/mods/m/";
  ModAttributes list;
  EXPECT_TRUE(loader.parseAttributeLine(mod, list, "f", "kW=1"));
  EXPECT_TRUE(loader.parseAttributeLine(mod, list, "f", "name"));  // no "=": empty value
  EXPECT_TRUE(loader.parseAttributeLine(mod, list, "f", "*kW=2"));
  EXPECT_TRUE(loader.parseAttributeLine(mod, list, "f", "*noise = 3"));
  EXPECT_TRUE(loader.parseAttributeLine(mod, list, "f", "**x=4"));  // only one "*" is removed
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // "*kW=2" replaced kW in its place at the front. "*noise" had no earlier key, so it was appended
  // with its blanks kept on both sides of "=". "**x" lost one star.
  EXPECT_EQ(list.pairs, (Pairs{{"kW", "2"}, {"name", ""}, {"noise ", " 3"}, {"*x", "4"}}));
  EXPECT_TRUE(loader.error.empty());

  EXPECT_TRUE(ModLoader::isFileBasedAttribute("hashes"));
  EXPECT_TRUE(ModLoader::isFileBasedAttribute("prices.extra"));
  EXPECT_TRUE(ModLoader::isFileBasedAttribute("component.word.gfx"));
  EXPECT_TRUE(ModLoader::isFileBasedAttribute("mark.1.gfx.more"));
  EXPECT_TRUE(ModLoader::isFileBasedAttribute("animationOn.frames"));
  EXPECT_TRUE(ModLoader::isFileBasedAttribute("animationOff.frames.0.foreground.2"));
  // A gfx key under component needs a piece between the prefix and gfx: "component.word.gfx"
  // passes but "component.gfx" does not.
  EXPECT_FALSE(ModLoader::isFileBasedAttribute("component.gfx"));
  EXPECT_FALSE(ModLoader::isFileBasedAttribute("animationOn"));
  // Matching is case-sensitive, and "rigBuildGfxx" is refused because of its extra letter.
  EXPECT_FALSE(ModLoader::isFileBasedAttribute("Hashes"));
  EXPECT_FALSE(ModLoader::isFileBasedAttribute("rigBuildGfxx"));
}

TEST_F(ModLoaderFiles, MinversionAndAlgoValues) {
  struct VersionCase {
    const char* value;
    bool ok;
  };
  // 4.1.3 passes and 4.1.4 fails, so versions up to 4.1.3 are accepted. Pieces that are not
  // numbers and negative numbers are accepted. Two or four pieces fail.
  const VersionCase versions[] = {{"", true},        {"4.1.3", true},   {"3.9.9", true},  {"4.0.99", true},
                                  {"4.x.3", true},   {"4.1.4", false},  {"4.2.0", false}, {"5.0.0", false},
                                  {"4.1", false},    {"4.1.3.0", false}, {"-5.9.9", true}};
  for (const VersionCase& c : versions) {
    SCOPED_TRACE(c.value);
    ModLoader loader;
    ModInfo mod;
    EXPECT_EQ(loader.loadVersion(mod, c.value), c.ok);
    EXPECT_EQ(loader.error.empty(), c.ok);
  }
  ModLoader loader;
  ModInfo mod;
  EXPECT_TRUE(loader.loadAlgo(mod, "A,B,abc"));
  // A factor that is not a number falls back to 1.0.
  EXPECT_DOUBLE_EQ(loader.algos["A"].factor, 1.0);
  EXPECT_TRUE(loader.loadAlgo(mod, "A,B,0.5x"));
  // Only the leading number counts: "0.5x" reads as 0.5.
  EXPECT_DOUBLE_EQ(loader.algos["A"].factor, 0.5);
  EXPECT_FALSE(loader.loadAlgo(mod, "A,B,1e-400"));
  EXPECT_FALSE(loader.loadAlgo(mod, "A,B,-inf"));
  // The refused values 1e-400 and -inf leave the previous factor of 0.5 in place.
  EXPECT_DOUBLE_EQ(loader.algos["A"].factor, 0.5);
}

// Every file in a folder tree with its size and change time.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> snapshot(const std::string& root) {
  std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
  return files;
}

TEST_F(ModLoaderFiles, HostileModsTouchNothingOutsideTheirFolder) {
  modtest::TempUserHome home;
  const std::string base = home.root.string() + "/";
  modtest::writeFile(base + "secret.txt", "name=Secret\nkW=99\n");
  modtest::writeFile(base + "mod/commands.txt", "name=Hostile\nitem=linked\nitem=rig\n");
  modtest::writeFile(base + "mod/rig.txt", "include=../secret.txt\n");
  // A link inside the mod folder that leads out of it is refused like "..".
  std::filesystem::create_directories(base + "mod/sub");
  std::filesystem::create_symlink(base + "secret.txt", base + "mod/linked.txt");
  auto before = snapshot(base);

  ModLoader loader;
  ModInfo mod;
  mod.path = base + "mod/";
  EXPECT_FALSE(loader.loadMod(mod));
  // The item "linked" is declared first and ends the load, so the include in rig.txt is never
  // reached.
  EXPECT_EQ(loader.error, "790: File name outside the mod folder: linked\n" + mod.path);
  EXPECT_TRUE(mod.items.empty());
  // An equal snapshot shows that no file in the whole tree was created, resized or rewritten.
  EXPECT_EQ(snapshot(base), before);
}

TEST_F(ModLoaderFiles, FileNamesMustStayInTheModFolder) {
  const std::string mod = modPath("good");
  const std::pair<const char*, bool> names[] = {
      {"rig.txt", true},      {"sub/rig.txt", true},   {"...txt", true},      {"a..b.txt", true},
      {"./rig.txt", true},    {"../outside.txt", false}, {"a/../rig.txt", false}, {"..", false},
      {"/etc/passwd", false}, {"\\server\\x", false}, {"C:rig.txt", false},   {"", false},
      {"sub\\..\\..\\x", false},
  };
  // A ".." piece is refused even where it would resolve back inside ("a/../rig.txt"), while dots
  // inside a name are allowed. Absolute, backslash, drive-letter and empty names all fail.
  for (const auto& [name, safe] : names) EXPECT_EQ(isSafeModFileName(mod, name), safe) << name;
}

TEST_F(ModLoaderFiles, IncludesAreBoundedEvenWithoutACycle) {
  modtest::TempUserHome home;
  const std::string path = home.root.string() + "/mod/";
  // Each file includes the next one twice: a tree of 2^20 reads without a cycle.
  modtest::writeFile(path + "commands.txt", "name=Deep\nitem=f0\n");
  // f0 through f19 each include the next file twice, and f20 is the leaf: 2^20 = 1048576 reads of
  // f20 if nothing stopped it.
  for (int i = 0; i < 20; i += 1)
    modtest::writeFile(path + "f" + std::to_string(i) + ".txt",
                       "*k" + std::to_string(i) + "=1\ninclude=f" + std::to_string(i + 1) + ".txt,f" +
                           std::to_string(i + 1) + ".txt\n");
  modtest::writeFile(path + "f20.txt", "*last=1\n");
  ModLoader loader;
  ModInfo mod;
  mod.path = path;
  EXPECT_FALSE(loader.loadMod(mod));
  // rfind at position 0 checks only the prefix, because the count that follows it is not fixed
  // here.
  EXPECT_EQ(loader.error.rfind("793: Too many included files: ", 0), 0u) << loader.error;
}

TEST_F(ModLoaderFiles, ModFilesThatAreNotFilesFailAtOnce) {
  modtest::TempUserHome home;
  const std::string path = home.root.string() + "/mod/";
  modtest::writeFile(path + "readme.txt", "");
  for (const hostile::Case& c : hostile::allKinds()) {
    if (c.kind == hostile::Kind::Empty) continue;
    SCOPED_TRACE(c.name);
    for (const char* name : {"commands.txt", "rig.txt"}) {
      // Both files are removed each round, so no kind made in an earlier round is left behind.
      hostile::remove(path + "commands.txt");
      hostile::remove(path + "rig.txt");
      // For rig.txt, a valid commands.txt declares item rig, so the load reaches the hostile file.
      if (std::string(name) == "rig.txt") modtest::writeFile(path + "commands.txt", "name=M\nitem=rig\n");
      ASSERT_TRUE(hostile::make(c.kind, path + name));
      ModLoader loader;
      ModInfo mod;
      mod.path = path;
      EXPECT_FALSE(loader.loadMod(mod));
      // Named by its path, or refused earlier as a link leading out of the folder.
      EXPECT_TRUE(loader.error.find(path + name) != std::string::npos || loader.error.rfind("790: ", 0) == 0)
          << loader.error;
    }
  }
}

TEST_F(ModLoaderFiles, ManyKeysAreFoundThroughTheIndex) {
  modtest::TempUserHome home;
  const std::string path = home.root.string() + "/mod/";
  std::string rig;
  const int keys = 40000;
  for (int i = 0; i < keys; ++i) rig += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  rig += "*k7=overridden\n";
  modtest::writeFile(path + "commands.txt", "name=Many\nitem=rig\n");
  modtest::writeFile(path + "rig.txt", rig);
  ModLoader loader;
  ModInfo mod;
  mod.path = path;
  ASSERT_TRUE(loader.loadMod(mod)) << loader.error;
  const ModAttributes& list = loader.items["rig"];
  // The "*k7" line replaced k7 instead of adding a key, so the count stays at 40000.
  EXPECT_EQ(list.size(), static_cast<size_t>(keys));
  ASSERT_NE(list.find("k39999"), nullptr);
  EXPECT_EQ(*list.find("k39999"), "39999");
  EXPECT_EQ(*list.find("k7"), "overridden");
  // A repeated key without "*" is still refused.
  modtest::writeFile(path + "rig.txt", rig + "k123=again\n");
  ModLoader again;
  ModInfo second;
  second.path = path;
  EXPECT_FALSE(again.loadMod(second));
  // The error names the repeated key.
  EXPECT_NE(again.error.find("k123"), std::string::npos);
}

TEST_F(ModLoaderFiles, TheKeyIndexFollowsPairsChangedDirectly) {
  ModAttributes list;
  list.pairs = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  EXPECT_EQ(*list.find("b"), "2");
  // Erasing through pairs directly shifts every later entry, and lookups must still find c.
  list.pairs.erase(list.pairs.begin());
  EXPECT_EQ(list.find("a"), nullptr);
  EXPECT_EQ(*list.find("c"), "3");
  list.pairs.emplace_back("d", "4");
  EXPECT_EQ(*list.find("d"), "4");
  list.pairs = {{"x", "1"}, {"y", "2"}, {"z", "3"}};
  // The test calls reindex after replacing the whole vector, then checks that old keys are gone.
  list.reindex();
  EXPECT_EQ(list.find("b"), nullptr);
  EXPECT_EQ(*list.find("z"), "3");
  // A copy must answer lookups on its own pairs.
  ModAttributes copy = list;
  EXPECT_EQ(*copy.find("x"), "1");
}

}  // namespace
