// Layer definitions of people figures and their image names.
#include "core/anim/SpriteLayerDef.h"

#include "core/Random.h"
#include "core/Trace.h"

#include <algorithm>

std::pair<std::string, std::string> SpriteLayerDef::getImageName(int variant) const {
  std::string name = prefix;
  // Two-digit layers pad a single digit with a zero: "Male_Skin_" with 3 gives "Male_Skin_03".
  // One-digit layers append the number as is. A split variant such as hair 25 returns the _A name
  // as front and the _B name as back.
  if (digits == 2 && variant < 10) name += "0";
  name += std::to_string(variant);
  if (std::find(splitVariants.begin(), splitVariants.end(), variant) != splitVariants.end()) {
    return {name + "_A", name + "_B"};
  }
  return {name, std::string()};
}

std::pair<std::string, std::string> SpriteLayerDef::getRandomImageName(int& variant) const {
  TRACE("SpriteLayerDef::getRandomImageName");
  variant = randomInt(1, variantCount);
  return getImageName(variant);
}
