// Files and paths: the per-user file names, the data folder, folder creation and the numbered text-file reader.
#include "core/Paths.h"
#include "platform/Files.h"
#include "platform/HostileFiles.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

using namespace storagetest;

namespace {
// Checks the per-user file names, the data folder, mkdirUtf8 and loadTextFile. readText wraps
// loadTextFile so each case is a single call. It gathers the lines passed to the callback and can
// end the read early by having the callback return false. The returned count is whatever
// loadTextFile reports. The log tests bracket their calls with markLog and logSinceMark and expect
// each read, failed ones included, to carry its own "[File #n]" number, one higher per read.
struct TextRun {
  int result = 0;
  std::vector<std::string> lines;
};

// A nonpositive size still gets a one-byte vector so data() is valid, but loadTextFile receives
// the size as asked. stopAfter -1 never equals a line count, so the whole file is read; with 1,
// one line is kept and the second is refused.
TextRun readText(const std::string& path, int bufferSize, int stopAfter = -1) {
  TextRun run;
  std::vector<char> buffer(bufferSize > 0 ? bufferSize : 1);
  run.result = loadTextFile(path, buffer.data(), bufferSize, true, [&](const std::string& line) {
    if (static_cast<int>(run.lines.size()) == stopAfter) return false;
    run.lines.push_back(line);
    return true;
  }, fileLimits::kModFile);
  return run;
}
}  // namespace

TEST(Paths, PerUserNamesSitInTheUserFolder) {
  TempUserHome home;
  EXPECT_EQ(getUserDir(), home.userDir);
  EXPECT_TRUE(std::filesystem::is_directory(home.userDir));  // SDL made the folder
  // Slot -1 names the autosave file; any other slot number becomes "slot" plus that number.
  EXPECT_EQ(getSavePath(-1), home.userDir + "autosave.storage");
  EXPECT_EQ(getSavePath(0), home.userDir + "slot0.storage");
  EXPECT_EQ(getSavePath(12), home.userDir + "slot12.storage");
  EXPECT_EQ(getSettingsPath(), home.userDir + "settings.storage");
}

// The per-user folder is asked for once a run: a later change of the environment does not move it, and it
// is not made again on every call.
TEST(Paths, PerUserFolderIsAskedForOnce) {
  TempUserHome home;
  std::string first = getUserDir();
  ASSERT_EQ(first, home.userDir);
  TempDir other;
  setenv("XDG_DATA_HOME", other.path.c_str(), 1);
  // getUserDir keeps its first answer; the changed XDG_DATA_HOME takes effect only after
  // forgetUserDir.
  EXPECT_EQ(getUserDir(), first);
  EXPECT_FALSE(fileExists(other.path + "Tessaroq/Varnhollow/"));
  forgetUserDir();  // as a test that moves the folder does
  EXPECT_EQ(getUserDir(), other.path + "Tessaroq/Varnhollow/");
}

TEST(Paths, DataFolderIsTheProgramFolder) {
  char* base = SDL_GetBasePath();
  // When SDL returns no base path, "./" is expected.
  std::string expected = base ? base : "./";
  SDL_free(base);
  EXPECT_EQ(getDataDir(), expected);
  EXPECT_EQ(getDataDir("gfx/a.png"), expected + "gfx/a.png");
}

TEST(Paths, MkdirReportsOnlyANewFolder) {
  TempDir dir;
  // mkdirUtf8 is true only when it made a new folder. Repeating the same name and a path whose
  // parent is missing both give false.
  EXPECT_TRUE(mkdirUtf8(dir.path + "n\xC3\xA9w"));
  EXPECT_FALSE(mkdirUtf8(dir.path + "n\xC3\xA9w"));
  EXPECT_FALSE(mkdirUtf8(dir.path + "missing/parent"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path + "n\xC3\xA9w"));
  EXPECT_FALSE(fileExists(dir.path + "n\xC3\xA9w"));  // a folder is not a file
  EXPECT_FALSE(fileExists(dir.path + "absent"));
}

TEST(Paths, TextFilesSkipEmptyAndCommentLines) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string content;
    int bufferSize;
    int stopAfter;
    std::vector<std::string> lines;
    int result;
  };
  // A 256-byte buffer gives at most 255 characters per piece, so 300 L's arrive as 255 and 45. A
  // piece that begins with # after a split is dropped like a comment. The result counts only the
  // lines kept.
  const Case cases[] = {
      {"four lines", "a\n\n# note\nb  \n", 256, -1, {"a", "b"}, 2},
      {"no final line break", "a\nlast", 256, -1, {"a", "last"}, 2},
      {"windows line ends and tabs", "x\t\r\n \r\n  y\r\n", 256, -1, {"x", "  y"}, 2},
      {"long line in pieces", std::string(300, 'L') + "\nz\n", 256, -1, {std::string(255, 'L'), std::string(45, 'L'), "z"}, 3},
      {"piece starting with #", std::string(255, 'L') + "#rest\n", 256, -1, {std::string(255, 'L')}, 1},
      {"stop at first line", "a\nb\n", 256, 0, {}, 0},
      {"stop at second line", "a\nb\nc\n", 256, 1, {"a"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFileBytes(dir.path + "t.txt", c.content);
    TextRun run = readText(dir.path + "t.txt", c.bufferSize, c.stopAfter);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(run.result, c.result);
  }
  // "  y" keeps its leading blanks: only the right end is trimmed.
}

TEST(Paths, TextFilesAreNumberedInTheLog) {
  TempDir dir;
  writeFileBytes(dir.path + "ok.txt", "one\ntwo\n");
  markLog();
  readText(dir.path + "ok.txt", 100);
  readText(dir.path + "missing.txt", 100);
  readText(dir.path + "ok.txt", 1);  // a buffer too small to make progress is refused, not looped on
  std::vector<std::string> lines = logSinceMark();
  // Two log lines per read: "Load:" and then its outcome. The read with the 1-byte buffer is
  // logged as a file that cannot be opened.
  ASSERT_EQ(lines.size(), 6u);
  ASSERT_EQ(lines[0].rfind("[File #", 0), 0u);
  // Numbering continues from earlier reads, so the starting number is parsed from the first line
  // after the 7 characters of "[File #".
  unsigned n = static_cast<unsigned>(std::stoul(lines[0].substr(7)));
  auto tag = [](unsigned k) { return "[File #" + std::to_string(k) + "] "; };
  EXPECT_EQ(lines[0], tag(n) + "Load: " + dir.path + "ok.txt");
  EXPECT_EQ(lines[1], tag(n) + "Loaded 2 lines.");
  EXPECT_EQ(lines[2], tag(n + 1) + "Load: " + dir.path + "missing.txt");
  EXPECT_EQ(lines[3], tag(n + 1) + "ERROR. Cannot open file.");
  EXPECT_EQ(lines[4], tag(n + 2) + "Load: " + dir.path + "ok.txt");
  EXPECT_EQ(lines[5], tag(n + 2) + "ERROR. Cannot open file.");
  EXPECT_EQ(readText(dir.path + "missing.txt", 100).result, -1);
}

TEST(Paths, TextFilesThatAreNotFilesOrTooLargeCountAsUnopenable) {
  TempDir dir;
  // Every hostile kind except Empty must read as unopenable: result -1, no lines, and three log
  // lines. The third line gives the reason: "larger than" for SparseHuge and "not a regular file"
  // for the rest.
  for (const hostile::Case& c : hostile::allKinds()) {
    if (c.kind == hostile::Kind::Empty) continue;
    SCOPED_TRACE(c.name);
    std::string path = dir.path + "list.txt";
    ASSERT_TRUE(hostile::make(c.kind, path));
    markLog();
    TextRun run = readText(path, 256);
    EXPECT_EQ(run.result, -1);
    EXPECT_TRUE(run.lines.empty());
    std::vector<std::string> lines = logSinceMark();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("ERROR. Cannot open file."), std::string::npos);
    EXPECT_NE(lines[2].find(c.kind == hostile::Kind::SparseHuge ? "larger than" : "not a regular file"),
              std::string::npos)
        << lines[2];
    hostile::remove(path);
  }
}
