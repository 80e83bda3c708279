// A person's save node: its keys, the skills list, the figure, the working state and the task order.
#include <cmath>
#include <string>

#include "core/LoadRefusals.h"
#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "objects/context/SimContext.h"
#include "objects/persons/Person.h"

namespace {

// The node's forms: what every saved person has, and the working state of the full form (written in
// two parts around the tile position).
enum : unsigned { formAlways = 1, formFullHead = 2, formFullTail = 4 };

const SaveField<Person> kPersonFields[] = {
    {"name", &Person::name, formAlways},
    {"isMale", &Person::isMale, formAlways},
    {"hourlyWageGross", &Person::hourlyWageGross, formAlways},
    {"dob", &Person::dob, formAlways},
    {"type", &Person::type, formAlways},
    {"workforceMarketLevel", &Person::workforceMarketLevel, formAlways},
    {"mustUpdateOn", &Person::mustUpdateOn, formFullHead},
    {"shift", &Person::shift, formFullHead},
    {"currentResearch", &Person::currentResearch, formFullTail},
    {"stayHomeUntil", &Person::stayHomeUntil, formFullTail},
    {"sleepTime", &Person::sleepTime, formFullTail},
    {"timeSinceLastRest", &Person::timeSinceLastRest, formFullTail},
    {"timeWorkedSinceLastPay", &Person::timeWorkedSinceLastPay, formFullTail},
};

// Shifts 0 to 3 exist: the hiring window offers 1 to 3 ("1 am - 9 am" is 3, the hours of 0).
constexpr int kLastShift = 3;

// A saved number that is not finite reads as 0 (logged): such a time or counter would stop the person.
void keepFinite(double& value, const char* key, const std::string& who) {
  if (std::isfinite(value)) return;
  logLoadRefusal("a person's number that is not a number",
                 "ERROR: Person " + quotedName(who) + ": saved " + key + " is not a number; 0 is used.");
  value = 0;
}

}  // namespace

std::unique_ptr<Storage> Person::save(bool full) const {
  TRACE("Person::save");
  auto node = std::make_unique<Storage>();
  saveFields<Person>(*node, *this, kPersonFields, formAlways);
  for (const auto& [id, progress] : skills) {
    Storage* entry = node->items.add();
    entry->setInt("skill", id);
    entry->setDouble("progress", progress);
  }
  if (sprite) node->setObject("sprite", sprite->save());
  if (!full) return node;
  saveFields<Person>(*node, *this, kPersonFields, formFullHead);
  GridLocation at = tile();
  node->setInt("x", at.x);
  node->setInt("y", at.y);
  saveFields<Person>(*node, *this, kPersonFields, formFullTail);
  auto order = std::make_unique<Storage>();
  for (const Task& task : tasks) order->items.add()->setInt("task", task.jobType);
  node->setObject("priorities", std::move(order));
  return node;
}

Person::Person(const Storage& node, AssetManager* assets) : Person(node, assets, SimContext{}) {}

Person::Person(const Storage& node, AssetManager* assets, const SimContext& company) {
  TRACE("Person::Person(load)");
  technologies = company.technologies;
  init();
  loadFields<Person>(node, *this, kPersonFields, formAlways);
  if (const Storage* figure = node.getObject(std::string_view("sprite"))) {
    auto made = std::make_unique<Sprite>(assets ? assets : gCurrentAssetManager);
    made->load(*figure);
    made->loadHuman(made->reload(isMale));
    setSprite(std::move(made));
  }
  type = node.getInt("type", personEmployee);
  if (type < personFounder || type > personAuditor) {
    logLoadRefusal("a person's unknown kind", "ERROR: Person " + quotedName(name) + ": unknown kind " +
                                                  std::to_string(type) + " in the save; loaded as an employee.");
    type = personEmployee;
  }
  shift = node.getInt("shift", worksInShifts() ? 1 : 0);
  if (shift < 0 || shift > kLastShift) {
    logLoadRefusal("a person's unknown shift", "ERROR: Person " + quotedName(name) + ": unknown shift " +
                                                   std::to_string(shift) + " in the save; the day shift is used.");
    shift = worksInShifts() ? 1 : 0;
  }
  // The default tasks; a shift worker's basic system skill they grant was granted when the person was made and
  // is among the saved skills, which replace whatever the grant drew now.
  setPriorities(company.random);
  skills.clear();
  for (const Storage* entry : node.items) {
    if (!entry) continue;
    int id = entry->getInt("skill", 0);
    double progress = entry->getDouble("progress", 0);
    if (!std::isfinite(progress)) progress = 0;
    skills[id] = progress;
  }
  keepFinite(hourlyWageGross, "hourlyWageGross", name);
  keepFinite(dob, "dob", name);
  if (!node.values.contains("shift")) return;

  int savedShift = shift;
  loadFields<Person>(node, *this, kPersonFields, formFullHead | formFullTail);
  shift = savedShift;
  x = node.getInt("x", 0);
  y = node.getInt("y", 0);
  keepFinite(mustUpdateOn, "mustUpdateOn", name);
  keepFinite(stayHomeUntil, "stayHomeUntil", name);
  keepFinite(sleepTime, "sleepTime", name);
  keepFinite(timeSinceLastRest, "timeSinceLastRest", name);
  keepFinite(timeWorkedSinceLastPay, "timeWorkedSinceLastPay", name);

  const Storage* order = node.getObject(std::string_view("priorities"));
  if (!order) return;
  size_t k = 0;
  for (const Storage* entry : order->items) {
    int wanted = entry ? entry->getInt("task", 0) : 0;
    size_t found = k;
    bool matched = false;
    for (size_t i = 0; i < tasks.size(); i++)
      if (tasks[i].jobType == wanted) {
        found = i;
        matched = true;
        break;
      }
    if (!matched || k >= tasks.size()) {
      logLoadRefusal("a task priority not found", "ERROR: Cannot find task priority for employee: " + quotedName(name));
      continue;
    }
    if (found != k) std::swap(tasks[found], tasks[k]);
    k++;
  }
}
