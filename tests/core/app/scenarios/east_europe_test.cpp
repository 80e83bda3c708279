// The Eastern Europe story played through pushed events only, from the selection screen on: the hacker friend
// talks the player into a coin of its own, the coin is created on the coin market, and (in the long run, in legs
// that each continue the save the leg before kept) the boss's hacking jobs are taken and researched at a desk of
// the player's own; the blockchain job at a second desk whose PC's cards mine the job's 1 MH/s of Litecoin; the
// coin's mining software, its first million and its seed network, up to the marketing window, whose first hype
// step on the coin costs more than the company has.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Workstation.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/menu/Menu.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/Coin.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"
#include "objects/windows/MarketingUI.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <initializer_list>
#include <string>

namespace east_europe_run {

enum EastEuropeGoal : int {
  goalWebsiteHack = 60,
  goalDatabaseHack = 61,
  goalBlockchainHack = 62,
  goalLaunchCoin = 63,
  goalCreateCoin = 64,
  goalMiningSoftware = 65,
  goalSeedNetwork = 66,
  goalMineOffering = 67,
  goalSpreadAwareness = 68,
};
enum EastEuropeContact : int { contactFriend = 0, contactBoss = 1 };

// The long run's legs in order (tests/CMakeLists.txt registers them): each but the first continues the save
// the leg before it kept under its name.
const char* const kEastEuropeLegs[] = {"ToTheBlockchainJob", "TheBlockchainHack", "TheMiningSoftware",
                                       "TheMiningSoftwareHalfway", "TheMiningSoftwareResearched", "AMillionCoins",
                                       "TheSeedNetwork"};

class EastEuropeRun : public PlayThroughRig {
protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (size_t i = 1; i < std::size(kEastEuropeLegs); i++)
      if (test == std::string("DISABLED_") + kEastEuropeLegs[i]) restoreKeptSave(keptName(kEastEuropeLegs[i - 1]));
    PlayThroughRig::SetUp();
  }
  static std::string keptName(const std::string& leg) { return "east_europe_" + leg; }
  bool goalRuns(int type) {
    for (const auto& challenge : company().scenario.challenges)
      if (challenge->id == type) return true;
    return false;
  }
  bool goalsRun(std::initializer_list<int> types) {
    return std::all_of(types.begin(), types.end(), [this](int type) { return goalRuns(type); });
  }
  PhoneContact& contact(int index) { return *company().scenario.contacts.at(index); }
  Coin* ownCoin() { return company().coinMarket.getCustomCoin(); }

  // The main menu: the phone's typing made instant in the gameplay settings, "Play", and Eastern Europe, which a
  // player who has discovered the quantum processor has unlocked.
  void startEastEurope() {
    useSteppedClock(40);
    ASSERT_NO_FATAL_FAILURE(openSelectionFromMenu());
    EXPECT_LT(assets->phoneMessageTypingDelay, 1.0f);
    for (auto& button : main->game.selector.scenarios.buttons)
      if (button->region.id == regionEastEurope) button->unlocked = true;
    clickScenario(regionEastEurope, false);
    ASSERT_EQ(world().screenMode, 0);
    ASSERT_EQ(company().scenario.region.id, regionEastEurope);
  }

  // The friend's thread, shown on the phone at the start, answered with the first reply each time to its end.
  void answerTheFriend() {
    ASSERT_TRUE(world().isPhoneShown());
    PhoneContact& hacker = contact(contactFriend);
    ASSERT_EQ(phone().currentContact, &hacker);
    EXPECT_GE(answerConversation(hacker), 10);
    for (int i = 0; i < 100 && contactTyping(hacker); i++) frames(1);
    EXPECT_FALSE(playerToAnswer(hacker));
    closePhone();
    moveTo(kNowhere);
  }

  // The coin market from the HUD, its "Create yours" button, and the creation window's "Create" with the
  // ticker, name and algorithm the window proposes.
  void createTheCoin() {
    if (company().clock.speed != 0) key(SDLK_SPACE);
    clickHud("Coins");
    ASSERT_TRUE(world().coinMarketUI.isVisible());
    frames(30);
    const SDL_Rect panel = world().coinMarketUI.panel;
    const SDL_Point create = findAlong(pointsNear(panel, {panel.x + 100, panel.y + panel.h - 30}, 8),
                                       [this] { return world().coinMarketUI.hover.createCoin; });
    ASSERT_GE(create.x, 0) << "no Create button on the coin market";
    press(SDL_BUTTON_LEFT, create);
    frames(30);
    CoinUI& window = world().coinMarketUI.coinUI;
    ASSERT_TRUE(window.isVisible()) << world().mouseHints.message;
    ASSERT_GT(window.createButton.w, 0);
    const SDL_Point button = findAlong(pointsNear(window.createButton, centreOf(window.createButton), 4),
                                       [&window] { return window.mouseOverCreate; });
    ASSERT_GE(button.x, 0);
    press(SDL_BUTTON_LEFT, button);
    ASSERT_NE(ownCoin(), nullptr) << world().mouseHints.message;
    frames(2);
  }

  // The HUD's target button opens the goals window; frames until its zoom has ended; then what it shows.
  GoalsBody openGoals() {
    clickHud("Scenario Target");
    for (int i = 0; i < 60 && world().scenarioGoalsUI.shownBody == goalsBodyNone; i++) frames(1);
    frames(3);
    return world().scenarioGoalsUI.shownBody;
  }
  void closeGoals() {
    key(SDLK_ESCAPE);
    EXPECT_FALSE(world().scenarioGoalsUI.isVisible());
  }


  // The program log written to a file of the run's own from now on; its error lines once the run is over.
  void keepTheLog() {
    logPath = (std::filesystem::path(home.home) / "east_europe_run.log").string();
    gAppLog.openFile(logPath);
  }
  // A player without mods has no mod list, and the text file reader logs the missing file as it logs every file
  // it cannot open: that one is no error a player meets.
  std::vector<std::string> errorLines() {
    gAppLog.closeFile();
    std::vector<std::string> found;
    std::ifstream in(logPath);
    std::string previous;
    for (std::string line; std::getline(in, line); previous = line) {
      if (line.find("ERROR") == std::string::npos) continue;
      if (line.find("Cannot open file.") != std::string::npos && previous.find("mods/active.txt") != std::string::npos) continue;
      found.push_back(previous + " / " + line);
    }
    return found;
  }
  std::string logPath;

  // --- the long run's hands ---
  // Top speed until the condition holds, as the rig's runUntil, but the month's bills are paid from the phone
  // when it shows them (every other phone screen is stepped back). False when the frames ran out.
  bool playUntil(const std::function<bool()>& done, int maxFrames) {
    int phoneFrames = 0, payClicks = 0;
    const double from = company().datum;
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (world().isPhoneShown()) {
        phoneFrames++;
        // The month's bills: the phone's opening is waited for, then "Pay now" (the game stops later in the
        // month while they are unpaid).
        if (phone().screen == screenBills && !company().finance.lastMonthPaid && phone().closeProgress == 0) {
          if (phone().openProgress > 0 || phone().payButton.w == 0) {
            frames(1);
            if (phone().payButton.w > 0 || phone().openProgress > 0) continue;
          } else {
            clickAt(centreOf(phone().payButton));
            payClicks++;
            billsPaid += company().finance.lastMonthPaid;
            EXPECT_TRUE(company().finance.lastMonthPaid) << "the bills were not paid: " << world().mouseHints.message;
            continue;
          }
        }
        if (phone().closeProgress == 0) pushKey(SDLK_ESCAPE);
      } else if (company().clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    std::cout << "playUntil ran out: " << maxFrames << " frames for " << (company().datum - from) / 86400 << " game days, "
              << phoneFrames << " with the phone shown, " << payClicks << " clicks on Pay now; speed "
              << company().clock.speed << ", hint '" << world().mouseHints.message << "'\n";
    return done();
  }
  // A scheduled thread of the boss has come: he types, or waits for the player's answer.
  bool bossWrites() { return contactTyping(contact(contactBoss)) || playerToAnswer(contact(contactBoss)); }
  // The contact's row on the phone's contact list (where a delivered thread opens it), clicked, and the thread
  // answered with the first reply each time.
  int answerFromContactList(PhoneContact& who) {
    if (!world().isPhoneShown()) clickHud("Phone");
    for (int i = 0; i < 60 && (phone().openProgress > 0 || phone().screen != screenContacts); i++) {
      if (phone().screen != screenContacts && phone().screen != screenHome && phone().openProgress == 0) pushKey(SDLK_ESCAPE);
      frames(1);
    }
    if (phone().screen == screenHome) {
      const SDL_Rect screen = phone().screenRect;
      const SDL_Point app = findAlong(pointsNear(screen, centreOf(screen), 10), [this] { return phone().screen == screenContacts || phone().hoveredApp == screenContacts; });
      if (app.x >= 0 && phone().screen != screenContacts) press(SDL_BUTTON_LEFT, app);
      frames(20);
    }
    EXPECT_EQ(phone().screen, screenContacts);
    const SDL_Rect screen = phone().screenRect;
    const SDL_Point row = findAlong(pointsNear(screen, {screen.x + screen.w / 2, screen.y + 60}, 10),
                                    [&] { return phone().hoveredContact == &who; });
    EXPECT_GE(row.x, 0) << who.name << " is not on the contact list";
    if (row.x < 0) return 0;
    press(SDL_BUTTON_LEFT, row);
    frames(10);
    EXPECT_EQ(phone().currentContact, &who);
    const int replies = answerConversation(who);
    for (int i = 0; i < 100 && contactTyping(who); i++) frames(1);
    closePhone();
    moveTo(kNowhere);
    return replies;
  }

  // The first desk of the shop's furniture bought, taken from the garage and put on the room's floor.
  Item* buyAndPlaceDesk(Facility& room) {
    using namespace shop_points;
    if (company().clock.speed != 0) key(SDLK_SPACE);
    clickHud("Shop");
    EXPECT_TRUE(shop().isVisible());
    clickAt(topTab(shop(), topTabFurniture));
    const Object* deskType = nullptr;
    int index = -1;
    const std::vector<Item*> offered = shop().getCurrentItems();
    for (int i = 0; i < static_cast<int>(offered.size()) && !deskType; i++)
      if (offered[i]->object->subtype == stDesk) {
        deskType = offered[i]->object;
        index = i;
      }
    EXPECT_NE(deskType, nullptr) << "no desk in the shop";
    if (!deskType) return nullptr;
    shopCellIntoCart(index, "the desk");
    payCartAndWait();
    const int inGarage = indexOf(garage(), deskType);
    EXPECT_GE(inGarage, 0) << "the desk is not in the garage's shown list";
    if (inGarage < 0) return nullptr;
    clickAt(cell(garage(), inGarage));
    Item* desk = world().manipulatedObject.get();
    EXPECT_NE(desk, nullptr);
    if (!desk || !placeHeld(room)) return nullptr;
    closeGarage();
    moveTo(kNowhere);
    return desk;
  }
  // A PC bought, built and taken from the garage's build screen, put into the desk.
  Item* buyBuildAndPutOnDesk(Item& desk) {
    using namespace shop_points;
    clickHud("Shop");
    // The shop opens on the tab it showed last: the parts are on the components' tab.
    clickAt(topTab(shop(), topTabComponents));
    // Room for the system and a graphics card's miner: the blockchain job mines Litecoin on the card.
    const std::vector<const Object*> parts = pcShoppingList(shop(), kSystemRamGB + 1);
    EXPECT_EQ(parts.size(), 7u);
    buyParts(parts);
    EXPECT_TRUE(garage().isVisible());
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* pc = buildPc(parts);
    if (!pc) return nullptr;
    clickAt(findPoint(sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    EXPECT_EQ(world().manipulatedObject.get(), pc);
    const SDL_Point at = tileCentre(desk.posX, desk.posY);
    moveTo(at);
    EXPECT_EQ(verb(hintLeftButton), "Place object") << world().mouseHints.message;
    press(SDL_BUTTON_LEFT, at);
    closeGarage();
    moveTo(kNowhere);
    const bool onDesk = std::find(desk.contents.begin(), desk.contents.end(), pc) != desk.contents.end();
    EXPECT_TRUE(onDesk) << "the PC is not on the desk: " << world().mouseHints.message;
    return onDesk ? pc : nullptr;
  }


  // The founder's research target, set from the founder's profile (a click on him in the room, which opens the
  // hiring window on him) and the skills window.
  void setFounderResearch(int technology) {
    Person* founder = company().findFounder();
    ASSERT_NE(founder, nullptr);
    hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(showTheRoom());
    ASSERT_TRUE(hands::openProfileInFacility(*this, *founder)) << "the founder's profile does not open";
    ASSERT_TRUE(hands::setResearchTarget(*this, *founder, technology));
  }
  // The boss's job researched by the founder at the desk: the research target set in the skills window, then top
  // speed until the job's goal has ended; the boss's payday thread, which opens the phone on him, answered.
  void researchTheJob(int goal, int technology) {
    ASSERT_NO_FATAL_FAILURE(setFounderResearch(technology));
    Person* founder = company().findFounder();
    PhoneContact& boss = contact(contactBoss);
    const double cashBefore = cash();
    ASSERT_TRUE(playUntil([&] { return !goalRuns(goal); }, 20000))
        << "the job is never researched; " << today().asString() << ", progress "
        << company().getCompanyTechProgress(technology) << ", founder doing " << founder->currentResearch;
    EXPECT_GE(answerFromContactList(boss), 2) << "the boss's payday thread follows the job";
    EXPECT_GT(cash(), cashBefore) << "the boss pays the rest";
  }
  // "Save and exit" from the pause menu, then "Play" and the saved slot, as a player continues a company; the
  // pointers into the old company are looked up again.
  void saveAndContinue() {
    const double savedAt = company().datum;
    const double savedCash = cash();
    const size_t goals = company().scenario.challenges.size();
    if (world().isPhoneShown()) closePhone();
    ASSERT_NO_FATAL_FAILURE(saveExitAndContinue());
    EXPECT_NEAR(company().datum, savedAt, 1.0);
    EXPECT_EQ(cash(), savedCash);
    EXPECT_EQ(company().scenario.challenges.size(), goals);
    ASSERT_NO_FATAL_FAILURE(findTheDesks());
    moveTo(kNowhere);
  }
  // The message box's close button, where it was drawn.
  void closeMessageBox() {
    MessageBoxUI& box = world().messageBox;
    for (int i = 0; i < 60 && box.zoom.zoomProgress < 1; i++) frames(1);
    const SDL_Point at = findPoint(box.panel, 8, [&] { return box.closeHovered || box.closeButton.state != BUTTON_IDLE; });
    ASSERT_GE(at.x, 0);
    press(SDL_BUTTON_LEFT, at);
    ASSERT_FALSE(box.isVisible());
  }
  // The founder's card in the hiring window (the HUD's "Human Resources"), its "Relocate" and the room's entry.
  void relocateFounderHome() {
    Person& founder = *company().findFounder();
    hands::pause(*this);
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    const bool open = hands::openEmployees(*this);
    ASSERT_TRUE(open) << "the employees do not show: window " << hands::hiringWindow(*this).isVisible() << " candidates "
                      << hands::hiringWindow(*this).candidatesMode << " phone " << world().isPhoneShown() << " box "
                      << world().messageBox.isVisible() << " hint '" << world().mouseHints.message << "'";
    const int row = hands::hiringRowOf(*this, founder);
    ASSERT_GE(row, 0) << "the founder is not on the employees' list of " << hands::hiringWindow(*this).listSize();
    ASSERT_TRUE(hands::selectHiringRow(*this, row));
    ASSERT_TRUE(hands::clickHiring(*this, hrRelocate)) << "no Relocate on the card: " << world().mouseHints.message;
    ContextMenu& menu = world().contextMenu;
    int entry = -1;
    for (size_t i = 0; i < menu.entries.size(); i++) {
      std::cout << "  relocate menu: '" << menu.entries[i].label << "' " << menu.entries[i].disabledReason << "\n";
      if (menu.entries[i].label == room->building.name && menu.entries[i].disabledReason.empty()) entry = static_cast<int>(i);
    }
    ASSERT_GE(entry, 0) << "no entry for " << room->building.name;
    ASSERT_TRUE(clickMenuEntry(entry));
    if (menu.isVisible()) key(SDLK_ESCAPE);
    if (hands::hiringWindow(*this).isVisible()) key(SDLK_ESCAPE);
    // The room shown again: its row in the side panel's list.
    ASSERT_TRUE(hands::clickFacilityRow(*this, *room, SDL_BUTTON_LEFT));
    EXPECT_EQ(company().getCurrentFacility(), room);
    moveTo(kNowhere);
  }
  // The facility the founder is in.
  Facility* founderFacility() {
    for (const auto& facility : company().buildings.facilities)
      for (const auto& person : facility->people)
        if (person.get() == company().findFounder()) return facility.get();
    return nullptr;
  }
  // The graphics cards in the PC.
  static int cardsIn(Item& pc) {
    int cards = 0;
    pc.recursiveIterate([&cards](Item& part) {
      if (part.type() && part.type()->type == itGPU) cards++;
      return true;
    });
    return cards;
  }
  // The desks of the loaded room and the PCs on them: the first desk the player bought, and the one whose PC
  // has the Script miners (more than one card) once it stands there.
  void findTheDesks() {
    room = nullptr;
    for (const auto& facility : company().buildings.facilities)
      if (!room && !facility->building.isJail) room = facility.get();
    ASSERT_NE(room, nullptr);
    desk = pc = scriptDesk = scriptPc = nullptr;
    for (Item* item : room->items) {
      if (!item->type() || item->type()->subtype != stDesk) continue;
      Item* onIt = nullptr;
      for (Item* child : item->contents)
        if (child->type() && child->type()->subtype == stPC) onIt = child;
      if (onIt && cardsIn(*onIt) > 1) {
        scriptDesk = item;
        scriptPc = onIt;
      } else if (!desk) {
        desk = item;
        pc = onIt;
      }
    }
    ASSERT_NE(desk, nullptr);
    EXPECT_NE(pc, nullptr) << "the PC is on the desk in the loaded room";
  }
  // A leg's start: the save the leg before kept, continued from the main menu; the desks looked up again.
  void continueTheLeg() {
    keepTheLog();
    ASSERT_NO_FATAL_FAILURE(continueKeptSave());
    ASSERT_EQ(company().scenario.region.id, regionEastEurope);
    ASSERT_NO_FATAL_FAILURE(findTheDesks());
    moveTo(kNowhere);
  }

  // The desk brought back into the middle of the view as a player pans it: the pointer held at the screen's top
  // or bottom edge until the desk stands well inside (the view may have moved meanwhile).
  void showTheRoom(Item* around = nullptr) {
    const Item& shown = around ? *around : *desk;
    const auto deskY = [this, &shown] { return tileCentre(shown.posX, shown.posY).y; };
    for (int i = 0; i < 300 && (deskY() > kH / 2 + 60 || deskY() < kH / 2 - 160); i++)
      probe({kW / 3, deskY() > kH / 2 ? kH - 3 : 3});
    moveTo(kNowhere);
    const SDL_Point at = tileCentre(shown.posX, shown.posY);
    ASSERT_TRUE(at.y > 100 && at.y < kH - 160 && at.x > 100 && at.x < kW - World::getUIpanelWidth() - 100)
        << "the desk is out of view at " << at.x << "," << at.y;
  }
  // The desk's menu (a right click on it): "Start up the computer", then "Software and mining", where the
  // system is installed and, once it is, the processor set to mine Bitcoin.
  void setUpTheDeskPc() { ASSERT_NO_FATAL_FAILURE(setUpPcOn(*desk, *pc)); }
  void setUpPcOn(Item& theDesk, Item& thePc) {
    ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, thePc) && !awaitsSetUp(*room, theDesk); }, 600)) << "never set up";
    hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(showTheRoom(&theDesk));
    ASSERT_TRUE(openMenuOf(theDesk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
    frames(1);
    ASSERT_NE(thePc.getPowered(), 0) << thePc.canPowerUpPC(company().datum);
    if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
    ASSERT_TRUE(openMenuOf(theDesk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    Item* drive = world().software.installTarget.drive;
    ASSERT_NE(drive, nullptr);
    ASSERT_NO_FATAL_FAILURE(orderWinOS(*drive));
    moveTo(kNowhere);
    ASSERT_TRUE(runUntil([&] { return systemInstalled(*drive); }, 1200)) << "the system is never installed";
    ASSERT_NO_FATAL_FAILURE(mineOn(theDesk, thePc, {itCPU}, "Bitcoin"));
    EXPECT_EQ(thePc.hasComponent(itCPU)->mining.miningTarget, "BTC");
  }
  // The desk's "Software and mining": every device of the kinds given set to mine the coin.
  void mineAtTheDesk(std::initializer_list<int> kinds, const std::string& coinName) {
    ASSERT_NO_FATAL_FAILURE(mineOn(*desk, *pc, kinds, coinName));
  }
  void mineOn(Item& theDesk, Item& thePc, std::initializer_list<int> kinds, const std::string& coinName) {
    hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(showTheRoom(&theDesk));
    ASSERT_TRUE(openMenuOf(theDesk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    settleSoftware();
    std::vector<Item*> devices;
    for (const auto& row : world().software.getRows())
      if (row.device && row.device->type() && std::find(kinds.begin(), kinds.end(), row.device->type()->type) != kinds.end())
        devices.push_back(row.device);
    EXPECT_FALSE(devices.empty()) << "no device to mine with in " << thePc.name;
    for (Item* device : devices) {
      chooseTarget(*device, coinName);
      if (HasFatalFailure()) {
        for (const ContextMenuItem& entry : world().contextMenu.entries)
          std::cout << "  target menu: '" << entry.label << "' " << entry.disabledReason << "\n";
        return;
      }
      frames(2);
    }
    // Escape steps back out of the target menu and the software screen.
    for (int i = 0; i < 4 && (world().contextMenu.isVisible() || world().software.isOpen()); i++) key(SDLK_ESCAPE);
    EXPECT_FALSE(world().contextMenu.isVisible());
    moveTo(kNowhere);
  }

  // --- the blockchain job: a PC whose cards mine 1 MH/s of Script ---
  // The parts of that PC, each from the shop's components: the card with the best Script rate, as many of it as
  // the job's rate needs (in `cards`), a board with that many card slots, the case, processor, memory and drive
  // that fit, and the strongest power supply that fits the case. Empty when the shop has no such parts.
  std::vector<const Object*> scriptPcParts(int& cards) {
    using namespace shop_points;
    const auto scriptRate = [](const Object& type) {
      auto found = type.hashRate.find("Script");
      return found == type.hashRate.end() ? 0.0 : found->second;
    };
    const Object* card = nullptr;
    for (Item* item : shop().getItems(topTabComponents, itGPU - itCaseFrame))
      if (!card || scriptRate(*item->object) > scriptRate(*card)) card = item->object;
    if (!card || !(scriptRate(*card) > 0)) return {};
    cards = static_cast<int>(std::ceil(kScriptJobMHs / scriptRate(*card)));
    const auto cardSlots = [](const Object& board) {
      return static_cast<int>(std::count_if(board.slot.begin(), board.slot.end(), [](const ObjectSlot& slot) { return slot.type == itGPU; }));
    };
    const Object* pcCase = nullptr;
    const Object* board = nullptr;
    std::vector<const Object*> parts;
    for (int itemType : {itCaseFrame, itMotherboard, itCPU, itRAM, itPSU, itHDD}) {
      const Object* pick = nullptr;
      for (Item* item : shop().getItems(topTabComponents, itemType - itCaseFrame)) {
        const Object& type = *item->object;
        bool ok = itemType == itCaseFrame ? type.subtype == stPC
                  : itemType == itMotherboard ? fitsInto(type, {pcCase}) && cardSlots(type) >= cards
                  : itemType == itPSU || itemType == itHDD ? fitsInto(type, {pcCase})
                                                             : fitsInto(type, {board, pcCase});
        if (!ok) continue;
        // The biggest power supply and memory stick: the system takes 2 GB and each card's miner 1 GB more.
        const bool biggest = itemType == itPSU || itemType == itRAM;
        if (biggest && pick && pick->capacity >= type.capacity) continue;
        pick = &type;
        if (!biggest) break;
      }
      if (!pick) return {};
      if (itemType == itCaseFrame) pcCase = pick;
      if (itemType == itMotherboard) board = pick;
      parts.push_back(pick);
      if (itemType == itRAM)
        for (double gb = pick->capacity; gb < kSystemRamGB + cards; gb += pick->capacity) parts.push_back(pick);
    }
    for (int i = 0; i < cards; i++) parts.push_back(card);
    return parts;
  }
  // A second desk bought and placed, and the Script PC bought, built in the garage and put on it.
  void buildTheScriptDesk() {
    scriptDesk = buyAndPlaceDesk(*room);
    ASSERT_NE(scriptDesk, nullptr);
    ASSERT_TRUE(hands::openShop(*this));
    clickAt(shop_points::topTab(shop(), topTabComponents));
    int cards = 0;
    const std::vector<const Object*> parts = scriptPcParts(cards);
    ASSERT_FALSE(parts.empty()) << "the shop has no parts for 1 MH/s of Script on " << today().asString();
    std::cout << "Script PC on " << today().asString() << ": " << cards << " x " << parts.back()->name << " ("
              << parts.back()->hashRate.at("Script") << " MH/s each) on " << parts[1]->name << ";";
    for (const Object* part : parts) std::cout << " " << part->name;
    std::cout << "\n";
    std::vector<const Object*> kinds;
    for (const Object* part : parts)
      if (std::find(kinds.begin(), kinds.end(), part) == kinds.end()) kinds.push_back(part);
    for (const Object* part : kinds)
      ASSERT_TRUE(hands::addToCart(*this, *part, static_cast<int>(std::count(parts.begin(), parts.end(), part))));
    ASSERT_TRUE(hands::purchaseCart(*this));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* built = buildPc(parts);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(garage().build.isComplete(), "");
    clickAt(findPoint(shop_points::sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    ASSERT_EQ(world().manipulatedObject.get(), built) << "the Script PC is not taken from the build screen";
    ASSERT_TRUE(hands::placeHeldInto(*this, *scriptDesk)) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    scriptPc = built;
    EXPECT_EQ(cardsIn(*scriptPc), cards);
  }
  // The Litecoin hash rate at the desk, MH/s.
  static double litecoinAt(const Item& theDesk) {
    auto found = theDesk.mining.hashRateCoinTHs.find("LTC");
    return found == theDesk.mining.hashRateCoinTHs.end() ? 0 : found->second * 1e6;
  }
  // The blockchain job asks for this much Script mining at the researcher's desk, MH/s.
  static constexpr double kScriptJobMHs = 1.0;
  ScenarioPlanTable blockchainPlan();
  ScenarioPlanTable miningSoftwarePlan();
  ScenarioPlanTable ownCoinMiningPlan();
  ScenarioPlanTable seedNetworkPlan();
  // The coin market opened on the own coin, shot, and closed.
  void showOwnCoinOnTheMarket(const std::string& shotName) {
    hands::pause(*this);
    ASSERT_TRUE(hands::chooseCoin(*this, CoinUI::kDefaultTicker));
    frames(5);
    shot(shotName);
    hands::closeCoinMarket(*this);
  }
  // The shop's SHA-256d miner (an ASIC) with the best hash rate the cash buys with a margin, or null.
  const Object* bestAffordableAsic() {
    const double budget = cash() * 0.6;
    const Object* best = nullptr;
    for (int side = 0; side <= itFAN - itCaseFrame; side++)
      for (Item* item : shop().getItems(topTabComponents, side)) {
        const Object& type = *item->object;
        auto rate = type.hashRate.find("SHA-256d");
        if (type.subtype != stASIC || rate == type.hashRate.end() || item->getFullPriceUSD() > budget) continue;
        if (!best || rate->second > best->hashRate.at("SHA-256d")) best = &type;
      }
    return best;
  }
  // Top speed (the bills paid) until the condition holds, with what the mining software's research did meanwhile.
  void playOnResearching(const std::function<bool()>& done, const std::string& what) {
    const double from = company().datum;
    const double before = company().getCompanyTechProgress(techCustomCoin);
    ASSERT_TRUE(playUntil(done, 400000)) << what << " never came; " << today().asString();
    const double days = (company().datum - from) / 86400;
    std::cout << what << ": " << days << " game days, the mining software from " << before * 100 << "% to "
              << company().getCompanyTechProgress(techCustomCoin) * 100 << "%\n";
  }
  // Researcher-seconds of the mining software per game day, measured in the leg.
  double softwarePerDay = 0;

  ScenarioPlanTable deskAndBossPlan();
  ScenarioPlanTable hackingPlan();

  int billsPaid = 0;
  Facility* room = nullptr;
  Item* desk = nullptr;
  Item* pc = nullptr;
  Item* scriptDesk = nullptr;
  Item* scriptPc = nullptr;
  const Object* asic = nullptr;
  Item* miner = nullptr;
  double hypeCostUSD = 0;

  // The plan from the selection screen to the coin's first step done.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start Eastern Europe with instant typing", [this] { startEastEurope(); },
         [this] { return contact(contactFriend).active && !contact(contactBoss).active; }, "east_europe_01_start"},
        {"Answer the hacker friend: the coin launch is handed out", [this] { answerTheFriend(); },
         [this] {
           return goalsRun({goalLaunchCoin, goalCreateCoin, goalMiningSoftware, goalSeedNetwork, goalMineOffering,
                            goalSpreadAwareness});
         },
         "east_europe_02_goals"},
        {"The goals window: the objective is not yet revealed",
         [this] {
           EXPECT_EQ(openGoals(), goalsBodyNotYet);
           shot("east_europe_03_goals_window");
           closeGoals();
         },
         nullptr, ""},
        {"Create the coin on the coin market", [this] { createTheCoin(); },
         [this] { return ownCoin() && !ownCoin()->isTradeable(); }, "east_europe_04_coin_created"},
        {"Play on: the coin's creation step ends",
         [this] {
           key(SDLK_ESCAPE);
           ASSERT_TRUE(runUntil([this] { return !goalRuns(goalCreateCoin); }, 200));
         },
         [this] { return goalsRun({goalLaunchCoin, goalMiningSoftware}) && !goalRuns(goalCreateCoin); },
         "east_europe_05_first_step_done"},
    };
  }
};

// The long run's first part: a desk of the player's own with a PC on it, and the boss's first job taken.
ScenarioPlanTable EastEuropeRun::deskAndBossPlan() {
  return {
      {"Buy a desk and put it in the room",
       [this] {
         room = company().getCurrentFacility();
         ASSERT_NE(room, nullptr);
         desk = buyAndPlaceDesk(*room);
         ASSERT_NE(desk, nullptr);
       },
       nullptr, "east_europe_06_desk"},
      {"Buy, build and put a PC on the desk",
       [this] {
         pc = buyBuildAndPutOnDesk(*desk);
         ASSERT_NE(pc, nullptr);
       },
       nullptr, "east_europe_07_pc_on_desk"},
      {"Wait for the boss's call (2012-10-10) and take his website job",
       [this] {
         ASSERT_TRUE(playUntil([this] { return contact(contactBoss).active; }, 20000)) << today().asString();
         const double before = cash();
         EXPECT_GE(answerFromContactList(contact(contactBoss)), 5);
         EXPECT_NEAR(cash() - before, 2000, 0.01) << "the bonus and the money up front";
       },
       [this] { return goalRuns(goalWebsiteHack); }, "east_europe_08_website_job"},
  };
}

// The long run's second part: the PC set up, the boss's first two jobs researched by the founder, a save in the
// middle, the third job taken and its research set up.
ScenarioPlanTable EastEuropeRun::hackingPlan() {
  return {
      {"Start the PC on the desk, install its system and mine Bitcoin with it",
       [this] { setUpTheDeskPc(); },
       [this] { return pc->getPowered() != 0; }, "east_europe_09_pc_running"},
      {"Research the website hack; the boss pays the rest and offers the database job",
       [this] { researchTheJob(goalWebsiteHack, techHackWebsite); },
       [this] { return company().companyHasTech(techHackWebsite); }, "east_europe_10_website_hacked"},
      {"Save and exit from the pause menu, then continue the saved company", [this] { saveAndContinue(); },
       [this] { return contact(contactBoss).active && ownCoin() != nullptr; }, "east_europe_11_continued"},
      {"Take the database job when the boss calls",
       [this] {
         ASSERT_TRUE(playUntil([this] { return bossWrites(); }, 20000)) << today().asString();
         answerFromContactList(contact(contactBoss));
       },
       [this] { return goalRuns(goalDatabaseHack); }, ""},
      {"Research the database hack; the boss pays and offers the blockchain job",
       [this] { researchTheJob(goalDatabaseHack, techHackDatabase); },
       [this] { return company().companyHasTech(techHackDatabase); }, "east_europe_12_database_hacked"},
      {"Take the blockchain job when the boss calls",
       [this] {
         ASSERT_TRUE(playUntil([this] { return bossWrites(); }, 20000)) << today().asString();
         answerFromContactList(contact(contactBoss));
       },
       [this] { return goalRuns(goalBlockchainHack); }, ""},
      {"Mine Litecoin on the desk's graphics card (the job hides in its blockchain) and set the founder to research "
       "the blockchain hack",
       [this] {
         ASSERT_NO_FATAL_FAILURE(mineAtTheDesk({itGPU}, "Litecoin"));
         ASSERT_NO_FATAL_FAILURE(setFounderResearch(techHackBlockchain));
         ASSERT_TRUE(playUntil([this] { return desk->mining.hashRateCoinTHs.count("LTC") > 0; }, 200));
       },
       [this] {
         return company().findFounder()->currentResearch == techHackBlockchain && desk->mining.hashRateCoinTHs.at("LTC") > 0;
       },
       "east_europe_13_blockchain_job"},
  };
}

// The long run's third part: the blockchain job researched at a second desk, whose PC's graphics cards mine the
// Litecoin hash rate the job asks for (one early card gives about half of it).
ScenarioPlanTable EastEuropeRun::blockchainPlan() {
  return {
      {"Continue the company the last leg saved: the founder is on the blockchain job",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] {
         return goalRuns(goalBlockchainHack) && company().findFounder()->currentResearch == techHackBlockchain &&
                litecoinAt(*desk) > 0 && litecoinAt(*desk) < kScriptJobMHs;
       },
       "east_europe_14_continued"},
      {"Buy a second desk and a PC with enough graphics cards for 1 MH/s of Script, built in the garage",
       [this] { ASSERT_NO_FATAL_FAILURE(buildTheScriptDesk()); },
       [this] { return scriptPc && cardsIn(*scriptPc) > 1; }, "east_europe_15_script_pc"},
      {"Start the new PC, install its system, and mine Litecoin on all its cards",
       [this] {
         ASSERT_NO_FATAL_FAILURE(setUpPcOn(*scriptDesk, *scriptPc));
         ASSERT_NO_FATAL_FAILURE(mineOn(*scriptDesk, *scriptPc, {itGPU}, "Litecoin"));
         ASSERT_TRUE(playUntil([this] { return litecoinAt(*scriptDesk) >= kScriptJobMHs; }, 200))
             << litecoinAt(*scriptDesk) << " MH/s of Script at the new desk";
       },
       [this] { return litecoinAt(*scriptDesk) >= kScriptJobMHs; }, "east_europe_16_script_mining"},
      {"Research the blockchain hack there: the job ends and the boss goes quiet",
       [this] {
         const double from = company().datum;
         ASSERT_TRUE(playUntil([this] { return !goalRuns(goalBlockchainHack); }, 20000))
             << "the blockchain hack is never researched; " << today().asString() << ", progress "
             << company().getCompanyTechProgress(techHackBlockchain) << ", founder doing "
             << company().findFounder()->currentResearch;
         std::cout << "blockchain hack researched in " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return company().companyHasTech(techHackBlockchain) && !bossWrites(); }, "east_europe_17_blockchain_hacked"},
      {"The police come for the hacker: the message closed, sixty days in prison at top speed",
       [this] {
         ASSERT_TRUE(playUntil([this] { return world().messageBox.isVisible(); }, 400)) << "no arrest";
         EXPECT_EQ(world().messageBox.title, "You have been arrested");
         EXPECT_TRUE(company().isInJail());
         shot("east_europe_18_arrested");
         ASSERT_NO_FATAL_FAILURE(closeMessageBox());
         const double from = company().datum;
         ASSERT_TRUE(playUntil([this] { return !company().isInJail(); }, 20000)) << today().asString();
         std::cout << "released after " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return !company().isInJail() && founderFacility() && founderFacility()->building.isJail; }, ""},
      {"The founder relocated home from the prison in the hiring window",
       [this] { ASSERT_NO_FATAL_FAILURE(relocateFounderHome()); },
       [this] { return founderFacility() == room && company().getCurrentFacility() == room; }, "east_europe_19_home_again"},
      {"The goals window still shows the coin's steps ahead",
       [this] {
         EXPECT_EQ(openGoals(), goalsBodyNotYet);
         shot("east_europe_20_goals_window");
         closeGoals();
       },
       [this] { return goalsRun({goalLaunchCoin, goalMiningSoftware, goalSeedNetwork, goalMineOffering, goalSpreadAwareness}); },
       ""},
  };
}

// The long run's fourth part: the founder, a programming expert, on the coin's mining software at the desks.
ScenarioPlanTable EastEuropeRun::miningSoftwarePlan() {
  return {
      {"Continue the company the last leg saved", [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return company().companyHasTech(techHackBlockchain) && scriptDesk && goalRuns(goalMiningSoftware); },
       ""},
      {"Set the founder to research the mining software in the skills window",
       [this] { ASSERT_NO_FATAL_FAILURE(setFounderResearch(techCustomCoin)); },
       [this] { return company().findFounder()->currentResearch == techCustomCoin; }, "east_europe_21_mining_software"},
      {"Play four months at top speed, the bills paid: the research goes on",
       [this] {
         const double from = company().datum;
         const double before = company().getCompanyTechProgress(techCustomCoin);
         ASSERT_TRUE(playUntil([&] { return company().datum - from >= 120 * 86400.0; }, 40000)) << today().asString();
         const double days = (company().datum - from) / 86400;
         // The company's progress is the done part of the research.
         const double done = company().getCompanyTechProgress(techCustomCoin);
         softwarePerDay = (done - before) * getLearningDuration(techCustomCoin) / days;
         std::cout << "mining software: " << softwarePerDay << " researcher-seconds a game day, " << done * 100
                   << "% of " << getLearningDuration(techCustomCoin) << " done; at this pace "
                   << (1 - done) * getLearningDuration(techCustomCoin) / std::max(1.0, softwarePerDay) << " game days more\n";
       },
       [this] { return softwarePerDay > 0 && company().findFounder()->currentResearch == techCustomCoin; },
       "east_europe_22_four_months_on"},
  };
}

// The long run's fifth part: the company's own coin, whose software now exists, mined on every device at both
// desks; alone on its network before the launch, the company gets the whole reward of each block.
ScenarioPlanTable EastEuropeRun::ownCoinMiningPlan() {
  return {
      {"Continue the company the last leg saved: the mining software is researched",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return company().companyHasTech(techCustomCoin) && !goalRuns(goalMiningSoftware) && ownCoin() && ownCoin()->active; },
       ""},
      {"Mine the own coin with the processors and cards of both desks",
       [this] {
         ASSERT_NO_FATAL_FAILURE(mineOn(*desk, *pc, {itCPU, itGPU}, CoinUI::kDefaultTicker));
         ASSERT_NO_FATAL_FAILURE(mineOn(*scriptDesk, *scriptPc, {itCPU, itGPU}, CoinUI::kDefaultTicker));
         ASSERT_TRUE(playUntil([this] { return ownCoin()->totalMined > 0; }, 2000));
       },
       [this] { return ownCoin()->totalMined > 0; }, "east_europe_23_own_coin_mined"},
      {"Play on until a million coins are mined for the initial offering",
       [this] {
         const double from = company().datum;
         ASSERT_TRUE(playUntil([this] { return !goalRuns(goalMineOffering); }, 200000)) << ownCoin()->totalMined << " coins";
         std::cout << "a million coins in " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return ownCoin()->totalMined >= 1000000 && !goalRuns(goalMineOffering) && goalRuns(goalLaunchCoin); },
       "east_europe_24_a_million_coins"},
      {"The coin market shows the launch's conditions: the price and the network's hash rate are missing",
       [this] { ASSERT_NO_FATAL_FAILURE(showOwnCoinOnTheMarket("east_europe_25_coin_market")); },
       [this] {
         const CoinLaunchChecklist launch = company().canLaunchCoin(*ownCoin());
         return launch.ownsTechnology && launch.minedEnough && !launch.priceReached;
       },
       ""},
  };
}

// The long run's sixth part: the network the launch asks for (30 GH/s of SHA-256d on the own coin), which one
// mining machine of these years gives many times over.
ScenarioPlanTable EastEuropeRun::seedNetworkPlan() {
  return {
      {"Continue the company the last leg saved: a million coins mined",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return ownCoin() && ownCoin()->totalMined >= 1000000 && goalRuns(goalSeedNetwork); }, ""},
      {"Buy the best SHA-256d miner the cash allows and put it on the floor",
       [this] {
         ASSERT_TRUE(hands::openShop(*this));
         asic = bestAffordableAsic();
         ASSERT_NE(asic, nullptr) << "no miner for " << cash() << " on " << today().asString();
         std::cout << "miner: " << asic->name << ", " << asic->hashRate.at("SHA-256d") << " MH/s\n";
         key(SDLK_ESCAPE);
         ASSERT_TRUE(hands::buy(*this, {{asic, 1}}));
         // On a free tile in the open floor, with free tiles all round: the founder walks up to it.
         const auto free = [this](int x, int y) {
           const Tile* tile = room->getTileAt(x, y);
           return tile && !tile->items[slotFloor];
         };
         for (int y = room->getHeight() - 3; y > 1 && !miner; y--)
           for (int x = room->getWidth() - 3; x > 1 && !miner; x--)
             if (free(x, y) && free(x - 1, y) && free(x + 1, y) && free(x, y - 1) && free(x, y + 1) && free(x + 1, y + 1) &&
                 free(x - 1, y - 1))
               miner = hands::placeFromGarageAt(*this, *asic, x, y);
         ASSERT_NE(miner, nullptr) << world().mouseHints.message;
         const bool setUp = runUntil([this] { return !awaitsSetUp(*room, *miner); }, 600);
         if (!setUp) {
           std::cout << "miner at " << miner->posX << "," << miner->posY << " on the floor: "
                     << (std::find(room->items.begin(), room->items.end(), miner) != room->items.end()) << "\n";
           for (Person* person : hands::employees(*this)) std::cout << "  " << person->name << ": " << person->error << " doing " << person->currentJobType << "\n";
           shot("east_europe_miner_not_set_up");
         }
         ASSERT_TRUE(setUp) << "the miner is never set up";
       },
       [this] { return miner != nullptr; }, "east_europe_26_miner"},
      {"The facility window: every ASIC set to mine the own coin",
       [this] {
         hands::pause(*this);
         ASSERT_TRUE(hands::openFacilityWindow(*this, *room));
         std::string messages;
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, CoinUI::kDefaultTicker, &messages));
         std::cout << "facility window: " << messages << "\n";
         hands::closeFacilityWindow(*this);
         ASSERT_TRUE(playUntil([this] { return !goalRuns(goalSeedNetwork); }, 2000))
             << company().getTotalPlayerHRcached(CoinUI::kDefaultTicker) << " TH/s on the own coin";
       },
       [this] { return !goalRuns(goalSeedNetwork); }, "east_europe_27_seed_network"},
      {"The coin market: the network is there, the price is missing", [this] { ASSERT_NO_FATAL_FAILURE(showOwnCoinOnTheMarket("east_europe_28_coin_market")); },
       [this] {
         const CoinLaunchChecklist launch = company().canLaunchCoin(*ownCoin());
         return launch.ownsTechnology && launch.minedEnough && launch.hashRateReached && !launch.priceReached;
       },
       ""},
      {"The marketing window: one step more on the own coin's price, planned; its campaign costs more than the "
       "company has",
       [this] {
         hands::pause(*this);
         clickHud("Marketing");
         MarketingUI& marketing = world().marketingUI;
         ASSERT_TRUE(marketing.isVisible());
         frames(30);
         // The own coin's row is the list's last: searched from the panel's bottom up, each line from the right.
         std::vector<SDL_Point> along;
         const SDL_Rect panel = marketing.panel;
         for (int y = panel.y + panel.h - 4; y > panel.y; y -= 8)
           for (int x = panel.x + panel.w - 8; x > panel.x + panel.w / 3; x -= 16) along.push_back({x, y});
         const SDL_Point up = findAlong(along, [&] { return marketing.coinUnderHypeUp == CoinUI::kDefaultTicker; });
         for (const auto& [ticker, notice] : marketing.notices) std::cout << "  marketing notice " << ticker << ": " << notice << "\n";
         ASSERT_GE(up.x, 0) << "no Hype up on the own coin's row";
         press(SDL_BUTTON_LEFT, up);
         frames(2);
         hypeCostUSD = marketing.planCostUSD(*ownCoin());
         std::cout << "a campaign of " << marketing.plannedChange(CoinUI::kDefaultTicker) << " USD on the own coin costs "
                   << hypeCostUSD << " USD; cash " << cash() << " USD\n";
         shot("east_europe_29_marketing");
         key(SDLK_ESCAPE);
         moveTo(kNowhere);
       },
       [this] { return hypeCostUSD > cash() && !world().marketingUI.isVisible(); }, ""},
  };
}

// The legs end with "Save and exit", the slot kept for the next leg.
TEST_F(EastEuropeRun, DISABLED_ToTheBlockchainJob) {
  keepTheLog();
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : deskAndBossPlan()) plan.push_back(step);
  for (PlanStep& step : hackingPlan()) plan.push_back(step);
  runPlan(*this, "east_europe", plan);
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("ToTheBlockchainJob"));
}

TEST_F(EastEuropeRun, DISABLED_TheBlockchainHack) {
  runPlan(*this, "east_europe", blockchainPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheBlockchainHack"));
}

TEST_F(EastEuropeRun, DISABLED_TheMiningSoftware) {
  runPlan(*this, "east_europe", miningSoftwarePlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftware"));
}

// The mining software is the founder's alone (the programming experts of the job market need an expert
// scout to be found): some four game years, played in two legs.
TEST_F(EastEuropeRun, DISABLED_TheMiningSoftwareHalfway) {
  ASSERT_NO_FATAL_FAILURE(continueTheLeg());
  ASSERT_EQ(company().findFounder()->currentResearch, techCustomCoin);
  const double until = static_cast<double>(makeTime(2015, 9, 1, 0, 0, 0));
  ASSERT_NO_FATAL_FAILURE(playOnResearching([&] { return company().datum >= until; }, "to 2015-09-01"));
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  EXPECT_EQ(company().findFounder()->currentResearch, techCustomCoin);
  shot("east_europe_22b_halfway");
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftwareHalfway"));
}

TEST_F(EastEuropeRun, DISABLED_TheMiningSoftwareResearched) {
  ASSERT_NO_FATAL_FAILURE(continueTheLeg());
  ASSERT_NO_FATAL_FAILURE(playOnResearching([this] { return !goalRuns(goalMiningSoftware); }, "the mining software researched"));
  EXPECT_TRUE(company().companyHasTech(techCustomCoin));
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  shot("east_europe_22c_software_researched");
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftwareResearched"));
}

TEST_F(EastEuropeRun, DISABLED_AMillionCoins) {
  runPlan(*this, "east_europe", ownCoinMiningPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("AMillionCoins"));
}

TEST_F(EastEuropeRun, DISABLED_TheSeedNetwork) {
  runPlan(*this, "east_europe", seedNetworkPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheSeedNetwork"));
}

TEST_F(EastEuropeRun, TheFriendsCoinIsCreatedOnTheCoinMarket) {
  keepTheLog();
  const ScenarioPlanTable plan = openingPlan();
  runPlan(*this, "east_europe", plan);
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  EXPECT_EQ(ownCoin()->ticker, CoinUI::kDefaultTicker);
  EXPECT_TRUE(company().knowledge.scenarioSkills.count(techCustomCoin)) << "the coin's mining software can be researched";
}

}  // namespace east_europe_run
