// The preferences window in front of the whole game screen: a company loaded anew while it is open closes it.
#include <gtest/gtest.h>

#include "InFrontWorldWindowRig.h"
#include "core/mods/ModTestSupport.h"
#include "objects/persons/Person.h"

namespace world_preferences_window_test {

using world_window_test::InFrontWorldWindowRig;

class WorldPreferencesWindow : public InFrontWorldWindowRig<&World::preferencesUI> {
protected:
  void open() {
    Person* founder = world->globalState.findFounder();
    ASSERT_NE(founder, nullptr);
    world->windowHost.open({.window = windowPreferences, .at = SDL_Point{640, 360}, .person = founder, .newGame = true});
    settle();
  }
};

TEST_F(WorldPreferencesWindow, ALoadWhileItIsOpenClosesIt) {
  modtest::TempUserHome home;
  open();
  ASSERT_TRUE(window().isOpen());
  world->saveSlot = 2;
  ASSERT_TRUE(world->save(false));
  world->load(2, nullptr);
  ASSERT_EQ(world->globalState.loadError, "");
  ASSERT_NE(world->globalState.findFounder(), nullptr);
  // The founder now is another record of the loaded company; the one the window was opened for is gone.
  frameAt(kNowhere);
  EXPECT_FALSE(window().isOpen());
  world->onMouseAction(kNowhere, hintLeftClick);
  EXPECT_FALSE(window().isOpen());
}

}  // namespace world_preferences_window_test
