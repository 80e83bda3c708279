// The reference company run at the fastest speed for a long while: no crash, bills paid by the autopilot, books that balance, steady memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "core/GameTime.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModTestSupport.h"
#include "objects/coins/Coin.h"
#include "objects/facility/Facility.h"
#include "objects/world/PendingSave.h"
#include "objects/world/World.h"
#include "support/ReferenceCompany.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VH_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VH_SOAK_ASAN 1
#endif
#ifdef VH_SOAK_ASAN
// The sanitizer's count of live heap bytes (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

namespace rc = reference_company;

constexpr double kFrameSeconds = 0.016;
constexpr int kFastest = 4;
constexpr double kDay = 86400;
// The run in CI: five game days. VARNHOLLOW_SOAK_MONTHS sets a longer one (the soak label runs 24).
constexpr int kShortRunDays = 5;
constexpr double kMaxGrowth = 0.05;

// Bytes the program holds on the heap now.
double heapBytesInUse() {
#ifdef VH_SOAK_ASAN
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<double>(mallinfo2().uordblks);
#endif
}

double addMonths(double t, int months) {
  GameTime at(t);
  int month = at.month() - 1 + months;
  return static_cast<double>(makeTime(at.year() + month / 12, month % 12 + 1, at.day(), at.hour(), at.minute(), 0));
}

// What the company owns of each coin, and what its facilities report as mined.
struct CoinBooks {
  std::map<std::string, double> wallet;
  std::map<std::string, double> mined;
};

CoinBooks coinBooks(const GlobalState& state) {
  CoinBooks books;
  for (const Coin& coin : state.coinMarket.coins) books.wallet[coin.ticker] = coin.wallet;
  for (const auto& facility : state.buildings.facilities)
    for (const auto& [ticker, amount] : facility->mining.mined) books.mined[ticker] += amount;
  return books;
}

TEST(ReferenceSoak, RunsAtTheFastestSpeedWithPaidBillsBalancedBooksAndSteadyMemory) {
  modtest::TempUserHome home;
  ModLoader loader;
  World world{rc::kSeed};
  std::string error;
  ASSERT_TRUE(rc::prepareAndBuild(world, loader, &error)) << error;
  rc::runUnattended(world, kFastest);
  GlobalState& state = world.globalState;

  const char* months = std::getenv("VARNHOLLOW_SOAK_MONTHS");
  double start = state.datum;
  double end = months && std::atoi(months) > 0 ? addMonths(start, std::atoi(months)) : start + kShortRunDays * kDay;
  // Memory is compared with what the company held after its first month (a third of a shorter run).
  double settled = std::min(addMonths(start, 1), start + (end - start) / 3);

  double startCash = state.getCashUSD();
  double startPower = state.finance.totalPower;
  CoinBooks startBooks = coinBooks(state);
  double billsPaid = 0, powerBilled = 0;
  int payments = 0, monthsEnded = 0, autosaves = 0;
  double settledHeap = 0, peakHeap = 0;
  while (state.datum < end) {
    bool unpaid = !state.finance.lastMonthPaid;
    double due = state.getLocalMonthCost();
    int month = GameTime(state.datum).month();
    world.update(kFrameSeconds);
    ASSERT_EQ(state.clock.speed, kGameSpeeds[kFastest]) << "the game stopped on " << GameTime(state.datum).asString();
    ASSERT_EQ(state.loadError, "");
    if (unpaid && state.finance.lastMonthPaid && due > 0) {
      billsPaid += due;
      payments++;
    }
    if (GameTime(state.datum).month() != month) {
      monthsEnded++;
      powerBilled += state.finance.lastMonthPower;
    }
    // The drawn frame's part: the heat queue of the facility on screen, and the autosave a month's end asks for.
    if (Facility* shown = state.getCurrentFacility(); shown && shown->heatUpdater.count() > 0) shown->processHeatUpdate(0, {});
    float& timer = world.saveMessages.autosaveMessageTimer;
    if (timer != 0) {
      autosaves += timer == 2 && !world.pendingSave;
      world.saveWithMessage(nullptr, static_cast<float>(kFrameSeconds), timer, true);
      ASSERT_GE(timer, 0) << "the autosave failed";
      // These frames run far faster than the game's 16 ms: a write slowed down for a second by the disk
      // would span months of game time here (and the game skips an autosave while one is still being
      // written), so the next frame waits for it, as it would see it done after a second of play.
      if (world.pendingSave) world.pendingSave->join();
    }
    // Sampled between saves only: an autosave's tree and file bytes live just while it is written.
    if (timer == 0 && !world.pendingSave) {
      if (settledHeap == 0 && state.datum >= settled) settledHeap = heapBytesInUse();
      if (settledHeap > 0) peakHeap = std::max(peakHeap, heapBytesInUse());
    }
  }
  EXPECT_TRUE(world.finishSaving());
  SCOPED_TRACE(GameTime(start).asDateString() + " to " + GameTime(state.datum).asDateString());

  // Every month that ended was billed and paid, and nothing else touched the cash.
  EXPECT_EQ(payments, monthsEnded - (state.finance.lastMonthPaid ? 0 : 1));
  EXPECT_EQ(autosaves, monthsEnded);
  EXPECT_NEAR(state.getCashUSD(), startCash - billsPaid, 1e-6 * startCash);
  EXPECT_NEAR(state.finance.totalPower - startPower, powerBilled, 1e-9 * std::max(1.0, powerBilled));
  // The coins in the wallets are exactly what the facilities mined.
  CoinBooks endBooks = coinBooks(state);
  double minedSomething = 0;
  for (const auto& [ticker, wallet] : endBooks.wallet) {
    double gained = wallet - startBooks.wallet[ticker];
    double mined = endBooks.mined[ticker] - startBooks.mined[ticker];
    EXPECT_NEAR(gained, mined, 1e-9 * std::max(1.0, std::fabs(mined))) << ticker;
    EXPECT_GE(wallet, 0) << ticker;
    minedSomething += mined > 0;
  }
  EXPECT_EQ(minedSomething, 7);  // the six built-in coins and the mod coin
  // The heap after the first month stays within 5% of what it was then.
  ASSERT_GT(settledHeap, 0);
  EXPECT_LT(peakHeap, settledHeap * (1 + kMaxGrowth)) << "settled " << settledHeap << " bytes, peak " << peakHeap;
}

}  // namespace
