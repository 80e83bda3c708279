// Temp folders and whole-file bytes for tests of every layer (needs nothing of ours).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace tempfiles {

// A fresh folder under the system temp folder, removed with everything in it at the end of the test.
class TempDir {
public:
  // Made under a fresh random name (an existing folder is never reused), the same on every system.
  TempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::random_device seed;
    for (int attempt = 0; attempt < 100 && path.empty() && !ec; ++attempt) {
      std::filesystem::path candidate = base / ("varnhollow-test-" + std::to_string(seed()));
      if (std::filesystem::create_directory(candidate, ec)) {
        folder = candidate;
        std::u8string text = candidate.generic_u8string();
        path = std::string(text.begin(), text.end()) + "/";
      }
    }
  }
  ~TempDir() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;  // UTF-8, "/" between the parts, ends with '/'

private:
  std::filesystem::path folder;
};

inline std::string readFileBytes(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

inline void writeFileBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace tempfiles
