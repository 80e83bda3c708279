// The shared frame of the management windows: life cycle, panel placement, open zoom, panel and close button.
#pragma once

#include <SDL.h>

#include <climits>
#include <string>

#include "core/gfx/UiPalette.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/WindowZoom.h"

class AssetManager;
class CachedText;
class Camera;
class GlobalState;

// A fixed text of the collection, kept by a window: pinned so the collection never evicts it. Null without assets.
CachedText* keptText(AssetManager* assets, const char* collection, const std::string& text, int wrap = 0);

// The open zoom of a window: progress 0 to 1, the point it grows out of, and the opening flag.
using ZoomAnimation = ZoomState;

// Where prepare puts the panel vertically: centred in the render height less reservedHeight, never above minY.
struct PanelPlacement {
  int reservedHeight = 120;
  int minY = INT_MIN;  // INT_MIN: no lower bound
};

// The members and operations every management window shares. A window derives from it, adds its own
// members, texts and content drawing, and calls the frame's steps from its own init, show and prepare.
// The frame handles no input: the World's pointer handlers read the window's pointer state.
class WindowFrame {
public:
  static constexpr int kOuterMargin = 20;
  static constexpr int kUiPanelWidth = 240;
  static constexpr SDL_Color kPanelColour = palette::kLightBlue;

  WindowFrame();
  virtual ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  bool isVisible() const { return visible; }
  void reset() { visible = false; }
  // The content and the close button are drawn (and so can be hovered) only once the zoom has ended.
  bool contentShown() const { return zoom.finished(); }
  // Advances the zoom on a copy of the panel and fills that copy with the panel colour; 1.
  int drawMainPanel();
  // Places the close button in the panel's top right corner and draws it; its render operations.
  int drawCloseButton();
  // Raises size to minimum when it is smaller; never shrinks it.
  static void expandIf(int& size, int minimum);
  // The panel's corner for a render size: centred left of the side panel and above the reserved height.
  static SDL_Point placePanel(int renderWidth, int renderHeight, const SDL_Rect& panel, const PanelPlacement& placement);

  GlobalState* company = nullptr;  // not owned
  AssetManager* assets = nullptr;  // not owned; null until the first init
  Camera* camera = nullptr;        // not owned; set every frame
  SDL_Point mouse{-1, -1};         // the pointer in render coordinates, set every frame
  float frameTime = 0;             // seconds, set every frame
  int margin = kOuterMargin;
  bool visible = false;
  ZoomAnimation zoom;
  Button closeButton;
  SDL_Rect panel{0, 0, 0, 0};

protected:
  // Stores the company and the assets and loads the close button's looks.
  void initFrame(GlobalState* state, AssetManager* manager);
  // Shows the window with its zoom growing out of origin and the panel at its preset size.
  void openFrame(SDL_Point origin, int presetWidth, int presetHeight);
  // Stores the camera, the pointer and the frame time and places the panel.
  void prepareFrame(Camera* view, SDL_Point pointer, float seconds, const PanelPlacement& placement);
  // Hides the window; the close button counts as idle until it is drawn again.
  void hideFrame();
  // The close button is hovered only where it was drawn in this frame.
  void resetCloseButton() { closeButton.state = BUTTON_IDLE; }
};
