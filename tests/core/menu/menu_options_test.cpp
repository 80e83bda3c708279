// Menu option values: value names, the live setters and what they store, across a restart.
#include "core/menu/Menu.h"

#include "core/Settings.h"
#include "core/Translator.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a Menu whose current page, 32, holds one item; the setters below write their
// shown value into that item, which the tests then read.
class MenuOptions : public ::testing::Test {
protected:
  void SetUp() override {
    // A 64x64 RGBA surface backs a software renderer, so no window or GPU is needed to build the
    // AssetManager.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    menu.assets = assets;
    // The current page is set to 32 and the item is added on page 32, so it is the item the
    // setters find and update.
    menu.currentMenu = 32;
    item = menu.addMenu(32, 33, "Option", "");
    item->leftRight = 100;
  }
  void TearDown() override {
    // The pointer is cleared before the delete because the Menu member is destroyed after TearDown
    // and would otherwise still hold freed assets.
    menu.assets = nullptr;
    delete assets;
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The free name functions return small-capital text, so their expected names go through the same
  // conversion.
  std::string caps(const std::string& t) { return gTranslator.toSmallCaps(t); }
  // Declared first, the temporary home is built before the Menu and destroyed after it, so every
  // setting read or written here goes to it.
  TempHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  Menu menu;
  MenuItem* item = nullptr;
};

}  // namespace

TEST_F(MenuOptions, ValueNamesAndTheirFallbacks) {
  // Each value is paired with its expected name; 7 lies outside 0 to 3 and must fall back to
  // "never".
  struct {
    int value;
    const char* text;
  } autosave[] = {{0, "never"}, {1, "start of month"}, {2, "start of quarter"}, {3, "start of year"}, {7, "never"}};
  for (auto& c : autosave) {
    assets->autosaveFrequency = c.value;
    EXPECT_EQ(menu.getAutosaveFrequency(), c.text) << c.value;
  }
  // The Menu getters are compared with plain text, unlike the free functions further down.
  assets->phoneMessageTypingDelay = 1.0f;
  EXPECT_EQ(menu.getPhoneDelay(), "instant");
  assets->phoneMessageTypingDelay = 2.0f;
  EXPECT_EQ(menu.getPhoneDelay(), "realistic");
  EXPECT_EQ(getCursorSizeName(0), caps("use system cursor"));
  EXPECT_EQ(getCursorSizeName(1), caps("small"));
  // 9 is not a known size and gets "small", the same as 1.
  EXPECT_EQ(getCursorSizeName(9), caps("small"));
  EXPECT_EQ(getCursorSizeName(2), caps("big"));
  EXPECT_EQ(getFPSsettingName(0), caps("never"));
  EXPECT_EQ(getFPSsettingName(1), caps("always"));
  EXPECT_EQ(getFPSsettingName(2), caps("if under 60"));
  EXPECT_EQ(getFontSizeName(90), caps("Small"));
  // 95 lies between 90 and 100 and is still named "Normal".
  EXPECT_EQ(getFontSizeName(95), caps("Normal"));
  EXPECT_EQ(getFontSizeName(100), caps("Normal"));
  EXPECT_EQ(getFontSizeName(120), caps("Extra large"));
  EXPECT_FALSE(gTranslator.smallCaps) << "the fallback flag is put back";
}

TEST_F(MenuOptions, VolumesStopAtTheirEndsAndPersistWhenTheyChange) {
  // The Menu and the AssetManager each hold a volume; both are set to 100 so the step starts at
  // the upper end.
  menu.musicVolume = 100;
  assets->musicVolume = 100;
  // +1 at 100 is held at 100, and the text still carries the arrows.
  menu.updateMusicVolume(1);
  EXPECT_EQ(menu.musicVolume, 100);
  EXPECT_EQ(item->valueText.text, "< 100% >");
  EXPECT_EQ(getSettings()->getString("musicVolume2", "unset"), "unset") << "an unchanged value stores nothing";
  // -1 gives 99, a real change, which is what the read after the restart finds under musicVolume2.
  menu.updateMusicVolume(-1);
  EXPECT_EQ(item->valueText.text, "< 99% >");
  menu.sfxVolume = 0;
  assets->sfxVolume = 0;
  // -1 at 0 is held at 0; the +5 that follows gives 5.
  menu.updateSfxVolume(-1);
  EXPECT_EQ(item->valueText.text, "< 0% >");
  menu.updateSfxVolume(5);
  home.restart();
  EXPECT_EQ(getSettings()->getInt("musicVolume2", 0), 99);
  EXPECT_EQ(getSettings()->getInt("sfxVolume2", 0), 5);
}

TEST_F(MenuOptions, AudioFrequencySteps) {
  // -1 from 22050 gives 11025, and -1 from 11025 wraps to 48000; +1 at 48000 stays there; 32000
  // goes to 48000 in either direction, and so does a step of 0 from 22050.
  struct {
    int from, step, to;
  } cases[] = {{22050, -1, 11025}, {11025, -1, 48000}, {44100, 1, 48000},
               {48000, 1, 48000},  {32000, 1, 48000},  {32000, -1, 48000}, {22050, 0, 48000}};
  for (auto& c : cases) {
    menu.audioFreq = c.from;
    menu.updateAudioFrequency(c.step);
    EXPECT_EQ(menu.audioFreq, c.to) << c.from << " " << c.step;
    EXPECT_EQ(item->valueText.text, std::to_string(c.to)) << "set without arrows";
  }
}

TEST_F(MenuOptions, WindowSizeSteps) {
  // 1300 lies between 1280 and 1360, so left gives 1280 and right gives 1360. Left at 1280 and
  // right at 3840 do not move, and 5000 stays put both ways. From 1024, left stays and right gives
  // 1280. For heights, left at 720 stays and right from 768 gives 800.
  struct {
    bool width;
    int from, step, to;
  } cases[] = {{true, 1920, 1, 2048},  {true, 1280, -1, 1280}, {true, 3840, 1, 3840}, {true, 5000, 1, 5000},
               {true, 5000, -1, 5000}, {true, 1300, -1, 1280}, {true, 1300, 1, 1360}, {true, 1024, -1, 1024},
               {true, 1024, 1, 1280},  {false, 720, -1, 720},  {false, 768, 1, 800}};
  for (auto& c : cases) {
    // A reference to the chosen field lets one check cover both widths and heights.
    int& field = c.width ? menu.windowW : menu.windowH;
    field = c.from;
    if (c.width) menu.updateWindowWidth(c.step);
    else menu.updateWindowHeight(c.step);
    EXPECT_EQ(field, c.to) << c.from << " " << c.step;
  }
  // Unlike the audio frequency, the window width is shown between arrows.
  menu.windowW = 1280;
  menu.updateWindowWidth(1);
  EXPECT_EQ(item->valueText.text, "< 1360 >");
}

TEST_F(MenuOptions, WheelSpeedAndEdgeScrollAreSavedAtOnce) {
  assets->edgeScroll = 0;
  menu.updateEdgeScroll(-1);
  EXPECT_EQ(assets->edgeScroll, 0);
  EXPECT_EQ(item->valueText.text, "< 0 >");
  // Unlike edge scroll, wheel speed may go below zero: -1 from 0 gives -1.
  assets->wheelSpeed = 0;
  menu.updateWheelSpeed(-1);
  EXPECT_EQ(assets->wheelSpeed, -1);
  EXPECT_EQ(item->valueText.text, "< -1 >");
  home.restart();
  // The default of 99 would appear if nothing had been stored. Both keys hold the values the
  // setters left, with no apply step in between.
  EXPECT_EQ(getSettings()->getInt("edgeScroll", 99), 0);
  EXPECT_EQ(getSettings()->getInt("wheelSpeed", 99), -1);
}
