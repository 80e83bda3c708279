// Checks of a mod coin's keys before it joins the coin market.
#include "objects/mods/ModObject.h"

#include "core/Trace.h"
#include "core/mods/ModServices.h"
#include "objects/mods/ModObjectText.h"

#include <cmath>

using modobject::fail;
using modobject::kOk;

namespace {

// The keys every mod coin needs, in the order they are checked.
const char* const kCoinKeys[] = {"start", "name", "algo", "hashes", "prices", "initialReward", "halvingPeriod"};

}  // namespace

std::string checkModCoin(const std::string& ticker, const ModAttributes& list) {
  TRACE("checkModCoin");
  for (const char* key : kCoinKeys)
    if (!list.has(key)) return fail(760, "Coin missing value:", std::string(" ") + key);
  for (const char* key : {"start", "initialReward", "halvingPeriod"}) {
    double number = 0;
    if (!modobject::readDecimal(*list.find(key), number))
      return fail(kCheckNumberRange, "Number out of range:", " " + *list.find(key));
  }
  // The start date must be a number: "nan" (or any other text) would quietly start the coin in 1970.
  double start = 0;
  if (modsvc::readDouble(*list.find("start"), start) != modsvc::DoubleRead::Ok)
    return fail(kCheckNumberRange, "Number out of range:", " " + *list.find("start"));
  double reward = 0;
  modobject::readDecimal(*list.find("initialReward"), reward);
  if (reward <= 0) return fail(772, "Coin reward must be positive:", " " + ticker);
  double halving = 0;
  modobject::readDecimal(*list.find("halvingPeriod"), halving);
  // A halving period of zero or less would halve the reward without end.
  if (halving <= 0) return fail(773, "Coin halving period must be positive:", " " + ticker);
  return kOk;
}

std::string checkModCoinPrices(const std::string& ticker, const TimeSeries& prices) {
  TRACE("checkModCoinPrices");
  for (const TimeSeriesPoint& point : prices.getPoints())
    if (!std::isfinite(point.value) || point.value <= 0) return fail(779, "Coin price must be positive:", " " + ticker);
  return kOk;
}
