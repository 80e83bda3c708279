// The Africa and Middle East challenges (types 48 to 59): solar power and the local community; the elixir of life,
// the rightful heir and human testing, with the test subjects put on the workforce market.
#include "core/GameTime.h"
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"

namespace {

using namespace challenge_catalogue;

enum AfricaMiddleEastFigure : int {
  // The Middle East's molecular simulation starts ten minutes after the aging research is handed.
  middleEastWorkloadDelay = 600,
  // Test subjects hired (more than 39) end type 55.
  testSubjectsNeeded = 40,
  testSubjectCandidates = 100,
  testSubjectWage = 8,
  doctorContactsNeeded = 2,
};

// The shop's solar panels, released at fixed local dates: type key and year, month, day, hour, minute.
struct SolarRelease {
  const char* typeKey;
  int year, month, day, hour, minute;
};
const SolarRelease kSolarReleases[] = {
    {"solar0", 2019, 4, 4, 9, 41},
    {"solar1", 2026, 5, 16, 9, 42},
    {"solar2", 2031, 9, 21, 9, 43},
};

const CatalogueRow kRows[] = {
    {goalSolar, "Research solar panel technology", "challenge text", goalAfrica, "", titleOwn, false},
    {goalCarbonNegative, "Become carbon negative", "challenge text. produce more electric power than consumed. Carbon is in the air.", goalAfrica, "", titleOwn, false},
    {goalDonations, "Help local community", "challenge text", goalAfrica, "", titleOwn, false},
    {goalAfrica, nullptr, nullptr, 0, "AFRICA", titleObjectives, false},
    {goalElixir, "Elixir of life", "challenge text. A pill that stops people getting old", 0, "", titleOwn, false},
    {goalAgingSuppressant, "Research aging suppressant", "challenge text. A pill that stops people getting old", goalElixir, "", titleOwn, false},
    {goalBiologists, "Train or hire molecular biologists", "challenge text", goalElixir, "", titleOwn, false},
    {goalTestSubjects, "Hire 40 test subjects", "challenge text", goalMiddleEast, "", titleOwn, false},
    {goalHumanTesting, "Complete human testing", "challenge text", goalMiddleEast, "", titleOwn, false},
    {goalProfitable, "Be profitable on June 10th", "challenge text. person who is to inherit wealth", goalHeir, "", titleOwn, true},
    {goalHeir, "Rightful Heir", "challenge text. person who is to inherit wealth", 0, "", titleOwn, true},
    {goalMiddleEast, nullptr, nullptr, 0, "ME", titleObjective, false},
};

// Type 49's hand-over, after its appends: the solar and physics skills, their candidates and the panels' releases.
void startSolar(GlobalState& state, Challenge&) {
  appendTypes(state, {goalAfrica, goalSolar});
  addScenarioSkills(state, {techSolarBasic, techSolarAdvanced, techSolarExpert, skillPhyBasic, skillPhyAdvanced, skillPhyExpert});
  openWorkforce(state, skillPhyBasic, skillPhyExpert + 1);
  for (const SolarRelease& release : kSolarReleases)
    scheduleRelease(state, release.typeKey,
                    static_cast<double>(makeTime(release.year, release.month, release.day, release.hour, release.minute, 0)));
}

// Type 53's hand-over, after its appends: the chemistry and biology skills, their candidates and the workload.
void startBiology(GlobalState& state, Challenge&) {
  appendTypes(state, {goalElixir, goalBiologists});
  addScenarioSkills(state, {skillChemBasic, skillChemAdvanced, skillChemExpert, skillBiologyBasic, skillBiologyAdvanced,
                            skillBiologyExpert, techAgingDrug});
  openWorkforce(state, skillBiologyBasic, skillBiologyExpert + 1);
  state.populateWorkforceMarket(skillChemBasic, skillChemExpert + 1);
  addMolecularSimulation(state, middleEastWorkloadDelay);
}

// Type 55's hand-over, after its append: the test subjects go to the workforce market (not to the staff).
void startTestSubjects(GlobalState& state, Challenge& self) {
  appendTypes(state, {goalMiddleEast});
  addScenarioSkills(state, {skillTestSubject, techHumanTesting});
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  addSpecialCandidates(state, personTestSubject, skillTestSubject, testSubjectCandidates, testSubjectWage);
  self.giver = nullptr;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case goalSolar: c.isComplete = hasTech(techSolarBasic); break;
    case goalCarbonNegative:
      c.isComplete = never();
      c.onStart = startSolar;
      break;
    case goalDonations: c.isComplete = never(); break;
    case goalAfrica:
      c.isComplete = [](GlobalState& state) { return isCarbonNegative(state) && donationsReachTarget(state); };
      c.onComplete = winScenario();
      break;
    case goalElixir: c.isComplete = hasTech(techAgingDrug); break;
    case goalAgingSuppressant:
      c.isComplete = hasTech(techAgingDrug);
      c.onStart = startBiology;
      c.onComplete = [](GlobalState& state) {
        if (state.scenario.contacts.size() >= doctorContactsNeeded) setupDoctorMiddleEast2(*state.scenario.contacts[1]);
      };
      break;
    case goalBiologists: c.isComplete = hasSkill(skillBiologyExpert); break;
    case goalTestSubjects:
      c.isComplete = [](GlobalState& state) { return state.getExpertCount(skillTestSubject) >= testSubjectsNeeded; };
      c.onStart = startTestSubjects;
      break;
    case goalHumanTesting: c.isComplete = never(); break;
    case goalProfitable:
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendTypes(state, {goalHeir});
        self.giver = nullptr;
      };
      break;
    case goalMiddleEast:
      c.isComplete = hasTech(techHumanTesting);
      c.onComplete = winScenario();
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createAfricaMiddleEast(Challenge& record) {
  TRACE("Challenge::createAfricaMiddleEast");
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
