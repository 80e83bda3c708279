// The objectives' shared tests and the special workforce candidates.
#include "objects/story/GoalRules.h"

#include <memory>

#include "core/Random.h"
#include "core/Trace.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"

bool isCarbonNegative(const GlobalState& state) { return state.getCurrentPowerBill() + state.finance.totalPower < 0; }

bool donationsReachTarget(const GlobalState& state) {
  return state.finance.donationsUSD >= state.getCurrentDonationTargetUSD();
}

double confidencePriceUSD(const Coin& coin) { return coin.getInitialPriceTargetUSD() * kConfidencePriceFactor; }

bool isPriceConfident(const GlobalState& state, Coin& coin) {
  return coin.getPrice(state.datum) >= confidencePriceUSD(coin);
}

bool isReserveComplete(const GlobalState& state) { return state.finance.donationsUSD >= kCoinReserveTarget; }

void addSpecialCandidates(GlobalState& state, int kind, int skill, int count, double wage) {
  TRACE("addSpecialCandidates");
  for (int i = 0; i < count; i++) {
    auto person = std::make_unique<Person>(kind, makeSimContext(state));
    person->isMale = randomInt(0, 99, &state.random) < 50;
    person->name = state.scenario.region.getRandomName(person->isMale, &state.random);
    // A candidate given a skill (a test subject) knows that skill alone; the others (the auditors) keep what
    // their kind starts with, both operating systems and the auditing the audit needs.
    if (skill != 0) {
      person->skills.clear();
      person->addSkill(skill);
    }
    person->workforceMarketLevel = 0;
    person->setWage(wage, &state.random);
    state.workforce.workforceMarket.push_back(std::move(person));
  }
}
