// The save tree's loader and saver under damage: refused files with their log lines, progress, and safe saves.
#include "core/Storage.h"
#include "core/StorageReader.h"
#include "platform/Files.h"
#include "platform/HostileFiles.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>

using namespace storagetest;

namespace {
struct DamagedCase {
  const char* name;
  std::string bytes;
  std::string logLine;  // the line the loader writes before "ERROR: Loading storage failed: "
};

std::string nested(int levels) {
  Bytes b;
  b.str("");
  for (int i = 0; i < levels; ++i) b.child("n");
  for (int i = 0; i <= levels; ++i) b.end();
  return b.data;
}
}  // namespace

TEST(StorageLoad, DamagedFilesAreRefusedWithTheirLogLine) {
  const DamagedCase cases[] = {
      {"string over 4095", Bytes().str("").value("k", std::string(4096, 'v')).end().data,
       "ERROR: FOUND STRING LONGER THAN 4095 bytes"},
      {"header over 4095", Bytes().str(std::string(4096, 'h')).end().data, "ERROR: FOUND STRING LONGER THAN 4095 bytes"},
      {"unknown type 7", Bytes().str("").u8(7).end().data, std::string("ERROR: Unknown field type \x07")},
      {"unknown type 0", Bytes().str("").u8(0).data, std::string("ERROR: Unknown field type \0", 27)},
      {"no end record", Bytes().str("").value("a", "1").data, "ERROR: Reached end of file without 99 marker!"},
      {"empty file", "", ""},
      {"child without end", Bytes().str("").child("c").value("a", "1").data,
       "ERROR: Reached end of file without 99 marker!"},
      {"list count beyond the bytes left", Bytes().str("").list(0xFFFFFFFFu).end().end().data,
       "ERROR: Storage list of 4294967295 nodes is longer than the 2 bytes left"},
      {"list count one too many", Bytes().str("").list(3).end().end().end().data,
       "ERROR: Reached end of file without 99 marker!"},
      {"nesting too deep", nested(Storage::kMaxDepth + 1), "ERROR: Storage nodes nested deeper than 256 levels"},
      {"lists nested too deep",
       [] {
         Bytes b;
         b.str("");
         for (int i = 0; i <= Storage::kMaxDepth; ++i) b.list(1);
         for (int i = 0; i <= Storage::kMaxDepth + 1; ++i) b.end();
         return b.data;
       }(),
       "ERROR: Storage nodes nested deeper than 256 levels"},
      {"cut inside a value", Bytes().str("").value("a", "1").u8(1).u32(5).data.append("ke"), ""},
      {"cut inside a length", Bytes().str("").u8(1).data.append("\x01\x00", 2), ""},
      {"cut inside a count", Bytes().str("").u8(3).data.append("\x01", 1), ""},
  };
  TempDir dir;
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.path + "damaged.storage";
    writeFileBytes(path, c.bytes);
    Storage tree;
    markLog();
    EXPECT_FALSE(tree.loadFile(path, true));
    std::vector<std::string> lines = logSinceMark();
    std::vector<std::string> expected;
    if (!c.logLine.empty()) expected.push_back(c.logLine);
    expected.push_back("ERROR: Loading storage failed: " + path);
    EXPECT_EQ(lines, expected);

    Storage fromMemory;
    markLog();
    EXPECT_FALSE(fromMemory.loadFromMemory(c.bytes.data(), c.bytes.size(), "memory"));
    expected.back() = "ERROR: Loading storage failed: memory";
    EXPECT_EQ(logSinceMark(), expected);
  }
}

TEST(StorageLoad, AHugeListCountAllocatesNothingBig) {
  // Under a 512 MiB address-space cap a reserve of four billion pointers would throw; skip under ASan,
  // whose shadow memory does not fit such a cap.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address-space cap not usable under AddressSanitizer";
#else
  rlimit old{};
  getrlimit(RLIMIT_AS, &old);
  rlimit capped = old;
  capped.rlim_cur = 512ull << 20;
  if (old.rlim_max != RLIM_INFINITY && old.rlim_max < capped.rlim_cur) capped.rlim_cur = old.rlim_max;
  std::string bytes = Bytes().str("").list(0xFFFFFFF0u).data + std::string(1 << 20, '\x63');
  bool ok = true;
  bool threw = false;
  Storage tree;
  if (setrlimit(RLIMIT_AS, &capped) == 0) {
    try {
      ok = tree.loadFromMemory(bytes.data(), bytes.size(), "memory");
    } catch (...) {
      threw = true;
    }
    setrlimit(RLIMIT_AS, &old);
  } else {
    ok = tree.loadFromMemory(bytes.data(), bytes.size(), "memory");
  }
  EXPECT_FALSE(threw);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(tree.items.empty());
#endif
}

TEST(StorageLoad, WhatWasReadBeforeADamageStays) {
  std::string bytes = Bytes()
                          .str("head")
                          .value("a", "2")
                          .list(1)
                          .end()
                          .list(2)
                          .end()
                          .end()
                          .child("c")
                          .value("y", "new")
                          .end()
                          .value("b", "3")
                          .u8(1)
                          .u32(1)
                          .data;
  Storage tree;
  tree.setString("kept", "from before");
  EXPECT_FALSE(tree.loadFromMemory(bytes.data(), bytes.size(), "memory"));
  EXPECT_EQ(tree.header(), "head");
  EXPECT_EQ(tree.getString("a"), "2");
  EXPECT_EQ(tree.getString("b"), "3");
  EXPECT_EQ(tree.getString("kept"), "from before");
  ASSERT_NE(tree.getObject("c"), nullptr);
  EXPECT_EQ(tree.getObject("c")->getString("y"), "new");
  EXPECT_EQ(tree.items.size(), 3u);
}

namespace {
// A small company as the game saves it: cash, a coin market of six coins, one facility.
std::string companyBytes() {
  Storage root;
  root.setHeader("2031-04-01 Hashy Mining Co");
  root.setDouble("datum", 1.9e9);
  root.setInt("version", 4);
  root.setDouble("usd", 250000.0);
  Storage* market = root.getObject("coinMarket", true);
  for (const char* mark : {"BTC", "ETH", "LTC", "XMR", "DOGE", "ZEC"}) market->items.add()->setString("mark", mark);
  Storage* facility = root.getObject("facilities", true)->items.add();
  facility->setString("name", "Garage");
  facility->getObject("items", true)->items.add()->setString("type", "pc");
  root.getObject("founder", true)->setString("name", "Ada");
  std::string bytes;
  EXPECT_TRUE(root.saveToMemory(bytes));
  return bytes;
}

// The bytes with the list count that is `from` (after a list record's type byte) changed to `to`.
std::string withListCount(std::string bytes, uint32_t from, uint32_t to) {
  std::string record = Bytes().list(from).data;
  size_t at = bytes.find(record);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) bytes.replace(at, record.size(), Bytes().list(to).data);
  return bytes;
}
}  // namespace

TEST(StorageLoad, ATreeThatEndsBeforeItsFileIsRefused) {
  // A file is one tree: its root's end record is the file's last byte. When a count shrinks, the nodes it
  // no longer covers are read as records of the nodes above, their end bytes close the root early, and
  // the rest of the file would be dropped: a smaller company loaded without a word.
  const std::string company = companyBytes();
  {
    Storage whole;
    ASSERT_TRUE(whole.loadFromMemory(company.data(), company.size(), "company"));
  }
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"one byte behind the root", Bytes().str("").value("a", "1").end().u8(99).data},
      {"a second tree behind the first", Bytes().str("").end().data + Bytes().str("").value("a", "1").end().data},
      {"a list count of 0 before its nodes", Bytes().str("").list(0).end().end().end().data},
      {"the coin market's 6 read as 4", withListCount(company, 6, 4)},
      {"the coin market's 6 read as 0", withListCount(company, 6, 0)},
      {"the coin market's 6 read as 2", withListCount(company, 6, 2)},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.path + "short.storage";
    writeFileBytes(path, c.bytes);
    Storage tree;
    markLog();
    EXPECT_FALSE(tree.loadFile(path, true));
    EXPECT_EQ(logSinceMark().back(), "ERROR: Loading storage failed: " + path);
    Storage fromMemory;
    EXPECT_FALSE(fromMemory.loadFromMemory(c.bytes.data(), c.bytes.size(), "memory"));
  }
  // The line says where the tree ended.
  std::string trailing = Bytes().str("").end().u8(0).data;
  Storage tree;
  markLog();
  EXPECT_FALSE(tree.loadFromMemory(trailing.data(), trailing.size(), "memory"));
  EXPECT_EQ(logSinceMark(), (std::vector<std::string>{"ERROR: Storage file goes on after its root node ends at byte 5",
                                                      "ERROR: Loading storage failed: memory"}));
}

TEST(StorageLoad, KeysInDescendingOrderAreRefusedAtTheSecondKeyAndSortedInputLoadsInLinearTime) {
  // 200,000 children or 1,000,000 values written from the last key to the first: read as they came, each
  // would go to the front of its node (minutes on the loading screen). They stop at the second record.
  auto key = [](int i) {
    char text[16];
    std::snprintf(text, sizeof text, "k%07d", i);
    return std::string(text);
  };
  Bytes children;
  children.str("");
  for (int i = 200000; i > 0; --i) children.child(key(i)).end();
  children.end();
  Storage tree;
  EXPECT_FALSE(tree.loadFromMemory(children.data.data(), children.data.size(), "children"));
  EXPECT_EQ(tree.objects.size(), 1u);

  Bytes values;
  values.str("");
  for (int i = 1000000; i > 0; --i) values.value(key(i), "1");
  values.end();
  Storage valueTree;
  EXPECT_FALSE(valueTree.loadFromMemory(values.data.data(), values.data.size(), "values"));
  EXPECT_EQ(valueTree.values.size(), 1u);

  // A list of 200,000 nodes in as many list records of one node each loads too, its room growing by half
  // at least each time (record by record, it would copy the list at each).
  Bytes records;
  records.str("");
  for (int i = 0; i < 200000; ++i) records.list(1).value("id", "1").end();
  records.end();
  Storage listed;
  ASSERT_TRUE(listed.loadFromMemory(records.data.data(), records.data.size(), "list records"));
  EXPECT_EQ(listed.items.size(), 200000u);

  // The same children in ascending order load, each appended behind the last.
  Bytes ascending;
  ascending.str("");
  for (int i = 1; i <= 200000; ++i) ascending.child(key(i)).end();
  ascending.end();
  Storage sorted;
  ASSERT_TRUE(sorted.loadFromMemory(ascending.data.data(), ascending.data.size(), "ascending"));
  EXPECT_EQ(sorted.objects.size(), 200000u);
}

TEST(StorageLoad, AHostileSaveIsRefusedWellUnderAGigabyte) {
  // A file of empty list nodes costs some eighty bytes of memory per byte on disk. A save's budget holds
  // for any size (160 MB of such nodes once reached 3.8 GB), while a real company costs a few bytes a byte.
  const StorageLimits limits = StorageLimits::save();
  for (int64_t megabytes : {1, 11, 48, 160, 1024})
    EXPECT_LE(limits.memoryBudget(megabytes * fileLimits::kMiB), 384 * fileLimits::kMiB) << megabytes << " MB";
  EXPECT_LE(limits.memoryBudget(11 * fileLimits::kMiB), 100 * fileLimits::kMiB);

  const uint32_t count = 2000000;
  Bytes empty;
  empty.str("").list(count);
  empty.data.append(count, static_cast<char>(99));
  empty.end();
  Storage tree;
  StorageReader reader(empty.data.data(), empty.data.size(), nullptr);
  reader.applyLimits(limits);
  std::string header;
  markLog();
  EXPECT_FALSE(reader.readString(header) && reader.readNode(tree, 0));
  // Refused at the first charge beyond the budget: one node's cost over it at most.
  EXPECT_LE(reader.charged(), limits.memoryBudget(static_cast<int64_t>(empty.data.size())) + 256);
  EXPECT_LT(tree.items.size(), static_cast<size_t>(count) / 4);
  ASSERT_FALSE(logSinceMark().empty());
  EXPECT_EQ(logSinceMark().front().rfind("ERROR: Storage file needs more than ", 0), 0u) << logSinceMark().front();
}

TEST(StorageLoad, ProgressGetsTotalAndOneCallPerRecord) {
  Storage source;
  source.setInt("a", 1);
  source.setInt("b", 2);
  source.getObject("c", true)->setInt("d", 3);
  source.items.add();
  source.items.add();
  // Records: a, b, list, item end, item end, c, d, c end, root end.
  TempDir dir;
  ASSERT_TRUE(source.saveToFile(dir.path + "p.storage"));
  std::string bytes = readFileBytes(dir.path + "p.storage");

  LoadProgress progress;
  std::vector<int32_t> positions;
  progress.callback = [&](int32_t position) {
    positions.push_back(position);
    return true;
  };
  Storage tree;
  tree.setProgress(&progress);
  ASSERT_TRUE(tree.loadFile(dir.path + "p.storage", true));
  EXPECT_EQ(progress.total, static_cast<int64_t>(bytes.size() + bytes.size() / 2));
  ASSERT_EQ(positions.size(), 9u);
  EXPECT_EQ(positions.front(), 5);  // just after the first type byte, behind the empty header
  EXPECT_EQ(positions.back(), static_cast<int32_t>(bytes.size()));
  EXPECT_EQ(progress.done, static_cast<int64_t>(bytes.size()));

  Storage aborted;
  aborted.setProgress(&progress);
  progress.callback = [](int32_t) { return false; };
  markLog();
  EXPECT_FALSE(aborted.loadFile(dir.path + "p.storage", true));
  EXPECT_TRUE(aborted.values.empty());
  EXPECT_EQ(logSinceMark(), std::vector<std::string>{"ERROR: Loading storage failed: " + dir.path + "p.storage"});
}

TEST(StorageLoad, MissingFileIsReportedOnlyWhenAsked) {
  TempDir dir;
  Storage tree;
  markLog();
  EXPECT_FALSE(tree.loadFile(dir.path + "absent.storage", false));
  EXPECT_TRUE(logSinceMark().empty());
  markLog();
  EXPECT_FALSE(tree.loadFile(dir.path + "absent.storage", true));
  EXPECT_EQ(logSinceMark(), std::vector<std::string>{"ERROR: Loading storage " + dir.path +
                                                     "absent.storage. Error: No such file or directory"});
}

TEST(StorageSave, ARefusedSaveLeavesThePreviousFileUntouched) {
  TempDir dir;
  std::string path = dir.path + "keep.storage";
  Storage good;
  good.setString("v", "good");
  ASSERT_TRUE(good.saveToFile(path));
  const std::string before = readFileBytes(path);

  Storage tooLong;
  tooLong.setString("v", "fine");
  tooLong.getObject("c", true)->setString("long", std::string(4096, 'x'));
  markLog();
  EXPECT_FALSE(tooLong.saveToFile(path));
  std::vector<std::string> lines = logSinceMark();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("ERROR: Cannot save a text of 4096 bytes (at most 4095)", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "ERROR: Failed saving data to: " + path);
  EXPECT_EQ(readFileBytes(path), before);
  EXPECT_FALSE(fileExists(path + ".part"));

  Storage tooDeep;
  Storage* walk = &tooDeep;
  for (int i = 0; i <= Storage::kMaxDepth; ++i) walk = walk->getObject("d", true);
  markLog();
  EXPECT_FALSE(tooDeep.saveToFile(path));
  EXPECT_EQ(logSinceMark().front(), "ERROR: Cannot save storage nodes nested deeper than 256 levels");
  EXPECT_EQ(readFileBytes(path), before);

  Storage longKey;
  longKey.setString(std::string(5000, 'k'), "v");
  std::string memory;
  EXPECT_FALSE(longKey.saveToMemory(memory));
}

TEST(StorageSave, UnopenableTargetAndSuccessAreLogged) {
  TempDir dir;
  Storage tree;
  markLog();
  EXPECT_FALSE(tree.saveToFile(dir.path + "no/such/folder/x.storage"));
  EXPECT_EQ(logSinceMark(), std::vector<std::string>{"ERROR: Saving failed. File: " + dir.path + "no/such/folder/x.storage"});
  markLog();
  EXPECT_TRUE(tree.saveToFile(dir.path + "x.storage"));
  EXPECT_EQ(logSinceMark(), std::vector<std::string>{"Saved data to: " + dir.path + "x.storage"});
  EXPECT_FALSE(fileExists(dir.path + "x.storage.part"));
}

TEST(StorageLoad, ThingsThatAreNotFilesAreRefusedAtOnceWithALine) {
  TempDir dir;
  for (const hostile::Case& c : hostile::allKinds()) {
    if (c.kind == hostile::Kind::Empty) continue;
    SCOPED_TRACE(c.name);
    std::string path = dir.path + "slot1.storage";
    ASSERT_TRUE(hostile::make(c.kind, path));
    markLog();
    Storage tree;
    EXPECT_FALSE(tree.loadFile(path, false));
    std::string reason = c.kind == hostile::Kind::SparseHuge ? "larger than" : "not a regular file";
    std::vector<std::string> lines = logSinceMark();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("ERROR: Loading storage " + path + ". Error: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0];
    hostile::remove(path);
  }
}

TEST(StorageLoad, AFileOfEmptyNodesCannotAskForMoreMemoryThanItsKindAllows) {
  // 1 byte a node on disk, well over a hundred in memory: a settings file of them is refused part way,
  // while the same count of nodes with real content in a save loads.
  const uint32_t count = 400000;
  Bytes empty;
  empty.str("").list(count);
  empty.data.append(count, static_cast<char>(99));
  empty.end();
  Storage settings;
  markLog();
  EXPECT_FALSE(settings.loadFromMemory(empty.data.data(), empty.data.size(), "settings", StorageLimits::settings()));
  EXPECT_TRUE(logContains("ERROR: Loading storage failed: settings"));
  EXPECT_LT(settings.items.size(), static_cast<size_t>(count));
  // A save of nodes that each hold a value is within its budget.
  Bytes full;
  full.str("").list(20000);
  for (int i = 0; i < 20000; ++i) full.value("id", std::to_string(i)).value("name", "Rig " + std::to_string(i)).end();
  full.end();
  Storage save;
  EXPECT_TRUE(save.loadFromMemory(full.data.data(), full.data.size(), "save", StorageLimits::save()));
  EXPECT_EQ(save.items.size(), 20000u);
  // The limits' size bound holds for bytes in memory too.
  StorageLimits tiny = StorageLimits::settings();
  tiny.maxFileBytes = 10;
  Storage small;
  EXPECT_FALSE(small.loadFromMemory(full.data.data(), full.data.size(), "small", tiny));
}

TEST(StorageLoad, TheFuzzSeedFilesAreWholeFiles) {
  const std::filesystem::path seeds = std::filesystem::path(VARNHOLLOW_TEST_DATA_DIR) / ".." / "fuzz" / "corpus" / "storage_fuzz";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    SCOPED_TRACE(entry.path().string());
    Storage tree;
    EXPECT_TRUE(tree.loadFile(entry.path().string(), true, StorageLimits::settings()));
    std::string again;
    ASSERT_TRUE(tree.saveToMemory(again));
    EXPECT_EQ(again, readFileBytes(entry.path().string()));
    count += 1;
  }
  EXPECT_GE(count, 3);
}
