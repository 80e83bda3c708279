// The Latin America and Western Europe challenges (types 32 to 47): going legal, the substance research and the
// anti-drug objective; quantum computing and the quantum AI objective with its deadline.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/context/GoalIds.h"

namespace {

using namespace challenge_catalogue;

// Seconds: the workloads start an hour after their goal is handed; the quantum AI deadline is 732 days ahead;
// the shop's releases follow the quantum research.
constexpr double kWorkloadStartDelay = 3600;
constexpr double kQuantumDeadlineDelay = 63244800;
constexpr double kFabricatorReleaseDelay = 3;
constexpr double kQuantumCPUReleaseDelay = 1;
constexpr double kQuantumGPUReleaseDelay = 86400;

// The simulator workload's ticker is the saves' key for it: the English text in every language.
const char* const kUniversalSimulatorTicker = "Universal Simulator";

const CatalogueRow kRows[] = {
    {goalSellPlants, "Sell all illegal plants", "challenge text. Player has to sell away all illegal plants found in their room.", goalGoLegal, "", titleOwn, true},
    {goalStartMining, "Start mining crypto currency", "challenge text", goalGoLegal, "", titleOwn, true},
    {goalGoLegal, "Go legal", "challenge text. Stop doing illegal business.", 0, "", titleOwn, false},
    {goalSubstanceAnalysis, "Substance analysis", "challenge text. A chemical substance which can be turned into medical cure.", 0, "", titleOwn, false},
    {goalMolecularSimulation, "Use computer storage for molecular simulation", "challenge text. Storage is hard disk space.", goalSubstanceAnalysis, "", titleOwn, true},
    {goalHugeStorage, "Set up a PC with 120 TB of storage", "challenge text", goalSubstanceAnalysis, "", titleOwn, true},
    {goalChemists, "Train or hire 12 expert chemists", "challenge text", goalSubstanceAnalysis, "", titleOwn, true},
    {goalAntiDrug, "Research anti-drug drug", "challenge text. A medicine to prevent negative effects of narcotics.", goalLatinAmerica, "", titleOwn, false},
    {goalLatinAmerica, nullptr, nullptr, 0, "LA", titleObjective, false},
    {goalQuantumLogic, "Research Quantum Logic Gates", "challenge text", goalQuantumComputing, "", titleOwn, false},
    {goalQuantumProcessor, "Research Quantum Processor", "challenge text", goalQuantumComputing, "", titleOwn, false},
    {goalQuantumComputing, "Quantum Computing", "challenge text", 0, "", titleOwn, false},
    {goalQuantumAI, "Research Quantum AI", "challenge text", goalQuantumFinal, "", titleOwn, false},
    {goalQuantumFabricators, "Buy Quantum Fabricators", "challenge text", goalQuantumComputing, "", titleOwn, true},
    {goalQuantumGPU, "Research Quantum GPU", "challenge text", goalQuantumComputing, "", titleOwn, false},
    {goalQuantumFinal, nullptr, nullptr, 0, "EU", titleObjective, false},
};

std::function<void(GlobalState&)> runFollowUp(int type) {
  return [type](GlobalState& state) { runFollowUpConversation(state, type); };
}

// Type 35's hand-over: the chemistry goals, skills, candidates and the molecular simulation workload.
void startChemistry(GlobalState& state, Challenge&) {
  appendTypes(state, {goalChemists, goalHugeStorage, goalMolecularSimulation});
  addScenarioSkills(state, {techSubstanceAnalysis, skillChemBasic, skillChemAdvanced, skillChemExpert});
  openWorkforce(state, skillChemBasic, skillChemExpert + 1);
  addMolecularSimulation(state, kWorkloadStartDelay);
}

// Type 43's hand-over: the quantum goals, technologies and physicists; the record keeps no giver.
void startQuantum(GlobalState& state, Challenge& self) {
  appendTypes(state, {goalQuantumLogic, goalQuantumFabricators, goalQuantumProcessor, goalQuantumGPU});
  addScenarioSkills(state, {techQuantumLogic, techQuantumCPU, techQuantumGPU});
  openWorkforce(state, skillPhyBasic, skillPhyExpert + 1);
  self.giver = nullptr;
}

// Type 44's hand-over: the objective, the quantum AI technology, the simulator workload and the deadline.
void startQuantumAI(GlobalState& state, Challenge&) {
  appendTypes(state, {goalQuantumFinal});
  addScenarioSkills(state, {techQuantumAI});
  Coin* coin = state.coinMarket.addCoin(kUniversalSimulatorTicker, translate("Artificial intelligence"), "Usim", "Usim",
                                        state.datum + kWorkloadStartDelay, false);
  if (coin) coin->purpose = kPurposeWorkload;
  state.scenario.quantumFailDate = state.datum + kQuantumDeadlineDelay;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case goalGoLegal:
      c.isComplete = [](GlobalState& state) {
        const auto& marks = state.scenario.challengeCompleted;
        return marks.count(goalSellPlants) > 0 && marks.count(goalStartMining) > 0;
      };
      c.onStart = [](GlobalState& state, Challenge&) { appendTypes(state, {goalSellPlants, goalStartMining}); };
      c.onComplete = runFollowUp(goalGoLegal);
      break;
    case goalSubstanceAnalysis:
      c.isComplete = hasSkill(techSubstanceAnalysis);
      c.onStart = startChemistry;
      c.onComplete = runFollowUp(goalSubstanceAnalysis);
      break;
    case goalAntiDrug:
      c.isComplete = hasTech(techAntidrug);
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {goalLatinAmerica});
        addScenarioSkills(state, {techAntidrug});
      };
      break;
    case goalLatinAmerica:
      c.isComplete = hasTech(techAntidrug);
      c.onComplete = winScenario();
      break;
    case goalQuantumLogic:
      c.isComplete = hasTech(techQuantumLogic);
      c.onComplete = [](GlobalState& state) { scheduleRelease(state, "quantumfab", state.datum + kFabricatorReleaseDelay); };
      break;
    case goalQuantumProcessor:
      c.isComplete = hasTech(techQuantumCPU);
      c.onComplete = [](GlobalState& state) {
        runFollowUpConversation(state, goalQuantumProcessor);
        scheduleRelease(state, "quantumCPU", state.datum + kQuantumCPUReleaseDelay);
      };
      break;
    case goalQuantumComputing:
      c.isComplete = hasTech(techQuantumGPU);
      c.onStart = startQuantum;
      c.onComplete = [](GlobalState& state) {
        // Runs only when the third contact (the former boss, added by the quantum processor) exists.
        runFollowUpConversation(state, goalQuantumComputing);
        scheduleRelease(state, "quantumGPU", state.datum + kQuantumGPUReleaseDelay);
      };
      break;
    case goalQuantumAI:
      c.isComplete = never();
      c.onStart = startQuantumAI;
      break;
    case goalQuantumGPU: c.isComplete = hasTech(techQuantumGPU); break;
    case goalQuantumFinal:
      c.isComplete = hasTech(techQuantumAI);
      c.isFailed = [](GlobalState& state) {
        double deadline = state.scenario.quantumFailDate;
        return deadline > 0 && deadline < state.datum;
      };
      c.onComplete = winScenario();
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createLatinWestEurope(Challenge& record) {
  TRACE("Challenge::createLatinWestEurope");
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
