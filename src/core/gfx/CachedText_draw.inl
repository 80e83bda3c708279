// Drawing a cached text: every piece through the camera, tinted, with a caller's rectangle transform.
#pragma once

#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"

template <typename Transform>
int CachedText::drawFragments(int x, int y, Transform&& transform) {
  if (!font || !camera) return 0;
  ensureValidTexture();
  lastUsedFrame = gCachedTextFrame;
  if (lastGetFrame != gCachedTextFrame) pinned = true;
  int count = 0;
  const bool skip = camera->suppressRendering || camera->skipFrames != 0;
  for (const CachedTextFragment& piece : fragments) {
    SDL_Rect r{piece.x, piece.y, piece.glyph->rect.w, piece.glyph->rect.h};
    transform(r, piece);
    r.x += x;
    r.y += y;
    if (skip) continue;
    drawPiece(piece, r);
    ++count;
  }
  return count;
}
