// Asset manager: the texture registry and the atlas region lookups.
#include "core/gfx/AssetManager.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Paths.h"
#include "core/gfx/Recorder.h"
#include "platform/Files.h"

Texture* AssetManager::getTexture(const std::string& name) { return getTexture(name, false); }

// A registered name returns its entry, even one whose load failed and whose texture is null;
// otherwise the name is loaded from the gfx data folder and registered under the bare name.
Texture* AssetManager::getTexture(const std::string& name, bool keepSurface) {
  TRACE("AssetManager::getTexture");
  if (name.empty()) return nullptr;
  auto it = textures.find(name);
  if (it != textures.end()) return it->second.get();
  return loadAndRegisterTexture(name, getDataDir("gfx/") + name, keepSurface);
}

// Unlike getTexture, this checks for the file before loading, so nothing is registered for a
// missing file, and an entry without an SDL texture yields null instead of the entry.
Texture* AssetManager::findLoadableTexture(const std::string& name) {
  TRACE("AssetManager::findLoadableTexture");
  if (name.empty()) return nullptr;
  auto it = textures.find(name);
  if (it != textures.end()) return it->second->texture ? it->second.get() : nullptr;
  if (!fileExists(getDataDir("gfx/") + name)) return nullptr;
  Texture* t = getTexture(name);
  return t && t->texture ? t : nullptr;
}

Texture* AssetManager::getTextureFullPath(const std::string& path) {
  TRACE("AssetManager::getTextureFullPath");
  // The full path serves as both the registry key and the file to load, and the surface is kept.
  return loadAndRegisterTexture(path, path, true);
}

Texture* AssetManager::loadAndRegisterTexture(const std::string& name, const std::string& path, bool keepSurface) {
  TRACE("AssetManager::loadAndRegisterTexture");
  if (name.empty() || path.empty()) return nullptr;
  // A name that is already registered returns the existing entry, and the path is ignored.
  auto it = textures.find(name);
  if (it != textures.end()) return it->second.get();
  // When a prefetcher exists, its image for this path is handed over instead of reading the file.
  Texture* t = new Texture(renderer, path, keepSurface, prefetch ? prefetch->takeImage(path) : nullptr);
  if (t->texture) {
    // The estimate is four bytes per pixel, so a 1024 by 1024 texture adds 4194304. Once the
    // running total passes 250000000, each further successful load is logged with the total in MB.
    textureBytes += t->getWidth() * t->getHeight() * 4;
    if (textureBytes > 250000000) {
      gAppLog << "Load: " << name << ", approx total: " << textureBytes / 1048576 << " MB";
      gAppLog.commitLine();
    }
    gRecorder.registerTexture(name, t->texture, 1);
  }
  // The texture is registered even when loading failed, so later lookups by this name return that
  // entry instead of retrying.
  registerTexture(name, t);
  return t;
}

bool AssetManager::registerTexture(const std::string& name, Texture* texture) {
  TRACE("AssetManager::registerTexture");
  if (textures.count(name)) return false;
  textures.emplace(name, std::unique_ptr<Texture>(texture));
  return true;
}

// This is a linear scan over every entry, and the first match in the map's key order wins.
Texture* AssetManager::findTexture(SDL_Texture* texture) {
  TRACE("AssetManager::findTexture");
  for (auto& entry : textures)
    if (entry.second->texture == texture) return entry.second.get();
  return nullptr;
}

AtlasImage* AssetManager::getAtlasImage(const std::string& page, const std::string& region) {
  TRACE("AssetManager::getAtlasImage");
  AtlasImage* image = imageManager.get(page, region);
  // The region's texture comes from the page loaded as main/ plus the page name. When that load
  // fails, the image keeps whatever texture it already had.
  if (Texture* t = getTexture("main/" + page)) image->texture = t->texture;
  return image;
}
