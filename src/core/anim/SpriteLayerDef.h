// Layer definitions of people figures: image-name prefix, digits, variant count and two-part variants per layer type.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum SpriteLayerType {
  LAYER_SKIN = 1,
  LAYER_EYES = 2,
  LAYER_SHIRT = 3,
  LAYER_GLASSES = 4,
  LAYER_HAIR = 5,
  LAYER_SHOES = 6,
  LAYER_PANTS = 7,
  LAYER_HAT = 8,
};

struct SpriteLayerDef {
  std::vector<int> splitVariants;
  std::string prefix;
  int digits = 2;
  int variantCount = 0;

  // The front name and the back name (empty when the variant is not in two parts).
  std::pair<std::string, std::string> getImageName(int variant) const;
  // Draws a variant from 1 to variantCount, stores it and returns its names.
  std::pair<std::string, std::string> getRandomImageName(int& variant) const;
};
