// The asset-manager lookups the animation and figure code needs.
#include "core/anim/TextureLookup.h"

#include "core/gfx/AssetManager.h"

SDL_Texture* lookupSpriteTexture(AssetManager* assetManager, const std::string& textureName) {
  if (!assetManager) return nullptr;
  Texture* texture = assetManager->getTexture(textureName);
  return texture ? texture->texture : nullptr;
}
