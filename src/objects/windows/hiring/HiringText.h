// Small drawing helpers the hiring and skills windows share: texts of the named collections, images of the
// atlas pages, and the sizes of texts that may be missing (no assets in headless tests).
#pragma once

#include <SDL.h>

#include <string>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"

namespace hiring_ui {

inline CachedText* word(AssetManager* assets, const char* collection, const std::string& text, int wrap = 0) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  return texts ? texts->get(text, wrap) : nullptr;
}
inline int widthOf(const CachedText* text) { return text ? text->width : 0; }
inline int heightOf(const CachedText* text) { return text ? text->height : 0; }
inline int drawAt(CachedText* text, int x, int y) { return text ? text->draw(x, y) : 0; }

inline AtlasImage* image(AssetManager* assets, const char* page, const char* region) {
  return assets ? assets->getAtlasImage(page, region) : nullptr;
}
inline int imageW(const AtlasImage* picture) { return picture ? picture->w : 0; }
inline int imageH(const AtlasImage* picture) { return picture ? picture->h : 0; }
inline int drawImage(Camera* camera, const AtlasImage* picture, int x, int y, int scale = 1) {
  if (!camera || !picture || !picture->texture) return 0;
  const SDL_Rect source{picture->x, picture->y, picture->w, picture->h};
  const SDL_Rect target{x, y, picture->w * scale, picture->h * scale};
  return camera->renderCropped(picture->texture, &source, &target) ? 1 : 0;
}
inline int fill(Camera* camera, const SDL_Rect& box, SDL_Color colour) {
  return camera && camera->renderCroppedBox(box, colour.r, colour.g, colour.b, colour.a) ? 1 : 0;
}
inline bool inside(SDL_Point p, const SDL_Rect& r) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

}  // namespace hiring_ui
