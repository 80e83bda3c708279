// Asset manager: construction, the ordered release of every asset, and the warning text colour.
#include "core/gfx/AssetManager.h"

#include "core/Trace.h"
#include "core/gfx/Recorder.h"
#include "core/Translator.h"
#include "core/gfx/UiPalette.h"

AssetManager* gCurrentAssetManager = nullptr;

std::mutex& audioLock() {
  static std::mutex lock;
  return lock;
}

AssetManager::AssetManager(SDL_Renderer* renderer_, bool audioEnabled_) : audioEnabled(audioEnabled_), renderer(renderer_) {
  TRACE("AssetManager::AssetManager");
  for (double& level : channelLevel) level = 100.0;
  std::lock_guard<std::mutex> guard(audioLock());
  gCurrentAssetManager = this;
}

AssetManager::~AssetManager() {
  TRACE("AssetManager::~AssetManager");
  {
    // Under the audio lock, so a channel-finished callback on the audio thread never sees a dying manager.
    std::lock_guard<std::mutex> guard(audioLock());
    if (gCurrentAssetManager == this) gCurrentAssetManager = nullptr;
  }
  releaseResources();
}

void AssetManager::releaseResources() {
  TRACE("AssetManager::releaseResources");
  // A playback takes its textures and sounds from here: it ends before they go.
  if (gRecorder.assets == this) {
    if (gRecorder.state == Recorder::kPlaying) gRecorder.stop();
    gRecorder.assets = nullptr;
  }
  textures.clear();
  // The builds of deferred fonts end (their workers waited for) before the fonts they write go.
  deferredFonts.clear();
  fonts.clear();
  preparedFonts.clear();
  fontFiles.clear();
  textCollections.clear();
  for (auto& entry : sounds)
    if (entry.second) Mix_FreeChunk(entry.second);
  sounds.clear();
}

namespace {
struct WarningColor {
  SDL_Color color;
  const char* name;
};
const WarningColor kWarningColors[] = {
    {{255, 0, 0, 255}, "red"},
    {{248, 200, 200, 255}, "pink"},
    {palette::kGold, "yellow"},
    {{255, 255, 255, 255}, "white"},
};
const WarningColor& warningColor(int value) { return kWarningColors[value >= 1 && value <= 3 ? value : 0]; }
}  // namespace

SDL_Color AssetManager::getWarningTextColor() const { return warningColor(warningTextColor).color; }

std::string AssetManager::getWarningTextColorName() const {
  TRACE("AssetManager::getWarningTextColorName");
  bool previous = gTranslator.smallCaps;
  gTranslator.smallCaps = true;
  std::string name = translate(warningColor(warningTextColor).name, "color");
  gTranslator.smallCaps = previous;
  return name;
}
