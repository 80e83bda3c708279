// The software screen's listing of computers and device rows, built by walking the shown item's tree.
#include "objects/items/SoftwareRow.h"

#include "core/Trace.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/items/Item.h"

namespace {

// The drive scan: a usable system when the boot drive, or else the first drive with a system, holds one.
int detectOS(Item& pc) {
  Item* bootDrive = nullptr;
  Item* firstWithSystem = nullptr;
  pc.recursiveIterate([&](Item& item) {
    const Object* t = item.type();
    if (!t || t->type != itHDD) return true;
    if (!bootDrive && item.isDefaultBootDevice()) bootDrive = &item;
    if (!firstWithSystem && item.hasOperatingSystem()) firstWithSystem = &item;
    return true;
  });
  Item* drive = bootDrive && bootDrive->hasOperatingSystem() ? bootDrive : firstWithSystem;
  return drive ? kSoftwareOSUsable : 0;
}

}  // namespace

void SoftwareListing::clear() {
  TRACE("SoftwareListing::clear");
  itemOnTile = nullptr;
  parent = nullptr;
  rows.clear();
  computers.clear();
}

void SoftwareListing::setItem(Item* item, Item* newParent) {
  TRACE("SoftwareListing::setItem");
  clear();
  if (!item) return;
  itemOnTile = item;
  parent = newParent;
  std::vector<Item*> cases;
  if (item->type() && item->type()->type == itCaseFrame) {
    cases.push_back(item);
  } else {
    for (Item* child : item->contents)
      if (child->type() && child->type()->type == itCaseFrame) cases.push_back(child);
  }
  for (Item* pc : cases) {
    auto computer = std::make_unique<SoftwarePC>();
    computer->pc = pc;
    computer->osState = detectOS(*pc);
    const SoftwarePC* record = computer.get();
    computers.push_back(std::move(computer));
    // The settings rows: every drive and every part that can mine, with the computer it sits in.
    pc->recursiveIterate([this, record](Item& part) {
      const Object* t = part.type();
      if (t && (t->type == itHDD || t->canMine())) rows.push_back(SoftwareRow{&part, record});
      return true;
    });
  }
}
