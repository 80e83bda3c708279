// The facility window from the whole game screen: the facility list's row of the shown facility opens it through
// its menu. (The window drawn by itself: tests/objects/windows/facility/facility_ui_draw_test.cpp.)
#include <gtest/gtest.h>

#include "InFrontWorldWindowRig.h"
#include "objects/facility/Facility.h"

using namespace world_window_test;

namespace {

class WorldFacilityWindow : public InFrontWorldWindowRig<&World::facilityUI> {
protected:
  void SetUp() override {
    InFrontWorldWindowRig::SetUp();
    hall = world->globalState.getCurrentFacility();
    ASSERT_NE(hall, nullptr);
    world->globalState.getCompanyTech()[techGPUmining] = getLearningDuration(techGPUmining);
    window().ticks = [] { return 0u; };
  }

  Facility* hall = nullptr;
};

}  // namespace

// The facility list's row of the shown facility is drawn pressed and still takes the pointer: its menu's
// "Software and mining" opens the window for it.
TEST_F(WorldFacilityWindow, TheShownFacilitysRowOpensTheWindowFromItsMenu) {
  const SDL_Point row{1150, 350};
  pointAt(row);
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  SDL_RenderClear(renderer);
  world->draw(camera.get(), 0.016f);
  ASSERT_EQ(world->hoveredFacility, hall) << "the pointer lies on the first row of the facility list";
  EXPECT_TRUE(world->onMouseAction(row, hintRightClick));
  ContextMenuItem* software = nullptr;
  for (ContextMenuItem& entry : world->contextMenu.entries)
    if (entry.label == "Software and mining") software = &entry;
  ASSERT_NE(software, nullptr);
  MenuCallback action = software->onLeftClick;
  action(*world);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().facility(), hall);
}
