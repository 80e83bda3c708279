// Line breaks of wrapped text: word ends at spaces and punctuation, numbers and amounts never split.
#include "core/TextBreaks.h"
#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The text cut at every place a wrapped line may break: "|" before a cluster a word starts at, "_" for a space
// that breaks, and a plain space for one that holds its neighbours together.
std::string marked(const std::string& text) {
  std::vector<std::string> clusters;
  utf8ToCodepoints(text, [&](const std::string& c) { clusters.push_back(c); });
  const std::vector<bool> breaks = lineBreaksBefore(clusters);
  std::string out;
  for (size_t i = 0; i < clusters.size(); ++i) {
    if (clusters[i] == " ") {
      out += breaks[i] ? "_" : " ";
      continue;
    }
    if (breaks[i]) out += "|";
    out += clusters[i];
  }
  return out;
}
}  // namespace

TEST(TextBreaksTest, NumbersStayWholeWithTheirUnits) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      // The amounts players met broken in phone bubbles.
      {"Fiona sent you EUR 45,000.00.", "Fiona_sent_you_EUR 45,000.00."},
      {"Omar sent you $ 250,000.00.", "Omar_sent_you_$ 250,000.00."},
      {"Joe sent you 100 BTC, thanks", "Joe_sent_you_100 BTC,_thanks"},
      {"Pay $90,000 by 10:45, please", "Pay_$90,000_by_10:45,_please"},
      {"It costs 5 MH/s and 12 %.", "It_costs_5 MH/s_and_12 %."},
      {"A loan of -1,500.25 EUR.", "A_loan_of_-1,500.25 EUR."},
      // Words joined by punctuation still break after it; a number is not a word before or after small words.
      {"ab,cd one.two", "ab,|cd_one.|two"},
      {"a,5 5,a 5.", "a,|5_5,|a_5."},
      {"We had 2014 plans", "We_had_2014_plans"},
      {"Sent you 45,000.00. Thanks", "Sent_you_45,000.00._Thanks"},
      {"pay: 50", "pay:_50"},
      {"two  5", "two__5"},
      {"(5) items", "|(5)_items"},
      {" 5 ", "_5_"},
  };
  for (const Case& c : cases) EXPECT_EQ(marked(c.text), c.expected) << c.text;
}
