// The context menu's entries for computers and rigs, racks, desks, air conditioners and RGB fans, and the power switch.
#include "objects/world/World.h"

#include "core/CircularLog.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace {

// An item counts as worn out from this wear on.
constexpr double kWornOut = 1.0;
// The build screen's tab that edits the item.
constexpr int kBuildTab = buildTabBuild;

// The fan colour modes of a programmable fan, in menu order.
struct FanMode {
  // The label and comment go to translate as the text and its translator note; the key is compared
  // with the fan's current graphics and stored as its fanRGB value.
  const char* label;
  const char* comment;
  const char* key;
};
// This is the menu order; popFanOptions gives the hover message to whichever entry comes last.
const FanMode kFanModes[] = {
    {"set red color", "RGB fan colors", "red"},
    {"set blue color", "RGB fan colors", "teal"},
    {"set yellow color", "RGB fan colors", "yellow"},
    {"set magenta color", "RGB fan colors", "magenta"},
    {"set green color", "RGB fan colors", "green"},
    {"rotate rainbow", "RGB fan colors. Show a wheel of multiple colors and rotate it.", "_rainbow_"},
    {"chameleon cycle", "RGB fan colors. Cycles through different colors (shows one color at a time).", "cycle"},
};
// The modes every fan may take without the RGB technology.
bool isPlainFanColour(const std::string& key) {
  // The rainbow and cycle keys return false, so popFanMenu disables them without
  // techProgrammableFanRGB.
  return key == "red" || key == "teal" || key == "yellow" || key == "magenta" || key == "green";
}

// These are the kinds that get the software entry and that the rack menu counts as rigs.
bool isMiningDevice(int subType) { return subType == stPC || subType == stASIC || subType == stFPGA; }
// A null or untyped item yields stNone.
int subTypeOf(const Item* item) { return item && item->type() ? item->type()->subtype : stNone; }

std::string wornOutText() { return translate("Worn out. Sell and get a new one"); }
std::string shutDownText() { return translate("Shut it down", "switch electricity off for a device. imperative."); }
std::string startUpText() { return translate("Start it up", "switch electricity on for a device. imperative."); }
std::string softwareText() { return translate("Software and mining"); }


}  // namespace

// Adds the current facility and game time for changeItemPower; the PC, rack and desk entries pass
// withChildren true, the air conditioner false.
void World::changePowered(Item* top, Item* target, bool on, bool withChildren) {
  TRACE("World::changePowered");
  changeItemPower(globalState.getCurrentFacility(), top, target, on, withChildren, globalState.datum);
}

// Power and software entries appear only on the facility view, the edit entry everywhere; top is
// the holder if one is given, else the item itself.
void World::popPCoptions(Item* item, Item* parent, int origin) {
  TRACE("World::popPCoptions");
  Item* top = parent ? parent : item;
  const double now = globalState.datum;
  const int subType = subTypeOf(item);
  if (origin == originFacility) {
    ContextMenuItem power;
    if (item->getPowered() != 0) {
      power.label = shutDownText();
      power.onLeftClick = [top, item](World& world) {
        world.changePowered(top, item, false, true);
        // The rebuild flips the label between shut down and start up; returning false, as in the
        // sell confirmation, keeps the menu open.
        world.updateContextMenuWithItem();
        return false;
      };
    } else {
      power.label = startUpText();
      if (subType == stPC) power.disabledReason = item->canPowerUpPC(now);
      // This is checked after canPowerUpPC, so the wear message wins over a PC refusal.
      if (item->getCurrentWear(now) >= kWornOut) power.disabledReason = wornOutText();
      power.onLeftClick = [top, item](World& world) {
        world.changePowered(top, item, true, true);
        world.updateContextMenuWithItem();
        return false;
      };
    }
    contextMenu.addItem(power);
    if (isMiningDevice(subType)) {
      ContextMenuItem software;
      software.label = softwareText();
      const bool powered = item->getPowered() != 0;
      if (!powered) software.disabledReason = translate("It's powered down. Please start it up first.", "IT = a mining rig or computer");
      software.onLeftClick = [item, parent](World& world) {
        // The disabled reason reflects power at build time; the click checks again and does
        // nothing if the device is off.
        if (item->getPowered() == 0) return false;
        world.windowHost.open({.window = windowSoftware, .at = {world.contextMenu.x, world.contextMenu.y}, .item = item, .parent = parent});
        return true;
      };
      contextMenu.addItem(software);
    }
  }
  ContextMenuItem edit;
  edit.label = translate("Edit components", "edit PC or a mining rig to set up components");
  // Power blocks editing first; only an unpowered device is checked for items stacked on top. Here
  // a positive value counts as powered, where the power entry uses non-zero.
  if (item->getPowered() > 0)
    edit.disabledReason = translate("It's powered up. Please shut it down first.", "IT = a mining rig or computer");
  else if (parent && !parent->canRemove(item))
    edit.disabledReason = translate("Cannot open because of items stacked on top of it.");
  edit.onLeftClick = [item, parent, origin](World& world) {
    // Without a garage the click just closes the menu; otherwise the build screen is aimed at this
    // item and holder, shown with the cart, then switched to the build tab.
    Shop* garage = world.globalState.garage.get();
    if (!garage) return true;
    garage->build.setCurrentItem(item, parent, origin);
    garage->showBuildAndCart();
    garage->build.setActive(kBuildTab);
    return true;
  };
  contextMenu.addItem(edit);
}

void World::popRackOptions(Item* rack, int origin) {
  TRACE("World::popRackOptions");
  if (origin != originFacility) return;
  const double now = globalState.datum;
  // n counts the rack's direct contents that are mining devices and p the powered ones; reason
  // keeps the first refusal from an unpowered PC.
  int n = 0, p = 0;
  std::string reason;
  for (Item* child : rack->contents) {
    const int subType = subTypeOf(child);
    if (!isMiningDevice(subType)) continue;
    n += 1;
    const bool powered = child->getPowered() > 0;
    if (powered) p += 1;
    // Once a reason is set, no more PCs are checked. Within one PC the wear text overwrites a
    // refusal: an unpowered, worn-out PC named Rig1 gives Rig1 plus the wear text.
    if (powered || subType != stPC || !reason.empty()) continue;
    const std::string refusal = child->canPowerUpPC(now);
    if (!refusal.empty()) reason = child->name + ": " + refusal;
    if (child->getCurrentWear(now) >= kWornOut) reason = child->name + ": " + wornOutText();
  }
  if (n >= 2) setMenuFooter(translate("Hint: You can click the computers in the image above to access them."));
  else if (n == 1) setMenuFooter(translate("Hint: You can click the computer in the image above to access it."));

  // With 4 rigs of which 1 is powered, start shows 3 / 4, shut down 1 / 4 and software 1 / 4.
  const std::string of = " / " + toString(n);
  if (p < n) {
    ContextMenuItem start;
    start.label = translate("Start rigs", "switch electricity on for a group of devices. imperative.");
    start.sideText = toString(n - p) + of;
    // One refusing PC disables starting the whole group.
    start.disabledReason = reason;
    start.onLeftClick = [rack](World& world) {
      world.changePowered(rack, rack, true, true);
      world.updateContextMenuWithItem();
      return false;
    };
    contextMenu.addItem(start);
  }
  if (p > 0) {
    ContextMenuItem stop;
    stop.label = translate("Shut down rigs", "switch electricity off for a group of devices. imperative.");
    stop.sideText = toString(p) + of;
    stop.onLeftClick = [rack](World& world) {
      world.changePowered(rack, rack, false, true);
      world.updateContextMenuWithItem();
      return false;
    };
    contextMenu.addItem(stop);
  }
  if (n > 0) {
    ContextMenuItem software;
    software.label = softwareText();
    software.hoverMessage = translate("Shows components from all active rigs.");
    software.sideText = toString(p) + of;
    // Disabled while no rig is powered; the window opens for the rack with no parent.
    if (p == 0) software.disabledReason = translate("All rigs are powered down. Start them up first.");
    software.onLeftClick = [rack](World& world) {
      world.windowHost.open({.window = windowSoftware, .at = {world.contextMenu.x, world.contextMenu.y}, .item = rack});
      return true;
    };
    contextMenu.addItem(software);
  }
}

void World::popDeskOption(Item* desk, int origin) {
  TRACE("World::popDeskOption");
  if (origin != originFacility) return;
  Item* pc = desk->hasComponent(itCaseFrame, globalState.datum);
  // hasComponent may return the desk itself or a case frame that is not a PC; both count as no PC.
  if (pc == desk || subTypeOf(pc) != stPC) pc = nullptr;
  if (pc) {
    setMenuFooter(translate("Hint: You can click the computer in the image above to access it."));
    ContextMenuItem power;
    // on is the action to take, true while the PC is off; starting is checked by canPowerUpPC
    // only, without the wear check of popPCoptions.
    const bool on = pc->getPowered() == 0;
    if (!on) {
      power.label = translate("Shut down the computer", "switch electricity off for a device. imperative.");
    } else {
      power.label = translate("Start up the computer", "switch electricity on for a device. imperative.");
      power.disabledReason = pc->canPowerUpPC(globalState.datum);
    }
    power.onLeftClick = [desk, on](World& world) {
      // Looked up again at click time, so the click switches whatever case frame the desk holds
      // then, and nothing when that is the desk itself.
      Item* computer = desk->hasComponent(itCaseFrame, world.globalState.datum);
      if (computer && computer != desk) world.changePowered(desk, computer, on, true);
      world.updateContextMenuWithItem();
      return false;
    };
    contextMenu.addItem(power);
  }
  const Object* type = desk->type();
  // Quantum desks get no software entry; without a PC, the no-PC reason is the one shown.
  if (type && !type->isQuantum()) {
    ContextMenuItem software;
    software.label = softwareText();
    if (pc && pc->getPowered() == 0) software.disabledReason = translate("PC is powered down. Start it up first.");
    if (!pc) software.disabledReason = translate("No PC. Place a computer onto the desk first.");
    software.onLeftClick = [desk](World& world) {
      world.windowHost.open({.window = windowSoftware, .at = {world.contextMenu.x, world.contextMenu.y}, .item = desk});
      return true;
    };
    contextMenu.addItem(software);
  }
  ContextMenuItem train;
  train.label = translate("Train employees");
  train.onLeftClick = [](World& world) {
    world.onButtonHR();
    return true;
  };
  contextMenu.addItem(train);
}

void World::popACoptions(Item* unit) {
  TRACE("World::popACoptions");
  ContextMenuItem power;
  const bool on = unit->getPowered() == 0;
  power.label = on ? startUpText() : shutDownText();
  // on is true while the unit is off; only starting is checked for wear, and withChildren is
  // false.
  if (on && unit->getCurrentWear(globalState.datum) >= kWornOut) power.disabledReason = wornOutText();
  power.onLeftClick = [unit, on](World& world) {
    world.changePowered(unit, unit, on, false);
    world.updateContextMenuWithItem();
    return false;
  };
  contextMenu.addItem(power);
}

void World::popFanOptions(Item* fan) {
  TRACE("World::popFanOptions");
  // Scale 2 replaces the 4 set by the item menu. After the loop, last points at the chameleon
  // cycle entry.
  contextMenu.pictureScale = 2;
  const std::string current = fan->getFanGraphics();
  ContextMenuItem* last = nullptr;
  for (const FanMode& mode : kFanModes) last = popFanMenu(translate(mode.label, mode.comment), mode.key, current);
  if (last) last->hoverMessage = translate("Slowly changes color", "RGB Fan color setting: chameleon");
}

ContextMenuItem* World::popFanMenu(const std::string& label, const std::string& modeKey, const std::string& currentMode) {
  TRACE("World::popFanMenu");
  ContextMenuItem entry;
  entry.label = translate("RGB", "RGB (red,green,blue) color setting. Used for RGB fans.") + ": " + label;
  entry.leftSubText = translate("Set RGB fan color mode");
  // Mark 3 goes to the mode equal to the fan's current graphics, 1 to the others.
  entry.mark = modeKey == currentMode ? 3 : 1;
  entry.onLeftClick = [modeKey](World& world) {
    // The fan comes from the menu's target at click time, so a fan that went away is left alone.
    Item* fan = world.contextMenu.getTargetItem();
    if (fan) {
      fan->customData["fanRGB"] = modeKey;
      world.contextMenu.updateRadioSelection();
    }
    return false;
  };
  if (!globalState.companyHasTech(techProgrammableFanRGB) && !isPlainFanColour(modeKey))
    entry.disabledReason = translate("Required technology:") + " " + getSkillName(techProgrammableFanRGB);
  contextMenu.addItem(entry);
  // Returns the entry just added, so the caller can change it in place.
  return contextMenu.getLastItem();
}
