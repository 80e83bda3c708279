// A person's day: the step through a slice of game time, rest at home, tiredness, shifts and going home.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/LoadRefusals.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/context/SimContext.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Pathfinding.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace {

// Idle passes in a row that end a step with the figure showing no progress.
constexpr int kMaxIdlePasses = 2;
// Hours before a shift start from which a person reaching the door already waits for the next day's shift.
constexpr double kNextDayWithin = 2;

// The item is on the facility's floor or inside an item there (compared by address only).
bool facilityHolds(Facility& where, const Item* wanted) {
  for (Item* floorItem : where.items) {
    bool found = false;
    floorItem->recursiveIterate([&](Item& item) {
      found = &item == wanted;
      return !found;
    });
    if (found) return true;
  }
  return false;
}

}  // namespace

void Person::update(double t0, double t1, Facility& where, const SimContext& context) {
  TRACE("Person::update");
  dropStaleWork(where);
  facility = &where;

  // At home: a few seconds of rest there reset the counters.
  if (t0 < stayHomeUntil) {
    if (timeSinceLastRest > 0) {
      sleepTime += t1 - t0;
      if (sleepTime >= kRestAtHome) {
        sleepTime = 0;
        timeSinceLastRest = 0;
      }
    }
    if (t1 < stayHomeUntil) return;
    t0 = stayHomeUntil;
  }

  if (timeSinceLastRest > kTiredAfter) {
    if (timeSinceLastRest > kHospitalAfter) {
      if (context.hooks.personHospitalized) context.hooks.personHospitalized(&where, this);
      return;
    }
    if (context.hooks.personTired) context.hooks.personTired(&where, this);
  }

  mustUpdateOn = 0;
  waitsForRouteSearch = false;
  // A person whose route search was put off stands where it is for the rest of the slice and acts again at the start
  // of the next step, without trying again in this one.
  auto waitForRouteSearch = [this, t1](double from) {
    timeSinceLastRest += t1 - from;
    timeWorkedSinceLastPay += t1 - from;
    mustUpdateOn = t1;
  };
  int idlePasses = 0;
  while (t0 < t1) {
    double reached = updateAI(t0, t1);
    double used = reached - t0;
    timeSinceLastRest += used;
    timeWorkedSinceLastPay += used;
    double next = reached;
    int walk = 1;
    if (!isWalking()) walk = keepGoingAfterTile();
    if (waitsForRouteSearch) {
      waitForRouteSearch(reached);
      break;
    }
    if (walk == 0) {
      mustUpdateOn = 0;
      if (used != 0) {
        idlePasses = 0;
        if (reached >= t1) break;
        t0 = reached;
        continue;
      }
      // Nothing to do and nowhere to go: the person idles to the end of the slice.
      timeSinceLastRest += t1 - reached;
      timeWorkedSinceLastPay += t1 - reached;
      break;
    }
    if (walk == 1) {
      double walked = move(t1 - reached);
      timeSinceLastRest += walked;
      timeWorkedSinceLastPay += walked;
      used += walked;
      next = reached + walked;
      if (waitsForRouteSearch) {
        waitForRouteSearch(next);
        break;
      }
      setMustUpdate(mustUpdateOn, next + kWalkEstimatePerTile * getTileDistance(x, walkTarget.x, y, walkTarget.y));
    }
    if (used == 0) {
      if (++idlePasses > kMaxIdlePasses) {
        setPose(poseNoProgress, 0);
        // Standing still on its own tile for the rest of the slice is time awake and at work too, as for a
        // person with nowhere to walk: an idle founder grows tired, and the sleep task sends it to the bed.
        timeSinceLastRest += t1 - next;
        timeWorkedSinceLastPay += t1 - next;
        break;
      }
    } else {
      idlePasses = 0;
    }
    if (next >= t1) break;
    t0 = next;
  }
  // Out of the line once the person needs no search or had its own.
  if (!waitsForRouteSearch) routeSearchTurn = 0;
  lastWorkItem = where.jobs.getCurrentJob(this) ? currentJobItem : nullptr;
}

void Person::dropStaleWork(Facility& where) {
  TRACE("Person::dropStaleWork");
  placeInside(where);
  if (walkTarget.x >= 0 && !where.isPositionValid(walkTarget.x, walkTarget.y)) {
    gAppLog.log("Person " + quotedName(name) + ": walk target " + std::to_string(walkTarget.x) + "," +
                std::to_string(walkTarget.y) + " is not on the floor of " + quotedName(where.building.name) +
                "; the walk is dropped.");
    GridLocation at = tile();
    setWalkTarget(at.x, at.y);
  }
  if (where.jobs.getCurrentJob(this)) return;
  // The person's job has ended. When its item left the facility (sold, moved away, removed with its
  // building) the person forgets it here and finds other work; it never uses the old address again.
  const Item* gone = nullptr;
  if (lastWorkItem && !facilityHolds(where, lastWorkItem)) gone = lastWorkItem;
  else if (currentJobItem && currentJobItem != lastWorkItem && !facilityHolds(where, currentJobItem)) gone = currentJobItem;
  lastWorkItem = nullptr;
  if (!gone) return;
  gAppLog.log("Person " + quotedName(name) + ": the item of the task \"" + getTaskDescription(currentJobType) +
              "\" is gone; the task is dropped and other work is looked for.");
  if (currentJobItem == gone) currentJobItem = nullptr;
  GridLocation at = tile();
  setWalkTarget(at.x, at.y);
}

void Person::placeInside(Facility& where) {
  TRACE("Person::placeInside");
  if (where.getWidth() <= 0 || where.getHeight() <= 0) return;  // no floor to stand on
  if (std::isfinite(x) && std::isfinite(y) && where.isPositionValid(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))))
    return;
  GridLocation door = where.getDoorCoordinate();
  if (!where.isDoorCoordinateValid()) door = GridLocation{where.getWidth() - 1, where.getHeight() - 1};
  // A load of many people saved off the floor logs a few of these lines and counts the rest, so that the log keeps
  // room for what follows it.
  logLoadRefusal("a position outside the floor", "Person " + quotedName(name) + ": position outside the floor of " +
                                                     quotedName(where.building.name) + "; placed at the door " +
                                                     std::to_string(door.x) + "," + std::to_string(door.y) + ".");
  x = door.x;
  y = door.y;
  walkDirection = GridLocation{0, 0};
  pathLastStep.x = -1;
  setWalkTarget(door.x, door.y);
}

bool Person::isHourInShift(double hour, int shift) {
  double start = getShiftStart(shift) - kShiftStartMargin;
  double end = getShiftEnd(shift);
  if (getShiftStart(shift) < getShiftEnd(shift)) return start < hour && hour < end;
  return hour > start || hour < end;
}

void Person::setShiftStart(double now) {
  TRACE("Person::setShiftStart");
  GameTime today(now);
  int start = getShiftStart(shift);
  bool nextDay = start < getShiftEnd(shift) || today.hourAsDouble() >= start - kNextDayWithin;
  stayHomeUntil = (nextDay ? today.tomorrow() : today.dayStart()) + start * 3600.0;
}

std::string Person::getAwakeSleepString() const {
  TRACE("Person::getAwakeSleepString");
  std::string text =
      translate("[TIME] awake, [SLEEP] asleep", "Sleeping in past day. Ex: 08:37:28 awake, 00:15:00 asleep.");
  replaceAll(text, "[TIME]", formatDuration(static_cast<int64_t>(timeSinceLastRest - sleepTime)));
  replaceAll(text, "[SLEEP]", formatDuration(static_cast<int64_t>(sleepTime)));
  return text;
}

bool Person::goHome(Facility& where, double& now, double end) {
  TRACE("Person::goHome");
  if (isHourInShift(GameTime(now).hourAsDouble(), shift)) return false;
  currentJobType = jobGoHome;
  currentJobItem = nullptr;
  GridLocation door = where.getDoorCoordinate();
  const Item* doorItem = door.x >= 0 ? where.findSubTypeOnTile(door.x, door.y, stDoor) : nullptr;
  std::string warning = "Cannot find an exit!";
  if (doorItem && doorItem->type()) {
    int cols = doorItem->type()->getCols(doorItem->ori);
    int rows = doorItem->type()->getRows(doorItem->ori);
    for (int i = 0; i < cols; i++)
      for (int j = 0; j < rows; j++) {
        int tx = doorItem->posX + i;
        int ty = doorItem->posY + j;
        const Tile* exit = where.getTileAt(tx, ty);
        if (!exit || !exit->isWalkable()) continue;
        if (x == tx && y == ty) {
          if (needsCenteringOnTile()) return true;
          if (now > stayHomeUntil) setShiftStart(now);
          now = end;
          return true;
        }
        if (walkTarget != GridLocation{tx, ty}) setWalkTarget(tx, ty);
        return true;
      }
    warning = "Cannot reach the exit!";
  }
  GridLocation at = tile();
  setWalkTarget(at.x, at.y);
  if (needsCenteringOnTile()) return true;
  setPose(poseStanding, 0);
  now = end;
  where.jobs.waitForSomeObjectToMove(this, translate(warning, "employee warning"), statusCannotWalk);
  return true;
}
