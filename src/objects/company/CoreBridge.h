// Text helpers the catalogue needs that the translator does not offer yet.
#pragma once

#include <string>

namespace bridge {

// The text with its first "#" replaced by the decimal number; a text without "#" comes back unchanged.
std::string insertNumber(const std::string& text, long long number);

}  // namespace bridge
