// The company state's life cycle: construction, reset, a new game and the scenario's region.
#include "objects/company/GlobalState.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

namespace {

// The state that get returns. It is set only through setCurrent and cleared by the destructor of
// the state it points at, so get never hands back a destroyed state.
GlobalState* current = nullptr;

const char* const kDefaultSecret = "Moss grows green, Rivers run wide, Ledgers of Stone, Owl hide";

// newGameCashUSD is the dollar cash of a new game. Regions with an id below regionsWithoutSecret
// clear the player's secret.
enum NewGameValues : int { newGameCashUSD = 3000, regionsWithoutSecret = 2 };

}  // namespace

GlobalState* GlobalState::get() { return current; }

void GlobalState::setCurrent(GlobalState* state) {
  TRACE("GlobalState::setCurrent");
  current = state;
}

// Seeded from the current time, so each run differs; the seed constructor gives a repeatable
// sequence.
GlobalState::GlobalState() : random(static_cast<uint32_t>(currentTime())) { construct(); }

GlobalState::GlobalState(uint32_t seed) : random(seed) { construct(); }

// The shop and the garage are both Shop objects, told apart only by the flag they are built with
// (the garage with true).
void GlobalState::construct() {
  TRACE("GlobalState::construct");
  shop = std::make_unique<Shop>(false);
  garage = std::make_unique<Shop>(true);
  cart = std::make_unique<Cart>();
}

GlobalState::~GlobalState() {
  TRACE("GlobalState::~GlobalState");
  reset();
  if (current == this) current = nullptr;
}

void GlobalState::seedRandom(uint32_t seed) {
  TRACE("GlobalState::seedRandom");
  random.seedFrom(seed);
}

void GlobalState::reset() {
  TRACE("GlobalState::reset");
  // Pointers into the facilities go first, then the facilities with their people.
  personsUnderCursor.clear();
  buildings.founder = nullptr;
  buildings.currentFacility = nullptr;
  buildings.facilities.clear();
  scenario.contacts.clear();
  workforce.workforceMarket.clear();
  workforce.hired.clear();
  workforce.expertCountCache.clear();
  buildings.realEstateOffers.clear();
  knowledge.companyTechnologies.clear();
  knowledge.discoveredTechnologies.clear();
  knowledge.scenarioSkills.clear();
  feed.news.clear();
  scenario.challenges.clear();
  scenario.challengeCompleted.clear();
  scenario.scenarioCompleteTimer = 0;
  coinMarket.reset();
  mining.startNewGame();
  if (cart) cart->startNewGame();
  if (shop) shop->reset();
  if (garage) garage->reset();
  scenario.region.reset();
  feed.alerts.clear();
  clock.animationTime = 0;
  clock.pauseAnimation = 0;
  // Reset leaves cash, exchange rate, fee and currency untouched; startNewGame sets those itself.
  CompanyFinance& f = finance;
  f.lastMonthPaid = true;
  f.donationsUSD = f.totalPower = f.hospitalBills = 0;
  f.lastMonthRent = f.lastMonthWages = f.lastMonthPower = f.lastMonthLoan = 0;
  f.maxUSD = f.loan = f.loanStart = 0;
  f.exchangeDepositUSD = f.exchangeWeiCut = 0;
  scenario.quantumFailDate = 0;
  scenario.ramirezPaidYear = 0;
  scenario.jailMask = 0;
  scenario.jailUntil = 0;
  mods.localMods.clear();
  mods.workshopMods.clear();
  loadError.clear();
  loadRepairs.clear();
  modLoadError.clear();
}

void GlobalState::startNewGame(double startTime, ObjectRegistry& registry) {
  TRACE("GlobalState::startNewGame");
  // Money, rate, fee, currency, speed and time are set before reset, which does not touch them, so
  // they survive it. Technologies, shop items and active coins come after reset, because reset
  // empties them.
  profile.playerSecret = kDefaultSecret;
  finance.usd = newGameCashUSD;
  finance.exchangeRate = 1;
  finance.conversionFee = 0.06;
  finance.nextFeeChange = 0;
  finance.playerCurrency = "$";
  clock.speed = 1;
  datum = startTime;
  buildings.currentFacility = nullptr;
  reset();
  discoverTechnologiesAtGameStart(startTime);
  shop->setupItems(startTime, registry);
  markCoinsActive();
}

void GlobalState::setRegionAndContacts(const Region& newRegion, AssetManager* assets) {
  TRACE("GlobalState::setRegionAndContacts");
  Region& own = scenario.region;
  // Names and the contact setup are copied only from another region. Passing the company's own
  // region copies nothing onto itself, but its contacts are still set up again.
  bool other = &newRegion != &own;
  if (other) own.nameListKey = newRegion.nameListKey;
  own.id = newRegion.id;
  own.experts = newRegion.experts;
  own.wages = newRegion.wages;
  own.hardwarePrices = newRegion.hardwarePrices;
  own.mediaReach = newRegion.mediaReach;
  own.climate = newRegion.climate;
  own.government = newRegion.government;
  own.realEstate = newRegion.realEstate;
  if (other) {
    own.maleFirstNames = newRegion.maleFirstNames;
    own.femaleFirstNames = newRegion.femaleFirstNames;
    own.lastNames = newRegion.lastNames;
    own.setupContacts = newRegion.setupContacts;
  }
  if (own.setupContacts) own.setupContacts(scenario.contacts, assets);
  // Region ids 0 and 1 clear the secret that startNewGame sets.
  if (own.id < regionsWithoutSecret) profile.playerSecret.clear();
}

void PersonsUnderCursor::add(const GlobalState& state, Person* person) {
  TRACE("PersonsUnderCursor::add");
  // A null person and one already listed are ignored, so the list holds each person once.
  if (!person) return;
  for (Person* listed : persons)
    if (listed == person) return;
  // People staying home go last. A present person is inserted before the first one staying home:
  // with A present and B at home, adding present C gives A, C, B.
  if (persons.empty() || person->stayHomeUntil > state.datum) {
    persons.push_back(person);
    return;
  }
  auto at = persons.begin();
  while (at != persons.end() && !((*at)->stayHomeUntil > state.datum)) ++at;
  Facility* facility = state.getCurrentFacility();
  // A person the current facility's jobs are waiting on to move goes to the very front instead.
  if (facility && facility->jobs.isWaitingForObjectToMove(person)) at = persons.begin();
  persons.insert(at, person);
}
