// The save node of an item tree: writing (full item or catalogue entry) and building an item back from it.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/items/Item.h"
#include "objects/items/ItemSaveTable.h"

TypeKeys buildTypeKeys(const ObjectRegistry& catalogue) {
  TRACE("buildTypeKeys");
  TypeKeys keys;
  keys.reserve(catalogue.objects.size());
  for (const auto& [key, object] : catalogue.objects) keys.emplace(&object, key);
  return keys;
}

std::unique_ptr<Storage> copyStorage(const Storage& node) {
  TRACE("copyStorage");
  auto copy = std::make_unique<Storage>();
  copy->values = node.values;
  copy->setHeader(node.header());
  for (const auto& [key, child] : node.objects)
    if (child) copy->objects.emplace(key, copyStorage(*child));
  for (const Storage* child : node.items)
    if (child) copy->items.push_back(copyStorage(*child));
  return copy;
}

namespace {

// The named children only a full item's node holds.
const char* const kFullItemChildren[] = {"mining", "backlog"};

// A node is a full item's when it holds this key (the entry form never writes it).
const char* const kFullItemMarker = "powered";

bool isFullItemNode(const Storage& node) { return node.values.count(kFullItemMarker) != 0; }

void stripToCatalogueEntry(Storage& node) {
  for (const SaveField<Item>& field : kItemFields)
    if (!(field.form & kItemEntryForm)) node.values.erase(field.key);
  for (const char* key : kFullItemChildren) {
    auto found = node.objects.find(key);
    if (found == node.objects.end()) continue;
    node.objects.erase(found);
  }
  for (Storage* child : node.items)
    if (child) stripToCatalogueEntry(*child);
}

// The node of an item whose type is unknown: as loaded, with its present place and name when the
// loaded node was a full item, or cut to a catalogue entry when the owner saves entries.
std::unique_ptr<Storage> saveKeptNode(const Item& item, bool catalogueEntry) {
  std::unique_ptr<Storage> node = copyStorage(*item.loadedNode);
  if (catalogueEntry) stripToCatalogueEntry(*node);
  node->setString("name", item.name);
  if (isFullItemNode(*node)) saveFields<Item>(*node, item, kItemFields, kItemPlaceForm);
  return node;
}

}  // namespace

std::unique_ptr<Storage> Item::save(bool catalogueEntry, const TypeKeys& keys, LostItems* lost) const {
  TRACE("Item::save");
  if (loadedNode) return saveKeptNode(*this, catalogueEntry);
  auto found = object ? keys.find(object) : keys.end();
  if (found == keys.end()) {
    char address[32];
    // Written out by hand: "%p" reads differently from one C library to the next.
    std::snprintf(address, sizeof address, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)));
    gAppLog << "FATAL ERROR: No object (" << address << ") found for item " << quotedName(name);
    gAppLog.commitLine();
    if (lost) lost->push_back(name);
    return nullptr;
  }
  auto node = std::make_unique<Storage>();
  node->values.reserve(1 + std::size(kItemFields));
  node->objects.reserve(1 + std::size(kFullItemChildren));
  node->items.reserve(contents.size());
  node->setString("oid", found->second);
  saveFields<Item>(*node, *this, kItemFields, catalogueEntry ? kItemEntryForm : kItemEntryForm | kItemFullForm);
  for (const Item* child : contents)
    node->items.push_back(child->save(catalogueEntry, keys, lost));
  Storage* custom = node->getObject("customData", true);
  for (const auto& [key, value] : customData) custom->setString(key, value);
  if (!catalogueEntry) {
    node->setObject("mining", mining.save());
    node->setObject("backlog", backlog.save());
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
    if (isFullItemNode(node)) loadFields<Item>(node, *this, kItemFields, kItemPlaceForm);
    return;
  }
  const bool full = isFullItemNode(node);
  loadFields<Item>(node, *this, kItemFields, full ? kItemEntryForm | kItemFullForm : kItemEntryForm);
  for (Storage* childNode : node.items)
    if (childNode) contents.push_back(std::make_unique<Item>(*childNode, catalogue));
  if (const Storage* custom = node.getObject("customData"))
    for (const auto& [customKey, text] : custom->values) customData[customKey] = text;
  if (!full) return;
  mining.load(node.getObject("mining"));
  backlog.load(node.getObject("backlog"));
}
