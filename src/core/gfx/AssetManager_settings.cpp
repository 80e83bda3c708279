// Asset manager: the game settings copied from the settings tree at the start of each configuration cycle.
#include "core/gfx/AssetManager.h"

#include "core/Storage.h"
#include "core/Trace.h"

void loadGameSettings(AssetManager* assets, Storage* settings) {
  TRACE("loadGameSettings");
  if (!assets || !settings) return;
  assets->phoneMessageTypingDelay = float(settings->getDouble("phoneMessageTypingDelay", 2.0));
  assets->autosaveFrequency = settings->getInt("autosaveFrequency", 1);
  assets->cursorSize = settings->getInt("cursorSize", 1);
  assets->warningTextColor = settings->getInt("warningTextColor", 0);
  assets->edgeScroll = settings->getInt("edgeScroll", 60);
  assets->fontScale = settings->getInt("fontScale", 100);
  SDL_ShowCursor(assets->cursorSize == 0 ? 1 : 0);
  assets->wheelSpeed = settings->getInt("wheelSpeed", 30);
}
