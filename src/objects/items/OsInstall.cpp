// The drive an operating system goes onto and the installation time of each drive kind.
#include "objects/items/OsInstall.h"

#include "core/Trace.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/items/Item.h"

Item* findOsDrive(Item& computer) {
  TRACE("findOsDrive");
  Item* drive = nullptr;
  computer.recursiveIterate([&drive](Item& item) {
    const Object* type = item.type();
    if (!type || type->type != itHDD) return true;
    drive = &item;
    return !item.hasOperatingSystem();
  });
  return drive;
}

double osInstallSeconds(const Item& drive) {
  TRACE("osInstallSeconds");
  const Object* type = drive.type();
  const int subtype = type ? type->subtype : stNone;
  const int minutes = subtype == stM2 ? osMinutesM2 : subtype == stSSD ? osMinutesSSD : osMinutesOtherDrive;
  return minutes * 60.0;
}
