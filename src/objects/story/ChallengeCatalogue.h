// What the regional challenge catalogues share: a table row, the marker kinds and the small test and action builders.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

namespace challenge_catalogue {

// How a row's title is made: its own text, or the scenario objective's title (one goal or several).
enum TitleKind : int { titleOwn = 0, titleObjective = 1, titleObjectives = 2 };

// One row of a region's catalogue: type, title, translator's comment, parent, achievement, title kind, and
// whether its completion test is the marker test.
struct CatalogueRow {
  int id;
  const char* title;
  const char* comment;  // null: translated without a comment
  int parent;
  const char* achievement;  // empty: none
  int titleKind;
  bool marker;
};

// Fills the record from its row of the table when the table has one; returns whether it had.
template <size_t N>
bool fillFromRow(Challenge& record, const CatalogueRow (&rows)[N]) {
  for (const CatalogueRow& row : rows) {
    if (row.id != record.id) continue;
    record.parentId = row.parent;
    if (row.titleKind == titleOwn)
      record.title = row.comment ? translate(row.title, row.comment) : translate(row.title);
    else
      record.title = scenarioObjectiveTitle(row.titleKind == titleObjectives);
    record.achievement = row.achievement;
    if (row.marker) record.setupDefaultIsComplete();
    return true;
  }
  return false;
}

inline std::function<bool(GlobalState&)> never() {
  return [](GlobalState&) { return false; };
}

inline std::function<bool(GlobalState&)> hasTech(int tech) {
  return [tech](GlobalState& state) { return state.companyHasTech(tech); };
}

inline std::function<bool(GlobalState&)> hasSkill(int skill) {
  return [skill](GlobalState& state) { return state.companyHasSkill(skill); };
}

inline std::function<void(GlobalState&)> winScenario() {
  return [](GlobalState& state) { state.scenario.scenarioCompleteTimer = kScenarioCompleteSeconds; };
}

inline void appendTypes(GlobalState& state, std::initializer_list<int> types) {
  for (int type : types) appendChallenge(state, type);
}

inline void addScenarioSkills(GlobalState& state, std::initializer_list<int> skills) {
  for (int skill : skills) state.knowledge.scenarioSkills.insert(skill);
}

// The workforce market filled when it is empty, then candidates for the skills first..end-1.
inline void openWorkforce(GlobalState& state, int first, int end) {
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  state.populateWorkforceMarket(first, end);
}

// The contact at that index of the company's list, or null.
inline PhoneContact* contactAt(GlobalState& state, size_t index) {
  auto& contacts = state.scenario.contacts;
  return index < contacts.size() ? contacts[index].get() : nullptr;
}

// Puts an object type on the shop's list of scheduled releases.
inline void scheduleRelease(GlobalState& state, const char* typeKey, double when) {
  if (state.shop) state.shop->activationRequired.emplace(when, typeKey);
}

// The molecular simulation workload ("MSIM", algorithm "Msim"), starting that many seconds from now.
inline void addMolecularSimulation(GlobalState& state, double delaySeconds) {
  Coin* coin = state.coinMarket.addCoin("MSIM", translate("Molecular simulation", "chemistry"), "Msim", "MSIM",
                                        state.datum + delaySeconds, false);
  if (coin) coin->purpose = kPurposeWorkload;
}

}  // namespace challenge_catalogue
