// Modal message box of the in-game screen: title, picture, message and a Close button in a box that zooms open.
#pragma once

#include "objects/widgets/Button.h"
#include "objects/widgets/WindowZoom.h"

#include <SDL.h>

#include <string>

class AssetManager;
class CachedText;
class Camera;
struct AtlasImage;

class MessageBoxUI {
public:
  MessageBoxUI() = default;
  virtual ~MessageBoxUI();
  MessageBoxUI(const MessageBoxUI&) = delete;
  MessageBoxUI& operator=(const MessageBoxUI&) = delete;

  void init(AssetManager* assets);
  void show(AssetManager* assets, SDL_Point origin, const std::string& title, const std::string& message,
            const AtlasImage* picture);
  void prepare(Camera* camera, SDL_Point mouse, float seconds);
  int drawMainPanel();
  int draw();
  int drawCloseButton();
  bool close();
  bool isVisible() const { return visible; }
  void reset();
  void resetMouse() { closeHovered = false; }
  // Grows the panel to what its contents need (width by the picture, height by the laid-out texts).
  void expandIf();
  // The panel's x and y for a render area, as prepare() places it.
  void placePanel(int renderWidth, int renderHeight);
  // Height the panel needs for the given text heights.
  int neededHeight(int closeLabelHeight, int titleHeight, int messageHeight) const;

  AssetManager* assets = nullptr;
  Camera* camera = nullptr;
  int mouseX = 0;
  int mouseY = 0;
  float frameTime = 0;
  int boxMargin = 20;
  int buttonMargin = 12;
  int boxSpacing = 8;
  bool visible = false;
  CachedText* titleText = nullptr;
  CachedText* messageText = nullptr;
  std::string title;
  std::string message;
  SDL_Texture* pictureTexture = nullptr;
  SDL_Rect pictureSource{0, 0, 0, 0};
  ZoomState zoom;
  Button closeButton;
  SDL_Rect panel{20, 20, 400, 300};
  bool closeHovered = false;

private:
  // The translated "Close" of the text collection; fetched every frame, since collections evict unused texts.
  CachedText* closeLabel();
};
