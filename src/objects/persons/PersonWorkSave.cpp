// A person's working state in its save node: exact position, walk target, step, the route ahead, job, warning.
#include "objects/persons/PersonWorkSave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/facility/Facility.h"
#include "objects/facility/JobBoardSave.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace {

// The tile the person's present step ends on; its own tile when it stands.
GridLocation routeStart(const Person& person) {
  if (!person.isWalking()) return person.tile();
  auto end = [](double at, int step) {
    if (step > 0) return static_cast<int>(std::floor(at)) + 1;
    if (step < 0) return static_cast<int>(std::ceil(at)) - 1;
    return static_cast<int>(std::floor(at));
  };
  return GridLocation{end(person.x, person.walkDirection.x), end(person.y, person.walkDirection.y)};
}

bool isStep(int part) { return part >= -1 && part <= 1; }

void dropWork(Person& person, const std::string& what) {
  logLoadRefusal(what, "ERROR: Person " + quotedName(person.name) + ": " + what +
                           " in the save; the person looks for work afresh.");
  GridLocation at = person.tile();
  person.x = at.x;
  person.y = at.y;
  person.walkDirection = GridLocation{0, 0};
  person.setWalkTarget(at.x, at.y);
}

// The saved links into the person's route, kept as a planned route is (in step with their count, sorted once);
// what is wrong with the route when it is refused, else null. A route leaves each tile once at most, so it has no
// more links than the floor has tiles. Of two faults the one at the earlier link is told.
const char* loadRoute(const Storage& route, Person& person, const Facility& where) {
  person.path.clear();
  const size_t tiles = static_cast<size_t>(std::max(where.getWidth(), 0)) * static_cast<size_t>(std::max(where.getHeight(), 0));
  if (route.items.size() > tiles) return "a route with more links than the floor has tiles";
  std::vector<std::pair<GridLocation, GridLocation>> links;
  links.reserve(route.items.size());
  const char* offTheFloor = nullptr;
  for (const Storage* link : route.items) {
    if (!link) continue;
    GridLocation from{link->getInt("x", -1), link->getInt("y", -1)}, to{link->getInt("toX", -1), link->getInt("toY", -1)};
    if (!where.isPositionValid(from.x, from.y) || !where.isPositionValid(to.x, to.y) || std::abs(to.x - from.x) > 1 ||
        std::abs(to.y - from.y) > 1) {
      offTheFloor = "a route off the floor";
      break;
    }
    links.emplace_back(from, to);
  }
  // A tile left twice before the first link off the floor is the earlier fault.
  if (!person.path.assign(std::move(links))) return "a route that leaves a tile twice";
  return offTheFloor;
}

}  // namespace

void savePersonWork(Storage& node, const Person& person, const Facility& where, const ItemNumbers& numbers) {
  TRACE("savePersonWork");
  const GridLocation at = person.tile();
  // A job item that has left the facility (taken to the garage while the person was on its way to it) is dropped
  // at the person's next step, and with it the walk: the person is saved as that step leaves it, without the item,
  // standing on (or finishing its step to) its own tile.
  const int jobItem = numbers.numberOf(person.currentJobItem);
  const bool jobItemGone = person.currentJobItem && jobItem < 0;
  const GridLocation target = jobItemGone ? at : person.walkTarget;
  if (person.x != at.x || person.y != at.y) {
    node.setDouble("positionX", person.x);
    node.setDouble("positionY", person.y);
  }
  if (target != at) {
    node.setInt("walkTargetX", target.x);
    node.setInt("walkTargetY", target.y);
  }
  if (person.isWalking()) {
    node.setInt("walkStepX", person.walkDirection.x);
    node.setInt("walkStepY", person.walkDirection.y);
  }
  // The route from where the person goes on: the links it will follow to its target (standing on its target, it
  // follows none), each tile of the floor left once at most (a loop ends where it comes back).
  if (!jobItemGone && (person.x != target.x || person.y != target.y)) {
    auto route = std::make_unique<Storage>();
    std::vector<bool> left(static_cast<size_t>(std::max(where.getWidth(), 0)) * static_cast<size_t>(std::max(where.getHeight(), 0)));
    GridLocation step = routeStart(person);
    while (step != target && where.isPositionValid(step.x, step.y)) {
      const size_t tile = static_cast<size_t>(step.y) * static_cast<size_t>(where.getWidth()) + static_cast<size_t>(step.x);
      GridLocation next;
      if (left[tile] || !person.path.find(step, next) || next == step) break;
      left[tile] = true;
      Storage* link = route->items.add();
      link->setInt("x", step.x);
      link->setInt("y", step.y);
      link->setInt("toX", next.x);
      link->setInt("toY", next.y);
      step = next;
    }
    if (!route->items.empty()) node.setObject("route", std::move(route));
  }
  if (person.currentJobType != 0) node.setInt("job", person.currentJobType);
  if (jobItem >= 0) node.setInt("jobItem", jobItem);
  if (where.jobs.isWaitingForObjectToMove(&person)) node.setBool("waiting", true);
  if (person.errorCode != personStatusNone || !person.error.empty()) {
    node.setInt("errorCode", person.errorCode);
    node.setString("error", person.error);
  }
}

void loadPersonWork(const Storage& node, Person& person, Facility& where, const ItemNumbers& numbers) {
  TRACE("loadPersonWork");
  const GridLocation at = person.tile();
  const double exactX = node.getDouble("positionX", person.x), exactY = node.getDouble("positionY", person.y);
  if (std::isfinite(exactX) && std::isfinite(exactY) && std::floor(exactX) == at.x && std::floor(exactY) == at.y) {
    person.x = exactX;
    person.y = exactY;
  } else {
    logLoadRefusal("a position off its tile",
                   "ERROR: Person " + quotedName(person.name) +
                       ": the saved position within the tile is not on that tile; its corner is used.");
  }
  person.walkTarget = GridLocation{node.getInt("walkTargetX", at.x), node.getInt("walkTargetY", at.y)};
  person.walkDirection = GridLocation{node.getInt("walkStepX", 0), node.getInt("walkStepY", 0)};
  if (!isStep(person.walkDirection.x) || !isStep(person.walkDirection.y)) {
    dropWork(person, "a step that is not to a neighbouring tile");
  } else if (person.walkTarget != GridLocation{-1, -1} && !where.isPositionValid(person.walkTarget.x, person.walkTarget.y)) {
    dropWork(person, "a walk target off the floor");
  } else if (const Storage* route = node.getObject(std::string_view("route"))) {
    if (const char* refused = loadRoute(*route, person, where)) dropWork(person, refused);
  }
  const int job = node.getInt("job", 0);
  if (job < jobSetUpMovedObjects || job > jobResearch) {
    logLoadRefusal("a person's unknown job type", "ERROR: Person " + quotedName(person.name) + ": unknown job type " +
                                                      std::to_string(job) + " in the save; none is used.");
  } else {
    person.currentJobType = job;
  }
  if (node.values.contains("jobItem")) {
    person.currentJobItem = numbers.itemAt(node.getInt("jobItem", -1));
    if (!person.currentJobItem)
      logLoadRefusal("a person's job item not in the facility",
                     "ERROR: Person " + quotedName(person.name) +
                         ": the item of the saved job is not in the facility; the job is dropped.");
  }
  person.errorCode = node.getInt("errorCode", person.errorCode);
  person.error = node.getString("error", person.error);
  if (node.getBool("waiting", false)) {
    person.facility = &where;
    where.jobs.waitForSomeObjectToMove(&person, person.error, person.errorCode);
  }
}
