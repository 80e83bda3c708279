// Saving the running game into its slot or the autosave file with the on-screen message, and loading one back.
#include "objects/world/World.h"

#include <SDL.h>

#include <cstdio>

#include "core/CircularLog.h"
#include "core/MathUtil.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/WorldOverlays.h"

namespace {

// How fast the messages fade, per second of frame time.
constexpr float kAutosaveFadeRate = 3.0f;
constexpr float kSaveFadeRate = 0.5f;
constexpr float kFailureFadeRate = 0.2f;
// The highest slot number the menu offers.
constexpr int kLastSaveSlot = 9;
// The frame time assumed when a frame reports none.
constexpr float kDefaultFrameStep = 0.16f;

// Draws a text centred horizontally with its top at y; returns its height (0 when it cannot be drawn).
int drawCentered(Camera* camera, AssetManager* assets, const char* collection, const std::string& text, int y, int& ops) {
  if (!camera || !assets) return 0;
  CachedTextCollection* texts = assets->getCachedTexts(collection, false);
  CachedText* line = texts ? texts->get(text) : nullptr;
  if (!line) return 0;
  ops += line->draw(camera->renderWidth / 2 - line->width / 2, y);
  return line->height;
}

}  // namespace

void World::quickSave() {
  TRACE("World::quickSave");
  if (saveSlot >= 1 && saveSlot != noSaveSlot() && saveMessages.saveMessageTimer == 0) saveMessages.saveMessageTimer = 2;
}

bool World::save(bool autosave) {
  TRACE("World::save");
  // The demo room is never saved, and a company whose load failed holds no game to write over the slot.
  if (saveSlot == 0 || hasLoadFailure()) {
    gAppLog.log("ERROR: Game save refused: no game to save in this slot");
    return false;
  }
  uint32_t t0 = SDL_GetTicks();
  int slot = autosave ? -1 : saveSlot;
  std::string path = getSavePath(slot);
  TypeKeys keys = buildTypeKeys(registry);
  Storage root;
  globalState.save(root, keys);
  uint32_t t1 = SDL_GetTicks();
  std::printf("save() create copy in RAM took %u ms.\n", t1 - t0);
  if (autosave) root.setInt("autosave", saveSlot);
  bool written = root.saveToFile(path);
  std::printf("save() storing on disk took %u ms.\n", SDL_GetTicks() - t1);
  return written;
}

int World::saveWithMessage(Camera* view, float dt, float& timer, bool autosave) {
  TRACE("World::saveWithMessage");
  if (timer == 0) return 0;
  int ops = drawBlackscreen(view, 100);
  float step = dt > 0 ? dt : kDefaultFrameStep;
  int y = view ? view->renderHeight / 2 : 0;
  if (timer == 2) {
    int height = drawCentered(view, assets, "twentyone1", autosave ? translate("Autosave in progress...") : translate("Saving..."), y, ops);
    if (autosave)
      drawCentered(view, assets, "thin16silver", translate("you can adjust the frequency in the settings", "frequency of auto save feature"),
                   y + height + 3, ops);
    if (view && view->renderer) SDL_RenderPresent(view->renderer);
    timer = save(autosave) ? 1 : -1;
    return ops;
  }
  if (timer > 0) {
    drawCentered(view, assets, "twentyone1", translate("Game saved successfully."), y, ops);
    timer -= step * (autosave ? kAutosaveFadeRate : kSaveFadeRate);
    if (timer < 0) timer = 0;
    return ops;
  }
  drawCentered(view, assets, "twentyone1", translate("ERROR: Game save failed."), y, ops);
  timer += step * kFailureFadeRate;
  if (timer > 0) timer = 0;
  return ops;
}

void World::load(int slot, LoadProgress* progress) {
  TRACE("World::load");
  saveSlot = slot;
  manipulatedObject.reset();
  globalState.reset();
  Storage root;
  root.progress = progress;
  std::string path = getSavePath(slot);
  if (!globalState.loadSavedMods(path, root)) return;
  if (!loadMods(0, true)) {
    globalState.loadError = globalState.modLoadError;
    return;
  }
  int result = globalState.load(root, registry);
  if (!globalState.loadError.empty()) {
    // Stopped part way: nothing of the half-built company stays, only the text that says why.
    std::string error = globalState.loadError;
    globalState.reset();
    globalState.loadError = error;
    gAppLog.log("ERROR: loading stopped: " + error);
    return;
  }
  // The slot an autosave names becomes the running slot only when it is one the menu offers.
  if (slot == -1 && result != noSaveSlot() && result >= 1 && result <= kLastSaveSlot) saveSlot = result;
}
