// The number typed into a menu value: text input appended up to a fixed length.
#pragma once

#include <cstddef>
#include <string>

// Bytes a typed value may hold: nine digits always fit the int the menu reads them into.
constexpr size_t kMenuTypedTextLimit = 9;

// Appends the typed UTF-8 text, whole characters only, while the result stays within the limit;
// true when all of it was taken.
bool appendTypedText(std::string& typed, const std::string& input);
