// The game screen's pointer and keys through the frame loop: SDL events pushed into the real loop pick an item
// up, turn it and put it down again, the hint bar follows the pointer frame by frame and the finger shows where
// the left button acts; the recorder's limits come from the settings.
#include "core/app/GameScreenRig.h"

#include "core/gfx/Recorder.h"

#include "objects/facility/Facility.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GamePointer : public GameScreenRig {
protected:
  GamePointer() : GameScreenRig(false) {}
  // The middle of the tile on screen.
  SDL_Point tileCentre(int x, int y) {
    const SDL_Rect r = World::getTargetRect(main->camera, x, y);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }
  std::string verb(int code) {
    auto& verbs = world().mouseHints.actionVerbs;
    return verbs.count(code) ? verbs.at(code) : std::string();
  }
};

TEST_F(GamePointer, PickTurnAndLetGoThroughTheFrameLoop) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  ASSERT_EQ(main->current, &main->game);
  frames(2);
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  // The first item on the floor that the pointer may pick up (nobody stands there).
  Item* picked = nullptr;
  SDL_Point at{0, 0};
  for (Item* item : room->items) {
    if (!item->type()) continue;
    at = tileCentre(item->posX, item->posY);
    if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH) continue;
    moveTo(at);
    if (room->selection.item == item && verb(hintLeftButton) == "Pick up") {
      picked = item;
      break;
    }
  }
  ASSERT_NE(picked, nullptr) << "no item to pick up in the demo room";
  EXPECT_EQ(world().mouseHints.titlePart1, picked->name);
  EXPECT_EQ(verb(hintRightButton), "More actions");
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);  // hovering never acts

  press(SDL_BUTTON_LEFT, at);
  ASSERT_EQ(world().manipulatedObject.get(), picked);
  EXPECT_EQ(world().manipulatedObject.source, heldFromFloor);
  frames(1);
  EXPECT_EQ(verb(hintRightButton), "Rotate");
  EXPECT_EQ(verb(hintEscape).empty(), world().mouseHints.emphasised) << world().mouseHints.message;  // offered once allowed

  press(SDL_BUTTON_RIGHT, at);
  EXPECT_EQ(world().manipulatedObject.rotation, (picked->ori + 1) % 4);
  // Escape lets go: the item never left its place.
  pushKey(SDLK_ESCAPE);
  frames(1);
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);
  EXPECT_EQ(main->current, &main->game);
  EXPECT_NE(std::find(room->items.begin(), room->items.end(), picked), room->items.end());

  // Picked up again and put down on the first tile where the hint bar offers it: moved, with its set-up job.
  press(SDL_BUTTON_LEFT, at);
  ASSERT_EQ(world().manipulatedObject.get(), picked);
  const int fromX = picked->posX, fromY = picked->posY;
  bool placed = false;
  for (int x = 0; x < room->getWidth() && !placed; x++)
    for (int y = 0; y < room->getHeight() && !placed; y++) {
      if (x == fromX && y == fromY) continue;
      const SDL_Point to = tileCentre(x, y);
      if (to.x < 0 || to.y < 0 || to.x >= kW - World::getUIpanelWidth() || to.y >= kH) continue;
      moveTo(to);
      if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
      press(SDL_BUTTON_LEFT, to);
      placed = true;
      EXPECT_EQ(world().manipulatedObject.get(), nullptr);
      EXPECT_EQ(picked->posX, world().globalState.tileCursor.x);
      EXPECT_EQ(picked->posY, world().globalState.tileCursor.y);
      EXPECT_NE(room->jobs.get(jobSetUpMovedObjects, picked), nullptr);
    }
  EXPECT_TRUE(placed) << "no free place for " << picked->name;
  EXPECT_TRUE(picked->posX != fromX || picked->posY != fromY);
}

TEST_F(GamePointer, KeysAndTheWheelReachTheWorld) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  ASSERT_EQ(main->current, &main->game);
  world().onButtonSpeed(2);
  // The pause key twice: paused, then back at the speed that ran.
  for (double expected : {0.0, 60.0}) {
    pushKey(SDLK_SPACE);  // the pause key by default
    frames(1);
    EXPECT_EQ(world().globalState.clock.speed, expected);
  }
  moveTo(SDL_Point{kW / 3, kH / 2});
  const float zoom = main->camera.zoom;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  SDL_PushEvent(&wheel);
  frames(1);
  EXPECT_EQ(main->camera.zoom, std::min(zoom + 1, 4.0f));
}

}  // namespace

TEST_F(GamePointer, TheFingerShowsWhereTheLeftButtonDoesSomething) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  ASSERT_EQ(main->current, &main->game);
  frames(2);
  Game& game = main->game;
  // Away from the screen's edges, where the edge-scroll arrows come first.
  const SDL_Rect inner{120, 120, kW - 240, kH - 240};
  findPoint(inner, 40, [&] { return !verb(hintLeftButton).empty(); });
  EXPECT_EQ(game.getCursorShape(), CURSOR_FINGER) << "offered: " << verb(hintLeftButton);
  findPoint(inner, 40, [&] { return world().mouseHints.actionVerbs.count(hintLeftButton) == 0; });
  EXPECT_EQ(game.getCursorShape(), CURSOR_POINTER);

  // The held left button presses the finger, and only where there is something for it.
  struct HeldCase {
    bool offered, held;
    int shape;
  } cases[] = {{true, false, CURSOR_FINGER}, {true, true, CURSOR_FINGER_CLICKED}, {false, true, CURSOR_POINTER}};
  for (const HeldCase& c : cases) {
    world().mouseHints.clear();
    if (c.offered) world().mouseHints.setVerb(hintLeftButton, "Select");
    game.leftHeld = c.held;
    EXPECT_EQ(game.getCursorShape(), c.shape) << c.offered << c.held;
  }
  // A press and release through the frame loop hold and let go of the button.
  SDL_Point at = findPoint(inner, 40, [&] { return world().mouseHints.actionVerbs.count(hintLeftButton) == 0; });
  pushMouse(SDL_MOUSEBUTTONDOWN, at);
  frames(1);
  EXPECT_TRUE(game.leftHeld);
  pushMouse(SDL_MOUSEBUTTONUP, at);
  frames(1);
  EXPECT_FALSE(game.leftHeld);
}

TEST_F(GamePointer, TheRecorderTakesItsLimitsFromTheSettings) {
  Storage* settings = getSettings();
  ASSERT_NE(settings, nullptr);
  settings->setInt("replayNumberLimit", 4);
  settings->setInt("replaySizeLimit", 350);
  choose(MENU_ACTION_DEMO_ROOM, 0);
  EXPECT_EQ(gRecorder.numberLimit, 4);
  EXPECT_EQ(gRecorder.sizeLimit, 350);
  settings->setInt("replayNumberLimit", 0);
  settings->setInt("replaySizeLimit", Recorder::kDefaultSizeLimit);
  gRecorder.numberLimit = 0;
  gRecorder.sizeLimit = Recorder::kDefaultSizeLimit;
}
