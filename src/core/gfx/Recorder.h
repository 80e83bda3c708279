// The replay recorder's drawing, texture and audio wrappers: every wrapper performs its SDL call; recording comes later.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

struct TextureRegistration {
  int kind = 0;
  std::string name;
  SDL_Texture* texture = nullptr;
};

class AssetManager;
class Camera;

class Recorder {
public:
  Recorder() = default;
  virtual ~Recorder() = default;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  int renderClear(SDL_Renderer* renderer);
  void renderPresent(SDL_Renderer* renderer);
  int setTextureAlphaMod(SDL_Texture* texture, Uint8 alpha);
  int setTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b);
  int renderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst, double angle,
                   const SDL_Point* center, SDL_RendererFlip flip);

  // Texture ids are handed out in every state, so they stay stable for the whole run.
  void registerTexture(const std::string& name, SDL_Texture* texture, int kind);
  void unregisterTexture(SDL_Texture* texture);
  // Returns the texture's id, or -1 when it has none.
  int textureId(SDL_Texture* texture) const;

  // Audio reports of the asset manager; nothing is written while idle.
  void recordSound(const std::string& name, int loops);
  void recordMusicStart(const std::string& themeName, int first, int second);
  void recordMusicFade(int first, int second);
  void recordStopAllSounds();

  AssetManager* assets = nullptr;
  Camera* camera = nullptr;
  int numberLimit = 0;
  int sizeLimit = 2000;
  int recordedWidth = 1920;
  int recordedHeight = 1080;
  int horizontalOffset = 0;
  int skipFrames = 0;
  int framesPlayed = 0;
  int anchorMode = 27;
  // 0 recording, 2 idle, 3 playing back.
  int state = 2;
  std::vector<TextureRegistration> registered;
  std::map<SDL_Texture*, int> textureIds;
};

// The one recorder of the process.
extern Recorder gRecorder;
