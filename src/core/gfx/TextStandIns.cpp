// Stand-ins for the core's decimal text, number reading and glyph-cluster walk (same rules).
#include "core/gfx/TextStandIns.h"

#include "core/CircularLog.h"

#include <utf8.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace gfxtext {

std::string intToText(int value) { return std::to_string(value); }

// Returns 0 for empty text, a lone minus, or any character other than a digit after the sign,
// trailing blanks included; "  -12" skips two blanks, reads 12 and returns -12.
int textToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Digits are summed in unsigned arithmetic and negated as 0u - value, so an over-long number
  // wraps rather than overflowing a signed int.
  unsigned value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10u + unsigned(c - '0');
  }
  return negative ? int(0u - value) : int(value);
}

namespace {
bool isThaiLaoMark(uint32_t cp) {
  return (cp >= 0x0E30 && cp <= 0x0E3F) || (cp >= 0x0E45 && cp <= 0x0E4C) || (cp >= 0x0EB1 && cp <= 0x0EDD);
}
}  // namespace

int forEachCluster(const std::string& input, const std::function<void(const std::string&)>& callback) {
  // Shared by all calls, so each distinct bad input is logged once per run.
  static std::set<std::string> reported;
  int count = 0;
  try {
    std::string text = input;
    auto bad = utf8::find_invalid(input.begin(), input.end());
    if (bad != input.end()) {
      // Bad text keeps its valid prefix plus an error text, and that goes through the cluster
      // walk.
      text = std::string(input.begin(), bad) + "Error: bad UTF8 text.";
      if (reported.insert(input).second) {
        appLog << "ERROR: UTF8 parsing failed for string: " << input;
        appLog.commitLine();
      }
    }
    std::vector<uint32_t> cps;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(cps));
    std::string cluster;
    for (size_t i = 0; i < cps.size(); ++i) {
      utf8::append(cps[i], std::back_inserter(cluster));
      bool last = i + 1 == cps.size();
      // A code point joins the next when it lies in 0x0E40–0x0E44 or the next is a mark; 0x0E01
      // then 0x0E31 gives one callback and a count of 1.
      bool join = cps[i] > 128 && !last && ((cps[i] >= 0x0E40 && cps[i] <= 0x0E44) || isThaiLaoMark(cps[i + 1]));
      if (!join) {
        callback(cluster);
        cluster.clear();
        ++count;
      }
    }
  } catch (const std::exception& e) {
    appLog << "FATAL ERROR: " << e.what();
    appLog.commitLine();
  }
  return count;
}

}  // namespace gfxtext
