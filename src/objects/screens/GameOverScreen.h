// The ending of a lost scenario: a bursting star field or a scene of pictures around "GAME OVER", then a click back to the menu.
#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <string>

class AssetManager;
class CachedText;
class Camera;

class GameOverScreen {
public:
  // Two full turns of one degree each.
  static constexpr int kStars = 720;
  // A picture is placed at most this many times before its slot stays empty (a text zone covering the screen).
  static constexpr int kMaxPlacementTries = 200;

  enum Mode : int { modeStarField = 0, modeScene = 1 };

  struct Star {
    float vx = 0;
    float vy = 0;
    float delay = 0;
  };

  // Activates the screen on the camera in a mode (modeStarField or modeScene).
  void init(AssetManager* assets, Camera* camera, int mode);
  bool isActive() const { return camera != nullptr; }
  bool isFinished() const { return timer > 5.0f; }
  void reset();
  int draw(float dt);
  int drawStarField(float dt);
  int drawScene(float dt);
  // One pointer event while active: false (back to the menu) only for a left click once finished.
  bool onMouseAction(int button);
  // The hint of the left button: "Exit to main menu" once finished, empty before.
  std::string exitHint() const;
  // The rectangle around both texts that no picture may touch, for a screen of W x H.
  SDL_Rect textZone() const;
  // Sounds by name for tests; empty plays the asset manager's.
  std::function<void(const std::string& sound)> playSound;

  AssetManager* assets = nullptr;  // not owned
  Camera* camera = nullptr;        // not owned; set while active
  CachedText* titleText = nullptr;   // owned by its text collection
  CachedText* endingText = nullptr;  // owned by its text collection
  int mode = modeStarField;
  std::array<Star, kStars> stars{};
  std::array<SDL_Point, kStars> points{};
  std::array<int, kStars> pictureScale{};  // 1 to 4 once placed, 0 not yet, -1 no free place found
  float timer = 0;

  // Places a slot's picture of pw x ph clear of the zone on the screen of W x H (bounded tries; -1 scale on failure).
  void placePicture(int slot, int pw, int ph, const SDL_Rect& zone, int W, int H);

private:
  SDL_Rect titleRect() const;
  SDL_Rect endingRect() const;
};
