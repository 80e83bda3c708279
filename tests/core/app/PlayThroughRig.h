// The player's hands for the play-throughs: the main menu's start and the save continued, the HUD, the phone's
// replies and bills, the shop and the garage, the floor and its menus, the software screen and the coin market,
// each reached by pushed events at the places the game's own layout reports.
#pragma once

#include "core/app/GameScreenRig.h"

#include "core/GameTime.h"
#include "core/Paths.h"
#include "core/menu/AchievementManager.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/phone/Phone.h"
#include "objects/shop/Cart.h"
#include "objects/software/Software.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/view/ShopLayoutPoints.h"
#include "objects/widgets/Button.h"
#include "objects/windows/CoinMarketUI.h"
#include "../../objects/shop/ShopCounts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

class PlayThroughRig : public GameScreenRig {
public:
  // Off every panel and the facility, and far enough from the edges not to scroll the view.
  static constexpr SDL_Point kNowhere{120, kH - 160};
  // The founder installs Windows, which needs this much RAM.
  static constexpr double kSystemRamGB = 2;

  Shop& shop() { return *world().globalState.shop; }
  Shop& garage() { return *world().globalState.garage; }
  Cart& cart() { return *world().globalState.cart; }
  // What the last drawn frame left for the pointer handling.
  ShopHover& hover(Shop& panel) { return world().shopWindow.hoverOf(panel); }
  CartHover& cartHover() { return world().shopWindow.cartHover(); }
  Phone& phone() { return world().phone; }
  GlobalState& company() { return world().globalState; }
  // Whether a goal of the type is in the list of running goals.
  bool running(int type) {
    for (const auto& goal : company().scenario.challenges)
      if (goal->id == type) return true;
    return false;
  }
  double cash() { return world().globalState.finance.usd; }
  GameTime today() { return GameTime(world().globalState.datum); }

  static SDL_Point centreOf(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

  // The main menu's gameplay settings: the phone's messages appear at once instead of being typed.
  void setInstantPhoneTyping() {
    frames(3);
    clickMenuItem("Settings");
    clickMenuItem("Gameplay");
    clickMenuItem("Phone message typing");
    clickMenuItem(backText());
    clickMenuItem(backText());
  }
  // The main menu: the phone's typing made instant in the gameplay settings, then "Play": the selection screen.
  void openSelectionFromMenu() {
    setInstantPhoneTyping();
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    ASSERT_EQ(world().screenMode, 1);
  }
  // The same at steady 40 ms frames, then the region on the map for a player who has earned every unlock.
  void startRegionFromMenu(int region) {
    useSteppedClock(40);
    ASSERT_NO_FATAL_FAILURE(openSelectionFromMenu());
    for (auto& button : main->game.selector.scenarios.buttons) button->unlocked = true;
    clickScenario(region, false);
    ASSERT_EQ(world().screenMode, 0);
  }

  // The player's achievement store, as the program gives it to the game screen. The rig starts without one; a
  // run that checks a scenario's achievement calls this before "Play".
  void useAchievementStore() {
    achievementStore = std::make_unique<AchievementManager>();
    assets->achievementManager = achievementStore.get();
  }
  std::unique_ptr<AchievementManager> achievementStore;

  // --- a long run in legs ---
  // A scenario that spans game years runs as legs, each a test of its own: a leg ends by saving as the player
  // does and keeps the slot's file under <build>/scenario-saves/; the next leg starts on a machine that has that
  // file as its first slot and continues it from the main menu. ctest orders the legs with fixtures
  // (add_scenario_legs in tests/CMakeLists.txt), so a leg run alone brings its predecessors.
  static std::filesystem::path keptSavePath(const std::string& leg) {
    return std::filesystem::current_path() / "scenario-saves" / (leg + ".save");
  }
  // The leg's end: "Save and exit" from the pause menu, the slot's file kept under the leg's name.
  void saveExitAndKeep(const std::string& leg) {
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    ASSERT_NO_FATAL_FAILURE(openPauseMenu());
    clickAt(pauseMenuButton(true, false));
    ASSERT_EQ(main->current, &main->menu);
    ASSERT_TRUE(std::filesystem::exists(getSavePath(1)));
    std::filesystem::create_directories(keptSavePath(leg).parent_path());
    std::filesystem::copy_file(getSavePath(1), keptSavePath(leg), std::filesystem::copy_options::overwrite_existing);
  }
  // Before SetUp (the next leg's fixture calls it first): the kept file becomes this run's first slot, as if
  // the same player came back to the same machine.
  static void restoreKeptSave(const std::string& leg) {
    ASSERT_TRUE(std::filesystem::exists(keptSavePath(leg))) << "the leg " << leg << " left no save: run it first";
    std::filesystem::create_directories(std::filesystem::path(getSavePath(1)).parent_path());
    std::filesystem::copy_file(keptSavePath(leg), getSavePath(1), std::filesystem::copy_options::overwrite_existing);
  }
  // The leg's start: the phone's typing made instant again, then "Play" and the first slot.
  void continueKeptSave() {
    useSteppedClock(40);
    setInstantPhoneTyping();
    clickMenuItem("Play");
    ASSERT_FALSE(main->menu.getCurrentMenu().empty());
    clickMenuItem(main->menu.getCurrentMenu()[0]->plainText);
    ASSERT_EQ(main->current, &main->game);
    ASSERT_EQ(world().globalState.loadError, "");
  }

  // Clicks the HUD button with the title, at the place the HUD laid it out.
  void clickHud(const std::string& title) {
    for (const auto& button : world().hudButtons) {
      if (button->title != title) continue;
      clickAt({button->x + button->width / 2, button->y + button->height / 2});
      return;
    }
    FAIL() << "no HUD button " << title;
  }
  // A key pressed and one frame.
  void key(SDL_Keycode code) {
    pushKey(code);
    frames(1);
  }
  std::string verb(int code) {
    auto& verbs = world().mouseHints.actionVerbs;
    return verbs.count(code) ? verbs.at(code) : std::string();
  }
  // The middle of the tile on screen.
  SDL_Point tileCentre(int x, int y) {
    const SDL_Rect r = World::getTargetRect(main->camera, x, y);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }

  // --- the phone ---
  // Whether the conversation waits for the contact's typing (true), or for the player or nothing (false).
  static bool contactTyping(const PhoneContact& contact) {
    if (contact.history.empty()) return false;
    const auto& replies = contact.history.back()->replies;
    return !replies.empty() && !replies.front()->fromPlayer;
  }
  static bool playerToAnswer(const PhoneContact& contact) {
    if (contact.history.empty()) return false;
    const auto& replies = contact.history.back()->replies;
    return !replies.empty() && replies.front()->fromPlayer;
  }
  // Clicks the reply where the phone drew it, once the pointer there is over it (the list may still glide).
  void clickOption(PhoneMessage* option) {
    for (int attempt = 0; attempt < 40; attempt++) {
      const SDL_Rect* box = nullptr;
      for (const auto& [shown, rect] : phone().drawnOptions)
        if (shown == option) box = &rect;
      if (!box) {
        frames(1);
        continue;
      }
      const SDL_Point at = centreOf(*box);
      moveTo(at);
      if (phone().hoveredOption != option) continue;
      press(SDL_BUTTON_LEFT, at);
      return;
    }
    ADD_FAILURE() << "the reply never lay still under the pointer";
  }
  // Answers the open conversation, each time with the first reply offered, until it has ended; the number
  // of replies clicked.
  int answerConversation(PhoneContact& contact, int most = 60) {
    int replies = 0;
    for (int guard = 0; guard < 2000 && replies < most; guard++) {
      if (contactTyping(contact) || phone().openProgress > 0) {
        frames(1);
        continue;
      }
      if (!playerToAnswer(contact)) break;
      if (phone().drawnOptions.empty()) {
        frames(1);
        continue;
      }
      const size_t before = contact.history.size();
      clickOption(phone().drawnOptions.front().first);
      EXPECT_EQ(contact.history.size(), before + 1) << "the reply was not taken: " << world().mouseHints.message;
      if (contact.history.size() == before) break;
      replies++;
    }
    return replies;
  }

  // --- the shop and the garage ---
  // Takes each part from its shop tab into the cart, then pays.
  void buyParts(const std::vector<const Object*>& parts) {
    using namespace shop_points;
    for (const Object* part : parts) {
      clickAt(sideTab(shop(), part->type - itCaseFrame));
      ASSERT_EQ(shop().sideTab, part->type - itCaseFrame);
      clickAt(cell(shop(), indexOf(shop(), part)));
      ASSERT_NE(world().manipulatedObject.get(), nullptr) << part->name;
      if (!shop().build.isActiveTab(buildTabCart))
        clickAt(findPoint(sideHeader(shop()), 10, [this] { return hover(shop()).build.hoveredTab == buildTabCart; }));
      ASSERT_TRUE(shop().build.isActiveTab(buildTabCart));
      clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
      ASSERT_EQ(world().manipulatedObject.get(), nullptr) << part->name << " did not go into the cart";
    }
    clickAt(findPoint(sideBottom(shop()), 15, [this] { return cartHover().purchaseHovered; }));
  }

  // With the shop open: one PC's parts (the founder's shopping list) bought from the components tab, built on
  // the garage's build screen and the finished PC taken into the hand. The garage stays open.
  void buildPcIntoHand(Item*& pc) {
    using namespace shop_points;
    pc = nullptr;
    clickAt(topTab(shop(), topTabComponents));
    const std::vector<const Object*> parts = pcShoppingList(shop(), kSystemRamGB);
    ASSERT_EQ(parts.size(), 7u);
    ASSERT_NO_FATAL_FAILURE(buyParts(parts));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* built = buildPc(parts);
    ASSERT_NE(built, nullptr);
    clickAt(findPoint(sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    ASSERT_EQ(world().manipulatedObject.get(), built) << "the built PC is not taken from the build screen";
    pc = built;
  }

  // The shop's cell taken into the hand and dropped into the cart (the cart's tab chosen first when another shows).
  void shopCellIntoCart(int index, const std::string& what) {
    using namespace shop_points;
    clickAt(cell(shop(), index));
    EXPECT_NE(world().manipulatedObject.get(), nullptr);
    if (!shop().build.isActiveTab(buildTabCart))
      clickAt(findPoint(sideHeader(shop()), 10, [this] { return hover(shop()).build.hoveredTab == buildTabCart; }));
    clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
    EXPECT_EQ(world().manipulatedObject.get(), nullptr) << what << " did not go into the cart";
  }
  // The cart paid: the garage opens and the bought things are waited for until they have arrived.
  void payCartAndWait() {
    using namespace shop_points;
    clickAt(findPoint(sideBottom(shop()), 15, [this] { return cartHover().purchaseHovered; }));
    EXPECT_TRUE(garage().isVisible()) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
  }

  // Opens the garage's build screen as a player does, by taking a PC part (the motherboard) and sending it
  // back; then puts the case on the build screen, and every other part into its free slot (a right click over
  // the screen).
  Item* buildPc(const std::vector<const Object*>& parts) {
    using namespace shop_points;
    clickAt(topTab(garage(), topTabComponents));
    clickAt(sideTab(garage(), parts[1]->type - itCaseFrame));
    clickAt(cell(garage(), indexOf(garage(), parts[1])));
    EXPECT_TRUE(garage().build.isActiveTab(buildTabBuild)) << "a PC part opens the build screen";
    clickAt(cell(garage(), 9));
    EXPECT_EQ(world().manipulatedObject.get(), nullptr) << "the motherboard went back into the garage";
    clickAt(sideTab(garage(), 0));
    clickAt(cell(garage(), indexOf(garage(), parts[0])));
    Item* rig = world().manipulatedObject.get();
    if (!rig) return nullptr;
    clickAt({sidePanel(garage()).x + 200, sidePanel(garage()).y + 250});
    EXPECT_EQ(garage().build.getCurrentItem(), rig) << world().mouseHints.message;
    for (size_t i = 1; i < parts.size(); i++) {
      clickAt(sideTab(garage(), parts[i]->type - itCaseFrame));
      clickAt(cell(garage(), indexOf(garage(), parts[i])));
      EXPECT_NE(world().manipulatedObject.get(), nullptr) << parts[i]->name;
      const SDL_Point over{sidePanel(garage()).x + 5, sidePanel(garage()).y + 60};
      moveTo(over);
      press(SDL_BUTTON_RIGHT, over);
      EXPECT_EQ(world().manipulatedObject.get(), nullptr) << parts[i]->name << ": " << world().mouseHints.message;
    }
    return rig;
  }

  // Moves the held object over the room's free tiles until the hint bar offers to place it, and clicks there
  // (a tile with something on its floor would pile the two into a heap).
  bool placeHeld(Facility& room) {
    for (int y = 0; y < room.getHeight(); y++)
      for (int x = 0; x < room.getWidth(); x++) {
        const Tile* tile = room.getTileAt(x, y);
        if (!tile || tile->items[slotFloor]) continue;
        const SDL_Point at = tileCentre(x, y);
        if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH) continue;
        moveTo(at);
        if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
        press(SDL_BUTTON_LEFT, at);
        return true;
      }
    return false;
  }

  // Whether the founder still has to set the placed item up.
  static bool awaitsSetUp(Facility& room, const Item& item) {
    return room.jobs.get(jobConstruction, &item) != nullptr || room.jobs.get(jobSetUpMovedObjects, &item) != nullptr;
  }

  // --- the floor's context menu ---
  // A right click on the tile of the item; true when a menu opened.
  bool openMenuOf(const Item& item) {
    const SDL_Point at = tileCentre(item.posX, item.posY);
    moveTo(at);
    press(SDL_BUTTON_RIGHT, at);
    frames(1);
    if (!world().contextMenu.isVisible()) {
      std::cout << "no menu for " << item.name << " at tile " << item.posX << "," << item.posY << " (" << at.x << "," << at.y
                << "): phone " << world().isPhoneShown() << " screen " << phone().screen << ", speed "
                << world().globalState.clock.speed << ", hint '" << world().mouseHints.message << "', date "
                << today().asString() << "\n";
      if (Facility* room = world().globalState.getCurrentFacility()) {
        Tile* tile = room->getTileAt(item.posX, item.posY);
        const Item* onFloor = tile ? tile->items[slotFloor] : nullptr;
        std::cout << "  on the tile's floor: " << (onFloor ? onFloor->name : std::string("nothing")) << "; in the room's items: "
                  << (std::find(room->items.begin(), room->items.end(), &item) != room->items.end()) << "; in the garage: "
                  << itemsIn(garage()) << " items\n";
        for (Item* each : room->items) std::cout << "  room item " << each->name << " at " << each->posX << "," << each->posY << "\n";
      }
      shot("play_year_no_menu");
    }
    return world().contextMenu.isVisible();
  }
  int menuEntry(const std::string& label) {
    const auto& entries = world().contextMenu.entries;
    for (size_t i = 0; i < entries.size(); i++)
      if (entries[i].label == label) return static_cast<int>(i);
    return -1;
  }
  // Clicks the entry of the open context menu: down the menu's middle until the drawing marks it.
  bool clickMenuEntry(int index) {
    ContextMenu& menu = world().contextMenu;
    if (index < 0 || !menu.isVisible()) return false;
    std::vector<SDL_Point> column;
    // Never within the screen's edge band, where the view behind would scroll.
    for (int y = std::max(menu.menuY, 12); y < std::min(menu.menuY + menu.menuHeight, kH - 12); y += 4)
      column.push_back({menu.menuX + menu.menuWidth / 2, y});
    const SDL_Point at = findAlong(column, [&] { return menu.mouseEntry == index; });
    if (at.x < 0) return false;
    press(SDL_BUTTON_LEFT, at);
    return true;
  }

  // --- the software screen ---
  // A grid of points over the rectangle, nearest to the given point first.
  static std::vector<SDL_Point> pointsNear(const SDL_Rect& area, SDL_Point near, int step) {
    std::vector<SDL_Point> points;
    for (int y = area.y + step / 2; y < area.y + area.h; y += step)
      for (int x = area.x + step / 2; x < area.x + area.w; x += step) points.push_back({x, y});
    std::stable_sort(points.begin(), points.end(), [near](SDL_Point a, SDL_Point b) {
      const auto d = [near](SDL_Point p) { return (p.x - near.x) * (p.x - near.x) + (p.y - near.y) * (p.y - near.y); };
      return d(a) < d(b);
    });
    return points;
  }
  // Frames until the software screen's opening zoom has ended.
  void settleSoftware() { frames(40); }
  // The operating system choice: the option's button, whose four lie around the panel's middle.
  SDL_Point softwareOption(int option) {
    const SDL_Rect panel = world().software.panel;
    const SDL_Point middle = centreOf(panel);
    const SDL_Point guess{middle.x + (option % 2 ? 80 : -80), middle.y + (option / 2 ? 40 : -80)};
    return findAlong(pointsNear(panel, guess, 20), [this, option] { return world().software.buttonHover[swInstall0 + option]; });
  }
  // The "SET TARGET" button of the grid's row of the device: the row down the panel's left side, its height,
  // then the button from the row's right end.
  SDL_Point softwareTargetButton(int component) {
    Software& screen = world().software;
    const SDL_Rect panel = screen.panel;
    std::vector<SDL_Point> column;
    for (int y = panel.y; y < panel.y + panel.h; y += 8) column.push_back({panel.x + 60, y});
    const SDL_Point inRow = findAlong(column, [&] { return screen.hoveredRow == component; });
    if (inRow.x < 0) return inRow;
    int bottom = inRow.y;
    while (bottom < panel.y + panel.h) {
      probe({inRow.x, bottom + 2});
      if (screen.hoveredRow != component) break;
      bottom += 2;
    }
    for (int y = bottom - 4; y > inRow.y - 60; y -= 6) {
      std::vector<SDL_Point> line;
      for (int x = panel.x + panel.w - 20; x > panel.x + panel.w / 3; x -= 10) line.push_back({x, y});
      const SDL_Point at = findAlong(line, [&] { return screen.hoveredTargetButton == component; });
      if (at.x >= 0) return at;
    }
    return {-1, -1};
  }

  // On the open software screen: WinOS ordered for the drive, and the screen closed.
  void orderWinOS(Item& drive) {
    clickAt(softwareOption(0));
    ASSERT_EQ(drive.customData["os"], "WinOS") << world().mouseHints.message;
    key(SDLK_ESCAPE);
  }
  // Whether the drive's ordered system is installed (true when none was ordered).
  static bool systemInstalled(Item& drive) {
    BacklogEntry* job = drive.backlog.get(jobInstallWinOS);
    return job == nullptr || job->spent >= job->req;
  }

  // Closes the garage with its close button when it is open.
  void closeGarage() {
    if (!garage().isVisible()) return;
    const Button* close = world().shopWindow.widgets.garage.closeButton.get();
    if (!close) return;
    clickAt({close->x + close->width / 2, close->y + close->height / 2});
  }

  // --- a PC from the shop to mining (the long run builds one a month) ---
  // One PC's parts bought, built in the garage and placed on the room's floor; pc stays null when the cash
  // does not reach or the room has no place left.
  void buyBuildAndPlacePc(Facility& room, Item*& pc) {
    pc = nullptr;
    // Paused while shopping and building, as a careful player does: a message that came meanwhile would open
    // the phone over the build screen.
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    if (world().globalState.clock.speed != 0) key(SDLK_SPACE);
    ASSERT_EQ(world().globalState.clock.speed, 0) << "Space pauses the game";
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    const std::vector<const Object*> parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
    ASSERT_EQ(parts.size(), 7u);
    double price = 0;
    for (const Object* part : parts)
      for (Item* item : shop().getItems(topTabComponents, part->type - itCaseFrame))
        if (item->object == part) {
          price += world().globalState.getLocalAmount(item->getFullPriceUSD());
          break;
        }
    if (price * 1.1 + 500 > world().globalState.getLocalCash()) {
      key(SDLK_ESCAPE);
      return;
    }
    const int before = itemsIn(garage());
    ASSERT_NO_FATAL_FAILURE(buyParts(parts));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    ASSERT_EQ(itemsIn(garage()), before + static_cast<int>(parts.size()));
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* rig = buildPc(parts);
    ASSERT_NE(rig, nullptr);
    clickAt(findPoint(shop_points::sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    if (world().manipulatedObject.get() != rig) shot("play_year_not_taken");
    ASSERT_EQ(world().manipulatedObject.get(), rig) << "the built PC is not taken from the build screen: '"
                                                    << garage().build.isComplete(world().globalState.datum) << "' " << today().asString();
    if (!placeHeld(room)) {
      key(SDLK_ESCAPE);
      closeGarage();
      return;
    }
    closeGarage();
    moveTo(kNowhere);
    pc = rig;
  }
  // Waits for the PC to be set up, starts it, installs the founder's system and sets the processor to mine
  // Bitcoin; ok tells whether it mines.
  void setUpMining(Facility& room, Item& pc, bool& ok) {
    ok = false;
    ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(room, pc); }, 600)) << "the PC is never set up";
    key(SDLK_SPACE);
    ASSERT_TRUE(openMenuOf(pc));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Start it up"))) << "no way to start the PC";
    frames(1);
    ASSERT_NE(pc.getPowered(), 0) << pc.canPowerUpPC(world().globalState.datum);
    if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
    ASSERT_TRUE(openMenuOf(pc));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    Item* drive = world().software.installTarget.drive;
    ASSERT_NE(drive, nullptr);
    ASSERT_NO_FATAL_FAILURE(orderWinOS(*drive));
    ASSERT_TRUE(runUntil([&] { return systemInstalled(*drive); }, 1200)) << "the system is never installed";
    key(SDLK_SPACE);
    Item* cpu = pc.hasComponent(itCPU, world().globalState.datum);
    ASSERT_NE(cpu, nullptr);
    ASSERT_TRUE(openMenuOf(pc));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    settleSoftware();
    ASSERT_NO_FATAL_FAILURE(chooseTarget(*cpu, "Bitcoin"));
    key(SDLK_ESCAPE);
    ok = cpu->mining.miningTarget == "BTC";
  }
  // On the open software screen: the device's "SET TARGET", then the coin's entry of the menu it opens.
  void chooseTarget(Item& device, const std::string& coinName) {
    int row = -1;
    for (size_t i = 0; i < world().software.getRows().size(); i++)
      if (world().software.getRows()[i].device == &device) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    const SDL_Point target = softwareTargetButton(row);
    ASSERT_GE(target.x, 0) << "no SET TARGET button for " << device.name;
    clickAt(target);
    ASSERT_TRUE(world().contextMenu.isVisible()) << world().mouseHints.message;
    int entry = -1;
    for (size_t i = 0; i < world().contextMenu.entries.size() && entry < 0; i++) {
      const ContextMenuItem& e = world().contextMenu.entries[i];
      if (e.disabledReason.empty() && e.label.find(coinName) != std::string::npos) entry = static_cast<int>(i);
    }
    ASSERT_GE(entry, 0) << device.name << " cannot mine " << coinName;
    ASSERT_TRUE(clickMenuEntry(entry));
  }

  // --- running the game ---
  // Runs at top speed (key 4) until the condition holds; the phone that opens on the way (a message, an
  // alert) is stepped back with Escape, and the speed set again once it has closed. False when the frames
  // ran out.
  bool runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (world().isPhoneShown()) {
        if (phone().closeProgress == 0) pushKey(SDLK_ESCAPE);
      } else if (world().globalState.clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    return done();
  }
};
