// The shop list reader: comments, trailing blanks, tabs and CR, and lines too long to be an entry.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"

using namespace shop_test;

// Each case writes its content to a temporary file and reads it back. The test then compares three
// things: the entries handed to the callback, the count the reader returns, and whether a
// too-long-line error was logged.
TEST(ShopList, EntriesAreTrimmedOnTheRightAndCommentsSkipped) {
  // A line exactly as long as the limit, made of 'k', so that appending one more 'k' gives a line
  // one past the limit.
  const std::string limit(shopListLineLimit, 'k');
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::string> entries;
    bool refusedLine;
  } cases[] = {
      {"plain lines, last without a newline", "a\nb", {"a", "b"}, false},
      {"empty file", "", {}, false},
      {"blank lines", "\n  \t\r\n\r\n", {}, false},
      {"trailing blanks, tab and CR", "key \t \r\n", {"key"}, false},
      {"nothing cut at the front", "\tkey\n  key2\n", {"\tkey", "  key2"}, false},
      {"a comment only in the first character", "# off\n  # on\n#\n", {"  # on"}, false},
      {"inner blanks stay", "a b\n", {"a b"}, false},
      {"exactly the limit", limit + "\n", {limit}, false},
      {"the limit and trailing blanks", limit + "   \t\r\nz", {limit, "z"}, false},
      {"one past the limit", limit + "k\nnext", {"next"}, true},
      {"far past the limit is one refused line", std::string(3000, 'x') + "\nafter\n", {"after"}, true},
      {"too long without a newline", std::string(600, 'y'), {}, true},
  };
  for (const Case& c : cases) {
    TempFile file(c.content);
    std::vector<std::string> entries;
    // The log index before the read, so loggedSince only sees what this case's read logged.
    int mark = gAppLog.getLastIndex();
    // The returned count must equal the number of entries the callback received.
    int handed = readShopList(file.path, [&entries](const std::string& key) { entries.push_back(key); });
    EXPECT_EQ(entries, c.entries) << c.what;
    EXPECT_EQ(handed, static_cast<int>(c.entries.size())) << c.what;
    bool refused = false;
    for (int line = 1; line <= 2; line++)
      refused = refused || loggedSince(mark, "ERROR: shop list line " + std::to_string(line) + " is longer than 510 characters, skipped");
    EXPECT_EQ(refused, c.refusedLine) << c.what;
  }
}

// A file that cannot be opened returns -1, never calls the callback, and logs the path it tried.
TEST(ShopList, MissingFileIsReportedAndReadsNothing) {
  int mark = gAppLog.getLastIndex();
  int calls = 0;
  EXPECT_EQ(readShopList("/nonexistent/shop_items.txt", [&calls](const std::string&) { calls++; }), -1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(loggedSince(mark, "ERROR: cannot open the shop list: /nonexistent/shop_items.txt"));
}
