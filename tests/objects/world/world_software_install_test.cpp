// The software screen in the game screen: opened from a PC's menu at a point, its close button brings the PC's menu
// back where it stood, and Escape closes the screen.
#include <gtest/gtest.h>

#include <memory>

#include "MiningTestSupport.h"

namespace world_software_install {
namespace {

class WorldSoftwareInstall : public mining_test::MiningWorld {
protected:
  Software& screen() { return world.software; }
  // A powered PC on the hall's floor, its one drive holding the marked WinOS.
  Item* placedWinPC() {
    Item* pc = world.setupObject(hall, "caseBlack", 0, 7, 7, 0);
    EXPECT_NE(pc, nullptr);
    if (!pc) return nullptr;
    pc->name = "Test PC";
    const mining_test::Parts parts;
    Item* board = add(*pc, parts.board);
    add(*board, parts.cpu);
    add(*board, parts.ram);
    for (int i = 0; i < parts.gpus; i++) add(*board, parts.gpu);
    Item* drive = add(*pc, "hdd-2TB");
    drive->customData["os"] = "WinOS";
    drive->customData["boot"] = "1";
    add(*pc, parts.psu);
    pc->powerUp(true, true, world.globalState.datum);
    return pc;
  }
};

TEST_F(WorldSoftwareInstall, CloseReopensTheItemsMenuWhereItStood) {
  Item* pc = placedWinPC();
  ASSERT_NE(pc, nullptr);
  world.windowHost.open({.window = windowSoftware, .at = SDL_Point{123, 77}, .item = pc});
  ASSERT_TRUE(world.software.isOpen());
  screen().closeScreen(context());
  EXPECT_FALSE(world.software.isOpen());
  EXPECT_TRUE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), pc);
  EXPECT_EQ(world.contextMenu.x, 123);
  EXPECT_EQ(world.contextMenu.y, 77);

  world.contextMenu.close();  // as the click on the menu's entry does
  world.windowHost.open({.window = windowSoftware, .at = SDL_Point{0, 0}, .item = pc});
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.software.isOpen()) << "Escape closes the screen";
}

}  // namespace
}  // namespace world_software_install
