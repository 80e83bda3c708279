// The North America story's route as a player plays it: the steps of its plan, from the main menu to the win.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/scenarios/StoryPlayRig.h"

#include "objects/company/Coin.h"
#include "objects/items/Backlog.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace north_america_play {

class NorthAmericaRig : public scenario_play::StoryPlayRig {
public:
  PhoneContact& pops() { return *company().scenario.contacts.at(0); }
  PhoneContact& tipster() { return *company().scenario.contacts.at(1); }

  Person* founder() { return company().findFounder(); }

  // Buys one object of the type from the shop's top tab (its side tab found in the shop's lists), paid from
  // the cart; the garage opens with it. The game is paused first.
  void buyObject(int top, const Object* type) {
    using namespace shop_points;
    if (world().isPhoneShown()) ASSERT_NO_FATAL_FAILURE(closePhone());
    if (company().clock.speed != 0) key(SDLK_SPACE);
    if (!shop().isVisible()) clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    clickAt(topTab(shop(), top));
    const int side = sideTabOf(shop(), top, type);
    ASSERT_GE(side, 0) << type->name << " is not sold";
    clickAt(sideTab(shop(), side));
    clickAt(cell(shop(), indexOf(shop(), type)));
    ASSERT_EQ(world().manipulatedObject.get() ? world().manipulatedObject.get()->object : nullptr, type);
    if (!shop().build.isActiveTab(buildTabCart))
      clickAt(findPoint(sideHeader(shop()), 10, [this] { return hover(shop()).build.hoveredTab == buildTabCart; }));
    clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
    ASSERT_EQ(world().manipulatedObject.get(), nullptr) << type->name << " did not go into the cart";
    clickAt(findPoint(sideBottom(shop()), 15, [this] { return cartHover().purchaseHovered; }));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
  }
  // The side tab of the top tab whose list holds the type; -1 when none.
  static int sideTabOf(Shop& panel, int top, const Object* type) {
    for (int side = 0; side < 16; side++)
      for (Item* item : panel.getItems(top, side))
        if (item->object == type) return side;
    return -1;
  }
  // Takes one object of the type from the open garage: the item is then held.
  void takeFromGarage(int top, const Object* type) {
    using namespace shop_points;
    ASSERT_TRUE(garage().isVisible());
    clickAt(topTab(garage(), top));
    const int side = sideTabOf(garage(), top, type);
    ASSERT_GE(side, 0) << "no " << type->name << " in the garage";
    clickAt(sideTab(garage(), side));
    clickAt(cell(garage(), indexOf(garage(), type)));
    ASSERT_NE(world().manipulatedObject.get(), nullptr) << type->name;
  }
  // The first object of the shop's top tab that the condition accepts.
  const Object* findInShop(int top, const std::function<bool(const Object&)>& wanted) {
    for (int side = 0; side < 16; side++)
      for (Item* item : shop().getItems(top, side))
        if (wanted(*item->object)) return item->object;
    return nullptr;
  }

  // One PC's parts bought and built in the garage, then taken from the build screen: the PC is held.
  Item* buildHeldPc() {
    if (company().clock.speed != 0) key(SDLK_SPACE);
    clickHud("Shop");
    EXPECT_TRUE(shop().isVisible());
    // The shop opens on the tab it showed last.
    clickAt(shop_points::topTab(shop(), topTabComponents));
    const std::vector<const Object*> parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
    EXPECT_EQ(parts.size(), 7u);
    if (parts.size() != 7u) return nullptr;
    buyParts(parts);
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* rig = buildPc(parts);
    if (!rig) return nullptr;
    clickAt(findPoint(shop_points::sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    EXPECT_EQ(world().manipulatedObject.get(), rig);
    return world().manipulatedObject.get() == rig ? rig : nullptr;
  }
  // Moves the held object over the tiles of the target item (and around them) until the hint bar offers to
  // place it there, and clicks: true when the held object went into the target.
  bool placeHeldOnto(Item& target) {
    Item* held = world().manipulatedObject.get();
    for (int dy = 0; dy <= 1; dy++)
      for (int dx = 0; dx <= 1; dx++) {
        const SDL_Point at = tileCentre(target.posX + dx, target.posY + dy);
        moveTo(at);
        if (verb(hintLeftButton) != "Place object") continue;
        press(SDL_BUTTON_LEFT, at);
        const std::vector<Item*> inside = target.contents.all();
        if (held && std::find(inside.begin(), inside.end(), held) != inside.end()) return true;
        if (!world().manipulatedObject.get()) return false;
      }
    return false;
  }

  // Moves the held object over the room's free tiles, those nearest the view's middle first, until the hint bar
  // offers to place it, and clicks there.
  bool placeHeldCentred(Facility& room) {
    std::vector<SDL_Point> tiles;
    for (int y = 0; y < room.getHeight(); y++)
      for (int x = 0; x < room.getWidth(); x++) {
        const Tile* tile = room.getTileAt(x, y);
        if (tile && !tile->items[slotFloor]) tiles.push_back({x, y});
      }
    const SDL_Point middle{(kW - World::getUIpanelWidth()) / 2, kH / 2 - 40};
    std::stable_sort(tiles.begin(), tiles.end(), [&](SDL_Point a, SDL_Point b) {
      const auto d = [&](SDL_Point t) {
        const SDL_Point at = tileCentre(t.x, t.y);
        return (at.x - middle.x) * (at.x - middle.x) + (at.y - middle.y) * (at.y - middle.y);
      };
      return d(a) < d(b);
    });
    for (const SDL_Point& t : tiles) {
      const SDL_Point at = tileCentre(t.x, t.y);
      moveTo(at);
      if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
      press(SDL_BUTTON_LEFT, at);
      return true;
    }
    return false;
  }
  // The facility's card in the side panel clicked ("Show on screen"): the view centred on the room again.
  void centreView() {
    Facility* room = company().getCurrentFacility();
    const int panel = World::getUIpanelWidth();
    std::vector<SDL_Point> points;
    for (int y = 300; y < kH - 100; y += 12) points.push_back({kW - panel / 2, y});
    const SDL_Point at = findAlong(points, [&] { return world().hoveredFacility == room; });
    if (at.x >= 0) press(SDL_BUTTON_LEFT, at);
    moveTo(kNowhere);
  }
  // A right click on a tile the holder covers, until the menu that opens offers its PC's software.
  bool openHolderMenu(const Item& holder) {
    centreView();
    for (int dy : {0, 1, -1})
      for (int dx : {0, 1, -1}) {
        const SDL_Point at = tileCentre(holder.posX + dx, holder.posY + dy);
        if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH - 80) continue;
        moveTo(at);
        press(SDL_BUTTON_RIGHT, at);
        frames(1);
        if (world().contextMenu.isVisible() && menuEntry("Software and mining") >= 0) return true;
        if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
      }
    std::cout << "no menu for " << holder.name << " at " << holder.posX << "," << holder.posY << " on " << today().asString() << "\n";
    return false;
  }
  // The PC on a workstation is reached through the workstation's menu: once set up, it is started, gets
  // WinOS from the software screen and its processor mines the coin; ok tells whether it does.
  void setUpDeskMining(Item& holder, Item& pc, const std::string& coin, bool& ok) {
    ok = false;
    Facility& room = *company().getCurrentFacility();
    ASSERT_TRUE(playUntil([&] { return !awaitsSetUp(room, pc) && !awaitsSetUp(room, holder); }, 600)) << "the PC is never set up";
    if (company().clock.speed != 0) key(SDLK_SPACE);
    if (pc.getPowered() == 0) {
      ASSERT_TRUE(openHolderMenu(holder));
      ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
      frames(1);
      ASSERT_NE(pc.getPowered(), 0) << pc.canPowerUpPC(company().datum);
      if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
    }
    ASSERT_TRUE(openHolderMenu(holder));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    if (Item* drive = world().software.installTarget.drive) {
      clickAt(softwareOption(0));
      ASSERT_EQ(drive->customData["os"], "WinOS") << world().mouseHints.message;
      key(SDLK_ESCAPE);
      ASSERT_TRUE(playUntil(
          [&] {
            BacklogEntry* job = drive->backlog.get(jobInstallWinOS);
            return job == nullptr || job->spent >= job->req;
          },
          1200))
          << "the system is never installed";
      key(SDLK_SPACE);
      ASSERT_TRUE(openHolderMenu(holder));
      ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
      settleSoftware();
    }
    Item* cpu = pc.hasComponent(itCPU);
    ASSERT_NE(cpu, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseTarget(*cpu, coin));
    key(SDLK_ESCAPE);
    ok = !cpu->mining.miningTarget.empty();
  }

  Item* firstPc = nullptr;
  Item* desk = nullptr;
  Item* deskPc = nullptr;
};

// The opening: the father's first thread, the tutorial's PC bought, built, placed and mining, the first
// Bitcoin mined and the father's reward thread read, which hands the Linux and overclocking goals.
inline ScenarioPlanTable openingPlan(NorthAmericaRig& rig) {
  return {
      {"Main menu: instant phone typing, Play, North America, the founder's look, the secret",
       [&] { rig.startFromMenu(regionNorthAmerica); },
       [&] {
         return rig.world().screenMode == 0 && rig.company().scenario.region.id == regionNorthAmerica &&
                rig.company().scenario.contacts.size() == 2 && rig.today().year() == 2010 && rig.today().month() == 10;
       },
       "north_america_01_start"},
      {"Pops' first thread answered: the start-up cash and \"Mine one Bitcoin\" with its tutorial steps",
       [&] {
         ASSERT_TRUE(rig.world().isPhoneShown());
         ASSERT_EQ(rig.phone().currentContact, &rig.pops());
         const double before = rig.cash();
         EXPECT_GE(rig.answerConversation(rig.pops()), 7);
         EXPECT_DOUBLE_EQ(rig.cash(), before + 2000) << "the father's start-up cash";
         rig.closePhone();
       },
       [&] { return rig.allRunning({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }, "north_america_02_pops_answered"},
      {"One PC's parts bought in the shop, built in the garage and placed in the room",
       [&] {
         Facility* room = rig.company().getCurrentFacility();
         ASSERT_NE(room, nullptr);
         ASSERT_NO_FATAL_FAILURE(rig.buyBuildAndPlacePc(*room, rig.firstPc));
         ASSERT_NE(rig.firstPc, nullptr) << "the cash reaches one PC";
       },
       [&] {
         // The steps' markers; their goals end at the next running frame.
         for (int step : {2, 3, 4, 5, 6, 7, 8, 9})
           if (!rig.company().scenario.challengeCompleted.count(step)) return false;
         return true;
       },
       "north_america_03_pc_placed"},
      {"The PC started, WinOS installed from the software screen, its processor set to mine Bitcoin",
       [&] {
         bool mining = false;
         ASSERT_NO_FATAL_FAILURE(rig.setUpMining(*rig.company().getCurrentFacility(), *rig.firstPc, mining));
         ASSERT_TRUE(mining);
       },
       [&] { return rig.company().scenario.challengeCompleted.count(10) && rig.company().scenario.challengeCompleted.count(11); },
       "north_america_04_mining"},
      {"Top speed until the first Bitcoin is mined; Pops' reward thread answered: 8000, the Linux and overclocking goals",
       [&] {
         const double before = rig.cash();
         ASSERT_TRUE(rig.playUntil([&] { return !rig.running(1) && rig.running(13) && rig.running(14) && !rig.playerToAnswer(rig.pops()) &&
                                                !rig.contactTyping(rig.pops()); },
                                   20000))
             << "running: " << rig.runningList() << " on " << rig.today().asString();
         EXPECT_GE(rig.cash(), before + 8000 - 2000) << "the father's reward, less the month's bills";
         Coin* bitcoin = rig.company().coinMarket.getCoin("BTC");
         ASSERT_NE(bitcoin, nullptr);
         EXPECT_GE(bitcoin->totalMined, 1);
         EXPECT_NEAR(bitcoin->wallet, bitcoin->totalMined, 1e-9) << "nothing sold: the wallet holds all that was mined";
       },
       [&] { return rig.noneRunning({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) && rig.allRunning({12, 13, 14, 15, 16, 17}); },
       "north_america_05_first_bitcoin"},
  };
}

// Competence: a workstation bought and placed, a second PC built onto it and set up to mine.
inline ScenarioPlanTable workstationPlan(NorthAmericaRig& rig) {
  return {
      {"A Deluxe Workstation bought in the shop's furniture and placed in the room",
       [&] {
         if (!rig.shop().isVisible()) rig.clickHud("Shop");
         const Object* type = rig.findInShop(topTabFurniture, [](const Object& o) { return o.subtype == stDesk && !o.isQuantum() && o.name == "Deluxe Workstation"; });
         ASSERT_NE(type, nullptr);
         ASSERT_NO_FATAL_FAILURE(rig.buyObject(topTabFurniture, type));
         ASSERT_NO_FATAL_FAILURE(rig.takeFromGarage(topTabFurniture, type));
         rig.desk = rig.world().manipulatedObject.get();
         Facility& room = *rig.company().getCurrentFacility();
         ASSERT_TRUE(rig.placeHeldCentred(room)) << "no place for the workstation";
         rig.closeGarage();
         rig.moveTo(PlayThroughRig::kNowhere);
       },
       [&] { return rig.company().scenario.challengeCompleted.count(15) > 0; }, ""},
      {"A second PC built in the garage and put onto the workstation, set up and mining",
       [&] {
         rig.deskPc = rig.buildHeldPc();
         ASSERT_NE(rig.deskPc, nullptr);
         ASSERT_TRUE(rig.placeHeldOnto(*rig.desk)) << rig.world().mouseHints.message;
         rig.closeGarage();
         rig.moveTo(PlayThroughRig::kNowhere);
         ASSERT_TRUE(rig.company().scenario.challengeCompleted.count(16));
         bool mining = false;
         ASSERT_NO_FATAL_FAILURE(rig.setUpDeskMining(*rig.desk, *rig.deskPc, "Bitcoin", mining));
         ASSERT_TRUE(mining);
       },
       [&] { return rig.playUntil([&] { return rig.noneRunning({15, 16}); }, 200); }, "north_america_06_workstation"},
  };
}

// The whole route, step after step.
inline ScenarioPlanTable fullPlan(NorthAmericaRig& rig) {
  ScenarioPlanTable plan = openingPlan(rig);
  for (ScenarioPlanTable part : {workstationPlan(rig)})
    plan.insert(plan.end(), part.begin(), part.end());
  return plan;
}

}  // namespace north_america_play
