// People figures: layer names, random and fixed appearances, cutting the frames, and the clock.
#include "core/anim/Sprite.h"

#include "core/Random.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

#include <cmath>
#include <cstdio>

Sprite::Sprite(AssetManager* assetManager) : assetManager(assetManager) {
  TRACE("Sprite::Sprite");
  // The clock starts at a random value of up to 50 seconds in steps of 0.01, so figures created
  // together need not show the same frame.
  drawCounter = static_cast<float>(randomInt(0, 5000) * 0.01);
}

// Looks up the row for the layer type. An unknown type, such as 0, leaves the default def: empty
// prefix, 2 digits and 0 variants.
SpriteLayerDef Sprite::getLayerDef(int layerType, bool male) {
  struct Row {
    int type;
    const char* male;
    const char* female;
    int digits;
    int variantCount;
  };
  static const Row rows[] = {
      {LAYER_SKIN, "Male_Skin_", "Female_Skin_", 2, 5},
      {LAYER_EYES, "Male_Eyes_", "Female_Eyes_", 2, 4},
      {LAYER_SHIRT, "Male_Shirt_", "Female_Shirt_", 2, 15},
      {LAYER_GLASSES, "Unisex_Glasses", "Unisex_Glasses", 1, 6},
      {LAYER_HAIR, "Male_Hair_", "Female_Hair_", 2, 30},
      {LAYER_SHOES, "Male_Shoes_", "Female_Shoes_", 2, 12},
      {LAYER_PANTS, "Male_Pants_", "Female_Pants_", 2, 12},
      {LAYER_HAT, "Unisex_Hat", "Unisex_Hat", 1, 6},
  };
  SpriteLayerDef def;
  for (const Row& row : rows) {
    if (row.type != layerType) continue;
    def.prefix = male ? row.male : row.female;
    def.digits = row.digits;
    def.variantCount = row.variantCount;
  }
  // The listed hair variants are split by getImageName into an _A front image and a _B back image.
  if (layerType == LAYER_HAIR) {
    def.splitVariants = male ? std::vector<int>{25, 26, 27, 28}
                             : std::vector<int>{5, 6, 7, 8, 21, 22, 23, 24, 25, 26, 27, 28};
  }
  return def;
}

std::vector<std::string> Sprite::reload(bool male) const {
  TRACE("Sprite::reload");
  // The order of the names is the drawing order, back to front: hair back part, skin, eyes, shirt,
  // glasses, hair front, shoes, pants, hat. Each later layer is cut after the earlier ones and
  // drawn over them.
  auto front = [&](int type) { return getLayerDef(type, male).getImageName(layers[type]).first; };
  const auto hair = getLayerDef(LAYER_HAIR, male).getImageName(layers[LAYER_HAIR]);
  std::vector<std::string> names;
  if (!hair.second.empty()) names.push_back(hair.second);
  names.push_back(front(LAYER_SKIN));
  names.push_back(front(LAYER_EYES));
  names.push_back(front(LAYER_SHIRT));
  // A slot value of 0 means no glasses; the hat check below works the same way.
  if (layers[LAYER_GLASSES] != 0) names.push_back(front(LAYER_GLASSES));
  names.push_back(hair.first);
  names.push_back(front(LAYER_SHOES));
  // A female figure whose shirt variant is above 12 wears a dress, and the pants are left out.
  if (male || !isDress(layers[LAYER_SHIRT])) names.push_back(front(LAYER_PANTS));
  if (layers[LAYER_HAT] != 0) names.push_back(front(LAYER_HAT));
  return names;
}

namespace {
// Glasses in half of the draws, a hat in 15 of 100.
int drawAccessory(int threshold) {
  // The item is given only when the first draw is at most the threshold; the variant is then drawn
  // from 1 to 6.
  if (randomInt(0, 99) > threshold) return 0;
  return randomInt(1, 6);
}
}  // namespace

std::vector<std::string> Sprite::getRandomHuman(bool male) {
  TRACE("Sprite::getRandomHuman");
  // Hair, skin and eyes are drawn only for a whole new figure; loadRandomClothes keeps the ones
  // already in layers.
  getLayerDef(LAYER_HAIR, male).getRandomImageName(layers[LAYER_HAIR]);
  getLayerDef(LAYER_SKIN, male).getRandomImageName(layers[LAYER_SKIN]);
  getLayerDef(LAYER_EYES, male).getRandomImageName(layers[LAYER_EYES]);
  drawClothes(male);
  return reload(male);
}

void Sprite::loadRandomClothes(bool male) {
  TRACE("Sprite::loadRandomClothes");
  drawClothes(male);
  loadHuman(reload(male));
}

void Sprite::drawClothes(bool male) {
  getLayerDef(LAYER_SHIRT, male).getRandomImageName(layers[LAYER_SHIRT]);
  layers[LAYER_GLASSES] = drawAccessory(49);
  getLayerDef(LAYER_SHOES, male).getRandomImageName(layers[LAYER_SHOES]);
  // The dress check reads the shirt drawn above, so the shirt must be drawn first. Under a dress
  // the pants slot keeps its old value.
  if (male || !isDress(layers[LAYER_SHIRT])) getLayerDef(LAYER_PANTS, male).getRandomImageName(layers[LAYER_PANTS]);
  layers[LAYER_HAT] = drawAccessory(14);
}

void Sprite::loadRandomHuman(bool male) {
  TRACE("Sprite::loadRandomHuman");
  loadHuman(getRandomHuman(male));
}

void Sprite::loadHuman(const std::vector<std::string>& names) {
  TRACE("Sprite::loadHuman");
  // Every one of the 32 lists is emptied first, so loading a figure again does not append to the
  // old frames.
  for (auto& byDirection : frames) {
    for (auto& list : byDirection) list.clear();
  }
  for (int d = 0; d < kDirections; ++d) {
    // Direction d uses atlas frames 9d to 9d+8: 9d is the standing pose and 9d+1 to 9d+8 are the
    // eight walking frames. Direction 2, for example, walks on frames 19 to 26 and stands on 18.
    const int b = 9 * d;
    for (int k = 0; k < 8; ++k) splitHuman(names, *this, FIGURE_WALKING, d, b + 1 + k);
    // The direction's standing pose, cut once: it also stands in every turning list and is seated from it.
    const SpriteFrame pose = cutHumanFrame(names, *this, b);
    // Each direction's pose goes into every turning list, so after the loop each turning list
    // holds the eight poses in direction order 0 to 7.
    for (auto& turning : frames[FIGURE_TURNING]) turning.push_back(pose);
    frames[FIGURE_STANDING][d].push_back(pose);
    frames[FIGURE_SEATED][d].push_back(seatFrame(pose, d));
  }
  // The figure is left standing and facing direction 0.
  animation = FIGURE_STANDING;
  direction = 0;
}

const AtlasImage* Sprite::lookupRegion(const std::string& region) const {
  // A set regionSource takes precedence over the asset manager. With neither, null is returned,
  // and cutHumanFrame then skips every layer.
  if (regionSource) return regionSource(region);
  if (assetManager) return assetManager->getAtlasImage("people.png", region);
  return nullptr;
}

std::vector<SpritePiece> seatPiece(const SpritePiece& piece, int direction) {
  SpritePiece rest = piece;
  // Directions 1 and 7 lift the whole piece 18 pixels. Directions other than 1, 3, 5 and 7 keep it
  // unchanged.
  if (direction == 1 || direction == 7) {
    rest.offsetY -= 18;
    return {rest};
  }
  // Directions 3 and 5 only change a piece that reaches below y = -20. The part above -20 stays
  // where it is, and the rest moves 4 pixels left for direction 3 or right for direction 5, and 10
  // pixels up. Example, direction 3, offsetY -40 and height 40: the upper piece is 20 high at -40;
  // the rest starts 20 rows lower in the source, is 20 high and lands at offsetX-4, offsetY -30.
  if ((direction == 3 || direction == 5) && rest.offsetY + rest.height > -20) {
    std::vector<SpritePiece> pieces;
    if (rest.offsetY < -20) {
      SpritePiece upper = rest;
      upper.height = -20 - rest.offsetY;
      pieces.push_back(upper);
      rest.srcY += upper.height;
      rest.height -= upper.height;
      rest.offsetY = -20;
    }
    rest.offsetX += direction == 3 ? -4 : 4;
    rest.offsetY -= 10;
    pieces.push_back(rest);
    return pieces;
  }
  return {rest};
}

SpriteFrame cutHumanFrame(const std::vector<std::string>& names, Sprite& sprite, int atlasFrame) {
  SpriteFrame frame;
  char number[16];
  // The region name is the layer name, a dash and a two-digit frame number, so frame 5 gives "-05"
  // and frame 18 gives "-18".
  std::snprintf(number, sizeof number, "%02d", atlasFrame);
  for (const std::string& name : names) {
    const AtlasImage* region = sprite.lookupRegion(name + "-" + number);
    // A region that is missing, or smaller than 2 pixels in both width and height, is left out of
    // the frame.
    if (!region || (region->w < 2 && region->h < 2)) continue;
    sprite.texture = region->texture;
    frame.push_back(
        SpritePiece{region->x, region->y, region->w, region->h, region->offsetX - 32, 12 - region->offsetY - region->h});
  }
  return frame;
}

SpriteFrame seatFrame(const SpriteFrame& frame, int direction) {
  SpriteFrame seated;
  for (const SpritePiece& piece : frame)
    for (const SpritePiece& p : seatPiece(piece, direction)) seated.push_back(p);
  return seated;
}

void splitHuman(const std::vector<std::string>& names, Sprite& sprite, int animation, int direction, int atlasFrame) {
  TRACE("splitHuman");
  SpriteFrame frame = cutHumanFrame(names, sprite, atlasFrame);
  if (animation == FIGURE_SEATED) frame = seatFrame(frame, direction);
  // An animation or direction outside the table still gets its frame cut, but the frame is then
  // dropped.
  if (animation >= 0 && animation < Sprite::kAnimations && direction >= 0 && direction < Sprite::kDirections) {
    sprite.frames[animation][direction].push_back(std::move(frame));
  }
}

void Sprite::updateDrawCounter(float seconds) {
  drawCounter += seconds;
  // Above 120 seconds, the clock is wound back by whole minutes until it is at most 120. Example:
  // 185 becomes 125 and then 65. This keeps the float small.
  if (drawCounter > 120) {
    do {
      drawCounter -= 60;
    } while (drawCounter > 120);
  }
}

const std::vector<SpriteFrame>* Sprite::currentFrames() const {
  if (animation < 0 || animation >= kAnimations || direction < 0 || direction >= kDirections) return nullptr;
  return &frames[animation][direction];
}

int Sprite::frameIndex(size_t frameCount) const {
  if (frameCount == 0) return 0;
  // A clock driven below zero or to a non-number by a caller's odd time step still picks a frame of the list.
  const double ticks = static_cast<double>(drawCounter) * 12;
  // The bound keeps the cast to long long within range.
  if (!std::isfinite(ticks) || std::fabs(ticks) > 1e15) return 0;
  const long long n = static_cast<long long>(frameCount);
  const long long index = static_cast<long long>(ticks) % n;
  // The C++ remainder keeps the sign of the dividend, so a negative remainder is moved into range:
  // -3 in a list of 8 becomes 5.
  return static_cast<int>(index < 0 ? index + n : index);
}

void Sprite::setFixed(bool male, const int (&variants)[kLayers]) {
  // Every slot is overwritten, including slot 0, before the frames are cut again.
  for (int i = 0; i < kLayers; ++i) layers[i] = variants[i];
  loadHuman(reload(male));
}

// Slot order: 0, skin, eyes, shirt, glasses, hair, shoes, pants, hat.
void Sprite::loadAfrica() { setFixed(false, {0, 5, 4, 2, 4, 29, 3, 9, 0}); }
void Sprite::loadAmericaNorth() { setFixed(true, {0, 3, 1, 2, 0, 21, 10, 2, 0}); }
void Sprite::loadAmericaSouth() { setFixed(true, {0, 4, 3, 15, 1, 25, 7, 8, 4}); }
void Sprite::loadAsia() { setFixed(false, {0, 1, 4, 11, 3, 19, 10, 11, 0}); }
// Variant 1 chooses shirt 15 and any other value chooses 13. Both are above 12, so for this female
// figure pants 3 is stored but not drawn.
void Sprite::loadAustralia(int variant) { setFixed(false, {0, 3, 4, variant == 1 ? 15 : 13, 0, 7, 4, 3, 0}); }
void Sprite::loadEuropeAnna() { setFixed(false, {0, 2, 4, 7, 0, 17, 1, 9, 0}); }
void Sprite::loadEuropeEast() { setFixed(true, {0, 2, 3, 8, 6, 7, 7, 2, 0}); }
void Sprite::loadEuropeWest() { setFixed(false, {0, 2, 3, 9, 0, 26, 8, 9, 0}); }
void Sprite::loadMiddleEast() { setFixed(true, {0, 4, 4, 1, 1, 13, 7, 3, 0}); }
