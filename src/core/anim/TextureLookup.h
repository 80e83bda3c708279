// The asset-manager lookups the animation and figure code needs, kept in one place.
#pragma once

#include <SDL.h>

#include <string>

class AssetManager;

// The renderer texture registered under the name ("main/pack.png"); none without an asset manager.
SDL_Texture* lookupSpriteTexture(AssetManager* assetManager, const std::string& textureName);
