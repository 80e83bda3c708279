// The company's facilities and the persons in them: adding, removing, lookups, the founder and the tile cursor.
#include <algorithm>

#include "core/Trace.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace {

// Compares addresses only, so a person belonging to another facility is never matched.
bool holds(const Facility& facility, const Person* person) {
  for (const auto& held : facility.people)
    if (&*held == person) return true;
  return false;
}

}  // namespace

// The first facility added becomes the current one; later additions leave the current facility
// unchanged.
Facility* GlobalState::addFacility() {
  TRACE("GlobalState::addFacility");
  bool first = buildings.facilities.empty();
  buildings.facilities.push_back(std::make_unique<Facility>());
  Facility* facility = buildings.facilities.back().get();
  facility->companyContext = companyContextSource(*this);
  if (first) buildings.currentFacility = facility;
  return facility;
}

void GlobalState::removeFacility(Facility* facility) {
  TRACE("GlobalState::removeFacility");
  auto& list = buildings.facilities;
  auto found = std::find_if(list.begin(), list.end(), [facility](const auto& held) { return held.get() == facility; });
  if (found == list.end()) return;
  // The caller owns the facility from here on.
  found->release();
  list.erase(found);
  // If the removed facility was current, the first remaining facility takes its place, or null
  // when none remain.
  if (buildings.currentFacility == facility) buildings.currentFacility = list.empty() ? nullptr : list.front().get();
}

Facility* GlobalState::getCurrentFacility() const { return buildings.currentFacility; }

void GlobalState::setCurrentFacility(Facility* facility, bool apply) {
  TRACE("GlobalState::setCurrentFacility");
  // With apply false the call changes nothing.
  if (apply) buildings.currentFacility = facility;
}

// Compares the pointer with the owned facilities without dereferencing it, so a stale or foreign
// pointer yields null.
Facility* GlobalState::getSafeFacility(const Facility* facility) const {
  TRACE("GlobalState::getSafeFacility");
  for (const auto& held : buildings.facilities)
    if (held.get() == facility) return held.get();
  return nullptr;
}

Facility* GlobalState::getPersonFacility(const Person* person) const {
  TRACE("GlobalState::getPersonFacility");
  if (!person) return nullptr;
  // The person's own facility is tried first; the others are searched only when it does not list
  // them, and a person listed nowhere gives null.
  Facility* own = getSafeFacility(person->facility);
  if (own && holds(*own, person)) return own;
  for (const auto& held : buildings.facilities)
    if (held.get() != own && holds(*held, person)) return held.get();
  return nullptr;
}

void GlobalState::removePerson(Person* person) {
  TRACE("GlobalState::removePerson");
  // The expert counts are cleared even when the person is not found.
  invalidateExpertCount();
  for (const auto& held : buildings.facilities) {
    Facility& facility = *held;
    auto found = std::find_if(facility.people.begin(), facility.people.end(),
                              [person](const auto& listed) { return &*listed == person; });
    if (found == facility.people.end()) continue;
    // Jobs, alerts, the cursor list and the founder are cleared of the person before the erase, so
    // none keeps the pointer.
    facility.jobs.removePerson(person);
    // Nothing may keep pointing at the person once it is gone.
    for (Alert& alert : feed.alerts)
      if (alert.person == person) alert.person = nullptr;
    // The whole cursor list is cleared; it refills as the pointer moves.
    personsUnderCursor.clear();
    if (buildings.founder == person) buildings.founder = nullptr;
    facility.people.erase(found);
    return;
  }
}

// Returns the first founder in facility order; facilityOut is left untouched when there is none.
Person* GlobalState::findFounder(Facility** facilityOut) const {
  TRACE("GlobalState::findFounder");
  Person* founder = nullptr;
  forEachEmployee([&](Facility& facility, Person& person) {
    if (!person.isFounder()) return true;
    founder = &person;
    if (facilityOut) *facilityOut = &facility;
    return false;
  });
  return founder;
}

// A visit returning false ends the walk over all facilities, not only the current one.
void GlobalState::forEachEmployee(const std::function<bool(Facility&, Person&)>& visit) const {
  for (const auto& facility : buildings.facilities)
    for (const auto& person : facility->people)
      if (!visit(*facility, *person)) return;
}

void GlobalState::invalidateTileCursorPosition() { tileCursor.x = -1; }

bool GlobalState::tileCursorHasPosition() const { return tileCursor.x >= 0; }

bool GlobalState::isTileCursorAt(int x, int y) const { return tileCursor.x == x && tileCursor.y == y; }
