// Files by UTF-8 path: names outside ASCII reach the disk as the same characters, replacing renames, shared opens.
#include "platform/Files.h"
#include "platform/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Building the path from a u8string makes std::filesystem read the bytes as UTF-8 instead of the
// native narrow encoding (the ANSI code page on Windows).
fs::path fromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

// A failed open returns a marker string rather than "", so an assertion failure shows the open
// failed instead of an empty file.
std::string readAll(const std::string& path) {
  FILE* f = fopenUtf8(path, "rb");
  if (!f) return "<cannot open>";
  std::string text;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

bool writeAll(const std::string& path, const std::string& text) {
  FILE* f = fopenUtf8(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered data may fail to reach the file only at close, so fclose's result counts as much as
  // the write count.
  return std::fclose(f) == 0 && ok;
}

class FilesTest : public ::testing::Test {
protected:
  // The name is appended directly to root.path, so that path must already end in a separator.
  std::string at(const std::string& name) const { return root.path + name; }

  tempfiles::TempDir root;
};
}  // namespace

TEST_F(FilesTest, NamesKeepTheirCharactersOnDisk) {
  // Umlauts, CJK with a space, a macron with a pictograph and an emoji outside the Basic
  // Multilingual Plane, and shell punctuation.
  const char* names[] = {"plain", "Spielstände", "存档 slot", "Ōkami ⛏ 😀", "a'b&c;d"};
  for (const char* name : names) {
    std::string folder = at(name);
    EXPECT_TRUE(mkdirUtf8(folder)) << name;
    EXPECT_FALSE(mkdirUtf8(folder)) << name << ": the folder exists already";
    std::string file = folder + "/" + name + ".storage";
    EXPECT_FALSE(fileExists(file)) << name;
    ASSERT_TRUE(writeAll(file, name)) << name;
    EXPECT_TRUE(fileExists(file)) << name;
    EXPECT_EQ(readAll(file), name);
    // The system lists exactly the name asked for, not its bytes read in another code page.
    EXPECT_TRUE(fs::is_regular_file(fromUtf8(folder) / fromUtf8(std::string(name) + ".storage"))) << name;
    EXPECT_TRUE(removeFileUtf8(file)) << name;
    EXPECT_FALSE(fileExists(file)) << name;
    // Removing a file that is gone returns false.
    EXPECT_FALSE(removeFileUtf8(file)) << name;
  }
}

TEST_F(FilesTest, RenameReplacesAnExistingTargetInOneStep) {
  std::string target = at("slot3 – Café.storage");
  std::string part = target + ".part";
  ASSERT_TRUE(writeAll(target, "old save"));
  ASSERT_TRUE(writeAll(part, "new save"));
  EXPECT_TRUE(renameFileUtf8(part, target));
  EXPECT_EQ(readAll(target), "new save");
  EXPECT_FALSE(fileExists(part));
  // With the part file gone, a second rename fails and leaves the target as it was.
  EXPECT_FALSE(renameFileUtf8(part, target)) << "nothing left to move";
  EXPECT_EQ(readAll(target), "new save");
}

TEST_F(FilesTest, AnOpenFileCanBeReadMeanwhileAndSynced) {
  std::string path = at("full – log.txt");
  FILE* writer = fopenUtf8(path, "w+b");
  ASSERT_NE(writer, nullptr);
  std::fputs("Program start\n", writer);
  std::fflush(writer);
  EXPECT_TRUE(syncFileToDisk(writer));
  // A log viewer opens the log while the game still writes it.
  EXPECT_EQ(readAll(path), "Program start\n");
  std::fclose(writer);
  // Neither call creates missing parent folders: the open returns nullptr and mkdirUtf8 returns
  // false.
  EXPECT_EQ(fopenUtf8(at("missing/none.txt"), "rb"), nullptr);
  EXPECT_FALSE(mkdirUtf8(at("missing/deeper")));
}
