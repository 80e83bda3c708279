// Page behaviours: left and right on every stepped value, achievement paging, the audio test, folder texts.
#include "core/menu/MenuTestUtil.h"

#include "core/Paths.h"
#include "core/menu/Menu_mods.h"
#include "core/menu/PlatformFolderText.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// Each test builds a 1280x720 MenuRig. start forwards whether audio is wanted, and draw renders
// one frame with a 1/60 s step.
class MenuPages : public ::testing::Test {
protected:
  void SetUp() override { rig = std::make_unique<MenuRig>(1280, 720); }
  Menu& start(bool audio = false) { return rig->start(audio); }
  void draw() { rig->menu().draw(&rig->main->camera, 1.0f / 60.0f); }

  // Declared before the rig, the temporary home outlives it, because members are destroyed in
  // reverse order.
  TempHome home;
  std::unique_ptr<MenuRig> rig;
};

}  // namespace

TEST_F(MenuPages, AudioSystemValuesStepWithinTheirLimits) {
  Menu& menu = start(true);
  menu.currentMenu = 38;
  // Channels run from 1 to 64, so +1 at 64 and -1 at 1 stay put. Buffers move one place between
  // powers of two: 2048 goes left to 1024, and 1024 goes to 2048 even with a step of 3. 512 and
  // 8192 are the ends.
  struct Case {
    int item, from, step, to;
  } cases[] = {
      {0, 32, 1, 33},     {0, 1, -1, 1},       {0, 64, 1, 64},       {2, 512, -1, 512},
      {2, 8192, 1, 8192}, {2, 2048, -1, 1024}, {2, 1024, 3, 2048},   {1, 22050, -1, 11025},
      {1, 11025, -1, 48000}, {1, 44100, 1, 48000}, {1, 32000, 1, 48000},
  };
  for (const Case& c : cases) {
    menu.currentItem = c.item;
    // Item 0 is channels, item 1 is frequency and item 2 is buffer, matching the case table.
    int& field = c.item == 0 ? menu.audioChannels : c.item == 1 ? menu.audioFreq : menu.audioBuffer;
    field = c.from;
    menu.checkLeftRight(c.step);
    EXPECT_EQ(field, c.to) << "item " << c.item << " from " << c.from << " step " << c.step;
    EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, std::to_string(c.to)) << "shown without arrows";
  }
  EXPECT_EQ(getSettings()->getString("audioBuffer", "-"), "-") << "nothing saved before apply";
}

TEST_F(MenuPages, VolumesWindowSizeAndEdgeScrollStep) {
  Menu& menu = start(true);
  menu.currentMenu = 32;
  menu.currentItem = 0;
  // -10 lowers the music volume by its whole size, to 90, and stores it at once. The audio
  // buffer's step of 3 moved only one place.
  menu.checkLeftRight(-10);
  EXPECT_EQ(menu.musicVolume, 90);
  EXPECT_EQ(getSettings()->getInt("musicVolume2", 0), 90);
  EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, "< 90% >");
  menu.currentItem = 1;
  // +5 on the sound volume ends at the upper end, 100.
  menu.checkLeftRight(5);
  EXPECT_EQ(menu.sfxVolume, 100);
  EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, "< 100% >");

  menu.currentMenu = 56;
  menu.currentItem = 1;
  menu.checkLeftRight(1);
  EXPECT_EQ(menu.windowW, 1280) << "from the default 1024 right goes to the first width";
  menu.currentItem = 2;
  menu.checkLeftRight(1);
  EXPECT_EQ(menu.windowH, 800);
  EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, "< 800 >");

  // Item 1 of page 44 is edge scroll. It is held at 0 and still stored, since the -1 default would
  // show otherwise.
  menu.currentMenu = 44;
  menu.currentItem = 1;
  rig->assets->edgeScroll = 0;
  menu.checkLeftRight(-1);
  EXPECT_EQ(rig->assets->edgeScroll, 0);
  EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, "< 0 >");
  EXPECT_EQ(getSettings()->getInt("edgeScroll", -1), 0);
}

TEST_F(MenuPages, AchievementsPageAtALowHeightPagesThroughTheList) {
  // A 600-pixel height replaces the fixture's rig so fewer than 17 entries fit, which the asserts
  // below require.
  rig = std::make_unique<MenuRig>(1280, 600);
  Menu& menu = start();
  menu.currentMenu = 74;
  draw();
  draw();
  ASSERT_EQ(menu.achievementsTotal, 17);
  int shown = menu.achievementsShown;
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 17);
  // With 12 shown, for example, the text would read "< 1-12 / 17 >".
  EXPECT_EQ(menu.menus[74][0]->valueText.text, "< 1-" + std::to_string(shown) + " / 17 >");
  EXPECT_EQ(menu.statsText->text, "Unlocked: 0 / 17");

  menu.checkLeftRight(-1);
  EXPECT_EQ(menu.achievementsFirst, 1) << "left from the first entry stays";
  // The loop runs while the last shown entry, first+shown-1, is below 17. Each right press is
  // followed by a draw before the next check. ASSERT_GT ends the test if a press does not advance,
  // so the loop cannot spin forever.
  while (menu.achievementsFirst + menu.achievementsShown <= 17) {
    int before = menu.achievementsFirst;
    menu.checkLeftRight(1);
    draw();
    ASSERT_GT(menu.achievementsFirst, before);
  }
  EXPECT_EQ(menu.achievementsFirst + menu.achievementsShown - 1, 17) << "the last screenful ends at 17";
  int last = menu.achievementsFirst;
  menu.checkLeftRight(1);
  EXPECT_EQ(menu.achievementsFirst, last) << "right at the last screenful stays";
  // Escape does nothing here: the page's last item names no page.
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  menu.onKeyDown(esc);
  EXPECT_EQ(menu.currentMenu, 74);
}

TEST_F(MenuPages, TheAudioTestClosesItsDeviceWhenThePageIsLeft) {
  Menu& menu = start(false);
  menu.currentMenu = 34;
  draw();
  ASSERT_NE(menu.audioTestText, nullptr);
  const std::string& report = menu.audioTestText->text;
  // rfind from position 0 matches only a prefix, so the report must begin with the testing line.
  EXPECT_EQ(report.rfind("Testing raw audio access..\n", 0), 0u);
  // Machines without an audio device skip rather than fail, after the report has been checked to
  // start correctly.
  if (report.find("Audio device opened successfully!") == std::string::npos)
    GTEST_SKIP() << "no audio device here: " << report;
  EXPECT_NE(report.find("Sound file opened."), std::string::npos) << report;
  EXPECT_TRUE(menu.audioTestOpen);
  EXPECT_NE(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED);
  // Leaving while the sound still plays closes the device at the next frame.
  menu.currentMenu = 32;
  draw();
  EXPECT_FALSE(menu.audioTestOpen);
  EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED);
}

TEST_F(MenuPages, FolderTextsNameThisPlatformsFolder) {
  start();
  std::string modsNote = withPlatformFolders(getModsFolderText(false));
  EXPECT_EQ(modsNote.find("%APPDATA%"), std::string::npos);
  EXPECT_EQ(modsNote.find("Windows"), std::string::npos);
  EXPECT_NE(modsNote.find("you can type " + getPlatformUserFolder() + " into your file manager"), std::string::npos)
      << modsNote;
  EXPECT_EQ(getPlatformUserFolder() + "/", getUserDir());
  // The whole backslashed %APPDATA% path is swapped for the platform folder. That folder has no
  // trailing slash, as the getUserDir comparison shows.
  std::string languageNote = withPlatformFolders("copy it here:\n\n%APPDATA%\\Tessaroq\\Varnhollow");
  EXPECT_EQ(languageNote, "copy it here:\n\n" + getPlatformUserFolder());
}

TEST_F(MenuPages, LanguagePercentagesAndTheSlideAndTheLoadingBand) {
  Menu& menu = start();
  menu.currentMenu = 80;
  draw();
  EXPECT_EQ(menu.menus[80][0]->valueText.text, "100.00%");
  // Only items with id 81 carry a value: every such item after the first ends in a percent sign,
  // and every other item shows none.
  for (MenuItem* item : menu.menus[80]) {
    if (item->id == 81 && item != menu.menus[80][0]) {
      EXPECT_EQ(item->valueText.text.back(), '%') << item->plainText;
    } else if (item->id != 81) {
      EXPECT_TRUE(item->valueText.text.empty()) << item->plainText;
    }
  }

  menu.slideOffset = 500;
  std::vector<int> offsets;
  for (int i = 0; i < 9; ++i) {
    draw();
    offsets.push_back(menu.slideOffset);
  }
  // Each frame takes 60 off the offset, from 500 to 440 and on down to 20. The next step would
  // give -40, so it is held at 0.
  EXPECT_EQ(offsets, (std::vector<int>{440, 380, 320, 260, 200, 140, 80, 20, 0}));

  int calls = menu.drawLoadingText(&rig->main->camera);
  EXPECT_EQ(calls, menu.loadingText->draw(0, 0) + 1) << "the band and the text";
}

TEST_F(MenuPages, BackFromAGameRefreshesVolumesAndSlots) {
  Menu& menu = start(true);
  rig->assets->musicVolume = 25;
  rig->assets->sfxVolume = 35;
  // updateMenu rereads the AssetManager's volumes. The music item (id 33) and the sound item (id
  // 42) on page 32 both get new text, and the Menu's own sfxVolume follows.
  menu.updateMenu();
  EXPECT_EQ(menu.getMenuItem(32, 33)->valueText.text, "< 25% >");
  EXPECT_EQ(menu.getMenuItem(32, 42)->valueText.text, "< 35% >");
  EXPECT_EQ(menu.sfxVolume, 35);
}
