// The mod list: "mods/active.txt", names and descriptions, lookups, "steam.txt" and Workshop tags.
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "platform/HostileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Exercises ModLoader's reading of the active mod list from the per-user mods folder. It also
// covers the name and description each mod takes from its commands.txt, the lookups over the
// resulting list, the Steam item id file, and default Workshop tags. The ModList fixture gives
// each test a fresh TempUserHome and switches modsvc::gDevTraces off for the test and on again
// after it. It also keeps the per-user folder in user, so write can place files under its mods
// folder. Tests build files with write, run loadActiveModList, and then inspect mods, error or the
// log lines taken since a LogMark.
class ModList : public ::testing::Test {
protected:
  void SetUp() override {
    modsvc::gDevTraces = false;
    // The home member is built before SetUp runs, so userDir already follows the temporary folder
    // it set up.
    user = modsvc::userDir();
  }
  // Sets traces back to true whatever they were before the test.
  void TearDown() override { modsvc::gDevTraces = true; }
  // modtest::writeFile creates missing parent folders, so any nested relative path can be written
  // in one call.
  void write(const std::string& relative, const std::string& text) { modtest::writeFile(user + "mods/" + relative, text); }

  modtest::TempUserHome home;
  std::string user;
};

TEST_F(ModList, NoActiveListAndNoSubscriptionsGiveAnEmptyList) {
  ModLoader loader;
  EXPECT_TRUE(loader.loadActiveModList(true));
  EXPECT_TRUE(loader.mods.empty());
  EXPECT_TRUE(loader.error.empty());
}

TEST_F(ModList, ActiveLinesBecomeLocalModsWithNamesAndDescriptions) {
  // This list holds a comment, a CRLF line, trailing blanks, an empty line, a line with a leading
  // blank, a repeat and a folder with no files. The four records below show that the comment and
  // empty line are dropped and trailing blanks are cut. Leading blanks stay, and duplicates are
  // kept.
  write("active.txt", "# my mods\r\nalpha  \n\n beta\nalpha\nmissing\n");
  // The list reads only name and description. The item= and bogus= lines do not make
  // loadActiveModList fail.
  write("alpha/commands.txt", "name=Alpha\ndescription=First\nitem=whatever\nbogus=1\n");
  write(" beta/commands.txt", "description=Only a description\n");
  ModLoader loader;
  EXPECT_TRUE(loader.loadActiveModList(false));
  ASSERT_EQ(loader.mods.size(), 4u);
  auto it = loader.mods.begin();
  EXPECT_EQ(it->dir, "alpha");
  EXPECT_EQ(it->path, user + "mods/alpha/");
  EXPECT_EQ(it->name, "Alpha");
  EXPECT_EQ(it->description, "First");
  // A record from the active list starts enabled, with workshopId 0.
  EXPECT_TRUE(it->enabled);
  EXPECT_EQ(it->workshopId, 0u);
  ++it;
  EXPECT_EQ(it->dir, " beta");  // leading blanks stay
  EXPECT_EQ(it->name, "");
  EXPECT_EQ(it->description, "Only a description");
  ++it;
  EXPECT_EQ(it->dir, "alpha");  // a name listed twice gives two records
  ++it;
  EXPECT_EQ(it->dir, "missing");
  EXPECT_EQ(it->name, "");

  // With alpha listed twice, the lookup returns the first record, the front of the list.
  EXPECT_EQ(loader.findLocalMod("alpha"), &loader.mods.front());
  EXPECT_EQ(loader.findLocalMod("nothing"), nullptr);
  EXPECT_EQ(loader.findSteamMod(5), nullptr);

  // The folder that does not exist fails only when it is loaded.
  ModInfo* missing = loader.findLocalMod("missing");
  ASSERT_NE(missing, nullptr);
  // The list load did not need the folder. loadMod does, and reports the commands.txt path it
  // could not open.
  EXPECT_FALSE(loader.loadMod(*missing));
  EXPECT_EQ(loader.error, "Cannot load mod file\n" + user + "mods/missing/commands.txt");
  // resetCommonData clears the error but leaves the list of four records in place.
  loader.resetCommonData();
  EXPECT_TRUE(loader.error.empty());
  EXPECT_EQ(loader.mods.size(), 4u);
}

TEST_F(ModList, AnEmptyNameFailsTheList) {
  write("active.txt", "good\nbad\n");
  write("good/commands.txt", "name=Good\n");
  write("bad/commands.txt", "name=\ndescription=never read\n");
  ModLoader loader;
  EXPECT_FALSE(loader.loadActiveModList(false));
  EXPECT_EQ(loader.error, "Empty mod name in commands.txt\n" + user + "mods/bad/");
  // The failing record is still appended. Its description line comes after the empty name, so it
  // is never read.
  EXPECT_EQ(loader.mods.back().description, "");
}

TEST_F(ModList, ActiveLinesLeadingOutOrThroughALinkAreRefused) {
  // A mod outside "mods/", reached by ".." or by a linked folder, would have the loader read its
  // "commands.txt", CSVs and pictures from anywhere. Each is a mod error, and nothing of it is read.
  const std::string outside = home.root.string() + "/outside/";
  modtest::writeFile(outside + "commands.txt", "name=Outside\ndescription=read from outside\n");
  // The ".." pieces make writeFile create x two levels above the mods folder, where "../../x"
  // would lead.
  modtest::writeFile(user + "mods/../../x/commands.txt", "name=Outside\n");
  std::filesystem::create_directories(user + "mods/deep");
  std::filesystem::create_directory_symlink(outside, user + "mods/linked");
  std::filesystem::create_directory_symlink(outside, user + "mods/deep/linked");
  write("good/commands.txt", "name=Good\n");
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"../../x", "790: File name outside the mod folder: ../../x"},
      {"good/../../../x", "790: File name outside the mod folder: good/../../../x"},
      {"/etc", "790: File name outside the mod folder: /etc"},
      {"linked", "794: Mod folder is a link: linked"},
      {"deep/linked", "794: Mod folder is a link: deep/linked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // "good" comes first in each list, so the refusal happens after one valid record has been
    // loaded.
    write("active.txt", std::string("good\n") + c.line + "\n");
    ModLoader loader;
    EXPECT_FALSE(loader.loadActiveModList(false));
    // The error gives the code and the refused line, then the active list's path instead of a mod
    // folder.
    EXPECT_EQ(loader.error, std::string(c.error) + "\n" + user + "mods/active.txt");
    // The refused line adds no record: only "good" remains.
    ASSERT_EQ(loader.mods.size(), 1u);
    EXPECT_EQ(loader.mods.front().name, "Good");
  }
  // A "commands.txt" that is a link leading out of its mod's folder is not read either.
  std::filesystem::create_directories(user + "mods/sly");
  std::filesystem::create_symlink(outside + "commands.txt", user + "mods/sly/commands.txt");
  write("active.txt", "sly\n");
  ModLoader loader;
  // The list load itself succeeds, but the name stays empty because the linked commands.txt is not
  // read.
  EXPECT_TRUE(loader.loadActiveModList(false));
  ASSERT_EQ(loader.mods.size(), 1u);
  EXPECT_EQ(loader.mods.front().name, "");
  EXPECT_FALSE(loader.loadMod(loader.mods.front()));
  // This refusal names the file inside the mod and ends with the mod folder path, not the active
  // list.
  EXPECT_EQ(loader.error, "790: File name outside the mod folder: commands.txt\n" + user + "mods/sly/");
}

// For "a", the comment and empty line are skipped, and the trailing blanks and CR are cut while
// the leading blanks stay. The "b" file has no final newline. A missing "c" gives an empty string.
TEST_F(ModList, SteamItemIdIsTheFirstLineThatIsNotAComment) {
  write("a/steam.txt", "# id\n\n  123456789  \r\n42\n");
  write("b/steam.txt", "0");
  ModLoader loader;
  EXPECT_EQ(loader.getSteamItemID("a"), "  123456789");
  EXPECT_EQ(loader.getSteamItemID("b"), "0");
  EXPECT_EQ(loader.getSteamItemID("c"), "");
}

// The fourth case shows an unmapped subtype falling back to the item's type. The fifth shows a
// subtype tag replacing the same item's type tag. An empty item list gives "Other".
TEST_F(ModList, DefaultTagsComeFromSubtypesThenTypes) {
  struct TagCase {
    std::vector<std::vector<std::pair<std::string, std::string>>> items;
    std::set<std::string> tags;
  };
  const TagCase cases[] = {
      {{{{"subtype", "stDoor"}}}, {"Other"}},
      {{{{"type", "itCaseFrame"}}}, {"Other"}},
      {{{{"subtype", "stPlant"}}, {{"subtype", "stBookcase"}}}, {"Research bonus"}},
      {{{{"subtype", "stUnknown"}, {"type", "itGPU"}}, {{"type", "itPSU"}}}, {"GPU", "Power supply"}},
      {{{{"type", "itFAN"}, {"subtype", "stRack"}}}, {"Rack"}},
      {{}, {"Other"}},
  };
  for (const TagCase& c : cases) {
    ModInfo mod;
    int n = 0;
    // Item keys i0, i1, … are distinct, so every pair list becomes its own item.
    for (const auto& pairs : c.items) mod.items["i" + std::to_string(n++)].pairs = pairs;
    mod.setDefaultTags();
    EXPECT_EQ(mod.tags, c.tags);
  }
  EXPECT_EQ(ModLoader::getTypeTag("itHDD"), "Storage");
  // The lookups match exactly: a lower-case type or a trailing blank finds no tag.
  EXPECT_EQ(ModLoader::getTypeTag("itcpu"), "");
  EXPECT_EQ(ModLoader::getSubTypeTag("stAirConditioner"), "Air Conditioner");
  EXPECT_EQ(ModLoader::getSubTypeTag("stPC "), "");
}

}  // namespace

TEST_F(ModList, AnActiveListThatIsNotAFileGivesNoModsAtOnce) {
  // Creates the mods folder, so each hostile kind is made inside an existing folder.
  write("readme.txt", "");
  for (const hostile::Case& c : hostile::allKinds()) {
    SCOPED_TRACE(c.name);
    std::string path = user + "mods/active.txt";
    hostile::remove(path);
    ASSERT_TRUE(hostile::make(c.kind, path));
    ModLoader loader;
    // Whatever stands at active.txt, the list load still succeeds and gives no mods.
    EXPECT_TRUE(loader.loadActiveModList(false));
    EXPECT_TRUE(loader.mods.empty());
    hostile::remove(path);
  }
}

TEST_F(ModList, ALongActiveListIsCutWithOneLineForTheRest) {
  std::string list;
  // kMaxActiveMods + 500 lines, named m0, m1, and so on.
  for (int i = 0; i < ModLoader::kMaxActiveMods + 500; ++i) list += "m" + std::to_string(i) + "\n";
  write("active.txt", list);
  // The mark is taken just before loading, so the search below sees only lines from this load.
  modtest::LogMark mark;
  ModLoader loader;
  loader.loadActiveModList(false);
  EXPECT_EQ(loader.mods.size(), static_cast<size_t>(ModLoader::kMaxActiveMods));
  // The last kept record is the line at index kMaxActiveMods - 1, so the first lines are the ones
  // kept.
  EXPECT_EQ(loader.mods.back().dir, "m" + std::to_string(ModLoader::kMaxActiveMods - 1));
  int skipLines = 0;
  for (const std::string& line : mark.lines())
    if (line.find("500 more lines skipped") != std::string::npos) skipLines += 1;
  EXPECT_EQ(skipLines, 1);
}
