// The Asia and Australia runs' own hands over PlayThroughRig: furniture bought and placed, a PC built and put
// onto a workstation, its system installed, a device's mining target chosen; each
// through pushed events at the places the game's drawing reports.
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/Game.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/Shop.h"
#include "../../../objects/shop/ShopCounts.h"

#include <string>

namespace asau_hands {

// Closes the context menu left open (its "Close" entry), as a player does before going on.
inline void closeMenu(PlayThroughRig& rig) {
  if (rig.world().contextMenu.isVisible()) rig.clickMenuEntry(rig.menuEntry("Close"));
  if (rig.world().contextMenu.isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
}

// The pointer held at the screen's edge scrolls the view (as the player's pointer does) until the tile lies well
// inside it: the view may have moved since, while the pointer went near an edge.
inline void bringIntoView(PlayThroughRig& rig, int tileX, int tileY) {
  const int right = PlayThroughRig::kW - World::getUIpanelWidth();
  for (int i = 0; i < 200; i++) {
    const SDL_Point at = rig.tileCentre(tileX, tileY);
    SDL_Point edge{-1, -1};
    if (at.y > PlayThroughRig::kH - 120) edge = {right / 2, PlayThroughRig::kH - 1};
    else if (at.y < 100) edge = {right / 2, 0};
    else if (at.x < 100) edge = {0, PlayThroughRig::kH / 2};
    else if (at.x > right - 100) edge = {right - 1, PlayThroughRig::kH / 2};
    if (edge.x < 0) break;
    rig.moveTo(edge);
  }
}

// A right click on a tile of the item that lies on screen; true when its menu opened.
inline bool openMenuOn(PlayThroughRig& rig, Item& item) {
  bringIntoView(rig, item.posX, item.posY);
  const Object* type = item.type();
  const int cols = type ? type->getCols(item.ori) : 1;
  const int rows = type ? type->getRows(item.ori) : 1;
  for (int dy = 0; dy < rows; dy++)
    for (int dx = 0; dx < cols; dx++) {
      const SDL_Point at = rig.tileCentre(item.posX + dx, item.posY + dy);
      if (at.x < 0 || at.y < 0 || at.x >= PlayThroughRig::kW - World::getUIpanelWidth() || at.y >= PlayThroughRig::kH - 20) continue;
      rig.moveTo(at);
      rig.press(SDL_BUTTON_RIGHT, at);
      rig.frames(1);
      if (rig.world().contextMenu.isVisible()) return true;
    }
  return rig.openMenuOf(item);
}

// From the open shop's top tab, the first item of the type into the cart, then paid; the garage opens.
inline void buyFromShop(PlayThroughRig& rig, int tab, const std::string& typeKey, int count = 1) {
  using namespace shop_points;
  Shop& shop = rig.shop();
  rig.clickAt(topTab(shop, tab));
  ASSERT_EQ(shop.topTab, tab);
  const Object* type = rig.world().registry.get(typeKey);
  ASSERT_NE(type, nullptr) << "no object " << typeKey;
  const int index = indexOf(shop, type);
  ASSERT_GE(index, 0) << "the shop's tab has no " << typeKey;
  ASSERT_LT(index, 5 * 6) << typeKey << " lies below the grid's first page";
  for (int i = 0; i < count; i++) {
    rig.clickAt(cell(shop, index));
    ASSERT_NE(rig.world().manipulatedObject.get(), nullptr) << typeKey << ": " << rig.world().mouseHints.message;
    if (!shop.build.isActiveTab(buildTabCart))
      rig.clickAt(rig.findPoint(sideHeader(shop), 10, [&rig, &shop] { return rig.hover(shop).build.hoveredTab == buildTabCart; }));
    rig.clickAt({sidePanel(shop).x + 200, sidePanel(shop).y + 200});
    ASSERT_EQ(rig.world().manipulatedObject.get(), nullptr) << typeKey << " did not go into the cart";
  }
  rig.clickAt(rig.findPoint(sideBottom(shop), 15, [&rig] { return rig.cartHover().purchaseHovered; }));
  ASSERT_TRUE(rig.garage().isVisible()) << rig.world().mouseHints.message;
  for (int i = 0; i < 60 && !rig.garage().arrivals.empty(); i++) rig.frames(1);
}

// Takes the first item of the type from the open garage's top tab and places it on a free tile of the room; the
// placed item, or null.
inline Item* placeFromGarage(PlayThroughRig& rig, Facility& room, int tab, const std::string& typeKey) {
  using namespace shop_points;
  Shop& garage = rig.garage();
  rig.clickAt(topTab(garage, tab));
  const int index = indexOf(garage, rig.world().registry.get(typeKey));
  if (index < 0) return nullptr;
  rig.clickAt(cell(garage, index));
  Item* held = rig.world().manipulatedObject.get();
  if (!held) return nullptr;
  bringIntoView(rig, room.getWidth() / 2, room.getHeight() / 2);
  if (!rig.placeHeld(room)) {
    rig.key(SDLK_ESCAPE);
    return nullptr;
  }
  return held;
}

// One PC's parts bought, built in the garage and put onto the desk; the PC, or null when the cash does not reach.
inline Item* buyBuildPcOntoDesk(PlayThroughRig& rig, const Item& desk) {
  using namespace shop_points;
  hands::putPhoneAway(rig);
  rig.clickHud("Shop");
  if (!rig.shop().isVisible()) return nullptr;
  rig.clickAt(topTab(rig.shop(), topTabComponents));
  const std::vector<const Object*> parts = pcShoppingList(rig.shop(), PlayThroughRig::kSystemRamGB);
  if (parts.size() != 7u) return nullptr;
  const int before = itemsIn(rig.garage());
  rig.buyParts(parts);
  if (!rig.garage().isVisible() || itemsIn(rig.garage()) != before + static_cast<int>(parts.size())) return nullptr;
  for (int i = 0; i < 60 && !rig.garage().arrivals.empty(); i++) rig.frames(1);
  Item* pc = rig.buildPc(parts);
  if (!pc) return nullptr;
  rig.clickAt(rig.findPoint(sideBottom(rig.garage()), 10, [&rig] { return rig.hover(rig.garage()).build.itemSquareHovered; }));
  if (rig.world().manipulatedObject.get() != pc) return nullptr;
  bringIntoView(rig, desk.posX, desk.posY);
  if (!hands::placeHeldInto(rig, desk, hands::HeldAim::tileCentres)) {
    rig.key(SDLK_ESCAPE);
    rig.closeGarage();
    return nullptr;
  }
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  return pc;
}

// The systems of the software screen's choice, by its option (0 manual Windows, 2 manual Linux).
struct SystemChoice {
  int option;
  const char* os;
  int job;
};
constexpr SystemChoice kManualWindows{0, "WinOS", jobInstallWinOS};
constexpr SystemChoice kManualLinux{2, "LinuxOS", jobInstallLinux};

// Waits for the PC placed onto the desk to be set up, starts it from the desk's menu and has the founder install
// the system her skills allow.
inline void startAndInstall(PlayThroughRig& rig, Facility& room, Item& desk, Item& pc, SystemChoice system) {
  ASSERT_TRUE(rig.runUntil([&] { return !PlayThroughRig::awaitsSetUp(room, pc); }, 600)) << "the PC is never set up";
  hands::putPhoneAway(rig);
  if (pc.getPowered() == 0) {
    ASSERT_TRUE(openMenuOn(rig, desk));
    ASSERT_TRUE(rig.clickMenuEntry(rig.menuEntry("Start up the computer"))) << "no way to start the PC";
    rig.frames(1);
    ASSERT_NE(pc.getPowered(), 0) << pc.canPowerUpPC(rig.world().globalState.datum);
    if (rig.world().contextMenu.isVisible()) rig.clickMenuEntry(rig.menuEntry("Close"));
  }
  ASSERT_TRUE(openMenuOn(rig, desk));
  ASSERT_TRUE(rig.clickMenuEntry(rig.menuEntry("Software and mining")));
  ASSERT_TRUE(rig.world().software.isOpen());
  rig.settleSoftware();
  Item* drive = rig.world().software.installTarget.drive;
  ASSERT_NE(drive, nullptr);
  if (drive->customData["os"].empty()) {
    rig.clickAt(rig.softwareOption(system.option));
    ASSERT_EQ(drive->customData["os"], system.os) << rig.world().mouseHints.message;
  }
  rig.key(SDLK_ESCAPE);
  ASSERT_TRUE(rig.runUntil(
      [&] {
        BacklogEntry* job = drive->backlog.get(system.job);
        return job == nullptr || job->spent >= job->req;
      },
      1200))
      << "the system is never installed";
  hands::putPhoneAway(rig);
  closeMenu(rig);
  ASSERT_FALSE(rig.world().contextMenu.isVisible());
}

// Through the menu of the item holding the device (a workstation, a PC), the software screen's "SET TARGET" of
// the device and the coin's entry.
inline void setTarget(PlayThroughRig& rig, Item& holder, Item& device, const std::string& coinName) {
  hands::putPhoneAway(rig);
  ASSERT_TRUE(openMenuOn(rig, holder));
  ASSERT_TRUE(rig.clickMenuEntry(rig.menuEntry("Software and mining")));
  rig.settleSoftware();
  ASSERT_NO_FATAL_FAILURE(rig.chooseTarget(device, coinName));
  rig.key(SDLK_ESCAPE);
  closeMenu(rig);
}

}  // namespace asau_hands

#include "core/CircularLog.h"
#include "core/app/AppTestUtil.h"
#include "core/mods/ModsFolder.h"

namespace asau_hands {

// The program log written to the player's folder for the run, as the program writes it; the lines a player
// would meet as errors are read back at the end. The player's folder holds what the program's start puts there
// (the mods folder with its list of active mods).
class LogWatch {
public:
  LogWatch() : path(getUserDir() + "full.log") {
    gAppLog.openFile(path);
    initMods();
  }
  ~LogWatch() { gAppLog.closeFile(); }
  std::vector<std::string> errorLines() {
    gAppLog.closeFile();
    std::vector<std::string> found;
    const std::vector<std::string> lines = readLines(path);
    for (size_t i = 0; i < lines.size(); i++)
      if (lines[i].find("ERROR") != std::string::npos) found.push_back((i > 0 ? lines[i - 1] + " / " : "") + lines[i]);
    return found;
  }

private:
  std::string path;
};

}  // namespace asau_hands
