// Numbers to text and back, and cutting texts; all of it independent of the process locale.
#include "core/TextUtil.h"

#include "core/Trace.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>

std::string formatNumber(double value, int decimals, char separator) {
  TRACE("formatNumber");
  std::ostringstream out;
  if (separator != 0) {
    out.imbue(std::locale(std::locale::classic(), new ThousandsSeparator(separator)));
  } else {
    out.imbue(std::locale::classic());
  }
  out << std::fixed << std::setprecision(decimals < 0 ? 0 : decimals) << value;
  std::string text = out.str();
  // A value that rounds to zero at these decimals reads without a sign: never "-0.00".
  const auto zeroOrMark = [](char c) { return c == '0' || !std::isalnum(static_cast<unsigned char>(c)); };
  if (text.size() > 1 && text[0] == '-' && std::all_of(text.begin() + 1, text.end(), zeroOrMark)) text.erase(0, 1);
  return text;
}

std::string toString(int32_t value) {
  TRACE("toString");
  return std::to_string(value);
}

std::string formatDuration(int64_t seconds) {
  TRACE("formatDuration");
  char text[49];
  snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
           static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
  return text;
}

double truncateDecimals(double value, int32_t n) {
  TRACE("truncateDecimals");
  double scale = std::pow(10.0, n);
  double scaled = value * scale;
  // An amount with exactly n decimals is stored a hair off itself (141.73 x 100 = 14172.999...); within a
  // few units of the last place of a double it is that whole number, not the one below.
  const double whole = std::round(scaled);
  if (std::fabs(scaled - whole) <= std::fabs(scaled) * 1e-13) scaled = whole;
  return std::trunc(scaled) / scale;
}

namespace {
// The scan shared by toInt and parseInt. Returns false at the first stray character, with
// magnitude holding the digits before it; the digits wrap in 32-bit arithmetic.
bool scanInt(const std::string& text, uint32_t& magnitude, bool& negative) {
  size_t i = 0;
  magnitude = 0;
  negative = false;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10u + static_cast<uint32_t>(c - '0');
  }
  return true;
}
}  // namespace

int32_t toInt(const std::string& text) {
  TRACE("toInt");
  if (text.empty()) return 0;
  uint32_t magnitude = 0;
  bool negative = false;
  if (!scanInt(text, magnitude, negative)) return 0;
  return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

bool parseInt(const std::string& text, int32_t& out) {
  TRACE("parseInt");
  out = 0;
  if (text.empty()) return false;
  uint32_t magnitude = 0;
  bool negative = false;
  if (!scanInt(text, magnitude, negative)) {
    out = static_cast<int32_t>(magnitude);
    return false;
  }
  out = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
  return true;
}

double toDouble(const std::string& text, double defaultValue) {
  TRACE("toDouble");
  if (text.empty()) return defaultValue;
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  double value = strtodInCLocale(start, &end);
  if (end == start || errno == ERANGE || !std::isfinite(value)) return defaultValue;
  return value;
}

double toDouble(const std::string& text) {
  return toDouble(text, 0.0);
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
  TRACE("splitString");
  std::vector<std::string> pieces;
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t from = 0;
  for (size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + delimiter.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

std::pair<std::string, std::string> splitKeyValue(const std::string& text) {
  TRACE("splitKeyValue");
  size_t at = text.find('=');
  if (at == std::string::npos) return {text, std::string()};
  return {text.substr(0, at), text.substr(at + 1)};
}

int32_t replaceAll(std::string& text, const std::string& search, const std::string& replacement) {
  TRACE("replaceAll");
  if (search.empty()) return 0;
  int32_t count = 0;
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at)) {
    text.replace(at, search.size(), replacement);
    at += replacement.size();
    ++count;
  }
  return count;
}

std::string replacedAll(std::string text, const std::string& search, const std::string& replacement) {
  TRACE("replacedAll");
  replaceAll(text, search, replacement);
  return text;
}
