// Drawing the game-over screen: the colour-cycling star field, the scene of pictures and the two texts.
#include "objects/screens/GameOverScreen.h"

#include <algorithm>

#include "core/RectColor.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

namespace {

// A frame time below this is taken as one frame at 60 per second.
constexpr float kShortestFrame = 0.005f;
constexpr float kDefaultFrame = 0.016f;
// Stars start moving this many per second; pictures appear over this many seconds.
constexpr float kStarLaunchRate = 700.0f;
constexpr float kSceneSeconds = 6.0f;

void clearBlack(Camera* camera) {
  SDL_SetRenderDrawColor(camera->renderer, 0, 0, 0, 255);
  SDL_RenderClear(camera->renderer);
}

}  // namespace

int GameOverScreen::draw(float dt) {
  TRACE("GameOverScreen::draw");
  if (!camera) return 0;
  if (dt < kShortestFrame) dt = kDefaultFrame;
  int ops = mode == modeScene ? drawScene(dt) : drawStarField(dt);
  SDL_Rect title = titleRect(), ending = endingRect();
  if (titleText) ops += titleText->draw(title.x, title.y);
  if (endingText) ops += endingText->draw(ending.x, ending.y);
  return ops;
}

int GameOverScreen::drawStarField(float dt) {
  TRACE("GameOverScreen::drawStarField");
  int W = camera->renderWidth, H = camera->renderHeight;
  clearBlack(camera);
  timer += 2 * dt;
  SDL_Color color{0, 255, 0, 255};
  cycleColor(color, 0.3, 0.3, 0.3, 0, 2, 4, 128, 127, timer);
  color.g = 255;
  color.a = 255;
  for (int i = 0; i < kStars; i++) {
    Star& star = stars[i];
    SDL_Point& p = points[i];
    if (star.delay > 0) {
      star.delay -= dt * kStarLaunchRate;
    } else {
      p.x = static_cast<int>(static_cast<float>(p.x) + star.vx);
      p.y = static_cast<int>(static_cast<float>(p.y) + star.vy);
    }
    if (p.x < 0 || p.x >= W || p.y < 0 || p.y >= H) p = SDL_Point{W / 2, H / 2};
  }
  SDL_SetRenderDrawColor(camera->renderer, color.r, color.g, color.b, color.a);
  SDL_RenderDrawPoints(camera->renderer, points.data(), kStars);
  return kStars;
}

int GameOverScreen::drawScene(float dt) {
  TRACE("GameOverScreen::drawScene");
  int W = camera->renderWidth, H = camera->renderHeight;
  clearBlack(camera);
  timer += dt;
  AtlasImage* fish = assets ? assets->getAtlasImage("build.png", "fish") : nullptr;
  int pw = fish ? std::max(fish->w, 1) : 1, ph = fish ? std::max(fish->h, 1) : 1;
  SDL_Rect zone = textZone();
  // The ending text is drawn over the scene by draw(); no picture is placed in its zone.
  int n = std::min(static_cast<int>(timer * kStars / kSceneSeconds), static_cast<int>(kStars));
  if (n < 1) return 0;
  for (int i = 0; i < n; i++) {
    if (pictureScale[i] == 0) placePicture(i, pw, ph, zone, W, H);
    int scale = pictureScale[i];
    if (scale <= 0 || !fish || !fish->texture) continue;
    SDL_Rect src{fish->x, fish->y, fish->w, fish->h};
    SDL_Rect dst{points[i].x, points[i].y, scale * pw, scale * ph};
    SDL_RenderCopy(camera->renderer, fish->texture, &src, &dst);
  }
  return n;
}
