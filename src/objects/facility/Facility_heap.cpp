// A floor item turned into a heap: the placeholder that lets stackable things pile up on one tile.
#include "objects/facility/Facility.h"

#include <algorithm>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

Item* Facility::gatherIntoHeap(Item* floorItem, Object& heapType) {
  TRACE("Facility::gatherIntoHeap");
  if (!floorItem) return nullptr;
  auto& list = items.getReference();
  if (std::find(list.begin(), list.end(), floorItem) == list.end()) return nullptr;

  auto heap = std::make_unique<Item>(&heapType);
  heap->name = "Heap with: " + floorItem->name;
  heap->posX = floorItem->posX;
  heap->posY = floorItem->posY;
  heap->ori = floorItem->ori;

  // Off the floor first: its share leaves the facility's sum, its tiles and its selection are cleared.
  std::unique_ptr<Item> gathered = removeItem(floorItem);
  gathered->posX = 0;
  gathered->posY = 0;
  gathered->posH = 0;
  heap->contents.push_back(std::move(gathered));
  heap->computeTotalHashRate(nullptr, coinAlgorithms());

  Item* placed = heap.release();  // the facility owns its floor items
  items.push_back(placed);
  mining.add(placed->mining);
  setItemTiles(placed);
  // Work still pending on the gathered item goes on at the heap's tile (taking it off the floor dropped its jobs).
  GridLocation tile{placed->posX, placed->posY};
  placed->recursiveIterate([&](Item& item) {
    for (const BacklogEntry& entry : item.backlog.entries)
      if (entry.spent < entry.req && !jobs.get(entry.task, &item)) jobs.add(Job(entry.task, &item, tile));
    return true;
  });
  return placed;
}
