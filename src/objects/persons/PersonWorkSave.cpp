// A person's working state in its save node: exact position, walk target, step, the route ahead, job, warning.
#include "objects/persons/PersonWorkSave.h"

#include <cmath>
#include <string>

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

}  // namespace

void savePersonWork(Storage& node, const Person& person, const Facility& where, const ItemNumbers& numbers) {
  TRACE("savePersonWork");
  const GridLocation at = person.tile();
  if (person.x != at.x || person.y != at.y) {
    node.setDouble("positionX", person.x);
    node.setDouble("positionY", person.y);
  }
  if (person.walkTarget != at) {
    node.setInt("walkTargetX", person.walkTarget.x);
    node.setInt("walkTargetY", person.walkTarget.y);
  }
  if (person.isWalking()) {
    node.setInt("walkStepX", person.walkDirection.x);
    node.setInt("walkStepY", person.walkDirection.y);
  }
  // The route from where the person goes on: the links it will follow to its target (standing on its target, it
  // follows none).
  if (person.x != person.walkTarget.x || person.y != person.walkTarget.y) {
    auto route = std::make_unique<Storage>();
    GridLocation step = routeStart(person);
    for (size_t guard = 0; guard <= person.path.size() && step != person.walkTarget; guard++) {
      GridLocation next;
      if (!person.path.find(step, next) || next == step) break;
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
  if (person.currentJobItem) node.setInt("jobItem", numbers.numberOf(person.currentJobItem));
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
    for (const Storage* link : route->items) {
      if (!link) continue;
      GridLocation from{link->getInt("x", -1), link->getInt("y", -1)}, to{link->getInt("toX", -1), link->getInt("toY", -1)};
      if (!where.isPositionValid(from.x, from.y) || !where.isPositionValid(to.x, to.y) || std::abs(to.x - from.x) > 1 ||
          std::abs(to.y - from.y) > 1) {
        dropWork(person, "a route off the floor");
        break;
      }
      person.path.set(from, to);
    }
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
