// The settings read at start, each kept within the values its menu can produce.
#include "core/Settings.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

#include <cmath>
#include <string>

namespace {

struct IntRange {
  const char* key;
  int low;
  int high;
};

// The menus step or cycle these values within these ends (typed numbers: window sizes above 100, any
// edge scroll of 0 or more, any wheel speed; those get ends far beyond any use, so that arithmetic on
// them cannot overflow).
const IntRange kIntRanges[] = {
    {"showFPS2", 0, 2},
    {"windowW", 101, 16384},
    {"windowH", 101, 16384},
    {"musicVolume2", 0, 100},
    {"sfxVolume2", 0, 100},
    {"audioFreq", 11025, 48000},
    {"audioChannels", 1, 64},
    {"audioBuffer", 512, 8192},
    {"audioCrashed2", 0, 7},
    {"autosaveFrequency", 0, 3},
    {"cursorSize", 0, 2},
    {"warningTextColor", 0, 3},
    {"fontScale", 90, 120},
    {"edgeScroll", 0, 10000},
    {"wheelSpeed", -10000, 10000},
    {"replayNumberLimit", 0, 9},
    {"replaySizeLimit", 200, 8000},
};

struct DoubleRange {
  const char* key;
  double low;
  double high;
};

const DoubleRange kDoubleRanges[] = {
    {"phoneMessageTypingDelay", 0.1, 2.0},
};

void logChange(const std::string& key, const std::string& was, const std::string& now) {
  gAppLog << "Setting " << key << " = \"" << was.substr(0, 40) << "\" is out of range; "
         << (now.empty() ? std::string("using its default") : "using " + now);
  gAppLog.commitLine();
}

}  // namespace

void clampSettings(Storage& tree) {
  TRACE("clampSettings");
  for (const IntRange& range : kIntRanges) {
    auto it = tree.values.find(range.key);
    if (it == tree.values.end() || it->second.empty()) continue;
    int value = 0;
    std::string was = it->second;
    if (!parseStoredInt(was, value)) {
      tree.values.erase(range.key);
      logChange(range.key, was, "");
      continue;
    }
    if (value >= range.low && value <= range.high) continue;
    tree.setInt(range.key, value < range.low ? range.low : range.high);
    logChange(range.key, was, tree.getString(range.key));
  }
  for (const DoubleRange& range : kDoubleRanges) {
    auto it = tree.values.find(range.key);
    if (it == tree.values.end() || it->second.empty()) continue;
    double value = 0;
    std::string was = it->second;
    if (!parseDouble(was, value) || std::isnan(value)) {
      tree.values.erase(range.key);
      logChange(range.key, was, "");
      continue;
    }
    if (value >= range.low && value <= range.high) continue;
    tree.setDouble(range.key, value < range.low ? range.low : range.high);
    logChange(range.key, was, std::to_string(value < range.low ? range.low : range.high));
  }
}
