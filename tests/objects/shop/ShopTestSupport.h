// Shared by the shop tests: the built catalogue, catalogue items, and shop list files in a private folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "objects/items/ItemsTestSupport.h"
#include "objects/shop/Shop.h"

namespace shop_test {

using items_test::catalogue;
using items_test::lastLogLine;
using items_test::make;
using items_test::typeOf;

// A file of that content in a private folder; removed with the object.
class TempFile {
public:
  explicit TempFile(const std::string& content) {
    static int counter = 0;
    path = (std::filesystem::temp_directory_path() /
            ("varnhollow-shop-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".txt"))
               .string();
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
  ~TempFile() { std::filesystem::remove(path); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string path;
};

// The keys of a list of items, in order.
inline std::vector<std::string> keysOf(const std::vector<Item*>& items) {
  std::vector<std::string> keys;
  for (const Item* item : items) keys.push_back(catalogue().find(item->object));
  return keys;
}

// True when a log line since the mark equals the text.
inline bool loggedSince(int mark, const std::string& text) {
  int index = gAppLog.getLastIndex();
  for (int steps = 0; steps < CircularLog::kLines && index != mark; steps++) {
    if (gAppLog.lines[index] == text) return true;
    index = gAppLog.getPreviousIndex(index);
  }
  return false;
}

}  // namespace shop_test
