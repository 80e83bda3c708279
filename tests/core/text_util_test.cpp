// Number and text helpers: the formatting, reading and cutting cases as tables.
#include "core/TextUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

TEST(TextUtil, FormatNumber) {
  struct Case { double value; int decimals; char separator; const char* expected; };
  const Case cases[] = {
      {1234567.891, 2, ',', "1,234,567.89"},
      {1234.56, 0, 0, "1235"},
      {-0.004, 2, 0, "0.00"},  // a value that rounds to zero reads without a sign
      {-9.09e-13, 2, ',', "0.00"},
      {-0.0, 0, 0, "0"},
      {-0.4, 0, ' ', "0"},
      {-0.005001, 2, 0, "-0.01"},
      {-1e-9, 8, 0, "0.00000000"},
      {-1e-8, 8, 0, "-0.00000001"},
      {-HUGE_VAL, 2, 0, "-inf"},
      {-1000.001, 2, ',', "-1,000.00"},
      {999, 2, ',', "999.00"},
      {1000, 0, ',', "1,000"},
      {-1234567.5, 1, ',', "-1,234,567.5"},
      {12345.678, 3, 0, "12345.678"},
      {0.125, 2, 0, "0.12"},  // the stored double of 0.125 is exact: rounds half to even as the stream does
      {2.675, 2, 0, "2.67"},  // the stored double is a little below 2.675
      {1e6, 0, ' ', "1 000 000"},
      {5, -3, 0, "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.decimals, c.separator), c.expected) << c.value << " " << c.decimals;
  }
}

namespace {
// A decimal comma and dot groups, as many player machines have them.
class CommaDecimals : public std::numpunct<char> {
protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(TextUtil, NumbersDoNotFollowTheProcessLocale) {
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(formatNumber(1234.5, 1, 0), "1234.5");
  EXPECT_EQ(formatNumber(1234.5, 1, ','), "1,234.5");
  std::locale::global(previous);

  // The C library's reading follows LC_NUMERIC; with a decimal-comma locale installed, check it too.
  std::string saved = setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    if (setlocale(LC_NUMERIC, name)) {
      EXPECT_EQ(toDouble("2.5"), 2.5) << name;
      break;
    }
  }
  setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextUtil, ToStringAndDurations) {
  EXPECT_EQ(toString(-5), "-5");
  EXPECT_EQ(toString(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(formatDuration(3725), "01:02:05");
  EXPECT_EQ(formatDuration(360000), "100:00:00");
  EXPECT_EQ(formatDuration(0), "00:00:00");
  EXPECT_DOUBLE_EQ(truncateDecimals(2.789, 2), 2.78);
  EXPECT_DOUBLE_EQ(truncateDecimals(-2.789, 1), -2.7);
}

// An amount with whole cents (or whole satoshis) keeps them when cut: 141.73 is stored a hair below itself,
// and cutting it must not show 141.72 in one place where another shows 141.73.
TEST(TextUtil, TruncatingKeepsAmountsThatHaveExactlyThatManyDecimals) {
  struct Case { double value; int32_t decimals; const char* shown; };
  const Case cases[] = {
      {141.73, 2, "141.73"},          {416.61, 2, "416.61"},    {0.29, 2, "0.29"},
      {-141.73, 2, "-141.73"},        {1.15, 2, "1.15"},        {643.20364225, 8, "643.20364225"},
      {0.00000001, 8, "0.00000001"},  {141.7299, 2, "141.72"},  {141.739999, 2, "141.73"},
      {643.202364259, 8, "643.20236425"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatNumber(truncateDecimals(c.value, c.decimals), c.decimals), c.shown) << c.value;
  // Every amount of whole cents up to a thousand reads as itself.
  for (int cents = 0; cents < 100000; cents++) {
    const double value = cents / 100.0;
    ASSERT_EQ(truncateDecimals(value, 2), value) << cents;
  }
}

TEST(TextUtil, ToInt) {
  struct Case { const char* text; int32_t expected; };
  const Case cases[] = {
      {"", 0},        {" 42", 42},   {" -42", -42},     {"42 ", 0},
      {"+42", 0},     {"4a", 0},     {"\t42", 0},       {"-", 0},
      {"   ", 0},     {"007", 7},    {"2147483647", 2147483647},
      {"2147483648", std::numeric_limits<int32_t>::min()},  // wraps in 32 bits
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967297", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(toInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextUtil, ParseInt) {
  struct Case { const char* text; bool ok; int32_t out; };
  const Case cases[] = {
      {"12x", false, 12}, {"", false, 0},   {"   ", true, 0}, {"-", true, 0},
      {"-12x", false, 12}, {" -37", true, -37}, {"x", false, 0}, {"5 ", false, 5},
  };
  for (const Case& c : cases) {
    int32_t out = 99;
    EXPECT_EQ(parseInt(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.out) << '"' << c.text << '"';
  }
}

TEST(TextUtil, ToDouble) {
  struct Case { const char* text; double expected; };
  const Case cases[] = {
      {"1e999", 7}, {"nan", 7},    {"2.5abc", 2.5}, {"abc", 7},   {"", 7},
      {"-inf", 7},  {"  3.25", 3.25}, {"1e-400", 7}, {"0x1.8p+1", 3}, {"-0.5", -0.5},
  };
  for (const Case& c : cases) EXPECT_EQ(toDouble(c.text, 7), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(toDouble("junk"), 0);
}

TEST(TextUtil, SplitString) {
  struct Case { const char* text; const char* delimiter; std::vector<std::string> pieces; };
  const Case cases[] = {
      {"a,,b", ",", {"a", "", "b"}},
      {"", ",", {""}},
      {"a,", ",", {"a", ""}},
      {"one", ",", {"one"}},
      {"a::b::::c", "::", {"a", "b", "", "c"}},
      {":::", "::", {"", ":"}},  // occurrences do not overlap
  };
  for (const Case& c : cases) EXPECT_EQ(splitString(c.text, c.delimiter), c.pieces) << '"' << c.text << '"';
}

TEST(TextUtil, SplitKeyValue) {
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(splitKeyValue("=x"), Pair("", "x"));
  EXPECT_EQ(splitKeyValue("a=b=c"), Pair("a", "b=c"));
  EXPECT_EQ(splitKeyValue("plain"), Pair("plain", ""));
  EXPECT_EQ(splitKeyValue(" k = v "), Pair(" k ", " v "));
}

TEST(TextUtil, ReplaceAll) {
  struct Case { const char* text; const char* search; const char* replacement; const char* expected; int32_t count; };
  const Case cases[] = {
      {"a-a-a", "a", "aa", "aa-aa-aa", 3},  // an inserted replacement is not searched again
      {"xxxx", "xx", "x", "xx", 2},
      {"# coins", "#", "12", "12 coins", 1},
      {"none", "z", "y", "none", 0},
      {"abab", "ab", "", "", 2},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(replaceAll(text, c.search, c.replacement), c.count) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}
