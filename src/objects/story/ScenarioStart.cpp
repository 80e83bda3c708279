// Starting a new game from a scenario button: money, currency, time, region and contacts, news and founders.
#include "objects/story/ScenarioStart.h"

#include <vector>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/company/NewGame.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/Scenario.h"

namespace {

// A founder's skills by region; founder is 0 for the first, 1 for the second.
std::vector<int> founderSkills(int region, size_t founder) {
  switch (region) {
    case regionWestEurope: return {21, 35, 103};
    case regionEastEurope: return {22, 19, 34, 27, 35};
    case regionAsia: return {21, 34, 13};
    case regionAfrica: return {21, 31};
    case regionAustralasia: return founder == 0 ? std::vector<int>{35, 17} : std::vector<int>{106, 109, 17};
    default: return {17};
  }
}

}  // namespace

void startScenarioGame(GlobalState& state, const ScenarioButton& button, ObjectRegistry& registry, AssetManager* assets,
                       const std::set<int>& customFounderSkills) {
  TRACE("startScenarioGame");
  // Runs before every other setting so they all land on the freshly started game. The same start
  // time is also written into datum below, and the custom-region coin setup reads datum.
  state.startNewGame(button.startTime, registry);
  state.finance.playerCurrency = button.currency;
  state.setMoneyUSD(button.startMoneyUSD);
  state.setExchangeRate(button.exchangeRate);
  // A custom region skips setNiceLocalCurrency, so its currency stays as the button and the
  // exchange rate left it.
  if (button.region.id != regionCustom) state.setNiceLocalCurrency();
  state.setRegionAndContacts(button.region, assets);
  state.datum = button.startTime;
  // An empty name leaves whatever company name startNewGame put in the profile.
  if (!button.companyName.empty()) state.profile.companyName = button.companyName;
  for (const NewsItem& item : button.news) state.feed.news.push_back(item);
  // Makes one founder per index present in both lists: with two sprites and three names, only two
  // founders are made. Every founder shares the one founderIsMale flag.
  for (size_t e = 0; e < button.founderSprites.size() && e < button.founderNames.size(); e++) {
    // Declared inside the loop, so each founder starts from {2, 4}. The person is placed at
    // whatever startPoint holds once createStartFacility returns.
    GridLocation startPoint{2, 4};
    Facility* facility = createStartFacility(state, registry, button.region.id, static_cast<int>(e) + 1, startPoint);
    auto person = std::make_unique<Person>(personFounder, makeSimContext(state));
    person->name = button.founderNames[e];
    person->isMale = button.founderIsMale;
    person->x = startPoint.x;
    person->y = startPoint.y;
    // For Australasia the second founder, and any later one, gets the founder-1 list; in other
    // regions the index is ignored. A custom region drops the table and uses the caller's set
    // instead, in ascending order.
    std::vector<int> skills = founderSkills(button.region.id, e);
    if (button.region.id == regionCustom) skills.assign(customFounderSkills.begin(), customFounderSkills.end());
    for (int skill : skills) person->addSkill(skill);
    // A null sprite leaves the person without one. Otherwise the person gets its own copy of the
    // button's sprite.
    if (button.founderSprites[e]) {
      person->sprite = std::make_unique<Sprite>(*button.founderSprites[e]);
      person->sprite->setAnimation(0, 0);
    }
    // person is moved out here and must not be used afterwards. Only the first founder's returned
    // pointer is kept.
    Person* placed = facility->addPerson(std::move(person));
    if (e == 0) state.buildings.founder = placed;
  }
  if (button.region.id == regionMiddleEast || button.region.id == regionCustom)
    for (const char* key : {"solar0", "solar1", "solar2"}) unlockShopItem(state, registry, key);
  if (button.region.id == regionCustom) {
    // The checks are strict: a custom start in 2026 unlocks quantumCPU but not quantumGPU, which
    // needs 2027 or later.
    int year = GameTime(button.startTime).year();
    if (year > 2024) unlockShopItem(state, registry, "quantumCPU");
    if (year > 2026) unlockShopItem(state, registry, "quantumGPU");
    // Inserts every integer from techWebsiteBasic through techSupport inclusive, so any id
    // declared between the two is included.
    for (int tech = techWebsiteBasic; tech <= techSupport; tech++) state.knowledge.scenarioSkills.insert(tech);
    state.coinMarket.addDatabaseAndWebServerCoins(state.datum, true);
  }
  if (button.region.id == regionWestEurope || button.region.id == regionAfrica)
    for (int skill : {101, 102, 103}) state.knowledge.scenarioSkills.insert(skill);
  if (button.region.id == regionAustralasia)
    for (int skill = 104; skill <= 109; skill++) state.knowledge.scenarioSkills.insert(skill);
}
