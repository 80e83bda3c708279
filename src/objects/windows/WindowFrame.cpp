// The management windows' shared frame: showing, placing, the zoomed panel and the close button.
#include "objects/windows/WindowFrame.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

CachedText* keptText(AssetManager* assets, const char* collection, const std::string& text, int wrap) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  CachedText* kept = texts ? texts->get(text, wrap) : nullptr;
  if (kept) kept->pinned = true;
  return kept;
}

WindowFrame::WindowFrame() { TRACE("WindowFrame::WindowFrame"); }

WindowFrame::~WindowFrame() = default;

void WindowFrame::initFrame(GlobalState* state, AssetManager* manager) {
  TRACE("WindowFrame::initFrame");
  company = state;
  assets = manager;
  if (assets) closeButton.loadCloseButton(assets);
}

// The panel starts at the outer-margin corner, and prepareFrame moves it to its placed corner
// every frame. Zoom progress 0 restarts the opening animation.
void WindowFrame::openFrame(SDL_Point origin, int presetWidth, int presetHeight) {
  TRACE("WindowFrame::openFrame");
  visible = true;
  zoom.zoomProgress = 0;
  zoom.zoomOrigin = origin;
  zoom.zoomOpening = true;
  panel = SDL_Rect{kOuterMargin, kOuterMargin, presetWidth, presetHeight};
  resetCloseButton();
}

void WindowFrame::prepareFrame(Camera* view, SDL_Point pointer, float seconds, const PanelPlacement& placement) {
  TRACE("WindowFrame::prepareFrame");
  camera = view;
  mouse = pointer;
  frameTime = seconds;
  if (camera) {
    // Without a camera, the panel keeps its previous corner.
    const SDL_Point corner = placePanel(camera->renderWidth, camera->renderHeight, panel, placement);
    panel.x = corner.x;
    panel.y = corner.y;
  }
  resetCloseButton();
}

void WindowFrame::hideFrame() {
  visible = false;
  resetCloseButton();
}

SDL_Point WindowFrame::placePanel(int renderWidth, int renderHeight, const SDL_Rect& frame, const PanelPlacement& placement) {
  // Example: render width 1280 and frame.w 400 give (1280 - 240) / 2 - 200 = 320. The panel is
  // never placed left of kOuterMargin.
  const int x = std::max(kOuterMargin, (renderWidth - kUiPanelWidth) / 2 - frame.w / 2);
  // Example: render height 720, reserved 120 and frame.h 300 give 300 - 150 = 150. minY can only
  // push this down.
  int y = (renderHeight - placement.reservedHeight) / 2 - frame.h / 2;
  if (placement.minY != INT_MIN) y = std::max(placement.minY, y);
  return SDL_Point{x, y};
}

int WindowFrame::drawMainPanel() {
  TRACE("WindowFrame::drawMainPanel");
  SDL_Rect shown = panel;
  // The zoom works on a copy, so panel keeps its full size for layout and hit tests while the
  // shown box grows.
  updateZoomAnimation(zoom, shown, frameTime);
  if (camera) camera->renderCroppedBox(shown, kPanelColour.r, kPanelColour.g, kPanelColour.b, kPanelColour.a);
  return 1;
}

int WindowFrame::drawCloseButton() {
  TRACE("WindowFrame::drawCloseButton");
  // The button is repositioned on every draw because the panel may move each frame. It sits 5
  // pixels inside the top and right edges, and this happens even without a camera.
  closeButton.x = panel.x + panel.w - closeButton.width - 5;
  closeButton.y = panel.y + 5;
  if (!camera) return 0;
  return closeButton.draw(*camera);
}

void WindowFrame::expandIf(int& size, int minimum) {
  if (size < minimum) size = minimum;
}
