// The facility's save node: its keys in writing order, the item, people, tile and wear lists, and what a load rebuilds.
#include "objects/facility/Facility.h"

#include <string>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/context/SimContext.h"
#include "objects/facility/JobBoardSave.h"
#include "objects/items/Item.h"
#include "objects/persons/PersonWorkSave.h"

std::unique_ptr<Storage> WearOutOrder::save() const {
  TRACE("WearOutOrder::save");
  auto node = std::make_unique<Storage>();
  for (const WearOutEntry& entry : entries) {
    Storage* child = node->items.add();
    child->setInt("x", entry.x);
    child->setInt("y", entry.y);
    child->setDouble("dt", entry.dt);
  }
  return node;
}

void WearOutOrder::load(const Storage* node) {
  TRACE("WearOutOrder::load");
  entries.clear();
  if (!node) return;
  for (const Storage* child : node->items)
    if (child) entries.push_back(WearOutEntry{child->getInt("x", -1), child->getInt("y", -1), child->getDouble("dt", 0)});
}

namespace {

// The queued tiles: "x", "y" and "target" (1 for a tile reached by a changed one, 0 for a changed tile).
std::unique_ptr<Storage> saveHeatQueue(const HeatUpdater& queue) {
  auto node = std::make_unique<Storage>();
  for (const auto* tiles : {&queue.sources, &queue.targets})
    for (const GridLocation& tile : *tiles) {
      Storage* entry = node->items.add();
      entry->setInt("x", tile.x);
      entry->setInt("y", tile.y);
      entry->setBool("target", tiles == &queue.targets);
    }
  return node;
}

}  // namespace

std::unique_ptr<Storage> Facility::save(const TypeKeys& objectKeys) const {
  TRACE("Facility::save");
  auto node = std::make_unique<Storage>();
  node->setString("name", building.name);
  node->setInt("sizeX", sizeX);
  node->setInt("sizeY", sizeY);
  node->setInt("sizeH", sizeH);
  node->setBool("isPlayerRenting", building.isPlayerRenting);
  node->setBool("isJail", building.isJail);
  node->setDouble("rentUSD", building.rentUSD);
  node->setDouble("valueUSD", building.valueUSD);
  node->setInt("indoorTiles", building.indoorTiles);
  node->setInt("initialTileType", building.initialTileType);
  node->setInt("defaultOS", building.defaultOS);
  node->setInt("initialShape", building.initialShape);
  node->setInt("thumbnailSize", building.thumbnailSize);
  node->setInt("doorx", door.x);
  node->setInt("doory", door.y);
  node->setDouble("mustUpdateOn", mustUpdateOn);
  node->setDouble("kWhPriceUSD", meter.kWhPriceUSD);
  node->setDouble("kWpeakMax", meter.kWpeakMax);
  node->setDouble("kWovercharge", meter.kWovercharge);
  node->setDouble("overchargeRate", meter.overchargeRate);
  node->setDouble("kWhThisMonth", meter.kWhThisMonth);
  node->setDouble("kWhLastMonth", meter.kWhLastMonth);
  node->setObject("mining", mining.save());
  auto itemList = std::make_unique<Storage>();
  LostItems lost;
  for (const Item* item : items.items)
    if (std::unique_ptr<Storage> itemNode = item->save(false, objectKeys, &lost))
      itemList->items.push_back(std::move(itemNode));
  for (const std::string& name : lost)
    gAppLog.log("ERROR: Facility " + quotedName(building.name) + ": item not saved: " + quotedName(name));
  node->setObject("items", std::move(itemList));
  // What the people were doing and the work orders they hold, where a load would not give them back as they are.
  const ItemNumbers numbers(*this);
  auto peopleList = std::make_unique<Storage>();
  for (const auto& person : people) {
    std::unique_ptr<Storage> personNode = person->save(true);
    savePersonWork(*personNode, *person, *this, numbers);
    peopleList->items.push_back(std::move(personNode));
  }
  node->setObject("people", std::move(peopleList));
  auto tileList = std::make_unique<Storage>();
  for (const Tile& tile : tiles) tileList->items.push_back(tile.save());
  node->setObject("tiles", std::move(tileList));
  node->setObject("wear", wear.save());
  // Heat work still queued (a drawn frame drains the shown facility's bit by bit): without it a load would keep the
  // queued tiles' old heat for good. Written only when there is some, so a settled facility saves as before.
  if (heatUpdater.count() > 0) node->setObject("heatQueue", saveHeatQueue(heatUpdater));
  // The board is only read here (its lookups are not const).
  saveJobBoard(*node, const_cast<Facility&>(*this), numbers);
  return node;
}

bool Facility::load(Storage& node, ObjectRegistry& objectLookup, ItemLoadProgress* progress, const SimContext* company) {
  TRACE("Facility::load");
  // A facility loaded alone counts its refusals by kind; inside a company's load it joins that one's count.
  LoadRefusals refusals;
  heatUpdater.reset();
  building.name = node.getString("name", building.name);
  int width = node.getInt("sizeX", sizeX);
  int depth = node.getInt("sizeY", sizeY);
  int levels = node.getInt("sizeH", sizeH);
  bool sized = isSavedGridSizeValid(width, depth);
  if (!sized) {
    logLoadRefusal("a facility size that is not valid",
                   "ERROR: Facility size " + std::to_string(width) + " x " + std::to_string(depth) +
                       " in the save file is not valid; the facility keeps an empty floor.");
    width = 0;
    depth = 0;
  }
  setSize(width, depth, levels);
  building.isPlayerRenting = node.getBool("isPlayerRenting", building.isPlayerRenting);
  building.isJail = node.getBool("isJail", building.isJail);
  building.rentUSD = node.getDouble("rentUSD", building.rentUSD);
  building.valueUSD = node.getDouble("valueUSD", building.valueUSD);
  building.indoorTiles = node.getInt("indoorTiles", building.indoorTiles);
  building.initialTileType = node.getInt("initialTileType", 0);
  building.defaultOS = node.getInt("defaultOS", 0);
  building.initialShape = node.getInt("initialShape", building.initialShape);
  building.thumbnailSize = node.getInt("thumbnailSize", building.thumbnailSize);
  door.x = node.getInt("doorx", door.x);
  door.y = node.getInt("doory", door.y);
  mustUpdateOn = node.getDouble("mustUpdateOn", mustUpdateOn);
  meter.kWhPriceUSD = node.getDouble("kWhPriceUSD", meter.kWhPriceUSD);
  meter.kWpeakMax = node.getDouble("kWpeakMax", meter.kWpeakMax);
  meter.kWovercharge = node.getDouble("kWovercharge", meter.kWovercharge);
  meter.overchargeRate = node.getDouble("overchargeRate", meter.overchargeRate);
  meter.kWhThisMonth = node.getDouble("kWhThisMonth", meter.kWhThisMonth);
  meter.kWhLastMonth = node.getDouble("kWhLastMonth", meter.kWhLastMonth);
  mining.load(node.getObject(std::string_view("mining")));
  wear.load(node.getObject(std::string_view("wear")));

  if (Storage* list = node.getObject("items")) {
    for (Storage* itemNode : list->items) {
      if (!itemNode) continue;
      Item* item = new Item(*itemNode, objectLookup);
      items.push_back(item);
      if (item->isTypeMissing())
        logLoadRefusal("an unknown item type",
                       "ERROR: Facility " + quotedName(building.name) + ": unknown item type " +
                           quotedName(item->missingTypeKey) +
                           "; the item is kept off the floor and saved again as it was.");
      if (progress) {
        progress->itemsLoaded++;
        if (progress->onItem) progress->onItem(progress->itemsLoaded);
      }
    }
  }
  std::vector<const Storage*> personNodes;
  if (const Storage* list = node.getObject(std::string_view("people")))
    for (const Storage* personNode : list->items)
      if (personNode) {
        addPerson(company ? std::make_unique<Person>(*personNode, nullptr, *company)
                          : std::make_unique<Person>(*personNode, nullptr));
        personNodes.push_back(personNode);
      }

  bool tilesLoaded = sized;
  if (sized) {
    const Storage* list = node.getObject(std::string_view("tiles"));
    size_t count = list ? list->items.size() : 0;
    if (count == tiles.size()) {
      for (size_t i = 0; i < count; i++)
        if (const Storage* tileNode = list->items[i]) tiles[i].load(*tileNode);
    } else {
      logLoadRefusal("a tile count that is not the floor's",
                     "ERROR: Facility size is " + std::to_string(sizeX) + " x " + std::to_string(sizeY) + " = " +
                         std::to_string(tiles.size()) + ", but save file contains " + std::to_string(count) +
                         " tiles.");
      tilesLoaded = false;
    }
  }

  for (Item* floorItem : items) setItemTiles(floorItem);
  const ItemNumbers numbers(*this);
  loadJobBoard(node, *this, numbers);
  spreadAllNoiseAfterLoad();
  // The last column and row keep their saved light.
  updateLights(0, 0, sizeX - 1, sizeY - 1);
  // What each person was doing; one saved off this floor comes back at the door. The item a person held work on
  // at its last step is the one of the job it holds, as after every step.
  for (size_t i = 0; i < people.size() && i < personNodes.size(); i++) {
    Person& person = *people[i];
    loadPersonWork(*personNodes[i], person, *this, numbers);
    person.placeInside(*this);
    person.lastWorkItem = jobs.getCurrentJob(&person) ? person.currentJobItem : nullptr;
  }
  for (size_t i = personNodes.size(); i < people.size(); i++) people[i]->placeInside(*this);
  // The queued heat work, for tiles of this floor only; the drawn frames drain it as before the save.
  if (const Storage* queue = node.getObject(std::string_view("heatQueue")))
    for (const Storage* entry : queue->items) {
      if (!entry) continue;
      GridLocation tile{entry->getInt("x", -1), entry->getInt("y", -1)};
      if (!getTileAt(tile.x, tile.y)) continue;
      if (entry->getBool("target", false)) heatUpdater.addTarget(tile);
      else heatUpdater.addSource(tile);
    }
  return tilesLoaded;
}
