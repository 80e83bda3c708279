// Frame time of the phone's messages screen over the longest conversations the stories make: the Latin America
// scammer read to his end with every fee paid, and detective Ramirez paid for twenty years; with the glyphs laid
// out per frame (none in a steady frame: every line is laid out once, when it first shows).
#include "BenchGame.h"
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"
#include "core/menu/AchievementManager.h"
#include "objects/company/GlobalState.h"
#include "objects/phone/Phone.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/World.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kFrames = 200;
// Longer than the 2 s after which a finished conversation shows its contact offline (laid out once then).
constexpr int kWarmUpFrames = 150;
constexpr float kFrameSeconds = 0.016f;
constexpr int kPaidYears = 20;

// Glyph lookups of text layout: the link sends every call from another file through the wrapper below.
long glyphLookups = 0;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

extern "C" Glyph* __real__ZN9FontAtlas22getGlyphWithoutTextureERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    FontAtlas* atlas, const std::string& text);
extern "C" Glyph* __wrap__ZN9FontAtlas22getGlyphWithoutTextureERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    FontAtlas* atlas, const std::string& text) {
  glyphLookups++;
  return __real__ZN9FontAtlas22getGlyphWithoutTextureERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(atlas, text);
}

namespace {

// The scammer's thread as a player who pays every fee reads it: always the payment, else the first answer.
void readScammer(PhoneContact& scammer) {
  scammer.history.push_back(scammer.events.at(0).firstMessage);
  scammer.events.clear();
  while (!scammer.history.back()->replies.empty()) {
    PhoneMessage* next = scammer.history.back()->replies.front();
    for (PhoneMessage* option : scammer.history.back()->replies)
      if (option->type == msgPayment) next = option;
    scammer.history.push_back(next);
  }
}

// Twenty yearly demands, each paid and thanked.
void payDetective(PhoneContact& detective) {
  detective.events.clear();
  detective.history.push_back(detective.all.front().get());
  for (int year = 2017; year < 2017 + kPaidYears; year++) {
    while (!detective.history.back()->replies.empty()) detective.history.push_back(detective.history.back()->replies.front());
    detective.setupRamirezNext(year);
    detective.history.push_back(detective.history.back()->replies.front());  // the thanks
    detective.linkConversation(detective.events.back().firstMessage);
    detective.events.clear();
  }
  while (!detective.history.back()->replies.empty()) detective.history.push_back(detective.history.back()->replies.front());
}

struct Figures {
  size_t lines = 0;
  long warmLookups = 0;
  double ms = 0;
  double lookupsPerFrame = 0;
};

Figures measure(World& world, Camera& camera, SDL_Renderer* renderer, PhoneContact& contact) {
  Figures f;
  f.lines = contact.history.size();
  Phone& phone = world.phone;
  world.showPhone(6, 0);
  phone.setScreen(6);
  phone.setCurrentContact(&contact);
  const SDL_Point pointer{kWidth - 10, kHeight - 10};
  auto frame = [&] {
    SDL_RenderClear(renderer);
    phone.prepare(&camera, pointer, kFrameSeconds);
    phone.drawMainPanel();
    SDL_RenderPresent(renderer);
  };
  glyphLookups = 0;
  for (int i = 0; i < kWarmUpFrames; i++) frame();
  f.warmLookups = glyphLookups;
  glyphLookups = 0;
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) frame();
  f.ms = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  f.lookupsPerFrame = static_cast<double>(glyphLookups) / kFrames;
  return f;
}

}  // namespace

int main() {
  if (startBenchSdl("varnhollow-phone-bench").empty()) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) {
    std::printf("cannot make a renderer: %s\n", SDL_GetError());
    return 1;
  }
  {
    BenchProgram bench(renderer, kWidth, kHeight);
    AssetManager* assets = bench.assets.get();
    Camera& camera = bench.program->camera;
    auto world = std::make_unique<World>(7u);
    world->init(assets, nullptr);
    world->camera = &camera;
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 1) {
        world->startNewScenario(*button);
        break;
      }
    world->screenMode = 0;
    world->globalState.profile.playerSecret = "Pedro";
    ContactList& contacts = world->globalState.scenario.contacts;
    if (contacts.size() < 3) {
      std::printf("the Latin America story has no scammer\n");
      return 1;
    }
    readScammer(*contacts[2]);
    payDetective(*contacts[1]);
    std::printf("%d frames a case after %d warm-up frames, software renderer %dx%d\n", kFrames, kWarmUpFrames, kWidth, kHeight);
    std::printf("%-30s %6s %14s %10s %16s\n", "conversation", "lines", "warm-up glyphs", "ms/frame", "glyphs per frame");
    for (size_t index : {size_t{2}, size_t{1}}) {
      Figures f = measure(*world, camera, renderer, *contacts[index]);
      std::printf("%-30s %6zu %14ld %10.3f %16.2f\n", index == 2 ? "scammer, every fee paid" : "detective, paid 20 years", f.lines,
                  f.warmLookups, f.ms, f.lookupsPerFrame);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
