// The asset-manager lookups the animation and figure code needs (placeholder until the texture registry lands).
#include "core/anim/TextureLookup.h"

SDL_Texture* lookupSpriteTexture(AssetManager* assetManager, const std::string& textureName) {
  (void)assetManager;
  (void)textureName;
  return nullptr;
}
