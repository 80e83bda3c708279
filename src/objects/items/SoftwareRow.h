// The software screen's rows as the mining menus read them: the device, the computer it sits in, the screen's list.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Item;

// The operating-system state of a computer that means a usable system is installed.
constexpr int kSoftwareOSUsable = 3;

// A computer on the software screen: its case item and its detected operating-system state
// (kSoftwareOSUsable for a usable system, below it none).
struct SoftwarePC {
  Item* pc = nullptr;  // not owned
  int osState = 0;
};

// One row of the software screen: a device (CPU, GPU, ASIC, FPGA or a drive) and the record of the
// computer it sits in. The software screen, once built, takes this record over; until then it holds only
// what the mining and overclock menus read.
struct SoftwareRow {
  Item* device = nullptr;              // not owned
  const SoftwarePC* computer = nullptr;  // not owned; one of the listing's computers
};

// Until the software screen is built: the item it was opened for, its computers and rows in tree order,
// and its message text (the screen shows the mass set-up's report there).
class SoftwareListing {
public:
  // Lists the item's computers (the item itself when it is a case, else its cases) and their rows: every
  // drive and every part that can mine. A null item empties the listing.
  void setItem(Item* item, Item* parent);
  void clear();
  Item* getItemOnTile() const { return itemOnTile; }
  Item* getParent() const { return parent; }
  const std::vector<std::unique_ptr<SoftwarePC>>& getComputers() const { return computers; }
  const std::vector<SoftwareRow>& getRows() const { return rows; }

  // The screen's message: present while the screen shows (the report goes nowhere without it).
  bool hasMessageText = false;
  std::string messageText;

private:
  Item* itemOnTile = nullptr;  // not owned
  Item* parent = nullptr;      // not owned
  std::vector<std::unique_ptr<SoftwarePC>> computers;
  std::vector<SoftwareRow> rows;
};
