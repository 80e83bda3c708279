// The Australia scenario played through pushed SDL events only: the virologist's thread on the phone, the virus
// goals it hands out, and the goals window's virus analysis panel with the refrigerators and the research rows.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Shop.h"
#include "core/app/scenarios/AustraliaPlay.h"
#include "core/app/scenarios/AsauHands.h"

#include "core/menu/AchievementManager.h"
#include "core/menu/Menu.h"
#include "core/Paths.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"
#include "core/GameTime.h"
#include "objects/facility/FacilityStats.h"
#include "objects/facility/Tile.h"
#include "objects/coins/CoinMarket.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/Workstation.h"
#include "objects/windows/SettingsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace australia_scenario_test {

class AustraliaScenario : public PlayThroughRig {
protected:
  // The goal's place in the list the World screen shows.
  int listPlace(int type) {
    const auto& list = company().scenario.challenges;
    for (size_t i = 0; i < list.size(); i++)
      if (list[i]->id == type) return static_cast<int>(i);
    return -1;
  }
  PhoneContact& sandra() { return *company().scenario.contacts.front(); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  // The main menu: the phone's typing set to instant in the gameplay settings, "Play", and Australasia on the
  // map (a player who has earned its unlock). The phone stays open on the virologist's first message.
  void startAustralia() {
    ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionAustralasia));
  }
  // Answers the virologist's first thread to its end, the samples goal.
  void answerSandra() {
    ASSERT_TRUE(world().isPhoneShown());
    ASSERT_EQ(phone().currentContact, &sandra());
    answerConversation(sandra());
    for (int i = 0; i < 200 && contactTyping(sandra()); i++) frames(1);
    ASSERT_FALSE(playerToAnswer(sandra()));
    frames(3);
    shot("australia_02_samples_goal");
    ASSERT_NO_FATAL_FAILURE(closePhone());
  }

  ScenarioPlanTable openingPlan() {
    return {
        {"Start Australasia from the selection screen", [this] { startAustralia(); },
         [this] {
           return company().scenario.region.id == regionAustralasia && world().isPhoneShown() && sandra().name == "Sandra";
         },
         "australia_01_start"},
        {"Answer Sandra: the samples goal, listed under the virus analysis", [this] { answerSandra(); },
         [this] {
           return running(goalVirusSamples) && running(goalVirusAnalysis) && running(goalVirusRna) &&
                  listPlace(goalVirusSamples) < listPlace(goalVirusRna) && company().isSkillInScenario(techVirusSamples) &&
                  company().isSkillInScenario(techVirusAnalysis) && !company().isSkillInScenario(techVirusVaccine);
         },
         ""},
        {"Open the goals window: the virus analysis panel with her two refrigerators",
         [this] { ASSERT_TRUE(hands::openGoals(*this)); },
         [this] {
           return goals().shownBody == goalsBodyVirus && goals().shownRatios.size() == 3 &&
                  goals().shownRatios[0] == 2.0 / 200;
         },
         "australia_03_goals_virus"},
        {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
    };
  }

  // --- the long road ---
  Facility* aliceRoom() { return company().buildings.facilities.front().get(); }
  Person& alice() { return *company().buildings.founder; }
  Item* deskIn(Facility& room) {
    for (Item* item : room.items)
      if (item->type() && item->type()->subtype == stDesk) return item;
    return nullptr;
  }
  Item* pcOn(Item* desk) {
    if (!desk) return nullptr;
    for (Item* child : desk->contents)
      if (child->type() && child->type()->type == itCaseFrame) return child;
    return nullptr;
  }
  int freezers() {
    int count = 0;
    for (const auto& facility : company().buildings.facilities) count += facility->items.getSubTypeCount(stFreezer);
    return count;
  }
  double samples() { return company().getCompanyTechProgress(techVirusSamples); }

  void pcOntoAlicesDesk() {
    ASSERT_EQ(company().getCurrentFacility(), aliceRoom());
    Item* desk = deskIn(*aliceRoom());
    ASSERT_NE(desk, nullptr);
    Item* pc = asau_hands::buyBuildPcOntoDesk(*this, *desk);
    ASSERT_NE(pc, nullptr) << world().mouseHints.message;
    ASSERT_NO_FATAL_FAILURE(asau_hands::startAndInstall(*this, *aliceRoom(), *desk, *pc, asau_hands::kManualWindows));
  }
  void buyAFreezer() {
    hands::putPhoneAway(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    ASSERT_NO_FATAL_FAILURE(asau_hands::buyFromShop(*this, topTabInfrastructure, "freezer"));
    ASSERT_NE(asau_hands::placeFromGarage(*this, *aliceRoom(), topTabInfrastructure, "freezer"), nullptr)
        << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
  }

  // The samples research as far as the refrigerators let it go, one refrigerator more and the research on.
  ScenarioPlanTable samplesPlan() {
    return {
        {"Buy and build a PC, put it onto Alice's desk, start it and install Windows", [this] { pcOntoAlicesDesk(); },
         [this] { return pcOn(deskIn(*aliceRoom())) && pcOn(deskIn(*aliceRoom()))->getPowered() != 0; }, "australia_04_workstation"},
        {"Set Alice's research target to gathering virus samples",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, alice(), techVirusSamples)); },
         [this] { return alice().currentResearch == techVirusSamples; }, ""},
        {"Run until the samples fill her two refrigerators (1%)",
         [this] { hands::runPayingBills(*this, [this] { return samples() >= 2.0 / 200; }, 8000); key(SDLK_SPACE); },
         [this] { return samples() >= 2.0 / 200 && running(goalVirusSamples); }, ""},
        {"Run two weeks more: the research waits for refrigerators",
         [this] {
           capped = samples();
           const double until = company().datum + 14 * 86400.0;
           hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 3000);
           key(SDLK_SPACE);
         },
         [this] { return samples() < capped + 0.002; }, "australia_05_refrigerators_full"},
        {"Buy a refrigerator and place it in Alice's room", [this] { buyAFreezer(); }, [this] { return freezers() == 3; }, ""},
        {"Save and exit from the pause menu, continue from the main menu", [this] {
           hands::putPhoneAway(*this);
           ASSERT_TRUE(hands::saveAndContinue(*this));
         },
         [this] {
           return company().scenario.region.id == regionAustralasia && freezers() == 3 && running(goalVirusSamples) &&
                  alice().currentResearch == techVirusSamples;
         },
         ""},
        {"Run until the samples fill three refrigerators (1.5%)",
         [this] { hands::runPayingBills(*this, [this] { return samples() >= 3.0 / 200; }, 8000); key(SDLK_SPACE); },
         [this] { return samples() >= 3.0 / 200; }, ""},
        {"Open the goals window: three refrigerators and the samples collected",
         [this] { ASSERT_TRUE(hands::openGoals(*this)); },
         [this] { return goals().shownBody == goalsBodyVirus && goals().shownRatios[0] == 3.0 / 200; },
         "australia_06_goals_three_refrigerators"},
        {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
    };
  }

  double capped = 0;
};

TEST_F(AustraliaScenario, SandrasThreadHandsTheSamplesGoalAndTheVirusPanelShowsIt) {
  runPlan(*this, "australia", openingPlan());
}

}  // namespace australia_scenario_test

namespace australia_scenario_test {

// The long road in legs, each continuing the save the leg before it kept: the samples' first refrigerator and
// the lab of Ether ASICs, the mining, the samples, the analysis and the vaccine.
class AustraliaLegs : public AustraliaScenario {
protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::vector<std::pair<std::string, std::string>> previous{
        {"DISABLED_Mining", "Opening"}, {"DISABLED_Samples", "Mining"}, {"DISABLED_Analysis", "Samples"}, {"DISABLED_Vaccine", "Analysis"}};
    for (const auto& [leg, before] : previous) {
      if (name == leg) {
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(kept(before)));
      }
    }
    AustraliaScenario::SetUp();
    useAchievementStore();
  }
  static std::string kept(const std::string& leg) { return "Australia" + leg; }

  static constexpr double kDay = 86400.0;
  // The local money kept back for the month's bills when buying.
  static constexpr double kReserveLocal = 2500;
  // The mine, the cheapest place to rent, holds the ASICs; the lab the 200 refrigerators (two tiles each).
  static constexpr int kMineTiles = 40;
  static constexpr int kLabTiles = 700;
  // Dust wears a machine out: at the dust of bare concrete an ASIC lasts a month, on ceramic tiles years.
  static constexpr int kMineDust = 30;
  // The ASICs stand apart, one on every other tile, so that their heat spreads.
  static constexpr double kMaxAsicKW = 1.0;

  Facility& home() { return *company().buildings.facilities[0]; }
  Facility& herRoom() { return *company().buildings.facilities[1]; }
  Facility& mine() { return *company().buildings.facilities[2]; }
  bool haveMine() { return company().buildings.facilities.size() > 2; }
  Facility& lab() { return *company().buildings.facilities[3]; }
  bool haveLab() { return company().buildings.facilities.size() > 3; }
  Person& sister() {
    for (const auto& facility : company().buildings.facilities)
      for (const auto& person : facility->people)
        if (person->name == "Sandra Smith") return *person;
    return alice();
  }
  bool has(int tech) { return company().companyHasTech(tech); }
  Coin& ether() { return *company().coinMarket.getCoin("ETH"); }
  const Object* type(const std::string& key) { return world().registry.get(key); }

  // What a sister researches next: Alice first learns the chemistry and the molecular biology the analysis
  // needs; then the samples, the analysis, and the vaccine once it is revealed.
  int nextResearch(Person& person) {
    if (&person == &alice())
      for (int skill : {skillChemBasic, skillChemAdvanced, skillBiologyBasic, skillBiologyExpert})
        if (!person.hasSkill(skill)) return skill;
    if (!has(techVirusSamples)) return techVirusSamples;
    if (!has(techVirusAnalysis)) return techVirusAnalysis;
    if (company().isSkillInScenario(techVirusVaccine) && !has(techVirusVaccine)) return techVirusVaccine;
    return 0;
  }
  bool idle(Person& person) {
    const int next = nextResearch(person);
    return next != 0 && person.currentResearch == 0 && refused.count(&person) == 0;
  }
  void tendResearch() {
    for (Person* person : {&alice(), &sister()}) {
      if (!idle(*person)) continue;
      const int next = nextResearch(*person);
      hands::putPhoneAway(*this);
      const ::testing::AssertionResult set = hands::setResearchTarget(*this, *person, next);
      std::cout << "[australia] " << today().asString() << " " << person->name << " researches " << next << (set ? "" : " REFUSED ")
                << (set ? "" : set.message()) << "\n";
      if (!set) refused.insert(person);
    }
  }
  std::set<Person*> refused;

  // Plays at top speed until done, paying the bills; whenever a sister has finished, her next research is set, and
  // each month the step runs (the Ether sold, something bought). False when the frames ran out.
  bool play(const std::function<bool()>& done, int maxFrames, const std::function<void()>& monthly) {
    double nextMonth = company().datum;
    int spent = 0;
    while (spent < maxFrames) {
      if (done()) return true;
      tendResearch();
      if (company().datum >= nextMonth) {
        refused.clear();
        if (monthly) monthly();
        if (::testing::Test::HasFatalFailure()) return false;
        nextMonth = company().datum + 30 * kDay;
        report();
      }
      const double stop = nextMonth;
      int used = 0;
      hands::runPayingBills(*this, [&] {
        used++;
        return done() || company().datum >= stop || idle(alice()) || idle(sister());
      }, std::min(20000, maxFrames - spent));
      spent += used;
    }
    return done();
  }
  bool allAsicsMineEther() {
    bool all = true;
    hands::eachItem(mine(), [&](Item& item) {
      if (item.type() && item.type()->subtype == stASIC) all = all && item.mining.miningTarget == "ETH" && item.getPowered() > 0;
      return true;
    });
    return all;
  }
  int poweredAsics() {
    int n = 0;
    if (haveMine())
      hands::eachItem(mine(), [&](Item& item) {
        n += item.type() && item.type()->subtype == stASIC && item.getPowered() > 0 && item.mining.miningTarget == "ETH";
        return true;
      });
    return n;
  }
  double hottestAsic() {
    double hottest = 0;
    if (haveMine())
      hands::eachItem(mine(), [&](Item& item) {
        if (item.type() && item.type()->subtype == stASIC) hottest = std::max(hottest, item.heatFromTileC);
        return true;
      });
    return hottest;
  }
  void report() {
    std::cout << "[australia] " << today().asString() << " cash " << company().getLocalCash() << " ETH " << ether().wallet
              << " asics " << (haveMine() ? australia_play::countSubtype(mine(), stASIC) : 0) << " fridges " << freezers()
              << " 224 " << company().getCompanyTechProgress(techVirusSamples) << " 225 "
              << company().getCompanyTechProgress(techVirusAnalysis) << " 226 " << company().getCompanyTechProgress(techVirusVaccine)
              << " hottest ASIC " << hottestAsic() << " powered " << poweredAsics() << " ETH TH/s " << company().mining.hashRateCoinTHs["ETH"] << " alice " << alice().currentResearch << " '" << alice().error << "' sandra " << sister().currentResearch << " '"
              << sister().error << "'\n";
  }

  // The room where the sister works: a PC built onto her desk, started, Windows installed by her.
  void pcOntoHerDesk() {
    ASSERT_TRUE(hands::goToFacility(*this, herRoom()));
    Item* desk = deskIn(herRoom());
    ASSERT_NE(desk, nullptr);
    Item* pc = asau_hands::buyBuildPcOntoDesk(*this, *desk);
    ASSERT_NE(pc, nullptr) << world().mouseHints.message;
    ASSERT_NO_FATAL_FAILURE(asau_hands::startAndInstall(*this, herRoom(), *desk, *pc, asau_hands::kManualWindows));
  }
  // Rents the cheapest offer of at least the tiles the cash allows whose floor raises at most the dust (percent),
  // named; when the list's button of an offer cannot be reached, the next cheapest.
  void rentPlace(int tiles, const std::string& name, int maxDust = 100) {
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::openRealEstate(*this));
    std::vector<Facility*> wanted;
    for (const auto& offer : company().buildings.realEstateOffers) {
      std::cout << "[australia] offer " << offer->getWidth() << "x" << offer->getHeight() << " indoor " << offer->building.indoorTiles << " rent "
                << company().getLocalAmount(offer->building.rentUSD) << " floor " << offer->building.initialTileType << "\n";
      if (offer->building.indoorTiles >= tiles && Tile::getTileDustFactor(offer->building.initialTileType) <= maxDust &&
          checkTakeOffer(company(), offer.get(), OfferDeal::rent).empty())
        wanted.push_back(offer.get());
    }
    std::sort(wanted.begin(), wanted.end(), [](const Facility* a, const Facility* b) { return a->building.rentUSD < b->building.rentUSD; });
    ASSERT_FALSE(wanted.empty()) << "no offer of " << tiles << " tiles to rent";
    const size_t before = company().buildings.facilities.size();
    for (Facility* offer : wanted) {
      const ::testing::AssertionResult taken = hands::takeRealEstateOffer(*this, *offer, OfferDeal::rent, name);
      if (taken) break;
      std::cout << "[australia] not taken: " << taken.message() << "\n";
      if (!hands::openRealEstate(*this)) break;
    }
    ASSERT_EQ(company().buildings.facilities.size(), before + 1);
  }
  // Alice goes to the mine, the ASICs are placed there and she sets them up, then she goes home.
  void inTheMine(const std::function<void()>& work) {
    ASSERT_TRUE(australia_play::moveTo(*this, alice(), mine())) << world().mouseHints.message;
    ASSERT_TRUE(hands::goToFacility(*this, mine()));
    work();
    if (::testing::Test::HasFatalFailure()) return;
    hands::putPhoneAway(*this);
    ASSERT_TRUE(australia_play::moveTo(*this, alice(), home())) << world().mouseHints.message;
    ASSERT_TRUE(hands::goToFacility(*this, home()));
  }
  // The Ether ASIC with the most hash rate for the money among those the budget buys; null when none.
  const Object* bestAsic(double budget) {
    const Object* best = nullptr;
    double bestRate = 0;
    for (int n = 3; n <= 12; n++) {
      const Object* asic = hands::shopTypeByKey(*this, "asic-ETH-" + std::to_string(n));
      if (!asic || asic->kW > kMaxAsicKW) continue;
      const double price = hands::shopPriceLocal(*this, *asic);
      const double rate = asic->hashRate.count("Ethash") && price > 0 ? asic->hashRate.at("Ethash") / price : 0;
      std::cout << "[australia] " << asic->name << " " << price << " local, " << rate << " MH/s per dollar\n";
      if (price > 0 && price <= budget && rate > bestRate) {
        best = asic;
        bestRate = rate;
      }
    }
    return best;
  }
  // The cash that may be spent: what is left after two months of rent and electricity (the bills are paid from
  // the cash; a bill that cannot be paid holds the game).
  double budget() {
    double monthUSD = 0;
    for (const auto& facility : company().buildings.facilities) {
      if (facility->building.isPlayerRenting) monthUSD += facility->building.rentUSD;
      double kW = 0;
      hands::eachItem(*facility, [&](Item& item) {
        if (item.type() && item.getPowered() > 0) kW += item.type()->kW;
        return true;
      });
      monthUSD += kW * 24 * 31 * facility->meter.kWhPriceUSD;
    }
    return company().getLocalCash() - std::max(kReserveLocal, 2 * company().getLocalAmount(monthUSD));
  }
  // Takes an ASIC from the garage and places it on the first free tile of the mine, one on every other tile
  // away from the walls, where the game offers to place it.
  bool placeAsic(const Object& asic) { return placeInRoom(mine(), asic, [](int x, int y) { return (x + y) % 2 == 0; }); }
  // The tiles where the game did not offer to place, by room.
  // Takes an item of the type from the garage and places it with its corner on the first free indoor tile of the
  // room, away from the walls, that the pattern allows and where the game offers to place it.
  bool placeInRoom(Facility& room, const Object& type, const std::function<bool(int, int)>& pattern) {
    hands::putPhoneAway(*this);
    if (!hands::openGarage(*this) || !hands::takeFromPanel(*this, garage(), type)) return false;
    for (int y = 1; y + 1 < room.getHeight(); y++)
      for (int x = 1; x + 1 < room.getWidth(); x++) {
        const Tile* tile = room.getTileAt(x, y);
        if (!pattern(x, y) || !tile || tile->items[slotFloor] || !tile->indoor || skipped[&room].count(y * 1000 + x)) continue;
        asau_hands::bringIntoView(*this, x, y);
        if (hands::placeHeldAt(*this, x, y)) {
          closeGarage();
          moveTo(kNowhere);
          return true;
        }
        skipped[&room].insert(y * 1000 + x);
      }
    key(SDLK_ESCAPE);
    closeGarage();
    return false;
  }
  std::map<const Facility*, std::set<int>> skipped;
  int freeMineTiles() {
    int n = 0;
    Facility& room = mine();
    for (int y = 1; y + 1 < room.getHeight(); y++)
      for (int x = 1; x + 1 < room.getWidth(); x++) {
        const Tile* tile = room.getTileAt(x, y);
        n += (x + y) % 2 == 0 && tile && !tile->items[slotFloor] && tile->indoor && !skipped[&room].count(y * 1000 + x);
      }
    return n;
  }
  // The cash (after the Ether is sold) spent on Ether ASICs in the lab, all set to mine Ether.
  void buyAsics() {
    ASSERT_TRUE(hands::sellEther(*this, australia_play::kEtherCrumbs));
    ASSERT_TRUE(hands::openShop(*this));
    const Object* asic = bestAsic(budget());
    const int count = asic ? std::min(freeMineTiles(), static_cast<int>(budget() / hands::shopPriceLocal(*this, *asic))) : 0;
    key(SDLK_ESCAPE);
    if (count < 1) return;
    std::cout << "[australia] " << today().asString() << " buys " << count << " " << asic->name << "\n";
    inTheMine([&] {
      ASSERT_TRUE(hands::buy(*this, {{asic, count}}));
      for (int i = 0; i < count; i++) ASSERT_TRUE(placeAsic(*asic)) << "no tile of the mine takes ASIC " << i << ": " << world().mouseHints.message;
      ASSERT_TRUE(hands::runPayingBills(*this, [this] { return !hands::awaitsAnySetUp(mine()); }, 3000))
          << "Alice never sets the ASICs up: " << alice().error;
      hands::putPhoneAway(*this);
      ASSERT_TRUE(hands::openFacilityWindow(*this, mine()));
      std::string messages;
      ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "ETH", &messages)) << messages;
      hands::closeFacilityWindow(*this);
    });
  }
  // The cash (after the Ether is sold) spent on refrigerators in the lab, up to the 200 the samples need.
  void buyFreezers() {
    ASSERT_TRUE(hands::sellEther(*this, australia_play::kEtherCrumbs));
    ASSERT_TRUE(hands::openShop(*this));
    const Object* fridge = hands::shopTypeByKey(*this, "freezer");
    ASSERT_NE(fridge, nullptr);
    const int count = std::min(200 - freezers(), static_cast<int>(budget() / hands::shopPriceLocal(*this, *fridge)));
    key(SDLK_ESCAPE);
    if (count < 1) return;
    std::cout << "[australia] " << today().asString() << " buys " << count << " refrigerators\n";
    if (!haveLab()) {
      ASSERT_NO_FATAL_FAILURE(rentPlace(kLabTiles, "Lab"));
    }
    ASSERT_TRUE(hands::goToFacility(*this, lab()));
    ASSERT_TRUE(hands::buy(*this, {{fridge, count}}));
    for (int i = 0; i < count; i++)
      ASSERT_TRUE(placeInRoom(lab(), *fridge, [](int x, int) { return x % 2 == 1; })) << "no tile of the lab takes refrigerator " << i;
    ASSERT_TRUE(hands::goToFacility(*this, home()));
  }

  // The largest solid-state drive the shop sells and how many of it make the 200 TB.
  std::pair<const Object*, int> storageDrive() {
    for (int terabytes : {32, 24, 20, 16, 12, 10, 8, 6, 4})
      if (const Object* drive = hands::shopTypeByKey(*this, "ssd-" + std::to_string(terabytes) + "TB"))
        return {drive, (kStorageGB + terabytes * 1000 - 1) / (terabytes * 1000)};
    return {nullptr, 0};
  }
  static constexpr int kStorageGB = 200000;
  // A deluxe workstation placed in the room, and on it a PC whose drive bays are full of solid-state drives
  // (200 TB for the molecular simulations), started, with Windows installed by the sister there.
  void storageWorkstation(Facility& room, int deskX, int deskY) {
    ASSERT_TRUE(hands::goToFacility(*this, room));
    const Object* deskType = hands::shopTypeByKey(*this, "desk");
    ASSERT_NE(deskType, nullptr);
    ASSERT_TRUE(hands::buy(*this, {{deskType, 1}}));
    asau_hands::bringIntoView(*this, deskX, deskY);
    Item* desk = hands::placeFromGarageAt(*this, *deskType, deskX, deskY);
    ASSERT_NE(desk, nullptr) << world().mouseHints.message;
    ASSERT_TRUE(hands::openShop(*this));
    std::vector<const Object*> parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
    ASSERT_EQ(parts.size(), 7u);
    // The quiet case: two drive bays.
    parts[0] = hands::shopTypeByKey(*this, "caseBlack");
    ASSERT_NE(parts[0], nullptr);
    const auto [drive, drives] = storageDrive();
    ASSERT_NE(drive, nullptr);
    parts[5] = drive;
    // The strongest power supply that fits the case: the drives draw power too.
    for (Item* item : shop().getItems(topTabComponents, itPSU - itCaseFrame))
      if (shop_points::fitsInto(*item->object, {parts[0]}) && item->object->capacity > parts[4]->capacity) parts[4] = item->object;
    for (size_t i = 0; i < parts.size(); i++) ASSERT_TRUE(hands::addToCart(*this, *parts[i], i == 5 ? drives : 1));
    ASSERT_TRUE(hands::purchaseCart(*this));
    ASSERT_TRUE(garage().isVisible());
    for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
    for (int i = 1; i < drives; i++) parts.push_back(drive);
    Item* pc = buildPc(parts);
    ASSERT_NE(pc, nullptr);
    EXPECT_GE(pc->getTotalHDDspaceGB(), kStorageGB);
    clickAt(findPoint(shop_points::sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
    ASSERT_EQ(world().manipulatedObject.get(), pc);
    ASSERT_TRUE(hands::placeHeldInto(*this, *desk));
    closeGarage();
    moveTo(kNowhere);
    // Many drives and none to boot from: the facility window's install puts the system on it.
    ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(room, *pc); }, 600)) << "the PC is never set up";
    hands::putPhoneAway(*this);
    if (pc->getPowered() == 0) {
      ASSERT_TRUE(asau_hands::openMenuOn(*this, *desk));
      ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
      frames(1);
      ASSERT_NE(pc->getPowered(), 0) << pc->canPowerUpPC(world().globalState.datum);
      asau_hands::closeMenu(*this);
    }
    ASSERT_TRUE(hands::openFacilityWindow(*this, room));
    std::string messages;
    ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
    hands::closeFacilityWindow(*this);
    ASSERT_TRUE(hands::runPayingBills(*this, [&] { return hands::hasSystem(*pc); }, 3000)) << messages;
    hands::putPhoneAway(*this);
  }
  // Every drive of the room set to the molecular simulations in the facility window.
  void simulateIn(Facility& room) {
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, room));
    std::string messages;
    ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowStorage, "MSIM", &messages)) << messages;
    hands::closeFacilityWindow(*this);
  }
  PhoneContact& sandraContact() { return *company().scenario.contacts.front(); }

  ScenarioPlanTable labPlan() {
    return {
        {"Put a PC onto Sandra's desk in her room, start it and install Windows", [this] { pcOntoHerDesk(); },
         [this] { return pcOn(deskIn(herRoom())) && pcOn(deskIn(herRoom()))->getPowered() != 0; }, "australia_07_her_workstation"},
        {"Sandra gathers the samples; Alice learns basic chemistry",
         [this] {
           ASSERT_TRUE(hands::setResearchTarget(*this, sister(), techVirusSamples));
           ASSERT_TRUE(hands::setResearchTarget(*this, alice(), skillChemBasic));
         },
         [this] { return sister().currentResearch == techVirusSamples && alice().currentResearch == skillChemBasic; }, ""},
        {"Rent the cheapest place with a clean floor for the ASICs (dust wears them out): the mine",
         [this] { rentPlace(kMineTiles, "Mine", kMineDust); },
         [this] { return haveMine() && mine().building.indoorTiles >= kMineTiles; }, ""},
        {"Alice sets up Ether ASICs in the mine with the cash there is, all mining Ether", [this] { buyAsics(); },
         [this] { return australia_play::countSubtype(mine(), stASIC) > 0 && allAsicsMineEther(); },
         "australia_08_mine"},
    };
  }
};

TEST_F(AustraliaLegs, DISABLED_Opening) {
  asau_hands::LogWatch log;
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : samplesPlan()) plan.push_back(std::move(step));
  for (PlanStep& step : labPlan()) plan.push_back(std::move(step));
  runPlan(*this, "australia", plan);
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  report();
  if (!HasFailure()) saveExitAndKeep(kept("Opening"));
}


TEST_F(AustraliaLegs, DISABLED_Mining) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  const double until = static_cast<double>(makeTime(2021, 5, 1, 0, 0, 0));
  runPlan(*this, "australia_mining", {
      {"Mine Ether to May 2021: each month the Ether sold and more ASICs set up in the lab; the sisters research",
       [this, until] { ASSERT_TRUE(play([this, until] { return company().datum >= until; }, 400000, [this] { buyAsics(); })); },
       [this] { return alice().hasSkill(skillChemAdvanced) && allAsicsMineEther(); }, "australia_09_mining"},
  });
  report();
  if (!HasFailure()) saveExitAndKeep(kept("Mining"));
}

TEST_F(AustraliaLegs, DISABLED_Samples) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "australia_samples", {
      {"Each month the Ether sold and refrigerators set up in the lab, until the samples are gathered",
       [this] { ASSERT_TRUE(play([this] { return has(techVirusSamples); }, 600000, [this] { buyFreezers(); })); },
       [this] { return freezers() >= 200 && has(techVirusSamples); }, ""},
      {"Open the goals window: the refrigerators and the samples full", [this] { ASSERT_TRUE(hands::openGoals(*this)); },
       [this] { return goals().shownBody == goalsBodyVirus && goals().shownRatios[0] >= 1.0 && goals().shownRatios[1] >= 1.0; },
       "australia_10_goals_samples"},
      {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
  });
  report();
  if (!HasFailure()) saveExitAndKeep(kept("Samples"));
}

TEST_F(AustraliaLegs, DISABLED_Analysis) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "australia_analysis", {
      {"Both sisters analyse the samples until the virus is mapped",
       [this] {
         ASSERT_TRUE(play([this] { return has(techVirusAnalysis); }, 600000,
                          [this] { ASSERT_TRUE(hands::sellEther(*this, australia_play::kEtherCrumbs)); }));
       },
       [this] { return has(techVirusAnalysis) && !running(goalVirusAnalysis); }, ""},
      {"Sandra writes: a universal vaccine, with 200 TB of storage to simulate the strains",
       [this] {
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return playerToAnswer(sandraContact()); }, 200));
         ASSERT_TRUE(hands::openConversation(*this, sandraContact()));
         answerConversation(sandraContact());
         for (int i = 0; i < 200 && contactTyping(sandraContact()); i++) frames(1);
         shot("australia_11_vaccine_thread");
         for (int i = 0; i < 300 && world().isPhoneShown(); i++) {
           if (phone().openProgress <= 0 && phone().closeProgress <= 0) key(SDLK_ESCAPE);
           frames(1);
         }
         ASSERT_FALSE(world().isPhoneShown()) << "the phone stays open on screen " << phone().screen;
       },
       [this] { return running(goalAustralia) && company().isSkillInScenario(techVirusVaccine); }, ""},
      {"A deluxe workstation in each room with a PC of 200 TB of solid-state drives",
       [this] {
         ASSERT_TRUE(hands::sellEther(*this, australia_play::kEtherCrumbs));
         ASSERT_NO_FATAL_FAILURE(storageWorkstation(home(), 4, 3));
         ASSERT_NO_FATAL_FAILURE(storageWorkstation(herRoom(), 2, 5));
       },
       [this] { return !running(goalAustraliaStorage); }, "australia_12_storage"},
      {"Every drive of both rooms runs the molecular simulations",
       [this] {
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return company().coinMarket.getCoin("MSIM") != nullptr; }, 200));
         const double start = company().datum + 3700;
         ASSERT_TRUE(hands::runPayingBills(*this, [this, start] { return company().datum >= start; }, 200));
         ASSERT_NO_FATAL_FAILURE(simulateIn(home()));
         ASSERT_NO_FATAL_FAILURE(simulateIn(herRoom()));
         // Setting the target marks the challenge at once; it ends at the first running frame after (the game is
         // paused here).
         ASSERT_EQ(company().scenario.challengeCompleted.count(goalAustraliaSimulation), 1u) << "the molecular simulation target is not marked";
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return !running(goalAustraliaSimulation); }, 200));
       },
       [this] { return !running(goalAustraliaSimulation) && company().coinMarket.getCoin("MSIM") != nullptr; }, ""},
  });
  report();
  if (!HasFailure()) saveExitAndKeep(kept("Analysis"));
}

TEST_F(AustraliaLegs, DISABLED_Vaccine) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  asau_hands::LogWatch log;
  runPlan(*this, "australia_vaccine", {
      {"Both sisters research the universal vaccine at their storage workstations",
       [this] {
         ASSERT_TRUE(play([this] { return has(techVirusVaccine); }, 600000,
                          [this] { ASSERT_TRUE(hands::sellEther(*this, australia_play::kEtherCrumbs)); }));
       },
       [this] { return has(techVirusVaccine); }, ""},
      {"The scenario is won: its achievement and the scenario-complete window",
       [this] {
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return world().pauseWindow.isVisible(); }, 400));
         // The page shows once the panel has zoomed open, its close button once the countdown has run down.
         for (int i = 0; i < 600 && !(world().pauseWindow.contentShown() && world().pauseWindow.countdown() < 1.0f); i++) frames(1);
       },
       [this] {
         return achievementStore->hasAchievement("AU") && world().pauseWindow.page() == PausePage::scenarioComplete;
       },
       "australia_13_won"},
  });
  report();
  // Without the online store (a test run, an offline player) the game logs that the achievement stays local.
  for (const std::string& line : log.errorLines())
    if (line.find("achievement not saved to steam") == std::string::npos) ADD_FAILURE() << "the log has an error line: " << line;
}
}  // namespace australia_scenario_test
