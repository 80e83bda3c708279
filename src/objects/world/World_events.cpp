// The world's periodic checks (technologies, shop releases, coins, prison, Latin America) and the arrest.
#include "objects/world/World.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/PhoneContact.h"

namespace {

// The jail: a small room with a bed and a door.
enum JailLayout : int { jailSide = 5, jailHeight = 6, jailFloor = 1 };

}  // namespace

// These wrappers forward to free functions of the same name, so the :: prefix is needed to avoid
// calling the members themselves.
void World::updateTechnologies() { ::updateTechnologies(globalState, registry, eventHooks()); }

void World::updateShop() { updateShopReleases(globalState, registry, eventHooks()); }

void World::updateCoins() { updateCoinEvents(globalState, eventHooks()); }

void World::unlockShopItem(const std::string& typeKey) { ::unlockShopItem(globalState, registry, typeKey); }

void World::updatePrison() {
  TRACE("World::updatePrison");
  // Release is attempted only while in jail and only once the game date is past jailUntil.
  if (globalState.isInJail() && globalState.datum > globalState.scenario.jailUntil) updatePrisonRelease(globalState, getJail());
}

void World::updateLatinAmerica(const GameTime& before) {
  TRACE("World::updateLatinAmerica");
  // The due check receives the time before this update, and when it holds, the arrest runs in this
  // same update.
  if (!isRamirezArrestDue(globalState, before)) return;
  arrestPlayer(1, kRamirezSentenceSeconds,
               translate("Based on the evidence submitted by detective Ramirez, the judge has sentenced you to 5 years in prison."));
  // The second contact's pending messages are cancelled only when the scenario has at least two
  // contacts.
  if (globalState.scenario.contacts.size() >= 2) globalState.scenario.contacts[1]->cancelPendingMessages();
}

void World::arrestPlayer(int reason, double duration, const std::string& text) {
  TRACE("World::arrestPlayer");
  ScenarioState& scenario = globalState.scenario;
  // The reason plus 4 is OR-ed into the mask, so reason 1 sets the bits of 5 (binary 101) and
  // keeps any bits already set.
  scenario.jailMask |= reason + 4;
  scenario.jailUntil = globalState.datum + duration;
  Facility* jail = getJail();
  // People are collected first and moved afterwards, because removing them while looping over a
  // facility's people would disturb that loop.
  std::vector<std::pair<Person*, Facility*>> moving;
  for (const auto& facility : globalState.buildings.facilities) {
    if (facility.get() == jail) continue;
    for (const auto& person : facility->people)
      if (person->canGoToJail()) moving.emplace_back(person.get(), facility.get());
  }
  // std::less gives a total order even between pointers from different facilities, which a plain <
  // comparison does not guarantee.
  std::sort(moving.begin(), moving.end(), [](const auto& a, const auto& b) { return std::less<Person*>()(a.first, b.first); });
  for (auto& [person, from] : moving) {
    std::unique_ptr<Person> taken = from->removePerson(person);
    if (!taken) continue;
    // Each moved person's current research is set to zero before they are spawned in the jail.
    taken->currentResearch = 0;
    jail->spawnPerson(std::move(taken), globalState.datum);
  }
  globalState.setCurrentFacility(jail, true);
  if (camera) centerFacilityCamera(camera, *jail);
  showMessageBox(translate("You have been arrested", "Player is arrested. Can be male or female. You can use: They arrested you."),
                 text, "jail");
}

// Returns the first facility marked as a jail. Only when none exists does it add a 5 by 5 room
// with a bed and a door and mark it as the jail.
Facility* World::getJail() {
  TRACE("World::getJail");
  for (const auto& facility : globalState.buildings.facilities)
    if (facility->building.isJail) return facility.get();
  Facility* jail = globalState.addFacility();
  jail->setSize(jailSide, jailSide, jailHeight);
  jail->addBuilding(0, 0, jailSide, jailSide, jailFloor);
  jail->building.name = translate("Prison", "jail room.");
  jail->building.isJail = true;
  setupObject(jail, "bed", 0, 0, 3, 0);
  setupObject(jail, "door", 0, 2, 0, 0);
  return jail;
}
