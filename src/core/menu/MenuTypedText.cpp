// The number typed into a menu value: text input appended up to a fixed length, whole characters only.
#include "core/menu/MenuTypedText.h"

namespace {

// Length of the UTF-8 character starting with this byte (a stray byte counts as one).
size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

bool appendTypedText(std::string& typed, const std::string& input) {
  size_t at = 0;
  while (at < input.size()) {
    size_t length = characterLength(static_cast<unsigned char>(input[at]));
    if (at + length > input.size()) length = input.size() - at;
    if (typed.size() + length > kMenuTypedTextLimit) return false;
    typed.append(input, at, length);
    at += length;
  }
  return true;
}
