// The task list of an item: setting, querying, progress and its save node.
#include "objects/items/Backlog.h"

#include "core/Storage.h"
#include "core/Trace.h"

// Only the first entry of the task is updated, and its spent amount is reset. An entry at req 5
// and spent 3 becomes req 10 and spent 0 after set(task, 10).
void Backlog::set(int task, double req) {
  TRACE("Backlog::set");
  for (BacklogEntry& entry : entries)
    if (entry.task == task) {
      entry.req = req;
      entry.spent = 0;
      return;
    }
  entries.push_back({task, req, 0});
}

// The pointer points into entries. It goes stale when set appends (push_back may reallocate) or
// when remove erases.
BacklogEntry* Backlog::get(int task) {
  TRACE("Backlog::get");
  for (BacklogEntry& entry : entries)
    if (entry.task == task) return &entry;
  return nullptr;
}

// Only the first entry of the task goes. Returning right after erase keeps the loop from using the
// invalidated iterator.
void Backlog::remove(int task) {
  TRACE("Backlog::remove");
  for (auto it = entries.begin(); it != entries.end(); ++it)
    if (it->task == task) {
      entries.erase(it);
      return;
    }
}

// An entry counts as finished once spent reaches req. An empty list is therefore empty here too.
bool Backlog::isEmpty() const {
  TRACE("Backlog::isEmpty");
  for (const BacklogEntry& entry : entries)
    if (entry.req > entry.spent) return false;
  return true;
}

// Finished entries count as well. Entries at req 4, spent 4 and req 6, spent 1 give 5 / 10 = 0.5.
double Backlog::getProgress() const {
  TRACE("Backlog::getProgress");
  double req = 0;
  double spent = 0;
  for (const BacklogEntry& entry : entries) {
    req += entry.req;
    spent += entry.spent;
  }
  return req == 0 ? 0 : spent / req;
}

BacklogEntry* Backlog::findAnyItemTask() {
  TRACE("Backlog::findAnyItemTask");
  for (BacklogEntry& entry : entries)
    if (entry.task < jobNone && entry.req > entry.spent) return &entry;
  return nullptr;
}

std::unique_ptr<Storage> Backlog::save() const {
  TRACE("Backlog::save");
  auto list = std::make_unique<Storage>();
  for (const BacklogEntry& entry : entries) {
    Storage* node = list->items.add();
    node->setInt("t", entry.task);
    node->setDouble("req", entry.req);
    node->setDouble("spent", entry.spent);
  }
  return list;
}

// Null children are skipped. A child without "t" becomes task 0.
void Backlog::load(const Storage* list) {
  TRACE("Backlog::load");
  entries.clear();
  if (!list) return;
  for (const Storage* node : list->items) {
    if (!node) continue;
    // An entry missing its amounts counts as finished.
    entries.push_back({node->getInt("t", 0), node->getDouble("req", 1.0), node->getDouble("spent", 1.0)});
  }
}
