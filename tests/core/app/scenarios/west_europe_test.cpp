// Western Europe played from the selection screen by pushed events only: the sister's thread (her money and the
// quantum computing goal), the HR manager hired from the phone, the goals window. The opening is an ordinary
// test; the long runs (label "long") go on from the same plan.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"

#include "core/menu/Menu.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace west_europe_test {

// The goals of the story by type, as the catalogue numbers them.
enum WestEuropeGoal : int {
  goalQuantumLogic = 41,
  goalQuantumProcessor = 42,
  goalQuantumComputing = 43,
  goalQuantumAI = 44,
  goalQuantumFabricators = 45,
  goalQuantumGPU = 46,
  goalQuantumFinal = 47,
};

// The long run's legs in order, each with the leg whose kept save it continues ("" for a new game). The win and
// the loss both continue from the same kept save.
struct WestEuropeLeg {
  const char* name;
  const char* previous;
};
const WestEuropeLeg kWestEuropeLegs[] = {
    {"Founding", ""},
    {"Laboratory", "Founding"},
    {"LogicGates", "Laboratory"},
};

class WestEuropeRun : public PlayThroughRig {
protected:
  // A leg of the long run starts on a machine whose first save slot holds what the leg before it kept.
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string disabled = "DISABLED_";
    if (test.rfind(disabled, 0) == 0) test = test.substr(disabled.size());
    for (const WestEuropeLeg& leg : kWestEuropeLegs)
      if (test == leg.name && *leg.previous) {
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(keptName(leg.previous)));
      }
    PlayThroughRig::SetUp();
  }
  static std::string keptName(const std::string& leg) { return "WestEurope" + leg; }
  PhoneContact& contact(size_t index) { return *company().scenario.contacts.at(index); }
  std::set<int> activeGoals() {
    std::set<int> ids;
    for (const auto& goal : company().scenario.challenges) ids.insert(goal->id);
    return ids;
  }
  int employees() {
    int count = 0;
    for (const auto& room : company().buildings.facilities) count += static_cast<int>(room->people.size());
    return count;
  }

  // The main menu: the phone's typing made instant in the gameplay settings, then "Play" and the region, for a
  // player who has earned its unlock.
  void startWestEurope() {
    ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionWestEurope));
  }

  // Opens the phone's conversation with the contact from its contact list (the HUD's phone button first when
  // the phone is closed), as a player picks the contact's row.
  void openConversationOf(PhoneContact& who) {
    if (!world().isPhoneShown()) clickHud("Phone");
    for (int i = 0; i < 60 && phone().openProgress > 0; i++) frames(1);
    for (int i = 0; i < 5 && phone().screen != screenContacts; i++) {
      pushKey(SDLK_ESCAPE);
      frames(2);
      if (!world().isPhoneShown()) clickHud("Phone");
      for (int j = 0; j < 60 && phone().openProgress > 0; j++) frames(1);
    }
    ASSERT_EQ(phone().screen, screenContacts);
    const SDL_Point row = findPoint(phone().screenRect, 12, [&] { return phone().hoveredContact == &who; });
    ASSERT_GE(row.x, 0);
    press(SDL_BUTTON_LEFT, row);
    frames(2);
    ASSERT_EQ(phone().currentContact, &who);
  }

  // Top speed until the game time has passed the date, leaving the phone alone when it opens (it pauses or
  // slows the game; Escape steps it back).
  bool runPast(double date, int maxFrames) {
    return runPaying([&] { return company().datum > date; }, maxFrames);
  }
  // Top speed until the condition holds, as runUntil, but the month's bills are paid from the phone when it
  // shows them (unpaid bills hold the game from the bills' day on).
  bool runPaying(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (world().isPhoneShown() && phone().screen == screenBills && !company().finance.lastMonthPaid) {
        // Short of cash for the bills: the mined coins sold first, as a player would.
        if (company().getLocalCash() < company().getLocalMonthCost()) {
          Coin* btc = company().coinMarket.getCoin("BTC");
          if (!btc || btc->wallet <= 0) {
            ADD_FAILURE() << "the bills of " << today().asString() << " cannot be paid: cash " << cash();
            return false;
          }
          sellBitcoin();
          if (::testing::Test::HasFatalFailure()) return false;
          continue;
        }
        for (int j = 0; j < 30 && phone().openProgress > 0; j++) frames(1);
        frames(1);
        if (phone().payButton.w > 0) clickAt(centreOf(phone().payButton));
        billsPaid += company().finance.lastMonthPaid;
        moveTo(kNowhere);
      }
      if (world().isPhoneShown()) {
        if (phone().closeProgress == 0) pushKey(SDLK_ESCAPE);
      } else if (company().clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    return done();
  }

  // Opens the goals window from the HUD, lets it draw, shoots it and closes it with Escape.
  void lookAtGoals(const std::string& shotName) {
    if (world().isPhoneShown()) closePhone();
    clickHud("Scenario Target");
    ASSERT_TRUE(world().scenarioGoalsUI.isOpen());
    frames(20);
    moveTo(kNowhere);
    shot(shotName);
    key(SDLK_ESCAPE);
    frames(10);
    ASSERT_FALSE(world().scenarioGoalsUI.isOpen());
  }

  // --- the shop and the floor (private hands until the shared shop hands can buy several of a kind) ---
  // The first item of the panel's open tab whose name is the given one.
  static Item* shownItemNamed(Shop& panel, const std::string& name) {
    for (Item* item : panel.getCurrentItems())
      if (item->object && item->object->name == name) return item;
    return nullptr;
  }
  // Opens the shop from the HUD on the top tab, takes count of the named item into the cart one by one and
  // pays: the garage then opens on what was bought. The game is paused first, as a careful player does.
  void buyInShop(int tab, const std::string& name, int count) {
    using namespace shop_points;
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    if (company().clock.speed != 0) key(SDLK_SPACE);
    if (!shop().isVisible()) clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    clickAt(topTab(shop(), tab));
    ASSERT_EQ(shop().topTab, tab);
    Item* wanted = shownItemNamed(shop(), name);
    ASSERT_NE(wanted, nullptr) << "the shop does not offer " << name;
    const int index = indexOf(shop(), wanted->object);
    for (int i = 0; i < count; i++) {
      clickAt(cell(shop(), index));
      ASSERT_NE(world().manipulatedObject.get(), nullptr) << name;
      if (!shop().build.isActiveTab(buildTabCart))
        clickAt(findPoint(sideHeader(shop()), 10, [this] { return hover(shop()).build.hoveredTab == buildTabCart; }));
      clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
      ASSERT_EQ(world().manipulatedObject.get(), nullptr) << name << " did not go into the cart";
    }
    const int before = garage().countItems();
    clickAt(findPoint(sideBottom(shop()), 15, [this] { return cartHover().purchaseHovered; }));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    ASSERT_EQ(garage().countItems(), before + count) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
  }
  // Takes each of the garage's items with the name (its tab open) and places it with its corner on the given
  // tile of the room (a player leaves the door and a walkway free); the items placed.
  std::vector<Item*> placeFromGarage(int tab, const std::string& name, const std::vector<SDL_Point>& corners) {
    using namespace shop_points;
    std::vector<Item*> placed;
    for (const SDL_Point corner : corners) {
      if (!garage().isVisible()) clickHud("Garage");
      clickAt(topTab(garage(), tab));
      Item* next = shownItemNamed(garage(), name);
      if (!next) break;
      clickAt(cell(garage(), indexOf(garage(), next->object)));
      Item* held = world().manipulatedObject.get();
      if (!held) break;
      const SDL_Point at = tileCentre(corner.x, corner.y);
      moveTo(at);
      if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) {
        ADD_FAILURE() << name << " cannot go to " << corner.x << "," << corner.y << ": " << world().mouseHints.message;
        key(SDLK_ESCAPE);
        break;
      }
      press(SDL_BUTTON_LEFT, at);
      placed.push_back(held);
    }
    closeGarage();
    moveTo(kNowhere);
    return placed;
  }
  // Moves the held object over the tiles of the item until the hint bar offers to place it there, and clicks.
  bool placeOnto(const Item& host) {
    const Object* type = host.type();
    const int cols = type ? type->getCols(host.ori) : 1;
    const int rows = type ? type->getRows(host.ori) : 1;
    for (int y = host.posY; y < host.posY + rows; y++)
      for (int x = host.posX; x < host.posX + cols; x++) {
        const SDL_Point at = tileCentre(x, y);
        moveTo(at);
        if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
        press(SDL_BUTTON_LEFT, at);
        return true;
      }
    return false;
  }
  // One PC's parts bought, built on the garage's build screen and put onto the workstation.
  void buyBuildAndPutOnDesk(Item& desk) {
    using namespace shop_points;

    if (company().clock.speed != 0) key(SDLK_SPACE);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    Item* rig = nullptr;
    ASSERT_NO_FATAL_FAILURE(buildPcIntoHand(rig));
    ASSERT_TRUE(placeOnto(desk)) << "the PC does not go onto the workstation: " << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    pcs.push_back(rig);
    pcDesks.push_back(&desk);

  }
  // The PC's drive has its system and no install waits on it.
  static bool systemInstalled(Item& pc) {
    bool done = false;
    pc.recursiveIterate([&](Item& part) {
      if (part.type() && part.type()->type == itHDD && !part.customData["os"].empty()) {
        BacklogEntry* winos = part.backlog.get(jobInstallWinOS);
        BacklogEntry* linux = part.backlog.get(jobInstallLinux);
        done = (!winos || winos->spent >= winos->req) && (!linux || linux->spent >= linux->req);
      }
      return !done;
    });
    return done;
  }
  // The PCs' systems and their install jobs, and what each employee does: printed when the installs stall.
  std::string installState() {
    std::string out;
    for (Item* pc : pcs)
      pc->recursiveIterate([&](Item& part) {
        if (part.type() && part.type()->type == itHDD) {
          out += pc->name + " os '" + part.customData["os"] + "'";
          for (int job : {jobInstallWinOS, jobInstallLinux})
            if (BacklogEntry* e = part.backlog.get(job)) out += " job " + std::to_string(job) + " " + std::to_string(e->spent) + "/" + std::to_string(e->req);
          out += "; ";
        }
        return true;
      });
    company().forEachEmployee([&](Facility&, Person& person) {
      out += "\n  " + person.name + " job " + std::to_string(person.currentJobType) + " at " + std::to_string(person.x) + "," +
             std::to_string(person.y) + " error '" + person.error + "'";
      return true;
    });
    return out;
  }
  std::vector<Item*> desksOf(Facility& room) {
    std::vector<Item*> found;
    for (Item* item : room.items)
      if (item->type() && item->type()->subtype == stDesk && !item->type()->isQuantum()) found.push_back(item);
    return found;
  }

  // The opening: the sister's thread, the HR manager's thread with her hired, the goals window.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start Western Europe from the selection screen",
         [this] { startWestEurope(); },
         [this] {
           EXPECT_EQ(company().scenario.region.id, regionWestEurope);
           EXPECT_EQ(today().asString().substr(0, 10), "2014-10-01");
           EXPECT_EQ(company().scenario.contacts.size(), 2u) << "the sister and the HR manager";
           EXPECT_TRUE(world().isPhoneShown());
           EXPECT_EQ(phone().currentContact, &contact(0)) << "the phone opens on the sister";
           return !::testing::Test::HasFailure();
         },
         "west_europe_01_sister"},
        {"Answer the sister's thread: her 50000 and the quantum computing goal",
         [this] {
           cashBefore = cash();
           sisterReplies = answerConversation(contact(0));
           for (int i = 0; i < 100 && contactTyping(contact(0)); i++) frames(1);
         },
         [this] {
           const PhoneContact& sister = contact(0);
           EXPECT_EQ(sisterReplies, 18) << "the first replies' path asks for a reply eighteen times";
           EXPECT_FALSE(playerToAnswer(sister));
           EXPECT_FALSE(contactTyping(sister));
           EXPECT_EQ(sister.history.back(), sister.all.back().get()) << "the thread ends on her last line";
           EXPECT_NEAR(cash() - cashBefore, 50000, 0.01) << "her investment, in dollars";
           EXPECT_EQ(activeGoals(), (std::set<int>{goalQuantumLogic, goalQuantumFabricators, goalQuantumProcessor,
                                                   goalQuantumGPU, goalQuantumComputing}));
           EXPECT_EQ(company().knowledge.scenarioSkills.count(techQuantumGPU), 1u);
           return !::testing::Test::HasFailure();
         },
         "west_europe_02_sister_answered"},
        {"Close the phone; the HR manager is not on the contact list before the 10th",
         [this] { closePhone(); },
         [this] { return !world().isPhoneShown() && !contact(1).active; },
         ""},
        {"Top speed to the 10th, when the HR manager writes",
         [this] { ASSERT_TRUE(runPast(static_cast<double>(makeTime(2014, 10, 10, 10, 0, 0)), 3000)); },
         [this] { return contact(1).active && !contact(1).history.empty(); },
         ""},
        {"Answer the HR manager and hire her",
         [this] {
           if (company().clock.speed != 0) key(SDLK_SPACE);
           const int before = employees();
           openConversationOf(contact(1));
           answerConversation(contact(1));
           for (int i = 0; i < 100 && contactTyping(contact(1)); i++) frames(1);
           hiredByPhone = employees() - before;
         },
         [this] {
           const PhoneContact& anna = contact(1);
           EXPECT_EQ(hiredByPhone, 1) << "her hire option adds one employee";
           EXPECT_EQ(anna.history.back(), anna.all.back().get()) << "the thread ends on the farewell";
           EXPECT_FALSE(playerToAnswer(anna));
           return !::testing::Test::HasFailure();
         },
         "west_europe_03_hr_manager_hired"},
        {"Look at the goals window",
         [this] { lookAtGoals("west_europe_04_goals"); },
         nullptr,
         ""},
    };
  }

  // The research: physicists hired, workstations with PCs, the quantum logic gates researched.
  ScenarioPlanTable researchPlan() {
    return {
        {"Hire expert physicists through the hiring window",
         [this] {
           physicists = hands::hire(*this, {skillPhyExpert}, kPhysicists);
         },
         [this] {
           EXPECT_EQ(static_cast<int>(physicists.size()), kPhysicists);
           return !::testing::Test::HasFailure();
         },
         "west_europe_05_physicists"},
        {"Buy deluxe workstations and place them in the room",
         [this] {
           // Two more along the front wall, the rows between them and the door left free to walk.
           const std::vector<SDL_Point> corners{{0, 4}, {3, 4}};
           ASSERT_NO_FATAL_FAILURE(buyInShop(topTabFurniture, "Deluxe Workstation", static_cast<int>(corners.size())));
           placedDesks = placeFromGarage(topTabFurniture, "Deluxe Workstation", corners);
         },
         [this] {
           EXPECT_EQ(placedDesks.size(), 2u);
           EXPECT_EQ(desksOf(*company().getCurrentFacility()).size(), 3u) << "the bedroom's own workstation and the two bought";
           return !::testing::Test::HasFailure();
         },
         "west_europe_06_workstations"},
        {"A PC built for every workstation and put onto it",
         [this] {
           for (Item* desk : desksOf(*company().getCurrentFacility())) ASSERT_NO_FATAL_FAILURE(buyBuildAndPutOnDesk(*desk));
         },
         [this] {
           for (Item* desk : desksOf(*company().getCurrentFacility())) EXPECT_EQ(desk->contents.size(), 1u) << desk->name;
           return !::testing::Test::HasFailure();
         },
         "west_europe_07_pcs"},
        {"Every PC set up by the founder, then Linux installed on all from the facility window",
         [this] {
           Facility& room = *company().getCurrentFacility();
           ASSERT_TRUE(runPaying([&] {
             return std::none_of(pcs.begin(), pcs.end(), [&](Item* pc) { return awaitsSetUp(room, *pc); });
           }, 3000)) << "the PCs are never set up";
           key(SDLK_SPACE);
           ASSERT_TRUE(hands::openFacilityWindow(*this, room));
           std::string messages;
           EXPECT_TRUE(hands::installOSOnAll(*this, false, &messages)) << messages;
           hands::closeFacilityWindow(*this);
           ASSERT_TRUE(runPaying([&] { return std::all_of(pcs.begin(), pcs.end(), [](Item* pc) { return systemInstalled(*pc); }); }, 300))
               << "the systems are never installed: " << installState();
           for (Item* pc : pcs) EXPECT_NE(pc->getPowered(), 0) << pc->name;
           key(SDLK_SPACE);
         },
         nullptr,
         "west_europe_08_systems"},
        {"The founder and the physicists set to research the quantum logic gates",
         [this] {
           researchers = physicists;
           researchers.push_back(company().buildings.founder);
           for (Person* person : researchers) EXPECT_TRUE(hands::setResearchTarget(*this, *person, techQuantumLogic));
         },
         [this] {
           for (Person* person : researchers) EXPECT_EQ(person->currentResearch, techQuantumLogic) << person->name;
           return !::testing::Test::HasFailure();
         },
         ""},
        {"A month at top speed: the research goes on",
         [this] {
           const double start = company().datum;
           ASSERT_TRUE(runPast(start + 30 * 86400.0, 20000));
           const double done = company().knowledge.companyTechnologies[techQuantumLogic];
           std::cout << "quantum logic after a month: " << done << " of " << getLearningDuration(techQuantumLogic) << ", cash " << cash() << "\n";
         },
         [this] { return company().knowledge.companyTechnologies[techQuantumLogic] > 0; },
         "west_europe_09_research_month"},
        {"Save and exit from the pause menu, then continue the game from the main menu",
         [this] {
           if (company().clock.speed != 0) key(SDLK_SPACE);
           if (world().isPhoneShown()) closePhone();
           savedProgress = company().knowledge.companyTechnologies[techQuantumLogic];
           savedAt = company().datum;
           savedGoals = activeGoals();
           openPauseMenu();
           clickAt(pauseMenuButton(true, false));
           ASSERT_EQ(main->current, &main->menu);
           clickMenuItem("Play");
           ASSERT_EQ(main->current, &main->menu) << "with a saved game, Play lists the slots";
           ASSERT_FALSE(main->menu.getCurrentMenu().empty());
           clickMenuItem(main->menu.getCurrentMenu()[0]->plainText);
           ASSERT_EQ(main->current, &main->game);
           // The objects of the game before the save are gone; the loaded ones are found again.
           physicists.clear();
           researchers.clear();
           placedDesks.clear();
           pcs.clear();
           pcDesks.clear();
           company().forEachEmployee([&](Facility&, Person& person) {
             if (person.currentResearch == techQuantumLogic) researchers.push_back(&person);
             return true;
           });
         },
         [this] {
           EXPECT_EQ(company().loadError, "");
           EXPECT_EQ(company().scenario.region.id, regionWestEurope);
           EXPECT_NEAR(company().datum, savedAt, 1.0);
           EXPECT_EQ(activeGoals(), savedGoals);
           EXPECT_DOUBLE_EQ(company().knowledge.companyTechnologies[techQuantumLogic], savedProgress);
           EXPECT_EQ(researchers.size(), static_cast<size_t>(kPhysicists + 1)) << "every researcher keeps the target";
           EXPECT_EQ(company().scenario.contacts.size(), 2u);
           return !::testing::Test::HasFailure();
         },
         "west_europe_10_loaded"},
        {"Another month at top speed after the load: the research goes on",
         [this] {
           ASSERT_TRUE(runPast(company().datum + 30 * 86400.0, 20000));
           std::cout << "quantum logic after two months: " << company().knowledge.companyTechnologies[techQuantumLogic] << " of "
                     << getLearningDuration(techQuantumLogic) << ", cash " << cash() << ", bills paid " << billsPaid << "\n";
           moveTo(kNowhere);
         },
         [this] {
           EXPECT_GT(company().knowledge.companyTechnologies[techQuantumLogic], savedProgress);
           EXPECT_GE(billsPaid, 1) << "the month's bill between the two months was paid";
           return !::testing::Test::HasFailure();
         },
         "west_europe_11_research_goes_on"},
        {"The goals window on the way",
         [this] { lookAtGoals("west_europe_12_goals_researching"); },
         nullptr,
         ""},
    };
  }

  // --- the money: Bitcoin miners in a rented room of their own, their coins sold on the coin market ---
  // The BTC wallet sold whole on the coin market (nothing when it is empty); the market closed after.
  void sellBitcoin() {
    Coin* btc = company().coinMarket.getCoin("BTC");
    if (!btc || btc->wallet <= 0) return;
    if (world().isPhoneShown()) {
      ASSERT_NO_FATAL_FAILURE(closePhone());
    }
    hands::pause(*this);
    const double before = cash();
    EXPECT_TRUE(hands::sellAll(*this, "BTC"));
    hands::closeCoinMarket(*this);
    soldUSD += cash() - before;
  }
  // The days at top speed, the bills paid as they come and the mined coins sold every few weeks.
  bool playDays(double days, const std::function<bool()>& done = {}) {
    const double end = company().datum + days * 86400.0;
    while (company().datum < end) {
      const double next = std::min(end, company().datum + kSellEveryDays * 86400.0);
      if (!runPaying([&] { return company().datum >= next || (done && done()); }, 40000)) {
        ADD_FAILURE() << "the game stands still on " << today().asString() << ", phone " << world().isPhoneShown() << " screen "
                      << phone().screen << ", speed " << company().clock.speed;
        return false;
      }
      sellBitcoin();
      if (::testing::Test::HasFatalFailure()) return false;
      if (done && done()) return true;
    }
    return true;
  }
  // A line on where the money and the research stand.
  void report(const std::string& when) {
    Coin* btc = company().coinMarket.getCoin("BTC");
    const auto rate = company().mining.hashRateCoinTHs.find("BTC");
    const double asicsMining = rate == company().mining.hashRateCoinTHs.end() ? 0 : rate->second;
    std::cout << "[west europe] " << when << " " << today().asString().substr(0, 10) << ": cash " << static_cast<long long>(cash())
              << ", sold " << static_cast<long long>(soldUSD) << ", logic gates "
              << company().getCompanyTechProgress(techQuantumLogic) << ", employees " << hands::employees(*this).size() << ", month's cost " << company().getLocalMonthCost()
              << ", BTC wallet " << (btc ? btc->wallet : 0) << ", Bitcoin TH/s " << asicsMining << std::endl;
  }
  Facility* minersRoom() {
    for (const auto& room : company().buildings.facilities)
      if (room->building.name == kMinersRoomName) return room.get();
    return nullptr;
  }
  Facility* lab() { return company().buildings.facilities.front().get(); }
  // Up to count items of the type from the garage placed on the room's free indoor tiles in pairs of rows with a
  // walkway between them, away from the door's wall, so the technician reaches each one; the items placed.
  std::vector<Item*> placeInRows(Facility& room, const Object& type, int count) {
    std::vector<Item*> placed;
    for (int y = 2; y < room.getHeight() && static_cast<int>(placed.size()) < count; y++) {
      if (y % 3 == 1) continue;
      for (int x = 1; x < room.getWidth() && static_cast<int>(placed.size()) < count; x++) {
        const Tile* tile = room.getTileAt(x, y);
        if (!tile || !tile->indoor || tile->items[slotFloor]) continue;
        const Tile* beyond = room.getTileAt(x + 1, y);
        if (!beyond || !beyond->indoor) continue;  // the tile along the far wall stays free to walk round
        if (Item* item = hands::placeFromGarageAt(*this, type, x, y)) placed.push_back(item);
      }
    }
    return placed;
  }

  // One more room of miners: rented (big enough for them all), a technician hired there to set them up, the
  // Bitcoin ASICs bought and placed in rows, set to mine Bitcoin from the facility window; then back to the lab.
  void addMinersRoom() {
    const std::string name = minersRooms() == 0 ? std::string(kMinersRoomName) : kMinersRoomName + std::string(" ") + std::to_string(minersRooms() + 1);
    // Dust wears a miner out (a concrete floor's dust in about a month): a room with a clean floor.
    const auto roomy = [](const Facility& offer) {
      if (offer.getWidth() * offer.getHeight() < 5 * kMiners) return false;
      const Tile* middle = offer.getTileAt(offer.getWidth() / 2, offer.getHeight() / 2);
      return middle && middle->indoor && Tile::getTileDustFactor(middle->floorType) <= kMostFloorDust;
    };
    Facility* room = hands::rentFacility(*this, roomy, name);
    ASSERT_NE(room, nullptr) << world().mouseHints.message;
    ASSERT_EQ(hands::hire(*this, {skillHardwareBasic}, 1).size(), 1u) << world().mouseHints.message;
    const Object* asic = hands::shopTypeByKey(*this, ObjectRegistry::getASICkey("BTC", 1));
    ASSERT_NE(asic, nullptr) << "the shop does not sell the first Bitcoin ASIC";
    const double before = cash();
    // Those a smaller room could not take wait in the garage: only the rest is bought.
    const int toBuy = kMiners - hands::inGarage(*this, *asic);
    if (toBuy > 0) {
      ASSERT_TRUE(hands::buy(*this, {{asic, toBuy}}));
    }
    placedMiners = placeInRows(*room, *asic, kMiners);
    std::cout << name << ": " << placedMiners.size() << " ASICs placed for " << before - cash() << ", cash left " << cash() << "\n";
    ASSERT_GE(static_cast<int>(placedMiners.size()), kMiners * 3 / 4);
    ASSERT_TRUE(runPaying([&] {
      return std::none_of(placedMiners.begin(), placedMiners.end(), [&](Item* m) { return awaitsSetUp(*room, *m); });
    }, 20000)) << "the miners are never set up";
    hands::pause(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, *room));
    std::string messages;
    EXPECT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "BTC", &messages)) << messages;
    hands::closeFacilityWindow(*this);
    ASSERT_TRUE(hands::goToFacility(*this, *lab()));
  }
  int minersRooms() { return static_cast<int>(company().buildings.facilities.size()) - 1; }

  ScenarioPlanTable minersPlan() {
    return {
        {"Rooms for the miners rented, a technician hired in each, Bitcoin ASICs bought, placed and set mining",
         [this] {
           for (int room = 0; room < kFirstMinersRooms; room++) ASSERT_NO_FATAL_FAILURE(addMinersRoom());
         },
         [this] {
           EXPECT_EQ(minersRooms(), kFirstMinersRooms);
           for (size_t f = 1; f < company().buildings.facilities.size(); f++) {
             Facility& room = *company().buildings.facilities[f];
             EXPECT_EQ(room.people.size(), 1u) << room.building.name;
           }
           return !::testing::Test::HasFailure();
         },
         "west_europe_14_miners"},
        {"Three days of mining: how hot and dusty the miners run",
         [this] {
           ASSERT_TRUE(playDays(3));
           double hottest = -100, dustiest = 0, soonest = 1e18;
           for (Item* m : placedMiners) {
             hottest = std::max(hottest, m->heatFromTileC);
             dustiest = std::max(dustiest, m->dustFromTile01);
             soonest = std::min(soonest, (m->getWearOutDate() - company().datum) / 86400);
           }
           std::cout << "miners: hottest " << hottest << " C, dustiest " << dustiest << ", first worn out in " << soonest << " days\n";
           soonestWornOut = soonest;
         },
         [this] {
           EXPECT_GT(soonestWornOut, 365) << "days before the first miner wears out";
           // Every ASIC mines: the company's Bitcoin hash rate is theirs together.
           const auto rate = company().mining.hashRateCoinTHs.find("BTC");
           EXPECT_NEAR(rate == company().mining.hashRateCoinTHs.end() ? 0 : rate->second, kFirstMinersRooms * kMiners * kAsicTHs, 1.0);
           return !::testing::Test::HasFailure();
         },
         ""},
        {"A month at top speed, the Bitcoin sold",
         [this] {
           const double before = cash();
           ASSERT_TRUE(playDays(30));
           report("a month of mining");
           std::cout << "cash change over the month " << cash() - before << "\n";
         },
         [this] { return soldUSD > 0; },
         "west_europe_15_mining_month"},
    };
  }

  // The quantum logic gates researched by the physicists and the founder for the months the miners' pay carries,
  // the pay put back into one more room of miners while the cash allows.
  ScenarioPlanTable logicGatesPlan() {
    return {
        {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
        {"Research at top speed, the bills paid and the Bitcoin sold",
         [this] {
           for (int month = 0; month < kLegMonths && !company().companyHasTech(techQuantumLogic); month++) {
             ASSERT_TRUE(playDays(30, [this] { return company().companyHasTech(techQuantumLogic); }));
             report("month " + std::to_string(month + 1));
             // The miners' pay put back into miners while the payback is short.
             if (cash() > kExpandAboveUSD && minersRooms() < kMostMinersRooms) {
               ASSERT_NO_FATAL_FAILURE(addMinersRoom());
             }
           }
         },
         [this] {
           EXPECT_GT(company().getCompanyTechProgress(techQuantumLogic), 0.1) << "the logic gates' research goes on";
           EXPECT_GT(cash(), 0) << "every bill so far paid from the miners' pay";
           return !::testing::Test::HasFailure();
         },
         "west_europe_16_logic_gates"},
        {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("LogicGates"))); }, nullptr, ""},
    };
  }

  static constexpr const char* kMinersRoomName = "Miners";
  static constexpr int kMiners = 44;
  static constexpr double kSellEveryDays = 15;
  static constexpr double kExpandAboveUSD = 60000;
  static constexpr int kMostFloorDust = 50;
  static constexpr int kFirstMinersRooms = 3;
  static constexpr double kAsicTHs = 4.62;  // the first Bitcoin ASIC's hash rate
  static constexpr int kMostMinersRooms = 4;
  static constexpr int kLegMonths = 3;  // what the miners' pay carries in 2015 (see the report lines)
  std::vector<Item*> placedMiners;
  double soonestWornOut = 0;  // days
  double soldUSD = 0;
  static constexpr int kPhysicists = 4;
  std::vector<Person*> physicists;
  std::vector<Person*> researchers;
  std::vector<Item*> placedDesks;
  std::vector<Item*> pcs;
  std::vector<Item*> pcDesks;  // the workstation each PC is on, in the same order
  int billsPaid = 0;
  double savedProgress = 0;
  double savedAt = 0;
  std::set<int> savedGoals;
  double cashBefore = 0;
  int sisterReplies = 0;
  int hiredByPhone = 0;
};

// The opening: the sister's money and the quantum computing goal with its four research and shopping goals,
// then the HR manager's curt thread that ends with her hired, and the goals window.
TEST_F(WestEuropeRun, TheSisterFundsTheCompanyAndTheHrManagerJoins) {
  runPlan(*this, "west_europe", openingPlan());
}

// The long run's first leg: the opening, the physicists, the workstations with their PCs and systems, the
// quantum logic gates researched for a month, the game saved and continued from the main menu, a second month
// of research; saved for the next leg. Label "long", as every leg.
TEST_F(WestEuropeRun, DISABLED_Founding) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : minersPlan()) plan.push_back(std::move(step));
  plan.push_back({"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Founding"))); }, nullptr, ""});
  runPlan(*this, "west_europe", plan);
}

// The laboratory: the physicists hired, the workstations with their PCs and systems, the quantum logic gates
// researched for a month, the game saved and continued from the main menu, a second month of research.
TEST_F(WestEuropeRun, DISABLED_Laboratory) {
  ScenarioPlanTable plan{{"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""}};
  for (PlanStep& step : researchPlan()) plan.push_back(std::move(step));
  plan.push_back({"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Laboratory"))); }, nullptr, ""});
  runPlan(*this, "west_europe", plan);
}

// The quantum logic gates researched while the miners pay the wages, more miners bought from their pay.
TEST_F(WestEuropeRun, DISABLED_LogicGates) { runPlan(*this, "west_europe", logicGatesPlan()); }

}  // namespace west_europe_test
