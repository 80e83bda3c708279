// Latin America with the detective paid every year, to the win, in legs (each leg continues the save the leg
// before it kept): the bank's loan put into Ether and the first demand paid; the laboratory of chemists at storage
// workstations; 2018 with the coins traded on their swings, the second demand paid and Litecoin bought at its low;
// the research, the Litecoin sold at its peak; the substance analysis, the anti-drug drug, the third and fourth
// demands and the win.
#include "core/app/scenarios/LatinAmericaPaidPlayer.h"
#include "objects/context/GoalIds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace latin_america_test {

// The legs in order: each continues from the save of the one before (kept under "LatinAmerica" + leg).
const char* const kPaidLegs[] = {"DemandPaid", "Scouting", "TheYear2018", "SecondDemand", "TheResearch", "TheYear2019", "TheYear2020",
                                 "TheCure"};

class LatinAmericaPaid : public LatinAmericaPaidPlayer {
protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string leg = test.substr(test.find('_') + 1);
    for (size_t i = 1; i < std::size(kPaidLegs); i++)
      if (leg == kPaidLegs[i]) {
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(std::string("LatinAmerica") + kPaidLegs[i - 1]));
      }
    LatinAmericaPaidPlayer::SetUp();
    useAchievementStore();
  }
  void keep(const std::string& leg) {
    report("leg end");
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
    if (!HasFailure()) saveExitAndKeep("LatinAmerica" + leg);
  }

  // The bank's loan and the cash put into Ether before its winter rise; the detective's first demand paid from it.
  ScenarioPlanTable demandPaidPlan() {
    return {
        {"The eBank's largest loan signed (twice the best cash the company has held)",
         [&] { ASSERT_NO_FATAL_FAILURE(takeLoan()); },
         [&] { return company().finance.loan > 120000 && cash() > 180000; },
         ""},
        {"Ether bought on the coin market with the cash above the month's reserve",
         [&] { ASSERT_NO_FATAL_FAILURE(buyWithCash("ETH", kReserveUSD)); },
         [&] { return held("ETH") > 400 && cash() < 2 * kReserveUSD && today().month() == 11; },
         "latin_america_paid_07_ether"},
        {"Top speed to the sixth of December: the detective asks for his yearly money",
         [&] { ASSERT_NO_FATAL_FAILURE(readTheDetective()); },
         [&] { return demand() != nullptr && demand()->cash == kFirstDemandUSD && detectiveReplies == 7; },
         ""},
        {"Ether sold for the demand; he is paid: his thanks at once, next year's demand set for the sixth of December",
         [&] { ASSERT_NO_FATAL_FAILURE(payTheDetective()); },
         [&] {
           const PhoneContact& detective = contact(contactDetective);
           if (company().scenario.ramirezPaidYear != 2017 || detective.events.size() != 1) return false;
           const PhoneContactEvent& next = detective.events.front();
           const PhoneMessage* line = next.firstMessage;
           return next.datum == static_cast<double>(makeTime(2018, 12, 6, 10, 0, 0)) && line && line->replies.size() == 1 &&
                  line->replies.front()->type == msgPayment && line->replies.front()->cash == demandOfYear(2018) &&
                  !detective.history.back()->fromPlayer && held("ETH") > 300;
         },
         "latin_america_paid_08_thanks"},
    };
  }

  // The laboratory: a rented place, managers and a scout, the chemists the scout finds, their workstations,
  // the research bonuses, the three work shifts and the studies; then past the detective's deadline.
  ScenarioPlanTable scoutingPlan() {
    return {
        {"Continue from the menu: next year's demand kept in the save",
         [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] {
           const PhoneContact& detective = contact(contactDetective);
           return company().scenario.ramirezPaidYear == 2017 && detective.events.size() == 1 && held("ETH") > 300 &&
                  running(goalSubstanceAnalysis);
         },
         ""},
        {"Rent a laboratory with room for the workstations; some Ether sold for it",
         [&] {
           ASSERT_NO_FATAL_FAILURE(sellFor("ETH", 60000));
           lab = hands::rentFacility(*this, [](const Facility& offer) { return offer.building.indoorTiles >= kLabTiles; }, "Lab");
           ASSERT_NE(lab, nullptr) << world().mouseHints.message;
           std::cout << "[latin_america] the lab: " << lab->getWidth() << " x " << lab->getHeight() << ", " << lab->building.indoorTiles
                     << " tiles indoors, rent " << lab->building.rentUSD << ", door " << lab->door.x << "," << lab->door.y
                     << ", places " << hands::deskPlaces(*lab).size() << "\n";
         },
         [&] { return lab && company().getCurrentFacility() == lab && hands::deskPlaces(*lab).size() >= size_t(kDesks); },
         ""},
        {"Hire a manager, a scout with basic scouting, then the other managers: one for every ten employees",
         [&] {
           ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
           ASSERT_EQ(hands::hire(*this, {skillScoutingBasic}, 1).size(), 1u) << world().mouseHints.message;
           ASSERT_EQ(hands::hire(*this, {skillManagementB}, kManagers - 1).size(), size_t(kManagers - 1)) << world().mouseHints.message;
         },
         [&] { return company().getScoutingSkillLevel() >= 1; },
         ""},
        {"Hire the chemists the scout finds: the advanced ones, then those with basic chemistry",
         [&] {
           EXPECT_EQ(hands::hire(*this, {skillChemAdvanced}, kAdvancedChemists).size(), size_t(kAdvancedChemists)) << world().mouseHints.message;
           EXPECT_EQ(hands::hire(*this, {skillChemBasic}, kBasicChemists).size(), size_t(kBasicChemists)) << world().mouseHints.message;
         },
         [&] { return knowing(skillChemAdvanced) >= kAdvancedChemists && chemistsNow().size() >= size_t(kAdvancedChemists + kBasicChemists); },
         "latin_america_paid_09_chemists"},
        {"Ten deluxe workstations in the laboratory, each with a research PC of thirty-one 4 TB solid-state drives",
         [&] {
           ASSERT_NO_FATAL_FAILURE(sellFor("ETH", 200000));
           const std::vector<Item*> desks = placeDesks(kDesks);
           ASSERT_EQ(static_cast<int>(desks.size()), kDesks) << world().mouseHints.message;
           for (Item* desk : desks) ASSERT_NO_FATAL_FAILURE(storagePcOnto(*desk));
         },
         [&] { return static_cast<int>(hands::desksIn(*lab).size()) == kDesks && marked(goalHugeStorage); },
         "latin_america_paid_10_workstations"},
        {"WinOS installed on every PC of the laboratory; every drive set to the molecular simulation",
         [&] {
           ASSERT_NO_FATAL_FAILURE(installWindowsInLab());
           ASSERT_TRUE(play([&] {
             for (Item* desk : hands::desksIn(*lab))
               for (Item* pc : desk->contents)
                 if (!hands::hasSystem(*pc)) return false;
             return true;
           }, 4000)) << "the systems are never installed";
           ASSERT_NO_FATAL_FAILURE(simulateInLab());
         },
         [&] { return storageDesks() == kDesks; },
         ""},
        {"The research bonuses: a plant, a refrigerator, a bookcase and a painting",
         [&] {
           for (const char* key : {"plant", "freezer", "bookcase", "pictureRed"}) EXPECT_TRUE(hands::furnish(*this, *lab, key)) << key << ": " << world().mouseHints.message;
         },
         [&] { return lab->getResearchBonus() > 0.15; },
         ""},
        {"The chemists spread over the three work shifts; each set to study the chemistry he lacks",
         [&] {
           ASSERT_NO_FATAL_FAILURE(spreadShifts());
           ASSERT_NO_FATAL_FAILURE(tendStudies());
         },
         [&] { return !chemistIdle(); },
         ""},
        {"Top speed past the twenty-sixth of December: no arrest; the chemists study",
         [&] {
           ASSERT_TRUE(hands::playToDate(*this, hands::dateAt(2017, 12, 28, 12),
                                         [this](const auto& reached) { return play(reached, 400000); }));
         },
         [&] {
           int studying = 0;
           for (Person* chemist : chemistsNow()) studying += chemist->getSkillResearchProgress(chemist->currentResearch) > 0;
           return !company().isInJail() && company().scenario.jailMask == 0 && studying >= 15;
         },
         "latin_america_paid_11_studying"},
    };
  }

  // The first half of 2018: the Ether sold at its peak of the fifth of February, the coins traded on their spring
  // swings, Monero bought before its summer rise; the chemists back on the market hired month by month up to thirty.
  ScenarioPlanTable year2018Plan() {
    return {
        {"Continue from the menu: the laboratory, its chemists and its storage workstations as they were",
         [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return lab && storageDesks() == kDesks && chemistsNow().size() >= 20u && !chemistIdle(); },
         ""},
        {"Month after month to the fifth of February 2018 at ten, the Ether's highest price: all of it sold",
         [&] { ASSERT_TRUE(playMonthsTo(2018, 2, 5)); },
         [&] { return today().month() == 2 && held("ETH") < 0.01 && cash() > 100000; },
         "latin_america_2018_12_ether_sold"},
        {"Month after month to July: Litecoin, Ether, Monero and Bitcoin traded on their spring swings, Monero bought "
         "on the twenty-third of June; the chemists study, those back on the market are hired",
         [&] { ASSERT_TRUE(playMonthsTo(2018, 7, 1)); },
         [&] { return knowing(skillChemAdvanced) >= 20 && held("XMR") > 100 && !company().isInJail(); },
         "latin_america_2018_13_july"},
    };
  }

  // The second half of 2018: Monero sold on the seventeenth of July, the coins traded on their autumn swings;
  // the detective's second demand paid in December; Litecoin bought at its low of the twentieth of December.
  ScenarioPlanTable secondDemandPlan() {
    return {
        {"Continue from the menu in July", [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return lab && today().year() == 2018 && today().month() == 7; }, ""},
        {"Month after month to the twentieth of December: the coins traded on their days, the detective's second "
         "demand paid when it comes, Litecoin bought",
         [&] { ASSERT_TRUE(playMonthsTo(2018, 12, 20)); },
         [&] { return company().scenario.ramirezPaidYear == 2018 && !company().isInJail() && held("LTC") > 1000; },
         "latin_america_lab_14_litecoin"},
        {"Top speed past the twenty-sixth of December: no arrest",
         [&] {
           ASSERT_TRUE(hands::playToDate(*this, hands::dateAt(2018, 12, 28, 12),
                                         [this](const auto& reached) { return play(reached, 400000); }));
         },
         [&] { return !company().isInJail() && company().scenario.jailMask == 0; },
         ""},
    };
  }

  // 2019: the chemistry experts research the substance analysis at the storage workstations; the Litecoin sold at
  // its peak of the twenty-sixth of June.
  ScenarioPlanTable researchPlan() {
    return {
        {"Continue from the menu at the year's end", [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return lab && held("LTC") > 100; }, ""},
        {"Month after month to the twenty-sixth of June 2019: the experts research the substance analysis; the "
         "Litecoin sold",
         [&] { ASSERT_TRUE(playMonthsTo(2019, 6, 27)); },
         [&] { return knowing(skillChemExpert) >= 20 && held("LTC") < 0.01 && cash() > 300000; },
         "latin_america_research_16_litecoin_sold"},
    };
  }

  // The rest of 2019: the substance analysed, the doctor's third thread, the anti-drug drug researched; the
  // detective's third demand paid in December.
  ScenarioPlanTable year2019Plan() {
    return {
        {"Continue from the menu in June", [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return lab && today().year() == 2019; }, ""},
        {"Top speed until the substance is analysed: the doctor's third thread hands the anti-drug drug",
         [&] { ASSERT_TRUE(play([&] { return running(goalAntiDrug) && !chemistIdle(); }, 400000)); },
         [&] { return company().companyHasTech(techSubstanceAnalysis) && running(goalLatinAmerica) && running(goalAntiDrug); },
         "latin_america_2019_17_anti_drug"},
        {"The goals window: the anti-drug drug's card and the company's progress",
         [&] {
           ASSERT_TRUE(hands::openGoals(*this));
           frames(30);
           shot("latin_america_2019_18_goals");
           ASSERT_TRUE(hands::closeGoals(*this));
         },
         nullptr, ""},
        {"Month after month to the end of December: the detective's third demand paid",
         [&] { ASSERT_TRUE(playMonthsTo(2019, 12, 28)); },
         [&] { return company().scenario.ramirezPaidYear == 2019 && !company().isInJail(); },
         "latin_america_2019_19_december"},
    };
  }

  // 2020: the anti-drug drug researched month after month; the detective's fourth demand paid in December.
  ScenarioPlanTable year2020Plan() {
    return {
        {"Continue from the menu at the year's end", [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return lab && running(goalLatinAmerica); }, ""},
        {"Month after month to the end of December 2020: the research goes on, the detective's fourth demand paid",
         [&] { ASSERT_TRUE(playMonthsTo(2020, 12, 28)); },
         [&] { return company().scenario.ramirezPaidYear == 2020 && !company().isInJail() && running(goalLatinAmerica); },
         "latin_america_2020_20_december"},
    };
  }

  // The anti-drug drug researched: the scenario won, its achievement and the scenario-complete window.
  ScenarioPlanTable curePlan() {
    return {
        {"Continue from the menu at the year's end", [&] { ASSERT_NO_FATAL_FAILURE(continueLeg()); },
         [&] { return running(goalLatinAmerica); }, ""},
        {"Top speed until the anti-drug drug is researched",
         [&] { ASSERT_TRUE(play([&] { return company().companyHasTech(techAntidrug); }, 600000)); },
         [&] { return company().companyHasTech(techAntidrug); },
         ""},
        {"The win: the achievement, and the game paused under the scenario-complete window",
         [&] {
           // The research's last running frame ended the goals and opened the scenario-complete page.
           for (int i = 0; i < 600 && !(world().pauseWindow.contentShown() && world().pauseWindow.countdown() < 1.0f); i++) frames(1);
         },
         [&] {
           return achievementStore->hasAchievement("LA") && world().pauseWindow.isVisible() &&
                  world().pauseWindow.page() == PausePage::scenarioComplete && !running(goalLatinAmerica);
         },
         "latin_america_cure_21_won"},
    };
  }
};

TEST_F(LatinAmericaPaid, DISABLED_DemandPaid) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : demandPaidPlan()) plan.push_back(std::move(step));
  runPlan(*this, "latin_america_paid", plan);
  keep("DemandPaid");
}

TEST_F(LatinAmericaPaid, DISABLED_Scouting) {
  runPlan(*this, "latin_america_scouting", scoutingPlan());
  keep("Scouting");
}

TEST_F(LatinAmericaPaid, DISABLED_TheYear2018) {
  runPlan(*this, "latin_america_2018", year2018Plan());
  keep("TheYear2018");
}

TEST_F(LatinAmericaPaid, DISABLED_SecondDemand) {
  runPlan(*this, "latin_america_lab", secondDemandPlan());
  keep("SecondDemand");
}

TEST_F(LatinAmericaPaid, DISABLED_TheResearch) {
  runPlan(*this, "latin_america_research", researchPlan());
  keep("TheResearch");
}

TEST_F(LatinAmericaPaid, DISABLED_TheYear2019) {
  runPlan(*this, "latin_america_2019", year2019Plan());
  keep("TheYear2019");
}

TEST_F(LatinAmericaPaid, DISABLED_TheYear2020) {
  runPlan(*this, "latin_america_2020", year2020Plan());
  keep("TheYear2020");
}

TEST_F(LatinAmericaPaid, DISABLED_TheCure) {
  runPlan(*this, "latin_america_cure", curePlan());
  report("the end");
  // Without the online store (a test run, an offline player) the game logs that the achievement stays local.
  for (const std::string& line : errorLines())
    if (line.find("achievement not saved to steam") == std::string::npos) ADD_FAILURE() << "the log has an error line: " << line;
}

}  // namespace latin_america_test

