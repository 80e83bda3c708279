// Reading back what the program log took during a test: the lines since a count, and how many hold a text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CircularLog.h"

namespace logtest {

// The lines the log took since it had committed that many (at most the ring's 100, the last ones).
inline std::vector<std::string> logLinesSince(int64_t committed) {
  std::vector<std::string> lines;
  int index = gAppLog.getLastIndex();
  for (int64_t n = gAppLog.linesCommitted - committed; n > 0 && index >= 0 && lines.size() < CircularLog::kLines; n--) {
    lines.insert(lines.begin(), gAppLog.lines[index]);
    index = gAppLog.getPreviousIndex(index);
  }
  return lines;
}

// How many of the lines hold the part.
inline int linesWith(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

}  // namespace logtest
