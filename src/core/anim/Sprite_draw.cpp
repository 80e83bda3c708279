// People figures drawn through the camera's clipped copies.
#include "core/anim/Sprite.h"

#include "core/Trace.h"
#include "core/gfx/Camera.h"

int Sprite::draw(Camera& camera, SDL_Point anchor, float seconds) {
  TRACE("Sprite::draw");
  if (!texture) return 0;
  // The clock advances by seconds before the frame is picked, so each call moves the animation on.
  // With no texture, the clock does not advance.
  updateDrawCounter(seconds);
  const std::vector<SpriteFrame>* list = currentFrames();
  if (!list || list->empty()) return 0;
  const SpriteFrame& frame = (*list)[static_cast<size_t>(frameIndex(list->size()))];
  const float z = camera.zoom;
  int count = 0;
  for (const SpritePiece& piece : frame) {
    const SDL_Rect src{piece.srcX, piece.srcY, piece.width, piece.height};
    SDL_Rect dst{anchor.x + piece.offsetX, anchor.y + piece.offsetY, piece.width, piece.height};
    // With zoom, each offset is scaled about the anchor, which works out to anchor + offset * z.
    // Example: anchor x 100, offset -32 and zoom 2 give -32 + 68 = 36, which is 100 - 64. Sizes
    // are scaled and then truncated to int.
    if (z != 1.0f) {
      dst.x = static_cast<int>(static_cast<float>(piece.offsetX) * (z - 1.0f) + static_cast<float>(anchor.x + piece.offsetX));
      dst.y = static_cast<int>(static_cast<float>(piece.offsetY) * (z - 1.0f) + static_cast<float>(anchor.y + piece.offsetY));
      dst.w = static_cast<int>(static_cast<float>(piece.width) * z);
      dst.h = static_cast<int>(static_cast<float>(piece.height) * z);
    }
    // Only the copies that renderCropped reports as drawn are counted.
    if (camera.renderCropped(texture, &src, &dst)) ++count;
  }
  return count;
}

int Sprite::drawPose(Camera& camera, int x, int y) {
  TRACE("Sprite::drawPose");
  // Draws the first standing frame, facing direction 0, unscaled and without advancing the clock.
  const std::vector<SpriteFrame>& list = frames[FIGURE_STANDING][0];
  if (!texture || list.empty()) return 0;
  int count = 0;
  for (const SpritePiece& piece : list.front()) {
    const SDL_Rect src{piece.srcX, piece.srcY, piece.width, piece.height};
    const SDL_Rect dst{x + piece.offsetX, y + piece.offsetY, piece.width, piece.height};
    if (camera.renderCropped(texture, &src, &dst)) ++count;
  }
  return count;
}
