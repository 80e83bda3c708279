// The replay recorder's cost: idle copies through its wrapper beside bare SDL_RenderCopyEx, and the reference
// company's game screen recorded beside not recorded, with the replay's bytes per minute.
#include "core/GameTime.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Recorder.h"
#include "core/menu/AchievementManager.h"
#include "objects/facility/Facility.h"
#include "objects/world/World.h"
#include "support/ReferenceCompany.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kCopies = 1000000;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 60;
constexpr int kWarmUpFrames = 10;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// 10^6 copies of a 1 x 1 texture, through the idle wrapper and straight to SDL, in alternating rounds.
void idleCopies(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFF0000);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  gRecorder.registerTexture("bench/pixel.png", texture, kReplayTextureLoaded);
  const SDL_Rect src{0, 0, 1, 1}, dst{5, 5, 1, 1};
  const SDL_Point centre{0, 0};
  std::vector<double> wrapped, bare;
  for (int round = 0; round < kRounds; round++) {
    Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kCopies; i++) SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, &centre, SDL_FLIP_NONE);
    bare.push_back(seconds(SDL_GetPerformanceCounter() - start));
    start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kCopies; i++) gRecorder.renderCopyEx(renderer, texture, &src, &dst, 0.0, &centre, SDL_FLIP_NONE);
    wrapped.push_back(seconds(SDL_GetPerformanceCounter() - start));
  }
  const double b = median(bare), w = median(wrapped);
  std::printf("idle renderCopyEx, %d copies (median of %d rounds): wrapper %.1f ms, bare SDL_RenderCopyEx %.1f ms, "
              "ratio %.3fx (target at most 1.02x)\n",
              kCopies, kRounds, w * 1000.0, b * 1000.0, w / b);
  gRecorder.unregisterTexture(texture);
  SDL_DestroyTexture(texture);
}

// One game-screen frame as the game screen draws it: the recorded clear, the world's update and drawing, the
// recorded present.
void gameFrame(World& world, Camera& camera, SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  gRecorder.renderClear(renderer);
  const float dt = 1.0f / 60.0f;
  world.realTime += static_cast<double>(dt);
  world.update(dt);
  world.draw(&camera, dt);
  gRecorder.renderPresent(renderer);
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string home = (std::filesystem::temp_directory_path() / "varnhollow-replay-bench").string();
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::printf("cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  idleCopies(renderer);
  {
    AchievementManager achievements;
    JoystickTable joysticks;
    auto assets = std::make_unique<AssetManager>(renderer, false);
    assets->achievementManager = &achievements;
    auto program = std::make_unique<Main>(renderer, kWidth, kHeight, &joysticks, false, assets.get());
    loadGameSettings(assets.get(), getSettings());
    assets->imageManager.initData();
    program->init();
    Camera& camera = program->camera;
    gRandom.seedFrom(reference_company::kSeed);
    auto world = std::make_unique<World>(reference_company::kSeed);
    world->init(assets.get(), nullptr);
    world->camera = &camera;
    std::string error;
    if (!reference_company::build(*world, &error)) {
      std::printf("cannot build the reference company: %s\n", error.c_str());
      return 1;
    }
    reference_company::runUnattended(*world, 1);
    world->screenMode = 0;
    if (Facility* facility = world->globalState.getCurrentFacility()) World::centerFacilityCamera(&camera, *facility);
    for (int i = 0; i < kWarmUpFrames; i++) gameFrame(*world, camera, renderer);

    const std::string replay = home + "/bench.rpl";
    std::vector<double> plain, recorded;
    std::vector<std::string> calls;
    long long recordedFrames = 0;
    double opening = 0;
    for (int round = 0; round < kRounds; round++) {
      Uint64 start = SDL_GetPerformanceCounter();
      for (int i = 0; i < kFramesPerRound; i++) gameFrame(*world, camera, renderer);
      plain.push_back(seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFramesPerRound);
      if (round == 0) {
        if (!gRecorder.startRecording(replay)) return 1;
        gRecorder.stop();
        opening = static_cast<double>(std::filesystem::file_size(replay));
        gRecorder.startRecording(replay);
      } else {
        // One recording over the rounds: it carries on where it left.
        gRecorder.state = Recorder::kRecording;
      }
      start = SDL_GetPerformanceCounter();
      for (int i = 0; i < kFramesPerRound; i++) gameFrame(*world, camera, renderer);
      recorded.push_back(seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFramesPerRound);
      recordedFrames += kFramesPerRound;
      gRecorder.state = Recorder::kIdle;
    }
    gRecorder.state = Recorder::kRecording;
    gRecorder.stop();
    const auto bytes = static_cast<double>(std::filesystem::file_size(replay));
    const double p = median(plain), r = median(recorded);
    std::printf("reference company's game screen %dx%d, %d frames a round (median of %d rounds): recording %.2f ms, "
                "not recording %.2f ms a frame, ratio %.3fx (target at most 1.1x)\n",
                kWidth, kHeight, kFramesPerRound, kRounds, r, p, r / p);
    const double perFrame = (bytes - opening) / static_cast<double>(recordedFrames);
    std::printf("replay: %.0f bytes of opening registrations (%zu textures), then %.0f bytes over %lld frames: %.0f bytes a "
                "frame, %.2f MB a minute at 60 frames a second\n",
                opening, gRecorder.registered.size(), bytes - opening, recordedFrames, perFrame, perFrame * 3600.0 / 1e6);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  std::filesystem::remove_all(home);
  return 0;
}
