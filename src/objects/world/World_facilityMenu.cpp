// The facility menus: leaving, selling or buying out a building, its windows and rename, and the relocation destinations.
#include "objects/world/World.h"

#include <memory>

#include "core/CircularLog.h"
#include "core/KeyBindings.h"
#include "core/KeyNames.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/UiWords.h"

namespace {

// What a sold building fetches below its value, in US dollars.
constexpr double kSaleDeductionUSD = 200;
// A buy-out costs this many times the building's value.
constexpr double kBuyOutFactor = 1.2;
// A facility's name may not be empty.
constexpr int kMinFacilityNameLength = 1;

std::string money(double amount) { return formatNumber(amount, 2, ','); }

// The facility when it still belongs to the company, else null (a menu can outlive what it was built for).
Facility* stillOwned(GlobalState& state, const Facility* facility) {
  for (const auto& held : state.buildings.facilities)
    if (held.get() == facility) return held.get();
  return nullptr;
}

// Why the building cannot be left or sold now: people work there or the player's items stand in it.
std::string leaveBlocker(const Facility& facility) {
  if (!facility.people.empty()) return translate("Relocate all people first!");
  if (facility.hasPlayerItems()) return translate("Remove all items first");
  return "";
}

// The name of the key bound to the settings key, the default key when no bindings are loaded.
std::string boundKeyName(const KeyBindings* keys, const std::string& settingsKey) {
  int code = 0;
  for (int slot = 0; slot < KeyBindings::kSlots; slot++) {
    const char* name = keyBindingSlots[slot].settingsKey;
    if (name && settingsKey == name) code = keys ? keys->keys[slot] : keyBindingSlots[slot].defaultKey;
  }
  return gKeyNameTable.getName(code);
}

}  // namespace

void World::popContextFacility(Facility* f) {
  TRACE("World::popContextFacility");
  startMenu(1, originFacility);
  if (!f) return;
  setMenuTitle(f->building.name);

  const double power = globalState.getLocalAmount(f->meter.kWhThisMonth * f->meter.kWhPriceUSD);
  const double rent = f->building.isPlayerRenting ? globalState.getLocalAmount(f->building.rentUSD) : 0;
  const double cash = globalState.getLocalCash();
  const std::string& currency = globalState.finance.playerCurrency;

  if (!f->building.isJail) {
    ContextMenuItem leave;
    double amount = 0;
    if (f->building.isPlayerRenting) {
      leave.label = translate("Cancel rent");
      const double due = rent + power;
      leave.sideText = currency + " " + money(due);
      const std::string text = translate("Unpaid rent + electric power =") + " " + money(rent) + " + " + money(power);
      if (due > cash)
        leave.disabledReason = text;
      else
        leave.hoverMessage = text;
      amount = -due;
    } else {
      leave.label = translate("Sell");
      const double value = globalState.getLocalAmount(f->building.valueUSD - kSaleDeductionUSD);
      amount = value - power;
      leave.sideText = currency + " " + money(amount);
      const std::string text = translate("Market value - unpaid electric power =") + " " + money(value) + " - " + money(power);
      if (value >= power)
        leave.hoverMessage = text;
      else if (cash < power - value)
        leave.disabledReason = text;
    }
    const std::string blocker = leaveBlocker(*f);
    if (!blocker.empty()) leave.disabledReason = blocker;
    leave.onLeftClick = [f, amount](World& world) {
      // Checked again at the click: people or items that arrived since the menu opened keep the building.
      Facility* owned = stillOwned(world.globalState, f);
      if (!owned || !leaveBlocker(*owned).empty()) return true;
      if (amount != 0) world.addMoney(amount);
      world.removeFacility(owned);
      return true;
    };
    contextMenu.addItem(leave);

    if (f->building.isPlayerRenting) {
      ContextMenuItem buyOut;
      buyOut.label = translate("Buy out", "buy facility you are renting");
      const double price = globalState.getLocalAmount(f->building.valueUSD * kBuyOutFactor) + rent + power;
      buyOut.sideText = currency + " " + money(price);
      if (cash < price) buyOut.disabledReason = translate("Not enough money.");
      buyOut.onLeftClick = [f, price](World& world) {
        Facility* owned = stillOwned(world.globalState, f);
        if (!owned || !owned->building.isPlayerRenting || world.globalState.getLocalCash() < price) return true;
        if (price != 0) world.addMoney(-price);
        owned->building.isPlayerRenting = false;
        return true;
      };
      contextMenu.addItem(buyOut);
    }

    ContextMenuItem replace;
    replace.label = translate("Replace hardware");
    replace.onLeftClick = [](World& world) {
      if (world.assets) world.assets->playSoundWindowOpen();
      world.speeds.speedBeforePause = static_cast<int32_t>(world.globalState.clock.speed);
      world.onButtonSpeed(0);
      if (world.globalState.shop) world.globalState.shop->showReplaceHardware();
      world.manipulatedObject.reset();
      return true;
    };
    contextMenu.addItem(replace);

    ContextMenuItem software;
    software.label = translate("Software and mining");
    software.onLeftClick = [f](World& world) {
      if (Facility* owned = stillOwned(world.globalState, f)) world.windowHost.open({.window = windowFacility, .at = world.menuPointer(), .facility = owned});
      return true;
    };
    contextMenu.addItem(software);
  }

  ContextMenuItem rename;
  rename.label = getRenameText();
  rename.onLeftClick = [f](World& world) {
    Facility* owned = stillOwned(world.globalState, f);
    if (!owned) return true;
    world.textInput.start(translate("Enter a new name:"), TextTarget(), getRenameText(), owned->building.name);
    world.textInput.minLength = kMinFacilityNameLength;
    // The name is written on acceptance to the facility if the company still has it (it may be sold meanwhile).
    world.textInput.onAccept = [&world, f](const std::string& name) {
      if (Facility* renamed = stillOwned(world.globalState, f)) renamed->building.name = name;
    };
    return true;
  };
  contextMenu.addItem(rename);

  ContextMenuItem employees;
  employees.label = translate("Employees");
  employees.hoverMessage = translate("Show all people in this facility");
  employees.onLeftClick = [f](World& world) {
    if (Facility* owned = stillOwned(world.globalState, f)) world.showEmployees(owned);
    return true;
  };
  contextMenu.addItem(employees);
  finishMenuAtPointer();
}

void World::popContextFacilityList(Person* p) {
  TRACE("World::popContextFacilityList");
  startMenu(1, originFacility);
  setMenuTitle(translate("Select destination", "destination facility for employee relocation"));
  if (!p) return;
  if (p->isFounder()) {
    std::string footer = translate("Hint: you can press [KEY] on keyboard to relocate founder into the current room");
    replaceAll(footer, "[KEY]", boundKeyName(keys, "keyFOUNDER"));
    setMenuFooter(footer);
  }
  Facility* current = globalState.getPersonFacility(p);
  for (const auto& held : globalState.buildings.facilities) {
    Facility* d = held.get();
    if (d->building.isJail) continue;
    ContextMenuItem entry;
    entry.label = d->building.name;
    if (d == current) entry.disabledReason = translate("The person is already there.");
    if (current && current->building.isJail && globalState.isInJail()) entry.disabledReason = getPrisonMoveText();
    if (p->worksInShifts())
      entry.hoverMessage = translate("Moving can take a day or two. Check shift schedule after the transfer.", "for employee relocation");
    entry.onLeftClick = [d, p](World& world) {
      Facility* from = world.globalState.getPersonFacility(p);
      Facility* to = stillOwned(world.globalState, d);
      if (!from || !to || from == to || (from->building.isJail && world.globalState.isInJail())) return false;
      const bool shifts = p->worksInShifts();
      std::unique_ptr<Person> moving = from->removePerson(p);
      if (!moving) return false;
      to->spawnPerson(std::move(moving), world.globalState.datum);
      world.setCurrentFacility(to, true);
      // A shift worker's card stays to set the new shift; anybody else's window closes.
      if (!shifts) world.hrUI.close();
      return true;
    };
    contextMenu.addItem(entry);
  }
  finishMenuAtPointer();
}

void World::removeFacility(Facility* facility) {
  TRACE("World::removeFacility");
  manipulatedObject.reset();
  Facility* owned = stillOwned(globalState, facility);
  if (!owned) return;
  if (hoveredFacility == owned) hoveredFacility = nullptr;
  if (facilityUI.facility() == owned) facilityUI.close();
  // Nothing shown keeps an item of the building: the context menu and the software screen let go of them.
  Item* menuItem = contextMenu.getTargetItem();
  Item* menuParent = contextMenu.getTargetSubItem();
  for (Item* floorItem : owned->items) {
    std::vector<Item*> path;
    if (menuItem && floorItem->findDescendant(menuItem, path)) contextMenu.forgetItem(menuItem);
    if (menuParent && floorItem->findDescendant(menuParent, path)) contextMenu.forgetItem(menuParent);
    if (software.getItemOnTile() && floorItem->findDescendant(software.getItemOnTile(), path)) software.close();
  }
  globalState.removeFacility(owned);
  std::unique_ptr<Facility> gone(owned);  // the company handed it over
}

void World::showEmployees(Facility* facility) {
  TRACE("World::showEmployees");
  std::vector<Person*> listed;
  if (facility)
    for (const auto& person : facility->people) listed.push_back(person.get());
  windowHost.open({.window = windowEmployees, .at = menuPointer(), .persons = listed});
}
