// Shared by the story tests: the program log's kept lines as one text.
#pragma once

#include <string>

#include "core/CircularLog.h"

namespace story_test {

inline std::string loggedText() {
  std::string text;
  for (const std::string& line : gAppLog.lines) text += line + "\n";
  return text;
}

}  // namespace story_test
