// The one bounded way of opening input files: regular files only, never blocking, never past a size.
#include "platform/Files.h"
#include "platform/HostileFiles.h"
#include "platform/TempFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

using tempfiles::TempDir;

TEST(BoundedFiles, EveryHostileKindIsRefusedAtOnce) {
  TempDir dir;
  const int64_t limit = 1 << 20;
  for (const hostile::Case& c : hostile::allKinds()) {
    SCOPED_TRACE(c.name);
    std::string path = dir.path + "input";
    ASSERT_TRUE(hostile::make(c.kind, path));
    FileRefusal why = FileRefusal::None;
    int64_t size = -1;
    FILE* f = openRegularFile(path, "rb", limit, &why, &size);
    if (c.kind == hostile::Kind::Empty) {
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(size, 0);
      std::fclose(f);
    } else {
      EXPECT_EQ(f, nullptr);
      EXPECT_EQ(why, c.kind == hostile::Kind::SparseHuge ? FileRefusal::TooLarge : FileRefusal::NotRegular);
    }
    std::string bytes = "old";
    EXPECT_EQ(readRegularFile(path, limit, bytes), c.kind == hostile::Kind::Empty);
    EXPECT_TRUE(bytes.empty());
    // The plain open refuses what is not a regular file too, for reading and for writing.
    if (c.kind != hostile::Kind::SparseHuge && c.kind != hostile::Kind::Empty) {
      EXPECT_EQ(fopenUtf8(path, "rb"), nullptr);
      EXPECT_EQ(fopenUtf8(path, "r+b"), nullptr);
      EXPECT_FALSE(fileExists(path));
    }
    hostile::remove(path);
  }
}

TEST(BoundedFiles, APipeWithAWriterWaitingIsRefusedForWritingToo) {
  TempDir dir;
  std::string path = dir.path + "pipe";
  ASSERT_TRUE(hostile::make(hostile::Kind::Pipe, path));
  // No reader on the other end: an ordinary open for writing would wait for ever.
  EXPECT_EQ(fopenUtf8(path, "wb"), nullptr);
  EXPECT_EQ(fopenUtf8(path, "a+"), nullptr);
}

TEST(BoundedFiles, RegularFilesAndLinksToThemAreRead) {
  TempDir dir;
  tempfiles::writeFileBytes(dir.path + "a.txt", "hello");
  std::error_code ec;
  std::filesystem::create_symlink(dir.path + "a.txt", dir.path + "link.txt", ec);
  ASSERT_FALSE(ec);
  for (const char* name : {"a.txt", "link.txt"}) {
    SCOPED_TRACE(name);
    std::string bytes;
    EXPECT_TRUE(readRegularFile(dir.path + name, 5, bytes));
    EXPECT_EQ(bytes, "hello");
    FileRefusal why = FileRefusal::None;
    EXPECT_FALSE(readRegularFile(dir.path + name, 4, bytes, &why));
    EXPECT_EQ(why, FileRefusal::TooLarge);
    EXPECT_TRUE(fileExists(dir.path + name));
  }
  FileRefusal why = FileRefusal::None;
  int error = 0;
  EXPECT_EQ(openRegularFile(dir.path + "absent", "rb", 10, &why, nullptr, &error), nullptr);
  EXPECT_EQ(why, FileRefusal::Missing);
  EXPECT_EQ(error, ENOENT);
  // Writing still makes and replaces ordinary files.
  FILE* out = fopenUtf8(dir.path + "new.txt", "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("x", out);
  std::fclose(out);
  EXPECT_EQ(tempfiles::readFileBytes(dir.path + "new.txt"), "x");
}
