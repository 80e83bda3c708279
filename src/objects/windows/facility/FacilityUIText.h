// Small text helpers the facility window's drawing files share (null texts draw nothing and measure 0).
#pragma once

#include <string>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"

namespace facility_window {

inline int textWidth(const CachedText* text) { return text ? text->width : 0; }
inline int textHeight(const CachedText* text) { return text ? text->height : 0; }
inline int drawTextAt(CachedText* text, int x, int y) { return text ? text->draw(x, y) : 0; }
// A text of the named collection, laid out once and kept by it.
inline CachedText* collectionText(AssetManager* assets, const char* collection, const std::string& text) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  return texts ? texts->get(text) : nullptr;
}

}  // namespace facility_window
