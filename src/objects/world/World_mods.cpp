// Applying the mods to the running game and reporting a failure on the world screen.
#include "objects/world/World.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/mods/ModLoader.h"
#include "objects/mods/ModApply.h"

bool World::loadMods(double date, bool match) {
  TRACE("World::loadMods");
  // Tests without an asset manager use a loader of their own through modLoaderForTests.
  ModLoader* loader = assets ? assets->modLoader : modLoaderForTests;
  if (!loader) return setModLoadError("no mod loader");
  ModObjectContext context;
  if (assets) {
    context = makeModObjectContext(*assets, registry);
  } else {
    context.loadPicture = [](const std::string&, SDL_Texture*&, int&, int&) { return false; };
    context.registry = &registry;
  }
  std::string failure = applyModsToGame(*loader, globalState, registry, context, date, match);
  if (!failure.empty()) return setModLoadError(failure);
  return true;
}

bool World::setModLoadError(const std::string& text) {
  TRACE("World::setModLoadError");
  gAppLog.log("* * * MOD LOAD ERROR: " + text);
  globalState.modLoadError = translate("Mod Error:", "Error found while loading mod") + " " + text;
  return false;
}
