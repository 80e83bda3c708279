// UTF-8 helpers: lengths, cuts, glyph clusters of Thai and Lao text, and bad input logged once.
#include "core/CircularLog.h"
#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> clustersOf(const std::string& text) {
  std::vector<std::string> clusters;
  int32_t n = utf8ToCodepoints(text, [&](const std::string& c) { clusters.push_back(c); });
  EXPECT_EQ(n, static_cast<int32_t>(clusters.size()));
  return clusters;
}

int countLogLines(const std::string& text) {
  int n = 0;
  for (const std::string& line : gAppLog.lines) n += line == text;
  return n;
}
}  // namespace

TEST(Utf8Text, Length) {
  struct Case { std::string text; int32_t expected; };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"h\xC3\xA9llo", 5}, {"\xE0\xB8\x81\xE0\xB9\x88", 2},
      {"ab\x80" "c", -1},          // stray continuation byte
      {"\xC3", -1},                // truncated sequence
      {"\xED\xA0\x80", -1},        // a surrogate is no code point
      {"\xF0\x9F\x98\x80", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8Length(c.text), c.expected) << c.text;
}

TEST(Utf8Text, Substring) {
  struct Case { std::string text; int32_t first; int32_t count; std::string expected; };
  const Case cases[] = {
      {"h\xC3\xA9llo", 0, -1, "h\xC3\xA9llo"},
      {"h\xC3\xA9llo", 1, 2, "\xC3\xA9l"},
      {"h\xC3\xA9llo", 3, 10, "lo"},
      {"h\xC3\xA9llo", 9, 2, ""},
      {"abc", 0, 0, ""},
  };
  for (const Case& c : cases) {
    std::string destination = "<";
    EXPECT_EQ(utf8Substring(c.text, destination, c.first, c.count), "");
    EXPECT_EQ(destination, "<" + c.expected) << c.text << " " << c.first << " " << c.count;
  }
  std::string untouched = "keep";
  EXPECT_EQ(utf8Substring("a\xFF", untouched, 0, -1), "Invalid UTF8");
  EXPECT_EQ(untouched, "keep");
}

TEST(Utf8Text, FittingHeadEndsOnAWholeLetterWithinBothLimits) {
  struct Case { std::string text; int32_t letters; size_t bytes; size_t head; };
  const std::string e = "\xC3\xA9";            // two bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
  const Case cases[] = {
      {"abc", 10, 100, 3},
      {"abc", 2, 100, 2},
      {"abc", 10, 2, 2},
      {e + e, 10, 3, 2},           // the second letter would pass the byte limit
      {smile + "a", 10, 4, 4},
      {smile, 10, 3, 0},
      {"a\xC3", 10, 100, 1},      // a cut sequence ends the head
      {"a\x80" "b", 10, 100, 1},     // so does a stray continuation byte
      {"", 10, 100, 0},
      {"abc", 0, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8FittingHead(c.text, c.letters, c.bytes), c.head) << c.text << " " << c.letters << " " << c.bytes;
}

TEST(Utf8Text, ClustersJoinThaiAndLaoMarks) {
  // Leading vowel SARA E, the letter KO KAI and the tone mark MAI EK: one glyph.
  const std::string thai = "\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x88";
  EXPECT_EQ(clustersOf(thai), std::vector<std::string>{thai});
  EXPECT_EQ(clustersOf("abc"), (std::vector<std::string>{"a", "b", "c"}));
  // A Lao letter with a vowel sign above, then a Latin letter.
  EXPECT_EQ(clustersOf("\xE0\xBA\x81\xE0\xBA\xB4x"), (std::vector<std::string>{"\xE0\xBA\x81\xE0\xBA\xB4", "x"}));
  // A leading vowel at the end of the text stands alone; a mark after ASCII does not join it.
  EXPECT_EQ(clustersOf("a\xE0\xB9\x88\xE0\xB9\x80"), (std::vector<std::string>{"a", "\xE0\xB9\x88", "\xE0\xB9\x80"}));
  EXPECT_EQ(clustersOf("\xC3\xA9"), std::vector<std::string>{"\xC3\xA9"});

  struct Mark { uint32_t codepoint; bool combining; };
  const Mark marks[] = {{0x0E2F, false}, {0x0E30, true}, {0x0E3F, true}, {0x0E40, false}, {0x0E44, false},
                        {0x0E45, true},  {0x0E4C, true}, {0x0E4D, false}, {0x0EB0, false}, {0x0EB1, true},
                        {0x0EDD, true},  {0x0EDE, false}};
  for (const Mark& m : marks) EXPECT_EQ(isThaiLaoCombiningMark(m.codepoint), m.combining) << std::hex << m.codepoint;
}

TEST(Utf8Text, BadTextIsReplacedAndLoggedOncePerText) {
  const std::string bad = "ok\xFFrest";
  const std::string line = "ERROR: UTF8 parsing failed for string: " + bad;
  int before = countLogLines(line);
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> clusters = clustersOf(bad);
    std::string joined;
    for (const std::string& c : clusters) joined += c;
    EXPECT_EQ(joined, "okError: bad UTF8 text.");
  }
  EXPECT_EQ(countLogLines(line), before + 1);
}

TEST(Utf8Text, ACallbackExceptionIsLoggedAndCountsWhatWasDelivered) {
  int calls = 0;
  int32_t n = utf8ToCodepoints("abcd", [&](const std::string&) {
    if (++calls == 3) throw std::runtime_error("callback failed");
  });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(countLogLines("FATAL ERROR: callback failed"), 1);
}
