// The main menu built from two settings fixtures: every page with its items, values and back flags.
#include "core/menu/MenuTestUtil.h"

#include "core/CircularLog.h"
#include "core/KeyNames.h"
#include "core/Paths.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string keyName(int code) { return gKeyNameTable.getName(code); }

// Passes the expected items to pageView so that values shown in small capitals compare as written.
// A page the menu lacks gives an empty view, which fails unless nothing is expected.
void expectPage(Menu& menu, int page, const std::vector<ItemView>& expected) {
  EXPECT_EQ(pageView(menu, page, expected), expected) << "page " << page;
}

// Page 3 with the default bindings, except those the settings name.
std::vector<ItemView> keyboardPage(const std::string& save, const std::string& founder) {
  // Ten binding items, all with id 40, followed by the back item to page 2. Only the quick-save
  // and founder values vary between fixtures; the rest are defaults.
  return {
      {40, "Quick save", save, false},
      {40, "Toggle heat map", keyName(SDLK_h), false},
      {40, "Toggle dust map", keyName(SDLK_d), false},
      {40, "Toggle noise map", keyName(SDLK_n), false},
      {40, "Speed x0", keyName(SDLK_SPACE), false},
      {40, "Speed x1", keyName(SDLK_1), false},
      {40, "Speed x60", keyName(SDLK_2), false},
      {40, "Speed x3600", keyName(SDLK_3), false},
      {40, "Speed x28800", keyName(SDLK_4), false},
      {40, "Relocate founder", founder, false},
      {2, kBack, "", true},
  };
}

// English comes first, then each code the test wrote to the user folder. After that comes every
// language from getLanguageNames whose file exists in the data folder, in that map's order, so the
// list follows the installed data.
std::vector<ItemView> languagePage(const std::vector<std::string>& userCodes) {
  std::vector<ItemView> page{{81, "English", "", false}};
  for (const std::string& code : userCodes) page.push_back({81, getLanguageNames().at(code), "", false});
  for (const auto& [code, name] : getLanguageNames())
    if (fileExists(getDataDir("lang/") + code + ".txt")) page.push_back({81, name, "", false});
  page.push_back({83, "Translate into your language", "", false});
  page.push_back({2, kBack, "", true});
  return page;
}

// These pages come out the same whatever settings, saves or audio the fixture has.
void expectSharedPages(Menu& menu) {
  expectPage(menu, 16, {{19, "Browse mods on Steam", "", false},
                        {17, "Create or edit your mods", "", false},
                        {18, "Upload your mods to Steam", "", false},
                        {21, "Steam Workshop terms of service", "", false},
                        {1, kBack, "", true}});
  expectPage(menu, 17, {{16, kBack, "", true}});
  expectPage(menu, 18, {{16, kBack, "", true}});
  // On page 74 the back item comes before the transfer item.
  expectPage(menu, 74, {{1, kBack, "", true}, {68, "Transfer achievements to Steam", "", false}});
  expectPage(menu, 75, {{1, kBack, "", true}});
  expectPage(menu, 2, {{31, "Graphics", "", false},
                       {32, "Sound", "", false},
                       {44, "Mouse", "", false},
                       {48, "Gameplay", "", false},
                       {3, "Keyboard", "", false},
                       {80, "Language", "", false},
                       {1, kBack, "", true}});
}

}  // namespace

// A fresh home with no saves, no audio and no user translation, so the menu is built from
// defaults.
TEST(MenuContents, DefaultsWithoutSavesAudioOrTranslations) {
  TempHome home;
  MenuRig rig;
  Menu& menu = rig.start(false);

  expectPage(menu, 1, {{6, "Play", "", false},
                       {16, "Modding", "", false},
                       {74, "Achievements", "", false},
                       {2, "Settings", "", false},
                       {75, "Credits", "", false},
                       {4, "Quit", "", true}});
  // Page 6 is built only when a save exists, and the default home has none.
  EXPECT_EQ(menu.menus.count(6), 0u) << "no saved game: no play page";
  // The delete page still has nine slot items, each "-" with id 10, plus the back item to page 6.
  std::vector<ItemView> deletePage(9, ItemView{10, "-", "", false});
  deletePage.push_back({6, kBack, "", true});
  expectPage(menu, 7, deletePage);
  expectSharedPages(menu);
  // Pages 48, 32 and 44 build their back items with the back flag false while most pages set it
  // true. The test pins the flag as built.
  expectPage(menu, 48, {{50, "Auto pause on focus lost", "yes", false},
                        {49, "Phone message typing", "realistic", false},
                        {51, "Autosave", "start of month", false},
                        {2, kBack, "", false}});
  // Without audio the sound page holds only the audio test, and the audio system page 38 is not
  // built.
  expectPage(menu, 32, {{34, "Run audio test", "", false}, {2, kBack, "", false}});
  expectPage(menu, 34, {{32, kBack, "", true}});
  EXPECT_EQ(menu.menus.count(38), 0u);
  expectPage(menu, 44, {{45, "Mouse wheel speed", "30", false},
                        {46, "Auto-scroll on screen edge", "60", false},
                        {47, "Reset to defaults", "", false},
                        {2, kBack, "", false}});
  expectPage(menu, 3, keyboardPage(keyName(SDLK_s), keyName(SDLK_r)));
  // rfind at position 0 is a prefix test, so every binding item must carry a settings key that
  // starts with "key".
  for (MenuItem* item : menu.menus[3]) {
    if (item->id == 40) {
      EXPECT_EQ(item->settingKey.rfind("key", 0), 0u) << item->plainText;
    }
  }
  // The first and last binding items map to keySAVE and keyFOUNDER, in keyboardPage's order.
  EXPECT_EQ(menu.menus[3][0]->settingKey, "keySAVE");
  EXPECT_EQ(menu.menus[3][9]->settingKey, "keyFOUNDER");
  expectPage(menu, 80, languagePage({}));
  expectPage(menu, 31, {{52, "Fullscreen borderless window", "(recommended)", false},
                        {56, "Custom resolution...", "", false},
                        {27, "Text size...", "", false},
                        {30, "Employee warning text", rig.assets->getWarningTextColorName(), false},
                        {22, "Mouse pointer", "small", false},
                        {54, "Show FPS", "never", false},
                        {2, kBack, "", true}});
  expectPage(menu, 27, {{28, "Text size", "Normal", false}, {29, kApply, "", false}, {31, kCancel, "", true}});
  expectPage(menu, 56, {{66, "Fullscreen", "no", false},
                        {57, "Width", "1024", false},
                        {58, "Height", "768", false},
                        {60, "Window border", "visible", false},
                        {59, kApply, "", false},
                        {31, kCancel, "", true}});
  // Arrows on the values changed with left and right, and the settings copies behind them.
  EXPECT_EQ(menu.getMenuItem(56, 57)->valueText.text, "< 1024 >");
  EXPECT_EQ(menu.getMenuItem(44, 45)->valueText.text, "< 30 >");
  // The menu keeps its own copies of these settings: a 1024 by 768 window with a border, FPS
  // hidden and 32 audio channels.
  EXPECT_EQ(menu.windowW, 1024);
  EXPECT_EQ(menu.windowH, 768);
  EXPECT_TRUE(menu.windowBorder);
  EXPECT_EQ(menu.showFPS, 0);
  EXPECT_EQ(menu.audioChannels, 32);
  // Counting the pages catches any page that is built but not expected.
  EXPECT_EQ(menu.menus.size(), 17u) << "pages 1 2 3 7 16 17 18 27 31 32 34 44 48 56 74 75 80 and no others";
}

// Sets every setting the menu reads, copies two saves and adds a user translation before the rig
// exists, so start() builds the menu from them.
TEST(MenuContents, EverySettingFromAFullFixture) {
  TempHome home;
  Storage* s = getSettings();
  s->setInt("windowW", 1600);
  s->setInt("windowH", 900);
  s->setBool("windowBorder", false);
  s->setBool("fullscreenModified", true);
  s->setBool("autoPause", false);
  s->setInt("showFPS2", 1);
  s->setInt("fontScale", 110);
  s->setInt("musicVolume2", 40);
  s->setInt("sfxVolume2", 70);
  s->setInt("audioChannels", 8);
  s->setInt("audioFreq", 22050);
  s->setInt("audioBuffer", 1024);
  s->setInt("cursorSize", 2);
  s->setInt("autosaveFrequency", 3);
  s->setDouble("phoneMessageTypingDelay", 0.1);
  s->setInt("wheelSpeed", -5);
  s->setInt("edgeScroll", 0);
  s->setString("keySAVE", keyName(SDLK_F5));
  s->setString("keyFOUNDER", keyName(SDLK_f));
  fs::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/slot3.storage", getSavePath(3));
  // Slot 3 receives one save, and path -1 is the autosave.
  fs::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/autosave.storage", getSavePath(-1));
  // An empty pl.txt in the user folder is enough to list that language after English.
  std::ofstream(getUserDir() + "pl.txt") << "";

  MenuRig rig;
  // Finds NA's index by id and sets its flag before start, so the menu's NA check sees it. Page 1
  // then carries item 13, which the default test lacks.
  int na = -1;
  for (size_t i = 0; i < rig.achievements.achievements.size(); ++i)
    if (rig.achievements.achievements[i].id == "NA") na = static_cast<int>(i);
  ASSERT_GE(na, 0);
  rig.achievements.setFlag(na, true);
  Menu& menu = rig.start(true);

  expectPage(menu, 1, {{6, "Play", "", false},
                       {16, "Modding", "", false},
                       {74, "Achievements", "", false},
                       {2, "Settings", "", false},
                       {75, "Credits", "", false},
                       {13, "Game on Steam (news, reviews...)", "", false},
                       {4, "Quit", "", true}});
  std::vector<ItemView> play;
  // Slot 3 shows its save's date and company with id 9. The other slots show "Empty save slot n"
  // with id 8.
  for (int n = 1; n <= 9; ++n)
    play.push_back(n == 3 ? ItemView{9, "2031-04-01 Hashy Mining Co", "", false}
                          : ItemView{8, "Empty save slot " + std::to_string(n), "", false});
  // The autosave and delete items appear here because saves exist.
  play.push_back({11, "Autosave: 2032-12-01 Blockwerk", "", false});
  play.push_back({7, "Delete saves", "", false});
  play.push_back({1, kBack, "", true});
  expectPage(menu, 6, play);
  expectSharedPages(menu);
  // autoPause false, a typing delay of 0.1 and autosave frequency 3 show as "no", "instant" and
  // "start of year".
  expectPage(menu, 48, {{50, "Auto pause on focus lost", "no", false},
                        {49, "Phone message typing", "instant", false},
                        {51, "Autosave", "start of year", false},
                        {2, kBack, "", false}});
  // With audio open, the volumes show as percentages and page 38 is reachable, while the audio
  // test page 34 is not built.
  expectPage(menu, 32, {{33, "Music volume", "40%", false},
                        {42, "Sound effects volume", "70%", false},
                        {38, "Audio system settings", "", false},
                        {2, kBack, "", false}});
  expectPage(menu, 38, {{35, "Audio channels", "8", false},
                        {36, "Audio frequency", "22050", false},
                        {37, "Audio buffer size", "1024", false},
                        {43, kApply, "", false},
                        {32, kCancel, "", true}});
  EXPECT_EQ(menu.menus.count(34), 0u) << "the audio test is offered only without audio";
  // The negative and zero values pass through as written.
  expectPage(menu, 44, {{45, "Mouse wheel speed", "-5", false},
                        {46, "Auto-scroll on screen edge", "0", false},
                        {47, "Reset to defaults", "", false},
                        {2, kBack, "", false}});
  expectPage(menu, 3, keyboardPage(keyName(SDLK_F5), keyName(SDLK_f)));
  expectPage(menu, 80, languagePage({"pl"}));
  // cursorSize 2 shows "big" and showFPS2 1 shows "always". On page 27, fontScale 110 shows
  // "Large".
  expectPage(menu, 31, {{52, "Fullscreen borderless window", "(recommended)", false},
                        {56, "Custom resolution...", "", false},
                        {27, "Text size...", "", false},
                        {30, "Employee warning text", rig.assets->getWarningTextColorName(), false},
                        {22, "Mouse pointer", "big", false},
                        {54, "Show FPS", "always", false},
                        {2, kBack, "", true}});
  expectPage(menu, 27, {{28, "Text size", "Large", false}, {29, kApply, "", false}, {31, kCancel, "", true}});
  expectPage(menu, 56, {{66, "Fullscreen", "yes", false},
                        {57, "Width", "1600", false},
                        {58, "Height", "900", false},
                        {60, "Window border", "hidden", false},
                        {59, kApply, "", false},
                        {31, kCancel, "", true}});
  EXPECT_EQ(menu.getMenuItem(38, 36)->valueText.text, "< 22050 >");
  EXPECT_EQ(menu.getMenuItem(32, 33)->valueText.text, "< 40% >");
}

TEST(MenuContents, BuildingLogsItsStepsAndTheTextsExist) {
  TempHome home;
  MenuRig rig;
  Menu& menu = rig.start(false);
  std::vector<std::string> lines;
  // Reads the log from newest back and puts lines oldest first. It stops when getPreviousIndex
  // returns the same index or after more than 200 lines.
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i); i = gAppLog.getPreviousIndex(i)) {
    lines.insert(lines.begin(), gAppLog.lines[i]);
    if (i == gAppLog.getPreviousIndex(i) || lines.size() > 200) break;
  }
  std::vector<std::string> order = {"Translation files check complete.",
                                    "Menu::loading settings and building menu items...",
                                    "Menu::load keyboard settings...",
                                    "Menu::update save slots...START",
                                    "Menu::update save slots...DONE",
                                    "Menu::check NA achievement",
                                    "Menu::setting up graphics and sfx settings...",
                                    "Menu: adding list of languages.",
                                    "Menu created."};
  // An ordered subsequence check: `at` advances only when the next expected line appears. Other
  // lines may come between, but the listed ones must appear in this order.
  size_t at = 0;
  for (const std::string& line : lines)
    if (at < order.size() && line == order[at]) ++at;
  EXPECT_EQ(at, order.size()) << "missing or out of order: " << (at < order.size() ? order[at] : "");
  ASSERT_NE(menu.versionText, nullptr);
  EXPECT_EQ(menu.versionText->text, "v4.1.3");
  ASSERT_NE(menu.creditsText, nullptr);
  EXPECT_NE(menu.creditsText->text.find("the Varnhollow developers"), std::string::npos);
  // The credits must begin with the programming heading, and the developers' line must sit right
  // under it.
  EXPECT_EQ(menu.creditsText->text.find("Programming and game design\n  the Varnhollow developers\n\nGraphics"), 0u);
  ASSERT_NE(menu.loadingText, nullptr);
  // The loading text is stored in its small-capitals form.
  EXPECT_EQ(menu.loadingText->text, gTranslator.toSmallCaps("loading..."));
}
