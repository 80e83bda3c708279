// Prefetch: image and sound decodes on worker threads, taken over by the loaders or freed unused.
#include "core/gfx/Prefetch.h"
#include "core/gfx/FileStream.h"
#include "platform/Files.h"

#include "core/Trace.h"

#include <SDL_image.h>

// Each worker ends with SDL_TLSCleanup: SDL keeps per-thread data (its error text) that only its own
// threads free when they end.

Prefetch::~Prefetch() { clear(); }

void Prefetch::image(const std::string& path) {
  TRACE("Prefetch::image");
  if (path.empty() || images.count(path)) return;
  // The image loader sets itself up on first use; done here, so that no two threads do it at once.
  IMG_Init(IMG_INIT_PNG);
  images.emplace(path, std::async(std::launch::async, [path] {
                   gTraceOffOnThisThread = true;
                   SDL_RWops* stream = openFileStream(path, fileLimits::kImage);
                   SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
                   SDL_TLSCleanup();
                   return surface;
                 }));
}

void Prefetch::sound(const std::string& path) {
  TRACE("Prefetch::sound");
  if (path.empty() || sounds.count(path)) return;
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
  sounds.emplace(path, std::async(std::launch::async, [path]() -> Mix_Chunk* {
                   gTraceOffOnThisThread = true;
                   SDL_RWops* rw = openFileStream(path, fileLimits::kSound);
                   Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
                   SDL_TLSCleanup();
                   return chunk;
                 }));
}

void Prefetch::atlasList(const std::string& listPath, const std::string& folder) {
  TRACE("Prefetch::atlasList");
  if (listPath.empty() || atlasLists.count(listPath)) return;
  atlasLists.emplace(listPath, std::async(std::launch::async, [listPath, folder] {
                       gTraceOffOnThisThread = true;
                       return readAtlasListQuietly(listPath, folder);
                     }));
}

bool Prefetch::takeAtlasList(const std::string& listPath, AtlasListRead& out) {
  TRACE("Prefetch::takeAtlasList");
  auto it = atlasLists.find(listPath);
  if (it == atlasLists.end()) return false;
  out = it->second.get();
  atlasLists.erase(it);
  return true;
}

namespace {
// The finished result under this path, waiting for its worker, and no longer pending; none when absent.
template <typename T>
T* takePending(std::map<std::string, std::future<T*>>& pending, const std::string& path) {
  auto it = pending.find(path);
  if (it == pending.end()) return nullptr;
  T* result = it->second.get();
  pending.erase(it);
  return result;
}
}  // namespace

SDL_Surface* Prefetch::takeImage(const std::string& path) {
  TRACE("Prefetch::takeImage");
  return takePending(images, path);
}

Mix_Chunk* Prefetch::takeSound(const std::string& path) {
  TRACE("Prefetch::takeSound");
  return takePending(sounds, path);
}

void Prefetch::clear() {
  TRACE("Prefetch::clear");
  for (auto& [path, pending] : images)
    if (SDL_Surface* surface = pending.get()) SDL_FreeSurface(surface);
  images.clear();
  for (auto& [path, pending] : sounds)
    if (Mix_Chunk* chunk = pending.get()) Mix_FreeChunk(chunk);
  sounds.clear();
  for (auto& [path, pending] : atlasLists) pending.wait();
  atlasLists.clear();
}
