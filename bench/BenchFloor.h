// Shared by the facility benchmarks: a 46 x 66 building floor with walls and furniture, and an allocation counter.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <new>

#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

// Heap allocations made by this program since it started (every operator new counts).
inline std::atomic<size_t> benchAllocations{0};

namespace bench_floor {

// The generator's largest shape of its largest size: an L of two wings, 46 x 66 tiles.
constexpr int kWidth = 46;
constexpr int kDepth = 66;

struct Floor {
  Object desk;
  Object tile;
  std::deque<Item> furniture;
  Facility facility;

  Floor() {
    desk.type = itFurniture;
    desk.subtype = stDesk;
    tile.type = itInfrastructure;
    tile.subtype = stFloorTile;
    tile.capacity = 2;
    facility.setSize(kWidth, kDepth, 6);
    facility.addBuilding(6, 0, kWidth - 6, 46, 3);
    facility.addBuilding(0, 46, kWidth, 20, 3);
    // Rows of desks with gaps, a few floor tiles waiting to be laid, people here and there.
    for (int y = 3; y < kDepth - 3; y += 4)
      for (int x = 8; x < kWidth - 2; x++) {
        if (x % 9 == 0) continue;
        place(x % 13 == 0 ? tile : desk, x, y);
      }
    for (int i = 0; i < 40; i++) facility.getTileAt((i * 17) % kWidth, (i * 29) % kDepth)->personCount = 1 + i % 3;
  }

  void place(Object& type, int x, int y) {
    Item& item = furniture.emplace_back(&type);
    item.posX = static_cast<int16_t>(x);
    item.posY = static_cast<int16_t>(y);
    facility.getTileAt(x, y)->addItem(&item);
  }

  // Closes the ring of tiles around (x, y) with desks (over anything there): the centre cannot be reached.
  void enclose(int x, int y) {
    for (int dx = -1; dx <= 1; dx++)
      for (int dy = -1; dy <= 1; dy++)
        if (dx || dy) place(desk, x + dx, y + dy);
  }
};

}  // namespace bench_floor
