// Where a wrapped text may break: word ends after and before punctuation, and numbers kept whole with their units.
#include "core/TextBreaks.h"

#include <cstddef>

namespace {
const char* const kBreakBefore[] = {" ", "\n", "\xEF\xBC\x88", "(", "\xEF\xBC\x9C", "<", "\t", "\xE2\x80\x9C", "[",
                                    "\xE2\x80\x8B"};
const char* const kBreakAfter[] = {".", ",", ";", ":", "!", "?", "\xE3\x80\x82", "\xEF\xBC\x8C", "\xEF\xBC\x9B",
                                   "\xEF\xBC\x9A", "\xEF\xBC\x81", "\xEF\xBC\x9F", "\xE2\x80\xA6", ">", "\xEF\xBC\x9E",
                                   "\xEF\xBC\x89", ")", "\xE2\x80\x9D", "\xE3\x80\x81", "]"};
// Separators inside a number: thousands, decimals, a time of day.
const char* const kNumberInner[] = {",", ".", ":"};
// A unit next to a number is at most this many clusters long ("$", "EUR", "BTC", "MH/s").
constexpr size_t kUnitClusters = 4;

bool isDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool isLowerAscii(const std::string& c) { return c.size() == 1 && c[0] >= 'a' && c[0] <= 'z'; }
bool isSpace(const std::string& c) { return c == " "; }
bool isWordGap(const std::string& c) { return c == " " || c == "\n" || c == "\t" || c == "\xE2\x80\x8B"; }

bool isNumberInner(const std::string& c) {
  for (const char* s : kNumberInner)
    if (c == s) return true;
  return false;
}

// The run of clusters between gaps: [first, last).
struct Run {
  size_t first = 0;
  size_t last = 0;
  size_t size() const { return last - first; }
};

Run runBefore(const std::vector<std::string>& c, size_t gap) {
  Run r{gap, gap};
  while (r.first > 0 && !isWordGap(c[r.first - 1])) r.first -= 1;
  return r;
}

Run runAfter(const std::vector<std::string>& c, size_t gap) {
  Run r{gap + 1, gap + 1};
  while (r.last < c.size() && !isWordGap(c[r.last])) r.last += 1;
  return r;
}

// A number: a digit first (after an optional sign) and a digit last ("45,000.00"; "45,000.00." is a sentence end).
bool isNumber(const std::vector<std::string>& c, Run r) {
  if (r.size() == 0) return false;
  size_t first = r.first;
  if ((c[first] == "-" || c[first] == "+") && r.size() > 1) first += 1;
  return isDigit(c[first]) && isDigit(c[r.last - 1]);
}

bool startsWithNumber(const std::vector<std::string>& c, Run r) {
  if (r.size() == 0) return false;
  if ((c[r.first] == "-" || c[r.first] == "+") && r.size() > 1) return isDigit(c[r.first + 1]);
  return isDigit(c[r.first]);
}

bool hasDigit(const std::vector<std::string>& c, Run r) {
  for (size_t i = r.first; i < r.last; ++i)
    if (isDigit(c[i])) return true;
  return false;
}

// A currency or unit written before a number: short, no digits, no small letters and no closing punctuation
// ("$", "EUR", "R$"; not "you" nor "pay:").
bool isUnitBefore(const std::vector<std::string>& c, Run r) {
  if (r.size() == 0 || r.size() > kUnitClusters || hasDigit(c, r)) return false;
  for (size_t i = r.first; i < r.last; ++i)
    if (isLowerAscii(c[i]) || isBreakAfterCluster(c[i])) return false;
  return true;
}

// A unit written after a number, trailing punctuation aside: short and without digits ("BTC", "GB", "kWh", "%").
bool isUnitAfter(const std::vector<std::string>& c, Run r) {
  while (r.size() > 0 && isBreakAfterCluster(c[r.last - 1])) r.last -= 1;
  return r.size() > 0 && r.size() <= kUnitClusters && !hasDigit(c, r) && !isBreakBeforeCluster(c[r.first]);
}

bool spaceHolds(const std::vector<std::string>& c, size_t i) {
  if (i == 0 || i + 1 >= c.size() || isWordGap(c[i - 1]) || isWordGap(c[i + 1])) return false;
  const Run before = runBefore(c, i), after = runAfter(c, i);
  return (isUnitBefore(c, before) && startsWithNumber(c, after)) || (isNumber(c, before) && isUnitAfter(c, after));
}
}  // namespace

bool isBreakBeforeCluster(const std::string& c) {
  for (const char* b : kBreakBefore)
    if (c == b) return true;
  return false;
}

bool isBreakAfterCluster(const std::string& c) {
  for (const char* a : kBreakAfter)
    if (c == a) return true;
  return false;
}

std::vector<bool> lineBreaksBefore(const std::vector<std::string>& c) {
  std::vector<bool> breaks(c.size(), false);
  for (size_t i = 0; i < c.size(); ++i) {
    if (isSpace(c[i])) {
      breaks[i] = !spaceHolds(c, i);
    } else if (isBreakBeforeCluster(c[i])) {
      breaks[i] = true;
    } else if (i > 0 && isBreakAfterCluster(c[i - 1])) {
      const bool insideNumber = isNumberInner(c[i - 1]) && i >= 2 && isDigit(c[i - 2]) && isDigit(c[i]);
      breaks[i] = !insideNumber;
    }
  }
  return breaks;
}
