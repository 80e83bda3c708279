// The items standing on a facility's floor, with their counts per subtype and the research bonuses present.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

class Item;

struct ResearchBuff {
  int bonus = 0;  // percent
  int count = 0;  // items of that kind present
};

class Items {
public:
  // In insertion order; not owned (the facility deletes them).
  std::vector<Item*> items;
  std::map<int, int> subTypeCounts;
  // Kind (a subtype, or minus a research buff's generation) -> its bonus and count.
  std::map<int, ResearchBuff> researchBuffs;

  void push_back(Item* item);
  // Takes out the first occurrence; the item is not deleted. Nothing for an item not there.
  void remove(Item* item);
  void clear();
  size_t size() const { return items.size(); }
  Item* at(size_t index) const { return items[index]; }
  std::vector<Item*>::iterator begin() { return items.begin(); }
  std::vector<Item*>::iterator end() { return items.end(); }
  std::vector<Item*>& getReference() { return items; }

  void updateCounter(const Item* item, int delta);
  int getSubTypeCount(int subtype);
  // Sum of the bonuses of the kinds present, as a fraction (0.15 for 15 %).
  double getResearchBonus01() const;
};
