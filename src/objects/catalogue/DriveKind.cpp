// Everything the catalogue and the shop derive from a drive's capacity and kind.
#include "objects/catalogue/DriveKind.h"

#include "core/GameTime.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectKinds.h"

namespace {

struct DriveRow {
  const char* typeName;
  const char* description;
  const char* descriptionComment;
  const char* keyPrefix;
  const char* shopGfx;
  const char* caseGfx;
  double powerKW;
  double pricePerGB;
  double priceBase;
};

// clang-format off
const DriveRow kSSD = {"SSD 2.5\" SATA", "Solid State Drive connected via SATA interface. 5x faster than HDD.", "SSD SATA description", "ssd-", "ssd", "ssd-case", 0.005, 0.1, 15};
const DriveRow kM2  = {"SSD M.2 NVMe", "NVMe interface enables full speed of flash memory. 25x faster than HDD.", "SDD M.2 description", "m2-", "m2", "m2-case", 0.007, 0.18, 25};
const DriveRow kHDD = {"HDD 3.5\" SATA", "Hard disk drive. Cheapest, but takes more space, produces more heat, consumes more electricity.", "HDD description", "hdd-", "hdd-shop", "hdd-case", 0.035, 0.03, 20};
// clang-format on

const DriveRow& rowOf(int kind) {
  // Any kind other than SSD or M.2 falls through to the hard disk row, including the HDD subtype
  // 13 and unknown values.
  if (kind == stSSD) return kSSD;
  if (kind == stM2) return kM2;
  return kHDD;
}

}  // namespace

std::string DriveKind::getCapacityString() const {
  // From 1000 GB up the text is whole terabytes by integer division, so 1500 GB shows as "1TB",
  // the same text and key as 1000 GB.
  if (capacityGB < 1000) return std::to_string(capacityGB) + "GB";
  return std::to_string(capacityGB / 1000) + "TB";
}

std::string DriveKind::getTypeName() const { return rowOf(kind).typeName; }

std::string DriveKind::getDescription() const {
  const DriveRow& row = rowOf(kind);
  return translate(row.description, row.descriptionComment);
}

std::string DriveKind::getKey() const { return rowOf(kind).keyPrefix + getCapacityString(); }

std::string DriveKind::getShopGfx() const { return rowOf(kind).shopGfx; }

std::string DriveKind::getCaseGfx() const { return rowOf(kind).caseGfx; }

double DriveKind::getPowerKW() const { return rowOf(kind).powerKW; }

double DriveKind::getPriceUSD() const {
  const DriveRow& row = rowOf(kind);
  // Linear in capacity: a 500 GB SSD costs 0.1 * 500 + 15 = 65 USD.
  return row.pricePerGB * capacityGB + row.priceBase;
}

double DriveKind::getShopStartDate() const {
  int c = capacityGB;
  // The date follows from capacity alone: for a 1200 GB drive, month = 4 % 6 + 3 = 7, day = 49 %
  // 20 + 1 = 10, year = 2 + 2010 = 2012. Months stay in 3..8 and days in 1..20.
  int month = (c / 300) % 6 + 3;
  int day = (7 * month) % 20 + 1;
  int year = c / 600 + 2010;
  // M.2 drives never start before February 2013; other drives up to 1024 GB start in December
  // 2009. The computed day is kept in both cases.
  if (kind == stM2 && year < 2013) {
    year = 2013;
    month = 2;
  } else if (c < 1025) {
    year = 2009;
    month = 12;
  }
  return makeTime(year, month, day, 14, 0, 0);
}
