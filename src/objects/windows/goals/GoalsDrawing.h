// Small drawing helpers the goals window's panels share: texts of the collections, sizes, icons and boxes.
#pragma once

#include <SDL.h>

#include <string>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"

namespace goals_draw {

inline int widthOf(const CachedText* text) { return text ? text->width : 0; }
inline int heightOf(const CachedText* text) { return text ? text->height : 0; }
inline int drawText(CachedText* text, int x, int y) { return text ? text->draw(x, y) : 0; }
// Draws the text with its right edge at right.
inline int drawRight(CachedText* text, int right, int y) { return text ? text->draw(right - text->width, y) : 0; }

// A text of a collection for this frame (the collection caches it by content and wrap width); null without assets.
inline CachedText* word(AssetManager* assets, const char* collection, const std::string& text, int wrap = 0) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  return texts ? texts->get(text, wrap) : nullptr;
}

inline AtlasImage* image(AssetManager* assets, const char* page, const char* name) {
  return assets ? assets->getAtlasImage(page, name) : nullptr;
}
inline int imageWidth(const AtlasImage* picture) { return picture ? picture->w : 0; }
inline int imageHeight(const AtlasImage* picture) { return picture ? picture->h : 0; }

// An atlas image at its own size with its top left corner at (x, y).
inline int drawImage(Camera* camera, const AtlasImage* picture, int x, int y) {
  if (!camera || !picture || !picture->texture) return 0;
  const SDL_Rect source{picture->x, picture->y, picture->w, picture->h};
  const SDL_Rect target{x, y, picture->w, picture->h};
  return camera->renderCropped(picture->texture, &source, &target) ? 1 : 0;
}

inline int fillBox(Camera* camera, const SDL_Rect& box, SDL_Color colour) {
  if (!camera) return 0;
  return camera->renderCroppedBox(box, colour.r, colour.g, colour.b, colour.a) ? 1 : 0;
}

// The status icons of an objective: a satisfied one and an unsatisfied one.
inline AtlasImage* statusIcon(AssetManager* assets, bool satisfied) {
  return image(assets, "build.png", satisfied ? "zelena-stikla" : "crveni-x");
}

}  // namespace goals_draw
