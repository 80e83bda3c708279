// People figures: up to nine layers of "people.png" cut once into four animations in eight directions, drawn by a clock.
#pragma once

#include "core/anim/SpriteLayerDef.h"

#include <memory>
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

class AssetManager;
class Camera;
class Storage;
struct AtlasImage;

enum FigureAnimation { FIGURE_STANDING = 0, FIGURE_WALKING = 1, FIGURE_TURNING = 2, FIGURE_SEATED = 3 };

struct SpritePiece {
  int srcX = 0;
  int srcY = 0;
  int width = 0;
  int height = 0;
  int offsetX = 0;
  int offsetY = 0;
};

using SpriteFrame = std::vector<SpritePiece>;
// The atlas region of "people.png" with the given name (an empty record for a name the atlas lacks).
using PeopleRegionSource = std::function<const AtlasImage*(const std::string& region)>;

class Sprite {
public:
  static constexpr int kAnimations = 4;
  static constexpr int kDirections = 8;
  static constexpr int kLayers = 9;

  explicit Sprite(AssetManager* assetManager);
  virtual ~Sprite() = default;

  static SpriteLayerDef getLayerDef(int layerType, bool male);
  static bool isDress(int shirtVariant) { return shirtVariant > 12; }

  std::vector<std::string> reload(bool male) const;
  std::vector<std::string> getRandomHuman(bool male);
  void loadHuman(const std::vector<std::string>& names);
  void loadRandomHuman(bool male);
  void loadRandomClothes(bool male);

  void loadAfrica();
  void loadAmericaNorth();
  void loadAmericaSouth();
  void loadAsia();
  void loadAustralia(int variant);
  void loadEuropeAnna();
  void loadEuropeEast();
  void loadEuropeWest();
  void loadMiddleEast();

  void setAnimation(int newAnimation, int newDirection) {
    animation = newAnimation;
    direction = newDirection;
  }
  void updateDrawCounter(float seconds);
  float getDrawCounter() const { return drawCounter; }
  // The frame list the figure shows now, or none when animation or direction is out of range.
  const std::vector<SpriteFrame>* currentFrames() const;
  // Index of the frame shown at the current clock in a list of the given size.
  int frameIndex(size_t frameCount) const;

  int draw(Camera& camera, SDL_Point anchor, float seconds);
  int drawPose(Camera& camera, int x, int y);

  std::unique_ptr<Storage> save() const;
  void load(const Storage& node);
  // The saved form without the tree: one decimal text per slot under the keys "0" to "8".
  void saveLayers(const std::function<void(const std::string& key, const std::string& value)>& put) const;
  // Reads each slot from its text (empty when missing); a text not starting with a number gives 0.
  void loadLayers(const std::function<std::string(const std::string& key)>& get);
  static int leadingInt(const std::string& text);

  // Where the atlas regions come from: the asset manager's "people.png" page unless set.
  const AtlasImage* lookupRegion(const std::string& region) const;

  float drawCounter = 0;
  SDL_Texture* texture = nullptr;
  int animation = FIGURE_STANDING;
  int direction = 0;
  int layers[kLayers] = {};
  std::vector<SpriteFrame> frames[kAnimations][kDirections];
  AssetManager* assetManager = nullptr;
  PeopleRegionSource regionSource;

private:
  // Shirt, glasses, shoes, pants (not under a dress) and hat, drawn in that order.
  void drawClothes(bool male);
  void setFixed(bool male, const int (&variants)[kLayers]);
};

// The pieces of every layer at atlas frame n, unseated; the figure's texture becomes the last piece's.
SpriteFrame cutHumanFrame(const std::vector<std::string>& names, Sprite& sprite, int atlasFrame);
// The seated form of a frame for a direction: every piece through seatPiece, in order.
SpriteFrame seatFrame(const SpriteFrame& frame, int direction);
// Appends one frame (the pieces of every layer at atlas frame n) to the figure's list of animation a, direction d.
void splitHuman(const std::vector<std::string>& names, Sprite& sprite, int animation, int direction, int atlasFrame);
// Cuts the seated adjustment of one piece for a direction; returns the one or two pieces it becomes.
std::vector<SpritePiece> seatPiece(const SpritePiece& piece, int direction);
