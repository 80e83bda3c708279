// Latin America with the detective paid, the long run in legs (each leg continues the save the leg before it
// kept): the demand paid; the chemists hired and set to Chemistry Expert at their workstations, with Ether ASICs
// to pay for them; the months of study, the Ether sold each month, up to the detective's next demand.
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/scenarios/LatinAmericaRun.h"

#include "objects/facility/FacilityStats.h"
#include "objects/facility/Tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace latin_america_test {

// The Ether miner of the shop in December 2017 (its fourth model) and how many the paid run buys.
constexpr const char* kEtherAsicKey = "asic-ETH-4";
constexpr int kEtherAsics = 4;
// What the player keeps in hand when spending, and the rough price of an ASIC he plans with.
constexpr double kReserveUSD = 3000;
constexpr double kAsicPriceGuessUSD = 1600;

class LatinAmericaPaid : public LatinAmericaRun {
protected:
  Facility* farm = nullptr;  // the rented place of the ASICs, away from the workstations' quiet
  int asicsBefore = 0;

  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::vector<std::pair<std::string, std::string>> previous{{"DISABLED_Chemists", "LatinAmericaDemandPaid"},
                                                                    {"DISABLED_Study", "LatinAmericaChemists"},
                                                                    {"DISABLED_Prison", "LatinAmericaStudy"}};
    for (const auto& [leg, before] : previous) {
      if (name == leg) {
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(before));
      }
    }
    LatinAmericaRun::SetUp();
  }

  // The leg's start: the kept save continued from the menu; the room and the chemists found again.
  void continueLeg() {
    ASSERT_NO_FATAL_FAILURE(continueKeptSave());
    // The start room comes first; the Ether ASICs stand in a rented place of their own.
    room = nullptr;
    farm = nullptr;
    for (const auto& facility : company().buildings.facilities) {
      if (facility->building.isJail) continue;
      if (!room)
        room = facility.get();
      else
        farm = facility.get();
    }
    ASSERT_NE(room, nullptr);
    chemists.clear();
    for (Person* person : hands::employeesWith(*this, skillChemAdvanced))
      if (!person->isFounder()) chemists.push_back(person);
  }
  const Object* type(const std::string& key) { return world().registry.get(key); }
  std::vector<Item*> etherAsics() {
    std::vector<Item*> found;
    if (!farm) return found;
    for (Item* item : farm->items)
      if (item->object == type(kEtherAsicKey)) found.push_back(item);
    return found;
  }
  Coin& ether() { return *company().coinMarket.getCoin("ETH"); }
  double etherRateTHs() {
    double rate = 0;
    for (Item* asic : etherAsics()) {
      auto found = asic->mining.hashRateCoinTHs.find("ETH");
      if (found != asic->mining.hashRateCoinTHs.end()) rate += found->second;
    }
    return rate;
  }
  // The coin market opened from the HUD, the Ether held sold, the market closed; the dollars it brought.
  double sellTheEther() {
    const double before = cash();
    // Less than a dollar's worth is left for a later sale.
    if (ether().wallet * ether().getPrice(company().datum) < 1) return 0;
    if (company().clock.speed != 0) key(SDLK_SPACE);
    EXPECT_TRUE(hands::openCoinMarket(*this));
    EXPECT_TRUE(hands::sellAll(*this, "ETH"));
    hands::closeCoinMarket(*this);
    return cash() - before;
  }
  // Top speed to the first of the next month; the month's Ether sold then. One line of the books printed.
  void aMonthOfStudy() {
    const GameTime now = today();
    const int month = now.month();
    ASSERT_TRUE(runWatchingThePhone([&] { return today().month() != month && today().hour() >= 12; }, 12000))
        << "the month never ends; it is " << today().asString();
    ASSERT_NO_FATAL_FAILURE(closeThePhone());
    const double sold = sellTheEther();
    std::cout << "[latin_america] " << today().asString() << ": cash " << cash() << " after " << sold
              << " of Ether sold; Chemistry Expert";
    for (Person* chemist : chemists)
      std::cout << " " << chemist->getSkillResearchProgress(skillChemExpert) / getLearningDuration(skillChemExpert);
    std::cout << "\n";
    int powered = 0;
    double heat = 0;
    double wear = 0;
    double wearsOut = 0;
    for (Item* asic : etherAsics()) {
      powered += asic->getPowered() > 0;
      heat += asic->heatFromTileC;
      wear += asic->wear;
      const double date = asic->getWearOutDate();
      if (date > 0 && (wearsOut == 0 || date < wearsOut)) wearsOut = date;
    }
    const double n = std::max<size_t>(1, etherAsics().size());
    std::cout << "[latin_america]   ASICs " << etherAsics().size() << ", powered " << powered << ", heat " << heat / n
              << " C, wear " << wear / n << ", the first wears out " << (wearsOut > 0 ? GameTime(wearsOut).asString() : "-")
              << ", Ether " << etherRateTHs() * 1e6 << " MH/s\n";
  }

  // count more Ether ASICs bought, placed in the rented place, set up by the scout there and set to mine Ether
  // from that place's facility window; back to the start room after.
  void addEtherAsics(int count) {
    ASSERT_NE(farm, nullptr);
    const Object* asic = hands::shopTypeByKey(*this, kEtherAsicKey);
    ASSERT_NE(asic, nullptr) << "the shop does not sell " << kEtherAsicKey;
    const double before = cash();
    ASSERT_TRUE(hands::buy(*this, {{asic, count}}));
    std::cout << "[latin_america] " << count << " ASICs for " << before - cash() << "\n";
    ASSERT_TRUE(hands::goToFacility(*this, *farm));
    for (int i = 0; i < count; i++)
      ASSERT_NE(hands::placeFromGarage(*this, *farm, *asic), nullptr) << i << " " << world().mouseHints.message;
    ASSERT_TRUE(runWatchingThePhone(
        [&] {
          for (Item* placed : etherAsics())
            if (awaitsSetUp(*farm, *placed)) return false;
          return true;
        },
        4000))
        << "the ASICs are never set up: " << (farm->people.empty() ? std::string("nobody there") : farm->people.front()->error)
        << "; it is " << today().asString();
    hands::pause(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, *farm));
    std::string messages;
    ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "ETH", &messages)) << messages;
    hands::closeFacilityWindow(*this);
    ASSERT_TRUE(hands::goToFacility(*this, *room));
  }
  // Every ASIC of the rented place mining Ether.
  bool allAsicsMine() {
    for (Item* asic : etherAsics())
      if (asic->mining.miningTarget != "ETH") return false;
    return !etherAsics().empty();
  }

  // The detective's first demand read and paid: his thanks and next year's larger demand.
  ScenarioPlanTable demandPaidPlan() {
    return {
        {"Top speed to the sixth of December: the detective asks for his yearly money",
         [&] { ASSERT_NO_FATAL_FAILURE(readTheDetective()); },
         [&] { return demand() != nullptr && detectiveReplies == 7; },
         ""},
        {"Pay him: his thanks at once, next year's demand set for the sixth of December",
         [&] {
           PhoneContact& detective = contact(contactDetective);
           const double before = cash();
           clickOption(demand());
           EXPECT_NEAR(cash(), before - kFirstDemandUSD, 0.01);
           for (int i = 0; i < 200 && (contactTyping(detective) || detective.history.back()->fromPlayer); i++) frames(1);
         },
         [&] {
           const PhoneContact& detective = contact(contactDetective);
           if (company().scenario.ramirezPaidYear != 2017 || detective.events.size() != 1) return false;
           const PhoneContactEvent& next = detective.events.front();
           const PhoneMessage* line = next.firstMessage;
           return next.datum == static_cast<double>(makeTime(2018, 12, 6, 10, 0, 0)) && line &&
                  line->replies.size() == 1 && line->replies.front()->type == msgPayment &&
                  line->replies.front()->cash == 2 * kFirstDemandUSD && !detective.history.back()->fromPlayer;
         },
         "latin_america_paid_06_thanks"},
    };
  }

  // Continued from the save: no arrest at the year's end; a scout and two advanced chemists hired; Ether ASICs
  // bought, placed and set to mine; two workstations with PCs; the chemists set to Chemistry Expert; a month.
  ScenarioPlanTable chemistsPlan() {
    return {
        {"Continue from the menu: next year's demand kept in the save",
         [&] {
           ASSERT_NO_FATAL_FAILURE(continueLeg());
           frames(5);
         },
         [&] {
           const PhoneContact& detective = contact(contactDetective);
           if (detective.events.size() != 1 || !detective.events.front().firstMessage) return false;
           const PhoneContactEvent& next = detective.events.front();
           const auto& replies = next.firstMessage->replies;
           return today().year() == 2017 && today().month() == 12 && company().scenario.ramirezPaidYear == 2017 &&
                  next.datum == static_cast<double>(makeTime(2018, 12, 6, 10, 0, 0)) && replies.size() == 1 &&
                  replies.front()->cash == 2 * kFirstDemandUSD && replies.front()->special == 1 && running(goalSubstanceAnalysis);
         },
         ""},
        {"Top speed past the twenty-sixth of December: no arrest",
         [&] {
           ASSERT_TRUE(runWatchingThePhone([&] { return today().year() == 2017 && today().month() == 12 && today().day() >= 28; }, 4000));
         },
         [&] { return !company().isInJail() && company().scenario.jailMask == 0 && !world().messageBox.isVisible(); },
         "latin_america_paid_07_no_arrest"},
        {"Rent the cheapest place on the market for the ASICs (their 60 dB would keep the chemists from studying)",
         [&] {
           ASSERT_TRUE(hands::openRealEstate(*this));
           const Facility* cheapest = nullptr;
           for (const auto& offer : company().buildings.realEstateOffers)
             if (offer->building.rentUSD > 0 && (!cheapest || offer->building.rentUSD < cheapest->building.rentUSD)) cheapest = offer.get();
           ASSERT_NE(cheapest, nullptr);
           std::cout << "[latin_america] cash " << cash() << ", the cheapest rent " << cheapest->building.rentUSD
                     << " a month, its floor's dust " << static_cast<int>(Tile::getTileDustFactor(cheapest->building.initialTileType))
                     << "%\n";
           key(SDLK_ESCAPE);
           farm = hands::rentFacility(*this, [&](const Facility& offer) { return &offer == cheapest; }, "Ether");
           ASSERT_NE(farm, nullptr) << world().mouseHints.message;
         },
         [&] { return farm && company().getCurrentFacility() == farm && farm->building.isPlayerRenting; },
         ""},
        {"Hire a scout with basic scouting there (the advanced candidates show); he sets the machines up",
         [&] {
           const std::vector<Person*> hired = hands::hire(*this, {skillScoutingBasic}, 1);
           ASSERT_EQ(hired.size(), 1u) << world().mouseHints.message;
         },
         [&] {
           return company().getScoutingSkillLevel() >= 1 && farm->people.size() == 1 && !farm->people.front()->isFounder();
         },
         ""},
        {"Buy Ether ASICs, place them on its floor and set them to mine Ether from the facility window",
         [&] {
           std::cout << "[latin_america] cash before the ASICs " << cash() << "\n";
           const Object* asic = hands::shopTypeByKey(*this, kEtherAsicKey);
           ASSERT_NE(asic, nullptr) << "the shop does not sell " << kEtherAsicKey;
           ASSERT_TRUE(hands::buy(*this, {{asic, kEtherAsics}}));
           std::cout << "[latin_america] cash after the ASICs " << cash() << "\n";
           for (int i = 0; i < kEtherAsics; i++)
             ASSERT_NE(hands::placeFromGarage(*this, *farm, *asic), nullptr) << i << " " << world().mouseHints.message;
           ASSERT_TRUE(runWatchingThePhone(
               [&] {
                 for (Item* placed : etherAsics())
                   if (awaitsSetUp(*farm, *placed)) return false;
                 return true;
               },
               4000));
           hands::pause(*this);
           ASSERT_TRUE(hands::openFacilityWindow(*this, *farm));
           std::string messages;
           ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "ETH", &messages)) << messages;
           hands::closeFacilityWindow(*this);
           ASSERT_TRUE(hands::goToFacility(*this, *room));
           frames(2);
         },
         [&] {
           return static_cast<int>(etherAsics().size()) == kEtherAsics && etherRateTHs() > 0 && company().getCurrentFacility() == room;
         },
         "latin_america_paid_08_asics"},
        {"Hire two advanced chemists in the start room",
         [&] {
           chemists = hands::hire(*this, {skillChemAdvanced}, kChemists);
           ASSERT_EQ(static_cast<int>(chemists.size()), kChemists) << world().mouseHints.message;
         },
         [&] { return static_cast<int>(hands::employeesWith(*this, skillChemAdvanced).size()) >= kChemists; },
         "latin_america_paid_09_chemists"},
        {"Buy two deluxe workstations, place them, and put a PC with its system on each",
         [&] {
           const std::vector<Item*> desks = buyAndPlaceDesks(kChemists);
           ASSERT_EQ(static_cast<int>(desks.size()), kChemists);
           for (Item* desk : desks) ASSERT_NO_FATAL_FAILURE(equipDesk(*desk));
         },
         nullptr,
         "latin_america_paid_10_workstations"},
        {"Set each chemist to learn Chemistry Expert",
         [&] {
           for (Person* chemist : chemists) ASSERT_TRUE(hands::setResearchTarget(*this, *chemist, skillChemExpert));
         },
         nullptr,
         ""},
        {"To the first of February at top speed: the chemists study at their workstations, the ASICs mine Ether, which is sold",
         [&] {
           while (today().year() == 2017 || today().month() < 2) ASSERT_NO_FATAL_FAILURE(aMonthOfStudy());
         },
         [&] {
           bool all = true;
           for (Person* chemist : chemists) {
             const double progress = chemist->getSkillResearchProgress(skillChemExpert);
             if (chemist->currentResearch != skillChemExpert || progress <= 0) all = false;
             std::cout << "  " << chemist->name << ": research " << chemist->currentResearch << ", progress " << progress
                       << " s, shift " << chemist->shift << ", job " << chemist->currentJobType << ", " << chemist->error << "\n";
           }
           return all && cash() > 0 && ether().totalMined > 0;
         },
         "latin_america_paid_11_studying"},
        {"The goals window: the objective is not revealed yet",
         [&] {
           ASSERT_TRUE(hands::openGoals(*this));
           frames(30);
           shot("latin_america_paid_12_goals");
           ASSERT_TRUE(hands::closeGoals(*this));
         },
         [&] { return !running(goalObjective) && running(goalSubstanceAnalysis) && !world().scenarioGoalsUI.isVisible(); },
         ""},
    };
  }

  // The Ether of January reinvested in ASICs; month after month to December.
  ScenarioPlanTable studyPlan() {
    return {
        {"Continue from the menu: the chemists and the ASICs as they were",
         [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] {
           return static_cast<int>(chemists.size()) == kChemists && static_cast<int>(etherAsics().size()) == kEtherAsics &&
                  allAsicsMine();
         },
         ""},
        {"The January Ether reinvested: as many more ASICs as the cash buys, a reserve kept",
         [&] {
           asicsBefore = static_cast<int>(etherAsics().size());
           const int more = static_cast<int>((cash() - kReserveUSD) / kAsicPriceGuessUSD);
           ASSERT_GT(more, 0) << "cash " << cash();
           ASSERT_NO_FATAL_FAILURE(addEtherAsics(more));
         },
         [&] { return static_cast<int>(etherAsics().size()) > asicsBefore && allAsicsMine() && cash() > 0; },
         "latin_america_study_13_more_asics"},
        {"A month of the larger farm",
         [&] { ASSERT_NO_FATAL_FAILURE(aMonthOfStudy()); },
         [&] { return today().month() == 3 && cash() > 0; },
         ""},
        {"Month after month to December: the chemists study, the Ether is sold",
         [&] {
           while (!(today().year() == 2018 && today().month() == 12)) ASSERT_NO_FATAL_FAILURE(aMonthOfStudy());
         },
         [&] { return !company().isInJail() && cash() > 0 && today().month() == 12; },
         "latin_america_study_14_december"},
    };
  }

  // The detective's second demand is more than the company holds: left unpaid, the arrest on the 26th; from the
  // prison the company runs on, and the first chemists finish Chemistry Expert.
  ScenarioPlanTable prisonPlan() {
    return {
        {"Continue from the menu in December",
         [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return today().year() == 2018 && today().month() == 12 && !company().isInJail(); },
         ""},
        {"Top speed to the sixth of December: the detective's second demand, twice the first, is read",
         [&] {
           PhoneContact& detective = contact(contactDetective);
           ASSERT_EQ(detective.events.size(), 1u);
           const double due = detective.events.front().datum;
           const auto onHim = [&] {
             return phone().screen == screenContacts || (phone().screen == screenMessages && phone().currentContact == &detective);
           };
           ASSERT_TRUE(runWatchingThePhone([&] { return company().datum >= due && world().isPhoneShown() && onHim(); }, 6000,
                                           [&] { return company().datum >= due && onHim(); }))
               << "no second demand; it is " << today().asString() << ", the phone on screen " << phone().screen;
           for (int i = 0; i < 60 && phone().openProgress > 0; i++) frames(1);
           if (phone().currentContact != &detective || phone().screen != screenMessages) {
             const SDL_Point row = findPoint(phone().screenRect, 8, [&] { return phone().hoveredContact == &detective; });
             ASSERT_GE(row.x, 0);
             press(SDL_BUTTON_LEFT, row);
           }
           for (int i = 0; i < 600 && !demand(); i++) frames(1);
           std::cout << "[latin_america] " << today().asString() << ": the detective asks for "
                     << (demand() ? demand()->cash : 0) << " with " << cash() << " in hand\n";
         },
         [&] {
           const PhoneMessage* pay = demand();
           return today().year() == 2018 && today().month() == 12 && today().day() == 6 && pay &&
                  pay->cash == 2 * kFirstDemandUSD && pay->special == 1 && phone().currentContact == &contact(contactDetective);
         },
         "latin_america_prison_15_second_demand"},
        {"More than the company holds: the demand is left unpaid",
         [&] { ASSERT_NO_FATAL_FAILURE(closeThePhone()); },
         [&] { return demand() != nullptr && cash() < demand()->cash && company().scenario.ramirezPaidYear == 2017; },
         ""},
        {"Top speed to the twenty-sixth of December: arrested, though paid once",
         [&] {
           ASSERT_TRUE(runWatchingThePhone([&] { return world().messageBox.isVisible(); }, 6000)) << "no arrest; it is " << today().asString();
           for (int i = 0; i < 60 && world().messageBox.zoom.zoomProgress < 1; i++) frames(1);
           frames(2);
         },
         [&] {
           const ScenarioState& state = company().scenario;
           return today().month() == 12 && today().day() == 26 && company().isInJail() && state.ramirezPaidYear == 2017 &&
                  world().messageBox.title == "You have been arrested" && contact(contactDetective).events.empty();
         },
         "latin_america_prison_16_arrested"},
        {"Close the message; month after month in prison: the first two chemists finish Chemistry Expert",
         [&] {
           ASSERT_NO_FATAL_FAILURE(closeMessageBox());
           for (int month = 0; month < 4 && !(chemists.at(0)->hasSkill(skillChemExpert) && chemists.at(1)->hasSkill(skillChemExpert));
                month++)
             ASSERT_NO_FATAL_FAILURE(aMonthOfStudy());
         },
         [&] {
           return company().isInJail() && chemists.at(0)->hasSkill(skillChemExpert) && chemists.at(1)->hasSkill(skillChemExpert) &&
                  static_cast<int>(hands::employeesWith(*this, skillChemExpert).size()) == kChemists && running(goalChemists) &&
                  running(goalSubstanceAnalysis);
         },
         "latin_america_prison_17_chemistry_experts"},
    };
  }
};

TEST_F(LatinAmericaPaid, DISABLED_DemandPaid) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : demandPaidPlan()) plan.push_back(std::move(step));
  runPlan(*this, "latin_america_paid", plan);
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
  if (!HasFailure()) saveExitAndKeep("LatinAmericaDemandPaid");
}

TEST_F(LatinAmericaPaid, DISABLED_Chemists) {
  runPlan(*this, "latin_america_chemists", chemistsPlan());
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
  if (!HasFailure()) saveExitAndKeep("LatinAmericaChemists");
}

TEST_F(LatinAmericaPaid, DISABLED_Study) {
  runPlan(*this, "latin_america_study", studyPlan());
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
  if (!HasFailure()) saveExitAndKeep("LatinAmericaStudy");
}

TEST_F(LatinAmericaPaid, DISABLED_Prison) {
  runPlan(*this, "latin_america_prison", prisonPlan());
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
  if (!HasFailure()) saveExitAndKeep("LatinAmericaPrison");
}

}  // namespace latin_america_test
