// The items standing on a facility's floor: the list, the subtype counts and the research bonuses.
#include "objects/items/Items.h"

#include "core/Trace.h"
#include "objects/items/Item.h"

namespace {

// Research kinds of furniture: a kind counts once however many items of it stand in the facility.
struct ResearchKind {
  int subtype;
  int bonus;
};
// clang-format off
const ResearchKind kResearchKinds[] = {
  {stPicture,  10},
  {stFreezer,  10},
  {stPlant,    5},
  {stBookcase, 5},
};
// clang-format on

}  // namespace

void Items::push_back(Item* item) {
  TRACE("Items::push_back");
  updateCounter(item, 1);
  items.push_back(item);
}

void Items::remove(Item* item) {
  TRACE("Items::remove");
  for (auto it = items.begin(); it != items.end(); ++it)
    if (*it == item) {
      updateCounter(item, -1);
      items.erase(it);
      return;
    }
}

void Items::clear() {
  TRACE("Items::clear");
  items.clear();
  subTypeCounts.clear();
  researchBuffs.clear();
}

void Items::updateCounter(const Item* item, int delta) {
  TRACE("Items::updateCounter");
  const Object* type = item ? item->type() : nullptr;
  if (!type) return;
  subTypeCounts[type->subtype] += delta;
  int key = 0;
  int bonus = 0;
  for (const ResearchKind& kind : kResearchKinds)
    if (kind.subtype == type->subtype) {
      key = kind.subtype;
      bonus = kind.bonus;
    }
  if (type->subtype == stResearchBuff) {
    key = -type->generation;
    bonus = type->capacity;
  }
  if (key != 0 && bonus > 0) {
    researchBuffs[key].bonus = bonus;
    researchBuffs[key].count += delta;
  }
}

int Items::getSubTypeCount(int subtype) {
  TRACE("Items::getSubTypeCount");
  return subTypeCounts[subtype];
}

double Items::getResearchBonus01() const {
  TRACE("Items::getResearchBonus01");
  int sum = 0;
  for (const auto& [key, buff] : researchBuffs)
    if (buff.count > 0) sum += buff.bonus;
  return sum * 0.01;
}
