// The job board in the facility's save node: the jobs in their item order with their holders, when a load would
// not rebuild them as they are from the items' backlogs; and the numbers a save gives the facility's items.
#pragma once

#include <unordered_map>
#include <vector>

class Facility;
class Item;
class Storage;

// Every item of a facility numbered depth first, floor items in the facility's order (the order a save lists
// them): a saved person or job names its item by number.
class ItemNumbers {
public:
  explicit ItemNumbers(const Facility& facility);
  // -1 for none or an item not in the facility.
  int numberOf(const Item* item) const;
  // Null for a number no item has.
  Item* itemAt(int number) const;

private:
  std::vector<Item*> items;
  std::unordered_map<const Item*, int> numbers;
};

// Writes "jobs" into the facility's node when the board differs from the one the backlogs give a load.
void saveJobBoard(Storage& node, Facility& facility, const ItemNumbers& numbers);
// Fills the facility's (empty) board from "jobs", then adds the backlog jobs it lacks; without "jobs", from the
// backlogs alone. Entries naming no item, or an item job the item's backlog no longer has, are left out, logged.
void loadJobBoard(const Storage& node, Facility& facility, const ItemNumbers& numbers);
