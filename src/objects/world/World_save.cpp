// Saving the running game into its slot or the autosave file with the on-screen message, and loading one back.
#include "objects/world/World.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "core/CircularLog.h"
#include "core/MathUtil.h"
#include "core/Paths.h"
#include "core/SaveSlotFile.h"
#include "core/Storage.h"
#include "core/StorageBuffer.h"
#include "core/StorageErrors.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/WorldOverlays.h"
#include "objects/world/PendingSave.h"
#include "platform/Files.h"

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

// Writes the bytes under path + ".part", brings them to the disk and renames the file over path, as
// Storage::saveToFile does; a failed write removes the ".part" file. Logs nothing (it runs on a worker).
PendingSave::Result writeReplacing(const std::string& path, const std::string& bytes, bool (*writeFault)()) {
  std::string partPath = path + ".part";
  FILE* file = fopenUtf8(partPath, "w+b");
  if (!file) return PendingSave::Result::notOpened;
  bool ok = (!writeFault || writeFault()) && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = ok && std::fflush(file) == 0 && syncFileToDisk(file);
  ok = std::fclose(file) == 0 && ok;
  ok = ok && renameFileUtf8(partPath, path);
  if (ok) return PendingSave::Result::written;
  removeFileUtf8(partPath);
  return PendingSave::Result::notWritten;
}

}  // namespace

void World::quickSave() {
  TRACE("World::quickSave");
  if (saveSlot >= 1 && saveSlot != noSaveSlot() && saveMessages.saveMessageTimer == 0) saveMessages.saveMessageTimer = 2;
}

PendingSave::PendingSave(std::string path, std::unique_ptr<Storage> tree, uint32_t startTicks, bool (*writeFault)())
    : path(std::move(path)), tree(std::move(tree)), startTicks(startTicks), writeFault(writeFault) {
  worker = std::thread([this] {
    gTraceOffOnThisThread = true;
    bool made = true;
    if (this->tree) {
      StorageErrorCapture capture(treeErrors);
      made = this->tree->saveToMemory(bytes);
      this->tree.reset();
    }
    result = made ? writeReplacing(this->path, this->bytes, this->writeFault) : Result::notWritten;
    done.store(true, std::memory_order_release);
  });
}

PendingSave::~PendingSave() { join(); }

void PendingSave::join() {
  if (worker.joinable()) worker.join();
}

bool World::save(bool autosave) {
  TRACE("World::save");
  // One writer at a time: an autosave still being written ends first.
  finishSaving();
  std::string path;
  uint32_t t0 = SDL_GetTicks();
  std::unique_ptr<Storage> root = buildSaveTree(autosave, path);
  if (!root) return false;
  uint32_t t1 = SDL_GetTicks();
  std::printf("save() create copy in RAM took %u ms.\n", t1 - t0);
  bool written = root->saveToFile(path);
  std::printf("save() storing on disk took %u ms.\n", SDL_GetTicks() - t1);
  return written;
}

std::unique_ptr<Storage> World::buildSaveTree(bool autosave, std::string& path) {
  TRACE("World::buildSaveTree");
  // The demo room is never saved, and a company whose load failed holds no game to write over the slot.
  if (saveSlot == 0 || hasLoadFailure()) {
    gAppLog.log("ERROR: Game save refused: no game to save in this slot");
    return nullptr;
  }
  path = getSavePath(autosave ? -1 : saveSlot);
  // The autosave is shared by every slot: one that another game left damaged is moved aside, never
  // written over (nor is a damaged slot file, should one get here).
  if (!keepDamagedSaveAside(path)) {
    gAppLog.log("ERROR: Game save refused: the damaged file it would replace could not be kept");
    return nullptr;
  }
  TypeKeys keys = buildTypeKeys(registry);
  auto root = std::make_unique<Storage>();
  globalState.save(*root, keys);
  if (autosave) root->setInt("autosave", saveSlot);
  return root;
}

bool World::startAutosave() {
  TRACE("World::startAutosave");
  finishSaving();
  std::string path;
  uint32_t t0 = SDL_GetTicks();
  std::unique_ptr<Storage> root = buildSaveTree(true, path);
  if (!root) return false;
  uint32_t t1 = SDL_GetTicks();
  std::printf("save() create copy in RAM took %u ms.\n", t1 - t0);
  // Only the tree is made in this frame: it holds copies of everything it saves, so the worker turns it into
  // bytes, frees it and writes the file while the game runs on.
  pendingSave = std::make_unique<PendingSave>(path, std::move(root), t1, StorageBuffer::instance().fileWriteFault);
  return true;
}

bool World::finishSaving() {
  TRACE("World::finishSaving");
  if (!pendingSave) return true;
  pendingSave->join();
  std::printf("save() storing on disk took %u ms.\n", SDL_GetTicks() - pendingSave->startTicks);
  bool written = pendingSave->result == PendingSave::Result::written;
  // The same lines as a save written at once: first what the writer found wrong in the tree.
  for (size_t start = 0, stop; (stop = pendingSave->treeErrors.find('\n', start)) != std::string::npos; start = stop + 1)
    gAppLog.log(pendingSave->treeErrors.substr(start, stop - start));
  if (pendingSave->result == PendingSave::Result::notOpened)
    gAppLog.log("ERROR: Saving failed. File: " + pendingSave->path);
  else if (!written)
    gAppLog.log("ERROR: Failed saving data to: " + pendingSave->path);
  else
    gAppLog.log("Saved data to: " + pendingSave->path);
  pendingSave.reset();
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
    if (!autosave) {
      timer = save(false) ? 1 : -1;
    } else if (!pendingSave) {
      // The autosave's file is written by a worker while the message stays up; a later frame shows how it ended.
      if (!startAutosave()) timer = -1;
    } else if (pendingSave->isDone()) {
      timer = finishSaving() ? 1 : -1;
    }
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
  finishSaving();
  saveSlot = slot;
  manipulatedObject.reset();
  globalState.reset();
  Storage root;
  root.setProgress(progress);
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
  // What the load had to repair is said once, when the game opens.
  if (!globalState.loadRepairs.empty()) {
    std::string text;
    for (const std::string& line : globalState.loadRepairs) text += (text.empty() ? "" : "\n") + line;
    showMessageBox(translate("The saved game was damaged"), text, "phone/appBank");
  }
  // The slot an autosave names becomes the running slot only when it is one the menu offers.
  if (slot == -1 && result != noSaveSlot() && result >= 1 && result <= kLastSaveSlot) saveSlot = result;
}
