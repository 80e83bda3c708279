// A stack of keyframed images drawn around one anchor point, with named frame-counted animations.
#pragma once

#include "core/anim/Image.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

class AssetManager;
class Camera;

struct AnimationState {
  int frameCount = 1;
  int currentFrame = 0;
};

// What a draw needs of the camera: view position, zoom and the render area used for culling.
struct SpriteView {
  int viewX = 0;
  int viewY = 0;
  float zoom = 1.0f;
  int renderWidth = 0;
  int renderHeight = 0;
};

// One image copy as the draw would issue it.
struct ImageDrawCall {
  const Image* image = nullptr;
  SDL_Rect destination{0, 0, 0, 0};
  double angle = 0;
  SDL_Point center{0, 0};
  int flip = SDL_FLIP_NONE;
  bool colorModulated = false;
  SDL_Color color{255, 255, 255, 255};
};

class AnimatedSprite {
public:
  explicit AnimatedSprite(AssetManager* assetManager);
  virtual ~AnimatedSprite();
  AnimatedSprite(const AnimatedSprite&) = delete;
  AnimatedSprite& operator=(const AnimatedSprite&) = delete;

  void addAnimation(const std::string& name, int frameCount);
  // "TOP" always appends a new image; any other position reuses an image of that name or inserts
  // the new one after the last image named like the position (at the front when there is none).
  Image* addImage(const std::string& textureName, const std::string& name, const std::string& position, int x, int y,
                  int width, int height);
  void setAnimation(const std::string& name, int mode, int frame);
  void advanceAnimations();
  // Draws around (x, y) in world coordinates; a negative direction mirrors left to right.
  // Returns the number of images rendered.
  int draw(Camera& camera, int x, int y, int direction);
  // The copies draw() would issue for this view, after culling, in drawing order.
  std::vector<ImageDrawCall> planDraw(const SpriteView& view, int x, int y, int direction) const;
  void reset();

  static SDL_Point rotatePoint(int cx, int cy, int px, int py, double angle);

  AssetManager* assetManager = nullptr;
  std::vector<Image*> images;
  std::map<std::string, AnimationState> animations;
};
