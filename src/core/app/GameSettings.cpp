// Copies the game settings (typing delay, autosave, cursor, colours, scrolling, text size) into the asset manager.
#include "core/app/GameSettings.h"

#include "core/Storage.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

#include <SDL.h>

void loadGameSettings(AssetManager* assets, Storage* settings) {
  TRACE("loadGameSettings");
  assets->phoneMessageTypingDelay = static_cast<float>(settings->getDouble("phoneMessageTypingDelay", 2.0));
  assets->autosaveFrequency = settings->getInt("autosaveFrequency", 1);
  assets->cursorSize = settings->getInt("cursorSize", 1);
  assets->warningTextColor = settings->getInt("warningTextColor", 0);
  assets->edgeScroll = settings->getInt("edgeScroll", 60);
  assets->fontScale = settings->getInt("fontScale", 100);
  assets->wheelSpeed = settings->getInt("wheelSpeed", 30);
  SDL_ShowCursor(assets->cursorSize == 0 ? SDL_ENABLE : SDL_DISABLE);
}
