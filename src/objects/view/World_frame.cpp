// The in-game screen's frame: the order of its drawing steps, the dimming layer and the Shift/Ctrl placing hint box.
#include "objects/world/World.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/DrawTiles.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/WorldOverlays.h"

namespace {

// The effect clock (pulses, flashes, blinking marks) runs at one effect second per real second of drawn
// frames; it stands still only while no frame is drawn.
constexpr double kEffectClockRate = 1.0;

// A text of the collection centred across the view at the height y; wrapped at three quarters of the view
// so that a long failure text stays on screen.
int drawCentredLine(Camera* camera, AssetManager* assets, const char* collection, const std::string& text, int y) {
  if (!camera || !assets || text.empty()) return 0;
  CachedTextCollection* texts = assets->getCachedTexts(collection, true);
  CachedText* line = texts ? texts->get(text, camera->renderWidth * 3 / 4) : nullptr;
  if (!line) return 0;
  return line->draw(camera->renderWidth / 2 - line->width / 2, y);
}

}  // namespace

int World::draw(Camera* view, float dt) {
  TRACE("World::draw");
  globalState.effectClock += static_cast<double>(dt) * kEffectClockRate;
  int ops = 0;
  // Whether the story's secret entry may be offered this frame is decided before anything is drawn.
  const bool offerSecret = screenMode == 0 && globalState.profile.playerSecret.empty();
  ops += drawTiles(view, assets, dt, "menu2.png");
  const SDL_Point pointer = view ? view->getMousePosition() : SDL_Point{-1, -1};
  Shop* drawnShop = nullptr;
  const int height = view ? view->renderHeight : 0;
  if (hasLoadFailure()) {
    ops += drawCentredLine(view, assets, "twentyone1", globalState.loadError, height / 2);
  } else if (!globalState.modLoadError.empty()) {
    ops += drawCentredLine(view, assets, "twentyone1", globalState.modLoadError, height / 2);
  } else if (bankruptcyTimer != 0) {
    ops += drawBankrupt(view, dt);
  } else if (gameOverMode >= 0) {
    // The game-over screen is drawn by the game screen, which holds it.
  } else if (screenMode == 0) {
    Facility* facility = globalState.getCurrentFacility();
    ops += drawFacility(view, dt, facility);
    // The heat line pauses while the facility window's task works through its items.
    if (facility && !facilityUI.taskProcessing()) ops += drawHeatUpdate(view, facility);
    ops += drawUI(view, pointer, dt);
    ops += drawPersonInfo(view, pointer, facility);
    // The window in front: the first open row of the table that is not a front row, no other. Then every
    // open front row over it, the last row first.
    WindowContext context = windowContext();
    if (GameWindow* front = frontWindow()) {
      ops += front->drawInFront(view, pointer, dt, context);
      if (front == &shopWindow) drawnShop = globalState.shop.get();
      if (front == &shopWindow.garageRow) drawnShop = globalState.garage.get();
    }
    for (auto row = windowTable.rbegin(); row != windowTable.rend(); ++row)
      if ((*row)->drawnOverFront() && (*row)->isOpen()) ops += (*row)->drawInFront(view, pointer, dt, context);
  }
  // Screen mode 1, the scenario selection, is drawn by the game screen, which holds it.
  // The text entry; while none is open the story's secret entry opens (once the player has answered, the
  // secret is no longer empty).
  if (textInput.active) {
    ops += drawTextInput(view, pointer, dt);
  } else if (offerSecret && !preferencesUI.isOpen()) {
    popSecretEntryBox(view);
  }
  // The hover pass fills the hint bar for this frame; the held object's handling sets the modifier hint.
  modifierHint = false;
  onMouseAction(pointer, hintHover);
  if (modifierHint) ops += drawModifierBox(view, pointer);
  if (screenMode == 0 && gameOverMode < 0) ops += drawManipulatedObjectOnTop(view, dt, drawnShop);
  hintBar.covered = drawnShop ? ShopWindow::coveredAreas(*drawnShop) : std::vector<SDL_Rect>();
  ops += drawMouseActions(view, dt);
  ops += drawFloatingTexts(view, dt);
  ops += saveWithMessage(view, dt, saveMessages.autosaveMessageTimer, true);
  ops += saveWithMessage(view, dt, saveMessages.saveMessageTimer, false);
  return ops;
}

int World::drawBlackscreen(Camera* view, int alpha) {
  TRACE("World::drawBlackscreen");
  return dimBehindWindow(view, assets, alpha);
}

int World::drawModifierBox(Camera* view, SDL_Point pointer) {
  TRACE("World::drawModifierBox");
  if (!view || !assets) return 0;
  AtlasImage* shift = assets->getAtlasImage("build.png", "key-shift");
  AtlasImage* ctrl = assets->getAtlasImage("build.png", "key-ctrl");
  CachedTextCollection* texts = assets->getCachedTexts("thin12silver", true);
  CachedText* first = texts ? texts->get(translate("Hold SHIFT to place multiple")) : nullptr;
  CachedText* second = texts ? texts->get(translate("Hold CTRL to fill the rack")) : nullptr;
  if (!shift || !ctrl || !first || !second) return 0;
  const int mx = pointer.x, my = pointer.y;
  const SDL_Rect shiftRect{mx + 35, my + 28, shift->w, shift->h};
  const SDL_Rect ctrlRect{mx + 35, my + shift->h + first->height + 40, ctrl->w, ctrl->h};
  const SDL_Rect box{mx + 27, my + 20, std::max({shift->w, ctrl->w, first->width, second->width}) + 16,
                     second->height + first->height + ctrl->h + shift->h + 32};
  view->renderCroppedBox(box, 61, 61, 31, 255);
  if (view->renderer) {
    SDL_SetRenderDrawColor(view->renderer, 121, 121, 121, 255);
    SDL_RenderDrawRect(view->renderer, &box);
  }
  int ops = 0;
  const SDL_Rect shiftSource{shift->x, shift->y, shift->w, shift->h};
  const SDL_Rect ctrlSource{ctrl->x, ctrl->y, ctrl->w, ctrl->h};
  ops += view->renderCropped(shift->texture, &shiftSource, &shiftRect) ? 1 : 0;
  ops += view->renderCropped(ctrl->texture, &ctrlSource, &ctrlRect) ? 1 : 0;
  ops += first->draw(mx + 35, shiftRect.y + shift->h + 4);
  ops += second->draw(mx + 35, ctrlRect.y + ctrl->h + 4);
  return ops;
}

int World::drawTextInput(Camera* view, SDL_Point pointer, float) {
  TRACE("World::drawTextInput");
  return view ? ::drawTextInput(textInput, *view, assets, pointer) : 0;
}
