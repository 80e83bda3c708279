// Keyframe insertion and lookup of one sprite image.
#include "core/anim/Image.h"

#include "core/Trace.h"
#include "core/anim/TextureLookup.h"

// The texture is resolved once, here. When the lookup gives none, texture stays null, and drawing
// later skips the copy.
Image::Image(AssetManager* assetManager, const std::string& textureName, const std::string& name, int x, int y,
             int width, int height)
    : texture(lookupSpriteTexture(assetManager, textureName)), sourceRect{x, y, width, height}, name(name) {
  TRACE("Image::Image");
}

// The image owns every keyframe in its three tables and deletes each of them here.
Image::~Image() {
  TRACE("Image::~Image");
  deleteTransforms(positionFrames);
  deleteTransforms(rotationFrames);
  deleteTransforms(colorFrames);
}

// The keyframe is inserted after every entry whose frame is not greater, which keeps the list
// sorted and equal frames in insertion order. Example: the list holds 2,5,5,9 and a new 5 arrives;
// the loop stops at 9 and the result is 2,5,5,5,9 with false returned. An unknown animation name
// gets a new one-entry list and true. The table takes ownership even when false is returned.
bool Image::addFrame(TransformTable& table, const std::string& animation, FrameTransform* keyframe) {
  TRACE("Image::addFrame");
  auto found = table.find(animation);
  if (found == table.end()) {
    table[animation].push_back(keyframe);
    return true;
  }
  std::vector<FrameTransform*>& list = found->second;
  bool unique = true;
  auto at = list.begin();
  for (; at != list.end(); ++at) {
    if ((*at)->frame == keyframe->frame) unique = false;
    if ((*at)->frame > keyframe->frame) break;
  }
  list.insert(at, keyframe);
  return unique;
}

std::pair<const FrameTransform*, const FrameTransform*> Image::findTransforms(const TransformTable& table,
                                                                              const std::string& animation,
                                                                              int frame) {
  // With keyframes 2,5,9: frame 5 gives {5, null}, frame 6 gives {5, 9}, frame 1 gives {null, 2}
  // and frame 12 gives {9, null}. With several keyframes on the frame, the first of them is
  // returned. An unknown animation gives both null.
  auto found = table.find(animation);
  if (found == table.end()) return {nullptr, nullptr};
  const FrameTransform* previous = nullptr;
  for (const FrameTransform* keyframe : found->second) {
    if (keyframe->frame < frame) {
      previous = keyframe;
    } else if (keyframe->frame == frame) {
      return {keyframe, nullptr};
    } else {
      return {previous, keyframe};
    }
  }
  return {previous, nullptr};
}

void Image::deleteTransforms(TransformTable& table) {
  for (auto& [animation, list] : table) {
    for (FrameTransform* keyframe : list) delete keyframe;
  }
  // Clearing after the deletes leaves no dangling pointers in the table.
  table.clear();
}

bool Image::addPositionFrame(const std::string& animation, FramePosition* keyframe) {
  TRACE("Image::addPositionFrame");
  return addFrame(positionFrames, animation, keyframe);
}

bool Image::addRotationFrame(const std::string& animation, FrameRotation* keyframe) {
  TRACE("Image::addRotationFrame");
  return addFrame(rotationFrames, animation, keyframe);
}

bool Image::addColorFrame(const std::string& animation, FrameColor* keyframe) {
  TRACE("Image::addColorFrame");
  return addFrame(colorFrames, animation, keyframe);
}

// The tables hold only their own kind, so the downcasts below are exact.
FramePair<FramePosition> Image::findPositionFrames(const std::string& animation, int frame) const {
  auto [p, n] = findTransforms(positionFrames, animation, frame);
  return {static_cast<const FramePosition*>(p), static_cast<const FramePosition*>(n)};
}

FramePair<FrameRotation> Image::findRotationFrames(const std::string& animation, int frame) const {
  auto [p, n] = findTransforms(rotationFrames, animation, frame);
  return {static_cast<const FrameRotation*>(p), static_cast<const FrameRotation*>(n)};
}

FramePair<FrameColor> Image::findColorFrames(const std::string& animation, int frame) const {
  auto [p, n] = findTransforms(colorFrames, animation, frame);
  return {static_cast<const FrameColor*>(p), static_cast<const FrameColor*>(n)};
}
