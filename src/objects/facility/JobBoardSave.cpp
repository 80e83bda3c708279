// The job board's save: its jobs in item order with their holders, and the numbers of a facility's items.
#include "objects/facility/JobBoardSave.h"

#include <queue>
#include <set>
#include <string>
#include <tuple>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

ItemNumbers::ItemNumbers(const Facility& facility) {
  // Numbers items from 0 in the order recursiveIterate visits each floor item's tree, in
  // floor-list order, so itemAt reverses numberOf.
  for (Item* floorItem : facility.items.items)
    floorItem->recursiveIterate([&](Item& item) {
      numbers.emplace(&item, static_cast<int>(items.size()));
      items.push_back(&item);
      return true;
    });
}

int ItemNumbers::numberOf(const Item* item) const {
  auto found = item ? numbers.find(item) : numbers.end();
  return found == numbers.end() ? -1 : found->second;
}

Item* ItemNumbers::itemAt(int number) const {
  // A number out of range, as from a damaged save, names no item.
  if (number < 0 || static_cast<size_t>(number) >= items.size()) return nullptr;
  return items[static_cast<size_t>(number)];
}

namespace {

// One saved job: type, item number, location and the holder's place in the facility's people (-1 none).
struct SavedJob {
  int type;
  int item;
  GridLocation location;
  int holder;
  // Compared field by field so saveJobBoard can tell whether the board equals what a load would
  // rebuild.
  bool operator==(const SavedJob& other) const {
    return std::tie(type, item, location.x, location.y, holder) ==
           std::tie(other.type, other.item, other.location.x, other.location.y, other.holder);
  }
};

int holderIndex(const Facility& facility, const Person* holder) {
  for (size_t i = 0; holder && i < facility.people.size(); i++)
    if (facility.people[i].get() == holder) return static_cast<int>(i);
  return -1;
}

// The board's jobs, items in an order that keeps each job type's own item order (the only order the board
// goes by), ties by item number; an item's jobs by type.
std::vector<SavedJob> boardJobs(Facility& facility, const ItemNumbers& numbers) {
  std::vector<std::vector<int>> sequences;
  // Each type's row becomes a sequence of item numbers in that row's order. Items outside the
  // facility's trees (number -1) are skipped.
  for (int type = jobSetUpMovedObjects; type <= jobResearch; type++) {
    std::vector<int> sequence;
    for (Job* job : facility.jobs.jobsOfType(type))
      if (int number = numbers.numberOf(job->item); number >= 0) sequence.push_back(number);
    sequences.push_back(std::move(sequence));
  }
  std::unordered_map<int, std::set<int>> after;
  std::unordered_map<int, int> before;
  for (const std::vector<int>& sequence : sequences)
    for (size_t i = 0; i < sequence.size(); i++) {
      before.try_emplace(sequence[i], 0);
      // Consecutive items become an edge a -> b. insert reports false for an edge already seen in
      // another type, so before[b] is never counted twice.
      if (i > 0 && after[sequence[i - 1]].insert(sequence[i]).second) before[sequence[i]]++;
    }
  // Topological merge, smallest ready number first. For example, type 0 orders items 4, 2 and type
  // 1 orders 2, 7. That gives edges 4->2 and 2->7, so the output is 4, 2, 7.
  std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
  for (const auto& [number, count] : before)
    if (count == 0) ready.push(number);
  std::vector<SavedJob> result;
  while (!ready.empty()) {
    int number = ready.top();
    ready.pop();
    Item* item = numbers.itemAt(number);
    for (int type = jobSetUpMovedObjects; type <= jobResearch; type++)
      if (const Job* job = facility.jobs.get(type, item))
        result.push_back(SavedJob{type, number, job->location, holderIndex(facility, job->assigned)});
    // Every row is sorted by the same per-item order number, so the sequences never conflict and
    // every numbered item with a job is reached.
    for (int next : after[number])
      if (--before[next] == 0) ready.push(next);
  }
  return result;
}

// The board a load builds from the backlogs: items in the facility's order, each job at its floor item's tile.
std::vector<SavedJob> backlogJobs(Facility& facility, const ItemNumbers& numbers) {
  // The board a load would rebuild: one unheld job per distinct backlog task of each item, at its
  // floor item's tile. The std::set also sorts the types, matching boardJobs.
  std::vector<SavedJob> result;
  for (Item* floorItem : facility.items) {
    GridLocation tile{floorItem->posX, floorItem->posY};
    floorItem->recursiveIterate([&](Item& item) {
      std::set<int> types;
      for (const BacklogEntry& entry : item.backlog.entries) types.insert(entry.task);
      for (int type : types) result.push_back(SavedJob{type, numbers.numberOf(&item), tile, -1});
      return true;
    });
  }
  return result;
}

void addBacklogJobs(Facility& facility) {
  for (Item* floorItem : facility.items) {
    GridLocation tile{floorItem->posX, floorItem->posY};
    floorItem->recursiveIterate([&](Item& item) {
      for (const BacklogEntry& entry : item.backlog.entries)
        if (!facility.jobs.get(entry.task, &item)) facility.jobs.add(Job(entry.task, &item, tile));
      return true;
    });
  }
}

}  // namespace

void saveJobBoard(Storage& node, Facility& facility, const ItemNumbers& numbers) {
  TRACE("saveJobBoard");
  std::vector<SavedJob> jobs = boardJobs(facility, numbers);
  // When the board is exactly what a load rebuilds from the backlogs, no jobs node is written.
  if (jobs == backlogJobs(facility, numbers)) return;
  auto list = std::make_unique<Storage>();
  for (const SavedJob& job : jobs) {
    Storage* entry = list->items.add();
    entry->setInt("type", job.type);
    entry->setInt("item", job.item);
    entry->setInt("x", job.location.x);
    entry->setInt("y", job.location.y);
    entry->setInt("person", job.holder);
  }
  node.setObject("jobs", std::move(list));
}

void loadJobBoard(const Storage& node, Facility& facility, const ItemNumbers& numbers) {
  TRACE("loadJobBoard");
  if (const Storage* list = node.getObject(std::string_view("jobs")))
    for (const Storage* entry : list->items) {
      if (!entry) continue;
      const int type = entry->getInt("type", -1);
      Item* item = numbers.itemAt(entry->getInt("item", -1));
      // Preparation types (below jobNone) also need the item's backlog entry of that number.
      const bool known = type >= jobSetUpMovedObjects && type <= jobResearch && type != jobNone && type != jobGoHome;
      if (!item || !known || (type < jobNone && !item->backlog.get(type))) {
        logLoadRefusal("a saved job names no item with that work",
                       "ERROR: Facility " + quotedName(facility.building.name) + ": a saved job of type " +
                           std::to_string(type) + " names no item with that work; it is left out.");
        continue;
      }
      // A missing x or y falls back to the item's own coordinate. An invalid position replaces
      // both coordinates.
      GridLocation location{entry->getInt("x", item->posX), entry->getInt("y", item->posY)};
      if (!facility.isPositionValid(location.x, location.y)) location = GridLocation{item->posX, item->posY};
      // Jobs are added in saved order, so items get order numbers in that order and the board's
      // item order comes back.
      Job* job = facility.jobs.add(Job(type, item, location));
      const int holder = entry->getInt("person", -1);
      // assigned is set without touching the person, so it counts only while that person's current
      // item and type match the job.
      if (holder >= 0 && static_cast<size_t>(holder) < facility.people.size())
        job->assigned = facility.people[static_cast<size_t>(holder)].get();
    }
  // Runs after the saved jobs, so backlog tasks missing from the save are appended after them.
  addBacklogJobs(facility);
}
