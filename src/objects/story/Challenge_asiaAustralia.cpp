// The Asia and Australia challenges (types 73 to 83 and 85 to 91): the player's own exchange with the partner's
// deals and the market-share objective; the virus samples, their analysis and the vaccine objective.
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"

namespace {

using namespace challenge_catalogue;

// The molecular simulation starts an hour after the storage goal is handed.
enum AsiaAustraliaFigure : int { australiaWorkloadDelay = 3600 };

// The partner's share of the exchange's fee in each deal, and after the scenario is won.
constexpr double kPartnerCutMin = 0.2;
constexpr double kPartnerCutMid = 0.4;
constexpr double kPartnerCutMax = 0.6;
constexpr double kPartnerCutAfterWin = 0.02;

const CatalogueRow kRows[] = {
    {goalExchangeShare20, "Start earning money from exchange", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalExchangeShare40, "Start earning money from exchange", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalExchangeShare60, "Start earning money from exchange", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalLaunchExchange, "Launch a new exchange", nullptr, 0, "", titleOwn, true},
    {goalWebApp, "Research and develop the web application", "imperative", goalLaunchExchange, "", titleOwn, false},
    {goalDatabase, "Dedicate disk space to databases", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalWebServer, "Dedicate CPU to web server", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalDeposit, "Deposit funds for liquidity", "exchange market functioning", goalLaunchExchange, "", titleOwn, true},
    {goalSupport, "Assign employees to customer support", nullptr, goalLaunchExchange, "", titleOwn, true},
    {goalAsiaFinal, nullptr, nullptr, 0, "ASIA", titleObjective, true},
    {goalHalfMarket, "Reach 50% market share with your exchange", nullptr, goalAsiaFinal, "", titleOwn, true},
    {goalVirusAnalysis, "Virus analysis", nullptr, 0, "", titleOwn, false},
    {goalVirusSamples, "Gather virus samples", nullptr, goalVirusAnalysis, "", titleOwn, false},
    {goalVirusRna, "Research Virus RNA", nullptr, goalVirusAnalysis, "", titleOwn, true},
    {goalAustralia, nullptr, nullptr, 0, "AU", titleObjective, false},
    {goalVirusVaccine, "Develop Universal Virus Vaccine", nullptr, goalAustralia, "", titleOwn, true},
    {goalAustraliaStorage, "Set up a PC with 200 TB storage", nullptr, goalAustralia, "", titleOwn, true},
    {goalAustraliaSimulation, "Dedicate PC storage to molecular simulation", nullptr, goalAustralia, "", titleOwn, true},
};

// A deal of the partner: launches the exchange under the deal's giver and sets the partner's share of the fee.
std::function<void(GlobalState&, Challenge&)> startDeal(double partnerCut) {
  return [partnerCut](GlobalState& state, Challenge& self) {
    createAndInitAsiaChallenge(state, goalLaunchExchange, self.giver);
    state.finance.exchangeWeiCut = partnerCut;
    self.giver = nullptr;
  };
}

// Type 86's hand-over: it goes first; the analysis goal takes its giver; the virus technologies join.
void startSamples(GlobalState& state, Challenge& self) {
  self.handedOver = true;
  appendChallenge(state, goalVirusAnalysis);
  state.scenario.challenges.back()->giver = self.giver;
  self.giver = nullptr;
  appendChallenge(state, goalVirusRna);
  addScenarioSkills(state, {techVirusSamples, techVirusAnalysis});
}

// Type 90's hand-over: the objective and its goals, the vaccine technology and the molecular simulation.
void startVaccine(GlobalState& state, Challenge& self) {
  appendTypes(state, {goalAustralia, goalAustraliaSimulation, goalVirusVaccine});
  self.giver = nullptr;
  self.handedOver = true;
  addScenarioSkills(state, {techVirusVaccine});
  addMolecularSimulation(state, australiaWorkloadDelay);
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case goalExchangeShare20: c.onStart = startDeal(kPartnerCutMin); break;
    case goalExchangeShare40: c.onStart = startDeal(kPartnerCutMid); break;
    case goalExchangeShare60: c.onStart = startDeal(kPartnerCutMax); break;
    case goalLaunchExchange:
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {goalWebApp, goalWebServer, goalDatabase, goalDeposit, goalSupport});
        addScenarioSkills(state, {techWebsiteBasic, techMobileApp, techWebsiteScalable, techSupport});
      };
      c.onComplete = [](GlobalState& state) {
        if (PhoneContact* partner = contactAt(state, 0)) setupAsia2(*partner);
      };
      break;
    case goalWebApp:
      c.isComplete = hasTech(techWebsiteBasic);
      c.onComplete = [](GlobalState& state) { state.coinMarket.addDatabaseAndWebServerCoins(state.datum, false); };
      break;
    case goalAsiaFinal:
      c.onComplete = [](GlobalState& state) {
        state.scenario.scenarioCompleteTimer = kScenarioCompleteSeconds;
        state.finance.exchangeWeiCut = kPartnerCutAfterWin;
      };
      break;
    case goalHalfMarket:
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendTypes(state, {goalAsiaFinal});
        self.giver = nullptr;
      };
      break;
    case goalVirusAnalysis:
      c.isComplete = hasTech(techVirusAnalysis);
      c.onComplete = [](GlobalState& state) {
        if (PhoneContact* sandra = contactAt(state, 0)) setupSandra2(*sandra);
      };
      break;
    case goalVirusSamples:
      c.isComplete = hasTech(techVirusSamples);
      c.onStart = startSamples;
      break;
    case goalAustralia:
      c.isComplete = hasTech(techVirusVaccine);
      c.onComplete = winScenario();
      break;
    case goalAustraliaStorage: c.onStart = startVaccine; break;
    default: break;
  }
}

}  // namespace

void Challenge::createAsiaAustralia(Challenge& record) {
  TRACE("Challenge::createAsiaAustralia");
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
