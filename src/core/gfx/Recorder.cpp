// Replay recorder: pass-through wrappers and the stable texture ids; no stream is written in this build.
#include "core/gfx/Recorder.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"

Recorder gRecorder;

int Recorder::renderClear(SDL_Renderer* renderer) {
  TRACE("Recorder::renderClear");
  return SDL_RenderClear(renderer);
}

void Recorder::renderPresent(SDL_Renderer* renderer) {
  TRACE("Recorder::renderPresent");
  SDL_RenderPresent(renderer);
  advanceCachedTextFrame();
}

int Recorder::setTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) { return SDL_SetTextureAlphaMod(texture, alpha); }

int Recorder::setTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  return SDL_SetTextureColorMod(texture, r, g, b);
}

int Recorder::renderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                           double angle, const SDL_Point* center, SDL_RendererFlip flip) {
  return SDL_RenderCopyEx(renderer, texture, src, dst, angle, center, flip);
}

void Recorder::registerTexture(const std::string& name, SDL_Texture* texture, int kind) {
  TRACE("Recorder::registerTexture");
  if (name.size() > 4000) return;
  registered.push_back(TextureRegistration{kind, name, texture});
  textureIds[texture] = int(registered.size()) - 1;
}

void Recorder::unregisterTexture(SDL_Texture* texture) {
  TRACE("Recorder::unregisterTexture");
  auto it = textureIds.find(texture);
  if (it == textureIds.end()) return;
  registered[size_t(it->second)].texture = nullptr;
  textureIds.erase(it);
}

int Recorder::textureId(SDL_Texture* texture) const {
  auto it = textureIds.find(texture);
  return it == textureIds.end() ? -1 : it->second;
}

void Recorder::recordSound(const std::string&, int) {}
void Recorder::recordMusicStart(const std::string&, int, int) {}
void Recorder::recordMusicFade(int, int) {}
void Recorder::recordStopAllSounds() {}
