// The engine services the mod code uses, with the behaviour the mod formats rely on.
#include "core/mods/ModServices.h"

#include "core/Paths.h"
#include "core/TextUtil.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace modsvc {

// On by default, so traces such as the merge lines reach standard output until this is set to
// false.
bool gDevTraces = true;

void devTrace(const std::string& line) {
  if (!gDevTraces) return;
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}

std::string userDir() { return getUserDir(); }

std::string dataDir(const std::string& relative) { return getDataDir(relative); }

int loadTextFile(const std::string& path, int bufferSize, int64_t maxBytes,
                 const std::function<bool(const std::string&)>& perLine) {
  // Leaves room for at least one byte and its terminator.
  if (bufferSize < 2) bufferSize = 2;
  std::unique_ptr<char[]> buffer(new char[bufferSize]);
  return ::loadTextFile(path, buffer.get(), bufferSize, true, perLine, maxBytes);
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
  return ::splitString(text, delimiter);
}

std::pair<std::string, std::string> splitKeyValue(const std::string& line) { return ::splitKeyValue(line); }

namespace {

// 1: a number in range, 0: not a number, -1: digits out of int range.
int readIntState(const std::string& text, int& out) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') i += 1;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    i += 1;
  }
  if (i >= text.size()) {
    if (!negative) return 0;
    out = 0;  // "-" alone reads as 0
    return 1;
  }
  long long value = 0;
  bool overflow = false;
  // Any character that is not a digit makes the text not a number, trailing spaces included: "12 "
  // gives 0, not 12.
  for (; i < text.size(); i += 1) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    // After overflow the digits are still scanned, so "99999999999x" is not a number (0) rather
    // than out of range (-1).
    if (!overflow) {
      value = value * 10 + (c - '0');
      // The limit is INT_MAX + 1 so that "-2147483648" fits once negated, while "2147483648" stays
      // positive and fails the range test below.
      if (value > static_cast<long long>(INT_MAX) + 1) overflow = true;
    }
  }
  if (overflow) return -1;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return -1;
  out = static_cast<int>(value);
  return 1;
}

}  // namespace

bool readInt(const std::string& text, int& out) { return readIntState(text, out) == 1; }

// For example "abc" gives out = 0 and true, while "3000000000" gives false and leaves out as it
// was.
bool readIntOrZero(const std::string& text, int& out) {
  int state = readIntState(text, out);
  if (state == 0) out = 0;
  return state >= 0;
}

DoubleRead readDouble(const std::string& text, double& out) {
  if (text.empty()) return DoubleRead::NotANumber;
  const char* start = text.c_str();
  char* end = nullptr;
  // Cleared first so that ERANGE can only come from this conversion.
  errno = 0;
  // Mod files are read the same whatever the process locale says about decimal points.
  double value = strtodInCLocale(start, &end);
  // Text such as "nan" that parses to NaN counts as not a number; "1e999" passes this test and is
  // reported as out of range by the next one.
  if (end == start || std::isnan(value)) return DoubleRead::NotANumber;
  if (errno == ERANGE || !std::isfinite(value)) return DoubleRead::OutOfRange;
  out = value;
  return DoubleRead::Ok;
}

}  // namespace modsvc
