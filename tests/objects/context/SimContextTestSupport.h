// A company-free context for the lower simulation's tests: a settable clock and climate, a coin market, cash,
// a random engine of a fixed seed, and the alerts and goals the simulation asked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/TextUtil.h"
#include "objects/coins/CoinMarket.h"
#include "objects/context/SimContext.h"

namespace sim_test {

// What a test's facility, items and people get instead of a company. It must outlive every context it hands
// out; nothing is installed process-wide.
struct TestCompany {
  double datum = 1600000000.0;
  double climate = 0.5;
  // Cash in the player's currency (the exchange rate is 1).
  double cash = 0;
  CoinMarket coinMarket;
  // A fixed seed: draws never follow the clock.
  MersenneTwister random{20240u};
  std::vector<Alert> alerts;
  std::vector<int> goals;

  // The context of now: the clock, climate, market and hooks bound to this company.
  SimContext context() {
    SimContext context;
    context.now = datum;
    context.random = &random;
    context.coins = &coinMarket;
    context.climate = climate;
    SimHooks& hooks = context.hooks;
    hooks.alert = [this](const Alert& alert) { alerts.push_back(alert); };
    hooks.temperatureText = [](double celsius, int decimals) { return formatNumber(celsius, decimals) + "°C"; };
    hooks.localAmount = [](double usd) { return usd; };
    hooks.localCash = [this] { return cash; };
    hooks.addMoney = [this](double local) { cash += local; };
    hooks.completeGoal = [this](int goal) { goals.push_back(goal); };
    return context;
  }
  // What a facility asks outside a step (Facility::companyContext): the context refreshed at each call.
  std::function<const SimContext&()> source() {
    return [this]() -> const SimContext& {
      standing = context();
      return standing;
    };
  }

private:
  SimContext standing;
};

}  // namespace sim_test
