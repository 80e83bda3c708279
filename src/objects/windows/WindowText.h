// The windows' small text helpers: a fixed text of a collection and a missing text's width, height and drawing as 0.
#pragma once

#include <string>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"

inline int widthOf(const CachedText* text) { return text ? text->width : 0; }
inline int heightOf(const CachedText* text) { return text ? text->height : 0; }
// Draws the text with its top left at the point; its render operations (0 without a text).
inline int drawText(CachedText* text, int x, int y) { return text ? text->draw(x, y) : 0; }
// The collection's text, unwrapped. Null without assets.
inline CachedText* wordOf(AssetManager* assets, const char* collection, const std::string& text) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  return texts ? texts->get(text) : nullptr;
}
