// The per-frame advance of the company (clock, facilities, mining totals, the month's bills) and its exchange.
#include <cmath>
#include <string>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"

namespace {

// The animation clock is reset to 0 once it passes this many seconds.
constexpr double kAnimationWrapSeconds = 600000;
// A loan of 5000 USD costs 50 USD of interest in each new month.
constexpr double kLoanInterestPerMonth = 0.01;
// No share part and no total can be more than 0.95.
constexpr double kMaxMarketShare = 0.95;
constexpr double kWebShareFactor = 2000000;
constexpr double kDatabaseShareDivisor = 300000;
constexpr double kSupportStaffDivisor = 30;
constexpr double kCoinLaunchMinedAmount = 1000000;

const char* const kWebServer = "Web server";
const char* const kDatabaseServer = "Database server";

// What each exchange technology adds to the share the technologies allow.
struct TechShare {
  int tech;
  double share;
};
// The shares of owned technologies add up; a basic website plus a mobile app give 0.35.
const TechShare kTechShares[] = {
    {techWebsiteBasic, 0.05},
    {techWebsiteScalable, 0.6},
    {techMobileApp, 0.3},
};

// A coin key with no recorded rate counts as 0 TH/s.
double rateOf(const Mining& record, const std::string& key) {
  auto found = record.hashRateCoinTHs.find(key);
  return found == record.hashRateCoinTHs.end() ? 0 : found->second;
}

}  // namespace

// Advance runs first, so that challenges see the new date. When the game is paused, or the step is
// not a finite number, challenge checks are skipped, but the month flag is still returned.
bool GlobalState::update(double frameSeconds) {
  TRACE("GlobalState::update");
  const double step = frameSeconds * clock.speed;
  const bool newMonth = advance(frameSeconds);
  // Goals end only while game time runs.
  if (std::isfinite(step) && step > 0) updateChallenges(*this, scenario.challengeHooks);
  return newMonth;
}

bool GlobalState::advance(double frameSeconds) {
  TRACE("GlobalState::advance");
  double step = frameSeconds * clock.speed;
  // A non-finite step, such as one from an infinite speed, is logged and changes nothing: the
  // date, clocks and bills stay as they were, and false is returned.
  if (!std::isfinite(step)) {
    gAppLog << "ERROR: GlobalState::advance refused a step that is not a finite number (" << frameSeconds << " s x speed "
           << clock.speed << ")";
    gAppLog.commitLine();
    return false;
  }
  double target = datum + step;
  clock.animationTime += step;
  if (clock.animationTime > kAnimationWrapSeconds) clock.animationTime = 0;
  // maxUSD records the highest net worth, usd minus loan, as it stood before this step.
  if (finance.usd - finance.loan > finance.maxUSD) finance.maxUSD = finance.usd - finance.loan;

  // Only the months of the start and end dates are compared, so a step that crosses several months
  // still closes only one.
  bool newMonth = GameTime(datum).month() != GameTime(target).month();
  if (newMonth) {
    finance.lastMonthPaid = false;
    finance.lastMonthRent = 0;
    finance.lastMonthPower = 0;
    // The wage bill starts from the hospital bills, which are then cleared, and each facility's
    // wages are added below.
    finance.lastMonthWages = finance.hospitalBills;
    finance.hospitalBills = 0;
    finance.lastMonthLoan = finance.loan * kLoanInterestPerMonth;
    workforce.expertCountCache.clear();
  }
  // The totals are reset and then rebuilt from every facility in the loop.
  mining.reset();

  const SimContext context = makeSimContext(*this);
  for (const auto& held : buildings.facilities) {
    Facility& facility = *held;
    double t = datum;
    long long steps = 0;
    // Each facility runs from the same start datum to target in as many sub-steps as its update
    // needs, since update returns the time it reached.
    while (target > t) {
      double reached = facility.update(t, target, context);
      steps++;
      // Each step must move on; a facility that does not would hold the game in this loop forever.
      if (!(reached > t)) {
        gAppLog << "ERROR: Facility " << facility.building.name << " did not advance its time (" << GameTime(t).asString()
               << "); stepped to the frame's end";
        gAppLog.commitLine();
        reached = target;
      }
      t = reached;
    }
    clock.simulationLog.add("Facility " + facility.building.name + ", simulated steps: " + std::to_string(steps) + "\n");
    mining.add(facility.mining);
    if (newMonth) {
      // This month's energy cost is kWh times price per kWh; the meter then rolls this month's
      // total into last month's.
      double cost = facility.meter.kWhThisMonth * facility.meter.kWhPriceUSD;
      finance.totalPower += cost;
      finance.lastMonthPower += cost;
      finance.lastMonthWages += facility.wagesMonthPassed(true);
      if (facility.building.isPlayerRenting) finance.lastMonthRent += facility.building.rentUSD;
      facility.meter.kWhLastMonth = facility.meter.kWhThisMonth;
      facility.meter.kWhThisMonth = 0;
    }
  }
  // The datum moves only after every facility has stepped, so no facility sees a date that has
  // already advanced.
  datum = target;
  // A month with no local cost counts as paid at once.
  if (newMonth && getLocalMonthCost() == 0) finance.lastMonthPaid = true;
  return newMonth;
}

void GlobalState::updateExchange(double frameSeconds) {
  TRACE("GlobalState::updateExchange");
  double step = frameSeconds * clock.speed;
  // The test rejects a zero, negative or NaN step.
  if (!(step > 0)) return;
  MarketShare share = getMarketShare();
  // A share of 0.5 or more completes goalAsiaFinal, but only while that challenge is running.
  if (share.total >= 0.5) completeChallengeIfActive(goalAsiaFinal);
  double perSecond = share.total * getExchangeVolumePerSecondUSD() * finance.conversionFee * (1 - finance.exchangeWeiCut);
  // The daily amount is only a test for any income; the money is added in USD for this step alone.
  double daily = getLocalAmount(perSecond * kSecondsPerDay);
  if (daily > 0) {
    completeChallenge(goalLaunchExchange);
    setMoneyUSD(finance.usd + perSecond * step);
  }
}

// The total is the smallest of the six parts, capped at 0.95. With only a basic website and a
// mobile app owned, the tech part of 0.35 is the total. Reading the funds can also complete
// goalDeposit.
MarketShare GlobalState::getMarketShare() {
  TRACE("GlobalState::getMarketShare");
  double funds = getExchangeMarketFundsUSD();
  int support = 0;
  forEachEmployee([&support](Facility&, Person& person) {
    if (person.currentResearch == techSupport) support++;
    return true;
  });
  MarketShare share;
  for (const TechShare& row : kTechShares)
    if (companyHasTech(row.tech)) share.tech += row.share;
  share.web = rateOf(mining, kWebServer) * kMaxMarketShare * kWebShareFactor;
  share.database = rateOf(mining, kDatabaseServer) * kMaxMarketShare / kDatabaseShareDivisor;
  // A conversion fee of 0.01 gives 1 - 0.1 + 0.05 = 0.95, and a fee of 0.05 gives 0.55.
  share.fee = 1 - finance.conversionFee * 10 + 0.05;
  // Funds equal to the target give 0.95, and half the target gives 0.475.
  share.funds = funds * kMaxMarketShare / getExchangeMarketFundsTargetUSD();
  // 30 support staff give 0.95, and 15 give 0.475.
  share.support = support * kMaxMarketShare / kSupportStaffDivisor;
  share.total = kMaxMarketShare;
  for (double part : {share.tech, share.web, share.database, share.fee, share.funds, share.support})
    if (part < share.total) share.total = part;
  return share;
}

double GlobalState::getExchangeMarketFundsUSD() {
  TRACE("GlobalState::getExchangeMarketFundsUSD");
  double funds = finance.exchangeDepositUSD;
  for (Coin& coin : coinMarket.coins)
    if (coin.active && coin.purpose == kPurposeCoin) funds += coin.getPrice(datum) * coin.exchangeDeposit;
  if (funds > 0) completeChallenge(goalDeposit);
  return funds;
}

double GlobalState::getExchangeMarketProfitPerSecondUSD() {
  TRACE("GlobalState::getExchangeMarketProfitPerSecondUSD");
  // The same per-second profit that updateExchange adds to usd.
  return getMarketShare().total * getExchangeVolumePerSecondUSD() * finance.conversionFee * (1 - finance.exchangeWeiCut);
}

double GlobalState::getCurrentDonationTargetUSD() const {
  TRACE("GlobalState::getCurrentDonationTargetUSD");
  // The target grows linearly from a fixed start moment and is negative before it.
  return (datum - static_cast<double>(makeTime(2015, 5, 1, 10, 0, 0))) * getDonationTargetIncreasePerSecond();
}

void GlobalState::markCoinsActive() {
  TRACE("GlobalState::markCoinsActive");
  for (Coin& coin : coinMarket.coins)
    if (shouldActivateCoin(coin)) coin.active = true;
}

bool GlobalState::shouldActivateCoin(const Coin& coin) const {
  TRACE("GlobalState::shouldActivateCoin");
  // A coin that has not started yet, or is already active, is never switched on again here.
  if (coin.start > datum || coin.active) return false;
  if (coin.isCustomCoin()) return companyHasTech(techCustomCoin);
  return true;
}

CoinLaunchChecklist GlobalState::canLaunchCoin(Coin& coin) const {
  TRACE("GlobalState::canLaunchCoin");
  CoinLaunchChecklist checklist;
  checklist.ownsTechnology = companyHasTech(techCustomCoin);
  checklist.minedEnough = coin.totalMined >= kCoinLaunchMinedAmount;
  // The four checks are filled in separately, so a caller can see which ones fail.
  checklist.priceReached = coin.getPrice(datum) >= coin.getInitialPriceTargetUSD();
  auto found = mining.hashRateCoinTHs.find(coin.ticker);
  // A ticker with no recorded hash rate fails this check.
  checklist.hashRateReached =
      found != mining.hashRateCoinTHs.end() && found->second >= coin.getInitialHashRateTargetTH();
  return checklist;
}

// Sums the current per-facility records; getTotalPlayerHRcached instead reads the total that
// advance rebuilt.
double GlobalState::getTotalPlayerHR(const std::string& coinKey) const {
  TRACE("GlobalState::getTotalPlayerHR");
  double total = 0;
  for (const auto& facility : buildings.facilities) total += rateOf(facility->mining, coinKey);
  return total;
}

double GlobalState::getTotalPlayerHRcached(const std::string& coinKey) const { return rateOf(mining, coinKey); }

void GlobalState::updateWearOutIconForItemInBuild() {
  TRACE("GlobalState::updateWearOutIconForItemInBuild");
  // Does nothing unless the garage and its build view are both visible.
  if (!garage || !garage->isVisible() || !garage->build.isVisible()) return;
  Item* pc = garage->build.getCurrentItem();
  if (pc && pc->drawWearOutIcon) pc->updateWearOutIconForPC(datum);
}
