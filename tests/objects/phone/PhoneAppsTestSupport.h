// Shared by the phone app tests: a new North America game on a software canvas with the game's fonts, its phone
// drawn frame by frame with a given pointer, and a search of the display for what the drawing reports hovered.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GameFonts.h"
#include "core/mods/ModTestSupport.h"
#include "objects/phone/Phone.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/World.h"
#include "support/SdlForTests.h"

namespace phone_test {

class PhoneAppsRig : public ::testing::Test {
protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;
  static constexpr float kFrame = 0.02f;
  // Outside the phone.
  static constexpr SDL_Point kNowhere{1200, 790};

  void SetUp() override {
    sdl_for_tests::start(SDL_INIT_EVENTS);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<AssetManager>(renderer, false);
    camera = std::make_unique<Camera>(renderer, kWidth, kHeight);
    assets->camera = camera.get();
    assets->imageManager.initData();
    assets->soundAsked = [this](const std::string& name) { sounds.push_back(name); };
    loadGameFonts(assets.get(), camera.get());
    world = std::make_unique<World>(20101u);
    world->achieve = [](const std::string&) { return true; };
    world->camera = camera.get();
    world->init(assets.get(), nullptr);
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 0) world->startNewScenario(*button);
    world->globalState.profile.playerSecret = "a rig in the attic";
    world->preferencesUI.close();
    world->screenMode = 0;
  }
  void TearDown() override {
    world.reset();
    assets.reset();
    camera.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  Phone& phone() { return world->phone; }
  // A pointer event handed to the phone as the game screen hands it.
  bool phonePointer(SDL_Point p, int button) {
    WindowContext context = world->windowContext();
    return world->phone.onPointer(p, button, context);
  }
  GlobalState& state() { return world->globalState; }
  PhoneContact& contact(size_t i) { return *state().scenario.contacts.at(i); }

  // A contact of the test's own, appended to the company's list (its index is the list's size before).
  PhoneContact& addContact(const std::string& name) {
    auto made = std::make_unique<PhoneContact>(assets.get());
    made->name = name;
    made->atlas = "pack.png";
    made->image = "phone/pops";
    state().scenario.contacts.push_back(std::move(made));
    return *state().scenario.contacts.back();
  }
  // The phone open on a conversation, as the world opens it.
  void openConversation(PhoneContact& c) {
    world->showPhone(screenMessages, 0);
    phone().setScreen(screenMessages);
    phone().setCurrentContact(&c);
  }
  // One drawn frame of the phone with the pointer at p; render operations.
  int frame(SDL_Point p = kNowhere, float dt = kFrame) {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    phone().prepare(camera.get(), p, dt);
    int count = phone().drawMainPanel();
    count += phone().drawCloseButton();
    return count;
  }
  // Frames until the phone's opening animation has ended.
  void settle() {
    for (int i = 0; i < 40; i++) frame();
  }
  // Walks down the display's middle column until the drawing reports what is looked for; {-1, -1} when nothing
  // does. Every control of these apps spans the middle of the display.
  SDL_Point find(const std::function<bool()>& hovered, int step = 3) {
    const SDL_Rect d = phone().screenRect;
    const int x = d.x + d.w / 2;
    for (int y = d.y; y < d.y + d.h; y += step) {
      frame({x, y}, 0);
      if (hovered()) return {x, y};
    }
    return {-1, -1};
  }
  int soundCount(const std::string& name) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == name;
    return n;
  }

  modtest::TempUserHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<World> world;
  std::vector<std::string> sounds;
};

}  // namespace phone_test
