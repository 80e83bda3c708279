// Selecting every kind of main-menu item: the setting it writes, the page it opens or the code it hands over.
#include "core/menu/MenuTestUtil.h"

#include "core/Paths.h"
#include "core/TextInputSwitch.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Passed as the default to getString, this marker separates "not stored" from a stored empty text,
// as in the English language row.
const char* const kMissing = "<missing>";

struct SelectCase {
  const char* name;
  int page;
  // Negative values count back from the end of the page: -2 on a page of n items picks item n-2.
  int index;  // position of the item on its page
  // Passed to selectMenuItem; the wheel-speed and music-volume rows show different values for
  // mouse and keyboard.
  bool byMouse;
  // Passed to MenuRig::start; only the audio rows ask for it.
  bool audio;
  // The expected return of selectMenuItem. Every row expecting false is named as ending or
  // restarting the program.
  bool result;
  int menuAfter;  // currentMenu afterwards: the page opened, the page kept, or the code handed over
  std::vector<std::pair<std::string, std::string>> settings;  // stored texts afterwards (kMissing: not stored)
  // The item's value afterwards, as given before small capitals ("" = not checked, "=" first: set unchanged).
  std::string value;
  // setup runs after the rig starts and before the item is chosen. check runs last and gets the
  // targets sent to the desktop opener.
  std::function<void(MenuRig&)> setup = nullptr;
  std::function<void(MenuRig&, const std::vector<std::string>&)> check = nullptr;
};

std::string shownValue(MenuItem* item) {
  std::string v = item->valueText.text;
  // "< 30 >" becomes "30", and text without arrows is returned as it is. The size check keeps the
  // substr length from going negative on a bare "< ".
  if (v.rfind("< ", 0) == 0 && v.size() >= 4) v = v.substr(2, v.size() - 4);
  return v;
}

}  // namespace

TEST(MenuSelect, EveryItemKindAsATable) {
  // Fields run in declaration order. For example, the mouse-pointer row selects item 4 of page 31
  // by keyboard, expects true, stays on page 31, stores cursorSize as "2" and shows "big".
  const std::vector<SelectCase> cases = {
      {"Play without saves starts slot 1", 1, 0, false, false, true, 8, {}, "",
       nullptr, [](MenuRig& r, auto&) { EXPECT_EQ(r.menu().currentItem, 0); }},
      {"Play with a save opens the play page", 1, 0, false, false, true, 6, {}, "",
       [](MenuRig& r) {
         // With a save copied into slot 3 and the slots reread, Play opens page 6 instead of the 8
         // in the row above.
         fs::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/slot3.storage", getSavePath(3));
         r.menu().updateSaveSlots();
       },
       [](MenuRig& r, auto&) { EXPECT_EQ(r.menu().slideOffset, 500); }},
      {"Modding opens its page", 1, 1, false, false, true, 16, {}, ""},
      {"Achievements opens its page", 1, 2, true, false, true, 74, {}, ""},
      {"Settings opens its page", 1, 3, false, false, true, 2, {}, ""},
      {"Credits opens its page", 1, 4, false, false, true, 75, {}, ""},
      {"Quit ends the program", 1, 5, false, false, false, 1, {}, ""},
      {"A back item slides in from the left", 2, 6, false, false, true, 1, {}, "",
       nullptr, [](MenuRig& r, auto&) { EXPECT_EQ(r.menu().slideOffset, -500); }},
      {"A load item hands its slot over", 6, 2, false, false, true, 9, {}, "",
       [](MenuRig& r) {
         // Item index 2 of page 6 stands for slot 3, so the check adds one to currentItem.
         fs::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/slot3.storage", getSavePath(3));
         r.menu().updateSaveSlots();
       },
       [](MenuRig& r, auto&) { EXPECT_EQ(r.menu().currentItem + 1, 3) << "slot 3"; }},
      {"A delete item hands its slot over", 7, 4, false, false, true, 10, {}, "",
       nullptr, [](MenuRig& r, auto&) { EXPECT_EQ(r.menu().currentItem, 4); }},
      {"Transfer achievements", 74, 1, false, false, true, 68, {}, ""},
      {"Mouse pointer cycles and saves", 31, 4, false, false, true, 31, {{"cursorSize", "2"}}, "big"},
      {"Warning text colour cycles and saves", 31, 3, false, false, true, 31, {{"warningTextColor", "1"}}, ""},
      {"Show FPS cycles and saves", 31, 5, false, false, true, 31, {{"showFPS2", "1"}}, "always"},
      {"Borderless window restarts", 31, 0, false, false, false, 59,
       {{"needConfirmGfxChange", "1"}, {"fullscreenAutodetect", "0"}, {"fullscreen", "1"}}, ""},
      {"Custom resolution opens its page", 31, 1, false, false, true, 56, {}, ""},
      {"Text size cycles without saving", 27, 0, false, false, true, 27, {{"fontScale", kMissing}}, "Large"},
      {"Text size apply saves and restarts", 27, 1, false, false, false, 29, {{"fontScale", "100"}}, ""},
      {"Auto pause toggles and saves", 48, 0, false, false, true, 48, {{"autoPause", "0"}}, "no"},
      {"Phone typing alternates and saves", 48, 1, false, false, true, 48, {}, "instant",
       nullptr,
       [](MenuRig& r, auto&) {
         // The new delay of 0.1 must be both in the AssetManager and in storage, where it is read
         // back as a double.
         EXPECT_FLOAT_EQ(r.assets->phoneMessageTypingDelay, 0.1f);
         EXPECT_FLOAT_EQ(static_cast<float>(getSettings()->getDouble("phoneMessageTypingDelay", 0)), 0.1f);
       }},
      {"Autosave cycles and saves", 48, 2, false, false, true, 48, {{"autosaveFrequency", "2"}}, "start of quarter"},
      {"Wheel speed by keyboard starts typing", 44, 0, false, false, true, 44, {}, "Type on keyboard",
       nullptr,
       [](MenuRig& r, auto&) {
         // Keyboard selection puts the Menu into typing mode, turns on global text input and aims
         // the typing at the wheel-speed item, id 45 on page 44.
         EXPECT_TRUE(r.menu().typing);
         EXPECT_TRUE(gTextInputActive);
         EXPECT_EQ(r.menu().typingTarget, &r.menu().getMenuItem(44, 45)->valueText);
       }},
      {"Wheel speed by mouse points at the wheel", 44, 0, true, false, true, 44, {}, "Use the mouse wheel",
       nullptr, [](MenuRig& r, auto&) { EXPECT_FALSE(r.menu().typing); }},
      {"Mouse reset to defaults saves both", 44, 2, false, false, true, 44, {{"wheelSpeed", "30"}, {"edgeScroll", "60"}},
       "", [](MenuRig& r) { r.assets->wheelSpeed = 5; },
       [](MenuRig& r, auto&) {
         // The setup left wheelSpeed at 5, so these arrowed texts show that both items were
         // rewritten, not only stored.
         EXPECT_EQ(r.menu().getMenuItem(44, 45)->valueText.text, "< 30 >");
         EXPECT_EQ(r.menu().getMenuItem(44, 46)->valueText.text, "< 60 >");
       }},
      {"A key item waits for a key", 3, 0, false, false, true, 3, {}, "=press a key",
       nullptr, [](MenuRig& r, auto&) { EXPECT_TRUE(r.menu().waitingForKey); }},
      {"Fullscreen toggles without saving", 56, 0, false, false, true, 56, {{"fullscreenModified", kMissing}}, "yes"},
      {"Window border toggles without saving", 56, 3, false, false, true, 56, {{"windowBorder", kMissing}}, "hidden"},
      {"Resolution apply saves and restarts", 56, 4, false, false, false, 59,
       {{"windowW", "1024"}, {"windowH", "768"}, {"fullscreen", "0"}, {"fullscreenAutodetect", "0"},
        {"windowBorder", "1"}, {"fullscreenModified", "0"}, {"needConfirmGfxChange", kMissing}},
       ""},
      {"Resolution apply in fullscreen asks for confirmation", 56, 4, false, false, false, 59,
       {{"fullscreenModified", "1"}, {"needConfirmGfxChange", "1"}}, "", [](MenuRig& r) { r.menu().fullscreen = true; }},
      {"Music volume by mouse points at the wheel", 32, 0, true, true, true, 32, {}, "Mouse wheel"},
      {"Music volume by keyboard points at left and right", 32, 0, false, true, true, 32, {}, "Move left/right"},
      {"Audio system apply saves and restarts", 38, 3, false, true, false, 43,
       {{"audioChannels", "32"}, {"audioFreq", "48000"}, {"audioBuffer", "2048"}}, ""},
      {"Audio channels only plays a sound", 38, 0, false, true, true, 38, {{"audioChannels", kMissing}}, "32"},
      {"Audio test opens its page", 32, 0, false, false, true, 34, {}, ""},
      {"English stores an empty language", 80, 0, false, false, true, 81, {{"lang", ""}}, ""},
      {"A translated language stores its code", 80, 1, false, false, true, 81, {{"lang", "fr"}}, ""},
      {"Translate into your language opens the site and ends", 80, -2, false, false, false, 80, {}, "",
       nullptr,
       [](MenuRig&, const std::vector<std::string>& opened) {
         // The stub records each call's last argument, so exactly one target must have been
         // opened.
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_NE(opened[0].find("/qelt/translate"), std::string::npos);
       }},
      {"Create or edit your mods opens the folder and the page", 16, 1, false, false, true, 17, {}, "",
       nullptr,
       [](MenuRig& r, const std::vector<std::string>& opened) {
         // The folder opened is the data directory's mods folder, and modsFolderReady reads false
         // after the page opens.
         EXPECT_FALSE(r.menu().modsFolderReady);
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0], getDataDir("mods"));
       }},
      {"Browse mods opens the Workshop page", 16, 0, false, false, true, 16, {}, "",
       nullptr,
       [](MenuRig&, const std::vector<std::string>& opened) {
         // A single target containing a /workshop/ path is opened, and the page stays 16.
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_NE(opened[0].find("/workshop/"), std::string::npos);
       }},
      {"Workshop terms without the overlay end the program", 16, 3, false, false, false, 16, {}, ""},
      {"The store page item ends the program", 1, 5, false, false, false, 1, {}, "",
       [](MenuRig& r) { r.menu().addMenu(1, 13, "Game on Steam (news, reviews...)", ""); }},
  };

  // Each case gets a fresh temporary home, opener stub and rig, so no setting or save carries
  // over.
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    std::vector<std::string> opened;
    auto savedOpener = gDesktopOpener;
    // The global opener is swapped for a stub that records the target and reports success. The
    // inner braces end the rig's life before the saved opener is restored.
    gDesktopOpener = [&](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return 0;
    };
    {
      MenuRig rig;
      Menu& menu = rig.start(c.audio);
      if (c.setup) c.setup(rig);
      ASSERT_TRUE(menu.menus.count(c.page)) << "page " << c.page;
      // The item count is taken after setup, so any items setup adds are included.
      int count = static_cast<int>(menu.menus[c.page].size());
      menu.currentMenu = c.page;
      // With the page's count of items, a negative index becomes count + index.
      menu.currentItem = c.index < 0 ? count + c.index : c.index;
      ASSERT_LT(menu.currentItem, count);
      // The item is taken before selecting because currentMenu may change; the value checks read
      // this same item.
      MenuItem* item = menu.getCurrentMenuItem();
      EXPECT_EQ(menu.selectMenuItem(c.byMouse), c.result);
      EXPECT_EQ(menu.currentMenu, c.menuAfter);
      for (const auto& [key, text] : c.settings) EXPECT_EQ(getSettings()->getString(key, kMissing), text) << key;
      // "=press a key" compares the raw text "press a key". Other non-empty values are compared in
      // small capitals, and empty values are not checked.
      if (c.value.rfind("=", 0) == 0) {
        EXPECT_EQ(shownValue(item), c.value.substr(1)) << "set as it is";
      } else if (!c.value.empty()) {
        EXPECT_EQ(shownValue(item), gTranslator.toSmallCaps(c.value));
      }
      if (c.check) c.check(rig, opened);
      // Text input is global, so a case left typing would start the next one with it still on.
      if (menu.typing) setTextInput(false);
    }
    gDesktopOpener = savedOpener;
  }
}

TEST(MenuSelect, APageIdAlwaysOpensItsPageAndTextSizeCycles) {
  TempHome home;
  MenuRig rig;
  Menu& menu = rig.start(false);
  // Item 31 of page 27 names a page: the cancel item goes back without saving anything.
  menu.currentMenu = 27;
  menu.currentItem = 0;
  std::vector<std::string> seen;
  // Five presses walk the whole cycle once and land on Large again; fontScale 110 is what that
  // fifth press leaves.
  for (int i = 0; i < 5; ++i) {
    menu.selectMenuItem(false);
    seen.push_back(menu.getCurrentMenuItem()->valueText.text);
  }
  std::vector<std::string> expected;
  for (const char* name : {"Large", "Extra large", "Small", "Normal", "Large"})
    expected.push_back(gTranslator.toSmallCaps(name));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(menu.fontScale, 110);
  // Item 2 returns true and opens page 31. After five changes, fontScale is still not stored.
  menu.currentItem = 2;
  EXPECT_TRUE(menu.selectMenuItem(false));
  EXPECT_EQ(menu.currentMenu, 31);
  EXPECT_EQ(getSettings()->getString("fontScale", kMissing), kMissing);
}
