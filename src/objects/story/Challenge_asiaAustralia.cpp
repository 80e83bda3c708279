// The Asia and Australia challenges (types 73 to 83 and 85 to 91): the player's own exchange with the partner's
// deals and the market-share objective; the virus samples, their analysis and the vaccine objective.
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUps.h"

namespace {

using namespace challenge_catalogue;

enum AsiaAustraliaType : int {
  typeAsiaMin = 73,
  typeAsiaMid = 74,
  typeAsiaMax = 75,
  typeLaunch = 76,
  typeWebappBasic = 77,
  typeDatabase = 78,
  typeWebserver = 79,
  typeDeposit = 80,
  typeSupport = 81,
  typeAsiaFinal = 82,
  typeAsiaHalfMarket = 83,
  typeVirusAnalysis = 85,
  typeSampleGathering = 86,
  typeVirusRNA = 87,
  typeAustralia = 88,
  typeVirusVaccine = 89,
  typeAustraliaHDD = 90,
  typeAustraliaMSIM = 91,
};

// The molecular simulation starts an hour after the storage goal is handed.
enum AsiaAustraliaFigure : int { australiaWorkloadDelay = 3600 };

// The partner's share of the exchange's fee in each deal, and after the scenario is won.
constexpr double kPartnerCutMin = 0.2;
constexpr double kPartnerCutMid = 0.4;
constexpr double kPartnerCutMax = 0.6;
constexpr double kPartnerCutAfterWin = 0.02;

const CatalogueRow kRows[] = {
    {typeAsiaMin, "Start earning money from exchange", nullptr, typeLaunch, "", titleOwn, true},
    {typeAsiaMid, "Start earning money from exchange", nullptr, typeLaunch, "", titleOwn, true},
    {typeAsiaMax, "Start earning money from exchange", nullptr, typeLaunch, "", titleOwn, true},
    {typeLaunch, "Launch a new exchange", nullptr, 0, "", titleOwn, true},
    {typeWebappBasic, "Research and develop the web application", "imperative", typeLaunch, "", titleOwn, false},
    {typeDatabase, "Dedicate disk space to databases", nullptr, typeLaunch, "", titleOwn, true},
    {typeWebserver, "Dedicate CPU to web server", nullptr, typeLaunch, "", titleOwn, true},
    {typeDeposit, "Deposit funds for liquidity", "exchange market functioning", typeLaunch, "", titleOwn, true},
    {typeSupport, "Assign employees to customer support", nullptr, typeLaunch, "", titleOwn, true},
    {typeAsiaFinal, nullptr, nullptr, 0, "ASIA", titleObjective, true},
    {typeAsiaHalfMarket, "Reach 50% market share with your exchange", nullptr, typeAsiaFinal, "", titleOwn, true},
    {typeVirusAnalysis, "Virus analysis", nullptr, 0, "", titleOwn, false},
    {typeSampleGathering, "Gather virus samples", nullptr, typeVirusAnalysis, "", titleOwn, false},
    {typeVirusRNA, "Research Virus RNA", nullptr, typeVirusAnalysis, "", titleOwn, true},
    {typeAustralia, nullptr, nullptr, 0, "AU", titleObjective, false},
    {typeVirusVaccine, "Develop Universal Virus Vaccine", nullptr, typeAustralia, "", titleOwn, true},
    {typeAustraliaHDD, "Set up a PC with 200 TB storage", nullptr, typeAustralia, "", titleOwn, true},
    {typeAustraliaMSIM, "Dedicate PC storage to molecular simulation", nullptr, typeAustralia, "", titleOwn, true},
};

// A deal of the partner: launches the exchange under the deal's giver and sets the partner's share of the fee.
std::function<void(GlobalState&, Challenge&)> startDeal(double partnerCut) {
  return [partnerCut](GlobalState& state, Challenge& self) {
    createAndInitAsiaChallenge(state, typeLaunch, self.giver);
    state.finance.exchangeWeiCut = partnerCut;
    self.giver = nullptr;
  };
}

// Type 86's hand-over: it goes first; the analysis goal takes its giver; the virus technologies join.
void startSamples(GlobalState& state, Challenge& self) {
  self.handedOver = true;
  appendChallenge(state, typeVirusAnalysis);
  state.scenario.challenges.back()->giver = self.giver;
  self.giver = nullptr;
  appendChallenge(state, typeVirusRNA);
  addScenarioSkills(state, {techVirusSamples, techVirusAnalysis});
}

// Type 90's hand-over: the objective and its goals, the vaccine technology and the molecular simulation.
void startVaccine(GlobalState& state, Challenge& self) {
  appendTypes(state, {typeAustralia, typeAustraliaMSIM, typeVirusVaccine});
  self.giver = nullptr;
  self.handedOver = true;
  addScenarioSkills(state, {techVirusVaccine});
  addMolecularSimulation(state, australiaWorkloadDelay);
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case typeAsiaMin: c.onStart = startDeal(kPartnerCutMin); break;
    case typeAsiaMid: c.onStart = startDeal(kPartnerCutMid); break;
    case typeAsiaMax: c.onStart = startDeal(kPartnerCutMax); break;
    case typeLaunch:
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {typeWebappBasic, typeWebserver, typeDatabase, typeDeposit, typeSupport});
        addScenarioSkills(state, {techWebsiteBasic, techMobileApp, techWebsiteScalable, techSupport});
      };
      c.onComplete = [](GlobalState& state) {
        if (PhoneContact* partner = contactAt(state, 0)) setupAsia2(*partner);
      };
      break;
    case typeWebappBasic:
      c.isComplete = hasTech(techWebsiteBasic);
      c.onComplete = [](GlobalState& state) { state.coinMarket.addDatabaseAndWebServerCoins(state.datum, false); };
      break;
    case typeAsiaFinal:
      c.onComplete = [](GlobalState& state) {
        state.scenario.scenarioCompleteTimer = kScenarioCompleteSeconds;
        state.finance.exchangeWeiCut = kPartnerCutAfterWin;
      };
      break;
    case typeAsiaHalfMarket:
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendTypes(state, {typeAsiaFinal});
        self.giver = nullptr;
      };
      break;
    case typeVirusAnalysis:
      c.isComplete = hasTech(techVirusAnalysis);
      c.onComplete = [](GlobalState& state) {
        if (PhoneContact* sandra = contactAt(state, 0)) setupSandra2(*sandra);
      };
      break;
    case typeSampleGathering:
      c.isComplete = hasTech(techVirusSamples);
      c.onStart = startSamples;
      break;
    case typeAustralia:
      c.isComplete = hasTech(techVirusVaccine);
      c.onComplete = winScenario();
      break;
    case typeAustraliaHDD: c.onStart = startVaccine; break;
    default: break;
  }
}

}  // namespace

void Challenge::createAsiaAustralia(Challenge& record) {
  TRACE("Challenge::createAsiaAustralia");
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
