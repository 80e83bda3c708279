// The game-over screen on a software renderer: stars, clocks, the picture scene clear of the text, exit and reset.
#include "objects/screens/GameOverScreen.h"

#include <gtest/gtest.h>

#include "core/Random.h"
#include "core/gfx/Camera.h"

namespace {

class GameOver : public ::testing::Test {
protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 400, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    camera = std::make_unique<Camera>(renderer, 640, 400);
    gRandom.seedFrom(7);
    screen.playSound = [this](const std::string& name) { sounds.push_back(name); };
  }
  void TearDown() override {
    camera.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Camera> camera;
  GameOverScreen screen;
  std::vector<std::string> sounds;
};

TEST_F(GameOver, StarFieldBurstsFromTheCentre) {
  EXPECT_FALSE(screen.isActive());
  screen.init(nullptr, camera.get(), GameOverScreen::modeStarField);
  ASSERT_TRUE(screen.isActive());
  for (int i = 0; i < GameOverScreen::kStars; i++) {
    EXPECT_LE(std::abs(screen.points[i].x - 320), 1);
    EXPECT_LE(std::abs(screen.points[i].y - 200), 1);
    EXPECT_EQ(screen.stars[i].delay, static_cast<float>(i));
  }
  // One degree apart: star 0 goes right, star 90 goes down, at the same speed factor twice as wide as high.
  EXPECT_GT(screen.stars[0].vx, 0);
  EXPECT_NEAR(screen.stars[0].vy, 0, 1e-3);
  EXPECT_NEAR(screen.stars[90].vx, 0, 1e-3);
  EXPECT_GT(screen.stars[90].vy, 0);
  SDL_Point start0 = screen.points[0], start719 = screen.points[719];
  // A zero frame time counts as 16 ms, on the doubled clock; every draw is one point array of 720 pixels.
  EXPECT_EQ(screen.draw(0.0f), 720);
  EXPECT_NEAR(screen.timer, 0.032f, 1e-6);
  EXPECT_EQ(screen.points[0].x, static_cast<int>(start0.x + screen.stars[0].vx));
  EXPECT_EQ(screen.points[719].x, start719.x);
  // Star 719 waits about a second; stars leaving the screen come back to the exact centre.
  int frames = 0;
  while (screen.stars[719].delay > 0 && frames < 200) {
    screen.drawStarField(0.016f);
    frames++;
  }
  EXPECT_NEAR(frames, 64, 2);
  for (int f = 0; f < 30; f++) screen.drawStarField(0.016f);
  bool someRestarted = false;
  for (const SDL_Point& p : screen.points) {
    EXPECT_TRUE(p.x >= 0 && p.x < 640 && p.y >= 0 && p.y < 400);
    someRestarted |= p.x == 320 && p.y == 200;
  }
  EXPECT_TRUE(someRestarted);
}

TEST_F(GameOver, ExitOnlyOnceFinishedThenReset) {
  screen.init(nullptr, camera.get(), GameOverScreen::modeStarField);
  // The star field's doubled clock finishes after about 2.5 seconds.
  for (int f = 0; f < 150; f++) screen.draw(0.016f);
  EXPECT_FALSE(screen.isFinished());
  EXPECT_TRUE(screen.onMouseAction(SDL_BUTTON_LEFT));
  EXPECT_EQ(screen.exitHint(), "");
  EXPECT_TRUE(sounds.empty());
  for (int f = 0; f < 20; f++) screen.draw(0.016f);
  EXPECT_TRUE(screen.isFinished());
  EXPECT_EQ(screen.exitHint(), "Exit to main menu");
  EXPECT_TRUE(screen.onMouseAction(0));
  EXPECT_TRUE(screen.onMouseAction(SDL_BUTTON_RIGHT));
  EXPECT_FALSE(screen.onMouseAction(SDL_BUTTON_LEFT));
  EXPECT_EQ(sounds, std::vector<std::string>{"major"});
  screen.reset();
  EXPECT_FALSE(screen.isActive());
  EXPECT_EQ(screen.timer, 0);
  EXPECT_FALSE(screen.isFinished());
}

TEST_F(GameOver, ScenePicturesStayClearOfTheTextAndStopDrawing) {
  screen.init(nullptr, camera.get(), GameOverScreen::modeStarField);
  screen.draw(0.016f);
  // A later activation in the other mode starts with empty slots, on a clock at normal speed.
  screen.init(nullptr, camera.get(), GameOverScreen::modeScene);
  for (int s : screen.pictureScale) ASSERT_EQ(s, 0);
  EXPECT_EQ(screen.draw(0.0f), 1);  // 0.016 s: 1 picture of 720 over 6 seconds
  EXPECT_EQ(screen.pictureScale[0] > 0, true);
  float t = screen.timer;
  int n = 0;
  while (t < 6.1f) {
    n = screen.drawScene(0.1f);
    t = screen.timer;
  }
  EXPECT_EQ(n, 720);
  SDL_Rect zone = screen.textZone();
  for (int i = 0; i < GameOverScreen::kStars; i++) {
    int scale = screen.pictureScale[i];
    ASSERT_GE(scale, 1);
    ASSERT_LE(scale, 4);
    SDL_Rect picture{screen.points[i].x, screen.points[i].y, scale, scale};  // 1 x 1 picture without assets
    EXPECT_FALSE(SDL_HasIntersection(&picture, &zone)) << i;
  }
  // Once all are placed no more random numbers are drawn.
  MersenneTwister before = gRandom;
  screen.drawScene(0.1f);
  EXPECT_EQ(randomInt(0, 1000000), randomInt(0, 1000000, &before));
}

TEST_F(GameOver, PlacementGivesUpWhenTheTextCoversEverything) {
  screen.init(nullptr, camera.get(), GameOverScreen::modeScene);
  // A big picture and a zone over the whole screen: no place exists.
  screen.placePicture(3, 40, 30, SDL_Rect{-1000, -1000, 3000, 3000}, 640, 400);
  EXPECT_EQ(screen.pictureScale[3], -1);
  // A real zone with a large picture still places it clear of the zone.
  SDL_Rect zone{200, 150, 240, 100};
  for (int slot = 0; slot < 50; slot++) {
    screen.placePicture(slot, 40, 30, zone, 640, 400);
    int scale = screen.pictureScale[slot];
    if (scale < 0) continue;
    SDL_Rect picture{screen.points[slot].x, screen.points[slot].y, 40 * scale, 30 * scale};
    EXPECT_FALSE(SDL_HasIntersection(&picture, &zone)) << slot;
  }
}

}  // namespace
