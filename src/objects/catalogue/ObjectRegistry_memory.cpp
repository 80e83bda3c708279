// RAM modules, storage drives and the drives with a preinstalled operating system.
#include <cmath>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/DriveKind.h"
#include "objects/catalogue/Marker.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/Skill.h"

void ObjectRegistry::initRAM(int gigabytes, int ddr) {
  TRACE("ObjectRegistry::initRAM");
  Object& ram = getOrCreate(getRAMkey(gigabytes, ddr));
  ram.name = "DDR" + std::to_string(ddr) + " " + std::to_string(gigabytes) + "GB " +
             translate("RAM stick", "Computer memory card");
  ram.description =
      translate("Minimum 2GB for WinOS, 1GB for Linux and 1GB for every GPU miner", "Computer memory card description");
  ram.type = itRAM;
  // The generation is set to the DDR number, the same value that buildMotherboard gives its RAM
  // slots.
  ram.capacity = gigabytes;
  ram.generation = ddr;
  ram.kW = 0.003;
  ImageRef stick = picture("build.png", "ram");
  for (int o = 0; o < 4; o++) ram.gfx.background(o) = stick;
  // Only the first two in-case pictures are set: index 0 is the filled slot and index 1 is the
  // bare stick.
  ram.rigBuildGfx[0] = picture("build.png", "mb-slot-ram-full");
  ram.rigBuildGfx[1] = stick;
  // The price rises faster than capacity: 8 GB gives (3 * 0.1 + 1) * 11 * 8 = 114.4, and 16 GB
  // gives 1.4 * 11 * 16 = 246.4.
  ram.setPriceWithDropoff(getDDRstart(ddr), (std::log2(gigabytes) * 0.1 + 1.0) * 11.0 * gigabytes);

  Marker marker(pictures_, ram.mark, markShop | markHand, 223, 223, 223);
  marker.spacing = 3;
  // Two-digit sizes start further left (x 12 instead of 17) so the wider text still fits.
  marker.add("mark/10", std::to_string(gigabytes) + "GB", gigabytes > 9 ? 12 : 17, -16);
  marker.add("mark/10", "DDR" + std::to_string(ddr), 11, 21);
}

void ObjectRegistry::initHDD(int gigabytes, int driveSubtype) {
  TRACE("ObjectRegistry::initHDD");
  // DriveKind supplies the key, names, description, start date, price, power and picture names for
  // this size and subtype.
  DriveKind drive(gigabytes, driveSubtype);
  Object& disk = getOrCreate(drive.getKey());
  std::string capacity = drive.getCapacityString();
  disk.name = drive.getTypeName() + " " + capacity;
  disk.description = drive.getDescription();
  disk.dustReduction01 = 1.0;
  // M.2 drives get generation 2, matching the M.2 slots that buildMotherboard adds only for CPU
  // generations above 2. SSDs and HDDs instead get their size in units.
  if (driveSubtype == stM2) {
    disk.generation = 2;
  } else if (driveSubtype == stSSD) {
    disk.sizeColsU = 80;
    disk.sizeRowsU = 10;
  } else {
    disk.sizeColsU = 120;
    disk.sizeRowsU = 20;
  }
  disk.type = itHDD;
  disk.subtype = driveSubtype;
  disk.capacity = gigabytes;
  disk.setPriceWithDropoff(drive.getShopStartDate(), drive.getPriceUSD());
  disk.kW = drive.getPowerKW();
  disk.poweredIdle = 0.01;
  ImageRef shop = picture("build.png", drive.getShopGfx());
  ImageRef inCase = picture("build.png", drive.getCaseGfx());
  for (int o = 0; o < 4; o++) {
    disk.gfx.background(o) = shop;
    disk.rigBuildGfx[o] = inCase;
  }

  if (driveSubtype == stM2) {
    // The capacity is printed in grey on every layer. Then the marker switches to shop-only white
    // for the "M.2" and "NVMe" lines.
    Marker marker(pictures_, disk.mark, markAll, 215, 215, 215);
    marker.center("mark/9", capacity, 27, 3);
    marker.spacing = 2;
    marker.layers = markShop;
    marker.r = marker.g = marker.b = 255;
    marker.add("mark/10", "M.2", 15, -16);
    marker.add("mark/10", "NVMe", 8, 20);
  } else if (driveSubtype == stSSD) {
    // The shop label is dark grey. The marker then switches to white on the hand and slot layers
    // for a single combined line.
    Marker marker(pictures_, disk.mark, markShop, 80, 80, 80);
    marker.spacing = 2;
    marker.center("mark/10", "SSD", 28, 5);
    marker.center("mark/10", capacity, 28, 20);
    marker.layers = markHand | markSlot;
    marker.r = marker.g = marker.b = 255;
    marker.center("mark/7", capacity + "   SSD", 40, 1);
  } else {
    Marker marker(pictures_, disk.mark, markShop, 227, 226, 230);
    marker.spacing = 2;
    marker.center("mark/9", capacity, 32, -2);
    marker.layers = markHand | markSlot;
    marker.r = marker.g = marker.b = 255;
    marker.center("mark/9", "3.5\" " + capacity + " HDD", 60, 5);
  }

  // Both rates scale with capacity: a 1000 GB drive gets 1,000,000.
  disk.hashRate["Farming"] = gigabytes * 1000.0;
  disk.hashRate["Msim"] = gigabytes * 1000.0;
}

void ObjectRegistry::initPreinstalledHDD(bool isLinux) {
  TRACE("ObjectRegistry::initPreinstalledHDD");
  std::string keySuffix = isLinux ? "linux" : "winos";
  std::string nameSuffix = isLinux ? "Linux" : "WinOS";
  Object& disk = getOrCreate("ssd-preinstall-" + keySuffix);
  disk.name = "SSD 4TB " + nameSuffix;
  disk.description =
      translate("Solid State Drive with operating system already installed.", "description for pre-installed SSD");
  disk.dustReduction01 = 1.0;
  disk.sizeColsU = 80;
  disk.sizeRowsU = 10;
  disk.type = itHDD;
  disk.subtype = stSSD;
  disk.capacity = 4000;
  disk.kW = 0.005;
  disk.poweredIdle = 0.01;
  ImageRef shop = picture("build.png", "ssd-" + keySuffix);
  ImageRef inCase = picture("build.png", "ssd-case-" + keySuffix);
  for (int o = 0; o < 4; o++) {
    disk.gfx.background(o) = shop;
    disk.rigBuildGfx[o] = inCase;
  }
  // 4,000,000 equals the initHDD formula for this drive's 4000 GB.
  disk.hashRate["Farming"] = 4000000.0;
  disk.hashRate["Msim"] = 4000000.0;
  // The operating system is recorded in customData. Only the WinOS drive also records a paid
  // license, and each drive is priced from its technology's date.
  if (isLinux) {
    disk.setTechnologyDependencyAndPrice(techPreinstallLinux, 500.0);
    disk.customData["os"] = "LinuxOS";
  } else {
    disk.setTechnologyDependencyAndPrice(techPreinstallWinOS, 600.0);
    disk.customData["os"] = "WinOS";
    disk.customData["windowsLicense"] = "paid";
  }
}
