// What the world screen draws until the facility view is built: a status line, failures and save messages.
#include "objects/world/World.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/WorldOverlays.h"

namespace {

// Returns the draw count from CachedText, or 0 when the camera, the assets, the text or the
// collection is missing. A centered line wraps at three quarters of the render width and ignores
// x. For example, a 1280 wide view wraps at 960, and a 400 wide line starts at 440.
int drawLine(Camera* camera, AssetManager* assets, const char* collection, const std::string& text, int x, int y, bool centered) {
  if (!camera || !assets || text.empty()) return 0;
  CachedTextCollection* texts = assets->getCachedTexts(collection, false);
  CachedText* line = texts ? texts->get(text, centered ? camera->renderWidth * 3 / 4 : 0) : nullptr;
  if (!line) return 0;
  return line->draw(centered ? camera->renderWidth / 2 - line->width / 2 : x, y);
}

}  // namespace

int World::draw(Camera* view, float dt) {
  TRACE("World::draw");
  int ops = 0;
  // A load failure replaces the status line and the pause prompt with the error, drawn at half
  // height.
  if (hasLoadFailure()) {
    ops += drawLine(view, assets, "twentyone1", globalState.loadError, 0, view ? view->renderHeight / 2 : 0, true);
  } else {
    std::string status = globalState.profile.companyName + "   " + GameTime(globalState.datum).asString() + "   " +
                         globalState.getLocalCashAsString();
    ops += drawLine(view, assets, "thin16silver", status, 20, 20, false);
    if (windows.pauseVisible)
      ops += drawLine(view, assets, "twentyone1",
                      translate("Paused") + "  -  Esc: " + translate("Resume") + "   Enter: " + translate("Save and exit"), 0,
                      view ? view->renderHeight / 3 : 0, true);
  }
  // The mod error is skipped when it equals the load error, so the same text is never drawn twice.
  if (!globalState.modLoadError.empty() && globalState.modLoadError != globalState.loadError)
    ops += drawLine(view, assets, "twentyone1", globalState.modLoadError, 0, view ? view->renderHeight * 2 / 3 : 0, true);
  ops += saveWithMessage(view, dt, saveMessages.autosaveMessageTimer, true);
  ops += saveWithMessage(view, dt, saveMessages.saveMessageTimer, false);
  return ops;
}

// The click dismisses the mod error under the same condition used for drawing it. The shop
// therefore gets no click while that message shows.
bool World::onMouseDownLeft(SDL_Point) {
  TRACE("World::onMouseDownLeft");
  if (!globalState.modLoadError.empty() && globalState.modLoadError != globalState.loadError) {
    globalState.modLoadError.clear();
    return true;
  }
  onMouseDownLeftShop();
  return true;
}

bool World::saveAndExit() {
  TRACE("World::saveAndExit");
  // Slots below 1 and slot 999 skip saving. A failed save sets the save message timer to -1 and
  // returns true, and every other case returns false.
  if (saveSlot >= 1 && saveSlot != 999 && !save(false)) {
    saveMessages.saveMessageTimer = -1;
    return true;
  }
  return false;
}

// The :: prefix reaches the free function of the same name rather than recursing into this member.
int World::drawBlackscreen(Camera* view, int alpha) {
  TRACE("World::drawBlackscreen");
  return view && assets ? ::drawBlackscreen(*view, assets, alpha) : 0;
}
