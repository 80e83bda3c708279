// A coin of the market: identity, price and hash-rate history, reward schedule, holdings and price pushes.
#pragma once

#include <memory>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "objects/catalogue/TimeSeries.h"

class Storage;

// What a coin stands for: a currency, or a workload a PC can run instead of mining.
enum CoinPurpose : int32_t {
  kPurposeCoin = 0,
  kPurposeWorkload = 1,
};

// The marketing pushes of a coin's price: (time, USD amount) in the order added. Each one shifts the
// price by its amount from its time on.
class PriceAdjustments {
public:
  // Appends a push; the marketing window adds them in time order.
  void add(double time, double amountUSD);
  void clear();
  const std::vector<TimeSeriesPoint>& getPoints() const { return points; }
  size_t size() const { return points.size(); }
  bool empty() const { return points.empty(); }
  // The amounts of the pushes from the front of the list up to (not including) the first one whose
  // time is after the given time.
  double sumUpTo(double time) const;

private:
  std::vector<TimeSeriesPoint> points;
  // Derived from points, never saved: runningSums[i] is the sum of the amounts of points[0..i].
  std::vector<double> runningSums;
  // Derived: every push is at or after the one before it, so the cut can be found by bisection.
  bool inTimeOrder = true;
};

class Coin {
public:
  // Granted when 1000 "Batica" coins have been mined.
  static constexpr const char* kMinerAchievement = "MINER";
  // The wallet a save's infinite or not-a-number wallet loads as.
  static constexpr double kWalletFallback = 100000;
  // The floor of getPrice.
  static constexpr double kMinimumPriceUSD = 0.00001;
  // The reward the company's own coin pays per 10 minutes.
  static constexpr double kCustomCoinReward = 30;

  // Set by the program while an achievement manager exists (grants the achievement of that id;
  // repeats are the manager's to ignore); empty otherwise, and in tests unless they set it.
  static std::function<void(const std::string& id)> achievementHook;

  // Price history (time, USD).
  TimeSeries prices;
  int32_t purpose = kPurposeCoin;
  // True only for the built-in coins.
  bool real = true;
  // A built-in coin whose series its market reads when a game starts (CoinMarket::loadPendingHistory); not saved.
  bool historyPending = false;
  // The crash news of this coin was published.
  bool hasCrashedNews = false;
  // "BTC" and the like; the coin's key everywhere (saved as "mark").
  std::string ticker;
  std::string name;
  // Selects the reward schedule ("Batica", "Monika", ...).
  std::string nick;
  // Amount of the coin the company holds.
  double wallet = 0;
  // Amount of the coin deposited on the company's exchange.
  double exchangeDeposit = 0;
  // Amount the company has mined in this game.
  double totalMined = 0;
  // No price exists before this date.
  double start;
  // Game time until which a marketing campaign runs.
  double campaign = 0;
  // Mining algorithm ("SHA-256d", "Ethash", ...).
  std::string algo;
  // A mod coin's reward per 10 minutes at the origin of its schedule; 0 for other coins.
  double initialReward = 0;
  // Seconds between halvings of a mod coin's reward.
  double halvingPeriod = 0;
  // Ticker of the built-in coin whose history the company's own coin replays; empty for other coins.
  std::string source;
  // Source start date: the source coin's start (own coin), the start and halving origin (mod coin).
  double ssd = 0;
  // When the company's own coin was launched; 0 while it is not.
  double publicStartDate = 0;
  PriceAdjustments priceAdjustments;
  // Network hash-rate history (time, TH/s).
  TimeSeries hashRates;
  // Whether the coin can be mined in this game; not saved.
  bool active = false;

  Coin();

  // Price in USD at t, never below kMinimumPriceUSD.
  double getPrice(double t);
  // Price in USD at t without the floor: 0 before start, else the series price plus the pushes up to t.
  double getUncheckedPrice(double t);
  // The price series at t, or its synthetic continuation after the last point.
  double findPrice(double t);
  // Network hash rate in TH/s at t.
  double getBrzinaTH(double t);
  // Reward paid to all miners together per 10 minutes at t, in coins.
  double getNagrada10Minutes(double t) const;
  // Total supply mined from start up to t.
  double getKolikoImaUkupno(double t) const;
  // Coins earned over [t0, t1] by a miner of minerTH when addedTH is added to the network's rate.
  double getMinerShare(double t0, double t1, double minerTH, double addedTH);
  // Credits a mined amount to the wallet and the total; amounts that are not finite are ignored.
  void addMinedAmount(double amount);
  // Cost in USD of a marketing campaign moving the price by priceChangeUSD, with the region's reach.
  double getHypeCost(double t, double priceChangeUSD, double reach);
  // The translated reason the coin cannot be mined (asked when it is not active).
  std::string getMiningFailReason() const;
  bool isCustomCoin() const { return !source.empty(); }
  bool isTradeable() const { return !isCustomCoin() || publicStartDate > 0; }
  bool isShownInMarket() const { return purpose == kPurposeCoin; }
  // The nick a coin gets when none is stored.
  std::string getDefaultNick() const;
  // Launch targets of the company's own coin.
  double getInitialHashRateTargetTH() const;
  double getInitialPriceTargetUSD() const;

  // Appends the hash-rate and price series of a built-in ticker from the data folder, each point shifted
  // by shift and those before cutTime (when not 0) dropped. Missing files leave the series as they were.
  // Each data file is read once per process and kept for the next coin that asks for it.
  void loadHistoricData(const std::string& historyTicker, double cutTime, double shift);

  // A new node owned by the caller.
  std::unique_ptr<Storage> save() const;
  // Fills the coin from a save node; missing keys keep the present values.
  void load(const Storage& node);

  // Reward schedules (Coin_rewards.cpp), by nick or kind; each gives the reward per 10 minutes at t.
  double getNagradaPer10MinutesModded(double t) const;
  static double getNagradaPer10MinutesMonika(double t);
  static double getNagradaPer10MinutesLatica(double t, double origin);
  static double getNagradaPer10MinutesChija(double t);
  static double getNagradaPer10MinutesEtelka(double t);
  static double getNagradaPer10MinutesBatica(double t);
};

// True when the ticker is one of the six coins every market starts with.
bool isBuiltInTicker(const std::string& ticker);
