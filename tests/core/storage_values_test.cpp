// Packed node values against a plain ordered map, and number texts read in place against the C library.
#include "core/Storage.h"
#include "core/StorageValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::string> asMap(const StorageValues& values) {
  std::map<std::string, std::string> map;
  for (const auto& [key, value] : values) map.emplace(key, value);
  return map;
}

// Random sets (new keys, same-length and new-length replacements, texts taken from the block itself),
// erases, copies and moves, checked against a std::map after every step, and the saved bytes of a node
// built that way against those of a node built from the map's final contents.
TEST(StorageValues, BehavesAsAnOrderedMapThroughAnySequenceOfChanges) {
  std::mt19937 random(20141010);
  const std::vector<std::string> keys = {"", "a", "ab", "b", "B", "\xC3\xA9", "x", "y", "dt", "posX", std::string(40, 'k')};
  for (int round = 0; round < 40; round++) {
    Storage node;
    std::map<std::string, std::string> expected;
    for (int step = 0; step < 300; step++) {
      const std::string& key = keys[random() % keys.size()];
      switch (random() % 6) {
        case 0:
        case 1: {
          std::string text(random() % 3 == 0 ? random() % 300 : random() % 6, static_cast<char>('0' + random() % 10));
          node.setString(key, text);
          expected[key] = text;
          break;
        }
        case 2: {
          // The new text is a view into the very block it is written to.
          const std::string& from = keys[random() % keys.size()];
          std::string_view text;
          if (!node.values.lookup(from, text)) break;
          std::string copy(text);
          node.values.set(key, text);
          expected[key] = copy;
          break;
        }
        case 3:
          EXPECT_EQ(node.values.erase(key), expected.erase(key));
          break;
        case 4: {
          StorageValues copy = node.values;
          node.values = StorageValues();
          node.values = std::move(copy);
          break;
        }
        default:
          node.setInt(key, static_cast<int>(random()));
          expected[key] = node.getString(key);
          break;
      }
      ASSERT_EQ(asMap(node.values), expected) << "round " << round << " step " << step;
      ASSERT_EQ(node.values.size(), expected.size());
    }
    Storage fresh;
    for (const auto& [key, text] : expected) fresh.setString(key, text);
    std::string a, b;
    ASSERT_TRUE(node.saveToMemory(a));
    ASSERT_TRUE(fresh.saveToMemory(b));
    EXPECT_EQ(a, b) << "round " << round;
    EXPECT_TRUE(node.values == fresh.values);
    Storage back;
    ASSERT_TRUE(back.loadFromMemory(a.data(), a.size(), "round"));
    EXPECT_EQ(asMap(back.values), expected);
  }
}

TEST(StorageValues, MapStyleCallsKeepWorking) {
  Storage node;
  node.values["wallet"] = "inf";
  node.values["coin"] = std::string("BTC");
  EXPECT_EQ(node.getString("wallet"), "inf");
  auto it = node.values.find("coin");
  ASSERT_NE(it, node.values.end());
  EXPECT_EQ(it->second, "BTC");
  std::string text = it->second;
  EXPECT_EQ(text, "BTC");
  EXPECT_EQ(node.values.count("coin"), 1u);
  EXPECT_FALSE(node.values.contains("missing"));
  std::map<std::string, std::string> custom;
  for (const auto& [key, value] : node.values) custom[key] = value;
  EXPECT_EQ(custom.size(), 2u);
}

// Number texts read in place must give what the C library's "%lf" gives for the same text, also for the
// forms the fast way leaves to it.
TEST(StorageValues, DoubleTextsReadAsTheCLibraryReadsThem) {
  const char* texts[] = {"0x1.999999999999ap-4", "-0x1.8p+1", "0x0p+0", "-0x0p+0", "0x1p-1074", "0x1.fffffffffffffp+1023",
                         "2.5", "  7", "+3.25", "-.5", ".5e1", "1e400", "-1e-400", "0x", "0xg", "0x-1", "0x.8p1",
                         "1e", "12abc", "inf", "-nan", "--1", "+-1", "0X1P3", "1e+", "0x1p", "00012.50"};
  std::setlocale(LC_NUMERIC, "C");
  for (const char* text : texts) {
    char* stop = nullptr;
    double want = std::strtod(text, &stop);
    double got = -12345;
    bool read = parseDouble(text, got);
    EXPECT_EQ(read, stop != text) << text;
    if (!read) continue;
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << text;
    } else {
      EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << text << ": " << want << " vs " << got;
    }
  }
}

}  // namespace
