// The Eastern Europe story played through pushed events only, from the selection screen on: the hacker friend
// talks the player into a coin of its own, the coin is created on the coin market, and (in the long run) the
// boss's hacking jobs are taken and researched at a desk of the player's own, a save and a continue in between,
// up to the blockchain job (its research asks for more Litecoin hash rate at the desk than one early card gives:
// the run stops there, with the job's research set up).
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Skills.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/menu/Menu.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/Coin.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class EastEuropeRun : public PlayThroughRig {
protected:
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
    room = company().getCurrentFacility();
    ASSERT_NE(room, nullptr);
    desk = pc = nullptr;
    for (Item* item : room->items)
      if (item->type() && item->type()->subtype == stDesk) desk = item;
    ASSERT_NE(desk, nullptr);
    for (Item* child : desk->contents)
      if (child->type() && child->type()->subtype == stPC) pc = child;
    EXPECT_NE(pc, nullptr) << "the PC is on the desk in the loaded room";
    moveTo(kNowhere);
  }

  // The desk brought back into the middle of the view as a player pans it: the pointer held at the screen's top
  // or bottom edge until the desk stands well inside (the view may have moved meanwhile).
  void showTheRoom() {
    const auto deskY = [this] { return tileCentre(desk->posX, desk->posY).y; };
    for (int i = 0; i < 300 && (deskY() > kH / 2 + 60 || deskY() < kH / 2 - 160); i++)
      probe({kW / 3, deskY() > kH / 2 ? kH - 3 : 3});
    moveTo(kNowhere);
    const SDL_Point at = tileCentre(desk->posX, desk->posY);
    ASSERT_TRUE(at.y > 100 && at.y < kH - 160 && at.x > 100 && at.x < kW - World::getUIpanelWidth() - 100)
        << "the desk is out of view at " << at.x << "," << at.y;
  }
  // The desk's menu (a right click on it): "Start up the computer", then "Software and mining", where the
  // system is installed and, once it is, the processor set to mine Bitcoin.
  void setUpTheDeskPc() {
    ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *pc) && !awaitsSetUp(*room, *desk); }, 600)) << "never set up";
    hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(showTheRoom());
    ASSERT_TRUE(openMenuOf(*desk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
    frames(1);
    ASSERT_NE(pc->getPowered(), 0) << pc->canPowerUpPC(company().datum);
    if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
    ASSERT_TRUE(openMenuOf(*desk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    Item* drive = world().software.installTarget.drive;
    ASSERT_NE(drive, nullptr);
    ASSERT_NO_FATAL_FAILURE(orderWinOS(*drive));
    moveTo(kNowhere);
    ASSERT_TRUE(runUntil([&] { return systemInstalled(*drive); }, 1200)) << "the system is never installed";
    ASSERT_NO_FATAL_FAILURE(mineAtTheDesk({itCPU}, "Bitcoin"));
    EXPECT_EQ(pc->hasComponent(itCPU)->mining.miningTarget, "BTC");
  }
  // The desk's "Software and mining": each device of the kinds given set to mine the coin.
  void mineAtTheDesk(std::initializer_list<int> kinds, const std::string& coinName) {
    hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(showTheRoom());
    ASSERT_TRUE(openMenuOf(*desk));
    ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
    settleSoftware();
    for (int kind : kinds) {
      Item* device = pc->hasComponent(kind);
      ASSERT_NE(device, nullptr);
      ASSERT_NO_FATAL_FAILURE(chooseTarget(*device, coinName));
      frames(2);
    }
    // Escape steps back out of the target menu and the software screen.
    for (int i = 0; i < 4 && (world().contextMenu.isVisible() || world().software.isOpen()); i++) key(SDLK_ESCAPE);
    EXPECT_FALSE(world().contextMenu.isVisible());
    moveTo(kNowhere);
  }
  ScenarioPlanTable deskAndBossPlan();
  ScenarioPlanTable hackingPlan();

  int billsPaid = 0;
  Facility* room = nullptr;
  Item* desk = nullptr;
  Item* pc = nullptr;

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

TEST_F(EastEuropeRun, DISABLED_TheBossesJobsAreResearchedAtADeskOfTheirOwn) {
  keepTheLog();
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : deskAndBossPlan()) plan.push_back(step);
  for (PlanStep& step : hackingPlan()) plan.push_back(step);
  runPlan(*this, "east_europe", plan);
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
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
