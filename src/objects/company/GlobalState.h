// The company and scenario state of a running game: its records here, its rules in the GlobalState_*.cpp files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Random.h"
#include "objects/context/Alert.h"
#include "objects/coins/CoinMarket.h"
#include "objects/company/SimulationLog.h"
#include "objects/items/Mining.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "objects/story/Region.h"

class AssetManager;
class Cart;
class Object;
class Storage;
struct LoadProgress;
class Coin;
class Facility;
class GlobalState;
class ObjectRegistry;
class Person;
class Shop;

// Cash, the month's bills, the loan and the player's own exchange. Amounts in US dollars unless the
// name says otherwise. Cash, loan, rate and deposit only change through the checked operations of
// GlobalState_money.cpp, which keep infinities and not-a-numbers out.
struct CompanyFinance {
  double exchangeRate = 1.0;  // units of the player's currency per USD
  double usd = 0;             // cash
  double conversionFee = 0.06;  // the own exchange's fee, a fraction
  double nextFeeChange = 0;     // game time before which the fee cannot change again; 0 = none
  std::string playerCurrency;   // symbol printed before local amounts
  bool lastMonthPaid = true;    // the bills of the month that ended are paid
  double donationsUSD = 0;
  double totalPower = 0;  // all power bills so far
  double lastMonthPower = 0;
  double lastMonthWages = 0;
  double lastMonthRent = 0;
  double lastMonthLoan = 0;
  double maxUSD = 0;  // highest cash minus loan seen
  double loan = 0;    // principal
  double loanStart = 0;
  double hospitalBills = 0;     // added this month
  double exchangeWeiCut = 0;    // share of the exchange's income that goes elsewhere, 0..1
  double exchangeDepositUSD = 0;  // cash deposited on the player's exchange
};

// The player's preferences and the scenario's texts.
struct CompanyProfile {
  std::string playerMetric = "sqft";           // "sqft", "m²", "sqm" or "ft²"
  std::string playerTemperatureUnit = "°C";  // "°C", "F", "C" or "°F"
  std::string companyName;
  std::string playerSecret;  // quoted back in phone conversations
};

// The clock's companions: speed, animation time and the diagnostic lines of the stepping.
struct SimulationClock {
  double speed = 1.0;  // 0, 1, 60, 3600 or 28800
  double animationTime = 0;  // game seconds, back to 0 above 600000
  float pauseAnimation = 0;  // the pause window's own animation value
  SimulationLog simulationLog;
};

// The running scenario: region, story contacts, challenges, jail and the story's dates.
struct ScenarioState {
  Region region;
  std::vector<std::unique_ptr<PhoneContact>> contacts;
  std::vector<std::unique_ptr<Challenge>> challenges;
  std::set<int> challengeCompleted;
  float scenarioCompleteTimer = 0;  // 0 while the scenario runs; a won scenario's final challenge starts it; not saved
  ChallengeHooks challengeHooks;    // what the world does when the poll ends a challenge
  int jailMask = 0;  // bit 2 (value 4) while in jail; low bits the reason
  double jailUntil = 0;
  int ramirezPaidYear = 0;
  double quantumFailDate = 0;
};

// What the company knows: technologies discovered, owned or in research, and the scenario's skills.
struct CompanyKnowledge {
  std::set<int> discoveredTechnologies;
  std::set<int> scenarioSkills;  // 101..111 and 201..226 present in the running scenario
  std::map<int, double> companyTechnologies;  // technology id -> research progress, seconds
};

// A candidate the player hired: the facility works with a copy; this one returns to the market at hireDate.
struct HiredCandidate {
  double hireDate = 0;
  std::unique_ptr<Person> person;
};

// The workforce market and the per-skill employee counts.
struct Workforce {
  std::vector<std::unique_ptr<Person>> workforceMarket;
  std::vector<HiredCandidate> hired;
  // Derived: skill id -> number of employees having it; filled lazily, never saved.
  std::map<int, int> expertCountCache;
};

// Alerts (sorted by date) and news (in the order added).
struct AlertsAndNews {
  std::vector<Alert> alerts;
  std::vector<NewsItem> news;
};

// The buildings: owned, with the one shown and the real-estate offers.
struct CompanyFacilities {
  std::vector<std::unique_ptr<Facility>> facilities;
  Facility* currentFacility = nullptr;  // not owned; one of facilities or none
  std::vector<std::unique_ptr<Facility>> realEstateOffers;  // not saved
  Person* founder = nullptr;  // not owned; looked up with findFounder after a load
};

// The mods the game was started with.
struct CompanyMods {
  std::set<std::string> localMods;
  std::set<uint64_t> workshopMods;
};

// Rectangle of tiles under the pointer; x = -1 when the pointer is on no tile.
struct TileCursor {
  int x = -1;
  int y = -1;
  int cols = 0;
  int rows = 0;
};

// Persons (not owned) whose tile lies under the tile cursor: people waiting for an object to move
// first, people who stay at home last.
class PersonsUnderCursor {
public:
  void add(const GlobalState& state, Person* person);
  std::vector<Person*>::const_iterator begin() const { return persons.begin(); }
  std::vector<Person*>::const_iterator end() const { return persons.end(); }
  size_t size() const { return persons.size(); }
  void clear() { persons.clear(); }

private:
  std::vector<Person*> persons;
};

// The exchange's share of the market and the parts it is the smallest of.
struct MarketShare {
  double total = 0.95;
  double tech = 0;
  double web = 0;
  double database = 0;
  double fee = 0;
  double funds = 0;
  double support = 0;
};

// The four conditions of launching the player's own coin, in checklist order.
struct CoinLaunchChecklist {
  bool ownsTechnology = false;
  bool minedEnough = false;
  bool priceReached = false;
  bool hashRateReached = false;
};

// The format number of a company save.
enum CompanySaveConstants : int { companySaveVersion = 4 };

enum CompanyConstants : int {
  skillLevelNone = 0,
  skillLevelBasic = 1,
  skillLevelAdvanced = 2,
  skillLevelExpert = 3,
  requiredRefrigeratorCount = 200,
};

class GlobalState {
public:
  // Seeds the company's random engine from the clock.
  GlobalState();
  // Seeds it with a fixed value (tests, replays).
  explicit GlobalState(uint32_t seed);
  ~GlobalState();
  GlobalState(const GlobalState&) = delete;
  GlobalState& operator=(const GlobalState&) = delete;

  // The present game time (seconds since 1970-01-01).
  double datum = 0;
  CoinMarket coinMarket;
  // The company's mining totals, rebuilt every update from the facilities.
  Mining mining;

  CompanyFinance finance;
  CompanyProfile profile;
  SimulationClock clock;
  ScenarioState scenario;
  CompanyKnowledge knowledge;
  Workforce workforce;
  AlertsAndNews feed;
  CompanyFacilities buildings;
  CompanyMods mods;

  std::unique_ptr<Shop> shop;
  std::unique_ptr<Shop> garage;
  std::unique_ptr<Cart> cart;

  // Interface state kept for the world view.
  TileCursor tileCursor;
  PersonsUnderCursor personsUnderCursor;
  // Seconds of drawn frames that flashes, blinking and bobbing read (the world screen advances it).
  double effectClock = 0;
  std::string loadError;
  std::string modLoadError;
  // What the last load had to repair in the save (a cash that was not a number, ...), one text each, for
  // the player to be told once.
  std::vector<std::string> loadRepairs;

  // The one random engine of the company: candidates, names, wages.
  MersenneTwister random;

  // The company state of the running game, null when none is recorded.
  static GlobalState* get();
  // Records the state the running game uses (the world does it once; tests set their own).
  static void setCurrent(GlobalState* state);

  // --- Life cycle (GlobalState.cpp) ---
  void reset();
  // A new game from startTime; the catalogue fills the shop's offer.
  void startNewGame(double startTime, ObjectRegistry& registry);
  void setRegionAndContacts(const Region& newRegion, AssetManager* assets);
  void seedRandom(uint32_t seed);

  // --- Facilities and persons (GlobalState_facilities.cpp) ---
  Facility* addFacility();
  void removeFacility(Facility* facility);
  Facility* getCurrentFacility() const;
  void setCurrentFacility(Facility* facility, bool apply);
  Facility* getSafeFacility(const Facility* facility) const;
  Facility* getPersonFacility(const Person* person) const;
  void removePerson(Person* person);
  Person* findFounder(Facility** facilityOut = nullptr) const;
  // Calls visit for every person of every facility, in order, until it returns false.
  void forEachEmployee(const std::function<bool(Facility&, Person&)>& visit) const;
  void invalidateTileCursorPosition();
  bool tileCursorHasPosition() const;
  bool isTileCursorAt(int x, int y) const;

  // --- Units and texts (GlobalState_units.cpp) ---
  void changePlayerMetric();
  void changePlayerTempUnit();
  std::string getArea(double squareFeet) const;
  std::string getTemperatureAsString(double celsius, int decimals) const;
  static std::string formatHashRateTHs(double ths);
  bool isInJail() const;
  bool setLoadError(const std::string& text);

  // --- Money and currency (GlobalState_money.cpp) ---
  // Adds a local amount (negative charges); false, cash unchanged and a log line when the result is not finite.
  bool addMoney(double localAmount);
  bool setMoneyUSD(double usd);
  double getCashUSD() const;
  // The loan principal in USD and its start; refused (false, log line) when not finite.
  bool setLoanUSD(double loanUSD, double start);
  // Moves a USD amount into (positive) or out of (negative) the exchange deposit; refused when not finite.
  bool addExchangeDepositUSD(double amountUSD);
  double getAmountUSD(double localAmount) const;
  double getLocalAmount(double usd) const;
  std::string getLocalAmountAsString(double usd) const;
  double getLocalCash() const;
  std::string getLocalCashAsString() const;
  static double getNiceLocalAmount(double localAmount);
  void setNiceLocalCurrency();
  // The player's exchange rate, units of the currency per US dollar; refused (false, log line, rate kept) when
  // not finite or outside kMinExchangeRate to kMaxExchangeRate.
  bool setExchangeRate(double rate);
  static constexpr double kMinExchangeRate = 0.2;
  static constexpr double kMaxExchangeRate = 1000000;
  std::string getExchangeRateAsString() const;
  bool isCurrencyUSD() const;
  double getLocalCoinPrice(double priceUSD, std::string* text = nullptr) const;
  std::string getLocalCoinPriceAsString(double priceUSD) const;
  double getCurrentPowerBill() const;
  double getCurrentRent() const;
  double getCurrentWages() const;
  double getLocalMonthCost() const;

  // --- The per-frame advance and the exchange (GlobalState_update.cpp) ---
  // Steps game time and every facility by the frame; true when a new month began. The goals are not polled:
  // the world polls them after its own checks of the frame.
  bool advance(double frameSeconds);
  // advance, then the goals' poll while game time ran: the whole step for callers without a world.
  bool update(double frameSeconds);
  void updateExchange(double frameSeconds);
  MarketShare getMarketShare();
  double getExchangeMarketFundsUSD();
  double getExchangeMarketProfitPerSecondUSD();
  static double getExchangeMarketFundsTargetUSD() { return 75000000.0; }
  static double getExchangeVolumePerSecondUSD() { return 50.0; }
  static double getDonationTargetIncreasePerSecond() { return 0.031688087814029; }
  double getCurrentDonationTargetUSD() const;
  void markCoinsActive();
  bool shouldActivateCoin(const Coin& coin) const;
  CoinLaunchChecklist canLaunchCoin(Coin& coin) const;
  double getTotalPlayerHR(const std::string& coinKey) const;
  double getTotalPlayerHRcached(const std::string& coinKey) const;
  void updateWearOutIconForItemInBuild();

  // --- Alerts and news (GlobalState_alerts.cpp) ---
  void insertAlert(const Alert& alert);
  void alertPersonHospitalized(Facility* facility, Person* person);
  void alertPersonTired(Facility* facility, Person* person);
  void alertPersonResearchComplete(Facility* facility, Person* person, int skill);
  int getUnreadNewsCount() const;
  int getTotalUnread() const;
  int getPillNumber() const;

  // --- Skills, technologies, workforce market, challenges (GlobalState_workforce.cpp) ---
  bool companyHasSkill(int skill) const;
  int getSkillLevel(Person** personOut, int basic, int advanced, int expert) const;
  int getManagementLevel(Person** personOut = nullptr) const;
  int getScoutingSkillLevel(Person** personOut = nullptr) const;
  int getExpertCount(int skill);
  void invalidateExpertCount();
  void invalidateExpertCount(int skill);
  int getPersonManagerCount(int& expert, int& advanced, int& basic) const;
  const std::map<int, double>& getCompanyTech() const;
  std::map<int, double>& getCompanyTech();
  bool companyHasTech(int tech) const;
  double getCompanyTechProgress(int tech) const;
  bool isSkillInScenario(int skill) const;
  void discoverTechnologiesAtGameStart(double startTime);
  static int getFieldOfWork(int skill);
  static int getPairCandidateCount(int first, int second);
  void initWorkforceMarket();
  void populateWorkforceMarket(int first, int end);
  void checkMarketRefill();
  void completeChallenge(int challenge);
  void completeChallengeIfActive(int challenge);
  void checkIllegalPlantChallenge();
  static int getRequiredRefrigeratorCount() { return requiredRefrigeratorCount; }

  // --- Save and load of the whole company (GlobalState_save.cpp, lists in GlobalState_saveLists.cpp) ---
  // Writes the company into root (a new, empty node); objectKeys names every catalogue type.
  void save(Storage& root, const std::unordered_map<const Object*, std::string>& objectKeys);
  // Reads the file into root, checks its format and takes its mod lists; false with loadError set.
  bool loadSavedMods(const std::string& path, Storage& root);
  // Rebuilds the company from root (after reset and loadSavedMods); returns the "autosave" slot, or
  // noSaveSlot() when absent or when a part of the company could not be restored (loadError says which).
  int load(Storage& root, ObjectRegistry& registry);
  std::unique_ptr<Storage> saveMods(bool local) const;
  void loadMods(const Storage* node, bool local);
  std::unique_ptr<Storage> saveAlerts() const;
  std::unique_ptr<Storage> saveNews() const;
  std::unique_ptr<Storage> saveDiscoveredTechnologies() const;
  std::unique_ptr<Storage> saveScenarioSkills() const;
  std::unique_ptr<Storage> saveCompanyTechnologies() const;
  std::unique_ptr<Storage> saveChallengeCompleted() const;
  std::unique_ptr<Storage> saveContacts();
  std::unique_ptr<Storage> saveChallenges() const;
  std::unique_ptr<Storage> saveWorkforceMarket() const;
  std::unique_ptr<Storage> saveHired() const;
  std::unique_ptr<Storage> saveFacilities(const std::unordered_map<const Object*, std::string>& objectKeys) const;
  void loadAlerts(const Storage* node);
  void loadNews(const Storage* node);
  void loadDiscoveredTechnologies(const Storage* node);
  void loadScenarioSkills(const Storage* node);
  void loadCompanyTechnologies(const Storage* node);
  void loadChallengeCompleted(const Storage* node);
  void loadWorkforceMarket(const Storage* node, LoadProgress* progress);
  void loadHired(const Storage* node);
  // False (loadError set) when a facility node cannot be used.
  bool loadFacilities(Storage* node, ObjectRegistry& registry, LoadProgress* progress);

private:
  void construct();
  // The shared set-up of the hospitalised and exhausted alerts; false when the person already has one.
  bool setupPersonAlert(Alert& alert, Facility* facility, Person* person, int type, int severity) const;
};
