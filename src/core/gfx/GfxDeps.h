// Stand-ins for the path and text helpers of the core until those land; replaced by forwards afterwards.
#pragma once

#include <functional>
#include <string>

namespace gfxdeps {

// The program's data folder followed by the relative path.
std::string dataDir(const std::string& relative);
// The per-user folder (empty when SDL cannot tell it).
std::string userDir();
// Decimal text of an int.
std::string intToText(int value);
// Leading blanks, optional minus, digits only; anything else gives 0.
int textToInt(const std::string& text);
// Calls back once per glyph cluster (Thai and Lao marks joined to their letter); returns the cluster count.
int forEachCluster(const std::string& text, const std::function<void(const std::string&)>& callback);

}  // namespace gfxdeps
