// The Eastern Europe challenges (types 60 to 72): the boss's hacking jobs, launching the player's own coin and the
// objective of a credible coin (audit, price and coin reserve), with the auditors put on the workforce market.
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/story/GoalRules.h"

namespace {

using namespace challenge_catalogue;

enum EastEuropeType : int {
  typeHackWebsite = 60,
  typeHackDatabase = 61,
  typeHackBlockchain = 62,
  typeICO = 63,
  typeCreateCoin = 64,
  typeMiningSoftware = 65,
  typeSeedNetwork = 66,
  typeMineICO = 67,
  typeHype = 68,
  typePublicConfidence = 69,
  typeGiveReserve = 70,
  typeCoinPrice = 71,
  typeAudit = 72,
};

// Coins mined before the initial offering.
constexpr double kCoinsMinedForOffering = 1000000;

enum EastEuropeFigure : int {
  auditorCandidates = 100,
  auditorWage = 30,
  bossContact = 1,
};

const CatalogueRow kRows[] = {
    {typeHackWebsite, "Research website hack", "challenge text", 0, "", titleOwn, false},
    {typeHackDatabase, "Research database hack", "challenge text", 0, "", titleOwn, false},
    {typeHackBlockchain, "Research blockchain hack", "challenge text", 0, "", titleOwn, false},
    {typeICO, "Launch a new coin", "challenge text", 0, "ICO", titleOwn, false},
    {typeCreateCoin, "Create a new coin on the Coin Market screen", "challenge text", typeICO, "", titleOwn, false},
    {typeMiningSoftware, "Research Mining Software", nullptr, typeICO, "", titleOwn, false},
    {typeSeedNetwork, "Create Seed Network", "initial computer network nodes for new coin", typeICO, "", titleOwn, false},
    {typeMineICO, "Mine coins for the initial offering", nullptr, typeICO, "", titleOwn, false},
    {typeHype, "Spread awareness", "public awareness about some crypto coin", typeICO, "", titleOwn, false},
    {typePublicConfidence, nullptr, nullptr, 0, "EE", titleObjectives, false},
    {typeGiveReserve, "Give 2 million coins to Coin Reserve", nullptr, typePublicConfidence, "", titleOwn, false},
    {typeCoinPrice, "Double the launch price", "double the price of crypto coin", typePublicConfidence, "", titleOwn, false},
    {typeAudit, "Hire auditors and audit your company", nullptr, typePublicConfidence, "", titleOwn, false},
};

// A test on the player's own coin: false while the company has none.
std::function<bool(GlobalState&)> ownCoin(const std::function<bool(GlobalState&, Coin&)>& test) {
  return [test](GlobalState& state) {
    Coin* coin = state.coinMarket.getCustomCoin();
    return coin && test(state, *coin);
  };
}

// A hacking job: its technology joins the scenario when handed; its end runs the boss's next job.
void setupHack(Challenge& c, int tech) {
  c.isComplete = hasTech(tech);
  c.onStart = [tech](GlobalState& state, Challenge&) { addScenarioSkills(state, {tech}); };
  const int type = c.id;
  c.onComplete = [type](GlobalState& state) { runFollowUpConversation(state, type); };
}

// Type 72's hand-over: the auditors go to the workforce market (not to the staff); the record keeps no giver.
void startAudit(GlobalState& state, Challenge& self) {
  addScenarioSkills(state, {skillAuditor, techAudit});
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  addSpecialCandidates(state, personAuditor, 0, auditorCandidates, auditorWage);
  self.giver = nullptr;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case typeHackWebsite: setupHack(c, techHackWebsite); break;
    case typeHackDatabase: setupHack(c, techHackDatabase); break;
    case typeHackBlockchain:
      c.isComplete = hasTech(techHackBlockchain);
      c.onStart = [](GlobalState& state, Challenge& self) {
        addScenarioSkills(state, {techHackBlockchain});
        self.giver = nullptr;
      };
      c.onComplete = [](GlobalState& state) {
        if (PhoneContact* boss = contactAt(state, bossContact)) boss->cancelPendingMessages();
      };
      break;
    case typeICO:
      c.isComplete = ownCoin([](GlobalState&, Coin& coin) { return coin.isTradeable(); });
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {typeCreateCoin, typeMiningSoftware, typeSeedNetwork, typeMineICO, typeHype});
        addScenarioSkills(state, {techCustomCoin});
      };
      c.onComplete = [](GlobalState& state) { runFollowUpConversation(state, typeICO); };
      break;
    case typeCreateCoin: c.isComplete = ownCoin([](GlobalState&, Coin&) { return true; }); break;
    case typeMiningSoftware: c.isComplete = hasTech(techCustomCoin); break;
    case typeSeedNetwork:
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) {
        auto rate = state.mining.hashRateCoinTHs.find(coin.ticker);
        return rate != state.mining.hashRateCoinTHs.end() && rate->second >= coin.getInitialHashRateTargetTH();
      });
      break;
    case typeMineICO:
      c.isComplete = ownCoin([](GlobalState&, Coin& coin) { return coin.totalMined >= kCoinsMinedForOffering; });
      break;
    case typeHype:
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) { return coin.getPrice(state.datum) > coin.getInitialPriceTargetUSD(); });
      break;
    case typePublicConfidence:
      c.isComplete = [](GlobalState& state) {
        Coin* coin = state.coinMarket.getCustomCoin();
        return state.companyHasTech(techAudit) && coin && isPriceConfident(state, *coin) && isReserveComplete(state);
      };
      c.onComplete = winScenario();
      break;
    case typeGiveReserve:
      c.isComplete = isReserveComplete;
      c.onStart = [](GlobalState&, Challenge& self) { self.giver = nullptr; };
      break;
    case typeCoinPrice:
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) { return isPriceConfident(state, coin); });
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendTypes(state, {typePublicConfidence});
        self.giver = nullptr;
      };
      break;
    case typeAudit:
      c.isComplete = hasTech(techAudit);
      c.onStart = startAudit;
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createEastEurope(Challenge& record) {
  TRACE("Challenge::createEastEurope");
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
