// The game screen through the frame loop: "Play" starts a real game, the pause menu saves, leaves and saves and
// exits, continue the same company, and a quit asked for on the loading screen ends the program.
#include "core/app/GameScreenRig.h"

#include "core/Paths.h"
#include "objects/facility/Facility.h"

#include "core/Storage.h"
#include "support/ScreenShots.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

namespace {

using GameScreen = GameScreenRig;

TEST_F(GameScreen, SelectionHintsShowInTheHintBarAndARefusedClickPulses) {
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  World& world = main->game.world;
  ScenarioSelector& selector = main->game.selector;
  selector.slideIn = 1;
  frames(1);
  ScenarioButton* locked = nullptr;
  for (auto& button : selector.scenarios.buttons)
    if (!button->unlocked) locked = button.get();
  ASSERT_NE(locked, nullptr);
  const SDL_Point at{locked->box.x + locked->box.w / 2, locked->box.y + locked->box.h / 2};
  pushMouse(SDL_MOUSEMOTION, at);
  frames(2);
  EXPECT_EQ(world.mouseHints.titlePart1, locked->name);
  EXPECT_EQ(world.mouseHints.actionVerbs, (std::map<int32_t, std::string>{{hintLeftButton, "Start scenario"}}));
  EXPECT_EQ(world.mouseHints.message.rfind("Locked. ", 0), 0u);
  EXPECT_EQ(world.mouseHints.pulseScale, 1.0f);
  pushMouse(SDL_MOUSEBUTTONDOWN, at);
  frames(1);
  EXPECT_GT(world.mouseHints.pulseScale, 1.0f);  // the refusal pulses, then runs down over the next frames
  EXPECT_LE(world.mouseHints.pulseScale, MouseActionHints::kPulseStart);
  EXPECT_EQ(world.screenMode, 1);
}

TEST_F(GameScreen, PlayStartsAGameThatSavesOnExitAndContinuesTheSameCompany) {
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  World& world = main->game.world;
  EXPECT_EQ(world.screenMode, 1);
  EXPECT_EQ(world.saveSlot, 1);
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world.screenMode, 0);
  ASSERT_NE(world.globalState.buildings.founder, nullptr);
  std::string company = world.globalState.profile.companyName;
  world.onButtonSpeed(3);
  frames(20);
  double played = world.globalState.datum;
  // Escape opens the pause window; "Save and exit" there saves and leaves for the menu.
  openPauseMenu();
  EXPECT_EQ(world.globalState.clock.speed, 0);
  clickAt(pauseMenuButton(true, false));
  ASSERT_EQ(main->current, &main->menu);
  ASSERT_TRUE(std::filesystem::exists(getSavePath(1)));

  choose(MENU_ACTION_LOAD_SLOT, 0);
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world.globalState.loadError, "");
  EXPECT_EQ(world.globalState.profile.companyName, company);
  EXPECT_EQ(world.globalState.datum, played);
  EXPECT_EQ(world.saveSlot, 1);
  EXPECT_NE(world.globalState.getCurrentFacility(), nullptr);
}

TEST_F(GameScreen, QuitOnTheLoadingScreenStopsTheLoadAndEndsTheProgram) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  main->game.world.saveSlot = 2;
  ASSERT_TRUE(main->game.world.save(false));
  // The player closes the window while the file is read.
  main->game.loadProgress.callback = [this](int32_t position) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return main->game.drawLoadingScreen(position);
  };
  choose(MENU_ACTION_LOAD_SLOT, 1);
  EXPECT_TRUE(main->game.quitRequested());
  EXPECT_FALSE(main->running);
  EXPECT_TRUE(main->game.world.globalState.buildings.facilities.empty());
}

TEST_F(GameScreen, ThePauseMenuContinuesSavesAndLeavesWithoutSaving) {
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  World& world = main->game.world;
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world.screenMode, 0);
  world.onButtonSpeed(2);
  openPauseMenu();
  EXPECT_EQ(world.globalState.clock.speed, 0);
  // "Continue playing" closes the window and brings the speed back.
  clickAt(pauseMenuButton(false, true));
  EXPECT_FALSE(world.pauseWindow.isVisible());
  EXPECT_EQ(world.globalState.clock.speed, 60);
  // "Save game" closes the window and the next frame saves the slot.
  openPauseMenu();
  clickAt(pauseMenuButton(true, true));
  frames(2);
  EXPECT_FALSE(world.pauseWindow.isVisible());
  EXPECT_TRUE(std::filesystem::exists(getSavePath(1)));
  EXPECT_GT(world.saveMessages.saveMessageTimer, 0) << "the success message shows";
  // "Exit to main menu" leaves; the file keeps the earlier save.
  const auto written = std::filesystem::last_write_time(getSavePath(1));
  openPauseMenu();
  clickAt(pauseMenuButton(false, false));
  EXPECT_EQ(main->current, &main->menu);
  EXPECT_EQ(std::filesystem::last_write_time(getSavePath(1)), written);
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST_F(GameScreen, DamagedSlotsSayWhyAndStayByteForByteAsTheyWere) {
  // A company played in slot 1, saved and left.
  choose(MENU_ACTION_NEW_GAME, 0);
  World& world = main->game.world;
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world.screenMode, 0);
  world.onButtonSpeed(3);
  frames(20);
  openPauseMenu();
  clickAt(pauseMenuButton(true, false));
  ASSERT_EQ(main->current, &main->menu);
  const std::string good = fileBytes(getSavePath(1));
  // Frames of a steady length from here, so that the menu's and the game's fades run on as they would.
  useSteppedClock(40);

  // Slot 2: the coin market's count with its lowest bit flipped. Slot 3: 4 KB of zeros. Slot 4: a NaN date.
  Storage tree;
  ASSERT_TRUE(tree.loadFromMemory(good.data(), good.size(), "good"));
  const uint32_t coins = static_cast<uint32_t>(tree.getObject("coinMarket")->items.size());
  std::string flipped = good;
  const std::string count = std::string(1, '\x03') + std::string(reinterpret_cast<const char*>(&coins), 4);
  const size_t at = flipped.find(count, flipped.find("coinMarket"));
  ASSERT_NE(at, std::string::npos);
  flipped[at + 1] = static_cast<char>(flipped[at + 1] ^ 1);
  writeBytes(getSavePath(2), flipped);
  writeBytes(getSavePath(3), std::string(4096, '\0'));
  tree.setDouble("datum", NAN);
  tree.setHeader("2020-01-19 Not A Date Co");
  std::string nanDate;
  ASSERT_TRUE(tree.saveToMemory(nanDate));
  writeBytes(getSavePath(4), nanDate);

  Menu& menu = main->menu;
  menu.updateSaveSlots();
  menu.currentMenu = MENU_PAGE_PLAY;
  menu.currentItem = 0;
  frames(3);
  screen_shots::writePng(surface, screen_shots::shotPath("damaged-slots-play-page"));
  std::vector<std::string> play;
  for (MenuItem* item : menu.menus[MENU_PAGE_PLAY]) play.push_back(item->plainText);
  ASSERT_GE(play.size(), 5u);
  EXPECT_EQ(play[1], play[0]) << "a flipped count leaves the header as it was";
  EXPECT_EQ(play[2], "Damaged save slot 3");
  EXPECT_EQ(play[3], "2020-01-19 Not A Date Co");
  EXPECT_EQ(play[4], "Empty save slot 5");

  // Each damaged slot, chosen on the Play page, says why instead of loading some other company; the game
  // runs on and an autosave is asked for, and nothing is written.
  for (int slot : {2, 3, 4}) {
    SCOPED_TRACE(slot);
    main->current = &menu;
    menu.updateSaveSlots();
    menu.currentMenu = MENU_PAGE_PLAY;
    if (slot == 3) {
      clickMenuItem("Damaged save slot 3");
    } else {
      choose(MENU_ACTION_LOAD_SLOT, slot - 1);
    }
    ASSERT_EQ(main->current, &main->game);
    EXPECT_EQ(world.globalState.loadError, "Cannot load saved file.");
    world.saveMessages.autosaveMessageTimer = 2;
    frames(30);
    screen_shots::writePng(surface, screen_shots::shotPath("damaged-slot-" + std::to_string(slot)));
    world.saveMessages.autosaveMessageTimer = 0;
  }
  // The sound company plays on and autosaves; the damaged files are still what they were.
  choose(MENU_ACTION_LOAD_SLOT, 0);
  ASSERT_EQ(world.globalState.loadError, "");
  world.onButtonSpeed(3);
  world.saveMessages.autosaveMessageTimer = 2;
  for (int i = 0; i < 200 && world.saveMessages.autosaveMessageTimer == 2; i++) frames(1);
  frames(5);
  world.finishSaving();
  EXPECT_TRUE(std::filesystem::exists(getSavePath(-1)));
  EXPECT_TRUE(fileBytes(getSavePath(2)) == flipped);
  EXPECT_TRUE(fileBytes(getSavePath(3)) == std::string(4096, '\0'));
  EXPECT_TRUE(fileBytes(getSavePath(4)) == nanDate);
}

}  // namespace
