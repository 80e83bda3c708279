// Shared by the phone app tests: a software canvas with the game's fonts, the phone drawn frame by frame with a
// given pointer and a search of the display for what the drawing reports hovered (PhoneDisplayRig, whoever holds
// the phone); and a new game's company (North America unless a test starts another region) with the phone and a
// recording host in place of the game screen (PhoneCanvasRig), so the phone's tests link the ui layer alone.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../windows/StartedCompany.h"
#include "core/mods/ModTestSupport.h"
#include "objects/company/GlobalState.h"
#include "objects/phone/Phone.h"
#include "objects/story/PhoneContact.h"
#include "support/SoftwareCanvas.h"

namespace phone_test {

class PhoneDisplayRig : public ::testing::Test, protected sdl_for_tests::SoftwareCanvas {
protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;
  static constexpr float kFrame = 0.02f;
  // Outside the phone.
  static constexpr SDL_Point kNowhere{1200, 790};

  // Who holds the phone and the company, and what a window is handed for one call.
  virtual Phone& phone() = 0;
  virtual GlobalState& state() = 0;
  virtual WindowContext phoneContext() = 0;

  // The canvas, the assets with the game's fonts, the camera; the sounds asked for are kept.
  void startCanvas() {
    openCanvas(kWidth, canvasHeight, Pointer::none);
    assets->soundAsked = [this](const std::string& name) { sounds.push_back(name); };
  }
  void stopCanvas() {
    closeCanvas();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // A pointer event handed to the phone as the game screen hands it.
  bool phonePointer(SDL_Point p, int button) {
    WindowContext context = phoneContext();
    return phone().onPointer(p, button, context);
  }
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
  // One drawn frame of the phone with the pointer at p; render operations.
  int frame(SDL_Point p = kNowhere, float dt = kFrame) {
    clear();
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

  // The canvas's height: the game's 800 unless a fixture's constructor asks for another.
  int canvasHeight = kHeight;
  modtest::TempUserHome home;
  std::vector<std::string> sounds;
};

// A new North America game's company as the game starts it, its phone, and a recording host; another region's on
// request.
class PhoneCanvasRig : public PhoneDisplayRig, protected window_test::StartedCompany {
protected:
  void SetUp() override {
    startCanvas();
    startCompany(assets.get());
    makePhone();
  }
  void TearDown() override {
    shown.reset();
    stopCompany();
    stopCanvas();
  }
  Phone& phone() override { return *shown; }
  GlobalState& state() override { return *company; }
  WindowContext phoneContext() override { return windowContextOn(assets.get()); }
  // A new game of the region in place of the running one, with a phone of its own.
  void restartCompany(int region) {
    shown.reset();
    stopCompany();
    startCompany(assets.get(), region);
    makePhone();
  }
  // A phone not yet shown, which grants every achievement it asks for.
  void makePhone() {
    shown = std::make_unique<Phone>();
    shown->achieve = [](const std::string&) { return true; };
  }
  // The phone shown on the screen, as the game screen opens it.
  void openPhone(int screen) {
    shown->show(company.get(), assets.get());
    shown->setScreen(screen);
  }
  // The phone open on a conversation, as the game screen opens it.
  void openConversation(PhoneContact& c) {
    openPhone(screenMessages);
    shown->setCurrentContact(&c);
  }

  std::unique_ptr<Phone> shown;
};

}  // namespace phone_test
