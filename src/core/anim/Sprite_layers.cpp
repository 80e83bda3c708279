// People figures' looks as texts: the nine layer slots written and read by key.
#include "core/anim/Sprite.h"

#include "core/Trace.h"

#include <cctype>
#include <climits>

void Sprite::saveLayers(const std::function<void(const std::string&, const std::string&)>& put) const {
  TRACE("Sprite::saveLayers");
  for (int i = 0; i < kLayers; ++i) put(std::to_string(i), std::to_string(layers[i]));
}

void Sprite::loadLayers(const std::function<std::string(const std::string&)>& get) {
  TRACE("Sprite::loadLayers");
  for (int i = 0; i < kLayers; ++i) layers[i] = leadingInt(get(std::to_string(i)));
}

int Sprite::leadingInt(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  bool any = false;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    any = true;
    // Once the value passes INT_MAX, the remaining digits are consumed but no longer added, so the
    // long long cannot overflow.
    if (value <= INT_MAX) value = value * 10 + (text[at] - '0');
    ++at;
  }
  if (!any) return 0;
  if (negative) value = -value;
  // Out-of-range values saturate: "99999999999" gives INT_MAX and "-99999999999" gives INT_MIN.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
