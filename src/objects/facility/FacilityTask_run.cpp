// The facility task's frame: stepping the floor items within the frame's budget and refreshing the heat messages.
#include "objects/facility/FacilityTask.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/facility/Tile.h"
#include "objects/items/Item.h"

// Does nothing unless the task is processing. On the first frame it only moves the index from -1
// to 0. After that, the budget is checked after each step, so each call steps at least one item,
// and with no clock every remaining item is stepped in one call. For example, with 5 items at 4 ms
// each and a 10 ms budget, the first call steps 3 items (12 ms) and the next call steps 2 and
// finishes.
int stepFacilityTask(FacilityTaskScope& scope, const TaskClock& clock, double budgetMs) {
  TRACE("FacilityUI::stepTask");
  FacilityTask& task = scope.task;
  if (!task.isProcessing()) return 0;
  if (task.itemIndex == taskIndexStarted) {
    task.itemIndex = 0;
    return 0;
  }
  const int count = static_cast<int>(scope.facility.items.size());
  const double start = clock ? clock() : 0;
  int stepped = 0;
  while (task.itemIndex < count) {
    // A null entry is skipped but still counts as a stepped index.
    if (Item* top = scope.facility.items.at(static_cast<size_t>(task.itemIndex))) performTaskStep(scope, *top);
    task.itemIndex++;
    stepped++;
    if (clock && clock() - start >= budgetMs) break;
  }
  if (task.itemIndex >= count) task.finish();
  return stepped;
}

// Counts touched tiles whose floor item is above 85 C. The counts replace earlier values rather
// than adding to them, and a count of zero removes its line. The heat queue is reported only once
// the task has stopped processing.
void updateTaskErrors(FacilityTaskScope& scope) {
  TRACE("FacilityUI::updateTaskErrors");
  Facility& facility = scope.facility;
  int32_t hot = 0;
  for (const GridLocation& location : facility.heatUpdater.touched) {
    const Tile* tile = facility.getTileAt(location.x, location.y);
    const Item* standing = tile ? tile->items[slotFloor] : nullptr;
    if (standing && standing->heatFromTileC > kHighTemperatureC) hot++;
  }
  auto setCount = [](std::map<std::string, int32_t>& counted, const std::string& text, int32_t count) {
    if (count > 0)
      counted[text] = count;
    else
      counted.erase(text);
  };
  setCount(scope.task.warnings, translate("Warning: high temperature detected"), hot);
  const int32_t pending = scope.task.isProcessing() ? 0 : static_cast<int32_t>(facility.heatUpdater.count());
  setCount(scope.task.infos, translate("Updating heat"), pending);
}
