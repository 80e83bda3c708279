// The save node of an item tree: writing (full item or catalogue entry) and building an item back from it.
#include <cstdint>
#include <cstdio>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/items/Item.h"

TypeKeys buildTypeKeys(const ObjectRegistry& catalogue) {
  TRACE("buildTypeKeys");
  TypeKeys keys;
  keys.reserve(catalogue.objects.size());
  for (const auto& [key, object] : catalogue.objects) keys.emplace(&object, key);
  return keys;
}

Storage* copyStorage(const Storage& node) {
  TRACE("copyStorage");
  Storage* copy = new Storage();
  copy->values = node.values;
  copy->header = node.header;
  for (const auto& [key, child] : node.objects)
    if (child) copy->objects.emplace(key, copyStorage(*child));
  for (const Storage* child : node.items)
    if (child) copy->items.push_back(copyStorage(*child));
  return copy;
}

namespace {

// The keys only a full item's node holds (the shop writes its entries without them).
const char* const kFullItemValues[] = {"powered", "posX", "posY", "posH", "ori", "batch", "overclock", "wear",
                                       "purchaseDate", "wearStartDate", "dustFromTile01", "heatFromTileC",
                                       "drawWearOutIcon"};
const char* const kFullItemChildren[] = {"mining", "backlog"};

void stripToCatalogueEntry(Storage& node) {
  for (const char* key : kFullItemValues) node.values.erase(key);
  for (const char* key : kFullItemChildren) {
    auto found = node.objects.find(key);
    if (found == node.objects.end()) continue;
    delete found->second;
    node.objects.erase(found);
  }
  for (Storage* child : node.items)
    if (child) stripToCatalogueEntry(*child);
}

// The node of an item whose type is unknown: as loaded, with its present place and name when the
// loaded node was a full item, or cut to a catalogue entry when the owner saves entries.
Storage* saveKeptNode(const Item& item, bool catalogueEntry) {
  Storage* node = copyStorage(*item.loadedNode);
  if (catalogueEntry) stripToCatalogueEntry(*node);
  node->setString("name", item.name);
  if (node->values.count("powered")) {
    node->setInt("posX", item.posX);
    node->setInt("posY", item.posY);
    node->setInt("posH", item.posH);
    node->setInt("ori", item.ori);
  }
  return node;
}

}  // namespace

Storage* Item::save(bool catalogueEntry, const TypeKeys& keys, LostItems* lost) const {
  TRACE("Item::save");
  if (loadedNode) return saveKeptNode(*this, catalogueEntry);
  auto found = object ? keys.find(object) : keys.end();
  if (found == keys.end()) {
    char address[32];
    // Written out by hand: "%p" reads differently from one C library to the next.
    std::snprintf(address, sizeof address, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)));
    appLog << "FATAL ERROR: No object (" << address << ") found for item " << name;
    appLog.commitLine();
    if (lost) lost->push_back(name);
    return nullptr;
  }
  Storage* node = new Storage();
  node->setString("oid", found->second);
  node->setString("name", name);
  node->setDouble("pe", pe);
  node->setDouble("price", price);
  for (const Item* child : contents)
    if (Storage* childNode = child->save(catalogueEntry, keys, lost)) node->items.push_back(childNode);
  Storage* custom = new Storage();
  for (const auto& [key, value] : customData) custom->setString(key, value);
  node->setObject("customData", custom);
  if (!catalogueEntry) {
    node->setDouble("powered", powered);
    node->setInt("posX", posX);
    node->setInt("posY", posY);
    node->setInt("posH", posH);
    node->setInt("ori", ori);
    node->setInt("batch", batch);
    node->setDouble("overclock", overclock);
    node->setDouble("wear", wear);
    node->setObject("mining", mining.save());
    node->setObject("backlog", backlog.save());
    node->setDouble("purchaseDate", purchaseDate);
    node->setDouble("wearStartDate", wearStartDate);
    node->setDouble("dustFromTile01", dustFromTile01);
    node->setDouble("heatFromTileC", heatFromTileC);
    node->setBool("drawWearOutIcon", drawWearOutIcon);
  }
  return node;
}

Item::Item(Storage& node, ObjectRegistry& catalogue) {
  TRACE("Item::Item");
  init();
  std::string key = node.getString("oid", "");
  object = catalogue.get(key);
  if (!object) {
    catalogue.loadError = translate("Cannot load item definition.") + " " + key;
    // Kept whole so that a save writes it back; it stands in its place under a stand-in type meanwhile.
    object = &unknownItemType();
    missingTypeKey = key;
    loadedNode = std::shared_ptr<const Storage>(copyStorage(node));
    name = node.getString("name", name);
    if (node.values.count("powered")) {
      posX = static_cast<int16_t>(node.getInt("posX", posX));
      posY = static_cast<int16_t>(node.getInt("posY", posY));
      posH = static_cast<int16_t>(node.getInt("posH", posH));
      ori = static_cast<int16_t>(node.getInt("ori", ori));
    }
    return;
  }
  name = node.getString("name", name);
  pe = node.getDouble("pe", pe);
  price = node.getDouble("price", price);
  for (Storage* childNode : node.items)
    if (childNode) contents.push_back(new Item(*childNode, catalogue));
  if (const Storage* custom = node.getObject("customData"))
    for (const auto& [customKey, text] : custom->values) customData[customKey] = text;
  if (!node.values.count("powered")) return;
  powered = node.getDouble("powered", powered);
  posX = static_cast<int16_t>(node.getInt("posX", posX));
  posY = static_cast<int16_t>(node.getInt("posY", posY));
  posH = static_cast<int16_t>(node.getInt("posH", posH));
  ori = static_cast<int16_t>(node.getInt("ori", ori));
  batch = node.getInt("batch", batch);
  overclock = node.getDouble("overclock", overclock);
  wear = node.getDouble("wear", wear);
  mining.load(node.getObject("mining"));
  backlog.load(node.getObject("backlog"));
  purchaseDate = node.getDouble("purchaseDate", purchaseDate);
  wearStartDate = node.getDouble("wearStartDate", wearStartDate);
  dustFromTile01 = node.getDouble("dustFromTile01", dustFromTile01);
  heatFromTileC = node.getDouble("heatFromTileC", heatFromTileC);
  drawWearOutIcon = node.getInt("drawWearOutIcon", drawWearOutIcon ? 1 : 0) != 0;
}
