// The mining target menus of the software screen (one device, or every device of a type) and the menus' shared set-up.
#include "objects/world/World.h"

#include <iostream>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/widgets/UiWords.h"

namespace {

// The coin's name in a menu: the two server workloads are translated, coins keep their ticker.
std::string translateItemName(const std::string& ticker) {
  // Only the two server workloads go through translate; any other ticker is shown unchanged.
  if (ticker == "Database server" || ticker == "Web server") return translate(ticker);
  return ticker;
}

// A coin with ticker AB, name Alpha and algorithm X is labelled AB Alpha (X).
std::string coinLabel(const Coin& coin) { return translateItemName(coin.ticker) + " " + coin.name + " (" + coin.algo + ")"; }

// The skill or technology the device's kind needs before it can mine, 0 when none. The single menu reports
// the FPGA skill first, the multi menu the GPU mining technology.
int missingRequirement(const GlobalState& state, const Object& type, bool skillFirst) {
  // GPU kinds need the GPU mining technology and FPGA subtypes the FPGA skill. When both are
  // missing, skillFirst picks which one is reported: true gives the FPGA skill, false the
  // technology.
  const bool needsTech = type.type == itGPU && !state.companyHasTech(techGPUmining);
  const bool needsSkill = type.subtype == stFPGA && !state.companyHasSkill(skillProgrammingFPGA);
  if (needsTech && needsSkill) return skillFirst ? skillProgrammingFPGA : techGPUmining;
  if (needsSkill) return skillProgrammingFPGA;
  if (needsTech) return techGPUmining;
  return 0;
}

}  // namespace

SDL_Point World::menuPointer() const { return camera ? camera->getMousePosition() : SDL_Point{0, 0}; }

void World::setMenuItem(Item* item) {
  // Every software-screen target shares the softwareItemsAlive token as its life token; a null
  // item resets the menu instead.
  if (item)
    contextMenu.setItem(item, nullptr, softwareItemsAlive, [](const Item& shown) { return shown.name; });
  else
    contextMenu.reset();
}

void World::addCancelEntry() {
  ContextMenuItem cancel;
  cancel.label = getCancelText();
  contextMenu.addItem(cancel);
}

void World::startMenu(int pictureScale, int origin) {
  // Must run before any entry is added, since reset drops the entries; it also clears the stored
  // title text.
  contextMenu.close();
  contextMenu.reset();
  contextMenuTexts = ContextMenuTexts();
  contextMenu.pictureScale = pictureScale;
  contextMenu.origin = origin;
}

void World::finishMenuAtPointer() {
  // Cancel is added last so it ends the menu; the menu then opens at the mouse, or at 0,0 without
  // a camera.
  addCancelEntry();
  const SDL_Point at = menuPointer();
  contextMenu.x = at.x;
  contextMenu.y = at.y;
}

void World::setMenuTitle(const std::string& text) {
  contextMenuTexts.title = text;
  contextMenu.setTitle(assets ? assets->getCachedTexts("contextMenu", false) : nullptr, text);
}

void World::setMenuFooter(const std::string& text) {
  // Unlike the title, the footer is not kept in contextMenuTexts.
  contextMenu.setFooter(assets ? assets->getCachedTexts("thin12silver", false) : nullptr, text);
}

void World::recomputeSoftwareFacility(bool requeueTargets) {
  // Does nothing without a current facility or a shown item.
  Facility* facility = globalState.getCurrentFacility();
  Item* shown = software.getItemOnTile();
  if (facility && shown) facility->recomputeHashRate(shown, requeueTargets);
}

void World::popContextCoin(const SoftwareRow& row) {
  TRACE("World::popContextCoin");
  Item* device = row.device;
  // The menu is started before the checks, so a row with no typed device leaves a reset, empty
  // menu with no cancel entry.
  startMenu(1, originSoftware);
  if (!device || !device->type()) return;
  setMenuItem(device);
  const Object& type = *device->type();

  RAMRequirement ram;
  if (row.computer && row.computer->item) row.computer->item->hasEnoughRAM(ram);
  // A device that is already mining gets a stop entry first. An idle GPU instead needs one more
  // GB: with 4 GB installed and 4 needed, the total becomes 5 and every coin is disabled with the
  // RAM message.
  if (!device->mining.miningTarget.empty()) {
    ContextMenuItem stop;
    stop.label = translate("Stop mining");
    stop.onLeftClick = [device](World& world) {
      device->mining.miningTarget.clear();
      device->updatePowerUsage(world.globalState.datum);
      world.recomputeSoftwareFacility(true);
      return true;
    };
    contextMenu.addItem(stop);
  } else if (type.type == itGPU) {
    ram.totalGB += 1;  // one more GPU miner
  }

  const int requirement = missingRequirement(globalState, type, true);
  for (const Coin& coin : globalState.coinMarket.coins) {
    auto rate = type.hashRate.find(coin.algo);
    // Only coins whose algorithm the device's kind can hash are listed.
    if (rate == type.hashRate.end()) continue;
    ContextMenuItem entry;
    entry.label = coinLabel(coin);
    // The stored rate is divided by a million before formatHashRateTHs formats it.
    entry.sideText = GlobalState::formatHashRateTHs(rate->second / 1000000);
    // The coin's fields are copied so the click does not refer back into the coin list.
    const std::string ticker = coin.ticker;
    const std::string nick = coin.nick;
    const std::string algo = coin.algo;
    const int subType = type.subtype;
    entry.onLeftClick = [device, ticker, nick, algo, subType](World& world) {
      device->mining.miningTarget = ticker;
      std::cout << "setting mining target: " << ticker << std::endl;
      device->updatePowerUsage(world.globalState.datum);
      world.recomputeSoftwareFacility(true);
      world.checkMiningChallenge(nick, algo, subType);
      return true;
    };
    // Later reasons overwrite earlier ones: a missing skill or technology beats a RAM shortfall,
    // and either beats an inactive coin's reason.
    if (!coin.active) entry.disabledReason = coin.getMiningFailReason();
    if (requirement)
      entry.disabledReason = getRequiredSkillErrorText(requirement);
    else if (ram.installedGB < ram.totalGB)
      entry.disabledReason = ram.getMessage();
    contextMenu.addItem(entry);
  }
  finishMenuAtPointer();
}

void World::popContextCoinMulti(const Object* type) {
  TRACE("World::popContextCoinMulti");
  startMenu(2, originSoftware);
  setMenuItem(software.getItemOnTile());
  // The hint is cleared before the type check, so it goes away even when no type is given.
  software.showSetAllHint = false;
  if (!type) return;
  const int itemType = type->type;
  const int subType = type->subtype;

  ContextMenuItem stop;
  stop.label = translate("Stop mining");
  // Stops every listed device of this type and subtype that is mining, then recomputes the
  // facility once if any of them changed.
  stop.onLeftClick = [itemType, subType](World& world) {
    bool changed = false;
    for (const SoftwareRow& r : world.software.getRows()) {
      const Object* t = r.device ? r.device->type() : nullptr;
      if (!t || t->type != itemType || t->subtype != subType || r.device->mining.miningTarget.empty()) continue;
      r.device->mining.miningTarget.clear();
      r.device->updatePowerUsage(world.globalState.datum);
      changed = true;
    }
    if (changed) world.recomputeSoftwareFacility(true);
    return true;
  };
  contextMenu.addItem(stop);

  // No RAM check here: with overclock 0, setForAllItemsInRack checks RAM per device. skillFirst is
  // false, so the technology is reported first.
  const int requirement = missingRequirement(globalState, *type, false);
  for (const Coin& coin : globalState.coinMarket.coins) {
    if (!type->hashRate.count(coin.algo)) continue;
    ContextMenuItem entry;
    entry.label = coinLabel(coin);
    const std::string ticker = coin.ticker;
    const std::string nick = coin.nick;
    const std::string algo = coin.algo;
    entry.onLeftClick = [itemType, subType, ticker, nick, algo](World& world) {
      const bool changed = world.setForAllItemsInRack(
          itemType, subType, 0, [ticker](Item* device) { return device->mining.miningTarget == ticker; },
          [ticker, algo](Item* device) { device->setMiningTargetIfPossible(ticker, algo); });
      // Challenges are checked only when at least one device was set.
      if (changed) world.checkMiningChallenge(nick, algo, subType);
      return true;
    };
    if (!coin.active) entry.disabledReason = coin.getMiningFailReason();
    if (requirement) entry.disabledReason = getRequiredSkillErrorText(requirement);
    contextMenu.addItem(entry);
  }
  finishMenuAtPointer();
}
