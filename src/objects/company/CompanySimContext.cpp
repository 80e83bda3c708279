// The company's side of the lower simulation's context: the values handed down and the hooks bound to it.
#include "objects/company/CompanySimContext.h"

#include <memory>

#include "core/Trace.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"

// Every hook captures a raw pointer to the company, not a copy, so each call reads and changes the
// live state, and the context must not outlive the company. now and climate are copied once here,
// so a context kept across frames goes stale unless it is refreshed the way companyContextSource
// does it.
SimContext makeSimContext(GlobalState& company) {
  TRACE("makeSimContext");
  SimContext context;
  GlobalState* state = &company;
  context.now = company.datum;
  context.random = &company.random;
  context.coins = &company.coinMarket;
  context.climate = company.scenario.region.climate;
  SimHooks& hooks = context.hooks;
  hooks.alert = [state](const Alert& alert) { state->insertAlert(alert); };
  hooks.personHospitalized = [state](Facility* facility, Person* person) { state->alertPersonHospitalized(facility, person); };
  hooks.personTired = [state](Facility* facility, Person* person) { state->alertPersonTired(facility, person); };
  hooks.researchComplete = [state](Facility* facility, Person* person, int skill) {
    state->alertPersonResearchComplete(facility, person, skill);
  };
  hooks.temperatureText = [state](double celsius, int decimals) { return state->getTemperatureAsString(celsius, decimals); };
  hooks.companyHashRate = [state](const std::string& coin) { return state->getTotalPlayerHR(coin); };
  hooks.expertCount = [state](int skill) { return state->getExpertCount(skill); };
  // Storage as a share of what is needed: freezer-subtype items summed over every facility,
  // divided by the required count. For example, 3 freezers against a requirement of 6 give 0.5.
  hooks.sampleStorage = [state]() {
    int freezers = 0;
    for (const auto& facility : state->buildings.facilities) freezers += facility->items.getSubTypeCount(stFreezer);
    return static_cast<double>(freezers) / GlobalState::getRequiredRefrigeratorCount();
  };
  hooks.techProgress = [state](int tech) { return state->getCompanyTechProgress(tech); };
  hooks.localAmount = [state](double usd) { return state->getLocalAmount(usd); };
  hooks.localCash = [state]() { return state->getLocalCash(); };
  hooks.addMoney = [state](double local) { state->addMoney(local); };
  hooks.completeGoal = [state](int goal) { state->completeChallengeIfActive(goal); };
  // Clears every alert's link to the item, so no alert keeps pointing at an item that is going
  // away.
  hooks.forgetItem = [state](const Item* item) {
    for (Alert& alert : state->feed.alerts)
      if (alert.item == item) alert.item = nullptr;
  };
  context.technologies = &company.getCompanyTech();
  return context;
}

ReplacementContext makeReplacementContext(GlobalState& company, ObjectRegistry& registry) {
  TRACE("makeReplacementContext");
  ReplacementContext context{registry, *company.garage, makeSimContext(company), {}, company.getCurrentFacility(), {}, {}};
  // The replacement sees every facility through non-owning pointers; the company keeps ownership.
  for (const auto& facility : company.buildings.facilities) context.facilities.push_back(facility.get());
  return context;
}

BuildingPrices buildingPricesOf(const GlobalState& company) {
  BuildingPrices prices;
  prices.now = company.datum;
  prices.hardwarePrices = company.scenario.region.hardwarePrices;
  prices.realEstate = company.scenario.region.realEstate;
  return prices;
}

std::function<const SimContext&()> companyContextSource(GlobalState& company) {
  GlobalState* state = &company;
  // The context is held by a shared pointer, so every copy of the returned function shares one
  // context and the returned reference stays valid while any copy lives. Only time and climate are
  // refreshed; everything else keeps what it had when built.
  auto standing = std::make_shared<SimContext>(makeSimContext(company));
  return [state, standing]() -> const SimContext& {
    standing->now = state->datum;
    standing->climate = state->scenario.region.climate;
    return *standing;
  };
}
