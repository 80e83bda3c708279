// The Latin America and Western Europe challenges (types 32 to 47): going legal, the substance research and the
// anti-drug objective; quantum computing and the quantum AI objective with its deadline.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUpCalls.h"

namespace {

using namespace challenge_catalogue;

enum LatinWestEuropeType : int {
  typeSellPlants = 32,
  typeStartMiningLA = 33,
  typeGoingLegal = 34,
  typeSubstanceAnalysis = 35,
  typeMolecularSimulation = 36,
  typePChugeHDD = 37,
  typeTrainChemist = 38,
  typeAntiDrug = 39,
  typeAntiDrugPill = 40,
  typeQuantumLogic = 41,
  typeQuantumProcessor = 42,
  typeQuantumComputing = 43,
  typeQuantumAI = 44,
  typeQuantumFabricators = 45,
  typeQuantumGPU = 46,
  typeQuantumFinal = 47,
};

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
    {typeSellPlants, "Sell all illegal plants", "challenge text. Player has to sell away all illegal plants found in their room.", typeGoingLegal, "", titleOwn, true},
    {typeStartMiningLA, "Start mining crypto currency", "challenge text", typeGoingLegal, "", titleOwn, true},
    {typeGoingLegal, "Go legal", "challenge text. Stop doing illegal business.", 0, "", titleOwn, false},
    {typeSubstanceAnalysis, "Substance analysis", "challenge text. A chemical substance which can be turned into medical cure.", 0, "", titleOwn, false},
    {typeMolecularSimulation, "Use computer storage for molecular simulation", "challenge text. Storage is hard disk space.", typeSubstanceAnalysis, "", titleOwn, true},
    {typePChugeHDD, "Set up a PC with 120 TB of storage", "challenge text", typeSubstanceAnalysis, "", titleOwn, true},
    {typeTrainChemist, "Train or hire 12 expert chemists", "challenge text", typeSubstanceAnalysis, "", titleOwn, true},
    {typeAntiDrug, "Research anti-drug drug", "challenge text. A medicine to prevent negative effects of narcotics.", typeAntiDrugPill, "", titleOwn, false},
    {typeAntiDrugPill, nullptr, nullptr, 0, "LA", titleObjective, false},
    {typeQuantumLogic, "Research Quantum Logic Gates", "challenge text", typeQuantumComputing, "", titleOwn, false},
    {typeQuantumProcessor, "Research Quantum Processor", "challenge text", typeQuantumComputing, "", titleOwn, false},
    {typeQuantumComputing, "Quantum Computing", "challenge text", 0, "", titleOwn, false},
    {typeQuantumAI, "Research Quantum AI", "challenge text", typeQuantumFinal, "", titleOwn, false},
    {typeQuantumFabricators, "Buy Quantum Fabricators", "challenge text", typeQuantumComputing, "", titleOwn, true},
    {typeQuantumGPU, "Research Quantum GPU", "challenge text", typeQuantumComputing, "", titleOwn, false},
    {typeQuantumFinal, nullptr, nullptr, 0, "EU", titleObjective, false},
};

std::function<void(GlobalState&)> runFollowUp(int type) {
  return [type](GlobalState& state) { runFollowUpConversation(state, type); };
}

// Type 35's hand-over: the chemistry goals, skills, candidates and the molecular simulation workload.
void startChemistry(GlobalState& state, Challenge&) {
  appendTypes(state, {typeTrainChemist, typePChugeHDD, typeMolecularSimulation});
  addScenarioSkills(state, {techSubstanceAnalysis, skillChemBasic, skillChemAdvanced, skillChemExpert});
  openWorkforce(state, skillChemBasic, skillChemExpert + 1);
  addMolecularSimulation(state, kWorkloadStartDelay);
}

// Type 43's hand-over: the quantum goals, technologies and physicists; the record keeps no giver.
void startQuantum(GlobalState& state, Challenge& self) {
  appendTypes(state, {typeQuantumLogic, typeQuantumFabricators, typeQuantumProcessor, typeQuantumGPU});
  addScenarioSkills(state, {techQuantumLogic, techQuantumCPU, techQuantumGPU});
  openWorkforce(state, skillPhyBasic, skillPhyExpert + 1);
  self.giver = nullptr;
}

// Type 44's hand-over: the objective, the quantum AI technology, the simulator workload and the deadline.
void startQuantumAI(GlobalState& state, Challenge&) {
  appendTypes(state, {typeQuantumFinal});
  addScenarioSkills(state, {techQuantumAI});
  Coin* coin = state.coinMarket.addCoin(kUniversalSimulatorTicker, translate("Artificial intelligence"), "Usim", "Usim",
                                        state.datum + kWorkloadStartDelay, false);
  if (coin) coin->purpose = kPurposeWorkload;
  state.scenario.quantumFailDate = state.datum + kQuantumDeadlineDelay;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case typeGoingLegal:
      c.isComplete = [](GlobalState& state) {
        const auto& marks = state.scenario.challengeCompleted;
        return marks.count(typeSellPlants) > 0 && marks.count(typeStartMiningLA) > 0;
      };
      c.onStart = [](GlobalState& state, Challenge&) { appendTypes(state, {typeSellPlants, typeStartMiningLA}); };
      c.onComplete = runFollowUp(typeGoingLegal);
      break;
    case typeSubstanceAnalysis:
      c.isComplete = hasSkill(techSubstanceAnalysis);
      c.onStart = startChemistry;
      c.onComplete = runFollowUp(typeSubstanceAnalysis);
      break;
    case typeAntiDrug:
      c.isComplete = hasTech(techAntidrug);
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {typeAntiDrugPill});
        addScenarioSkills(state, {techAntidrug});
      };
      break;
    case typeAntiDrugPill:
      c.isComplete = hasTech(techAntidrug);
      c.onComplete = winScenario();
      break;
    case typeQuantumLogic:
      c.isComplete = hasTech(techQuantumLogic);
      c.onComplete = [](GlobalState& state) { scheduleRelease(state, "quantumfab", state.datum + kFabricatorReleaseDelay); };
      break;
    case typeQuantumProcessor:
      c.isComplete = hasTech(techQuantumCPU);
      c.onComplete = [](GlobalState& state) {
        runFollowUpConversation(state, typeQuantumProcessor);
        scheduleRelease(state, "quantumCPU", state.datum + kQuantumCPUReleaseDelay);
      };
      break;
    case typeQuantumComputing:
      c.isComplete = hasTech(techQuantumGPU);
      c.onStart = startQuantum;
      c.onComplete = [](GlobalState& state) {
        // Runs only when the third contact (the former boss, added by the quantum processor) exists.
        runFollowUpConversation(state, typeQuantumComputing);
        scheduleRelease(state, "quantumGPU", state.datum + kQuantumGPUReleaseDelay);
      };
      break;
    case typeQuantumAI:
      c.isComplete = never();
      c.onStart = startQuantumAI;
      break;
    case typeQuantumGPU: c.isComplete = hasTech(techQuantumGPU); break;
    case typeQuantumFinal:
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
