// One texture rectangle of an animated sprite with its keyframe tables per animation name.
#pragma once

#include "core/anim/FrameTransform.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class AssetManager;

// Keyframes of one kind, by animation name, each list sorted by frame (equal frames in insertion order).
using TransformTable = std::map<std::string, std::vector<FrameTransform*>>;

template <typename T>
struct FramePair {
  const T* previous = nullptr;
  const T* next = nullptr;
};

class Image {
public:
  // Looks the texture up by name through the asset manager (none when there is no asset manager).
  Image(AssetManager* assetManager, const std::string& textureName, const std::string& name, int x, int y, int width,
        int height);
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Each takes ownership of the keyframe; false when the list already held one with the same frame.
  bool addPositionFrame(const std::string& animation, FramePosition* keyframe);
  bool addRotationFrame(const std::string& animation, FrameRotation* keyframe);
  bool addColorFrame(const std::string& animation, FrameColor* keyframe);

  FramePair<FramePosition> findPositionFrames(const std::string& animation, int frame) const;
  FramePair<FrameRotation> findRotationFrames(const std::string& animation, int frame) const;
  FramePair<FrameColor> findColorFrames(const std::string& animation, int frame) const;

  static bool addFrame(TransformTable& table, const std::string& animation, FrameTransform* keyframe);
  static std::pair<const FrameTransform*, const FrameTransform*> findTransforms(const TransformTable& table,
                                                                                const std::string& animation,
                                                                                int frame);
  static void deleteTransforms(TransformTable& table);

  SDL_Texture* texture = nullptr;
  SDL_Rect sourceRect{0, 0, 0, 0};
  std::string name;
  std::string animationName = "idle";
  TransformTable positionFrames;
  TransformTable rotationFrames;
  TransformTable colorFrames;
};
