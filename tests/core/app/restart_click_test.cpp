// One click does one thing after the configuration cycle restarts: the click on an item that restarts it (the
// text size's or the window's "apply", a language) ends in the window it was made in, so that the first click in
// the new window acts.
#include "core/Paths.h"
#include "core/app/AppTestUtil.h"
#include "core/app/Main.h"
#include "core/app/PushedEvents.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/Menu.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The left button as the platform's input keeps it: a press of a button it counts as held gives no event, and a
// release reaches it only while the window the press went to is open. A release after that window has closed is
// lost, and the button stays held for the platform.
struct PlatformLeftButton {
  bool held = false;
  int window = 0;  // the configuration cycle whose window took the press

  void press(int cycle, SDL_Point at) {
    if (held) return;
    held = true;
    window = cycle;
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
  }
  void release(int cycle, SDL_Point at) {
    if (!held || cycle != window) return;
    held = false;
    pushMouse(SDL_MOUSEBUTTONUP, at);
  }
};

// The middle of the row with the text on the page the menu drew last; false while that page is not drawn yet.
bool menuRowPlace(Menu& menu, const std::string& text, SDL_Point& at) {
  MenuItems& items = menu.getCurrentMenu();
  if (menu.rowTopsPage != menu.currentMenu || menu.rowTops.size() != items.size() + 1) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->plainText != text) continue;
    at = {menu.itemsRect.x + menu.itemsRect.w / 2, (menu.rowTops[i] + menu.rowTops[i + 1]) / 2};
    return true;
  }
  return false;
}

const std::string kApply = "\u25C4 apply";

// The player's hand across the cycles: at the start of each frame it takes its next step, until that step is done.
class RestartHand {
public:
  using Step = std::function<bool(Main& main, int cycle)>;

  void then(Step step) { steps.push_back(std::move(step)); }
  void frame(Main& main, int cycle) {
    if (!steps.empty() && steps.front()(main, cycle)) steps.pop_front();
  }

  void waitFrames(int count) {
    auto left = std::make_shared<int>(count);
    then([left](Main&, int) { return --*left <= 0; });
  }
  void pointAt(const std::string& text) {
    then([this, text](Main& main, int) {
      if (!menuRowPlace(main.menu, text, pointer)) return false;
      pushMouse(SDL_MOUSEMOTION, pointer);
      return true;
    });
  }
  void press() {
    then([this](Main&, int cycle) {
      button.press(cycle, pointer);
      return true;
    });
  }
  void release() {
    then([this](Main&, int cycle) {
      button.release(cycle, pointer);
      return true;
    });
  }
  // From the main menu to the text size's page, then the button pressed on its "apply" (and held).
  void pressTextSizeApply() {
    waitFrames(2);
    for (const char* item : {"Settings", "Graphics", "Text size..."}) click(item);
    pointAt(kApply);
    press();
  }
  // A click as a hand makes it: the release a frame after the press, then a frame for the page it opened.
  void click(const std::string& text) {
    pointAt(text);
    press();
    release();
    waitFrames(1);
  }

  std::deque<Step> steps;
  PlatformLeftButton button;
  SDL_Point pointer{0, 0};
};

// Runs the program with the hand taking its step at the start of every frame, on a clock that moves 16 ms a
// reading; heldButtons tells which buttons the platform counts as held (none given: the hand's). frames counts the
// frames; a hand that lost its way ends the run after 3,000 rather than the test program. The exit code.
int runWithHand(RestartHand& hand, int& frames, std::function<uint32_t()> heldButtons = {}) {
  if (!heldButtons) heldButtons = [&hand] { return hand.button.held ? static_cast<uint32_t>(SDL_BUTTON_LMASK) : 0u; };
  uint32_t now = 0;
  return runProgram({"Varnhollow"}, [&](Main& main, RunState& run) {
    main.clock.ticks = [&now] { return now += 16; };
    main.clock.delay = [&now](uint32_t ms) { now += ms; };
    main.heldButtons = heldButtons;
    main.frameHook = [&, &main = main, &run = run] {
      if (++frames > 3000) pushQuit();
      hand.frame(main, run.cycles);
    };
  });
}

struct RestartCase {
  const char* name;
  // The items clicked from the main menu; the last one restarts the cycle.
  std::vector<std::string> path;
  // Frames between the press on the last item and its release (0: both in the same batch of events).
  int releaseAfter;
  int fontScale;
};

TEST(RestartClick, TheFirstClickAfterARestartActs) {
  const std::vector<std::string> textSize{"Settings", "Graphics", "Text size..."};
  const std::vector<std::string> largest{"Settings", "Graphics", "Text size...", "Text size", "Text size"};
  auto ending = [](std::vector<std::string> path, const std::string& last) {
    path.push_back(last);
    return path;
  };
  const RestartCase cases[] = {
      {"text size Normal", ending(textSize, kApply), 1, 100},
      {"text size Extra large", ending(largest, kApply), 1, 120},
      {"text size Extra large, apply held a while", ending(largest, kApply), 6, 120},
      {"text size Normal, a tap (press and release in one batch)", ending(textSize, kApply), 0, 100},
      {"custom resolution", {"Settings", "Graphics", "Custom resolution...", kApply}, 1, 100},
      {"a language", {"Settings", "Language", "English"}, 1, 100},
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    // A saved game: "Play" opens the slot list.
    std::filesystem::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/slot3.storage", getSavePath(3));

    RestartHand hand;
    hand.waitFrames(2);
    for (size_t i = 0; i + 1 < c.path.size(); ++i) hand.click(c.path[i]);
    hand.pointAt(c.path.back());
    if (c.releaseAfter == 0) {
      hand.then([&hand](Main&, int cycle) {
        hand.button.press(cycle, hand.pointer);
        hand.button.release(cycle, hand.pointer);
        return true;
      });
    } else {
      hand.press();
      if (c.releaseAfter > 1) hand.waitFrames(c.releaseAfter - 1);
      hand.release();
    }
    hand.then([](Main&, int cycle) { return cycle == 2; });
    // The player looks at the new menu for two seconds, then clicks "Play" once.
    hand.waitFrames(125);
    hand.click("Play");
    hand.waitFrames(1);
    int cycle = 0, page = 0, fontScale = 0;
    bool onMenu = false;
    hand.then([&](Main& main, int at) {
      cycle = at;
      page = main.menu.currentMenu;
      onMenu = main.current == &main.menu;
      fontScale = main.assets->fontScale;
      pushQuit();
      return true;
    });

    int frames = 0;
    int code = runWithHand(hand, frames);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(cycle, 2) << "the run ended before the hand was done";
    EXPECT_EQ(fontScale, c.fontScale);
    EXPECT_TRUE(onMenu);
    EXPECT_EQ(page, MENU_PAGE_PLAY) << "one click on Play after the restart did not open the slot list";
  }
}

// A button the platform counts as held and never lets go (its release lost earlier) keeps the restart back only
// a while: the new cycle comes all the same.
TEST(RestartClick, AButtonHeldForeverDelaysTheRestartOnlyAWhile) {
  TempHome home;
  RestartHand hand;
  hand.pressTextSizeApply();
  int pressedAt = 0, restartedAt = 0, frames = 0;
  hand.then([&](Main&, int) {
    pressedAt = frames;
    return true;
  });
  hand.then([&](Main&, int cycle) {
    if (cycle != 2) return false;
    restartedAt = frames;
    pushQuit();
    return true;
  });
  int code = runWithHand(hand, frames, [] { return static_cast<uint32_t>(SDL_BUTTON_LMASK); });
  EXPECT_EQ(code, 0);
  ASSERT_GT(restartedAt, 0) << "the held button kept the restart back for good";
  EXPECT_GT(restartedAt - pressedAt, 60) << "the restart waited for the button a while";
  EXPECT_LT(restartedAt - pressedAt, 200);
}

// While the click on "apply" is held the restart waits for it, and the menu goes on drawing the page it was chosen
// on, its rows laid out and drawn every frame, not its logo alone.
TEST(RestartClick, TheMenuDrawsItsPageWhileTheApplyIsHeld) {
  TempHome home;
  RestartHand hand;
  hand.pressTextSizeApply();
  constexpr int kHeldFrames = 20;
  int held = 0, drawn = 0, restarted = 0;
  hand.then([&](Main& main, int cycle) {
    if (cycle != 1) return true;
    // The rows' area is laid out anew by every frame that draws the page's rows.
    if (held > 0 && main.menu.itemsRect.w > 0 && main.menu.rowTopsPage == MENU_PAGE_TEXT_SIZE) drawn++;
    main.menu.itemsRect = SDL_Rect{0, 0, 0, 0};
    return ++held > kHeldFrames;
  });
  hand.release();
  hand.then([&](Main&, int cycle) {
    if (cycle != 2) return false;
    restarted = cycle;
    pushQuit();
    return true;
  });
  int frames = 0;
  int code = runWithHand(hand, frames);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(held, kHeldFrames + 1) << "the restart came while the button was held";
  EXPECT_EQ(drawn, kHeldFrames) << "frames while the click was held drew no rows of the page";
  EXPECT_EQ(restarted, 2) << "the release brought no restart";
}

}  // namespace
