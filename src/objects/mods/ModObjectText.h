// Shared reading helpers of the mod item setters: numbered results, integers and decimals.
#pragma once

#include "core/mods/ModErrors.h"

#include <string>

namespace modobject {

inline const std::string kOk = "ok";

// check + ": " + translated message + tail.
inline std::string fail(int check, const std::string& message, const std::string& tail) {
  return modErrorText(check, message, tail);
}

// A whole integer in int range (leading blanks and one "-" allowed).
bool readInt(const std::string& text, int& out);
// An integer from 0 to 3.
bool readOrientation(const std::string& text, int& out);
// A decimal at the start of the text; a text that is not a number reads as 0. False only when the
// number is out of range (too large, too small or infinite).
bool readDecimal(const std::string& text, double& out);
// The number as the developer traces print it: six significant digits, trailing zeros dropped.
std::string shortNumber(double value);

}  // namespace modobject
