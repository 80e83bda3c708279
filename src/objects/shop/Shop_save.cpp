// The saved form of the shop and the garage: counters, the release schedule and the items, read all or nothing.
#include <cmath>
#include <memory>
#include <utility>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/shop/Shop.h"

std::unique_ptr<Storage> Shop::save(const TypeKeys& keys) const {
  TRACE("Shop::save");
  auto node = std::make_unique<Storage>();
  node->setInt("batch", batch);
  node->setBool("shownFanHint", shownFanHint);
  auto scheduleNode = std::make_unique<Storage>();
  for (const auto& [date, key] : activationRequired) {
    auto entry = std::make_unique<Storage>();
    entry->setDouble("dt", date);
    entry->setString("obj", key);
    scheduleNode->items.push_back(std::move(entry));
  }
  node->setObject("activationRequired", std::move(scheduleNode));
  // The shop's offer is written as catalogue entries, the garage's bought items in full.
  for (const auto& [type, items] : sections)
    for (const Item* item : items)
      if (std::unique_ptr<Storage> itemNode = item->save(isShop, keys)) node->items.push_back(std::move(itemNode));
  return node;
}

std::string Shop::load(Storage& node, ObjectRegistry& registry, LoadProgress* progress) {
  TRACE("Shop::load");
  // A shop loaded alone counts its refusals by kind; inside a company's load it joins that one's count.
  LoadRefusals refusals;
  ReleaseSchedule loadedSchedule;
  if (const Storage* scheduleNode = std::as_const(node).getObject("activationRequired"))
    for (const Storage* entry : scheduleNode->items) {
      if (!entry) continue;
      double date = entry->getDouble("dt", 0);
      std::string key = entry->getString("obj");
      if (!std::isfinite(date)) {
        logLoadRefusal("a shop entry without a date",
                       "ERROR: shop entry [" + quotedName(key) + "] has no valid date, skipped");
        continue;
      }
      loadedSchedule.emplace(date, key);
    }
  int loadedBatch = node.getInt("batch", 0);
  bool loadedFanHint = node.getInt("shownFanHint", 0) != 0;

  // Items are built aside and only taken in when every one of them loaded.
  registry.loadError.clear();
  std::vector<std::unique_ptr<Item>> loaded;
  for (Storage* itemNode : node.items) {
    if (!itemNode) continue;
    auto item = std::make_unique<Item>(*itemNode, registry);
    if (!registry.loadError.empty()) {
      gAppLog << "ERROR: shop load stopped after " << loaded.size() << " items: " << quotedName(registry.loadError);
      gAppLog.commitLine();
      return registry.loadError;
    }
    loaded.push_back(std::move(item));
    if (progress) {
      progress->done += 1;
      if (progress->callback) progress->callback(static_cast<int32_t>(progress->done));
    }
  }
  activationRequired = std::move(loadedSchedule);
  batch = loadedBatch;
  shownFanHint = loadedFanHint;
  for (auto& item : loaded) addItem(std::move(item), false);
  return std::string();
}
