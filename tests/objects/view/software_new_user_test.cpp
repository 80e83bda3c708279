// A new player's first mining through the drawn screens and their pointer handling: buy a desk and a PC, place
// them, open the software screen from the desk's menu, install a system, set the processor to mine, let a week
// pass, see the coins rise and sell them in the coin market for cash.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopScreenTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"

using namespace shop_screen_test;

namespace {

class SoftwareNewUser : public ShopScreenRig {
protected:
  static constexpr float kFrameSeconds = 0.05f;

  // A frame with the pointer at p: the drawing of the window in front, in the game's order (the phone, also
  // while it slides away, before the software screen and the coin market), then the hover pass of the game's
  // dispatch.
  void moveTo(SDL_Point p) {
    pointer = p;
    pointAt(p);
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    world->realTime += kFrameSeconds;
    if (world->isPhoneShown()) {
      world->phone.prepare(camera.get(), p, kFrameSeconds);
      world->phone.drawMainPanel();
    } else if (world->software.isOpen()) {
      WindowContext context = world->windowContext();
      world->software.drawInFront(camera.get(), p, kFrameSeconds, context);
    } else if (world->coinMarketUI.isVisible()) {
      WindowContext context = world->windowContext();
      world->coinMarketUI.drawInFront(camera.get(), p, kFrameSeconds, context);
    }
    if (world->contextMenu.isVisible()) world->drawContextMenu(camera.get(), p, kFrameSeconds);
    world->onMouseAction(p, 0);
  }
  void clickAt(SDL_Point p, int button = 1) {
    moveTo(p);
    world->onMouseAction(p, button);
  }
  // Walks the panel until the drawing reports what is looked for.
  SDL_Point find(const SDL_Rect& panel, const std::function<bool()>& found, int step = 8) {
    for (int y = panel.y; y < panel.y + panel.h; y += step)
      for (int x = panel.x; x < panel.x + panel.w; x += step) {
        moveTo({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found on the panel";
    return {-1, -1};
  }
  // Walks the panel's grid nearest to `near` first, for a button whose place is known roughly.
  SDL_Point findNear(const SDL_Rect& panel, SDL_Point near, const std::function<bool()>& found, int step) {
    std::vector<SDL_Point> points;
    for (int y = panel.y; y < panel.y + panel.h; y += step)
      for (int x = panel.x; x < panel.x + panel.w; x += step) points.push_back({x, y});
    const auto distance = [near](SDL_Point p) {
      return (p.x - near.x) * (p.x - near.x) + (p.y - near.y) * (p.y - near.y);
    };
    std::stable_sort(points.begin(), points.end(), [&](SDL_Point a, SDL_Point b) { return distance(a) < distance(b); });
    for (const SDL_Point& p : points) {
      moveTo(p);
      if (found()) return p;
    }
    ADD_FAILURE() << "nothing found on the panel";
    return {-1, -1};
  }
  // The system choice's option: the four lie around the panel's middle, two on a line.
  SDL_Point findInstallOption(int option) {
    // Let the panel's zoom finish first: nothing in it can be chosen before.
    for (int i = 0; i < 40; i++) moveTo(kNowhere);
    const SDL_Rect panel = world->software.panel;
    const SDL_Point near{panel.x + panel.w / 2 + (option % 2 ? 80 : -80),
                         panel.y + panel.h / 2 + (option / 2 ? 40 : -80)};
    return findNear(panel, near, [this, option] { return world->software.buttonHover[swInstall0 + option]; }, 12);
  }
  // Clicks the first entry of the open menu that the test accepts; false when the menu shows none. The entries
  // are rows: the walk goes down the menu's middle (each step draws a whole frame).
  bool chooseMenuEntry(const std::function<bool(const ContextMenuItem&)>& wanted) {
    moveTo(kNowhere);
    const ContextMenu& menu = world->contextMenu;
    const SDL_Rect area{menu.menuX + menu.menuWidth / 2, menu.menuY, 1, menu.menuHeight};
    const SDL_Point at = find(area, [&] {
      const int i = world->contextMenu.mouseEntry;
      return world->contextMenu.mouseInside && i >= 0 && i < world->contextMenu.getItemCount() &&
             wanted(world->contextMenu.entries[i]);
    }, 4);
    if (at.x < 0) return false;
    clickAt(at);
    return true;
  }
  // The row's "SET TARGET": the row down the panel's left side and its lower end, then the button along the
  // row from the panel's right end, lines from the row's foot upwards (a walk of the whole panel draws
  // thousands of frames).
  SDL_Point findTargetButton(int row) {
    for (int i = 0; i < 40; i++) moveTo(kNowhere);
    Software& screen = world->software;
    const SDL_Rect panel = screen.panel;
    const SDL_Point inRow = find({panel.x + 60, panel.y, 1, panel.h}, [&] { return screen.hoveredRow == row; }, 4);
    if (inRow.x < 0) return inRow;
    int bottom = inRow.y;
    while (bottom < panel.y + panel.h) {
      moveTo({inRow.x, bottom + 2});
      if (screen.hoveredRow != row) break;
      bottom += 2;
    }
    for (int y = bottom - 4; y > inRow.y - 60; y -= 6)
      for (int x = panel.x + panel.w - 20; x > panel.x + panel.w / 3; x -= 8) {
        moveTo({x, y});
        if (screen.hoveredTargetButton == row) return {x, y};
      }
    ADD_FAILURE() << "no SET TARGET button on row " << row;
    return {-1, -1};
  }
  SDL_Point findOnMarket(const std::function<bool()>& found, int step = 8) {
    for (int i = 0; i < 40; i++) moveTo(kNowhere);
    return find(world->coinMarketUI.panel, found, step);
  }
  // The shop's goods through the cart into the garage, paid from the cash.
  void buy(std::vector<std::unique_ptr<Item>> goods) {
    Cart& cart = *world->globalState.cart;
    cart.clear();
    for (auto& item : goods) cart.addItem(std::move(item));
    cart.sumTotals([this](double usd) { return world->globalState.getLocalAmount(usd); });
    ASSERT_EQ(cart.checkPurchase(world->globalState.getLocalCash()), "");
    WindowContext context = world->windowContext();
    ShopWindow::purchaseCart(cart, context);
    ASSERT_TRUE(cart.empty());
  }
  Item* fromGarage(const std::string& key) {
    Object* type = world->registry.get(key);
    return type ? world->globalState.garage->findMatchingItem(*type, world->registry, 0) : nullptr;
  }
  // The garage's item into the hand and down on the first tile that takes it: the floor, or the container wanted.
  Item* place(Item* item, Item* into) {
    Facility* room = world->globalState.getCurrentFacility();
    if (!item || !room) return nullptr;
    world->manipulatedObject.takeItem(item, heldFromGarage);
    for (int y = 0; y < room->getHeight(); y++)
      for (int x = 0; x < room->getWidth(); x++) {
        world->manipulatedObject.setPosition(x, y);
        PlacementCheck check = world->canPlaceObject(room, world->manipulatedObject.getSelector(), x, y);
        if (!check.allowed || check.target != into) continue;
        world->placeObjectIntoFacility(room, world->manipulatedObject.getSelector(), check);
        return item;
      }
    world->manipulatedObject.reset();
    return nullptr;
  }
  // The starting room has a bed and a wardrobe but no desk: the new player buys a desk and a PC, puts the desk
  // down and the PC on it. Returns the desk.
  Item* setUpDeskWithPC() {
    std::vector<std::unique_ptr<Item>> goods;
    goods.push_back(world->setupComponent("desk", 0, 0, 0, 0));
    goods.push_back(world->setupPC());
    buy(std::move(goods));
    Item* desk = place(fromGarage("desk"), nullptr);
    if (!desk) return nullptr;
    place(fromGarage("caseBlack"), desk);
    return desk;
  }
  // Runs the game at the speed; the phone a new message brings up is put away and the speed chosen again.
  void runGameSeconds(double seconds, int speedIndex) {
    world->onButtonSpeed(speedIndex);
    const double until = world->globalState.datum + seconds;
    for (int i = 0; i < 200000 && world->globalState.datum < until; i++) {
      world->update(0.036);
      if (world->isPhoneShown() || world->globalState.clock.speed != kGameSpeeds[speedIndex]) {
        closePhone();
        world->onButtonSpeed(speedIndex);
      }
    }
  }
  // Escape back to the phone's home screen and off it; the phone slides away over the next frames and keeps
  // the pointer until it is gone.
  void closePhone() {
    for (int i = 0; i < 10 && world->isPhoneShown() && world->phone.closeProgress <= 0; i++) world->esc();
    for (int i = 0; i < 100 && world->isPhoneShown(); i++) moveTo(kNowhere);
    ASSERT_FALSE(world->isPhoneShown()) << "the phone went away";
  }

  SDL_Point pointer{0, 0};
};

}  // namespace

TEST_F(SoftwareNewUser, InstallASystemSetAMiningTargetAndSellTheWeeksCoins) {
  Item* desk = setUpDeskWithPC();
  ASSERT_NE(desk, nullptr) << "the bought desk stands in the starting room";
  Item* pc = desk->hasComponent(itCaseFrame, world->globalState.datum);
  ASSERT_NE(pc, nullptr) << "the bought PC stands on the desk";
  // The founder sets the placed things up while the game runs; then the desk's menu starts the PC.
  runGameSeconds(3600, 3);
  world->onButtonSpeed(0);
  closePhone();
  world->popContextMenuForItem(desk, nullptr, originFacility);
  ASSERT_TRUE(chooseMenuEntry([](const ContextMenuItem& item) { return item.label == "Start up the computer"; }));
  EXPECT_FALSE(world->mouseHints.emphasised) << world->mouseHints.message;
  ASSERT_NE(pc->getPowered(), 0) << "the PC runs";
  world->contextMenu.close();
  Item* drive = nullptr;
  Item* cpu = nullptr;
  pc->recursiveIterate([&](Item& item) {
    if (item.type()->type == itHDD) drive = &item;
    if (item.type()->type == itCPU) cpu = &item;
    return true;
  });
  ASSERT_NE(drive, nullptr);
  ASSERT_NE(cpu, nullptr);
  ASSERT_EQ(drive->customData["os"], "") << "the bought PC comes without a system";

  // The desk's menu offers the software screen; a single empty drive opens it on the system choice.
  world->popContextMenuForItem(desk, nullptr, originFacility);
  ASSERT_TRUE(chooseMenuEntry([](const ContextMenuItem& item) { return item.label == "Software and mining"; }));
  ASSERT_TRUE(world->software.isOpen());
  ASSERT_EQ(world->software.installTarget.drive, drive);

  // The option the founder can start.
  Person* founder = world->globalState.findFounder();
  ASSERT_NE(founder, nullptr);
  int option = -1;
  for (int i = 0; i < 4 && option < 0; i++)
    if (founder->skills.count(Software::getOSinstallButtonRequirement(i))) option = i;
  if (option < 0) {
    option = 3;
    founder->skills[skillLinuxUserExpert] = getLearningDuration(skillLinuxUserExpert);
  }
  const SDL_Point optionAt = findInstallOption(option);
  clickAt(optionAt);
  EXPECT_FALSE(world->mouseHints.emphasised) << world->mouseHints.message;
  EXPECT_FALSE(world->software.installTarget.isSet());
  EXPECT_EQ(drive->customData["os"], kSoftwareInstallOptions[option].system);

  // The founder installs it while the game runs.
  runGameSeconds(6 * 3600, 3);
  BacklogEntry* job = drive->backlog.get(kSoftwareInstallOptions[option].kind);
  ASSERT_TRUE(job == nullptr || job->spent >= job->req) << "installed within six hours";
  world->onButtonSpeed(0);

  // The grid now lists the processor; its "SET TARGET" opens the coin menu and a coin is chosen.
  ASSERT_TRUE(world->software.isOpen());
  ASSERT_EQ(world->software.getComputers().front()->state, osStateUsable);
  int cpuIndex = -1;
  for (size_t i = 0; i < world->software.getRows().size(); i++)
    if (world->software.getRows()[i].device == cpu) cpuIndex = static_cast<int>(i);
  ASSERT_GE(cpuIndex, 0);
  const SDL_Point targetAt = findTargetButton(cpuIndex);
  clickAt(targetAt);
  ASSERT_TRUE(world->contextMenu.isVisible()) << world->mouseHints.message;
  ASSERT_TRUE(chooseMenuEntry([](const ContextMenuItem& item) {
    return item.onLeftClick && item.disabledReason.empty() && item.label != "Cancel";
  })) << "some coin the processor can mine";
  world->contextMenu.close();
  const std::string ticker = cpu->mining.miningTarget;
  ASSERT_FALSE(ticker.empty());
  Coin* coin = world->globalState.coinMarket.getCoin(ticker);
  ASSERT_NE(coin, nullptr);

  // Back on the grid the row reads its rate; then the screen closes and a week passes.
  moveTo(kNowhere);
  EXPECT_GT(cpu->mining.hashRateCoinTHs[ticker], 0);
  // Escape closes it, as a player's key does.
  world->esc();
  EXPECT_FALSE(world->software.isOpen());
  world->contextMenu.close();
  const double before = coin->wallet;
  runGameSeconds(7 * 86400, 4);
  world->onButtonSpeed(0);
  closePhone();
  EXPECT_GT(coin->wallet, before) << "the week's mining reached the wallet";
  EXPECT_GT(coin->totalMined, 0);

  // The coin market: the mined coin chosen in the list, then its "Sell" with the right button sells it all.
  world->onButtonCoinmarket();
  ASSERT_TRUE(world->coinMarketUI.isVisible());
  int listed = -1;
  for (int i = 0, n = 0; i < static_cast<int>(world->globalState.coinMarket.coins.size()); i++) {
    const Coin& each = world->globalState.coinMarket.coins[i];
    if (!each.isShownInMarket()) continue;
    if (each.ticker == ticker) listed = n;
    n++;
  }
  ASSERT_GE(listed, 0);
  if (world->coinMarketUI.currentCoin != listed)
    clickAt(findOnMarket([this, listed] { return world->coinMarketUI.hoveredCoin == listed; }, 6));
  ASSERT_EQ(world->coinMarketUI.getCurrentCoin(), coin);
  const double cash = world->globalState.getLocalCash();
  // Sell is the right one of the two options at the foot of the trading box (placed once the zoom has ended).
  for (int i = 0; i < 40; i++) moveTo(kNowhere);
  const SDL_Rect box = world->coinMarketUI.exchangeBox;
  const SDL_Point sellAt =
      findNear(world->coinMarketUI.panel, {box.x + box.w * 3 / 4, box.y + box.h - 15},
               [this] { return world->coinMarketUI.hover.sellOption; }, 6);
  clickAt(sellAt, 2);
  EXPECT_FALSE(world->mouseHints.emphasised) << world->mouseHints.message;
  EXPECT_LT(coin->wallet, 1e-9) << "every mined coin sold";
  EXPECT_GT(world->globalState.getLocalCash(), cash) << "the sale brought cash";
}
