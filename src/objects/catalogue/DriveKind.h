// A storage drive described by capacity and kind (HDD, SSD, M.2): its key, texts, pictures, power, price, date.
#pragma once

#include <string>

class DriveKind {
public:
  DriveKind(int capacityGB, int kind) : capacityGB(capacityGB), kind(kind) {}

  int capacityGB;
  // 14 SSD, 15 M.2; any other value is a hard disk.
  int kind;

  std::string getCapacityString() const;
  std::string getTypeName() const;
  std::string getDescription() const;
  std::string getKey() const;
  std::string getShopGfx() const;
  std::string getCaseGfx() const;
  double getPowerKW() const;
  double getPriceUSD() const;
  double getShopStartDate() const;
};
