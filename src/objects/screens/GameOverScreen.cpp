// The game-over screen's state: activation with its stars or picture slots, the clock, reset and the exit click.
#include "objects/screens/GameOverScreen.h"

#include <cmath>

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

namespace {

// Gives null when there are no assets, or when the collection or the text is not found; every
// caller checks the result before using it.
CachedText* textOf(AssetManager* assets, const char* collection, const std::string& text) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, false) : nullptr;
  return texts ? texts->get(text) : nullptr;
}

// One degree in radians, used to turn a star's index into its angle.
constexpr float kDegree = 0.017453292f;

}  // namespace

// Sets the mode and camera and restarts the timer. The scene mode clears the picture slots; the
// other mode launches the stars.
void GameOverScreen::init(AssetManager* assetManager, Camera* view, int newMode) {
  TRACE("GameOverScreen::init");
  mode = newMode;
  camera = view;
  timer = 0;
  // Assets are only taken when none are set yet, so a later call cannot replace them.
  if (!assets) assets = assetManager;
  titleText = textOf(assets, "twentyone1", translate("GAME OVER"));
  if (titleText) titleText->pinned = true;
  // Without a camera the size is 0 x 0, and every star starts near 0,0.
  int W = camera ? camera->renderWidth : 0, H = camera ? camera->renderHeight : 0;
  if (mode == modeScene) {
    endingText = textOf(assets, "thin16silver", translate("Artificial intelligence by Fish Corporation has taken over the World"));
    // A scale of 0 marks a slot as not yet placed, as distinct from the -1 that placePicture sets
    // when it gives up.
    pictureScale.fill(0);
    points.fill(SDL_Point{0, 0});
  } else {
    endingText = textOf(assets, "thin16silver",
                        translate("Your failure to deliver the messages on time has left this universe in an undefined state"));
    // Star i starts a pixel or so from the centre and moves along i degrees. Speed is scaled by
    // 3.2 across and 1.6 down, so the spread is wider than tall. Its delay is i.
    for (int i = 0; i < kStars; i++) {
      points[i].x = W / 2 - 1 + randomInt(0, 2);
      points[i].y = H / 2 - 1 + randomInt(0, 2);
      float speed = static_cast<float>(randomInt(10, 30));
      float angle = static_cast<float>(i) * kDegree;
      stars[i].vx = std::cos(angle) * speed * 3.2f;
      stars[i].vy = std::sin(angle) * speed * 1.6f;
      stars[i].delay = static_cast<float>(i);
    }
  }
  if (endingText) endingText->pinned = true;
}

void GameOverScreen::reset() {
  camera = nullptr;
  timer = 0;
}

bool GameOverScreen::onMouseAction(int button) {
  // Returns true, meaning stay on this screen, until the screen is finished and the left button is
  // pressed. Then it plays a sound and returns false.
  if (!isFinished() || button != SDL_BUTTON_LEFT) return true;
  // The playSound callback is used first; assets only serve when no callback is set.
  if (playSound) playSound("major");
  else if (assets) assets->playSoundButtonMajor();
  return false;
}

std::string GameOverScreen::exitHint() const { return isFinished() ? translate("Exit to main menu", "imperative") : std::string(); }

// The title is centred on the render size; a missing text gives a 0 x 0 rect at the centre.
SDL_Rect GameOverScreen::titleRect() const {
  int W = camera ? camera->renderWidth : 0, H = camera ? camera->renderHeight : 0;
  int w = titleText ? titleText->width : 0, h = titleText ? titleText->height : 0;
  return SDL_Rect{W / 2 - w / 2, H / 2 - h / 2, w, h};
}

// The ending line starts below the centre by the title's height, directly under the centred title.
SDL_Rect GameOverScreen::endingRect() const {
  int W = camera ? camera->renderWidth : 0, H = camera ? camera->renderHeight : 0;
  int w = endingText ? endingText->width : 0, h = endingText ? endingText->height : 0;
  int titleH = titleText ? titleText->height : 0;
  return SDL_Rect{W / 2 - w / 2, H / 2 + titleH, w, h};
}

// The union of both texts, padded 15 pixels on the left and right and 10 on the top and bottom. A
// 200 x 50 union becomes 230 x 70.
SDL_Rect GameOverScreen::textZone() const {
  SDL_Rect a = titleRect(), b = endingRect(), both;
  SDL_UnionRect(&a, &b, &both);
  return SDL_Rect{both.x - 15, both.y - 10, both.w + 30, both.h + 20};
}

// Each try picks a random scale and a place that may run partly off screen: x ranges from -w to W.
// Places that touch the text zone are rejected.
void GameOverScreen::placePicture(int slot, int pw, int ph, const SDL_Rect& zone, int W, int H) {
  for (int attempt = 0; attempt < kMaxPlacementTries; attempt++) {
    int scale = randomInt(1, 4);
    int w = scale * pw, h = scale * ph;
    int x = randomInt(0, W + w) - w;
    int y = randomInt(0, H + h) - h;
    SDL_Rect picture{x, y, w, h};
    if (SDL_HasIntersection(&picture, &zone)) continue;
    points[slot] = SDL_Point{x, y};
    pictureScale[slot] = scale;
    return;
  }
  pictureScale[slot] = -1;  // no free place: the slot stays empty and is not tried again
}
