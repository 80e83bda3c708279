// The Eastern Europe challenges (types 60 to 72): the boss's hacking jobs, launching the player's own coin and the
// objective of a credible coin (audit, price and coin reserve), with the auditors put on the workforce market.
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/ChallengeCatalogue.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"

namespace {

using namespace challenge_catalogue;

// Coins mined before the initial offering.
constexpr double kCoinsMinedForOffering = 1000000;

// bossContact is the contact index that the blockchain hack's completion looks up.
// auditorCandidates and auditorWage are passed, in that order, to addSpecialCandidates when the
// audit goal is handed.
enum EastEuropeFigure : int {
  auditorCandidates = 100,
  auditorWage = 30,
  bossContact = 1,
};

// A parent of 0 marks a top-level goal. The five rows whose parent is goalLaunchCoin are the same
// five that goalLaunchCoin's onStart appends, and the three under goalPublicConfidence group the
// credibility goals.
const CatalogueRow kRows[] = {
    {goalWebsiteHack, "Research website hack", "challenge text", 0, "", titleOwn, false},
    {goalDatabaseHack, "Research database hack", "challenge text", 0, "", titleOwn, false},
    {goalBlockchainHack, "Research blockchain hack", "challenge text", 0, "", titleOwn, false},
    {goalLaunchCoin, "Launch a new coin", "challenge text", 0, "ICO", titleOwn, false},
    {goalCreateCoin, "Create a new coin on the Coin Market screen", "challenge text", goalLaunchCoin, "", titleOwn, false},
    {goalMiningSoftware, "Research Mining Software", nullptr, goalLaunchCoin, "", titleOwn, false},
    {goalSeedNetwork, "Create Seed Network", "initial computer network nodes for new coin", goalLaunchCoin, "", titleOwn, false},
    {goalMineOffering, "Mine coins for the initial offering", nullptr, goalLaunchCoin, "", titleOwn, false},
    {goalSpreadAwareness, "Spread awareness", "public awareness about some crypto coin", goalLaunchCoin, "", titleOwn, false},
    {goalPublicConfidence, nullptr, nullptr, 0, "EE", titleObjectives, false},
    {goalCoinReserve, "Give 2 million coins to Coin Reserve", nullptr, goalPublicConfidence, "", titleOwn, false},
    {goalDoublePrice, "Double the launch price", "double the price of crypto coin", goalPublicConfidence, "", titleOwn, false},
    {goalAudit, "Hire auditors and audit your company", nullptr, goalPublicConfidence, "", titleOwn, false},
};

// A test on the player's own coin: false while the company has none.
std::function<bool(GlobalState&)> ownCoin(const std::function<bool(GlobalState&, Coin&)>& test) {
  // The lambda holds its own copy of test, so the temporary lambdas built in setBehaviour stay
  // valid after ownCoin returns.
  return [test](GlobalState& state) {
    Coin* coin = state.coinMarket.getCustomCoin();
    // Short-circuiting means test never sees a null coin. goalCreateCoin's always-true test
    // therefore reduces to "the company has a custom coin".
    return coin && test(state, *coin);
  };
}

// A hacking job: its technology joins the scenario when handed; its end runs the boss's next job.
void setupHack(Challenge& c, int tech) {
  // The website and database hacks complete on their technology, which onStart has just put into
  // the scenario's skills.
  c.isComplete = hasTech(tech);
  c.onStart = [tech](GlobalState& state, Challenge&) { addScenarioSkills(state, {tech}); };
  // The type is copied out of the record now, so the completion lambda does not depend on the
  // record staying alive and picks the follow-up conversation for this particular hack.
  const int type = c.id;
  c.onComplete = [type](GlobalState& state) { runFollowUpConversation(state, type); };
}

// Type 72's hand-over: the auditors go to the workforce market (not to the staff); the record keeps no giver.
void startAudit(GlobalState& state, Challenge& self) {
  // The audit technology that goalAudit and goalPublicConfidence test for becomes available here.
  addScenarioSkills(state, {skillAuditor, techAudit});
  // The market is built only when empty, so an existing market is kept and the auditors are added
  // to it.
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  addSpecialCandidates(state, personAuditor, 0, auditorCandidates, auditorWage);
  self.giver = nullptr;
}

// Types with no case keep only what fillFromRow gave them.
void setBehaviour(Challenge& c) {
  switch (c.id) {
    case goalWebsiteHack: setupHack(c, techHackWebsite); break;
    case goalDatabaseHack: setupHack(c, techHackDatabase); break;
    case goalBlockchainHack:
      c.isComplete = hasTech(techHackBlockchain);
      c.onStart = [](GlobalState& state, Challenge& self) {
        addScenarioSkills(state, {techHackBlockchain});
        self.giver = nullptr;
      };
      c.onComplete = [](GlobalState& state) {
        // The blockchain hack ends the boss's chain: instead of a follow-up conversation it
        // cancels the boss's pending messages, and does nothing when that contact is missing.
        if (PhoneContact* boss = contactAt(state, bossContact)) boss->cancelPendingMessages();
      };
      break;
    case goalLaunchCoin:
      // Launching completes only when the coin is tradeable, not merely when it exists.
      c.isComplete = ownCoin([](GlobalState&, Coin& coin) { return coin.isTradeable(); });
      c.onStart = [](GlobalState& state, Challenge&) {
        appendTypes(state, {goalCreateCoin, goalMiningSoftware, goalSeedNetwork, goalMineOffering, goalSpreadAwareness});
        addScenarioSkills(state, {techCustomCoin});
      };
      c.onComplete = [](GlobalState& state) { runFollowUpConversation(state, goalLaunchCoin); };
      break;
    case goalCreateCoin: c.isComplete = ownCoin([](GlobalState&, Coin&) { return true; }); break;
    case goalMiningSoftware: c.isComplete = hasTech(techCustomCoin); break;
    case goalSeedNetwork:
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) {
        // The hash-rate map is keyed by ticker, and a missing entry counts as not met. For
        // example, 5 TH/s against a target of 10 gives false.
        auto rate = state.mining.hashRateCoinTHs.find(coin.ticker);
        return rate != state.mining.hashRateCoinTHs.end() && rate->second >= coin.getInitialHashRateTargetTH();
      });
      break;
    case goalMineOffering:
      c.isComplete = ownCoin([](GlobalState&, Coin& coin) { return coin.totalMined >= kCoinsMinedForOffering; });
      break;
    case goalSpreadAwareness:
      // The price must be strictly above the target, so a price equal to the target does not
      // complete.
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) { return coin.getPrice(state.datum) > coin.getInitialPriceTargetUSD(); });
      break;
    case goalPublicConfidence:
      // All four conditions are needed. A null coin stops the check before isPriceConfident is
      // called.
      c.isComplete = [](GlobalState& state) {
        Coin* coin = state.coinMarket.getCustomCoin();
        return state.companyHasTech(techAudit) && coin && isPriceConfident(state, *coin) && isReserveComplete(state);
      };
      c.onComplete = winScenario();
      break;
    case goalCoinReserve:
      // isReserveComplete is used as it is, without the ownCoin wrapper.
      c.isComplete = isReserveComplete;
      c.onStart = [](GlobalState&, Challenge& self) { self.giver = nullptr; };
      break;
    case goalDoublePrice:
      c.isComplete = ownCoin([](GlobalState& state, Coin& coin) { return isPriceConfident(state, coin); });
      c.onStart = [](GlobalState& state, Challenge& self) {
        // Handing the price goal also adds the objective that groups the reserve, price and audit
        // goals.
        appendTypes(state, {goalPublicConfidence});
        self.giver = nullptr;
      };
      break;
    case goalAudit:
      c.isComplete = hasTech(techAudit);
      c.onStart = startAudit;
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createEastEurope(Challenge& record) {
  TRACE("Challenge::createEastEurope");
  // The behaviours are attached only when fillFromRow reports success for this record.
  if (fillFromRow(record, kRows)) setBehaviour(record);
}
