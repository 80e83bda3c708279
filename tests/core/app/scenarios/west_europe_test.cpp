// Western Europe played from the selection screen by pushed events only: the sister's thread (her money and the
// quantum computing goal), the HR manager hired from the phone, the goals window. The opening is an ordinary
// test; the long runs (label "long") go on from the same plan.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Hiring.h"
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

class WestEuropeRun : public PlayThroughRig {
protected:
  GlobalState& company() { return world().globalState; }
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
    useSteppedClock(40);
    frames(3);
    clickMenuItem("Settings");
    clickMenuItem("Gameplay");
    clickMenuItem("Phone message typing");
    clickMenuItem(backText());
    clickMenuItem(backText());
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    for (auto& button : main->game.selector.scenarios.buttons) button->unlocked = true;
    clickScenario(regionWestEurope, false);
    ASSERT_EQ(world().screenMode, 0);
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
    return runUntil([&] { return company().datum > date; }, maxFrames);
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
    if (world().isPhoneShown()) ASSERT_NO_FATAL_FAILURE(closePhone());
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
  // Takes each of the garage's items with the name (its tab open) and places it on a free floor tile of the
  // room; the items placed.
  std::vector<Item*> placeFromGarage(int tab, const std::string& name, int count) {
    using namespace shop_points;
    std::vector<Item*> placed;
    Facility& room = *company().getCurrentFacility();
    for (int i = 0; i < count; i++) {
      if (!garage().isVisible()) clickHud("Garage");
      clickAt(topTab(garage(), tab));
      Item* next = shownItemNamed(garage(), name);
      if (!next) break;
      clickAt(cell(garage(), indexOf(garage(), next->object)));
      Item* held = world().manipulatedObject.get();
      if (!held) break;
      if (!placeHeld(room)) {
        key(SDLK_ESCAPE);
        break;
      }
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
    clickAt(topTab(shop(), topTabComponents));
    const std::vector<const Object*> parts = pcShoppingList(shop(), kSystemRamGB);
    ASSERT_EQ(parts.size(), 7u);
    ASSERT_NO_FATAL_FAILURE(buyParts(parts));
    ASSERT_TRUE(garage().isVisible()) << world().mouseHints.message;
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    Item* rig = buildPc(parts);
    ASSERT_NE(rig, nullptr);
    clickAt(findPoint(sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    ASSERT_EQ(world().manipulatedObject.get(), rig);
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
  // A right click on the item where it is drawn: the points around its first tile, nearest first, are probed
  // until the hint bar names the item, and the menu that opens there must be the item's.
  bool openMenuAt(Item& item) {
    const SDL_Point centre = tileCentre(item.posX, item.posY);
    const SDL_Rect around{centre.x - 90, centre.y - 90, 180, 150};
    const SDL_Point at = findAlong(pointsNear(around, centre, 6), [&] { return world().mouseHints.message.rfind(item.name, 0) == 0; });
    if (at.x < 0) return false;
    press(SDL_BUTTON_RIGHT, at);
    frames(1);
    if (world().contextMenu.isVisible() && world().contextMenu.getTargetItem() == &item) return true;
    if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
    return false;
  }
  // Clicks the entry of the open context menu, probing down its middle but never at the screen's top or bottom
  // edge (the pointer there scrolls the view).
  bool clickEntry(int index) {
    ContextMenu& menu = world().contextMenu;
    if (index < 0 || !menu.isVisible()) return false;
    std::vector<SDL_Point> column;
    for (int y = std::max(menu.menuY, 16); y < std::min(menu.menuY + menu.menuHeight, kH - 16); y += 4)
      column.push_back({menu.menuX + menu.menuWidth / 2, y});
    const SDL_Point at = findAlong(column, [&] { return menu.mouseEntry == index; });
    if (at.x < 0) return false;
    press(SDL_BUTTON_LEFT, at);
    return true;
  }
  // From the workstation's menu: "Start up the computer", then "Software and mining" and the first system the
  // screen offers.
  void startAndInstall(Item& pc, Item& desk) {
    ASSERT_TRUE(openMenuAt(desk));
    if (pc.getPowered() == 0) {
      const int start = menuEntry("Start up the computer");
      if (start < 0)
        for (const auto& entry : world().contextMenu.entries) std::cout << "  menu: " << entry.label << " [" << entry.disabledReason << "]\n";
      ASSERT_TRUE(clickEntry(start)) << "no way to start the PC: entry " << start << " of the menu at " << world().contextMenu.menuX << ","
                                          << world().contextMenu.menuY << " h " << world().contextMenu.menuHeight << " visible "
                                          << world().contextMenu.isVisible() << " camera " << main->camera.viewY;
      frames(1);
      ASSERT_NE(pc.getPowered(), 0) << pc.canPowerUpPC(company().datum);
      // Escape closes a menu left open (its "Close" row may lie at the screen's edge, which scrolls the view).
      if (world().contextMenu.isVisible()) key(SDLK_ESCAPE);
      ASSERT_FALSE(world().contextMenu.isVisible());
      ASSERT_TRUE(openMenuAt(desk));
    }
    ASSERT_TRUE(clickEntry(menuEntry("Software and mining")));
    ASSERT_TRUE(world().software.isOpen());
    settleSoftware();
    Item* drive = world().software.installTarget.drive;
    ASSERT_NE(drive, nullptr);
    clickAt(softwareOption(0));
    EXPECT_FALSE(drive->customData["os"].empty()) << world().mouseHints.message;
    key(SDLK_ESCAPE);
    settleView();
  }
  // Frames until the view has come back from the software screen's zoom and lies still.
  void settleView() {
    for (int i = 0, still = 0; i < 200 && still < 5; i++) {
      const SDL_Point before{main->camera.viewX, main->camera.viewY};
      const float zoom = main->camera.zoom;
      frames(1);
      still = before.x == main->camera.viewX && before.y == main->camera.viewY && zoom == main->camera.zoom ? still + 1 : 0;
    }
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
           Facility* room = company().getCurrentFacility();
           std::cout << "room " << room->getWidth() << "x" << room->getHeight() << " items " << room->items.size() << "\n";
           for (Item* each : room->items) std::cout << "  " << each->name << " at " << each->posX << "," << each->posY << "\n";
         },
         [this] {
           EXPECT_EQ(static_cast<int>(physicists.size()), kPhysicists);
           return !::testing::Test::HasFailure();
         },
         "west_europe_05_physicists"},
        {"Buy deluxe workstations and place them in the room",
         [this] {
           ASSERT_NO_FATAL_FAILURE(buyInShop(topTabFurniture, "Deluxe Workstation", kPhysicists));
           const std::vector<Item*> placed = placeFromGarage(topTabFurniture, "Deluxe Workstation", kPhysicists);
           std::cout << placed.size() << " workstations placed\n";
         },
         [this] {
           EXPECT_GE(desksOf(*company().getCurrentFacility()).size(), 3u);
           return !::testing::Test::HasFailure();
         },
         "west_europe_06_workstations"},
        {"A PC built for every workstation and put onto it",
         [this] {
           for (Item* desk : desksOf(*company().getCurrentFacility())) ASSERT_NO_FATAL_FAILURE(buyBuildAndPutOnDesk(*desk));
           for (Item* desk : desksOf(*company().getCurrentFacility())) {
             std::cout << desk->name << " at " << desk->posX << "," << desk->posY << " holds " << desk->contents.size() << "\n";
           }
         },
         nullptr,
         "west_europe_07_pcs"},
        {"Every PC set up, started and given a system from its menu",
         [this] {
           Facility& room = *company().getCurrentFacility();
           ASSERT_TRUE(runUntil([&] {
             return std::none_of(pcs.begin(), pcs.end(), [&](Item* pc) { return awaitsSetUp(room, *pc); });
           }, 3000)) << "the PCs are never set up";
           key(SDLK_SPACE);
           // The people standing about would take the clicks meant for the workstations.
           clickHud("Hide people");
           for (size_t i = 0; i < pcs.size(); i++) ASSERT_NO_FATAL_FAILURE(startAndInstall(*pcs[i], *pcDesks[i]));
           clickHud("Show people");
           ASSERT_TRUE(runUntil([&] { return std::all_of(pcs.begin(), pcs.end(), [](Item* pc) { return systemInstalled(*pc); }); }, 3000))
               << "the systems are never installed";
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
    };
  }

  static constexpr int kPhysicists = 4;
  std::vector<Person*> physicists;
  std::vector<Person*> researchers;
  std::vector<Item*> pcs;
  std::vector<Item*> pcDesks;  // the workstation each PC is on, in the same order
  double cashBefore = 0;
  int sisterReplies = 0;
  int hiredByPhone = 0;
};

// The opening: the sister's money and the quantum computing goal with its four research and shopping goals,
// then the HR manager's curt thread that ends with her hired, and the goals window.
TEST_F(WestEuropeRun, TheSisterFundsTheCompanyAndTheHrManagerJoins) {
  runPlan(*this, "west_europe", openingPlan());
}

// The story played on: the research of the quantum technologies.
TEST_F(WestEuropeRun, DISABLED_TheQuantumResearch) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : researchPlan()) plan.push_back(std::move(step));
  runPlan(*this, "west_europe", plan);
}

}  // namespace west_europe_test
