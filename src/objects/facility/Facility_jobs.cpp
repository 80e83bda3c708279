// Work orders and the floor: a finished job, laying a constructed floor tile, building rectangles, item tiles.
#include "objects/facility/Facility.h"

#include <algorithm>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

// Keeps the job board, the floor tiles and the floor's walls in step with items and their pending
// work. registerJob and rebuildAfterLoad turn each item's backlog entries, including those of
// items nested inside it, into jobs placed at the floor item's tile. jobComplete and mergeTile act
// when work finishes: they refresh the floor item's hash rate, or they lay a floor tile and then
// consume it. addBuilding recomputes the indoor flags, walls and lights for the whole grid.
void Facility::registerJob(const Job& job, double workNeeded) {
  TRACE("Facility::registerJob");
  if (!job.item) return;
  job.item->backlog.set(job.type, workNeeded);
  jobs.updateItemLocation(job.item, job.location);
  // The job's item and each item inside it get one job per backlog entry. The get check stops a
  // task already on the board from being added twice.
  job.item->recursiveIterate([&](Item& item) {
    for (const BacklogEntry& entry : item.backlog.entries)
      if (!jobs.get(entry.task, &item)) jobs.add(Job(entry.task, &item, job.location));
    return true;
  });
}

void Facility::rebuildAfterLoad() {
  TRACE("Facility::rebuildAfterLoad");
  for (Item* floorItem : items) {
    setItemTiles(floorItem);
    GridLocation tile{floorItem->posX, floorItem->posY};
    floorItem->recursiveIterate([&](Item& item) {
      // Nested items take the floor item's tile as their job location. Unlike registerJob, there
      // is no check for a job already on the board.
      for (const BacklogEntry& entry : item.backlog.entries) jobs.add(Job(entry.task, &item, tile));
      return true;
    });
  }
}

void Facility::jobComplete(const Job& job) {
  TRACE("Facility::jobComplete");
  Tile* tile = getTileAt(job.location.x, job.location.y);
  // If there is no tile or no floor item at the job's location, nothing is recomputed.
  if (!tile || !tile->items[slotFloor]) return;
  // The heat work waits for the world's per-frame drain.
  HeatDeferral deferral(heatUpdater);
  recomputeHashRate(tile->items[slotFloor], true);
}

void Facility::mergeTile(Item* floorTile) {
  TRACE("Facility::mergeTile");
  if (!floorTile || !floorTile->type()) return;
  int x = floorTile->posX;
  int y = floorTile->posY;
  int kind = floorTile->type()->capacity;
  if (Tile* tile = getTileAt(x, y)) {
    tile->floorType = static_cast<int16_t>(kind);
    // Concrete on an outdoor tile makes that tile indoor. Pavement on an indoor tile turns it
    // outdoor, and the 0 by 0 call then only rebuilds the walls and lights.
    if (kind == floorConcrete && !tile->indoor) {
      addBuilding(x, y, 1, 1, kind);
    } else if ((kind == floorPavement || kind == floorBrickPavement) && tile->indoor) {
      tile->indoor = false;
      addBuilding(x, y, 0, 0, kind);
    }
  }
  removeItem(floorTile);  // the laid tile is used up here
  // Dust is refreshed on the laid tile first, then on its four neighbours.
  static constexpr int kDustOrder[5][2] = {{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  for (const auto& offset : kDustOrder) setItemDustOnTile(x + offset[0], y + offset[1]);
}

void Facility::addBuilding(int x, int y, int width, int depth, int floorType) {
  TRACE("Facility::addBuilding");
  for (int i = 0; i < width; i++)
    for (int j = 0; j < depth; j++)
      if (Tile* tile = getTileAt(x + i, y + j)) {
        tile->indoor = floorType < floorFirstOutdoor;
        tile->floorType = static_cast<int16_t>(floorType);
      }
  // Walls are rebuilt over the whole grid, because changing one tile's indoor flag affects its
  // neighbours' walls.
  for (int tx = 0; tx < sizeX; tx++)
    for (int ty = 0; ty < sizeY; ty++) {
      Tile& tile = tiles[index(tx, ty)];
      if (!tile.indoor) {
        tile.clearWalls();
        continue;
      }
      for (int k = 0; k < 4; k++) {
        auto [dx, dy] = Tile::getWallPosition(k);
        const Tile* neighbour = getTileAt(tx + dx, ty + dy);
        // A missing or outdoor neighbour gives the wall 1. A wall of 1 between two indoor tiles
        // becomes 0. Any other wall value is left unchanged.
        if (!neighbour || !neighbour->indoor)
          tile.walls[k] = 1;
        else if (tile.walls[k] == 1)
          tile.walls[k] = 0;
      }
    }
  updateLights(0, 0, sizeX, sizeY);
}

void Facility::setItemTiles(Item* item) {
  TRACE("Facility::setItemTiles");
  if (!item || !item->type()) return;
  // The footprint depends on orientation, and footprint tiles that fall off the grid are skipped.
  int cols = item->type()->getCols(item->ori);
  int rows = item->type()->getRows(item->ori);
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++)
      if (Tile* tile = getTileAt(item->posX + i, item->posY + j)) tile->addItem(item);
}
