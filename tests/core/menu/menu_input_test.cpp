// Scripted input through the frame loop: pushed keys, text, wheel and mouse events and a virtual controller.
#include "core/menu/MenuTestUtil.h"

#include "core/KeyNames.h"
#include "core/TextInputSwitch.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

#include <set>

namespace {

void push(SDL_Event e) { SDL_PushEvent(&e); }

void key(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  push(e);
}

void text(const char* typed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
  push(e);
}

void wheel(int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  push(e);
}

void mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  push(e);
}

// Runs frames until the event queue is empty (a frame stops taking events once the page changed).
void settle(MenuRig& rig, int atLeast = 1) {
  for (int i = 0; i < 50; ++i) {
    bool more = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (!more && i >= atLeast) return;
    rig.main->loop();
  }
}

std::string itemText(Menu& menu) { return menu.getCurrentMenuItem()->plainText; }

// The centre of an item's row as drawn by the last frame.
SDL_Point rowOf(Menu& menu, int index) {
  return SDL_Point{menu.itemsRect.x + 10, menu.itemsRect.y + index * menu.getLineHeight() + menu.getLineHeight() / 2};
}

class MenuInput : public ::testing::Test {
protected:
  void SetUp() override {
    savedOpener = gDesktopOpener;
    gDesktopOpener = [this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return 0;
    };
    rig = std::make_unique<MenuRig>();
    rig->start(false);
    settle(*rig);
  }
  void TearDown() override {
    setTextInput(false);
    rig.reset();
    gDesktopOpener = savedOpener;
  }
  Menu& menu() { return rig->menu(); }

  TempHome home;
  std::unique_ptr<MenuRig> rig;
  std::vector<std::string> opened;
  std::function<int(const std::vector<std::string>&)> savedOpener;
};

}  // namespace

TEST_F(MenuInput, KeysTextAndWheelMoveThroughPagesAndChangeValues) {
  key(SDLK_UP);
  settle(*rig);
  EXPECT_EQ(itemText(menu()), "Quit") << "up from the first item wraps to the last";
  key(SDLK_DOWN);
  for (int i = 0; i < 3; ++i) key(SDLK_DOWN);
  key(SDLK_RETURN);
  settle(*rig);
  ASSERT_EQ(menu().currentMenu, 2);
  key(SDLK_DOWN);
  key(SDLK_DOWN);
  key(SDLK_KP_ENTER);
  settle(*rig);
  ASSERT_EQ(menu().currentMenu, 44);

  // Typing a number: the wheel speed takes it on Return and keeps it.
  key(SDLK_RETURN);
  text("12");
  text("0");
  settle(*rig);
  EXPECT_TRUE(menu().typing);
  EXPECT_EQ(menu().getCurrentMenuItem()->valueText.text, "120");
  key(SDLK_RETURN);
  settle(*rig);
  EXPECT_FALSE(menu().typing);
  EXPECT_EQ(rig->assets->wheelSpeed, 120);
  EXPECT_EQ(getSettings()->getInt("wheelSpeed", 0), 120);

  key(SDLK_RIGHT);
  wheel(3);
  wheel(-1);
  key(SDLK_LEFT);
  settle(*rig);
  EXPECT_EQ(rig->assets->wheelSpeed, 122);
  EXPECT_EQ(menu().getCurrentMenuItem()->valueText.text, "< 122 >");

  // Edge scroll: typed text has a length limit, Backspace takes a byte back, Escape drops it.
  key(SDLK_DOWN);
  key(SDLK_RETURN);
  text("1234567890123456");
  settle(*rig);
  EXPECT_EQ(menu().typedText, "123456789") << "typing stops at nine characters";
  key(SDLK_BACKSPACE);
  settle(*rig);
  EXPECT_EQ(menu().typedText, "12345678");
  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_FALSE(menu().typing);
  EXPECT_EQ(rig->assets->edgeScroll, 60);
  EXPECT_EQ(menu().getCurrentMenuItem()->valueText.text, "< 60 >");
  EXPECT_EQ(menu().currentMenu, 44) << "Escape ended typing, not the page";

  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_EQ(menu().currentMenu, 2);
  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_EQ(menu().currentMenu, 1);
  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_EQ(menu().currentMenu, 1) << "Escape on the main page does nothing";
  EXPECT_TRUE(rig->main->running);
}

TEST_F(MenuInput, EveryPageIsReachedAndLeftWithTheKeyboard) {
  // Each page the main menu can show, the keys that reach it from the main page, and where Escape goes.
  struct Route {
    std::vector<int> downs;  // downs before each Return
    int page;
    int parent;
  };
  const std::vector<Route> routes = {
      {{1}, 16, 1},        {{1, 1}, 17, 16},    {{1, 2}, 18, 16},   {{2}, 74, 74},    {{4}, 75, 1},
      {{3}, 2, 1},         {{3, 0}, 31, 2},     {{3, 0, 1}, 56, 31}, {{3, 0, 2}, 27, 31}, {{3, 1}, 32, 2},
      {{3, 1, 0}, 34, 32}, {{3, 2}, 44, 2},     {{3, 3}, 48, 2},    {{3, 4}, 3, 2},   {{3, 5}, 80, 2},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.page);
    menu().reset();
    for (int downs : r.downs) {
      for (int i = 0; i < downs; ++i) key(SDLK_DOWN);
      key(SDLK_RETURN);
      settle(*rig);
    }
    EXPECT_EQ(menu().currentMenu, r.page);
    EXPECT_EQ(menu().currentItem, 0);
    key(SDLK_ESCAPE);
    settle(*rig);
    EXPECT_EQ(menu().currentMenu, r.parent) << "Escape follows the page's last item";
  }
}

TEST_F(MenuInput, MouseHoverClickAndTheMakerLogoCorner) {
  SDL_Point settings = rowOf(menu(), 3);
  mouse(SDL_MOUSEMOTION, settings.x, settings.y);
  settle(*rig);
  EXPECT_EQ(itemText(menu()), "Settings");
  mouse(SDL_MOUSEBUTTONDOWN, settings.x, settings.y);
  settle(*rig, 2);
  ASSERT_EQ(menu().currentMenu, 2);
  SDL_Point graphics = rowOf(menu(), 0);
  mouse(SDL_MOUSEBUTTONDOWN, graphics.x, graphics.y);
  settle(*rig, 2);
  ASSERT_EQ(menu().currentMenu, 31);
  SDL_Point pointer = rowOf(menu(), 4);
  mouse(SDL_MOUSEBUTTONDOWN, pointer.x, pointer.y);
  settle(*rig);
  EXPECT_EQ(rig->assets->cursorSize, 2);
  EXPECT_EQ(getSettings()->getInt("cursorSize", 0), 2);

  // Left of the list nothing is hovered or clicked.
  mouse(SDL_MOUSEBUTTONDOWN, menu().itemsRect.x - 5, pointer.y);
  settle(*rig);
  EXPECT_EQ(rig->assets->cursorSize, 2);

  // The corner opens the maker's store page and never activates an item, even on an item's row.
  mouse(SDL_MOUSEBUTTONDOWN, 1280 - 169, 720 - 117);
  settle(*rig);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("publisher=Tessaroq"), std::string::npos);
  EXPECT_EQ(menu().currentMenu, 31);
}

TEST_F(MenuInput, RebindingNeverLeavesTwoActionsOnOneKey) {
  menu().currentMenu = 3;
  key(SDLK_RETURN);  // "Quick save" waits for a key
  settle(*rig);
  ASSERT_TRUE(menu().waitingForKey);
  key(SDLK_h);  // the heat map's key, a default never stored
  settle(*rig);
  EXPECT_FALSE(menu().waitingForKey);
  EXPECT_EQ(getSettings()->getString("keySAVE"), gKeyNameTable.getName(SDLK_h));
  EXPECT_EQ(getSettings()->getString("keyHEAT"), gKeyNameTable.getName(SDLK_s)) << "heat takes save's old key";
  EXPECT_EQ(menu().getMenuItem(3, 40)->valueText.text, gTranslator.toSmallCaps(gKeyNameTable.getName(SDLK_h)));
  EXPECT_EQ(menu().menus[3][1]->valueText.text, gTranslator.toSmallCaps(gKeyNameTable.getName(SDLK_s)));

  // Speed x0 onto Up, the menu's own up key: Up moves to Speed x0's old key.
  menu().currentItem = 4;
  key(SDLK_RETURN);
  key(SDLK_UP);
  settle(*rig);
  EXPECT_EQ(getSettings()->getString("keySPEED0"), gKeyNameTable.getName(SDLK_UP));
  EXPECT_EQ(getSettings()->getString("keyUP"), gKeyNameTable.getName(SDLK_SPACE));

  std::set<int> used;
  for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
    int code = menu().keys.keys[slot];
    if (code == 0 || !keyBindingSlots[slot].settingsKey) continue;
    EXPECT_TRUE(used.insert(code).second) << keyBindingSlots[slot].settingsKey << " shares " << code;
  }

  // Escape while waiting keeps the binding and shows it again.
  menu().currentItem = 0;
  key(SDLK_RETURN);
  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_FALSE(menu().waitingForKey);
  EXPECT_EQ(getSettings()->getString("keySAVE"), gKeyNameTable.getName(SDLK_h));
  EXPECT_EQ(menu().getMenuItem(3, 40)->valueText.text, gTranslator.toSmallCaps(gKeyNameTable.getName(SDLK_h)));
  EXPECT_EQ(menu().currentMenu, 3);

  // A controller moved the selection to the back item while waiting: keys bind nothing, Escape ends the wait.
  key(SDLK_RETURN);
  settle(*rig);
  ASSERT_TRUE(menu().waitingForKey);
  menu().currentItem = 10;
  key(SDLK_a);
  settle(*rig);
  EXPECT_TRUE(menu().waitingForKey);
  EXPECT_EQ(getSettings()->getString("keySAVE"), gKeyNameTable.getName(SDLK_h));
  key(SDLK_ESCAPE);
  settle(*rig);
  EXPECT_FALSE(menu().waitingForKey);
  EXPECT_EQ(menu().currentMenu, 3);
  EXPECT_EQ(menu().getMenuItem(3, 40)->valueText.text, gTranslator.toSmallCaps(gKeyNameTable.getName(SDLK_h)));
}

TEST_F(MenuInput, AVirtualControllerMovesSelectsAndRepeatsAHeldStick) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
  ASSERT_GE(device, 0) << SDL_GetError();
  settle(*rig, 2);
  ASSERT_EQ(rig->joysticks.size(), 1u) << "the frame loop opened the controller";
  Joystick* jp = rig->joysticks.begin()->second;
  ASSERT_NE(jp->joystick, nullptr);
  jp->isConfigured = true;
  jp->preventBounce = false;
  jp->UP = Joystick::axisToCode(1, -1);
  jp->DOWN = Joystick::axisToCode(1, 1);
  jp->LEFT = Joystick::axisToCode(0, -1);
  jp->RIGHT = Joystick::axisToCode(0, 1);
  jp->A = Joystick::buttonToCode(0);
  jp->B = Joystick::buttonToCode(1);
  SDL_Joystick* j = jp->joystick;
  auto stick = [&](int axis, int value) {
    SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(value));
    settle(*rig, 1);
  };
  auto button = [&](int b) {
    SDL_JoystickSetVirtualButton(j, b, 1);
    settle(*rig, 1);
    SDL_JoystickSetVirtualButton(j, b, 0);
    settle(*rig, 1);
  };

  for (int i = 0; i < 3; ++i) {
    stick(1, 32767);
    stick(1, 0);
  }
  EXPECT_EQ(itemText(menu()), "Settings");
  button(1);
  EXPECT_EQ(menu().currentMenu, 1) << "B on the main page does nothing";
  button(0);
  ASSERT_EQ(menu().currentMenu, 2);
  SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_DOWN);
  settle(*rig, 1);
  SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_CENTERED);
  settle(*rig, 1);
  stick(1, 32767);
  stick(1, 0);
  EXPECT_EQ(itemText(menu()), "Mouse");
  button(0);
  ASSERT_EQ(menu().currentMenu, 44);

  // Held right on the wheel speed: one step every 11 drawn frames; back to the centre stops it.
  int start = rig->assets->wheelSpeed;
  SDL_JoystickSetVirtualAxis(j, 0, 32767);
  for (int frame = 0; frame < 33; ++frame) rig->main->loop();
  EXPECT_EQ(rig->assets->wheelSpeed, start + 3);
  SDL_JoystickSetVirtualAxis(j, 0, 0);
  for (int frame = 0; frame < 30; ++frame) rig->main->loop();
  EXPECT_EQ(rig->assets->wheelSpeed, start + 3);
  EXPECT_EQ(menu().stickDirection, 0);

  // A hat pressed diagonally changes nothing; up on the first item selects the last.
  SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_RIGHTUP);
  settle(*rig, 1);
  EXPECT_EQ(menu().currentItem, 0);
  SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_UP);
  settle(*rig, 1);
  EXPECT_EQ(menu().currentItem, 3);
  button(1);
  EXPECT_EQ(menu().currentMenu, 2) << "B leaves the page";

  // Without a binding table any stick moves and buttons 0 to 3 select.
  jp->isConfigured = false;
  jp->A = 0;
  stick(0, -32767);
  stick(0, 0);
  EXPECT_EQ(menu().currentItem, 6);
  button(3);
  EXPECT_EQ(menu().currentMenu, 1);

  SDL_JoystickDetachVirtual(device);
  settle(*rig, 2);
  EXPECT_TRUE(rig->joysticks.empty());
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
