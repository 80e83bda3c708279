// The tutorial and North America challenges (types 1 to 31 and 84): titles, parents, tests and actions.
#include <functional>
#include <vector>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"

namespace {

// The simulator coin starts at the current datum plus 3600 seconds.
constexpr double kUsimStartDelaySeconds = 3600;
// The simulator coin's ticker is the saves' key for it, so it stays the English text in every language;
// only its name is translated.
const char* const kUsimTicker = "Universal Simulator";

// One row of the catalogue: type, title, translator's comment, parent.
struct Row {
  // The type the record is matched against.
  int id;
  // When null, the record's title is left alone; the objective's title is set in setBehaviour
  // instead.
  const char* title;
  const char* comment;
  // The grouping goal's type, or 0 for a top-level goal.
  int parent;
};

// The rows are searched linearly by type in createNorthAmerica.
const Row kRows[] = {
    {goalMineOneBitcoin, "Mine one Bitcoin", "challenge text", 0},
    {goalOpenShop, "Open SHOP screen", "challenge text", goalMineOneBitcoin},
    {goalPcIntoBuild, "Place PC into Build tab", "challenge text. Build Tab is area of Shop screen", goalMineOneBitcoin},
    {goalPsuIntoPc, "Place PSU into PC", "challenge text", goalMineOneBitcoin},
    {goalHddIntoPc, " Place HDD into PC", "challenge text", goalMineOneBitcoin},
    {goalMotherboardIntoPc, "Place Motherboard into PC", "challenge text", goalMineOneBitcoin},
    {goalCpuIntoMotherboard, "Place CPU into motherboard", "challenge text", goalMineOneBitcoin},
    {goalRamIntoMotherboard, "Place 2GB RAM into motherboard", "challenge text", goalMineOneBitcoin},
    {goalPcIntoRoom, "Place PC into room", "challenge text", goalMineOneBitcoin},
    {goalInstallWinOS, "Right-click PC to install WinOS", "challenge text", goalMineOneBitcoin},
    {goalMiningTargetOnCpu, "Right-click PC to set mining target on CPU", "challenge text", goalMineOneBitcoin},
    {goalCompetence, "Competence", "challenge text", 0},
    {goalLearnLinux, "Learn Linux administration", "challenge text", goalCompetence},
    {goalOverclocking, "Research overclocking", "challenge text", goalCompetence},
    {goalBuyWorkstation, "Buy a workstation", "challenge text", goalCompetence},
    {goalPcOntoWorkstation, "Place PC onto workstation", "challenge text", goalCompetence},
    {goalSetResearchTarget, "Set research target on employee screen", "challenge text", goalCompetence},
    {goalNorthAmerica, nullptr, nullptr, 0},  // the scenario objective
    {goalDiscoverTelegraph, "Discover Tachyonic Antitelephone", "challenge text", goalNorthAmerica},
    {goalSuperluminalParticles, "Research Superluminal Particles", "challenge text", goalNorthAmerica},
    {goalTachyonicField, "Research Tachyonic Field", "challenge text", goalNorthAmerica},
    {goalExpertPhysicists, "Hire 10 or more expert physicists", "challenge text", goalNorthAmerica},
    {goalGettingSerious, "Getting serious", "challenge text", 0},
    {goalDozenPcsInRack, "Place 12 PCs in a rack", "challenge text", goalGettingSerious},
    {goalGpuMinerRack, "Setup a rack with 36 GPU miners", "challenge text", goalGettingSerious},
    {goalLeadership, "Leadership", "challenge text. Company leadership. Groups all management/scouting/HR challeneges together.", 0},
    {goalBasicManagement, "Learn basic management", "challenge text", goalLeadership},
    {goalScoutingExpert, "Become a scouting expert", "challenge text. Learn Expert Scouting skill.", goalLeadership},
    {goalFpgaEra, "FPGA era", "challenge text", 0},
    {goalHireFpgaProgrammer, "Hire a FPGA programmer", "challenge text", goalFpgaEra},
    {goalMineOnFpga, "Start mining on FPGA hardware", "challenge text", goalFpgaEra},
    {goalUsimTarget, "Set Universal Simulator as mining target", "challenge text", goalNorthAmerica},
};

// Types whose completion is a marker inserted where the goal is met.
const int kMarkerTypes[] = {goalOpenShop,          goalPcIntoBuild,        goalPsuIntoPc,         goalHddIntoPc,
                            goalMotherboardIntoPc, goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom,
                            goalInstallWinOS,      goalMiningTargetOnCpu,  goalBuyWorkstation,    goalPcOntoWorkstation,
                            goalSetResearchTarget, goalExpertPhysicists,   goalGettingSerious,    goalDozenPcsInRack,
                            goalGpuMinerRack,      goalFpgaEra,            goalMineOnFpga,        goalUsimTarget};

std::function<bool(GlobalState&)> hasSkill(int skill) {
  return [skill](GlobalState& state) { return state.companyHasSkill(skill); };
}

// Technologies and skills are checked through separate company queries, so each goal must use the
// one matching its identifier.
std::function<bool(GlobalState&)> hasTech(int tech) {
  return [tech](GlobalState& state) { return state.companyHasTech(tech); };
}

std::function<void(GlobalState&, Challenge&)> appendAll(std::vector<int> types) {
  // The lambda copies the list and appends the types in the order given.
  return [types](GlobalState& state, Challenge&) {
    for (int type : types) appendChallenge(state, type);
  };
}

PhoneContact* contact(GlobalState& state, size_t index) {
  // Out of range gives null. With one contact, index 1 returns null.
  return index < state.scenario.contacts.size() ? state.scenario.contacts[index].get() : nullptr;
}

// Runs a follow-up on contact 0 when the game has one.
void onFather(GlobalState& state, const std::function<void(PhoneContact&)>& followUp) {
  // When contact 0 is missing, the follow-up is skipped without notice.
  if (PhoneContact* father = contact(state, 0)) followUp(*father);
}

bool founderHas(GlobalState& state, int skill) {
  Person* founder = state.findFounder();
  // A missing founder counts as not having the skill.
  return founder && founder->hasSkill(skill);
}

// A fixed calendar time from makeTime, compared with datum by the objective's failure test.
double scenarioDeadlineNA() { return static_cast<double>(makeTime(2015, 3, 3, 10, 0, 0)); }

// The telegraph goal's hand-over: the research goals, the physics skills and the simulator coin.
void startTelegraph(GlobalState& state, Challenge& record) {
  // Handing the telegraph goal appends the objective and its four sub-goals in one step.
  appendAll({goalNorthAmerica, goalExpertPhysicists, goalUsimTarget, goalTachyonicField, goalSuperluminalParticles})(state, record);
  // The physics technologies and skills are inserted straight into scenarioSkills.
  for (int skill : {techSuperliminalParticles, techTachyonAntiphone, techTachyonicField, skillPhyBasic, skillPhyAdvanced,
                    skillPhyExpert})
    state.knowledge.scenarioSkills.insert(skill);
  // The market is created only if empty, so previously generated candidates stay.
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  // The upper bound is one past skillPhyExpert.
  state.populateWorkforceMarket(skillPhyBasic, skillPhyExpert + 1);
  // The ticker stays in English as the saves' key; only the name is translated. The coin starts
  // one hour after the current datum.
  Coin* coin = state.coinMarket.addCoin(kUsimTicker, translate("Tachyonic model", "quantum physics"), "Usim", "Usim",
                                        state.datum + kUsimStartDelaySeconds, false);
  // addCoin can return null, and the purpose is set only on a created coin.
  if (coin) coin->purpose = kPurposeWorkload;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case goalMineOneBitcoin:
      c.isComplete = [](GlobalState& state) {
        // The tutorial counts Bitcoin mining through the coin found by that nick; if no such coin
        // exists, the goal stays open.
        Coin* batica = state.coinMarket.getCoinByNick("Batica");
        return batica && batica->totalMined >= 1;
      };
      // The start appends the ten tutorial steps, all marker types.
      c.onStart = appendAll({goalOpenShop, goalPcIntoBuild, goalPsuIntoPc, goalHddIntoPc, goalMotherboardIntoPc,
                             goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom, goalInstallWinOS,
                             goalMiningTargetOnCpu});
      c.onComplete = [](GlobalState& state) { onFather(state, setupDadChallenge2); };
      break;
    case goalCompetence:
      c.isComplete = [](GlobalState& state) {
        // The founder must exist, but the two skills may be held by anyone in the company.
        return state.findFounder() && state.companyHasSkill(skillLinuxUserAdvanced) && state.companyHasSkill(skillOverclockBasic);
      };
      break;
    case goalLearnLinux:
      c.isComplete = hasSkill(skillLinuxUserAdvanced);
      c.onStart = appendAll({goalCompetence, goalSetResearchTarget, goalBuyWorkstation, goalPcOntoWorkstation});
      c.onComplete = [](GlobalState& state) {
        // Whether the founder personally holds the skill is captured before the follow-up, which
        // receives it as own.
        bool own = founderHas(state, skillLinuxUserAdvanced);
        onFather(state, [own](PhoneContact& father) { setupDadAfterLinux(father, own); });
      };
      break;
    case goalOverclocking:
      c.isComplete = hasSkill(skillOverclockBasic);
      c.onComplete = [](GlobalState& state) {
        bool own = founderHas(state, skillOverclockBasic);
        onFather(state, [own](PhoneContact& father) { setupDadAfterOverclock(father, own); });
      };
      break;
    case goalNorthAmerica:
      // The row has a null title, so the objective's title and achievement are set here.
      c.title = scenarioObjectiveTitle(false);
      c.achievement = "NA";
      c.isComplete = hasTech(techTachyonAntiphone);
      // Fails only after the deadline has strictly passed.
      c.isFailed = [](GlobalState& state) { return state.datum > scenarioDeadlineNA(); };
      // Completion starts the scenario-complete timer directly rather than calling a shared win
      // helper.
      c.onComplete = [](GlobalState& state) { state.scenario.scenarioCompleteTimer = kScenarioCompleteSeconds; };
      break;
    case goalDiscoverTelegraph:
      // Never completes on its own. Its start hands over the objective, which carries the
      // progress.
      c.isComplete = [](GlobalState&) { return false; };
      c.onStart = startTelegraph;
      break;
    case goalSuperluminalParticles: c.isComplete = hasTech(techSuperliminalParticles); break;
    case goalTachyonicField: c.isComplete = hasTech(techTachyonicField); break;
    case goalGettingSerious:
      c.onStart = appendAll({goalDozenPcsInRack, goalGpuMinerRack});
      c.onComplete = [](GlobalState& state) { onFather(state, setupDadAfterRack); };
      break;
    case goalLeadership:
      // Both skills are required; each has its own sub-goal under Leadership.
      c.isComplete = [](GlobalState& state) {
        return state.companyHasSkill(skillScoutingExpert) && state.companyHasSkill(skillManagementB);
      };
      break;
    case goalBasicManagement:
      c.isComplete = hasSkill(skillManagementB);
      // Handing the management goal appends the Leadership group and clears the giver.
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendChallenge(state, goalLeadership);
        self.giver = nullptr;
      };
      break;
    case goalScoutingExpert:
      c.isComplete = hasSkill(skillScoutingExpert);
      c.onStart = [](GlobalState&, Challenge& self) { self.giver = nullptr; };
      break;
    case goalHireFpgaProgrammer:
      c.isComplete = hasSkill(skillProgrammingFPGA);
      // Hiring the FPGA programmer appends the mining step and its group, goalFpgaEra, which is a
      // marker type.
      c.onStart = appendAll({goalMineOnFpga, goalFpgaEra});
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createNorthAmerica(Challenge& record) {
  TRACE("Challenge::createNorthAmerica");
  for (const Row& row : kRows) {
    // The first row with a matching id wins; an unknown id leaves the record untouched.
    if (row.id != record.id) continue;
    record.parentId = row.parent;
    if (row.title) record.title = translate(row.title, row.comment);
    // Marker types get the default completion test before setBehaviour runs, so a case there can
    // still replace it. goalGettingSerious keeps the marker test and only gains its start and
    // completion actions.
    for (int marker : kMarkerTypes)
      if (marker == record.id) record.setupDefaultIsComplete();
    setBehaviour(record);
    return;
  }
}
