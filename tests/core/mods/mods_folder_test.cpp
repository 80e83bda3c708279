// Preparation of the per-user mods folder at start, from a fixture data folder.
#include "core/mods/ModsFolder.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Checks initModsIn, which prepares the per-user mods folder from a data folder, together with the
// helpers isTextCopyName and copyModFileIn. Each test uses a TempUserHome, so modsvc::userDir lies
// under its temporary root. A LogMark set before a run lets mark.lines() return only that run's
// log lines. The cases are a first start, a later start over an edited folder, a missing demo
// folder with the marker present, a data folder without a copy list, names that lead out, and
// links placed in the mods folder. has and hasPrefix search the captured lines for an exact line
// or a line start.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool hasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The fixture path ends with a slash, so file names are appended directly.
const std::string kData = modtest::fixture("datafolder/");

TEST(ModsFolder, FirstStartCreatesTheFolderTheDemoAndTheActiveList) {
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  // Confirms the per-user folder moved into the temporary root before anything is written there.
  ASSERT_EQ(user.rfind(home.root.string(), 0), 0u) << user;
  modtest::LogMark mark;
  initModsIn(kData, user);
  auto lines = mark.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "Init mods :: start");
  EXPECT_EQ(lines[1], "Creating MODS directory.");
  EXPECT_EQ(lines.back(), "Init mods :: end");
  // Each copied file is logged on a line starting with "[File #".
  EXPECT_TRUE(hasPrefix(lines, "[File #"));

  EXPECT_TRUE(std::filesystem::is_directory(user + "mods/demo"));
  // Text and byte copies must both match their source exactly. PICTURE.TXT is copied as bytes
  // because isTextCopyName rejects the upper-case ending.
  for (const char* name : {"active.txt", "readme.txt", "demo/commands.txt", "demo/demoRig.txt", "demo/preview.png",
                           "demo/PICTURE.TXT"})
    EXPECT_EQ(modtest::readFile(user + "mods/" + name), modtest::readFile(kData + name)) << name;
  // A listed line keeps its leading blanks, so its source cannot be opened.
  EXPECT_TRUE(has(lines, "ERROR: Cannot open " + kData + "   demo/indented.txt"));
}

TEST(ModsFolder, LaterStartsKeepThePlayersActiveListAndRefreshTheExamples) {
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  initModsIn(kData, user);
  modtest::writeFile(user + "mods/active.txt", "mine\n");
  modtest::writeFile(user + "mods/demo/commands.txt", "name=Edited\n");
  std::filesystem::remove(user + "mods/readme.txt");

  modtest::LogMark mark;
  initModsIn(kData, user);
  // Removing readme.txt brings the creation message back, so it is readme.txt whose absence
  // triggers it.
  EXPECT_TRUE(has(mark.lines(), "Creating MODS directory."));  // the marker was gone: harmless again
  EXPECT_EQ(modtest::readFile(user + "mods/active.txt"), "mine\n");
  // The player's active list survives, while the edited demo file is overwritten from the data
  // folder.
  EXPECT_EQ(modtest::readFile(user + "mods/demo/commands.txt"), modtest::readFile(kData + "demo/commands.txt"));
}

TEST(ModsFolder, WithTheMarkerPresentAMissingDemoFolderIsNotMadeAgain) {
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  initModsIn(kData, user);
  std::filesystem::remove_all(user + "mods/demo");
  modtest::LogMark mark;
  initModsIn(kData, user);
  auto lines = mark.lines();
  EXPECT_FALSE(has(lines, "Creating MODS directory."));
  EXPECT_FALSE(std::filesystem::exists(user + "mods/demo"));
  // The copy list is still walked, so each demo file whose folder is gone is logged as not
  // openable.
  EXPECT_TRUE(has(lines, "ERROR: Cannot open " + user + "mods/demo/commands.txt"));
  EXPECT_TRUE(has(lines, "ERROR: Cannot open " + user + "mods/demo/preview.png"));
  EXPECT_EQ(lines.back(), "Init mods :: end");
}

TEST(ModsFolder, MissingCopyListCopiesNothingAndStartGoesOn) {
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  modtest::LogMark mark;
  initModsIn(modtest::fixture("loader/"), user);  // no files.txt and no active.txt there
  auto lines = mark.lines();
  EXPECT_TRUE(hasPrefix(lines, "ERROR: Cannot open "));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("ERROR. Cannot open file.") != std::string::npos; }));
  EXPECT_EQ(lines.back(), "Init mods :: end");
  // Even without a copy list, the demo folder is created and the start reaches its end line.
  EXPECT_TRUE(std::filesystem::is_directory(user + "mods/demo"));
  EXPECT_FALSE(std::filesystem::exists(user + "mods/active.txt"));
}

TEST(ModsFolder, TextOrByteCopyFollowsTheLastDotPiece) {
  EXPECT_TRUE(isTextCopyName("demo/commands.txt"));
  EXPECT_TRUE(isTextCopyName("a.b.txt"));
  EXPECT_FALSE(isTextCopyName("demo/PICTURE.TXT"));
  EXPECT_FALSE(isTextCopyName("demo/preview.png"));
  // Only a last dot piece of exactly lower-case "txt" selects a text copy: a bare "txt" and a
  // trailing ".bak" both fail.
  EXPECT_FALSE(isTextCopyName("txt"));
  EXPECT_FALSE(isTextCopyName("demo/file.txt.bak"));
}

TEST(ModsFolder, CopyListNamesLeadingOutAreRefused) {
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  initModsIn(kData, user);
  modtest::LogMark mark;
  // The refused name writes nothing above the user folder.
  EXPECT_FALSE(copyModFileIn(kData, user, "../escaped.txt", false));
  EXPECT_FALSE(std::filesystem::exists(user + "escaped.txt"));
  EXPECT_TRUE(copyModFileIn(kData, user, "readme.txt", false));
}

TEST(ModsFolder, NothingIsWrittenThroughALinkInTheModsFolder) {
  // A mod archive can carry links. The example files are copied at every start: through a linked "demo"
  // folder, a linked file or a dangling link in "active.txt"'s place, they would land anywhere.
  modtest::TempUserHome home;
  const std::string user = modsvc::userDir();
  initModsIn(kData, user);
  const std::filesystem::path outside = home.root / "outside";
  std::filesystem::create_directories(outside);
  modtest::writeFile((outside / "keep.txt").string(), "mine");
  std::filesystem::remove_all(user + "mods/demo");
  std::filesystem::create_directory_symlink(outside, user + "mods/demo");
  std::filesystem::remove(user + "mods/readme.txt");
  std::filesystem::create_symlink(outside / "keep.txt", user + "mods/readme.txt");
  std::filesystem::remove(user + "mods/active.txt");
  // outside/active.txt does not exist, so this link dangles.
  std::filesystem::create_symlink(outside / "active.txt", user + "mods/active.txt");

  modtest::LogMark mark;
  initModsIn(kData, user);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(outside)) names.push_back(entry.path().filename().string());
  // outside still holds only keep.txt with its text unchanged, so nothing was written through any
  // of the three links.
  EXPECT_EQ(names, std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(modtest::readFile((outside / "keep.txt").string()), "mine");
  // The demo link is reported by its folder path with a trailing slash; the two file links are
  // reported by their full names.
  EXPECT_TRUE(hasPrefix(mark.lines(), "ERROR: Cannot copy mod file through a link in the mods folder: " + user + "mods/demo/"));
  for (const char* name : {"readme.txt", "active.txt"})
    EXPECT_TRUE(has(mark.lines(), "ERROR: Cannot copy mod file through a link in the mods folder: " + user + "mods/" + name))
        << name;
}

}  // namespace
