// The Africa and Middle East challenges (types 48 to 59): solar power and the local community; the elixir of life,
// the rightful heir and human testing, with the test subjects put on the workforce market.
#include "core/GameTime.h"
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUps.h"
#include "objects/story/GoalRules.h"

namespace {

using namespace challenge_catalogue;

enum AfricaMiddleEastType : int {
  typeSolar = 48,
  typeCarbonNegative = 49,
  typeDonations = 50,
  typeAfrica = 51,
  typeElixir = 52,
  typeAgingSuppressant = 53,
  typeBiologists = 54,
  typeTestSubjects = 55,
  typeHumanTesting = 56,
  typeProfitable = 57,
  typeHeir = 58,
  typeMiddleEast = 59,
};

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
    {typeSolar, "Research solar panel technology", "challenge text", typeAfrica, "", titleOwn, false},
    {typeCarbonNegative, "Become carbon negative", "challenge text. produce more electric power than consumed. Carbon is in the air.", typeAfrica, "", titleOwn, false},
    {typeDonations, "Help local community", "challenge text", typeAfrica, "", titleOwn, false},
    {typeAfrica, nullptr, nullptr, 0, "AFRICA", titleObjectives, false},
    {typeElixir, "Elixir of life", "challenge text. A pill that stops people getting old", 0, "", titleOwn, false},
    {typeAgingSuppressant, "Research aging suppressant", "challenge text. A pill that stops people getting old", typeElixir, "", titleOwn, false},
    {typeBiologists, "Train or hire molecular biologists", "challenge text", typeElixir, "", titleOwn, false},
    {typeTestSubjects, "Hire 40 test subjects", "challenge text", typeMiddleEast, "", titleOwn, false},
    {typeHumanTesting, "Complete human testing", "challenge text", typeMiddleEast, "", titleOwn, false},
    {typeProfitable, "Be profitable on June 10th", "challenge text. person who is to inherit wealth", typeHeir, "", titleOwn, true},
    {typeHeir, "Rightful Heir", "challenge text. person who is to inherit wealth", 0, "", titleOwn, true},
    {typeMiddleEast, nullptr, nullptr, 0, "ME", titleObjective, false},
};

// Type 49's hand-over, after its appends: the solar and physics skills, their candidates and the panels' releases.
void startSolar(GlobalState& state, Challenge&) {
  appendTypes(state, {typeAfrica, typeSolar});
  addScenarioSkills(state, {techSolarBasic, techSolarAdvanced, techSolarExpert, skillPhyBasic, skillPhyAdvanced, skillPhyExpert});
  openWorkforce(state, skillPhyBasic, skillPhyExpert + 1);
  for (const SolarRelease& release : kSolarReleases)
    scheduleRelease(state, release.typeKey,
                    static_cast<double>(makeTime(release.year, release.month, release.day, release.hour, release.minute, 0)));
}

// Type 53's hand-over, after its appends: the chemistry and biology skills, their candidates and the workload.
void startBiology(GlobalState& state, Challenge&) {
  appendTypes(state, {typeElixir, typeBiologists});
  addScenarioSkills(state, {skillChemBasic, skillChemAdvanced, skillChemExpert, skillBiologyBasic, skillBiologyAdvanced,
                            skillBiologyExpert, techAgingDrug});
  openWorkforce(state, skillBiologyBasic, skillBiologyExpert + 1);
  state.populateWorkforceMarket(skillChemBasic, skillChemExpert + 1);
  addMolecularSimulation(state, middleEastWorkloadDelay);
}

// Type 55's hand-over, after its append: the test subjects go to the workforce market (not to the staff).
void startTestSubjects(GlobalState& state, Challenge& self) {
  appendTypes(state, {typeMiddleEast});
  addScenarioSkills(state, {skillTestSubject, techHumanTesting});
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  addSpecialCandidates(state, personTestSubject, skillTestSubject, testSubjectCandidates, testSubjectWage);
  self.giver = nullptr;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case typeSolar: c.isComplete = hasTech(techSolarBasic); break;
    case typeCarbonNegative:
      c.isComplete = never();
      c.onStart = startSolar;
      break;
    case typeDonations: c.isComplete = never(); break;
    case typeAfrica:
      c.isComplete = [](GlobalState& state) { return isCarbonNegative(state) && donationsReachTarget(state); };
      c.onComplete = winScenario();
      break;
    case typeElixir: c.isComplete = hasTech(techAgingDrug); break;
    case typeAgingSuppressant:
      c.isComplete = hasTech(techAgingDrug);
      c.onStart = startBiology;
      c.onComplete = [](GlobalState& state) {
        if (state.scenario.contacts.size() >= doctorContactsNeeded) setupDoctorMiddleEast2(*state.scenario.contacts[1]);
      };
      break;
    case typeBiologists: c.isComplete = hasSkill(skillBiologyExpert); break;
    case typeTestSubjects:
      c.isComplete = [](GlobalState& state) { return state.getExpertCount(skillTestSubject) >= testSubjectsNeeded; };
      c.onStart = startTestSubjects;
      break;
    case typeHumanTesting: c.isComplete = never(); break;
    case typeProfitable:
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendTypes(state, {typeHeir});
        self.giver = nullptr;
      };
      break;
    case typeMiddleEast:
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
