// The facility's simulation step: wake-up cut, automatic installs, wear-out, mining, people (those waiting for a
// route search first); hash rates, wages and switching an item on or off.
#include "objects/facility/Facility.h"

#include <algorithm>

#include "core/Trace.h"
#include "objects/coins/CoinMarket.h"
#include "objects/context/SimContext.h"
#include "objects/facility/FacilityStepTimer.h"
#include "objects/items/Item.h"

FacilityStepTimers* gFacilityStepTimers = nullptr;

namespace {

// The context of a facility without a running step: no company to alert or ask.
const SimContext kNoStep;

// Marks a facility's step as running with a context, for the people's task rules deep inside it.
class RunningStep {
public:
  RunningStep(Facility& facility, const SimContext& context) : facility(facility), before(facility.runningStep) {
    facility.runningStep = &context;
  }
  ~RunningStep() { facility.runningStep = before; }
  RunningStep(const RunningStep&) = delete;
  RunningStep& operator=(const RunningStep&) = delete;

private:
  Facility& facility;
  const SimContext* before;
};

}  // namespace

const SimContext& Facility::stepContext() const { return runningStep ? *runningStep : kNoStep; }

const SimContext& Facility::currentContext() const {
  if (runningStep) return *runningStep;
  return companyContext ? companyContext() : kNoStep;
}

CoinAlgorithmLookup Facility::coinAlgorithms() const {
  CoinMarket* coins = currentContext().coins;
  if (!coins) return {};
  return [coins](const std::string& coin) { return coins->getAlgoForCoin(coin); };
}

double Facility::update(double t0, double t1, const SimContext& context) {
  TRACE("Facility::update");
  RunningStep running(*this, context);
  routeSearches.openFrame(context.now);
  if (mustUpdateOn != 0 && t0 < mustUpdateOn && mustUpdateOn < t1) t1 = mustUpdateOn;
  mustUpdateOn = 0;
  {
    FacilityStepTimer timer(&FacilityStepTimers::wearMs);
    updateAutoInstall(t0, t1);
    updateWearOut(context);
  }
  {
    FacilityStepTimer timer(&FacilityStepTimers::miningMs);
    reapMining(t0, t1, context);
  }
  FacilityStepTimer timer(&FacilityStepTimers::peopleMs);
  updatePeople(t0, t1, context);
  return t1;
}

int Facility::simulateUntil(double t, double target, const SimContext& context, std::ostream& stepLog) {
  TRACE("Facility::simulateUntil");
  int steps = 0;
  while (t < target) {
    t = update(t, target, context);
    steps++;
  }
  stepLog << "Facility " << building.name << ", simulated steps: " << steps << "\n";
  return steps;
}

void Facility::updateAutoInstall(double t0, double t1) {
  TRACE("Facility::updateAutoInstall");
  jobs.updateAutoInstall(t0, t1, jobInstallLinux);
  jobs.updateAutoInstall(t0, t1, jobInstallWinOS);
}

void Facility::updateWearOut(const SimContext& context) {
  TRACE("Facility::updateWearOut");
  // The company's time at the frame's start, not the end of this step.
  double now = context.now;
  std::map<Item*, std::map<Item*, double>> worn;
  while (!wear.empty() && wear.front().dt <= now) {
    const WearOutEntry& due = wear.front();
    updateWearOutForTile(GridLocation{due.x, due.y}, now, worn);
  }
  if (!worn.empty()) alertWornOut(context, worn, now);
}

void Facility::updateWearOutForTile(GridLocation location, double now, std::map<Item*, std::map<Item*, double>>& worn) {
  TRACE("Facility::updateWearOutForTile");
  Tile* tile = getTileAt(location.x, location.y);
  Item* item = tile ? tile->items[slotFloor] : nullptr;
  if (!item) {
    wear.remove(location);
    return;
  }
  std::map<Item*, double>& group = worn[item];
  double next = 0;
  if (item->powerOffIfWornOut(now, next, group)) recomputeHashRate(item, true);
  // Whatever did not wear out is due after now; should a due time not be, the tile leaves the schedule
  // rather than being taken again and again by the loop in updateWearOut.
  wear.set(location, next > now ? next : 0);
}

void Facility::updatePeople(double t0, double t1, const SimContext& context) {
  TRACE("Facility::updatePeople");
  // The people whose route search an earlier step put off first, in the order they were put off (so that nobody
  // waits for good); then the people not using an item (decided as each is reached), then the others.
  std::vector<Person*> list;
  for (const auto& person : people) list.push_back(person.get());
  std::vector<bool> updated(list.size(), false);
  auto step = [&](size_t i) {
    list[i]->update(t0, t1, *this, context);
    setMustUpdate(mustUpdateOn, list[i]->mustUpdateOn);
    updated[i] = true;
  };
  std::vector<size_t> line;
  for (size_t i = 0; i < list.size(); i++)
    if (list[i]->routeSearchTurn != 0) line.push_back(i);
  std::sort(line.begin(), line.end(),
            [&list](size_t a, size_t b) { return list[a]->routeSearchTurn < list[b]->routeSearchTurn; });
  for (size_t i : line) step(i);
  for (size_t i = 0; i < list.size(); i++)
    if (!updated[i] && !list[i]->currentJobItem) step(i);
  for (size_t i = 0; i < list.size(); i++)
    if (!updated[i]) step(i);
}

void Facility::recomputeHashRate(Item* item, bool requeueTargets) {
  TRACE("Facility::recomputeHashRate");
  if (!item) return;
  mining.subtract(item->mining);
  item->computeTotalHashRate(&mining, coinAlgorithms());
  spreadHeatNoise(item, requeueTargets);
}

double Facility::wagesMonthPassed(bool reset) {
  TRACE("Facility::wagesMonthPassed");
  double total = 0;
  for (const auto& person : people) {
    if (!person->getsPaidForWork()) continue;
    total += person->getUnpaidWage();
    if (reset) person->timeWorkedSinceLastPay = 0;
  }
  return total;
}

void changeItemPower(Facility* facility, Item* top, Item* target, bool on, bool withChildren, double now) {
  TRACE("changeItemPower");
  if (!target) return;
  target->powerUp(on, withChildren, now);
  if (!facility) return;
  facility->recomputeHashRate(top ? top : target, true);
  if (on) facility->jobs.wakePeopleWaitingForItemToPowerUp();
}
