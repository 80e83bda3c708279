// Right-aligned wrapped texts: every line of a text ends where its widest line ends, for lists against a right edge.
#include "core/gfx/CachedTextAlign.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"

#include <algorithm>
#include <map>
#include <memory>

void alignLinesRight(CachedText& text) {
  TRACE("alignLinesRight");
  struct Line {
    int minX = 0;
    int maxX = 0;
    bool any = false;
  };
  std::map<int, Line> rows;
  for (const CachedTextFragment& f : text.fragments) {
    if (f.mainFragment) continue;
    Line& l = rows[f.lineY];
    const int right = f.x + f.glyph->rect.w;
    l.minX = l.any ? std::min(l.minX, f.x) : f.x;
    l.maxX = l.any ? std::max(l.maxX, right) : right;
    l.any = true;
  }
  int widest = 0;
  for (const auto& [y, l] : rows) widest = std::max(widest, l.maxX - l.minX);
  // Outline and shadow pieces share their main piece's line, so they move with it.
  for (CachedTextFragment& f : text.fragments) f.x += widest - rows[f.lineY].maxX;
}

CachedText* getRightAligned(CachedTextCollection& texts, const std::string& text, int wrapWidth) {
  TRACE("getRightAligned");
  if (!texts.font) return nullptr;
  const std::string key = "//WRAPR:" + std::to_string(wrapWidth) + ":/" + text;
  auto it = texts.texts.find(key);
  if (it == texts.texts.end()) {
    std::unique_ptr<CachedText> made = texts.newText();
    made->setTextWrapped(text, wrapWidth);
    alignLinesRight(*made);
    it = texts.texts.emplace(key, std::move(made)).first;
  }
  it->second->lastUsedFrame = it->second->lastGetFrame = gCachedTextFrame;
  return it->second.get();
}
