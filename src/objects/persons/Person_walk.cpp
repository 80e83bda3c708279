// A person's walking: the walk target and route, steps from tile to tile, speeds and adjacency to a job.
#include <climits>
#include <cmath>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Pathfinding.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/persons/StepTimer.h"

namespace {

// While it lives, the path search treats the items entered here as passable: the one the person stands
// in and the one at its target. It clears the facility's map when made and when it ends.
class PathfindingExemption {
public:
  explicit PathfindingExemption(TiledGrid& grid) : grid(grid) { grid.ignoredItems.clear(); }
  ~PathfindingExemption() { grid.ignoredItems.clear(); }
  PathfindingExemption(const PathfindingExemption&) = delete;
  PathfindingExemption& operator=(const PathfindingExemption&) = delete;

  // Enters the item standing on the tile, if any; returns it.
  const Item* ignoreObject(const Tile* tile, GridLocation position) {
    const Item* item = tile ? tile->items[slotFloor] : nullptr;
    if (item) grid.ignoredItems[item] = position;
    return item;
  }
  void stopIgnoringObject(const Item* item) {
    if (item) grid.ignoredItems.erase(item);
  }

private:
  TiledGrid& grid;
};

// The figure's eight directions by step: index = direction, value = (dx, dy).
const GridLocation kDirections[] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

void addToCount(int16_t& count, int delta) {
  int value = count + delta;
  if (value > INT16_MAX) value = INT16_MAX;
  if (value < INT16_MIN) value = INT16_MIN;
  count = static_cast<int16_t>(value);
}

int stepPart(double difference) {
  int whole = static_cast<int>(difference);
  if (whole != 0) return whole > 0 ? 1 : -1;
  // Off a tile centre (a person stopped between two tiles) the step still heads for the next tile.
  return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

}  // namespace

GridLocation Person::tile() const {
  auto whole = [](double v) {
    if (!(v > INT_MIN && v < INT_MAX)) return -1;
    return static_cast<int>(v);
  };
  return GridLocation{whole(x), whole(y)};
}

int Person::getAnimationDirection(int dx, int dy) {
  for (int d = 0; d < 8; d++)
    if (kDirections[d].x == dx && kDirections[d].y == dy) return d;
  return 0;
}

void Person::setPose(int pose, int direction) {
  if (sprite) sprite->setAnimation(pose, direction);
}

void Person::setWalkTarget(int tx, int ty) {
  TRACE("Person::setWalkTarget");
  path.clear();
  walkTarget = GridLocation{tx, ty};
}

void Person::stop() {
  TRACE("Person::stop");
  if (isWalking()) setPose(poseStanding, getAnimationDirection(walkDirection.x, walkDirection.y));
  walkDirection = GridLocation{0, 0};
  pathLastStep.x = -1;
}

bool Person::needsCenteringOnTile() {
  TRACE("Person::needsCenteringOnTile");
  if (x == walkTarget.x && y == walkTarget.y) return false;
  GridLocation at = tile();
  setWalkTarget(at.x, at.y);
  // Standing on a tile centre with the next step only just begun: that step is not taken (else the
  // person would walk a tile on and come back, again and again).
  if (x == at.x && y == at.y) stop();
  return true;
}

int Person::keepGoingAfterTile() {
  TRACE("Person::keepGoingAfterTile");
  if (x == walkTarget.x && y == walkTarget.y) {
    stop();
    return 2;
  }
  return walkFurther();
}

bool Person::hasValidPath(GridLocation at) const {
  GridLocation next;
  if (!path.find(at, next) || !facility) return false;
  if (next.x == x && next.y == y) return false;
  return facility->canWalkInto(at, next);
}

int Person::walkFurther() {
  TRACE("Person::walkFurther");
  if (!facility) {
    stop();
    return 0;
  }
  Facility& where = *facility;
  GridLocation cur = tile();
  Tile* standing = where.getTileAt(cur.x, cur.y);
  PathfindingExemption exemption(where);
  exemption.ignoreObject(standing, cur);

  auto startStep = [&](GridLocation next) {
    walkDirection = GridLocation{stepPart(next.x - x), stepPart(next.y - y)};
    setPose(poseWalking, getAnimationDirection(walkDirection.x, walkDirection.y));
    return 1;
  };
  auto nextOnPath = [this](GridLocation at) {
    GridLocation next;
    path.find(at, next);
    return next;
  };
  if (hasValidPath(cur)) return startStep(nextOnPath(cur));
  if (where.jobs.isWaitingForObjectToMove(this) || !standing) {
    setPose(poseStanding, 0);
    stop();
    return 0;
  }

  const Item* targetItem = exemption.ignoreObject(where.getTileAt(walkTarget.x, walkTarget.y), walkTarget);
  bool single = false;
  if (heuristic(cur, walkTarget) <= 1 && where.canWalkInto(cur, walkTarget)) {
    path.clear();
    path.set(cur, walkTarget);
    single = true;
  } else if (!searchRoute(where, cur)) {
    // The frame's searches are spent: the person stands on its tile and searches in a later frame.
    stop();
    setPose(poseStanding, 0);
    return 0;
  }
  exemption.stopIgnoringObject(targetItem);

  if (hasValidPath(cur)) {
    GridLocation step = cur;
    for (size_t guard = 0; guard <= path.size(); guard++) {
      GridLocation next;
      if (!path.find(step, next) || next == step) break;
      if (step != walkTarget)
        if (Tile* passed = where.getTileAt(step.x, step.y)) addToCount(passed->personCount, 1);
      if (next == walkTarget) pathLastStep = step;
      step = next;
    }
    return startStep(nextOnPath(cur));
  }
  stop();
  if (single) return 2;
  setPose(poseStanding, 0);
  where.jobs.waitForSomeObjectToMove(this, translate("No path to target!", "employee cannot reach the target object"),
                                     statusCannotWalk);
  return 0;
}

bool Person::searchRoute(Facility& where, GridLocation cur) {
  TRACE("Person::searchRoute");
  RouteSearchBudget& budget = where.routeSearches;
  SearchWork work;
  work.cutShort = true;
  if (budget.mayStart()) {
    Tile* standing = where.getTileAt(cur.x, cur.y);
    // The person's own tile does not count as crowded by itself while its route is searched.
    if (standing) addToCount(standing->personCount, -1);
    {
      StepTimer timer(&PersonStepTimers::pathSearchMs, &PersonStepTimers::pathSearches);
      work = findPath(where, walkTarget, cur, path, budget.searchBound());
    }
    if (standing) addToCount(standing->personCount, 1);
    budget.spend(work.tiles);
  }
  if (!work.cutShort) return true;
  path.clear();
  waitsForRouteSearch = true;
  if (routeSearchTurn == 0) routeSearchTurn = budget.nextTurn();
  return false;
}

double Person::move(double dt) {
  TRACE("Person::move");
  double speed = (walkDirection.x != 0 && walkDirection.y != 0 && walkDirection.x != walkDirection.y)
                     ? kWalkSpeedCrossDiagonal
                     : kWalkSpeed;
  double distance = speed * dt;
  double spent = 0;
  while (distance > 0 && isWalking()) {
    const int dx = walkDirection.x;
    const int dy = walkDirection.y;
    double toBoundary = 0;
    if (dx > 0) toBoundary = std::floor(x) + 1 - x;
    else if (dy > 0) toBoundary = std::floor(y) + 1 - y;
    else if (dx < 0) toBoundary = x - (std::ceil(x) - 1);
    else if (dy < 0) toBoundary = y - (std::ceil(y) - 1);
    if (toBoundary > distance) {
      x += dx * distance;
      y += dy * distance;
      spent += distance / speed;
      break;
    }
    if (dx > 0) x = std::floor(x) + 1;
    else if (dx < 0) x = std::ceil(x) - 1;
    if (dy > 0) y = std::floor(y) + 1;
    else if (dy < 0) y = std::ceil(y) - 1;
    spent += toBoundary / speed;
    if (x == walkTarget.x && y == walkTarget.y) {
      stop();
      break;
    }
    int walking = walkFurther();
    distance -= toBoundary;
    if (walking != 1) break;
  }
  return spent;
}

bool Person::isAdjacentToJob(const Job& job, int px, int py) const {
  if (!facility || !facility->isPositionValid(px, py)) return false;
  const Tile* target = facility->getTileAt(job.location.x, job.location.y);
  if (!target) return false;
  if (const Item* item = target->hasAnyItems()) return item->isPositionAdjacent(px, py, *facility);
  return getTileDistance(px, job.location.x, py, job.location.y) <= 1;
}

void Person::ensureWalkTargetIsAdjacent(const Job& job) {
  TRACE("Person::ensureWalkTargetIsAdjacent");
  if (!isAdjacentToJob(job, walkTarget.x, walkTarget.y)) setWalkTarget(job.location.x, job.location.y);
}
