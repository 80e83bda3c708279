// The bankruptcy screen: "GAME OVER" and a banknote that drops into place and then flies apart in spinning pieces.
#include "objects/world/World.h"

#include "core/Easing.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Texture.h"

namespace {

// The note falls for 2.9 seconds from 200 pixels above its place, in pieces of 25 x 25 pixels.
constexpr float kFallSeconds = 2.9f;
constexpr float kFallHeight = 200;
constexpr int kPiece = 25;
// Once it has landed the pieces fly away from the screen centre: x faster than y, spinning 93 degrees a second.
constexpr float kFlyX = 4;
constexpr float kFlyY = 2.25f;
constexpr double kSpinDegrees = 93;

}  // namespace

int World::drawBankrupt(Camera* view, float dt) {
  TRACE("World::drawBankrupt");
  bankruptcyTimer += dt;
  const float t = bankruptcyTimer;
  const float a = t - kFallSeconds;
  if (!view || !view->renderer) return 0;
  SDL_SetRenderDrawColor(view->renderer, 0, 0, 0, 255);
  SDL_RenderClear(view->renderer);
  const int w = view->renderWidth, h = view->renderHeight;
  int ops = 0;
  if (CachedTextCollection* texts = assets ? assets->getCachedTexts("twentyone1", true) : nullptr)
    if (CachedText* text = texts->get(translate("GAME OVER"))) text->draw(w / 2 - text->width / 2, h / 2 - text->height / 2);
  ops += 1;
  Texture* note = assets ? assets->getTexture("btcnote.png") : nullptr;
  if (!note || !note->texture) return ops;
  const int pw = note->getWidth(), ph = note->getHeight();
  const int ox = w / 2 - pw / 2, oy = h / 2 - ph / 2;
  const SDL_Point pivot{12, 12};
  for (int i = 0; i < pw; i += kPiece) {
    for (int j = 0; j < ph; j += kPiece) {
      const SDL_Rect source{i, j, kPiece, kPiece};
      const int px = ox + i, py = oy + j;
      SDL_Rect destination{px, py, kPiece, kPiece};
      double angle = 0;
      if (a <= 0) {
        destination.y = static_cast<int>(static_cast<float>(py) - easeInSine((kFallSeconds - t) / kFallSeconds) * kFallHeight);
      } else {
        float dx = static_cast<float>(px - w / 2), dy = static_cast<float>(py - h / 2);
        if (dx == 0) dx = 1;
        if (dy == 0) dy = 1;
        destination.x = static_cast<int>(dx * a * kFlyX + static_cast<float>(px));
        destination.y = static_cast<int>(dy * a * kFlyY + static_cast<float>(py));
        angle = static_cast<double>(a) * kSpinDegrees;
      }
      SDL_RenderCopyEx(view->renderer, note->texture, &source, &destination, angle, &pivot, SDL_FLIP_NONE);
      ops += 1;
    }
  }
  return ops;
}
