// The save tree's flat ordered maps: byte-wise key order whatever the insert order, and the map calls the game makes.
#include "core/Storage.h"
#include "core/StorageMap.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storagetest;

namespace {

std::vector<std::string> keysOf(const StorageMap<std::string>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(StorageMap, KeysStayInByteWiseOrderWhateverTheInsertOrder) {
  const std::vector<std::string> sorted = {"", "a", "ab", "b", "z", "\x7f", "\xc3\xa4", "\xff"};
  const std::vector<std::vector<int>> orders = {
      {0, 1, 2, 3, 4, 5, 6, 7},  // as a file holds them
      {7, 6, 5, 4, 3, 2, 1, 0},  // backwards: every insert lands at the front
      {3, 7, 0, 5, 1, 6, 2, 4},  // scattered
  };
  for (const auto& order : orders) {
    StorageMap<std::string> map;
    for (int i : order) map[sorted[i]] = std::to_string(i);
    EXPECT_EQ(keysOf(map), sorted);
    for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(map.find(sorted[i])->second, std::to_string(i));
  }
}

TEST(StorageMap, MapCallsBehaveAsOnAStdMap) {
  StorageMap<std::string> map;
  EXPECT_TRUE(map.emplace("b", "1").second);
  EXPECT_FALSE(map.emplace("b", "2").second);  // an existing entry is kept
  EXPECT_EQ(map["b"], "1");
  EXPECT_EQ(map["a"], "");  // operator[] inserts an empty value
  EXPECT_EQ(map.size(), 2u);
  EXPECT_FALSE(map.insert_or_assign("a", "x").second);
  EXPECT_TRUE(map.insert_or_assign("c", "y").second);
  EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b", "c"}));

  const char* key = "b";  // lookups by plain C text, as the item code does
  EXPECT_EQ(map.count(key), 1u);
  EXPECT_EQ(map.count("bb"), 0u);
  EXPECT_EQ(map.find("bb"), map.end());
  EXPECT_EQ(map.lower_bound("bb")->first, "c");
  EXPECT_EQ(map.erase(key), 1u);
  EXPECT_EQ(map.erase(key), 0u);
  auto after = map.erase(map.find("a"));
  EXPECT_EQ(after->first, "c");
  EXPECT_EQ(keysOf(map), (std::vector<std::string>{"c"}));

  StorageMap<std::string> same = {{"c", "y"}};
  EXPECT_TRUE(map == same);
  same["c"] = "z";
  EXPECT_FALSE(map == same);
  map.clear();
  EXPECT_TRUE(map.empty());
}

TEST(StorageMap, RecordsOutOfOrderOrRepeatedAreRefusedInOrderOnesMerge) {
  // The writer puts each node's value keys, and its child keys, in ascending byte-wise order, each once.
  // A file that does otherwise was not written by it; read as it comes, such a file could also insert
  // every record at the front of its node, for a load in quadratic time.
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;
  };
  const Case refused[] = {
      {"values backwards", Bytes().str("").value("b", "2").value("a", "1").end().data,
       "ERROR: Storage value key out of order or repeated: a"},
      {"a value repeated", Bytes().str("").value("a", "1").value("a", "2").end().data,
       "ERROR: Storage value key out of order or repeated: a"},
      {"prefix after the longer key", Bytes().str("").value("ab", "1").value("a", "2").end().data,
       "ERROR: Storage value key out of order or repeated: a"},
      {"high byte before low", Bytes().str("").value("\xff", "1").value("z", "2").end().data,
       "ERROR: Storage value key out of order or repeated: z"},
      {"children backwards", Bytes().str("").child("z").end().child("y").end().end().data,
       "ERROR: Storage child key out of order or repeated: y"},
      {"a child repeated", Bytes().str("").child("z").end().child("z").end().end().data,
       "ERROR: Storage child key out of order or repeated: z"},
      {"deep inside a list", Bytes().str("").list(1).child("c").value("k", "1").value("j", "1").end().end().end().data,
       "ERROR: Storage value key out of order or repeated: j"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    Storage tree;
    markLog();
    EXPECT_FALSE(tree.loadFromMemory(c.bytes.data(), c.bytes.size(), "memory"));
    EXPECT_EQ(logSinceMark(), (std::vector<std::string>{c.line, "ERROR: Loading storage failed: memory"}));
  }

  // Values and children in order, each kind sorted on its own, with the list between: accepted, and read
  // into a node that already holds keys they merge with those (a file's value replacing a held one).
  std::string ordered = Bytes()
                            .str("")
                            .value("", "0")
                            .value("a", "1")
                            .value("ab", "2")
                            .value("b", "3")
                            .value("\xff", "4")
                            .list(1)
                            .end()
                            .child("y")
                            .end()
                            .child("z")
                            .value("k", "v")
                            .end()
                            .end()
                            .data;
  Storage loaded;
  loaded.setString("aa", "held");
  loaded.setString("b", "held");
  loaded.getObject("x", true)->setString("k", "held");
  ASSERT_TRUE(loaded.loadFromMemory(ordered.data(), ordered.size(), "ordered"));

  Storage built;
  built.setString("", "0");
  built.setString("a", "1");
  built.setString("aa", "held");
  built.setString("ab", "2");
  built.setString("b", "3");
  built.setString("\xff", "4");
  built.items.add();
  built.getObject("x", true)->setString("k", "held");
  built.getObject("y", true);
  built.getObject("z", true)->setString("k", "v");
  std::string fromLoaded, fromBuilt;
  ASSERT_TRUE(loaded.saveToMemory(fromLoaded));
  ASSERT_TRUE(built.saveToMemory(fromBuilt));
  EXPECT_EQ(fromLoaded, fromBuilt);
  EXPECT_TRUE(loaded.values == built.values);
}

}  // namespace
