// The save tree: exact file bytes, round trips of every type, the getters' readings and node ownership.
#include "core/Storage.h"
#include "core/StorageBuffer.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using namespace storagetest;

namespace {
// Saves through the memory writer and records a failed save as a non-fatal check, so callers still
// get whatever bytes were produced to compare.
std::string saved(Storage& tree) {
  std::string out;
  EXPECT_TRUE(tree.saveToMemory(out));
  return out;
}
}  // namespace

// An empty tree is a zero-length header text (four zero bytes of length) followed by the end
// marker 99, written 0x63, which gives five bytes in all.
TEST(StorageFormat, WorkedExamplesAreByteExactOnDisk) {
  TempDir dir;
  Storage empty;
  ASSERT_TRUE(empty.saveToFile(dir.path + "empty.storage"));
  EXPECT_EQ(readFileBytes(dir.path + "empty.storage"), std::string("\0\0\0\0\x63", 5));

  Storage one;
  one.setString("a", "1");
  ASSERT_TRUE(one.saveToFile(dir.path + "one.storage"));
  // One value traced: header length 0 (4 bytes), type 1, key length 1 as four little-endian bytes,
  // 'a' (0x61), text length 1, '1' (0x31), then the end marker 0x63.
  const unsigned char oneValue[] = {0, 0, 0, 0, 0x01, 0x01, 0, 0, 0, 0x61, 0x01, 0, 0, 0, 0x31, 0x63};
  EXPECT_EQ(readFileBytes(dir.path + "one.storage"), std::string(reinterpret_cast<const char*>(oneValue), sizeof oneValue));

  Storage back;
  ASSERT_TRUE(back.loadFile(dir.path + "one.storage", true));
  EXPECT_EQ(back.values.size(), 1u);
  EXPECT_EQ(back.getString("a"), "1");
  Storage backEmpty;
  ASSERT_TRUE(backEmpty.loadFile(dir.path + "empty.storage", true));
  // Reading the five-byte file back leaves all three containers empty, not just the values.
  EXPECT_TRUE(backEmpty.values.empty() && backEmpty.objects.empty() && backEmpty.items.empty());
}

// Insert order is deliberately scrambled, so the expected bytes show that the writer sorts rather
// than keeping insertion order.
TEST(StorageFormat, WriterOrderIsValuesThenListThenChildrenByteWiseSorted) {
  Storage tree;
  tree.setHeader("2014-10-10 Co");
  tree.setString("b", "x");
  tree.setString("ab", "");
  tree.setString("a", "y");
  // Numbers and bools are kept as text, so the int 5 is written as the one-character value "5" and
  // true as "1".
  tree.getObject("z", true)->setInt("n", 5);
  tree.getObject("c", true);
  tree.items.add();
  tree.items.add();
  tree.items.back()->setBool("f", true);
  // A key that is a prefix of another sorts first; bytes compare unsigned ("B" < "a" < "\xC3").
  tree.setString("B", "u");
  tree.setString("\xC3\xA9", "e");

  // Inside the list, and for each child, a node carries no header text: only its records and its
  // own end marker, so the first, empty item is just a lone end byte.
  Bytes expected;
  expected.str("2014-10-10 Co");
  expected.value("B", "u").value("a", "y").value("ab", "").value("b", "x").value("\xC3\xA9", "e");
  expected.list(2).end().value("f", "1").end();
  expected.child("c").end();
  expected.child("z").value("n", "5").end();
  expected.end();
  EXPECT_EQ(saved(tree), expected.data);
}

// An empty list writes no list record at all; on reading, counts of 0 are accepted, and a trailing
// list(0) does not clear the item read before it, so one item remains.
TEST(StorageFormat, EmptyListWritesNoRecordAndCountZeroIsAccepted) {
  Storage tree;
  tree.getObject("k", true);
  EXPECT_EQ(saved(tree), Bytes().str("").child("k").end().end().data);

  Storage back;
  std::string bytes = Bytes().str("").list(0).list(1).end().list(0).end().data;
  ASSERT_TRUE(back.loadFromMemory(bytes.data(), bytes.size(), "mem"));
  EXPECT_EQ(back.items.size(), 1u);
}

TEST(StorageFormat, EveryTypeRoundTripsThroughAFile) {
  TempDir dir;
  std::string allBytes;
  // All 256 byte values, NUL included, show that texts are length-prefixed rather than ended by a
  // zero byte.
  for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
  const std::string longest(Storage::kMaxStringLength, 'q');
  const int ints[] = {0, 1, -1, 1280, INT_MAX, INT_MIN};
  // Negative zero, subnormals, the extremes and infinities are included because they are compared
  // bit for bit below, so any rounding in the text form would show.
  const double doubles[] = {0.0, -0.0, 0.1, -2.5, M_PI, 1e300, -1e-300, DBL_MIN, DBL_MAX, DBL_TRUE_MIN,
                            DBL_MIN / 3, DBL_EPSILON, std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 123456789.125};

  Storage tree;
  tree.setHeader("header \xC3\xA9");
  tree.setString("bytes", allBytes);
  // Bytes 1 to 200 used as a key check that keys, too, may hold control and high bytes.
  tree.setString(allBytes.substr(1, 200), "key with control bytes");
  tree.setString("longest", longest);
  tree.setString("empty", "");
  tree.setBool("yes", true);
  tree.setBool("no", false);
  tree.setDouble("nan", std::nan(""));
  for (size_t i = 0; i < std::size(ints); ++i) tree.setInt("i" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(doubles); ++i) tree.setDouble("d" + std::to_string(i), doubles[i]);
  tree.setFloat("float", 0.1f);
  Storage* deep = &tree;
  // Builds a chain exactly kMaxDepth children deep, so the loader must accept a tree at that
  // depth.
  for (int level = 0; level < Storage::kMaxDepth; ++level) deep = deep->getObject("down", true);
  deep->setString("bottom", "here");
  for (int i = 0; i < 3; ++i) {
    Storage* item = tree.items.add();
    item->setInt("index", i);
    // Each item gets its own one-item list, so lists nested inside list items are also
    // round-tripped.
    item->items.add();
  }

  ASSERT_TRUE(tree.saveToFile(dir.path + "all.storage"));
  Storage back;
  ASSERT_TRUE(back.loadFile(dir.path + "all.storage", true));
  EXPECT_EQ(back.header(), tree.header());
  EXPECT_EQ(back.values, tree.values);
  EXPECT_EQ(back.getString("bytes"), allBytes);
  EXPECT_EQ(back.getString("longest"), longest);
  EXPECT_TRUE(back.getBool("yes", false));
  EXPECT_FALSE(back.getBool("no", true));
  // NaN is only checked with isnan, since its sign and payload bits are not part of the round-trip
  // claim.
  EXPECT_TRUE(std::isnan(back.getDouble("nan", 0)));
  // The default 7 differs from every stored int, so a key lost on load cannot pass by matching the
  // default.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(back.getInt("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(doubles); ++i) {
    double got = back.getDouble("d" + std::to_string(i), 7);
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(doubles[i])) << doubles[i];
  }
  // A float is read back through getDouble; narrowing the result must give exactly 0.1f again.
  EXPECT_EQ(static_cast<float>(back.getDouble("float", 0)), 0.1f);
  Storage* walk = &back;
  for (int level = 0; level < Storage::kMaxDepth; ++level) {
    walk = walk->getObject("down");
    ASSERT_NE(walk, nullptr);
  }
  EXPECT_EQ(walk->getString("bottom"), "here");
  ASSERT_EQ(back.items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.items[i]->getInt("index", -1), i);
    EXPECT_EQ(back.items[i]->items.size(), 1u);
  }
  // Saving what was loaded gives the same bytes.
  EXPECT_EQ(saved(back), readFileBytes(dir.path + "all.storage"));
}

// Each item's text is 1000 to 1096 bytes over 3000 items, a little over 3 MB, which the size check
// requires to be more than three save buffers.
TEST(StorageFormat, BigTreesCrossTheSaveBufferAndReadBlocks) {
  // Several megabytes, so the buffer flushes more than once and texts straddle the reader's blocks.
  Storage tree;
  for (int i = 0; i < 3000; ++i) {
    Storage* item = tree.items.add();
    item->setString("text", std::string(1000 + i % 97, static_cast<char>('a' + i % 26)));
    item->setInt("i", i);
  }
  TempDir dir;
  ASSERT_TRUE(tree.saveToFile(dir.path + "big.storage"));
  std::string bytes = readFileBytes(dir.path + "big.storage");
  EXPECT_GT(bytes.size(), 3 * StorageBuffer::kSize);
  // The file writer and the memory writer must produce identical bytes for the same tree.
  EXPECT_EQ(bytes, saved(tree));
  Storage back;
  ASSERT_TRUE(back.loadFile(dir.path + "big.storage", true));
  ASSERT_EQ(back.items.size(), 3000u);
  // Every 37th item is spot-checked rather than all 3000.
  for (int i = 0; i < 3000; i += 37) EXPECT_EQ(back.items[i]->getString("text"), tree.items[i]->getString("text"));
}

TEST(StorageFormat, NodesOfManyValuesReadBackWholeAcrossReadBlocks) {
  // A node takes its values' room at its first value when the reader's block holds them all, and grows
  // as before when they run past the block's end: both give back every value, and the same bytes.
  Storage tree;
  for (int i = 0; i < 40; ++i) {
    Storage* item = tree.items.add();
    // Even items have 3 values and odd items 400, mixing nodes whose values fit inside one read
    // block with nodes whose values run past its end.
    int count = i % 2 == 0 ? 3 : 400;
    for (int v = 0; v < count; ++v)
      item->setString("k" + std::to_string(v), std::string(static_cast<size_t>(v * 7 + i) % 300, static_cast<char>('a' + v % 26)));
    item->getObject("child", true)->setInt("n", i);
  }
  TempDir dir;
  ASSERT_TRUE(tree.saveToFile(dir.path + "wide.storage"));
  std::string bytes = readFileBytes(dir.path + "wide.storage");
  Storage fromFile, fromMemory;
  ASSERT_TRUE(fromFile.loadFile(dir.path + "wide.storage", true));
  ASSERT_TRUE(fromMemory.loadFromMemory(bytes.data(), bytes.size(), "memory"));
  // The file reader and the memory reader are checked the same way, and both must resave to the
  // original bytes.
  for (Storage* back : {&fromFile, &fromMemory}) {
    ASSERT_EQ(back->items.size(), 40u);
    for (int i = 0; i < 40; ++i) {
      EXPECT_TRUE(back->items[i]->values == tree.items[i]->values) << i;
      EXPECT_EQ(back->items[i]->getObject("child")->getInt("n", -1), i);
    }
    EXPECT_EQ(saved(*back), bytes);
  }
}

// Two saved trees and a tail are concatenated into one file to check that each read step consumes
// exactly its own bytes.
TEST(StorageFormat, ReadingStepsOnAnOpenFileLeaveItJustAfterWhatTheyRead) {
  Storage first;
  first.setHeader("slot label");
  first.setInt("a", 1);
  Storage second;
  second.setInt("b", 2);
  TempDir dir;
  writeFileBytes(dir.path + "two", saved(first) + saved(second) + "tail");

  Storage node;
  FILE* file = std::fopen((dir.path + "two").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string header;
  ASSERT_TRUE(node.readString(file, header));
  EXPECT_EQ(header, "slot label");
  // "slot label" is 10 bytes plus its 4-byte length, so the file position must be 14.
  EXPECT_EQ(std::ftell(file), 14);
  // readNode reads up to and including this tree's end marker, leaving the position at the second
  // tree's header.
  ASSERT_TRUE(node.readNode(file));
  EXPECT_EQ(node.getInt("a", 0), 1);
  std::string header2;
  ASSERT_TRUE(node.readString(file, header2));
  ASSERT_TRUE(node.readNode(file));
  EXPECT_EQ(node.getInt("b", 0), 2);
  char tail[5] = {};
  // Only the four tail bytes remain after both trees; the zeroed fifth byte makes the buffer a C
  // string for the comparison.
  EXPECT_EQ(std::fread(tail, 1, 4, file), 4u);
  EXPECT_STREQ(tail, "tail");
  std::fclose(file);
}

TEST(StorageNumbers, HexTextMatchesPrintfInTheCLocale) {
  std::vector<double> values = {0.0, -0.0, 1.0, 0.1, -3.0, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_MIN / 7,
                                -DBL_TRUE_MIN * 12345, std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // A fixed seed keeps the 2000 random bit patterns repeatable; NaNs are dropped because printf's
  // text for them does not carry their payload.
  std::mt19937_64 random(42);
  for (int i = 0; i < 2000; ++i) {
    double d = std::bit_cast<double>(random());
    if (!std::isnan(d)) values.push_back(d);
  }
  for (double d : values) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "%a", d);
    ASSERT_EQ(formatHexDouble(d), buffer) << d;
    double back = 0;
    ASSERT_TRUE(parseDouble(buffer, back));
    // Parsing the printf text must give back the identical bits, not just an equal value.
    ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d));
  }
}

TEST(StorageNumbers, GettersReadTextsLikeTheirFormattedReads) {
  struct IntCase {
    const char* text;
    int expected;
  };
  // Leading blanks and a plus sign are accepted, trailing junk is ignored ("3.9" reads 3), text
  // without digits gives the default, and out-of-range values clamp to INT_MAX or INT_MIN.
  const IntCase intCases[] = {
      {"-7", -7}, {"0", 0}, {"  42", 42}, {"\t+5", 5}, {"12abc", 12}, {"3.9", 3}, {"", 99}, {"abc", 99},
      {"-", 99},  {" ", 99}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
  };
  Storage node;
  for (const IntCase& c : intCases) {
    node.setString("k", c.text);
    EXPECT_EQ(node.getInt("k", 99), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(node.getInt("absent", 99), 99);

  // "0" reads false and any other number true, while an empty text falls back to the given
  // default.
  node.setString("k", "0");
  EXPECT_FALSE(node.getBool("k", true));
  node.setString("k", "2");
  EXPECT_TRUE(node.getBool("k", false));
  node.setString("k", "");
  EXPECT_TRUE(node.getBool("k", true));
  EXPECT_FALSE(node.getBool("absent", false));

  struct DoubleCase {
    const char* text;
    double expected;
  };
  // "0x" reads as 0.0 (just the leading zero), while "junk" and "" give the default -1.0.
  const DoubleCase doubleCases[] = {
      {"2.5", 2.5}, {"0x1.8p+1", 3.0}, {" -0x1p-2", -0.25}, {"1e3", 1000.0}, {"7junk", 7.0},
      {"junk", -1.0}, {"", -1.0}, {"0x", 0.0}, {".5", 0.5},
  };
  for (const DoubleCase& c : doubleCases) {
    node.setString("d", c.text);
    EXPECT_EQ(node.getDouble("d", -1.0), c.expected) << '"' << c.text << '"';
  }
  node.setDouble("d", 0.1);
  // setDouble stores the C-locale "%a" form, which reads back exactly.
  EXPECT_EQ(node.getString("d"), "0x1.999999999999ap-4");
  EXPECT_EQ(node.getDouble("d", 0), 0.1);
  EXPECT_EQ(node.getString("absent", "dflt"), "dflt");
  // The default is used only when the key is absent, never for a present empty text.
  node.setString("present", "");
  EXPECT_EQ(node.getString("present", "dflt"), "");
}

TEST(StorageNumbers, NumberTextsIgnoreACommaDecimalLocale) {
  // Build a locale whose decimal mark is a comma in a temp folder; skip when the system cannot.
  TempDir dir;
  // localedef compiles the locale into the temp folder, and LOCPATH makes setlocale look there.
  if (runProgram({"localedef", "-i", "de_DE", "-f", "UTF-8", dir.path + "de_DE.UTF-8"}) != 0)
    GTEST_SKIP() << "cannot build a comma-decimal locale here";
  const char* oldLocpath = std::getenv("LOCPATH");
  std::string saved = oldLocpath ? oldLocpath : "";
  setenv("LOCPATH", dir.path.c_str(), 1);
  // Counts as switched only if the locale loaded and really uses a comma, so the checks below test
  // what they claim to.
  bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(std::localeconv()->decimal_point) == ",";
  if (switched) {
    // The C library's own "%a" now writes a comma; ours must not.
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "%a", 2.5);
    EXPECT_STREQ(buffer, "0x1,4p+1");
    Storage node;
    node.setDouble("d", 2.5);
    node.setDouble("e", 0.1);
    EXPECT_EQ(node.getString("d"), "0x1.4p+1");
    EXPECT_EQ(node.getDouble("e", 0), 0.1);
    node.setString("f", "2.5");
    EXPECT_EQ(node.getDouble("f", 0), 2.5);
    node.setInt("i", -1234567);
    EXPECT_EQ(node.getString("i"), "-1234567");
    EXPECT_EQ(node.getInt("i", 0), -1234567);
  }
  // The C locale and LOCPATH are restored before any skip, because GTEST_SKIP returns from the
  // test and would otherwise leave the changes in place for later tests.
  std::setlocale(LC_ALL, "C");
  if (oldLocpath)
    setenv("LOCPATH", saved.c_str(), 1);
  else
    unsetenv("LOCPATH");
  if (!switched) GTEST_SKIP() << "the built locale did not load";
}

TEST(StorageNodes, GetObjectCreatesOnlyWhenAsked) {
  Storage node;
  // A lookup without create returns null and must not add an entry as a side effect.
  EXPECT_EQ(node.getObject("x", false), nullptr);
  EXPECT_TRUE(node.objects.empty());
  Storage* made = node.getObject("x", true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(node.getObject("x", false), made);
  EXPECT_EQ(node.getObject("x", true), made);
  // A created child with no content is still written as a child record.
  EXPECT_EQ(saved(node), Bytes().str("").child("x").end().end().data);
}

TEST(StorageNodes, SetObjectReplacesTheOldChildWithOneWarning) {
  Storage node;
  auto first = std::make_unique<Storage>();
  first->items.add();
  // stdout is captured around each call, so the first set can be shown to print nothing and only
  // the replacement to warn.
  testing::internal::CaptureStdout();
  node.setObject("k", std::move(first));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  auto second = std::make_unique<Storage>();
  second->setInt("v", 2);
  testing::internal::CaptureStdout();
  node.setObject("k", std::move(second));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: Overwriting storage object\n");
  EXPECT_EQ(node.getObject("k")->getInt("v", 0), 2);
  // Leak checking (ASan) shows that the first child and its list went with the replacement.
}

// clear empties values, children and items, but the header text and the progress pointer survive
// it.
TEST(StorageNodes, ClearDropsContentButKeepsHeaderAndProgress) {
  LoadProgress progress;
  Storage node;
  node.setHeader("h");
  node.setProgress(&progress);
  node.setInt("a", 1);
  node.getObject("c", true)->getObject("d", true);
  node.items.add();
  node.clear();
  EXPECT_TRUE(node.values.empty() && node.objects.empty() && node.items.empty());
  EXPECT_EQ(node.header(), "h");
  EXPECT_EQ(node.progress(), &progress);
}
