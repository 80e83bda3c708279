// Stand-ins for three text helpers of the core (decimal text, number reading, glyph clusters) until they link here.
#pragma once

#include <functional>
#include <string>

namespace gfxtext {

// Decimal text of an int.
std::string intToText(int value);
// Leading blanks, optional minus, digits only; anything else gives 0.
int textToInt(const std::string& text);
// Calls back once per glyph cluster (Thai and Lao marks joined to their letter); returns the cluster count.
int forEachCluster(const std::string& text, const std::function<void(const std::string&)>& callback);

}  // namespace gfxtext
