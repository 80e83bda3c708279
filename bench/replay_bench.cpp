// The replay recorder's cost: idle copies through its wrapper beside bare SDL_RenderCopyEx, and the reference
// company's game screen recorded beside not recorded, with the replay's bytes per minute.
#include "BenchGame.h"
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
#include <ctime>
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

// Converts performance-counter ticks to seconds by dividing by the counter's frequency: 3,000,000
// ticks at a 10 MHz counter give 0.3 s.
double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// This thread's processor time in seconds: what the loop itself cost, without the time others ran on a shared
// machine.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Expects a non-empty vector; every caller here passes one with kRounds entries.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // For an even count this takes the upper of the two middle values; with kRounds = 5 it is index
  // 2 of the sorted five, the third.
  return v[v.size() / 2];
}

// 10^6 copies of a 1 x 1 texture, through the idle wrapper and straight to SDL, in alternating rounds.
void idleCopies(SDL_Renderer* renderer) {
  // A one-pixel texture keeps the drawing itself as small as it can be, so the timings show the
  // cost of the call path. The surface is freed once the texture has been made from it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFF0000);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  // Registered before any copy and unregistered before the texture is destroyed at the end of the
  // function.
  gRecorder.registerTexture("bench/pixel.png", texture, kReplayTextureLoaded);
  const SDL_Rect src{0, 0, 1, 1}, dst{5, 5, 1, 1};
  const SDL_Point centre{0, 0};
  std::vector<double> wrapped, bare;
  // The two loops take turns at going first, so neither gains from a warmer cache or a quieter machine.
  std::vector<double> wrappedCpu, bareCpu;
  for (int round = 0; round < 2 * kRounds; round++) {
    // Traced for rounds 0 to 9, this gives wrapper, bare, bare, wrapper, wrapper, bare, bare,
    // wrapper, wrapper, bare. Each side gets kRounds rounds, and each pair of rounds swaps which
    // side runs first.
    const bool throughWrapper = (round % 2 == 0) == (round / 2 % 2 == 0);
    const Uint64 start = SDL_GetPerformanceCounter();
    const double cpuStart = threadSeconds();
    if (throughWrapper) {
      for (int i = 0; i < kCopies; i++) gRecorder.renderCopyEx(renderer, texture, &src, &dst, 0.0, &centre, SDL_FLIP_NONE);
    } else {
      for (int i = 0; i < kCopies; i++) SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, &centre, SDL_FLIP_NONE);
    }
    (throughWrapper ? wrappedCpu : bareCpu).push_back(threadSeconds() - cpuStart);
    (throughWrapper ? wrapped : bare).push_back(seconds(SDL_GetPerformanceCounter() - start));
  }
  // The ratio that is held to the target is the one taken from fastest processor time. Wall-clock
  // figures are printed beside it.
  std::printf("idle renderCopyEx, %d copies, fastest of %d rounds each: wrapper %.1f ms, bare SDL_RenderCopyEx %.1f ms of "
              "processor time, ratio %.3fx (target at most 1.02x); wall clock %.1f ms and %.1f ms, ratio %.3fx\n",
              kCopies, kRounds, fastest(wrappedCpu) * 1000.0, fastest(bareCpu) * 1000.0, fastest(wrappedCpu) / fastest(bareCpu),
              fastest(wrapped) * 1000.0, fastest(bare) * 1000.0, fastest(wrapped) / fastest(bare));
  gRecorder.unregisterTexture(texture);
  SDL_DestroyTexture(texture);
}

// One game-screen frame as the game screen draws it: the recorded clear, the world's update and drawing, the
// recorded present.
void gameFrame(World& world, Camera& camera, SDL_Renderer* renderer) {
  // The clear colour is set before the recorded clear, so the clear uses it.
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  gRecorder.renderClear(renderer);
  // A fixed step of 1/60 s. realTime advances by the same amount, so the world moves as if it ran
  // at 60 frames a second, whatever the real speed.
  const float dt = 1.0f / 60.0f;
  world.realTime += static_cast<double>(dt);
  world.update(dt);
  world.draw(&camera, dt);
  gRecorder.renderPresent(renderer);
}

}  // namespace

int main() {
  // Returns the temporary home directory, or an empty string when the start fails.
  const std::string home = startBenchSdl("varnhollow-replay-bench", false, true);
  if (home.empty()) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  // The software renderer draws into the target surface, so the benchmark needs no window or GPU.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  // Runs before any recording has been started.
  idleCopies(renderer);
  {
    // This scope ensures the bench program and the world are destroyed before the renderer and the
    // surface they draw on.
    BenchProgram bench(renderer, kWidth, kHeight);
    AssetManager* assets = bench.assets.get();
    Camera& camera = bench.program->camera;
    // The global random source and the world take the same seed, so each run builds the same
    // company.
    gRandom.seedFrom(reference_company::kSeed);
    auto world = std::make_unique<World>(reference_company::kSeed);
    world->init(assets, nullptr);
    world->camera = &camera;
    std::string error;
    if (!reference_company::build(*world, &error)) {
      std::printf("cannot build the reference company: %s\n", error.c_str());
      return 1;
    }
    reference_company::runUnattended(*world, 1);
    world->screenMode = 0;
    if (Facility* facility = world->globalState.getCurrentFacility()) World::centerFacilityCamera(&camera, *facility);
    // The warm-up frames are excluded from timing, so first-frame costs do not land in a measured
    // round.
    for (int i = 0; i < kWarmUpFrames; i++) gameFrame(*world, camera, renderer);

    const std::string replay = home + "/bench.rpl";
    std::vector<double> plain, recorded, plainCpu, recordedCpu;
    long long recordedFrames = 0;
    double opening = 0;
    // The opening registrations alone, then one recording over every recorded round: between them it waits.
    if (!gRecorder.startRecording(replay)) return 1;
    gRecorder.stop();
    opening = static_cast<double>(std::filesystem::file_size(replay));
    // Recording restarts into the same file, but the state is forced to idle so that nothing is
    // written until a recorded round.
    gRecorder.startRecording(replay);
    gRecorder.state = Recorder::kIdle;
    for (int round = 0; round < 2 * kRounds; round++) {
      const bool recording = (round % 2 == 0) == (round / 2 % 2 == 0);
      // Flipping the state, instead of starting and stopping, lets every recorded round append to
      // the one file, while the plain rounds write nothing.
      gRecorder.state = recording ? Recorder::kRecording : Recorder::kIdle;
      const Uint64 start = SDL_GetPerformanceCounter();
      const double cpuStart = threadSeconds();
      for (int i = 0; i < kFramesPerRound; i++) gameFrame(*world, camera, renderer);
      (recording ? recordedCpu : plainCpu).push_back((threadSeconds() - cpuStart) * 1000.0 / kFramesPerRound);
      (recording ? recorded : plain).push_back(seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFramesPerRound);
      if (recording) recordedFrames += kFramesPerRound;
      gRecorder.state = Recorder::kIdle;
    }
    gRecorder.state = Recorder::kRecording;
    gRecorder.stop();
    const auto bytes = static_cast<double>(std::filesystem::file_size(replay));
    const double p = median(plainCpu), r = median(recordedCpu);
    std::printf("reference company's game screen %dx%d, %d frames a round, median of %d rounds each: recording %.2f ms, "
                "not recording %.2f ms of processor time a frame, ratio %.3fx (target at most 1.1x); wall clock %.2f ms "
                "and %.2f ms, ratio %.3fx\n",
                kWidth, kHeight, kFramesPerRound, kRounds, r, p, r / p, median(recorded), median(plain),
                median(recorded) / median(plain));
    // The opening bytes are subtracted, leaving only the frames. With five recorded rounds of 60
    // frames, the divisor is 300.
    const double perFrame = (bytes - opening) / static_cast<double>(recordedFrames);
    // A minute at 60 frames a second is 3600 frames, so 1000 bytes a frame prints as 3.60 MB a
    // minute.
    std::printf("replay: %.0f bytes of opening registrations (%zu textures), then %.0f bytes over %lld frames: %.0f bytes a "
                "frame, %.2f MB a minute at 60 frames a second\n",
                opening, gRecorder.registered.size(), bytes - opening, recordedFrames, perFrame, perFrame * 3600.0 / 1e6);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  // Removes the temporary home directory and, with it, the replay file.
  std::filesystem::remove_all(home);
  return 0;
}
