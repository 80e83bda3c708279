// Fuzz target: the text, number, UTF-8, key-name and game-time helpers take any bytes without a fault.
#include "core/GameTime.h"
#include "core/KeyNames.h"
#include "core/TextUtil.h"
#include "core/Utf8Text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Taking the size keeps NUL bytes, and any bytes after them, inside the text.
  std::string text(reinterpret_cast<const char*>(data), size);
  int32_t out = 0;
  toInt(text);
  parseInt(text, out);
  toDouble(text, 1.5);
  gKeyNameTable.getCode(text);
  splitKeyValue(text);
  splitString(text, ",");
  std::string copy = text;
  // The replacement contains the pattern, so replaceAll has to step past what it just inserted for
  // the call to end.
  replaceAll(copy, "a", "aa");

  int32_t length = utf8Length(text);
  std::string whole;
  std::string error = utf8Substring(text, whole, 0, -1);
  std::string joined;
  utf8ToCodepoints(text, [&](const std::string& cluster) { joined += cluster; });
  if (length >= 0) {
    // Valid text comes back whole from both walks.
    if (!error.empty() || whole != text || joined != text) abort();
    std::string part;
    utf8Substring(text, part, length / 3, length / 2);
    // For a length of 10 the part starts at code point 3 and must hold 5 code points, since 3 + 5
    // = 8 fits in 10.
    if (utf8Length(part) != length / 2 && length / 3 + length / 2 <= length) abort();
  } else if (error.empty()) {
    abort();
  }

  // The first eight bytes become the time, so NaN, infinities and huge values reach the game-time
  // code.
  if (size >= sizeof(double)) {
    double seconds;
    std::memcpy(&seconds, data, sizeof seconds);
    GameTime time(seconds);
    time.asString();
    time.tomorrow();
    formatNumber(seconds, static_cast<int>(data[0] % 12), data[1] % 2 ? ',' : 0);
  }
  return 0;
}
