// The Middle East scenario played from the selection screen through pushed events only: the father's budget and his
// profit test, the doctor's call that ends the father's story (the Rightful Heir thread), the doctor's research
// goal; then, in legs, the researchers, their studies, the aging suppressant, human testing paid for by an Ether
// mine, and the win. Shots go to <build>/screen-shots/middle_east_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/scenarios/MiddleEastHands.h"
#include "core/app/scenarios/MiddleEastMine.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/FacilityStats.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"
#include "objects/windows/SettingsUI.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace middle_east_run {

using namespace story_phone_hands;

constexpr double kStartCash = 1000000;
constexpr double kFathersBudget = 250000;
// The doctor's call comes at 2015-06-02 07:00, four weeks after the start: a little more than that at top speed.
constexpr int kFramesToTheCall = 4000;

// Fixture shared by the short opening test and the legs: it names the two story contacts and wraps
// the goal test, and openingPlan builds the steps both run first. Each plan row holds a
// description, an action, a check or nullptr, and the name of its shot (empty for none).
class MiddleEastRun : public PlayThroughRig {
protected:
  // Takes the scenario's first contact as the father and the second as the doctor; at() throws
  // std::out_of_range while the list is shorter, so both are only usable once the region has
  // started and created its contacts.
  PhoneContact& father() { return *world().globalState.scenario.contacts.at(0); }
  PhoneContact& doctor() { return *world().globalState.scenario.contacts.at(1); }
  // True while the goal of this type is running; the checks use its negation to see a goal end.
  bool runs(int type) { return challengeRuns(*this, type); }

  // The first part of the story, shared by the opening and the full run.
  ScenarioPlanTable openingPlan() {
    // Each step's check runs after its action; the cash checks compare for equality, so any
    // spending in the opening breaks them (1,000,000 at the start, 1,250,000 once the father's
    // budget is paid).
    return {
        {"Start the Middle East from the selection screen",
         [this] {
           // The clock and typing settings are made before the region starts, so the whole story
           // is played under them.
           useSteppedClock(40);
           frames(3);
           setFastTyping(*this);
           startRegion(*this, regionMiddleEast);
         },
         [this] {
           // The father's thread is open first and the doctor is still inactive, so the later call
           // can be seen as the doctor becoming active.
           return world().isPhoneShown() && phone().currentContact == &father() && !doctor().active &&
                  world().globalState.getLocalCash() == kStartCash;
         },
         ""},
        {"Answer the father's thread: his budget and the profit test",
         [this] { EXPECT_EQ(readToTheEnd(*this, father()), 9); },
         [this] {
           // Both father goals must be running and nothing left to answer; the cash must have
           // grown by exactly the budget.
           return runs(goalProfitable) && runs(goalHeir) && !playerToAnswer(father()) &&
                  world().globalState.getLocalCash() == kStartCash + kFathersBudget;
         },
         "middle_east_01_father"},
        {"Run to the doctor's call: the father's story ends with the Rightful Heir thread",
         [this] {
           // The phone is closed before running, and runUntil gives up after kFramesToTheCall
           // frames if the doctor never calls or either father goal still runs.
           closePhone();
           ASSERT_TRUE(runUntil([this] { return doctor().active && !runs(goalProfitable) && !runs(goalHeir); }, kFramesToTheCall))
               << "no call by " << today().asString();
         },
         [this] {
           // Being absent from the running goals is not enough here: both must also be recorded as
           // completed, and the call must land on the second of June.
           const auto& done = world().globalState.scenario.challengeCompleted;
           return done.count(goalProfitable) && done.count(goalHeir) && today().month() == 6 && today().day() == 2 &&
                  !playerToAnswer(father()) && !contactTyping(father());
         },
         ""},
        {"Answer the doctor's thread: the aging suppressant research",
         [this] {
           // The conversation has to be opened by hand since the phone was closed for the run.
           ASSERT_TRUE(hands::openConversation(*this, doctor())) << "the doctor's conversation does not open";
           // readToTheEnd returns a count that is pinned here, so a change in the doctor's thread
           // length fails this step while its goals may still pass.
           EXPECT_EQ(readToTheEnd(*this, doctor()), 16);
         },
         [this] {
           // The thread must have started its research goals, put the MSIM coin on the market and
           // added molecular biology to the scenario, while the Middle East objective itself stays
           // hidden.
           return runs(goalAgingSuppressant) && runs(goalElixir) && runs(goalBiologists) && !runs(goalMiddleEast) &&
                  world().globalState.coinMarket.getCoin("MSIM") != nullptr &&
                  world().globalState.isSkillInScenario(skillBiologyExpert);
         },
         "middle_east_02_doctor"},
        {"The goals window: the objective is not revealed yet",
         [this] {
           // The goals window is opened from the HUD button; its body starts as goalsBodyNone, so
           // up to sixty frames are run until it picks a body, then two more before the shot.
           closePhone();
           clickHud("Scenario Target");
           for (int i = 0; i < 60 && world().scenarioGoalsUI.shownBody == goalsBodyNone; i++) frames(1);
           frames(2);
         },
         [this] { return world().scenarioGoalsUI.isOpen() && world().scenarioGoalsUI.shownBody == goalsBodyNotYet; },
         "middle_east_03_goals"},
    };
  }
};

// The long run to the win, in legs that each continue from the save the leg before kept. The route: a staff of
// thirty researchers (ten advanced chemists, ten human biologists, ten biologists) in three work shifts at ten
// deluxe workstations, each workstation's PC carrying 38 TB of solid state storage; the researchers learn the
// chemistry and biology they lack up to molecular biology, research the aging suppressant on the storage's
// molecular simulation, then human testing with forty test subjects hired, whose wages (paid around the clock) an
// Ether mine in a rented place of its own pays.
const std::vector<int> kCourse = {skillChemBasic, skillChemAdvanced, skillBiologyBasic, skillBiologyAdvanced, skillBiologyExpert};
// Who is hired for the research: the skill each group brings (the biologists are those without human biology).
struct ResearchGroup {
  // A skill constant the hire filter asks for.
  int skill;
  // How many of this group are hired; the three counts sum to kResearchers.
  int count;
};
// Hired in this order, ten each: 10 + 10 + 10 = 30. researchers() recognises the hires only by
// basic chemistry or basic biology, so every group must bring one of them for the count of thirty
// to hold.
const ResearchGroup kResearchGroups[] = {
    {skillBiologyAdvanced, 10},
    {skillChemAdvanced, 10},
    {skillBiologyBasic, 10},
};
// Thirty researchers across three shifts make ten desks (30 / 3), each used by one researcher per
// shift.
constexpr int kResearchers = 30;
constexpr int kShifts = 3;
constexpr int kDesks = kResearchers / kShifts;
// Managers before the researchers come (one for every ten employees), and before the test subjects come.
constexpr int kManagersForResearch = 4;
// Raised from four to nine in the Testing leg, which hires only the difference.
constexpr int kManagersForTesting = 9;
// The test subjects' goal is checked against this count through getExpertCount.
constexpr int kTestSubjects = 40;
// The Ether mine: a rented place of at least this many tiles whose floor raises the dust at most this much.
constexpr int kMineTiles = 40;
// Compared with Tile::getTileDustFactor of the offer's floor, which the Ether leg prints as a
// percentage.
constexpr int kMineDust = 30;
// The win leg mines to this part of human testing, then runs to its end.
constexpr double kTestingAlmostDone = 0.98;
// The laboratory's least floor: ten workstations of two by two tiles with the aisles between them.
constexpr int kLabTiles = 100;
// Where the workstations stand in the laboratory (its floor is an L: twelve by six tiles, and six by six below
// its first half), in the order they are placed.
const SDL_Point kDeskPlaces[] = {{1, 1}, {4, 1}, {7, 1}, {10, 1}, {1, 4}, {4, 4}, {7, 4}, {10, 4}, {1, 7}, {4, 7}, {1, 10}, {4, 10}};
// The legs in order: each continues from the save of the one before.
const char* const kLegs[] = {"Staff", "Studies", "Biology", "Biologists", "Aging", "Testing", "Ether", "Won"};

// Runs the long route one leg per test, each leg saving its game for the next.
class MiddleEastLegs : public MiddleEastRun {
protected:
  // The leg's name is the test name after the first underscore: "DISABLED_Aging" gives "Aging",
  // fourth in kLegs, so the save kept as "Biologists" is restored.
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string leg = test.substr(test.find('_') + 1);
    for (size_t i = 1; i < std::size(kLegs); i++)
      if (leg == kLegs[i]) {
        // ASSERT_NO_FATAL_FAILURE returns from SetUp when the restore fails, so no leg goes on
        // without the game it continues; the restore comes before the base SetUp runs.
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(kLegs[i - 1]));
      }
    MiddleEastRun::SetUp();
    // Only the last leg checks the "ME" achievement, so only it gets the achievement store.
    if (leg == "Won") useAchievementStore();
  }

  // The facility the company is in now; after the laboratory is rented and entered, the
  // laboratory.
  Facility& room() { return *world().globalState.getCurrentFacility(); }
  GlobalState& company() { return world().globalState; }
  // The start room's deluxe desk and the PC standing on it (the first desk of the room).
  std::vector<Item*> desks() {
    std::vector<Item*> found;
    for (Item* item : room().items)
      if (item->type() && item->type()->subtype == stDesk) found.push_back(item);
    return found;
  }
  // The researchers: the employees who brought chemistry or biology.
  std::vector<Person*> researchers() {
    // A person with both basic skills is added once: the break leaves the skill loop at the first
    // match.
    std::vector<Person*> found;
    for (Person* person : hands::employees(*this))
      for (int skill : {skillChemBasic, skillBiologyBasic})
        if (person->hasSkill(skill)) {
          found.push_back(person);
          break;
        }
    return found;
  }
  // Counts the researchers holding the skill; the checks compare it with thirty or with two thirds
  // of thirty, i.e. 20.
  int knowing(int skill) {
    int count = 0;
    for (Person* person : researchers()) count += person->hasSkill(skill) ? 1 : 0;
    return count;
  }
  // Per-skill counts in course order, then one line for each researcher still studying something
  // other than molecular biology, with progress and error text.
  std::string studyReport() {
    std::ostringstream out;
    for (int skill : kCourse) out << " " << skill << ":" << knowing(skill);
    for (Person* person : researchers())
      if (person->currentResearch != skillNone && person->currentResearch != skillBiologyExpert)
        out << "\n    " << person->name << " shift " << person->shift << " studies " << person->currentResearch << " at "
            << person->getSkillResearchProgress(person->currentResearch) << " s; " << person->error;
    return out.str();
  }
  // The Molecular simulation hash rate (TB) of the workstation's PC.
  double storageOf(Item& desk) {
    // The coin the market lists for the Msim algorithm is looked up in the desk's hash rates; a
    // desk that mines nothing for it yields 0.
    const std::string coin = company().coinMarket.getCoinForAlgo("Msim");
    auto rate = desk.mining.hashRateCoinTHs.find(coin);
    return rate == desk.mining.hashRateCoinTHs.end() ? 0 : rate->second;
  }
  // The researchers at human testing and how far it has come.
  int testers() {
    // Counts researchers whose current target is human testing; the Testing leg needs at least 20.
    int count = 0;
    for (Person* person : researchers()) count += person->currentResearch == techHumanTesting ? 1 : 0;
    return count;
  }
  // Passed as the progress text to mineAndSell in the Ether and Won legs.
  std::string testingReport() {
    std::ostringstream out;
    out << ", human testing " << company().getCompanyTechProgress(techHumanTesting) * 100 << "% by " << testers() << ", ETH "
        << company().getTotalPlayerHR("ETH") << " TH/s";
    return out.str();
  }
  // Saves, exits and keeps the save under the leg's name, which the next leg's SetUp restores.
  void leaveLeg(const std::string& leg) { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(leg)); }
  // Runs the course at top speed until the month begins or every researcher knows the course.
  void studyUntil(int untilYear, int untilMonth) {
    // True from the first day of the target month on: studyUntil(2016, 3) is false through
    // February 2016, true in March 2016 and any time in 2017.
    const auto reached = [&] {
      return today().year() > untilYear || (today().year() == untilYear && today().month() >= untilMonth);
    };
    // studyTheCourse moves each researcher on to the next missing course skill; it stops when the
    // course is known or the date is reached.
    const bool learnt = hands::studyTheCourse(*this, researchers(), kCourse, 100000000, reached);
    // Either end is a pass; only running out of the frame bound without reaching the month fails.
    ASSERT_TRUE(learnt || reached()) << "by " << today().asString() << " learnt" << studyReport();
  }

  // Continues the opening: managers and scout, the laboratory, the researchers, shifts, desks,
  // research PCs, the system and the first week of study.
  ScenarioPlanTable staffPlan() {
    return {
        {"Hire a manager, a scout, then more managers: one for every ten employees",
         [this] {
           // The opening ends with the goals window open; it is closed before hiring.
           hands::closeGoals(*this);
           ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
           ASSERT_EQ(hands::hire(*this, {skillScoutingBasic}, 1).size(), 1u) << world().mouseHints.message;
           // Together with the first manager this makes four; with the scout and thirty
           // researchers the staff is 35.
           ASSERT_EQ(hands::hire(*this, {skillManagementB}, kManagersForResearch - 1).size(), size_t(kManagersForResearch - 1))
               << world().mouseHints.message;
         },
         [this] { return company().getScoutingSkillLevel() >= 1; },
         ""},
        {"Rent a laboratory large enough for the workstations and go there",
         [this] {
           // The first offer with at least kLabTiles indoor tiles is rented; the check then
           // expects exactly two facilities with the new one current.
           Facility* lab = hands::rentFacility(*this, [](const Facility& offer) { return offer.building.indoorTiles >= kLabTiles; });
           ASSERT_NE(lab, nullptr) << world().mouseHints.message;
           ASSERT_TRUE(hands::goToFacility(*this, *lab));
         },
         [this] { return company().buildings.facilities.size() == 2 && &room() == company().buildings.facilities.back().get(); },
         ""},
        {"Hire the thirty researchers the scout finds: human biologists, advanced chemists, biologists",
         [this] {
           // A group hired short of its count fails the step, naming the skill.
           for (const ResearchGroup& group : kResearchGroups) {
             const std::vector<Person*> hired = hands::hire(*this, {group.skill}, group.count);
             ASSERT_EQ(static_cast<int>(hired.size()), group.count) << group.skill << ": " << world().mouseHints.message;
           }
         },
         [this] { return static_cast<int>(researchers().size()) == kResearchers; },
         "middle_east_04_staff"},
        {"Spread the researchers over the three work shifts on their cards",
         [this] {
           // Researcher i goes to shift 1 + i % 3: 0 to 1, 1 to 2, 2 to 3, 3 to 1, giving ten per
           // shift; only those on another shift are changed.
           const std::vector<Person*> staff = researchers();
           for (size_t i = 0; i < staff.size(); i++)
             if (staff[i]->shift != 1 + static_cast<int>(i) % kShifts) {
               ASSERT_TRUE(hands::setShift(*this, *staff[i], 1 + static_cast<int>(i) % kShifts));
             }
         },
         nullptr,
         ""},
        {"Buy ten deluxe workstations and place them in the room",
         [this] {
           // The ten desks are bought into the garage, then placed one by one from it.
           const Object* desk = hands::shopTypeByKey(*this, "desk");
           ASSERT_NE(desk, nullptr);
           ASSERT_TRUE(hands::buy(*this, {{desk, kDesks}}));
           // Two by two, with an aisle on each side: the row along the door's wall stays free.
           int placed = 0;
           // Places that cannot be shown or placed are logged and skipped; the two spare places in
           // kDeskPlaces let two failures still reach ten.
           for (const SDL_Point at : kDeskPlaces)
             if (placed < kDesks && hands::viewTileRightOfPanels(*this, at.x, at.y) &&
                 hands::placeFromGarageAt(*this, *desk, at.x, at.y)) {
               placed++;
             } else if (placed < kDesks) {
               std::cout << "  no workstation at " << at.x << "," << at.y << "\n";
             }
           ASSERT_EQ(placed, kDesks) << world().mouseHints.message;
         },
         [this] { return static_cast<int>(desks().size()) == kDesks; },
         "middle_east_05_desks"},
        {"On each new workstation a research PC with 19 SSDs of 2 TB, started from the workstation's menu",
         [this] {
           // A PC is built onto each desk found in the room and started from that desk; why
           // carries the reason a build fails.
           const std::vector<Item*> all = desks();
           for (size_t i = 0; i < all.size(); i++) {
             std::string why;
             Item* pc = middle_east_hands::buildStoragePcOnto(*this, *all[i], why);
             ASSERT_NE(pc, nullptr) << "workstation " << i << ": " << why;
             ASSERT_TRUE(hands::startDeskComputer(*this, room(), *all[i], *pc)) << "workstation " << i;
           }
         },
         nullptr,
         "middle_east_06_research_pcs"},
        {"The facility window installs WinOS on every computer",
         [this] {
           // Every computer in the facility gets its system through the facility window; the
           // collected messages are printed either way.
           ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
           std::string messages;
           ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
           std::cout << "install: " << messages << "\n";
           hands::closeFacilityWindow(*this);
         },
         nullptr,
         ""},
        {"Each researcher starts the course: the first skill missing on the way to molecular biology",
         [this] {
           // tendStudies reports through set how many researchers got a target; all thirty are
           // expected to.
           int set = 0;
           ASSERT_TRUE(hands::tendStudies(*this, researchers(), kCourse, &set));
           EXPECT_EQ(set, kResearchers);
         },
         nullptr,
         ""},
        {"A week at top speed: the researchers study at the workstations in their shifts",
         [this] {
           // datum counts seconds, so from + 7 * 86400 is one week later; the step passes if the
           // course ends or the week passes.
           const double from = company().datum;
           ASSERT_TRUE(hands::studyTheCourse(*this, researchers(), kCourse, 1000000,
                                                         [&] { return company().datum > from + 7 * 86400.0; }) ||
                       company().datum > from + 7 * 86400.0);
         },
         [this] {
           // Every researcher must have a target, at least fifteen must show progress, all must
           // know basic chemistry and cash must stay positive.
           int targets = 0;
           int progressed = 0;
           for (Person* person : researchers()) {
             targets += person->currentResearch != skillNone ? 1 : 0;
             progressed += person->currentResearch != skillNone && person->getSkillResearchProgress(person->currentResearch) > 0 ? 1 : 0;
           }
           std::cout << "studying: " << progressed << " of " << targets << ", learnt" << studyReport() << "\n";
           return targets == kResearchers && progressed >= kResearchers / 2 && knowing(skillChemBasic) == kResearchers &&
                  company().getCashUSD() > 0;
         },
         "middle_east_07_studying"},
    };
  }
};

// The opening and the staff plan run as one plan in a fresh game.
TEST_F(MiddleEastLegs, DISABLED_Staff) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : staffPlan()) plan.push_back(std::move(step));
  runPlan(*this, "middle_east_staff", plan);
  // The save is kept only without failures, so the next leg never continues from a broken game.
  if (!HasFailure()) leaveLeg("Staff");
}

TEST_F(MiddleEastLegs, DISABLED_Studies) {
  // Study through the summer of 2015 to October.
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return static_cast<int>(researchers().size()) == kResearchers && runs(goalBiologists); }, ""},
      {"Study at top speed to October, each researcher set to the next skill as one is learnt",
       [this] { ASSERT_NO_FATAL_FAILURE(studyUntil(2015, 10)); },
       [this] {
         std::cout << "learnt" << studyReport() << "\n";
         // The researchers of the first shift find the workstations taken much of their working time (see the
         // report printed above): two thirds of the staff are ahead.
         return knowing(skillChemBasic) == kResearchers && knowing(skillBiologyBasic) == kResearchers &&
                knowing(skillBiologyAdvanced) >= 2 * kResearchers / 3 && company().getCashUSD() > 0;
       },
       "middle_east_08_studies"},
  };
  runPlan(*this, "middle_east_studies", plan);
  if (!HasFailure()) leaveLeg("Studies");
}

TEST_F(MiddleEastLegs, DISABLED_Biology) {
  // Needs the twenty with advanced biology kept by Studies.
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return knowing(skillBiologyAdvanced) >= 2 * kResearchers / 3; }, ""},
      {"Study at top speed to March: molecular biology for those who know the rest",
       [this] { ASSERT_NO_FATAL_FAILURE(studyUntil(2016, 3)); },
       [this] {
         int studying = 0;
         for (Person* person : researchers())
           studying += person->currentResearch == skillBiologyExpert && person->getSkillResearchProgress(skillBiologyExpert) > 0 ? 1 : 0;
         std::cout << "studying molecular biology: " << studying << ", learnt" << studyReport() << "\n";
         return studying >= 2 * kResearchers / 3 && company().getCashUSD() > 0;
       },
       "middle_east_09_biology"},
  };
  runPlan(*this, "middle_east_biology", plan);
  if (!HasFailure()) leaveLeg("Biology");
}

// Ends when at least twenty know molecular biology and the biologists' goal ends.
TEST_F(MiddleEastLegs, DISABLED_Biologists) {
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return runs(goalBiologists); }, ""},
      {"Study until those who study it know molecular biology: 'Train or hire molecular biologists' ends",
       [this] {
         // studyTheCourse's result is ignored: the run stops at twenty molecular biologists or at
         // 2017, and the assertion then tells which one it was.
         const auto biologists = [this] { return knowing(skillBiologyExpert) >= 2 * kResearchers / 3; };
         hands::studyTheCourse(*this, researchers(), kCourse, 100000000,
                                           [&] { return biologists() || today().year() >= 2017; });
         ASSERT_TRUE(biologists()) << "by " << today().asString() << " learnt" << studyReport();
       },
       [this] {
         std::cout << "learnt" << studyReport() << "\n";
         return !runs(goalBiologists) && runs(goalAgingSuppressant);
       },
       "middle_east_10_biologists"},
  };
  runPlan(*this, "middle_east_biologists", plan);
  if (!HasFailure()) leaveLeg("Biologists");
}

TEST_F(MiddleEastLegs, DISABLED_Aging) {
  // Found in one step and read in the check of that step; the [&] lambdas capture it by reference,
  // which holds while runPlan runs within the test.
  Person* first = nullptr;
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return knowing(skillBiologyExpert) >= 2 * kResearchers / 3 && runs(goalAgingSuppressant); }, ""},
      {"A biologist set to the aging suppressant: no PC gives 35 TB to molecular simulation yet",
       [&] {
         // The first researcher who knows molecular biology, in researchers() order.
         for (Person* person : researchers())
           if (!first && person->hasSkill(skillBiologyExpert)) first = person;
         ASSERT_NE(first, nullptr);
         ASSERT_TRUE(hands::setResearchTarget(*this, *first, techAgingDrug));
         // Up to 400 frames for the status that asks for 35 TB, since the drives are not yet set
         // to the simulation.
         ASSERT_TRUE(hands::runAtTopSpeed(*this, [&] { return first->errorCode == statusMolecular35; }, 400)) << first->error;
       },
       [&] {
         // No progress may be made while the storage is missing.
         return first->error == "PC needs 35 TB dedicated to molecular simulation!" && company().getCompanyTechProgress(techAgingDrug) == 0;
       },
       "middle_east_11_needs_storage"},
      {"The facility window sets every drive to the Molecular simulation: 38 TB on each research PC",
       [this] {
         ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
         std::string messages;
         // Every storage row is set to MSIM; three frames then run before the check reads the
         // rates.
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowStorage, "MSIM", &messages)) << messages;
         hands::closeFacilityWindow(*this);
         frames(3);
       },
       [this] {
         // Each desk must reach 35 TB, printed per position; fewer ready desks fail with the list
         // shown.
         const std::vector<Item*> all = desks();
         int ready = 0;
         for (Item* desk : all) {
           std::cout << "  workstation at " << desk->posX << "," << desk->posY << ": " << storageOf(*desk) << " TB\n";
           if (storageOf(*desk) >= 35) ready++;
         }
         return ready == kDesks;
       },
       "middle_east_12_storage"},
      {"Every molecular biologist researches the aging suppressant",
       [this] {
         // The biologists turn to it; the others go on with their studies.
         for (Person* person : researchers())
           if (person->hasSkill(skillBiologyExpert) && person->currentResearch != techAgingDrug) {
             // Only those not already on it are switched, so the first biologist is left as he is.
             ASSERT_TRUE(hands::setResearchTarget(*this, *person, techAgingDrug));
           }
       },
       nullptr, ""},
      {"Top speed until the aging suppressant is researched: the elixir and its research goals end",
       [this] {
         // The goals end at the running frame after the research.
         ASSERT_TRUE(hands::runAtTopSpeed(*this, [this] {
           // Ends only when the tech is held and both goals have left the running list; the
           // objective must still not run.
           return company().companyHasTech(techAgingDrug) && !runs(goalAgingSuppressant) && !runs(goalElixir);
         }, 100000000))
             << "at " << company().getCompanyTechProgress(techAgingDrug) * 100 << "% by " << today().asString();
       },
       [this] {
         std::cout << "aging suppressant researched by " << today().asString() << "\n";
         return company().companyHasTech(techAgingDrug) && !runs(goalAgingSuppressant) && !runs(goalElixir) && !runs(goalMiddleEast);
       },
       "middle_east_13_aging_suppressant"},
  };
  runPlan(*this, "middle_east_aging", plan);
  if (!HasFailure()) leaveLeg("Aging");
}

TEST_F(MiddleEastLegs, DISABLED_Testing) {
  // Continues from Aging: the doctor's next thread, managers and test subjects, then a week of
  // human testing.
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return company().companyHasTech(techAgingDrug) && !runs(goalMiddleEast); }, ""},
      {"Answer the doctor's next thread: human testing, forty test subjects",
       [this] {
         // Waits up to 300 frames for the doctor to stop typing and wait for an answer; a timeout
         // is caught by the opening of the conversation below.
         hands::runAtTopSpeed(*this, [this] { return !contactTyping(doctor()) && playerToAnswer(doctor()); }, 300);
         ASSERT_TRUE(hands::openConversation(*this, doctor())) << "the doctor's conversation does not open";
         readToTheEnd(*this, doctor());
         closePhone();
       },
       [this] { return runs(goalMiddleEast) && runs(goalTestSubjects) && runs(goalHumanTesting) && !playerToAnswer(doctor()); },
       "middle_east_14_doctor"},
      {"Hire managers for the larger staff, then forty test subjects",
       [this] {
         // With the four managers from Staff, five more are hired to reach nine.
         const int managers = static_cast<int>(hands::employeesWith(*this, skillManagementB).size());
         if (managers < kManagersForTesting) {
           ASSERT_EQ(static_cast<int>(hands::hire(*this, {skillManagementB}, kManagersForTesting - managers).size()), kManagersForTesting - managers)
               << world().mouseHints.message;
         }
         ASSERT_EQ(static_cast<int>(hands::hire(*this, {skillTestSubject}, kTestSubjects).size()), kTestSubjects) << world().mouseHints.message;
         // The goal is tested at running frames only: the hiring left the game paused.
         hands::runAtTopSpeed(*this, [this] { return !runs(goalTestSubjects); }, 300);
       },
       [this] { return company().getExpertCount(skillTestSubject) == kTestSubjects && !runs(goalTestSubjects) && runs(goalMiddleEast); },
       ""},
      {"The goals window shows the objective: human testing with the test subjects counted",
       [this] { EXPECT_EQ(hands::shotGoals(*this, "middle_east_15_goals"), goalsBodyTechCard); }, nullptr, ""},
      {"Every researcher who knows human biology researches human testing",
       [this] {
         // Those with advanced biology move to human testing; the others keep their targets.
         for (Person* person : researchers())
           if (person->hasSkill(skillBiologyAdvanced)) {
             ASSERT_TRUE(hands::setResearchTarget(*this, *person, techHumanTesting));
           }
       },
       [this] { return testers() >= 2 * kResearchers / 3; }, ""},
      {"A week at top speed: human testing goes on at the workstations",
       [this] {
         // One game week, bounded at 4000 frames; the check wants progress but not the finished
         // tech.
         const double from = company().datum;
         ASSERT_TRUE(hands::runAtTopSpeed(*this, [&] { return company().datum > from + 7 * 86400.0; }, 4000));
         std::cout << "  human testing at " << company().getCompanyTechProgress(techHumanTesting) * 100 << "% by " << today().asString()
                   << ", cash " << company().getLocalCash() << "\n";
       },
       [this] { return company().getCompanyTechProgress(techHumanTesting) > 0 && !company().companyHasTech(techHumanTesting); },
       "middle_east_16_testing"},
  };
  runPlan(*this, "middle_east_testing", plan);
  if (!HasFailure()) leaveLeg("Testing");
}

// asic, price and bought are set by one step and read by later ones through [&] captures.
TEST_F(MiddleEastLegs, DISABLED_Ether) {
  const Object* asic = nullptr;
  double price = 0;
  int bought = 0;
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return company().getCompanyTechProgress(techHumanTesting) > 0 && runs(goalMiddleEast); }, ""},
      {"Rent a quiet place with a clean floor for an Ether mine, go there and hire a manager to set the ASICs up",
       [this] {
         // The test subjects' alerts (they have no beds) opened the phone at the load: it is put away first. Then
         // the cheapest offer the window lists, large enough, whose floor keeps the dust low.
         hands::putPhoneAway(*this);
         ASSERT_TRUE(hands::openRealEstate(*this));
         const Facility* cheapest = nullptr;
         // Among offers of at least forty tiles and dust at most 30, the lowest rent wins; on
         // equal rent the first listed stays, since the test is strict.
         for (const auto& offer : company().buildings.realEstateOffers) {
           std::cout << "  offer of " << offer->building.indoorTiles << " tiles, dust " << int(Tile::getTileDustFactor(offer->building.initialTileType))
                     << "%, rent " << offer->building.rentUSD << "\n";
           if (offer->building.indoorTiles >= kMineTiles && Tile::getTileDustFactor(offer->building.initialTileType) <= kMineDust &&
               (!cheapest || offer->building.rentUSD < cheapest->building.rentUSD))
             cheapest = offer.get();
         }
         ASSERT_NE(cheapest, nullptr) << "no offer of " << kMineTiles << " tiles with a clean floor";
         // The chosen offer is rented by its address and named "Ether", the name the check reads.
         Facility* mine = hands::rentFacility(*this, [cheapest](const Facility& offer) { return &offer == cheapest; }, "Ether");
         ASSERT_NE(mine, nullptr) << world().mouseHints.message;
         ASSERT_TRUE(hands::goToFacility(*this, *mine));
         // The check expects this manager to be the only person in the mine.
         ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
       },
       [this] {
         return company().buildings.facilities.size() == 3 && &room() == company().buildings.facilities.back().get() &&
                room().people.size() == 1 && room().building.name == "Ether";
       },
       ""},
      {"Buy the quiet Ether ASIC with the most hash rate for the money, as many as the mine's floor takes within half the cash",
       [&] {
         // bestEtherAsic fills price with the chosen ASIC's price.
         asic = middle_east_mine::bestEtherAsic(*this, price);
         ASSERT_NE(asic, nullptr) << "the shop sells no Ether ASIC of at most " << middle_east_mine::kMaxAsicKW << " kW";
         // Bounded by the floor's ASIC places and by half the cash, truncated: 600,000 cash at
         // 20,000 each allows 15, cut to 12 if the floor has 12 places.
         bought = std::min(static_cast<int>(middle_east_mine::asicTiles(room()).size()), static_cast<int>(company().getLocalCash() / 2 / price));
         std::cout << "  " << bought << " of " << asic->name << " at " << price << "\n";
         ASSERT_GT(bought, 0);
         ASSERT_TRUE(hands::buy(*this, {{asic, bought}}));
       },
       [&] { return hands::inGarage(*this, *asic) == bought; }, ""},
      {"The ASICs apart on the mine's floor; the manager sets them up",
       [&] {
         // placeAsics returns how many it placed; the run then waits up to 3000 frames until no
         // ASIC awaits set-up.
         EXPECT_EQ(middle_east_mine::placeAsics(*this, room(), *asic, bought), bought) << world().mouseHints.message;
         ASSERT_TRUE(hands::runAtTopSpeed(*this, [this] { return !hands::awaitsAnySetUp(room()); }, 3000));
       },
       [&] { return static_cast<int>(middle_east_mine::asics(room()).size()) == bought; }, "middle_east_17_mine"},
      {"Every ASIC mines Ether (the facility window)",
       [this] {
         ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
         std::string messages;
         // Every ASIC row is set to ETH; the check then wants a positive total ETH hash rate.
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "ETH", &messages)) << messages;
         hands::closeFacilityWindow(*this);
       },
       [this] { return company().getTotalPlayerHR("ETH") > 0; }, ""},
      {"Mine to the new year, the Ether sold at each month's turn: the cash pays the test subjects' wages",
       [this] {
         // Stops at the new year or once human testing is done, whichever comes first.
         ASSERT_TRUE(middle_east_mine::mineAndSell(*this, [this] { return today().year() >= 2018 || company().companyHasTech(techHumanTesting); },
                                                   100000000, [this] { return testingReport(); }));
       },
       [this] { return company().getCashUSD() > 0 && company().getCompanyTechProgress(techHumanTesting) > 0; },
       "middle_east_18_ether"},
  };
  runPlan(*this, "middle_east_ether", plan);
  if (!HasFailure()) leaveLeg("Ether");
}

// Last leg: mines to 98 percent of human testing, then runs to the win; it keeps no save.
TEST_F(MiddleEastLegs, DISABLED_Won) {
  const ScenarioPlanTable plan = {
      {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return runs(goalMiddleEast) && company().getTotalPlayerHR("ETH") > 0; }, ""},
      {"Mine and sell the Ether month by month to the last days of human testing",
       [this] {
         // Stops short of the end so the finishing frames are run and checked in the next step.
         ASSERT_TRUE(middle_east_mine::mineAndSell(*this, [this] { return company().getCompanyTechProgress(techHumanTesting) >= kTestingAlmostDone; },
                                                   100000000, [this] { return testingReport(); }))
             << "at " << company().getCompanyTechProgress(techHumanTesting) * 100 << "% by " << today().asString();
       },
       [this] { return !company().companyHasTech(techHumanTesting) && company().getCashUSD() > 0; }, ""},
      {"Top speed until human testing is done: the scenario is won, the scenario-complete window opens",
       [this] {
         // The achievement must not be held before the win, so the check below sees it granted by
         // this run.
         ASSERT_FALSE(achievementStore->hasAchievement("ME"));
         // A positive scenario-complete timer marks the win; up to 4000 frames are run for it.
         ASSERT_TRUE(runUntil([this] { return company().scenario.scenarioCompleteTimer > 0; }, 4000)) << today().asString();
         std::cout << "  human testing done by " << today().asString() << "; phone " << world().isPhoneShown() << ", window "
                   << world().pauseWindow.isVisible() << ", speed " << company().clock.speed << "\n";
         // The window's zoom ends before its page is drawn; its buttons come once the countdown has run down.
         ASSERT_TRUE(hands::waitFor(*this, [this] { return world().pauseWindow.contentShown() && world().pauseWindow.buttonsActive(); }, 400));
         // Printed before the check so a failure still shows which part of the win is missing.
         std::cout << "  tech " << company().companyHasTech(techHumanTesting) << ", objective ended "
                   << !runs(goalMiddleEast) << ", ME " << achievementStore->hasAchievement("ME")
                   << ", page " << static_cast<int>(world().pauseWindow.page()) << "\n";
       },
       [this] {
         // The objective has ended and left the running goals; "Complete human testing" never ends.
         return company().companyHasTech(techHumanTesting) && !runs(goalMiddleEast) && runs(goalHumanTesting) &&
                achievementStore->hasAchievement("ME") && world().pauseWindow.isVisible() &&
                world().pauseWindow.page() == PausePage::scenarioComplete && world().pauseWindow.buttonsActive();
       },
       "middle_east_19_won"},
  };
  // No leaveLeg: the chain ends here.
  runPlan(*this, "middle_east_won", plan);
}

// The short test: the opening alone, then Escape must close the goals window the opening left
// open.
TEST_F(MiddleEastRun, TheFathersBudgetThenTheDoctorsCallHandsTheAgingResearch) {
  runPlan(*this, "middle_east", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(world().scenarioGoalsUI.isOpen());
}

}  // namespace middle_east_run
