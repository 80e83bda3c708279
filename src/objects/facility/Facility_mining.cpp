// Mining over a step: each coin's miner share of the facility's hash rate, and the energy drawn.
#include "objects/facility/Facility.h"

#include "core/Trace.h"
#include "objects/coins/CoinMarket.h"
#include "objects/context/SimContext.h"

namespace {

constexpr double kSecondsPerHour = 3600;

}  // namespace

void Facility::reapMining(double t0, double t1, const SimContext& context) {
  TRACE("Facility::reapMining");
  for (const auto& [ticker, rate] : mining.hashRateCoinTHs) {
    Coin* coin = context.coins ? context.coins->getCoin(ticker) : nullptr;
    if (!coin || rate <= 0) continue;
    double companyRate = context.hooks.companyHashRate ? context.hooks.companyHashRate(ticker) : 0;
    double share = coin->getMinerShare(t0, t1, rate, companyRate);
    coin->addMinedAmount(share);
    mining.mined[ticker] += share;
  }
  meter.kWhThisMonth += (t1 - t0) * mining.kWafterPER / kSecondsPerHour;
}
