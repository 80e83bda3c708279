// The Western Europe player: the story's goals and contacts, the legs in order, and the hands the opening and
// the long run share (the founder's workstation, Bitcoin bought low and sold high, the game run with the bills
// paid, the laboratory's workstations, the cold room of quantum fabricators).
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Studies.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "core/menu/Menu.h"
#include "objects/catalogue/Skill.h"
#include "objects/coins/Coin.h"
#include "objects/screens/GameOverScreen.h"
#include "objects/context/GoalIds.h"
#include "objects/windows/SettingsUI.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"
#include "../../../objects/shop/ShopCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace west_europe_run {

enum WestEuropeContact : size_t { contactSister = 0, contactHrManager = 1, contactFormerBoss = 2 };

// The long run's legs in order, each with the leg whose kept save it continues ("" for a new game). The loss and
// the win both continue from the save the quantum leg kept.
struct WestEuropeLeg {
  const char* name;
  const char* previous;
};
const WestEuropeLeg kWestEuropeLegs[] = {
    {"Founding", ""},         {"Waiting2017", "Founding"}, {"Waiting2019", "Waiting2017"}, {"Fortune", "Waiting2019"},
    {"Scout", "Fortune"},     {"Laboratory", "Scout"},     {"ColdRoom", "Laboratory"},     {"Quantum", "ColdRoom"},
    {"Loss", "Quantum"},      {"Win", "Quantum"},
};

// The route's figures.
constexpr double kBuyBelowUSD = 180;       // Bitcoin bought at the winter 2014 dip, under this price
constexpr double kReserveMonths = 3;       // the months of bills kept in cash, the rest of the money in Bitcoin
constexpr int kExperts = 15;               // the FPGA experts who learn physics and research the quantum chips
constexpr int kAirConditionersPerFabricator = 2;
constexpr int kBuilders = 3;               // construction workers who lay the cold room's carpet
constexpr int kQuantumGpus = 3;            // with the quantum CPU, 13 GH/s of the universal simulation (10 needed)
constexpr int kQuantumPcRamGB = 5;         // WinOS's 2 GB and 1 GB for each GPU miner
constexpr const char* kAiLabName = "AI laboratory";
constexpr const char* kLabName = "Laboratory";
constexpr const char* kColdRoomName = "Cold room";
constexpr int kAntistaticCarpet = 4;  // the floor type whose dust factor is lowest

inline double dateOf(int year, int month, int day) { return hands::dateAt(year, month, day, 10); }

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
    useAchievementStore();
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
  // The HR manager's thread opened on the phone and answered (her offer to join taken); hiredByPhone counts
  // the employees it added.
  void answerAndHireHrManager() {
    const int before = employees();
    ASSERT_TRUE(hands::openConversation(*this, contact(contactHrManager)));
    answerConversation(contact(contactHrManager));
    for (int i = 0; i < 100 && contactTyping(contact(contactHrManager)); i++) frames(1);
    hiredByPhone = employees() - before;
  }
  Person& founder() { return *company().buildings.founder; }
  Facility& home() { return *company().buildings.facilities.front(); }
  Facility* facilityNamed(const std::string& name) {
    for (const auto& room : company().buildings.facilities)
      if (room->building.name == name) return room.get();
    return nullptr;
  }
  // The FPGA experts hired for the laboratory (every employee with FPGA programming but the founder).
  std::vector<Person*> experts() {
    std::vector<Person*> found;
    for (Person* person : hands::employeesWith(*this, skillProgrammingFPGA))
      if (person != company().buildings.founder) found.push_back(person);
    return found;
  }
  // The physics experts hired for the logic gates (the founder and the FPGA experts aside).
  std::vector<Person*> physicists() {
    std::vector<Person*> found;
    for (Person* person : hands::employeesWith(*this, skillPhyExpert))
      if (person != company().buildings.founder && !person->hasSkill(skillProgrammingFPGA)) found.push_back(person);
    return found;
  }
  // How many more physicists the logic gates want to be discovered within a quarter of a year at the laboratory's
  // workstations (eight hours a day at one and a half times the speed), at most twelve; none once discovered.
  int physicistsWanted() {
    if (company().companyHasTech(techQuantumLogic)) return 0;
    const double remaining = (1 - progress(techQuantumLogic)) * getLearningDuration(techQuantumLogic);
    const int wanted = static_cast<int>(std::ceil(remaining / (8 * 3600 * 1.5 * 90)));
    return std::clamp(wanted, 0, 12) - static_cast<int>(physicists().size());
  }
  Coin& bitcoin() { return *company().coinMarket.getCoin("BTC"); }
  double bitcoinUSD() { return bitcoin().getPrice(company().datum); }
  double progress(int tech) { return company().getCompanyTechProgress(tech); }

  // A line on where the money and the research stand.
  void report(const std::string& when) {
    std::cout << "[west europe] " << when << " " << today().asString() << ": cash " << static_cast<long long>(cash()) << " USD, month's cost "
              << static_cast<long long>(company().getLocalMonthCost()) << " (local), BTC " << bitcoin().wallet << " at "
              << static_cast<long long>(bitcoinUSD()) << ", logic gates " << progress(techQuantumLogic) << ", processor "
              << progress(techQuantumCPU) << ", GPU " << progress(techQuantumGPU) << ", AI " << progress(techQuantumAI)
              << ", employees " << employees() << std::endl;
  }

  // The main menu: the phone's typing made instant in the gameplay settings, then "Play" and the region, for a
  // player who has earned its unlock.
  void startWestEurope() { ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionWestEurope)); }

  // Opens the goals window from the HUD, lets it draw, shoots it and closes it with Escape.
  void lookAtGoals(const std::string& shotName) {
    if (world().isPhoneShown()) hands::putPhoneAway(*this);
    clickHud("Scenario Target");
    ASSERT_TRUE(world().scenarioGoalsUI.isOpen());
    frames(20);
    moveTo(kNowhere);
    shot(shotName);
    key(SDLK_ESCAPE);
    frames(10);
    ASSERT_FALSE(world().scenarioGoalsUI.isOpen());
  }

  // --- the money ---
  // Coins of the trade as a player types them: two decimals, rounded down.
  static double twoDecimals(double coins) { return std::floor(coins * 100) / 100; }
  // Sells enough Bitcoin on the coin market for the months of bills (all of it when that is less); the market closed after.
  void sellBitcoinForBills(double months) {
    if (bitcoin().wallet <= 0) return;
    const double rate = company().finance.exchangeRate > 0 ? company().finance.exchangeRate : 1.0;
    const double neededUSD = months * company().getLocalMonthCost() / rate - cash();
    double coins = twoDecimals(neededUSD / bitcoinUSD()) + 0.01;
    if (coins > bitcoin().wallet) coins = bitcoin().wallet;
    if (coins <= 0) return;
    // The bills on the phone wait: it is put away unpaid (Escape), the game paused.
    if (world().isPhoneShown()) closePhone();
    hands::pause(*this);
    const double before = bitcoin().wallet;
    const ::testing::AssertionResult sold = hands::trade(*this, "BTC", false, coins);
    hands::closeCoinMarket(*this);
    EXPECT_TRUE(sold) << sold.message();
    std::cout << "[west europe] " << today().asString() << ": sold " << before - bitcoin().wallet << " BTC at "
              << static_cast<long long>(bitcoinUSD()) << " for the bills" << std::endl;
  }
  // Runs at top speed until the condition holds, paying each month's bills where the phone shows them (Bitcoin
  // sold first when the cash falls short) and stepping back from any other screen, a conversation too: the HR
  // manager's thread waits until the company can pay experts. The clock is stopped at the end. False when the
  // frames ran out.
  bool play(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) break;
      if (world().isPhoneShown() && phone().screen == screenBills && phone().closeProgress == 0 && !company().finance.lastMonthPaid) {
        if (company().getLocalCash() < company().getLocalMonthCost()) {
          if (bitcoin().wallet <= 0) {
            ADD_FAILURE() << "the bills of " << today().asString() << " cannot be paid: cash " << cash();
            return false;
          }
          sellBitcoinForBills(kReserveMonths);
          continue;
        }
        story_phone_hands::settlePhone(*this);
        if (phone().payButton.w > 0) clickAt(centreOf(phone().payButton));
        billsPaid += company().finance.lastMonthPaid ? 1 : 0;
        moveTo(kNowhere);
      }
      if (world().isPhoneShown()) {
        if (phone().closeProgress == 0) pushKey(SDLK_ESCAPE);
      } else if (company().clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    const bool reached = done();
    hands::putPhoneAway(*this);
    return reached;
  }
  // Plays to the date (ten in the morning) in half-year slices, each followed by a line of where the company stands.
  void playTo(double date, const std::string& what) {
    ASSERT_TRUE(hands::playToDate(
        *this, date, [this](const auto& reached) { return play(reached, 40000); }, 182, [&] { report(what); }))
        << "the game stands still on " << today().asString() << ", phone " << world().isPhoneShown() << " screen " << phone().screen;
  }

  // --- the founder's workstation ---
  // A Deluxe Workstation bought and placed on the tile, a PC built onto it, started and its Linux installed by the
  // founder (a Linux administrator). The PC, or a failure.
  Item* workstationAt(Facility& room, int x, int y, int system, std::string& why) {
    const Object* deluxe = hands::shopTypeByKey(*this, "desk");
    if (!deluxe) {
      why = "the shop sells no Deluxe Workstation";
      return nullptr;
    }
    if (const ::testing::AssertionResult bought = hands::buy(*this, {{deluxe, 1}}); !bought) {
      why = bought.message();
      return nullptr;
    }
    Item* desk = hands::placeFromGarageAt(*this, *deluxe, x, y);
    if (!desk) {
      why = "the workstation does not go to " + std::to_string(x) + "," + std::to_string(y) + ": " + world().mouseHints.message;
      return nullptr;
    }
    Item* pc = hands::putNewPcOnDesk(*this, *desk);
    if (!pc) {
      why = "no PC on the workstation: " + world().mouseHints.message;
      return nullptr;
    }
    if (!hands::startDeskComputer(*this, room, *desk, *pc)) {
      why = "the PC does not start";
      return nullptr;
    }
    if (system >= 0) {
      if (const ::testing::AssertionResult ordered = hands::installOSFromMenu(*this, *pc, system); !ordered) {
        why = ordered.message();
        return nullptr;
      }
      Item* drive = hands::driveOf(*pc, company().datum);
      if (!drive || !hands::waitInstalled(*this, *drive, 3000)) {
        why = "the system is never installed";
        return nullptr;
      }
    }
    return pc;
  }

  // --- the opening ---
  // The sister's thread: her money and the quantum computing goal. With hireHrManager the HR manager's thread
  // on the 10th too, with her hired (the opening's own run); the long run leaves her thread for later.
  ScenarioPlanTable openingPlan(bool hireHrManager) {
    ScenarioPlanTable plan{
        {"Start Western Europe from the selection screen",
         [this] { startWestEurope(); },
         [this] {
           EXPECT_EQ(company().scenario.region.id, regionWestEurope);
           EXPECT_EQ(today().asString().substr(0, 10), "2014-10-01");
           EXPECT_EQ(company().scenario.contacts.size(), 2u) << "the sister and the HR manager";
           EXPECT_TRUE(world().isPhoneShown());
           EXPECT_EQ(phone().currentContact, &contact(contactSister)) << "the phone opens on the sister";
           return !::testing::Test::HasFailure();
         },
         "west_europe_01_sister"},
        {"Answer the sister's thread: her 50000 and the quantum computing goal",
         [this] {
           cashBefore = cash();
           sisterReplies = answerConversation(contact(contactSister));
           for (int i = 0; i < 100 && contactTyping(contact(contactSister)); i++) frames(1);
         },
         [this] {
           const PhoneContact& sister = contact(contactSister);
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
        {"Close the phone (the founder's look done); the HR manager is not on the contact list before the 10th",
         [this] {
           ASSERT_NO_FATAL_FAILURE(closePhone());
           hands::pause(*this);
         },
         [this] { return !world().isPhoneShown() && !contact(contactHrManager).active; },
         ""},
    };
    if (!hireHrManager) return plan;
    plan.push_back({"Top speed to the 10th, when the HR manager writes",
                    [this] { ASSERT_TRUE(play([this] { return company().datum > dateOf(2014, 10, 10); }, 3000)); },
                    [this] { return contact(contactHrManager).active && !contact(contactHrManager).history.empty(); },
                    ""});
    plan.push_back({"Answer the HR manager and hire her",
                    [this] { answerAndHireHrManager(); },
                    [this] {
                      const PhoneContact& anna = contact(contactHrManager);
                      EXPECT_EQ(hiredByPhone, 1) << "her hire option adds one employee";
                      EXPECT_EQ(anna.history.back(), anna.all.back().get()) << "the thread ends on the farewell";
                      EXPECT_FALSE(playerToAnswer(anna));
                      return !::testing::Test::HasFailure();
                    },
                    "west_europe_03_hr_manager_hired"});
    plan.push_back({"Look at the goals window", [this] { lookAtGoals("west_europe_04_goals"); }, nullptr, ""});
    return plan;
  }

  // The founder's research and the money: a workstation for the founder on the logic gates, the company's cash
  // in Bitcoin at the winter dip.
  ScenarioPlanTable foundingPlan() {
    return {
        {"A Deluxe Workstation in the flat, a PC on it and Linux installed by the founder",
         [this] {
           std::string why;
           founderPc = workstationAt(home(), 0, 4, 2, why);
           ASSERT_NE(founderPc, nullptr) << why;
           report("workstation");
         },
         [this] { return founderPc->getPowered() != 0; },
         "west_europe_05_workstation"},
        {"The founder set to research the quantum logic gates alone",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techQuantumLogic)); },
         [this] { return founder().currentResearch == techQuantumLogic; },
         ""},
        {"Top speed to the winter dip: Bitcoin under $180",
         [this] {
           ASSERT_TRUE(play([this] { return company().datum >= dateOf(2014, 12, 1) && bitcoinUSD() < kBuyBelowUSD; }, 20000));
           report("the dip");
         },
         [this] { return bitcoinUSD() < kBuyBelowUSD && progress(techQuantumLogic) > 0; },
         ""},
        {"Everything but three months of bills put into Bitcoin on the coin market",
         [this] {
           const double rate = company().finance.exchangeRate > 0 ? company().finance.exchangeRate : 1.0;
           const double reserveUSD = kReserveMonths * company().getLocalMonthCost() / rate + 500;
           const double fee = 1 + company().finance.conversionFee;
           const double coins = twoDecimals((cash() - reserveUSD) / (bitcoinUSD() * fee) * 0.995);
           ASSERT_GT(coins, 0);
           const ::testing::AssertionResult bought = hands::trade(*this, "BTC", true, coins);
           shot("west_europe_06_bitcoin_bought");
           hands::closeCoinMarket(*this);
           ASSERT_TRUE(bought) << bought.message();
           report("bought");
         },
         [this] { return bitcoin().wallet > 400 && cash() > 0; },
         ""},
    };
  }

  // --- the laboratory and the cold room ---
  // The smallest rectangular offer (every tile indoors) that fits the layout; rented and named, the current
  // facility, or null.
  Facility* rentRoom(const std::function<bool(const Facility&)>& fits, const std::string& name) {
    hands::pause(*this);
    if (!hands::openRealEstate(*this)) return nullptr;
    Facility* best = nullptr;
    for (const auto& offer : company().buildings.realEstateOffers) {
      const int w = offer->getWidth(), h = offer->getHeight();
      if (!fits(*offer) || offer->building.indoorTiles < w * h || !checkTakeOffer(company(), offer.get(), OfferDeal::rent).empty()) continue;
      if (!best || w * h < best->getWidth() * best->getHeight()) best = offer.get();
    }
    if (!best) {
      for (const auto& offer : company().buildings.realEstateOffers)
        std::cout << "  offer " << offer->getWidth() << "x" << offer->getHeight() << " indoor " << offer->building.indoorTiles
                  << " rent " << offer->building.rentUSD << "\n";
      key(SDLK_ESCAPE);
      return nullptr;
    }
    const size_t before = company().buildings.facilities.size();
    if (!hands::takeRealEstateOffer(*this, *best, OfferDeal::rent, name)) return nullptr;
    Facility* rented = company().buildings.facilities.size() == before + 1 ? company().buildings.facilities.back().get() : nullptr;
    if (rented) std::cout << "[west europe] rented " << name << ": " << rented->getWidth() << "x" << rented->getHeight() << ", rent "
                          << rented->building.rentUSD << " USD a month" << std::endl;
    return rented;
  }
  // The anchors of items cols x rows wide laid out in bands across the room: the bands start on the third row
  // and column (the door stands on the top or the left edge), each band one row of items side by side, a band
  // step rows below the one before; the last column and row stay free, so every band has a walkway around it.
  static std::vector<SDL_Point> bandAnchors(const Facility& room, int cols, int rows, int step, int count) {
    std::vector<SDL_Point> anchors;
    for (int y = 2; y + rows <= room.getHeight() - 1 && static_cast<int>(anchors.size()) < count; y += step)
      for (int x = 2; x + cols <= room.getWidth() - 1 && static_cast<int>(anchors.size()) < count; x += cols) anchors.push_back({x, y});
    return anchors;
  }
  // An item of the type from the garage placed with its anchor on the tile, the view scrolled to it first.
  Item* placeAt(const Object& type, SDL_Point at) {
    hands::viewTileRightOfPanels(*this, at.x, at.y);
    return hands::placeFromGarageAt(*this, type, at.x, at.y);
  }
  // Hires count candidates with the skills (those the filter accepts) into the facility (the scouting expert
  // searches the market).
  std::vector<Person*> hireInto(Facility& room, const std::vector<int>& skills, int count,
                                const std::function<bool(const Person&)>& wanted = {}) {
    EXPECT_TRUE(hands::goToFacility(*this, room));
    return hands::hire(*this, skills, count, wanted);
  }
  // Whether the person has room for the physics course (a person learns at most a dozen skills).
  static bool canLearnPhysics(const Person& person) {
    const int missing = (person.hasSkill(skillPhyBasic) ? 0 : 1) + (person.hasSkill(skillPhyAdvanced) ? 0 : 1);
    return person.countLearnedSkills() + missing <= personMaxLearnedSkills;
  }
  // Each person relocated to the facility through the hiring window's card; how many went.
  int relocateAll(const std::vector<Person*>& people, Facility& to) {
    int moved = 0;
    for (Person* person : people) {
      hands::putPhoneAway(*this);
      if (hands::relocate(*this, *person, to)) moved++;
      else ADD_FAILURE() << person->name << " is not relocated to " << to.building.name << ": " << world().mouseHints.message;
    }
    return moved;
  }
  // The research target of each person set in the skills window; whether every one took it.
  bool researchAll(const std::vector<Person*>& people, int tech) {
    bool all = true;
    for (Person* person : people) {
      hands::putPhoneAway(*this);
      const ::testing::AssertionResult set = hands::setResearchTarget(*this, *person, tech);
      if (!set) {
        ADD_FAILURE() << person->name << ": " << set.message();
        all = false;
      }
    }
    return all;
  }
  // Deluxe Workstations placed in bands in the room, each with a PC started on it; the systems installed on all
  // from the facility window (WinOS by the HR manager, who must work there). The PCs.
  std::vector<Item*> workstationsIn(Facility& room, int count, const std::function<Item*(const Item& desk)>& pcOnto) {
    std::vector<Item*> pcs;
    const Object* deluxe = hands::shopTypeByKey(*this, "desk");
    EXPECT_NE(deluxe, nullptr);
    if (!deluxe) return pcs;
    EXPECT_TRUE(hands::buy(*this, {{deluxe, count}}));
    std::vector<Item*> desks;
    for (SDL_Point at : bandAnchors(room, 2, 2, 3, count)) {
      Item* desk = placeAt(*deluxe, at);
      if (!desk) {
        ADD_FAILURE() << "no workstation at " << at.x << "," << at.y << ": " << world().mouseHints.message;
        break;
      }
      desks.push_back(desk);
    }
    for (Item* desk : desks) {
      hands::viewTileRightOfPanels(*this, desk->posX, desk->posY);
      Item* pc = pcOnto(*desk);
      if (!pc) {
        ADD_FAILURE() << "no PC on the workstation at " << desk->posX << "," << desk->posY << ": " << world().mouseHints.message;
        break;
      }
      pcs.push_back(pc);
    }
    for (size_t i = 0; i < pcs.size(); i++)
      EXPECT_TRUE(hands::startDeskComputer(*this, room, *desks[i], *pcs[i])) << "the PC at " << desks[i]->posX << "," << desks[i]->posY;
    hands::pause(*this);
    EXPECT_TRUE(hands::openFacilityWindow(*this, room));
    std::string messages;
    EXPECT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
    hands::closeFacilityWindow(*this);
    EXPECT_TRUE(play([&] {
      return std::all_of(pcs.begin(), pcs.end(), [this](Item* pc) { Item* drive = hands::driveOf(*pc, company().datum); return drive && systemInstalled(*drive) && !drive->customData["os"].empty(); });
    }, 20000)) << "the systems are never installed";
    return pcs;
  }

  // --- the cold room ---
  // The room's floor laid with antistatic carpet: as many tiles bought as the room has, one taken from the garage
  // and "Fill the floor" (the right button) over the room. Whether the game took the fill.
  bool carpetFloor(Facility& room) {
    const Object* carpet = hands::shopTypeByKey(*this, Tile::getTileObjectID(kAntistaticCarpet));
    if (!carpet || !hands::buy(*this, {{carpet, room.getWidth() * room.getHeight()}})) return false;
    hands::pause(*this);
    hands::viewTileRightOfPanels(*this, room.getWidth() / 2, room.getHeight() / 2);
    if (!hands::openGarage(*this) || !hands::takeFromPanel(*this, garage(), *carpet)) return false;
    const int held = itemsIn(garage());
    std::vector<SDL_Point> around;
    for (int y = 2; y < room.getHeight() - 1; y++)
      for (int x = 2; x < room.getWidth() - 1; x++) around.push_back(tileCentre(x, y));
    std::vector<SDL_Point> onScreen;
    for (SDL_Point at : around)
      if (at.x > 620 && at.x < kW - World::getUIpanelWidth() - 20 && at.y > 40 && at.y < kH - 60) onScreen.push_back(at);
    const SDL_Point at = findAlong(onScreen, [&] { return verb(hintRightButton) == "Fill the floor"; });
    if (at.x < 0) {
      key(SDLK_ESCAPE);
      closeGarage();
      return false;
    }
    press(SDL_BUTTON_RIGHT, at);
    if (world().manipulatedObject.get()) key(SDLK_ESCAPE);
    closeGarage();
    moveTo(kNowhere);
    std::cout << "[west europe] carpet laid from the garage: " << held - itemsIn(garage()) << " tiles" << std::endl;
    return held - itemsIn(garage()) > 0;
  }
  bool carpeted(Facility& room) {
    for (int y = 0; y < room.getHeight(); y++)
      for (int x = 0; x < room.getWidth(); x++) {
        const Tile* tile = room.getTileAt(x, y);
        if (tile && tile->indoor && tile->floorType != kAntistaticCarpet) return false;
      }
    return true;
  }
  // The quantum fabricators in bands, each with its air conditioners on the row under it. The fabricators placed.
  std::vector<Item*> placeFabricators(Facility& room, const Object& fabricator, const Object& cooler, int count) {
    std::vector<Item*> placed;
    for (SDL_Point at : bandAnchors(room, 2, 3, 4, count)) {
      Item* fab = placeAt(fabricator, at);
      if (!fab) {
        ADD_FAILURE() << "no fabricator at " << at.x << "," << at.y << ": " << world().mouseHints.message;
        break;
      }
      placed.push_back(fab);
      for (int i = 0; i < kAirConditionersPerFabricator; i++)
        if (!placeAt(cooler, {at.x + i % 2, at.y + 2}))
          ADD_FAILURE() << "no air conditioner at " << at.x + i % 2 << "," << at.y + 2 << ": " << world().mouseHints.message;
    }
    return placed;
  }
  // The facility window's air conditioners' row: "Start up" for every one of them.
  ::testing::AssertionResult startAirConditioners(Facility& room) {
    hands::pause(*this);
    if (!hands::openFacilityWindow(*this, room)) return ::testing::AssertionFailure() << "no facility window";
    FacilityUI& window = hands::facilityWindow(*this);
    frames(1);
    const bool clicked = hands::clickRectWhenOver(*this, window.firstButtons[facilityRowAirConditioner], [&] {
      return window.pointer.widget == facilityWidgetRowFirst && window.pointer.row == facilityRowAirConditioner;
    });
    if (!clicked) {
      hands::closeFacilityWindow(*this);
      return ::testing::AssertionFailure() << "no Start up on the air conditioners' row";
    }
    std::string messages;
    const ::testing::AssertionResult done = hands::finishFacilityTask(*this, &messages);
    hands::closeFacilityWindow(*this);
    int off = 0;
    for (Item* item : room.items)
      if (item->type() && item->type()->subtype == stAirConditioner && item->getPowered() == 0) off++;
    if (off > 0) return ::testing::AssertionFailure() << off << " air conditioners stay off; " << (done ? messages : done.message());
    // The task's end: "Go back" may not lie under the pointer once every unit runs; Escape closes the window.
    if (!done) std::cout << "[west europe] the air conditioners' task: " << done.message() << std::endl;
    return ::testing::AssertionSuccess() << messages;
  }
  // The warmest tile under the fabricators and the dustiest fabricator.
  void coldRoomState(const std::vector<Item*>& fabs, double& warmest, double& dustiest) {
    warmest = -1000;
    dustiest = 0;
    Facility* room = facilityNamed(kColdRoomName);
    if (!room) return;
    for (Item* fab : fabs) {
      for (int dy = 0; dy < 2; dy++)
        for (int dx = 0; dx < 2; dx++)
          if (const Tile* tile = room->getTileAt(fab->posX + dx, fab->posY + dy)) warmest = std::max(warmest, tile->getTemperature(company().scenario.region.climate, false));
      dustiest = std::max(dustiest, fab->dustFromTile01);
    }
  }
  std::vector<Item*> fabricatorsIn(Facility& room) {
    std::vector<Item*> found;
    for (Item* item : room.items)
      if (item->type() && item->type()->isQuantum()) found.push_back(item);
    return found;
  }

  // --- the quantum AI's workstations ---
  // The parts of a PC that simulates 13 GH/s for the quantum AI: a case and a motherboard with room for the
  // quantum CPU and three quantum GPUs, RAM for WinOS and the three GPU miners, the strongest power supply the case
  // takes, a drive, the CPU and the three GPUs. Empty when the shop lacks one of them.
  std::vector<const Object*> quantumPcParts() {
    if (!hands::openShop(*this)) return {};
    const Object* cpu = hands::shopTypeByKey(*this, "quantumCPU");
    const Object* gpu = hands::shopTypeByKey(*this, "quantumGPU");
    if (!cpu || !gpu) return {};
    const auto listed = [this](int itemType) {
      std::vector<const Object*> types;
      for (Item* item : shop().getItems(topTabComponents, itemType - itCaseFrame))
        if (item->object) types.push_back(item->object);
      return types;
    };
    // A part goes into a host's slot of its kind and generation (the RAM's and the socket's).
    const auto fits = [](const Object& part, std::initializer_list<const Object*> hosts) {
      if (!shop_points::fitsInto(part, hosts)) return false;
      for (const Object* host : hosts)
        for (const ObjectSlot& slot : host->slot)
          if (part.canBeSlottedInto(slot)) return true;
      return false;
    };
    for (const Object* pcCase : listed(itCaseFrame)) {
      if (pcCase->subtype != stPC) continue;
      for (const Object* board : listed(itMotherboard)) {
        if (!fits(*board, {pcCase}) || !fits(*cpu, {board, pcCase}) || !fits(*gpu, {board, pcCase})) continue;
        int gpuSlots = 0;
        for (const Object* host : {board, pcCase})
          for (const ObjectSlot& slot : host->slot) gpuSlots += gpu->canBeSlottedInto(slot) ? 1 : 0;
        if (gpuSlots < kQuantumGpus) {
          std::cout << "  " << pcCase->name << " with " << board->name << ": " << gpuSlots << " GPU slots\n";
          continue;
        }
        const Object* ram = nullptr;
        for (const Object* stick : listed(itRAM))
          if (!ram && stick->capacity >= kQuantumPcRamGB && fits(*stick, {board, pcCase})) ram = stick;
        const Object* psu = nullptr;
        for (const Object* unit : listed(itPSU))
          if (fits(*unit, {pcCase}) && (!psu || unit->capacity > psu->capacity)) psu = unit;
        const Object* drive = nullptr;
        for (const Object* disk : listed(itHDD))
          if (!drive && fits(*disk, {pcCase})) drive = disk;
        if (!ram || !psu || !drive)
          std::cout << "  " << pcCase->name << " with " << board->name << ": RAM " << (ram ? ram->name : "none") << ", PSU "
                    << (psu ? psu->name : "none") << ", drive " << (drive ? drive->name : "none") << "\n";
        if (!ram || !psu || !drive) continue;
        std::vector<const Object*> parts{pcCase, board, cpu, ram, psu, drive};
        parts.insert(parts.end(), kQuantumGpus, gpu);
        return parts;
      }
    }
    return {};
  }
  // A quantum PC bought in one purchase, built on the garage's build screen and put onto the workstation; null
  // with the reason printed.
  Item* quantumPcOnto(const Item& desk) {
    const std::vector<const Object*> parts = quantumPcParts();
    if (parts.empty()) {
      ADD_FAILURE() << "the shop lacks a part of the quantum PC";
      return nullptr;
    }
    std::string why;
    Item* pc = hands::buildOntoDesk(*this, parts, desk, why);
    if (!pc) ADD_FAILURE() << "no quantum PC on the workstation: " << why;
    return pc;
  }
  // The universal simulation rate of the workstation's PC, TH/s.
  double simulationOf(const Item& pcOrDesk) {
    const std::string coin = company().coinMarket.getCoinForAlgo("Usim");
    auto rate = pcOrDesk.mining.hashRateCoinTHs.find(coin);
    return rate == pcOrDesk.mining.hashRateCoinTHs.end() ? 0 : rate->second;
  }

  Item* founderPc = nullptr;
  int billsPaid = 0;
  double cashBefore = 0;
  int sisterReplies = 0;
  int hiredByPhone = 0;
  double failDate = 0;
  std::vector<Item*> quantumPcs;
};

}  // namespace west_europe_run
