// The build screen model: tabs, the current item and its ownership, the completeness rule, slots and drop effect.
#include "objects/shop/BuildPC.h"

#include <cstdio>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

namespace {

// Draw layer of a slot by the item type it takes.
struct SlotLayer {
  int itemType;
  int layer;
};
// An item type missing from this table is drawn on layer 0.
const SlotLayer kSlotLayers[] = {
    {itCaseFrame, 1}, {itMotherboard, 2}, {itHDD, 2}, {itPSU, 2}, {itCPU, 3}, {itGPU, 3}, {itRAM, 3}, {itFAN, 4},
};

// Title of a slot by the item type it takes; an empty context means none.
struct SlotName {
  int itemType;
  const char* text;
  const char* context;
};
// An empty context chooses the one-argument translate.
const SlotName kSlotNames[] = {
    {itCaseFrame, "Mining rig", ""},
    {itMotherboard, "Motherboard slot", "place where you can insert a motherboard into the PC case"},
    {itCPU, "CPU slot", ""},
    {itGPU, "PCI-express slot for GPU", ""},
    {itRAM, "RAM slot", ""},
    {itHDD, "Space for HDD or SSD drives. Can hold multiple.", ""},
    {itPSU, "Power supply unit space", "place to store PSU (power supply unit)"},
    {itFAN, "Fan slot. Contains a regular fan. Can be upgraded to an RGB fan.", ""},
};

// The translation context shared by the missing-part messages.
const char* const kMissingPart = "Warning for missing component when building a mining rig PC";

std::string missing(const char* text) { return translate(text, kMissingPart); }

}  // namespace

// Takes the first row matching the slot's item type.
int BuildPosition::getLayer() const {
  if (!slot) return 0;
  for (const SlotLayer& row : kSlotLayers)
    if (row.itemType == slot->type) return row.layer;
  return 0;
}

std::string BuildPosition::getSlotName() const {
  TRACE("BuildPosition::getSlotName");
  if (!slot) return std::string();
  for (const SlotName& row : kSlotNames)
    if (row.itemType == slot->type) return *row.context ? translate(row.text, row.context) : translate(row.text);
  return std::string();
}

// Clearing armedItem makes the effect start only once for the armed item.
void DropEffect::start(const ScreenRect& target) {
  rect = target;
  active = true;
  elapsed = 0;
  armedItem = nullptr;
}

// elapsed is capped at limit, which also ends the effect. The growth is the truncated elapsed
// time, so 3.7 grows the rectangle 3 px on each side, making it 6 px wider and taller.
ScreenRect DropEffect::update(float step, float limit) {
  elapsed += step;
  if (elapsed > limit) {
    elapsed = limit;
    active = false;
  }
  int grow = static_cast<int>(elapsed);
  return {rect.x - grow, rect.y - grow, rect.w + 2 * grow, rect.h + 2 * grow};
}

BuildPC::BuildPC() = default;

BuildPC::~BuildPC() = default;

void BuildPC::close() {
  TRACE("BuildPC::close");
  activeTab = buildTabHidden;
  clearCurrentItem();
}

void BuildPC::setCurrentItem(Item* item, Item* parent, int newOrigin) {
  TRACE("BuildPC::setCurrentItem");
  // A copy held before goes first; item may be that very copy, so it is copied before the old one goes.
  std::unique_ptr<Item> copy = newOrigin == originShop && item ? std::make_unique<Item>(*item) : nullptr;
  owned = std::move(copy);
  // A shop origin with a null item leaves no current item; any other origin borrows the pointer.
  currentItem = owned ? owned.get() : (newOrigin == originShop ? nullptr : item);
  facilityParent = parent == item ? nullptr : parent;
  std::printf("Setting the build.origin to %s, facilityParent = %s\n", origin2string(newOrigin).c_str(),
              facilityParent ? facilityParent->name.c_str() : "0");
  origin = newOrigin;
  // Arms the drop effect for the new item, whose next drawn rectangle starts it.
  dropEffect.armedItem = currentItem;
}

std::unique_ptr<Item> BuildPC::releaseCurrentItem() {
  TRACE("BuildPC::releaseCurrentItem");
  currentItem = nullptr;
  // When nothing was owned this returns null, and the borrowed item is simply forgotten.
  return std::move(owned);
}

void BuildPC::clearCurrentItem() {
  TRACE("BuildPC::clearCurrentItem");
  currentItem = nullptr;
  owned.reset();
}

// Checks run in a fixed order and the first failure wins: no item, then for PC types only the
// motherboard, CPU, RAM, storage, PSU and power. An item with no type or a non-PC type counts as
// complete.
std::string BuildPC::isComplete(double now) const {
  TRACE("BuildPC::isComplete");
  if (!currentItem) return missing("No mining rig");
  const Object* type = currentItem->type();
  if (!type || type->subtype != stPC) return std::string();
  if (!currentItem->hasComponent(itMotherboard, now)) return missing("No motherboard");
  if (!currentItem->hasComponent(itCPU, now)) return missing("No CPU");
  if (!currentItem->hasComponent(itRAM, now)) return missing("No RAM");
  if (!currentItem->hasComponent(itHDD, now))
    return translate("No storage", "Warning for missing component when building a mining rig PC. HDD/SSD or other storage");
  int needW = currentItem->maxPowerNeedW();
  // For a 450 W need the suffix reads " (450W)".
  std::string watts = " (" + std::to_string(needW) + "W)";
  Item* psu = currentItem->hasComponent(itPSU, now);
  if (!psu) return missing("No power supply") + watts;
  // A PSU whose type is null falls through to "Not enough power".
  if (psu->type() && psu->type()->capacity >= needW) return std::string();
  return translate("Not enough power", "Warning when power supply is too low to support PC components") + watts;
}
