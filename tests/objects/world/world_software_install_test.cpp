// The software screen in the game screen: the install checks' refusals as the game screen's hint bar says them (a
// missing skill sends the player to learn it), and the screen opened from a PC's menu at a point, whose close
// button brings the menu back where it stood and which Escape closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldSoftwareSupport.h"

namespace world_software_test {
namespace {

// The four install options in the screen's order, WinOS then Linux, each manual then unattended;
// checkOSinstall takes them as its option index.
constexpr int kWinManual = 0, kWinUnattended = 1, kLinuxManual = 2, kLinuxUnattended = 3;

// Each case places its own PC in `pc` and removes it again at the end of the loop.
class WorldSoftwareInstall : public SoftwareWorld {
protected:
  // Writes the dollar balance directly, so the licence check sees exactly the case's cash and
  // nothing left from an earlier case.
  void setCash(double usd) { world.globalState.finance.usd = usd; }

  Item* pc = nullptr;
};

TEST_F(WorldSoftwareInstall, StartChecks) {
  struct Case {
    const char* name;
    int option;
    std::vector<int> skills;
    double cashUSD;
    bool paidLicence;
    int ramModules;  // 1 GB modules
    int miningGPUs;
    // The value checkOSinstall must return; in the last case, with no skill and one module, the
    // message still holds "RAM", so the RAM refusal's text is the one left in the hint bar.
    bool allowed;
    const char* message;  // part of the hint bar's refusal
  } cases[] = {
      {"WinOS manual, all there", kWinManual, {skillWindowsUser}, 500, false, 4, 0, true, ""},
      {"no skill", kWinManual, {}, 500, false, 4, 0, false, "Learn yourself"},
      {"the expert option needs the expert skill", kWinUnattended, {skillWindowsUser}, 500, false, 4, 0, false, "Learn yourself"},
      {"no money for the licence", kWinManual, {skillWindowsUser}, 100, false, 4, 0, false, "Not enough money"},
      {"money is not asked once the licence is paid", kWinManual, {skillWindowsUser}, 0, true, 4, 0, true, ""},
      {"Linux is free", kLinuxManual, {skillLinuxUserAdvanced}, 0, false, 1, 0, true, ""},
      {"RAM: 1 GB for Linux plus 1 GB a mining GPU", kLinuxUnattended, {skillLinuxUserExpert}, 0, false, 2, 2, false, "RAM"},
      {"RAM enough with one more module", kLinuxUnattended, {skillLinuxUserExpert}, 0, false, 3, 2, true, ""},
      {"RAM: 2 GB for WinOS", kWinManual, {skillWindowsUser}, 500, false, 1, 0, false, "RAM"},
      {"the RAM text is set last", kWinManual, {}, 500, false, 1, 0, false, "RAM"},
  };
  // PCs go to columns 1, 3, 5, 7, 9, 11 of row 1, then back to 1.
  int column = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears every system skill before granting the case's own, so a skill from an earlier case
    // cannot let "no skill" pass.
    for (int skill : {skillWindowsUser, skillWindowsUserExpert, skillLinuxUserAdvanced, skillLinuxUserExpert})
      founder->skills.erase(skill);
    for (int skill : c.skills) giveSkill(skill);
    setCash(c.cashUSD);
    mining_test::Parts parts;
    parts.ram = "ram-ddr4-1gb";
    parts.ramModules = c.ramModules;
    parts.gpus = c.miningGPUs;
    // The `column` and 1 passed here are the tile the PC is placed on.
    pc = placedPC({{"hdd-2TB"}}, parts, column, 1);
    column += 2;
    if (column > 11) column = 1;
    ASSERT_NE(pc, nullptr);
    // Gives each GPU a coin to mine, so it counts as a mining GPU for the RAM rule: two GPUs with
    // Linux ask 1 + 2 = 3 GB, which two modules miss and three meet.
    pc->recursiveIterate([](Item& part) {
      if (part.type() && part.type()->type == itGPU) part.mining.miningTarget = "ETH";
      return true;
    });
    // A PC with an empty drive opens the screen with an install target, so the licence flag below
    // is written on that target's drive after opening.
    world.windowHost.open({.window = windowSoftware, .at = SDL_Point{0, 0}, .item = pc});
    ASSERT_TRUE(screen().installTarget.isSet());
    if (c.paidLicence) screen().installTarget.drive->customData["windowsLicense"] = "paid";
    // Cleared so the message checked below can only come from this check.
    world.mouseHints.clear();
    EXPECT_EQ(screen().checkOSinstall(c.option, hintHover, context()), c.allowed);
    if (!c.allowed) {
      EXPECT_NE(world.mouseHints.message.find(c.message), std::string::npos) << world.mouseHints.message;
    }
    // Closing brings back the PC's menu (see the next test), so the menu is closed as well before
    // the PC leaves the hall.
    screen().closeScreen(context());
    world.contextMenu.close();
    hall->removeItem(pc);
  }
}

TEST_F(WorldSoftwareInstall, CloseReopensTheItemsMenuWhereItStood) {
  pc = placedPC({{"hdd-2TB", "WinOS", true}});
  ASSERT_NE(pc, nullptr);
  // Opened at (123, 77) so the menu's position can be checked when it comes back.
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
  // esc returns true when the key was taken by an open screen.
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.software.isOpen()) << "Escape closes the screen";
}

}  // namespace
}  // namespace world_software_test
