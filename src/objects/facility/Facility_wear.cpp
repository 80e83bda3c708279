// Worn-out alerts: the phone alert naming the facility, the floor item and what in it wore out.
#include "objects/facility/Facility.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/context/SimContext.h"
#include "objects/items/Item.h"

namespace {

// Above this the alert tells the temperature at which the item broke.
constexpr double kHotWornOutC = 80;

}  // namespace

std::string Facility::getWornOutText(const SimContext& context, const Item* floorItem, const std::map<Item*, double>& worn) const {
  TRACE("Facility::getWornOutText");
  int n = static_cast<int>(worn.size());
  if (n < 1 || !floorItem) return "";
  // The first worn item in the tree's order (the item, then its contents), so that the text never depends
  // on where the items happen to lie in memory.
  const Item* first = nullptr;
  double firstHeat = 0;
  const_cast<Item*>(floorItem)->recursiveIterate([&](Item& item) {
    auto found = worn.find(&item);
    if (found == worn.end()) return true;
    first = &item;
    firstHeat = found->second;
    return false;
  });
  if (!first) {
    first = worn.begin()->first;
    firstHeat = worn.begin()->second;
  }
  std::string details;
  if (firstHeat > kHotWornOutC) {
    std::string degrees = context.hooks.temperatureText ? context.hooks.temperatureText(firstHeat, 0) : "";
    details += translate("Temperature:") + " " + degrees + "\n";
  }
  details += translate("Dust") + ": " + toString(static_cast<int32_t>(first->dustFromTile01 * 100)) + "%";
  std::string location = translate("Location:") + " ";
  std::string wornOut = translate("Worn out:", "shown if front of name of worn out item") + " ";
  std::string plural = translatePlural(n, "# item in [NAME]", "# items in [NAME]", "ex. 10 items in Rack number 5");
  const Object* type = floorItem->type();
  bool holder = type && (type->subtype == stPC || type->subtype == stRack);
  std::string text;
  if (holder && n == 1)
    text = location + building.name + ", " + floorItem->name + "\n" + details + "\n" + wornOut + first->name;
  else if (holder) {
    text = location + building.name + "\n" + details + "\n" + plural;
    replaceAll(text, "[NAME]", floorItem->name);
  }
  else if (n == 1)
    text = location + building.name + "\n" + details + "\n" + wornOut + first->name;
  else {
    text = plural;
    replaceAll(text, "[NAME]", building.name);
    text += "\n" + details;
  }
  if (n >= 2) text += "\n\n" + translate("Hint: replace all broken items by right-clicking the facility in the list.");
  return text;
}

void Facility::alertWornOut(const SimContext& context, const std::map<Item*, std::map<Item*, double>>& worn, double now) {
  TRACE("Facility::alertWornOut");
  Alert alert;
  alert.facility = this;
  alert.type = AlertType::alertWornOut;
  alert.status = alertNew;
  alert.severity = severitySerious;
  alert.skill = 0;
  alert.datum = now;
  alert.title = translate("Hardware worn out");
  // Groups in the order of the floor list (then any group whose item left it), never by address.
  std::vector<const std::pair<Item* const, std::map<Item*, double>>*> groups;
  for (Item* floorItem : items.items)
    if (auto found = worn.find(floorItem); found != worn.end()) groups.push_back(&*found);
  for (const auto& group : worn)
    if (std::find(items.items.begin(), items.items.end(), group.first) == items.items.end()) groups.push_back(&group);
  for (const auto* group : groups) {
    if (group->second.empty()) continue;
    alert.item = group->first;
    alert.text = getWornOutText(context, group->first, group->second);
    if (context.hooks.alert) context.hooks.alert(alert);
  }
}
