// Fixtures for the readers' tests: things a hostile or unlucky user leaves where a file is expected.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hostile {

enum class Kind { Folder, Pipe, LinkToZero, LinkToRandom, SparseHuge, Empty };

struct Case {
  Kind kind;
  const char* name;
};

// Every kind, for tables of cases.
inline const std::vector<Case>& allKinds() {
  static const std::vector<Case> kinds = {
      {Kind::Folder, "folder"},
      {Kind::Pipe, "named pipe"},
      {Kind::LinkToZero, "link to /dev/zero"},
      {Kind::LinkToRandom, "link to /dev/urandom"},
      {Kind::SparseHuge, "8 GB sparse file"},
      {Kind::Empty, "empty file"},
  };
  return kinds;
}

// Makes the thing at path (which must not exist yet); false when the system refused.
inline bool make(Kind kind, const std::string& path) {
  std::error_code ec;
  switch (kind) {
    case Kind::Folder:
      return std::filesystem::create_directory(path, ec);
    case Kind::Pipe:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case Kind::LinkToZero:
      std::filesystem::create_symlink("/dev/zero", path, ec);
      return !ec;
    case Kind::LinkToRandom:
      std::filesystem::create_symlink("/dev/urandom", path, ec);
      return !ec;
    case Kind::SparseHuge: {
      FILE* f = std::fopen(path.c_str(), "wb");
      if (!f) return false;
      std::fclose(f);
      return ::truncate(path.c_str(), int64_t{8} << 30) == 0;
    }
    case Kind::Empty: {
      FILE* f = std::fopen(path.c_str(), "wb");
      if (!f) return false;
      std::fclose(f);
      return true;
    }
  }
  return false;
}

// Removes whatever is at path (without following a link).
inline void remove(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

}  // namespace hostile
