// The hands of a North America player beyond the shared ones: a workstation bought and set with a PC, the PC on
// it set up through the workstation's menu, the founder's research, the save continued, the story's state read.
#pragma once

#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Phone.h"
#include "core/app/scenarios/StoryPlayRig.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/catalogue/Skill.h"
#include "objects/coins/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Backlog.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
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
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    hands::pause(*this);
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
  // algorithm: when given, the processor is the one that computes it fastest among those the first fitting
  // motherboard takes (a tachyon simulation needs a quick one).
  Item* buildHeldPc(const std::string& algorithm = "") {
    hands::pause(*this);
    clickHud("Shop");
    EXPECT_TRUE(shop().isVisible());
    // The shop opens on the tab it showed last.
    clickAt(shop_points::topTab(shop(), topTabComponents));
    std::vector<const Object*> parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
    EXPECT_EQ(parts.size(), 7u);
    if (!algorithm.empty() && parts.size() == 7u) {
      auto rate = [&](const Object* o) {
        auto found = o->hashRate.find(algorithm);
        return found == o->hashRate.end() ? 0.0 : found->second;
      };
      for (Item* item : shop().getItems(topTabComponents, itCPU - itCaseFrame))
        if (shop_points::fitsInto(*item->object, {parts[1], parts[0]}) && rate(item->object) > rate(parts[2])) parts[2] = item->object;
      // The quick processor draws more power: the first power supply of the list with a third more than the first.
      for (Item* item : shop().getItems(topTabComponents, itPSU - itCaseFrame))
        if (shop_points::fitsInto(*item->object, {parts[0]}) && item->object->capacity >= parts[4]->capacity * 4 / 3) {
          parts[4] = item->object;
          break;
        }
    }
    if (parts.size() < 6u) return nullptr;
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
  // A right click on a tile the holder covers, until the menu that opens offers its PC's software.
  bool openHolderMenu(const Item& holder) {
    hands::centreView(*this);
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
  // On the open software screen: the device's "SET TARGET", and the coin's entry when the menu offers it (a
  // graphics card mines only what its time allows); the menu is closed otherwise. Whether it was chosen.
  bool offerTarget(Item& device, const std::string& coinName) {
    int row = -1;
    for (size_t i = 0; i < world().software.getRows().size(); i++)
      if (world().software.getRows()[i].device == &device) row = static_cast<int>(i);
    if (row < 0) return false;
    const SDL_Point target = softwareTargetButton(row);
    if (target.x < 0) return false;
    clickAt(target);
    if (!world().contextMenu.isVisible()) return false;
    int entry = -1;
    for (size_t i = 0; i < world().contextMenu.entries.size() && entry < 0; i++) {
      const ContextMenuItem& e = world().contextMenu.entries[i];
      if (e.disabledReason.empty() && e.label.find(coinName) != std::string::npos) entry = static_cast<int>(i);
    }
    if (entry < 0) {
      key(SDLK_ESCAPE);
      EXPECT_TRUE(world().software.isOpen()) << "Escape closes only the menu";
      return false;
    }
    return clickMenuEntry(entry);
  }
  // The PC on a workstation is reached through the workstation's menu: once set up, it is started, gets
  // WinOS from the software screen and its processor mines the coin; ok tells whether it does.
  void setUpDeskMining(Item& holder, Item& pc, const std::string& coin, bool& ok) {
    ok = false;
    Facility& room = *company().getCurrentFacility();
    ASSERT_TRUE(hands::playUntil(*this, [&] { return !awaitsSetUp(room, pc) && !awaitsSetUp(room, holder); }, 600)) << "the PC is never set up";
    hands::pause(*this);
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
      ASSERT_NO_FATAL_FAILURE(orderWinOS(*drive));
      ASSERT_TRUE(hands::playUntil(*this, [&] { return systemInstalled(*drive); }, 1200)) << "the system is never installed";
      key(SDLK_SPACE);
      ASSERT_TRUE(openHolderMenu(holder));
      ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
      settleSoftware();
    }
    // Every device of the PC mines the coin (the graphics card not Bitcoin: its mining comes later).
    Item* cpu = pc.hasComponent(itCPU, company().datum);
    ASSERT_NE(cpu, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseTarget(*cpu, coin));
    if (Item* gpu = pc.hasComponent(itGPU, company().datum); gpu && coin != "Bitcoin") {
      if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
      offerTarget(*gpu, coin);
    }
    if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
    if (world().software.isOpen()) key(SDLK_ESCAPE);
    ok = !cpu->mining.miningTarget.empty();
  }

  // The workstations of the room, in the room's order.
  std::vector<Item*> desks() {
    std::vector<Item*> found;
    for (Item* item : company().getCurrentFacility()->items)
      if (item->type() && item->type()->subtype == stDesk) found.push_back(item);
    return found;
  }
  // The PC standing on the workstation, or null.
  static Item* pcOn(Item& desk) {
    for (Item* inside : desk.contents.all())
      if (inside->type() && inside->type()->subtype == stPC) return inside;
    return nullptr;
  }
  // A new workstation bought and placed with a new PC onto it, set up to mine the coin.
  void addWorkstation(const std::string& coin) {
    ASSERT_TRUE(hands::quiet(*this));
    if (!shop().isVisible()) clickHud("Shop");
    const Object* type = findInShop(topTabFurniture, [](const Object& o) { return o.subtype == stDesk && !o.isQuantum() && o.name == "Deluxe Workstation"; });
    ASSERT_NE(type, nullptr);
    ASSERT_NO_FATAL_FAILURE(buyObject(topTabFurniture, type));
    ASSERT_NO_FATAL_FAILURE(takeFromGarage(topTabFurniture, type));
    Item* placed = world().manipulatedObject.get();
    ASSERT_TRUE(placeHeldCentred(*company().getCurrentFacility())) << "no place for another workstation";
    closeGarage();
    moveTo(kNowhere);
    Item* pc = buildHeldPc(coin == "Universal Simulator" ? "Usim" : "");
    ASSERT_NE(pc, nullptr);
    ASSERT_TRUE(placeHeldOnto(*placed)) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    bool mining = false;
    ASSERT_NO_FATAL_FAILURE(setUpDeskMining(*placed, *pc, coin, mining));
    ASSERT_TRUE(mining);
  }
  // Where the two contacts' conversations stand, for a failure's message.
  std::string storyState() {
    std::string text = " on " + today().asString();
    for (const auto& contact : company().scenario.contacts)
      text += "; " + contact->name + ": active " + std::to_string(contact->active) + ", " + std::to_string(contact->history.size()) + " of " +
              std::to_string(contact->all.size()) + " shown, to answer " + std::to_string(playerToAnswer(*contact)) + ", typing " +
              std::to_string(contactTyping(*contact)) + ", unread " + std::to_string(contact->getNumberOfUnreadMessages());
    text += "; phone " + std::to_string(world().isPhoneShown()) + " screen " + std::to_string(phone().screen) + "; completed:";
    for (int id : company().scenario.challengeCompleted) text += " " + std::to_string(id);
    return text;
  }
  // The research target set for the person in the skills window, then top speed until it is learnt.
  void learn(int id, int maxFrames) {
    if (founder()->hasSkill(id)) return;
    ASSERT_TRUE(hands::quiet(*this));
    ASSERT_TRUE(hands::setResearchTarget(*this, *founder(), id)) << "research target " << id << ": " << world().mouseHints.message;
    ASSERT_TRUE(hands::playUntil(*this, [&] { return founder()->hasSkill(id); }, maxFrames)) << "skill " << id << " never learnt; " << today().asString();
  }
  // "Save and exit" from the pause menu with the phone closed, then "Play" and the saved slot: the game
  // continued, the pointers into the old company forgotten.
  void saveContinueAndForget() {
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    frames(2);
    ASSERT_TRUE(hands::saveAndContinue(*this));
    firstPc = desk = deskPc = nullptr;
    moveTo(kNowhere);
  }

  Item* firstPc = nullptr;
  Item* desk = nullptr;
  Item* deskPc = nullptr;
};

}  // namespace north_america_play
