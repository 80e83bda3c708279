// The overclock menu of the software screen: one component, or every component of a type, gated by skills and power.
#include "objects/world/World.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/widgets/UiWords.h"

namespace {

// The six levels, +10 % to +60 % compute power.
constexpr int kOverclockLevels = 6;
// Menu entry i (from 0) stands for 10 * (i + 1) %, so i = 0 gives +10 % and i = 5 gives +60 %.
constexpr int kOverclockStepPercent = 10;

// This compares after rounding, so a stored 0.2999 gives lround(29.99) = 30 and still marks the
// +30 % entry.
bool atPercent(const Item& device, int percent) {
  return static_cast<int>(std::lround(device.getOverclock01() * 100)) == percent;
}

}  // namespace

// A non-null type builds the menu for every device of that type and subtype in the software rows.
// Otherwise it builds the menu for the row's own device, and it returns with no entries when the
// row has no typed device.
void World::popContextOverclock(const SoftwareRow* row, const Object* type) {
  TRACE("World::popContextOverclock");
  startMenu(4, originSoftware);
  if (assets) assets->playSoundButtonClick();

  const bool forAll = type != nullptr;
  Item* component = nullptr;
  if (forAll) {
    if (assets) assets->playSoundPopContextMenu();
    // For all devices, the picture is the software screen's tile item, drawn at scale 2.
    setMenuItem(software.getItemOnTile());
    contextMenu.pictureScale = 2;
  } else if (row && row->device && row->device->type()) {
    component = row->device;
    // From here on, type is the one that both modes read, so itemType and subType come from the
    // component in single mode.
    type = component->type();
    setMenuItem(component);
    contextMenu.pictureScale = 1;
  } else {
    return;
  }

  // The level gates entries in pairs, as the check at the end of the loop shows. At level 1,
  // entries 0 and 1 (+10 %, +20 %) pass, and entry 2 has i / 2 = 1 > 0, so it requires
  // skillOverclockBasic + 1.
  const int level = globalState.getSkillLevel(nullptr, skillOverclockBasic, skillOverclockAdvanced, skillOverclockExpert);
  const bool hasFpgaSkill = globalState.companyHasSkill(skillOverclockingFPGA);
  const int itemType = type->type;
  const int subType = type->subtype;

  ContextMenuItem none;
  none.label = translate("No overclocking", "Overclocking hardware");
  if (component) {
    // The entry carries mark 3 when it is the device's current setting and mark 1 otherwise; the
    // levels below use the same rule.
    none.mark = component->getOverclock01() == 0 ? 3 : 1;
    none.onLeftClick = [component](World& world) {
      component->changeOverclockRate(0, world.globalState.datum);
      world.recomputeSoftwareFacility(true);
      return true;
    };
  } else {
    // The lambda captures the type ids by value and scans the rows at click time. It skips devices
    // already at 0 and recomputes the facility only when at least one device changed.
    none.onLeftClick = [itemType, subType](World& world) {
      bool changed = false;
      for (const SoftwareRow& r : world.software.getRows()) {
        const Object* t = r.device ? r.device->type() : nullptr;
        if (!t || t->type != itemType || t->subtype != subType || r.device->getOverclock01() == 0) continue;
        r.device->changeOverclockRate(0, world.globalState.datum);
        changed = true;
      }
      if (changed) world.recomputeSoftwareFacility(true);
      return true;
    };
  }
  contextMenu.addItem(none);

  // The rig whose power supply limits one component's overclock: the row's computer when it is a PC.
  Item* rig = component && row->computer ? row->computer->item : nullptr;
  // The power check runs only for a single component inside a PC; in all-devices mode rig stays
  // null.
  if (rig && !(rig->type() && rig->type()->subtype == stPC)) rig = nullptr;

  for (int i = 0; i < kOverclockLevels; i++) {
    const int percent = kOverclockStepPercent * (i + 1);
    ContextMenuItem entry;
    entry.label = translate("Compute power +#%", "Overclocking hardware");
    replaceAll(entry.label, "#", toString(percent));
    entry.sideText = translate("Wear +#%", "Overclocking. computer hardware wears out faster");
    replaceAll(entry.sideText, "#", toString(Item::getOverclockWearRate(percent)));
    if (rig) {
      const int capacity = rig->getAvailablePowerW(globalState.datum);
      const double previous = component->getOverclock01();
      // This sets the overclock for a moment so that the rig reports the demand at this level,
      // then puts the old value back before anything else reads it. For example, a 350 W supply
      // with 380 W of demand at +40 % disables that entry with both numbers.
      component->fakeOverclock(percent / 100.0);
      const int demand = rig->maxPowerNeedW();
      component->fakeOverclock(previous);
      if (demand > capacity) {
        entry.disabledReason = translate("Power demand ([DEMAND]) exceeds PSU capacity ([PSU]).",
                                         "Demand and PSU turn into numbers like 560W, 350W and similar.");
        replaceAll(entry.disabledReason, "[DEMAND]", toString(demand) + " W");
        replaceAll(entry.disabledReason, "[PSU]", toString(capacity) + " W");
      }
    }
    if (component) {
      entry.mark = atPercent(*component, percent) ? 3 : 1;
      entry.onLeftClick = [component, percent](World& world) {
        component->changeOverclockRate(percent * 0.01, world.globalState.datum);
        world.recomputeSoftwareFacility(true);
        return true;
      };
    } else {
      entry.onLeftClick = [itemType, subType, percent](World& world) {
        // The first lambda tells which devices already run at this level; the second sets the rate
        // on the others.
        world.setForAllItemsInRack(
            itemType, subType, percent, [percent](Item* device) { return atPercent(*device, percent); },
            [percent, &world](Item* device) { device->changeOverclockRate(percent * 0.01, world.globalState.datum); });
        return true;
      };
    }
    // An FPGA without the FPGA skill is checked before the level. Any skill refusal replaces the
    // power text set above.
    int required = 0;
    if (subType == stFPGA && !hasFpgaSkill)
      required = skillOverclockingFPGA;
    else if (level - 1 < i / 2)
      required = skillOverclockBasic + i / 2;
    if (required) entry.disabledReason = getRequiredSkillErrorText(required);
    contextMenu.addItem(entry);
  }
  finishMenuAtPointer();
}
