// The Eastern Europe player: the story's goals and contacts, the legs in order, and the hands and plans the
// opening and the long run share up to the seed network (the desk, the Bitcoin kept, the cards that mine Litecoin,
// the coin's own miners, the marketing window); EastEuropeLaunch.h goes on from there to the win.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Workstation.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/menu/Menu.h"

#include "objects/catalogue/Skill.h"
#include "objects/coins/Coin.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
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

enum EastEuropeContact : int { contactFriend = 0, contactBoss = 1 };

// The long run's legs in order (tests/CMakeLists.txt registers them): each but the first continues the save
// the leg before it kept under its name.
const char* const kEastEuropeLegs[] = {"ToTheBlockchainJob", "TheBlockchainHack", "TheMiningSoftware",
                                       "TheMiningSoftwareHalfway", "TheMiningSoftwareResearched", "AMillionCoins",
                                       "TheSeedNetwork", "TheLaunch", "TheOffice", "TheAudit", "TheWin"};

// The player up to the seed network; the fixture the legs run in (EastEuropeRun, EastEuropeLaunch.h) adds the
// way to the win.
class EastEuropePlayer : public PlayThroughRig {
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
    hands::pause(*this);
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



  // The program log written to a file of the run's own from now on; its error lines once the run is over.
  void keepTheLog() {
    logPath = (std::filesystem::path(home.home) / "east_europe_run.log").string();
    gAppLog.openFile(logPath);
  }
  // A player without mods has no mod list, and the text file reader logs the missing file as it logs every file
  // it cannot open: that one is no error a player meets, nor the Steam client missing below.
  std::vector<std::string> errorLines() {
    gAppLog.closeFile();
    std::vector<std::string> found;
    std::ifstream in(logPath);
    std::string previous;
    for (std::string line; std::getline(in, line); previous = line) {
      if (line.find("ERROR") == std::string::npos) continue;
      if (line.find("Cannot open file.") != std::string::npos && previous.find("mods/active.txt") != std::string::npos) continue;
      // An achievement won (the first million of cash, the scenario's) is kept in the local flags; without a Steam
      // client, as in these runs, the store logs that it could not pass it on.
      if (line.find("achievement not saved to steam - flag not initialized") != std::string::npos) continue;
      found.push_back(previous + " / " + line);
    }
    return found;
  }
  std::string logPath;

  // --- the long run's hands ---
  // Top speed paying the month's bills from the phone (hands::runPayingBills), tallied for the legs' summaries.
  bool playPayingBills(const std::function<bool()>& done, int maxFrames) {
    return hands::runPayingBills(*this, done, maxFrames, &phoneTally);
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

  // Bitcoin bought on the coin market with what the company can spare (all but kCashKeptUSD for the bills until
  // the boss pays), kept for the years the coin of the company's own needs money for its hype.
  void buySpareBitcoin() {
    hands::pause(*this);
    Coin* bitcoin = company().coinMarket.getCoin("BTC");
    ASSERT_NE(bitcoin, nullptr);
    const double price = bitcoin->getPrice(company().datum);
    const double coins = std::floor((cash() - kCashKeptUSD) / (price * (1 + company().finance.conversionFee)));
    ASSERT_GT(coins, 0) << "nothing to spare of " << cash() << " USD at " << price << " USD a coin";
    ASSERT_TRUE(hands::trade(*this, "BTC", true, coins));
    hands::closeCoinMarket(*this);
    std::cout << "Bitcoin: " << bitcoin->wallet << " bought at " << price << " USD on " << today().asString() << "; cash "
              << cash() << " USD\n";
  }
  static constexpr double kCashKeptUSD = 1500;

  // The first desk of the shop's furniture bought, taken from the garage and put on the room's floor.
  Item* buyAndPlaceDesk(Facility& room) {
    using namespace shop_points;
    hands::pause(*this);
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
    ASSERT_TRUE(playPayingBills([&] { return !goalRuns(goal); }, 20000))
        << "the job is never researched; " << today().asString() << ", progress "
        << company().getCompanyTechProgress(technology) << ", founder doing " << founder->currentResearch;
    EXPECT_GE(answerFromContactList(boss), 2) << "the boss's payday thread follows the job";
    EXPECT_GT(cash(), cashBefore) << "the boss pays the rest";
  }
  // "Save and exit" from the pause menu, then "Play" and the saved slot, as a player continues a company: the
  // company comes back as it was, and the pointers into the old company are looked up again.
  void saveContinueAndFindDesks() {
    const double savedAt = company().datum;
    const double savedCash = cash();
    const size_t goals = company().scenario.challenges.size();
    if (world().isPhoneShown()) closePhone();
    ASSERT_TRUE(hands::saveAndContinue(*this));
    EXPECT_NEAR(company().datum, savedAt, 1.0);
    EXPECT_EQ(cash(), savedCash);
    EXPECT_EQ(company().scenario.challenges.size(), goals);
    ASSERT_NO_FATAL_FAILURE(findTheDesks());
    moveTo(kNowhere);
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
    EXPECT_EQ(thePc.hasComponent(itCPU, company().datum)->mining.miningTarget, "BTC");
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
    EXPECT_EQ(garage().build.isComplete(company().datum), "");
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
    ASSERT_TRUE(playPayingBills(done, 400000)) << what << " never came; " << today().asString();
    const double days = (company().datum - from) / 86400;
    std::cout << what << ": " << days << " game days, the mining software from " << before * 100 << "% to "
              << company().getCompanyTechProgress(techCustomCoin) * 100 << "%\n";
  }
  // Researcher-seconds of the mining software per game day, measured in the leg.
  double softwarePerDay = 0;

  ScenarioPlanTable deskAndBossPlan();
  ScenarioPlanTable hackingPlan();

  hands::PhoneTally phoneTally;
  Facility* room = nullptr;
  Item* desk = nullptr;
  Item* pc = nullptr;
  Item* scriptDesk = nullptr;
  Item* scriptPc = nullptr;
  const Object* asic = nullptr;
  Item* miner = nullptr;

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
           EXPECT_EQ(hands::shotGoals(*this, "east_europe_03_goals_window"), goalsBodyNotYet);
           EXPECT_FALSE(world().scenarioGoalsUI.isVisible());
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

}  // namespace east_europe_run
