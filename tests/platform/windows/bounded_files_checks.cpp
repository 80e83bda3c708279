// Windows only (cmake/Windows.cmake adds it): input files open only as files on a disk within their size limit.
#include "platform/Files.h"
#include "platform/TempFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using tempfiles::TempDir;

TEST(WindowsBoundedFiles, FoldersAndDevicesAreRefusedFilesWithinTheLimitRead) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  std::filesystem::create_directory(dir.path + "folder");
  tempfiles::writeFileBytes(dir.path + "five.txt", "hello");
  tempfiles::writeFileBytes(dir.path + "empty.txt", "");
  {
    // A big file the size check must refuse without reading it.
    std::error_code ec;
    tempfiles::writeFileBytes(dir.path + "huge.bin", "");
    std::filesystem::resize_file(dir.path + "huge.bin", std::uintmax_t{5} << 30, ec);
    ASSERT_FALSE(ec) << ec.message();
  }
  struct {
    std::string path;
    int64_t limit;
    bool opens;
    FileRefusal why;
  } cases[] = {
      {dir.path + "five.txt", 5, true, FileRefusal::None},
      {dir.path + "empty.txt", 5, true, FileRefusal::None},
      {dir.path + "five.txt", 4, false, FileRefusal::TooLarge},
      {dir.path + "huge.bin", int64_t{1} << 30, false, FileRefusal::TooLarge},
      {dir.path + "folder", 5, false, FileRefusal::NotRegular},
      {"NUL", 5, false, FileRefusal::NotRegular},
      {dir.path + "absent.txt", 5, false, FileRefusal::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    FileRefusal why = FileRefusal::ReadFailed;
    int error = -1;
    FILE* f = openRegularFile(c.path, "rb", c.limit, &why, nullptr, &error);
    EXPECT_EQ(f != nullptr, c.opens);
    if (f) std::fclose(f);
    EXPECT_EQ(why, c.why);
    if (c.why == FileRefusal::Missing) {
      EXPECT_EQ(error, ENOENT);
    }
    std::string bytes = "old";
    EXPECT_EQ(readRegularFile(c.path, c.limit, bytes), c.opens);
    EXPECT_EQ(bytes, c.opens && c.limit == 5 && c.path.find("five") != std::string::npos ? "hello" : "");
  }
  // The plain open refuses folders and devices too, for reading and for writing.
  for (std::string path : {dir.path + "folder", std::string("NUL")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(fopenUtf8(path, "rb"), nullptr);
    EXPECT_EQ(fopenUtf8(path, "wb"), nullptr);
    EXPECT_FALSE(fileExists(path));
  }
}
