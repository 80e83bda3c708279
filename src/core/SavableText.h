// A text cut to what a save may hold, so that a save quoting names a save brought is still written.
#pragma once

#include <cstdint>
#include <string>

#include "core/Storage.h"
#include "core/Utf8Text.h"

// The text cut on a letter to Storage::kMaxStringLength bytes (the writer refuses a longer one, and every later save
// would fail); a shorter text is returned as it is.
inline std::string savableText(std::string text) {
  if (text.size() > Storage::kMaxStringLength) text.resize(utf8FittingHead(text, INT32_MAX, Storage::kMaxStringLength));
  return text;
}
