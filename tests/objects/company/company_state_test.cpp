// The company state's life cycle (reset, a new game, the region), units and their texts, facility and person lookups.
#include <string>

#include "objects/company/CompanyTestSupport.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"
#include "../shop/ShopCounts.h"

namespace company_test {
namespace {

// The secret a new game gives the player; its length, 61, is checked too.
const char* const kRhyme = "Moss grows green, Rivers run wide, Ledgers of Stone, Owl hide";

// Puts something other than its reset value into every field reset or a new game touches.
void dirty(GlobalState& s) {
  // Starts from a default finance so that only the fields set below differ from it.
  s.finance = CompanyFinance{};
  s.finance.usd = 77;
  s.finance.exchangeRate = 3;
  s.finance.conversionFee = 0.2;
  s.finance.nextFeeChange = 99;
  s.finance.playerCurrency = "€";
  s.finance.lastMonthPaid = false;
  // Every one of these bills is set to 5 so that reset can be seen to zero them.
  double* bills[] = {&s.finance.donationsUSD, &s.finance.totalPower, &s.finance.lastMonthPower,
                     &s.finance.lastMonthWages, &s.finance.lastMonthRent, &s.finance.lastMonthLoan,
                     &s.finance.maxUSD, &s.finance.loan, &s.finance.loanStart, &s.finance.hospitalBills,
                     &s.finance.exchangeWeiCut, &s.finance.exchangeDepositUSD};
  for (double* bill : bills) *bill = 5;
  s.clock.speed = 3600;
  s.clock.animationTime = 12;
  s.clock.pauseAnimation = 0.5f;
  s.profile.companyName = "Deep Shaft";
  s.profile.playerSecret = "secret";
  s.scenario.jailMask = 5;
  s.scenario.jailUntil = 8;
  s.scenario.ramirezPaidYear = 2015;
  s.scenario.quantumFailDate = 4;
  s.scenario.contacts.push_back(std::make_unique<PhoneContact>());
  s.scenario.challenges.push_back(Challenge::createByType(goalChemists));
  s.scenario.challengeCompleted.insert(goalChemists);
  s.knowledge.discoveredTechnologies.insert(201);
  s.knowledge.scenarioSkills.insert(101);
  s.knowledge.companyTechnologies[201] = 1;
  s.workforce.workforceMarket.push_back(std::make_unique<Person>(personEmployee));
  s.workforce.hired.push_back({5, std::make_unique<Person>(personEmployee)});
  s.feed.news.emplace_back(1, "headline");
  s.insertAlert(Alert{});
  // Adding a facility gives the state a current one, which reset has to drop as well.
  s.addFacility();
  s.mining.hashRateCoinTHs["BTC"] = 1;
  s.mining.mined["BTC"] = 1;
  s.mods.localMods.insert("mymod");
  s.mods.workshopMods.insert(42);
  s.loadError = "bad";
  s.modLoadError = "worse";
}

// Reset clears every list, zeroes the bills and timers and sets lastMonthPaid back to true, but
// keeps the cash, rate, fee, currency, speed, datum, company name and secret that dirty set.
TEST_F(CompanyTest, ResetEmptiesTheGameButKeepsCashRateAndTexts) {
  dirty(state);
  state.datum = 1234;
  state.reset();

  EXPECT_TRUE(state.buildings.facilities.empty());
  EXPECT_EQ(state.getCurrentFacility(), nullptr);
  EXPECT_TRUE(state.scenario.contacts.empty());
  EXPECT_TRUE(state.scenario.challenges.empty());
  EXPECT_TRUE(state.scenario.challengeCompleted.empty());
  EXPECT_TRUE(state.workforce.workforceMarket.empty());
  EXPECT_TRUE(state.workforce.hired.empty());
  EXPECT_TRUE(state.knowledge.discoveredTechnologies.empty());
  EXPECT_TRUE(state.knowledge.scenarioSkills.empty());
  EXPECT_TRUE(state.knowledge.companyTechnologies.empty());
  EXPECT_TRUE(state.feed.news.empty());
  EXPECT_TRUE(state.feed.alerts.empty());
  EXPECT_TRUE(state.mining.hashRateCoinTHs.empty());
  EXPECT_TRUE(state.mining.mined.empty());
  EXPECT_TRUE(state.mods.localMods.empty());
  EXPECT_TRUE(state.mods.workshopMods.empty());
  EXPECT_EQ(state.loadError, "");
  EXPECT_EQ(state.modLoadError, "");
  EXPECT_TRUE(state.finance.lastMonthPaid);
  const double zeroed[] = {state.finance.donationsUSD, state.finance.totalPower,    state.finance.lastMonthPower,
                           state.finance.lastMonthWages, state.finance.lastMonthRent, state.finance.lastMonthLoan,
                           state.finance.maxUSD,        state.finance.loan,          state.finance.loanStart,
                           state.finance.hospitalBills, state.finance.exchangeWeiCut, state.finance.exchangeDepositUSD,
                           state.clock.animationTime,   state.scenario.jailUntil,     state.scenario.quantumFailDate};
  for (double value : zeroed) EXPECT_EQ(value, 0);
  EXPECT_EQ(state.clock.pauseAnimation, 0);
  EXPECT_EQ(state.scenario.jailMask, 0);
  EXPECT_EQ(state.scenario.ramirezPaidYear, 0);
  // Kept as they were.
  EXPECT_EQ(state.finance.usd, 77);
  EXPECT_EQ(state.finance.exchangeRate, 3);
  EXPECT_EQ(state.finance.conversionFee, 0.2);
  EXPECT_EQ(state.finance.nextFeeChange, 99);
  EXPECT_EQ(state.finance.playerCurrency, "€");
  EXPECT_EQ(state.clock.speed, 3600);
  EXPECT_EQ(state.datum, 1234);
  EXPECT_EQ(state.profile.companyName, "Deep Shaft");
  EXPECT_EQ(state.profile.playerSecret, "secret");
}

// A new game overwrites even the fields reset keeps: 3000 dollars at rate 1 with a 0.06 fee and
// the "$" mark, speed 1 and the start as datum.
TEST_F(CompanyTest, NewGameSetsTheStartingValuesAndDiscoversOldTechnologies) {
  struct Case {
    double start;
    std::set<int> discovered;
  };
  // Later starts discover more technologies: a 2014 start gets 151 to 154, March 2016 adds 155,
  // and 2019 reaches 157.
  const Case cases[] = {
      {at(2016, 3, 10, 12), {151, 152, 153, 154, 155}},
      {at(2014, 6, 1), {151, 152, 153, 154}},
      {at(2019, 1, 1), {151, 152, 153, 154, 155, 156, 157}},
  };
  for (const Case& c : cases) {
    // Dirtying before each case shows that the previous game leaves nothing behind.
    dirty(state);
    state.startNewGame(c.start, items_test::catalogue());
    EXPECT_EQ(state.finance.usd, 3000);
    EXPECT_EQ(state.finance.exchangeRate, 1);
    EXPECT_EQ(state.finance.conversionFee, 0.06);
    EXPECT_EQ(state.finance.nextFeeChange, 0);
    EXPECT_EQ(state.finance.playerCurrency, "$");
    EXPECT_EQ(state.clock.speed, 1);
    EXPECT_EQ(state.datum, c.start);
    EXPECT_EQ(state.profile.playerSecret, kRhyme);
    EXPECT_EQ(std::string(kRhyme).size(), 61u);
    EXPECT_EQ(state.getCurrentFacility(), nullptr);
    EXPECT_TRUE(state.buildings.facilities.empty());
    EXPECT_EQ(state.finance.loan, 0);
    EXPECT_EQ(state.knowledge.discoveredTechnologies, c.discovered);
    // Each discovered technology is also owned, and the size check shows nothing else is.
    for (int tech : c.discovered) EXPECT_TRUE(state.companyHasTech(tech)) << tech;
    EXPECT_EQ(state.knowledge.companyTechnologies.size(), c.discovered.size());
    // The shop is stocked while the garage and the cart start empty.
    EXPECT_GT(itemsIn(*state.shop), 0);
    EXPECT_EQ(itemsIn(*state.garage), 0);
    EXPECT_TRUE(state.cart->empty());
    // The coins whose start has come are open for mining.
    for (const Coin& coin : state.coinMarket.coins) EXPECT_EQ(coin.active, coin.start <= c.start) << coin.ticker;
  }
}

TEST_F(CompanyTest, RegionIsCopiedAndItsContactsCreated) {
  Region region;
  region.nameListKey = "EuropeWest";
  region.experts = 18;
  region.wages = 10;
  region.realEstate = 250;
  region.lastNames = {"Moreau"};
  int calls = 0;
  // The callback counts its calls and adds two contacts each time, so each call of
  // setRegionAndContacts must run it exactly once.
  region.setupContacts = [&calls](ContactList& contacts, AssetManager*) {
    calls++;
    contacts.push_back(std::make_unique<PhoneContact>());
    contacts.push_back(std::make_unique<PhoneContact>());
  };
  struct Case {
    int id;
    bool keepsSecret;
  };
  // Region ids 0 and 1 clear the player's secret; ids 2 and 8 keep it.
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{8, true}}) {
    state.scenario.contacts.clear();
    state.profile.playerSecret = kRhyme;
    region.id = c.id;
    state.setRegionAndContacts(region, nullptr);
    EXPECT_EQ(state.scenario.region.id, c.id);
    EXPECT_EQ(state.profile.playerSecret.empty(), !c.keepsSecret) << c.id;
    // The list was cleared before the call, so two contacts means the callback ran once and
    // nothing else was added.
    EXPECT_EQ(state.scenario.contacts.size(), 2u);
  }
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(state.scenario.region.nameListKey, "EuropeWest");
  EXPECT_EQ(state.scenario.region.experts, 18);
  EXPECT_EQ(state.scenario.region.wages, 10);
  EXPECT_EQ(state.scenario.region.realEstate, 250);
  EXPECT_EQ(state.scenario.region.lastNames, std::vector<std::string>{"Moreau"});
  // Its own region again: the callback runs once more, nothing else breaks.
  state.setRegionAndContacts(state.scenario.region, nullptr);
  EXPECT_EQ(calls, 5);
}

TEST_F(CompanyTest, UnitCyclesAndTheirTexts) {
  const char* area[] = {"sqft", "m²", "sqm", "ft²", "sqft"};
  state.profile.playerMetric = area[0];
  // An unknown area unit restarts the cycle at "sqft", and an unknown temperature unit restarts it
  // at "°F".
  for (int i = 1; i < 5; i++) {
    state.changePlayerMetric();
    EXPECT_EQ(state.profile.playerMetric, area[i]);
  }
  state.profile.playerMetric = "acres";
  state.changePlayerMetric();
  EXPECT_EQ(state.profile.playerMetric, "sqft");

  const char* temperature[] = {"°C", "F", "C", "°F", "°C"};
  state.profile.playerTemperatureUnit = temperature[0];
  for (int i = 1; i < 5; i++) {
    state.changePlayerTempUnit();
    EXPECT_EQ(state.profile.playerTemperatureUnit, temperature[i]);
  }
  state.profile.playerTemperatureUnit = "K";
  state.changePlayerTempUnit();
  EXPECT_EQ(state.profile.playerTemperatureUnit, "°F");

  struct AreaCase {
    const char* unit;
    double squareFeet;
    const char* text;
  };
  // Areas are converted and cut to whole numbers: 1000 sqft is 92.9 m² and shows 92, 250.9 ft²
  // shows 250, -0.5 shows 0, and 100 sqft in the unknown unit "acres" shows 9, the figure square
  // metres would give.
  const AreaCase areas[] = {{"sqm", 1000, "92 sqm"}, {"sqft", 1000, "1000 sqft"}, {"ft²", 250.9, "250 ft²"},
                            {"m²", 250, "23 m²"},    {"acres", 100, "9 acres"},   {"sqft", -0.5, "0 sqft"}};
  for (const AreaCase& c : areas) {
    state.profile.playerMetric = c.unit;
    EXPECT_EQ(state.getArea(c.squareFeet), c.text);
  }

  struct TemperatureCase {
    const char* unit;
    double celsius;
    int decimals;
    const char* text;
  };
  // "F" and "°F" convert to Fahrenheit (21.5 °C is 70.7) while "C" and "°C" keep Celsius; "K"
  // shows 212 for 100, the Fahrenheit figure, with zero decimals.
  const TemperatureCase temperatures[] = {{"F", 20, 1, "68.0F"},   {"C", 20, 1, "20.0C"},  {"°C", 21.5, 1, "21.5°C"},
                                          {"°F", 21.5, 1, "70.7°F"}, {"K", 100, 0, "212K"}, {"°C", 1234.5, 1, "1234.5°C"}};
  for (const TemperatureCase& c : temperatures) {
    state.profile.playerTemperatureUnit = c.unit;
    EXPECT_EQ(state.getTemperatureAsString(c.celsius, c.decimals), c.text);
  }
}

TEST(CompanyTexts, HashRatesTakeTheirUnit) {
  struct Case {
    double ths;
    const char* text;
  };
  // The input is in TH/s: 20000 reads 20.0 PH/s while 10000 stays 10000.0 TH/s, 1e7 reads 10000.0
  // PH/s, 0.5 reads 500.0 GH/s and zero reads 0.0 H/s.
  const Case cases[] = {{0.5, "500.0 GH/s"},   {10, "10.0 TH/s"},    {20000, "20.0 PH/s"}, {5e-8, "50000.0 H/s"},
                        {0, "0.0 H/s"},        {10000, "10000.0 TH/s"}, {2e7, "20.0 EH/s"},  {5e-6, "5000.0 kH/s"},
                        {0.005, "5000.0 MH/s"}, {1e7, "10000.0 PH/s"}};
  for (const Case& c : cases) EXPECT_EQ(GlobalState::formatHashRateTHs(c.ths), c.text) << c.ths;
}

TEST_F(CompanyTest, FacilitiesKeepACurrentOne) {
  // The first facility added becomes current, and later ones do not replace it.
  Facility* first = state.addFacility();
  EXPECT_EQ(state.getCurrentFacility(), first);
  Facility* second = state.addFacility();
  Facility* third = state.addFacility();
  EXPECT_EQ(state.getCurrentFacility(), first);
  // With false as its second argument the call leaves the current facility unchanged; with true it
  // switches.
  state.setCurrentFacility(third, false);
  EXPECT_EQ(state.getCurrentFacility(), first);
  state.setCurrentFacility(second, true);
  EXPECT_EQ(state.getCurrentFacility(), second);

  Facility outside;
  // getSafeFacility returns the pointer only for a facility the state holds, and removing a
  // facility it does not hold changes nothing.
  EXPECT_EQ(state.getSafeFacility(&outside), nullptr);
  EXPECT_EQ(state.getSafeFacility(third), third);
  state.removeFacility(&outside);
  EXPECT_EQ(state.buildings.facilities.size(), 3u);

  // The caller owns a removed facility; the first remaining one becomes current.
  std::unique_ptr<Facility> removed(second);
  state.removeFacility(second);
  EXPECT_EQ(state.getCurrentFacility(), first);
  EXPECT_EQ(state.buildings.facilities.size(), 2u);
  // Removal keeps the order of the rest, so third moves up to index 1.
  EXPECT_EQ(state.buildings.facilities[1].get(), third);
  std::unique_ptr<Facility> firstGone(first);
  state.removeFacility(first);
  std::unique_ptr<Facility> thirdGone(third);
  state.removeFacility(third);
  EXPECT_EQ(state.getCurrentFacility(), nullptr);
}

TEST_F(CompanyTest, PersonsAreFoundInTheirFacilityAndRemovedFromIt) {
  Facility& home = *state.addFacility();
  Facility& office = *state.addFacility();
  Person& ann = staff(home, "Ann", {skillScoutingBasic});
  Person& bob = staff(office, "Bob");
  Person& founder = staff(office, "Founder", {}, personFounder);
  EXPECT_EQ(state.getPersonFacility(&ann), &home);
  EXPECT_EQ(state.getPersonFacility(&bob), &office);
  // A stale facility field is not trusted: the lists are searched.
  bob.facility = &home;
  EXPECT_EQ(state.getPersonFacility(&bob), &office);
  Person stranger(personEmployee);
  // A person in no facility's list gives nullptr.
  EXPECT_EQ(state.getPersonFacility(&stranger), nullptr);

  Facility* where = nullptr;
  // findFounder returns the founder and writes the facility holding it into the out parameter.
  EXPECT_EQ(state.findFounder(&where), &founder);
  EXPECT_EQ(where, &office);

  EXPECT_EQ(state.getExpertCount(skillScoutingBasic), 1);
  // Raises one alert about Ann before she is removed, for the checks at the end.
  state.alertPersonTired(&home, &ann);
  // Removing a person no facility holds changes nothing.
  state.removePerson(&stranger);
  EXPECT_EQ(home.people.size(), 1u);
  state.removePerson(&ann);
  EXPECT_TRUE(home.people.empty());
  // The expert count for the skill drops from 1 to 0 with Ann gone.
  EXPECT_EQ(state.getExpertCount(skillScoutingBasic), 0);
  // The alert stays, but no longer points at the removed person.
  ASSERT_EQ(state.feed.alerts.size(), 1u);
  EXPECT_EQ(state.feed.alerts[0].person, nullptr);
  EXPECT_EQ(state.feed.alerts[0].title, "Ann");
}

TEST_F(CompanyTest, PersonsUnderCursorPutWaitersFirstAndHomeStayersLast) {
  Facility& home = *state.addFacility();
  Person& a = staff(home, "A");
  Person& b = staff(home, "B");
  Person& away = staff(home, "Away");
  // Staying home until a day from now puts this person last, even though added first.
  away.stayHomeUntil = state.datum + kDay;
  PersonsUnderCursor& under = state.personsUnderCursor;
  under.add(state, &away);
  under.add(state, &a);
  under.add(state, &b);
  // Adding a second time is ignored, so the order stays a, b, then away at the end.
  under.add(state, &a);
  std::vector<Person*> order(under.begin(), under.end());
  EXPECT_EQ(order, (std::vector<Person*>{&a, &b, &away}));
  // A person waiting for an object to move in the current facility goes to the front.
  Person& waiter = staff(home, "Waiter");
  home.jobs.waitForSomeObjectToMove(&waiter, "blocked", 10);
  under.add(state, &waiter);
  EXPECT_EQ(*under.begin(), &waiter);
  // Four entries: the three earlier ones plus the waiter.
  EXPECT_EQ(under.size(), 4u);
  under.clear();
  EXPECT_EQ(under.size(), 0u);
}

TEST_F(CompanyTest, TileCursorAndJailAndLoadErrors) {
  // A fresh state's tile cursor has no position until x and y are set.
  EXPECT_FALSE(state.tileCursorHasPosition());
  state.tileCursor.x = 3;
  state.tileCursor.y = 4;
  EXPECT_TRUE(state.tileCursorHasPosition());
  EXPECT_TRUE(state.isTileCursorAt(3, 4));
  EXPECT_FALSE(state.isTileCursorAt(4, 3));
  state.invalidateTileCursorPosition();
  EXPECT_FALSE(state.tileCursorHasPosition());

  // Masks 0, 1 and 3 are not jail; 5 is.
  for (int mask : {0, 1, 3}) {
    state.scenario.jailMask = mask;
    EXPECT_FALSE(state.isInJail());
  }
  state.scenario.jailMask = 5;
  EXPECT_TRUE(state.isInJail());

  // setLoadError returns true for an empty message and false for a real one, storing the text
  // either way.
  EXPECT_TRUE(state.setLoadError(""));
  EXPECT_EQ(state.loadError, "");
  EXPECT_FALSE(state.setLoadError("Cannot load item definition."));
  EXPECT_EQ(state.loadError, "Cannot load item definition.");
}

TEST(SimulationLogRing, KeepsOnlyTheMostRecentLines) {
  SimulationLog log;
  for (size_t i = 0; i < SimulationLog::kLines * 3 + 7; i++) log.add("line " + std::to_string(i));
  std::vector<std::string> kept = log.lines();
  ASSERT_EQ(kept.size(), SimulationLog::kLines);
  EXPECT_EQ(kept.front(), "line " + std::to_string(SimulationLog::kLines * 2 + 7));
  EXPECT_EQ(kept.back(), "line " + std::to_string(SimulationLog::kLines * 3 + 6));
  log.clear();
  log.add("only");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"only"});
}

// The company's rate for a coin is the sum over its facilities; a facility's share shrinks with it.
TEST_F(CompanyTest, CompanyRateIsSummedOverFacilities) {
  // Two facilities mining LTC at 2 and 3 TH/s sum to 5; a coin no facility mines sums to 0.
  for (double rate : {2.0, 3.0}) {
    auto f = std::make_unique<Facility>();
    f->mining.hashRateCoinTHs["LTC"] = rate;
    state.buildings.facilities.push_back(std::move(f));
  }
  EXPECT_DOUBLE_EQ(state.getTotalPlayerHR("LTC"), 5);
  EXPECT_DOUBLE_EQ(state.getTotalPlayerHR("BTC"), 0);
}

}  // namespace
}  // namespace company_test
