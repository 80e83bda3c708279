// The item save node: shop, garage and facility forms through a written file, defaults, damaged nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

#include "ItemsTestSupport.h"
#include "core/Storage.h"
#include "objects/items/ItemSaveTable.h"

using namespace items_test;

namespace {

// Writes the node to file bytes and reads it back, as a saved game would.
std::unique_ptr<Storage> throughFile(Storage& node) {
  // EXPECT rather than ASSERT: a failure is reported and the loaded storage is still returned.
  std::string bytes;
  EXPECT_TRUE(node.saveToMemory(bytes));
  auto loaded = std::make_unique<Storage>();
  EXPECT_TRUE(loaded->loadFromMemory(bytes.data(), bytes.size(), "memory"));
  return loaded;
}

// A PC in use: mining, overclocked, half worn, mid-install, on a facility tile.
std::unique_ptr<Item> usedPC() {
  // Values are chosen so a lossy write shows: 1/3 and 0.1 need every bit of a double, and the GPU
  // has a negative position.
  auto pc = buildPC();
  pc->posX = 7;
  pc->posY = 3;
  pc->ori = 2;
  pc->batch = 12;
  pc->price = 1234.5;
  pc->pe = 0.87;
  pc->powered = 1;
  pc->heatFromTileC = 1.0 / 3;
  pc->dustFromTile01 = 0.1;
  pc->purchaseDate = 1.6e9 + 0.25;
  pc->wearStartDate = 1.6e9 + 0.5;
  pc->drawWearOutIcon = true;
  pc->mining.hashRateCoinTHs["ETH"] = 1e-6 / 3;
  pc->mining.kW = 0.48;
  pc->mining.kWafterPER = 0.48 / 0.87;
  Item* gpu = find(*pc, itGPU);
  gpu->mining.miningTarget = "ETH";
  gpu->overclock = 0.15;
  gpu->wear = 0.123456789;
  gpu->posX = -3;
  gpu->posH = 21;
  Item* drive = find(*pc, itHDD);
  // Each entry is task, need and spent; the second is already finished (spent equals need).
  drive->backlog.entries = {{2, 100, 25.5}, {0, 3, 3}};
  drive->customData["windowsLicense"] = "paid";
  return pc;
}

// Type, name, efficiency, price and custom data are compared in every form; the state fields only
// when full is set, since a catalogue entry does not carry them. Children are compared in order,
// recursively.
void expectSame(const Item& a, const Item& b, bool full) {
  EXPECT_EQ(a.object, b.object);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.pe, b.pe);
  EXPECT_EQ(a.price, b.price);
  EXPECT_EQ(a.customData, b.customData);
  if (full) {
    EXPECT_EQ(a.powered, b.powered);
    EXPECT_EQ(a.posX, b.posX);
    EXPECT_EQ(a.posY, b.posY);
    EXPECT_EQ(a.posH, b.posH);
    EXPECT_EQ(a.ori, b.ori);
    EXPECT_EQ(a.batch, b.batch);
    EXPECT_EQ(a.overclock, b.overclock);
    EXPECT_EQ(a.wear, b.wear);
    EXPECT_EQ(a.mining.miningTarget, b.mining.miningTarget);
    EXPECT_EQ(a.mining.hashRateCoinTHs, b.mining.hashRateCoinTHs);
    EXPECT_EQ(a.mining.kW, b.mining.kW);
    EXPECT_EQ(a.mining.kWafterPER, b.mining.kWafterPER);
    // ASSERT here returns from this call only; the parent comparison goes on.
    ASSERT_EQ(a.backlog.entries.size(), b.backlog.entries.size());
    for (size_t i = 0; i < a.backlog.entries.size(); i++) {
      EXPECT_EQ(a.backlog.entries[i].task, b.backlog.entries[i].task);
      EXPECT_EQ(a.backlog.entries[i].req, b.backlog.entries[i].req);
      EXPECT_EQ(a.backlog.entries[i].spent, b.backlog.entries[i].spent);
    }
    EXPECT_EQ(a.purchaseDate, b.purchaseDate);
    EXPECT_EQ(a.wearStartDate, b.wearStartDate);
    EXPECT_EQ(a.dustFromTile01, b.dustFromTile01);
    EXPECT_EQ(a.heatFromTileC, b.heatFromTileC);
    EXPECT_EQ(a.drawWearOutIcon, b.drawWearOutIcon);
  }
  ASSERT_EQ(a.contents.size(), b.contents.size());
  for (size_t i = 0; i < a.contents.size(); i++) expectSame(*a.contents.all()[i], *b.contents.all()[i], full);
}

// Checks the state fields of the item and every child are at their defaults; posY is not checked.
void expectDefaults(const Item& item) {
  EXPECT_EQ(item.powered, 0);
  EXPECT_EQ(item.posX, 0);
  EXPECT_EQ(item.posH, 0);
  EXPECT_EQ(item.ori, 0);
  EXPECT_EQ(item.batch, 0);
  EXPECT_EQ(item.overclock, 0);
  EXPECT_EQ(item.wear, 0);
  EXPECT_EQ(item.purchaseDate, 0);
  EXPECT_EQ(item.wearStartDate, 0);
  EXPECT_TRUE(item.mining.miningTarget.empty());
  EXPECT_TRUE(item.mining.hashRateCoinTHs.empty());
  EXPECT_TRUE(item.backlog.entries.empty());
  EXPECT_FALSE(item.drawWearOutIcon);
  for (const Item* child : item.contents) expectDefaults(*child);
}

// Gives every member of the table a value of its own (none equal to a default) and reads them back.
template <typename Record>
void setDistinctValues(Record& record, SaveTable<Record> table) {
  // n counts the fields from 1, so values differ per field: doubles get 1/(n+2), strings name
  // their key, bools are true, other members -7n, so the third int field gets -21.
  int n = 0;
  for (const SaveField<Record>& field : table) {
    ++n;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(record.*member)>;
          // if constexpr picks the assignment for the member's type at compile time.
          if constexpr (std::is_same_v<Value, double>) record.*member = 1.0 / (n + 2);
          else if constexpr (std::is_same_v<Value, bool>) record.*member = true;
          else if constexpr (std::is_same_v<Value, std::string>) record.*member = std::string("value of ") + field.key;
          else record.*member = static_cast<Value>(-7 * n);
        },
        field.member);
  }
}

template <typename Record>
bool sameMember(const Record& a, const Record& b, const SaveField<Record>& field) {
  // Compares one member of both records through the field's member pointer.
  return std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
}

}  // namespace

// For each form, a field is in the node only if its form flag was written; after reading, it
// equals the source if written, or else the value of a freshly built item.
TEST(ItemSave, EveryKeyOfTheTableRoundTripsInItsForms) {
  ObjectRegistry& registry = catalogue();
  TypeKeys keys = buildTypeKeys(registry);
  const Item defaults(typeOf("gpu-1060"));
  struct Form {
    bool catalogueEntry;
    unsigned written;
  } forms[] = {{true, kItemEntryForm}, {false, kItemEntryForm | kItemFullForm}};
  for (const Form& form : forms) {
    Item source(typeOf("gpu-1060"));
    setDistinctValues<Item>(source, SaveTable<Item>(kItemFields));
    std::unique_ptr<Storage> node(source.save(form.catalogueEntry, keys));
    ASSERT_NE(node, nullptr);
    auto loadedNode = throughFile(*node);
    Item loaded(*loadedNode, registry);
    for (const SaveField<Item>& field : SaveTable<Item>(kItemFields)) {
      bool written = (field.form & form.written) != 0;
      // Only top-level values are counted here.
      EXPECT_EQ(node->values.count(field.key), written ? 1u : 0u) << field.key;
      EXPECT_TRUE(sameMember(loaded, written ? source : defaults, field)) << field.key << " entry " << form.catalogueEntry;
    }
  }
}

// A file the game wrote before the save tables (shop, storage and facility lists, an item whose type a
// mod took away): loaded and saved again, it gives the same bytes.
TEST(ItemSave, AFileSavedEarlierSavesBackByteIdentical) {
  // A fixture file read as raw bytes.
  std::ifstream in(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/items/item_trees.sav", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  Storage root;
  ASSERT_TRUE(root.loadFromMemory(bytes.data(), bytes.size(), "item_trees.sav"));
  ObjectRegistry& registry = catalogue();
  TypeKeys keys = buildTypeKeys(registry);
  Storage again;
  again.setHeader(root.header());
  for (const char* name : {"shop", "storage", "items"}) {
    Storage* list = root.getObject(name);
    ASSERT_NE(list, nullptr) << name;
    Storage* out = again.getObject(name, true);
    for (Storage* node : list->items) {
      Item item(*node, registry);
      // The shop list is saved as catalogue entries, the other lists in full.
      std::unique_ptr<Storage> saved = item.save(std::string(name) == "shop", keys);
      ASSERT_NE(saved, nullptr);
      out->items.push_back(std::move(saved));
    }
  }
  registry.loadError.clear();
  std::string resaved;
  ASSERT_TRUE(again.saveToMemory(resaved));
  // Same size and same bytes: loading and saving changed nothing.
  EXPECT_EQ(resaved.size(), bytes.size());
  EXPECT_TRUE(resaved == bytes);
}

TEST(ItemSave, ShopGarageAndFacilityFormsRoundTrip) {
  ObjectRegistry& registry = catalogue();
  TypeKeys keys = buildTypeKeys(registry);
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  rack->posX = 4;
  for (int i = 0; i < 3; i++) {
    Item* pc = addTo(*rack, usedPC().release());
    pc->posX = static_cast<int16_t>(6 * i);
  }
  std::unique_ptr<Item> plant(make("plant"));
  // 40000 - 65536 = -25536, which fits int16_t.
  plant->posX = 40000 - 65536;
  auto pc = usedPC();

  struct Form {
    const char* name;
    bool catalogueEntry;
  } forms[] = {{"shop", true}, {"storage", false}, {"items", false}};
  for (const Form& form : forms) {
    Storage root;
    Storage* list = root.getObject(form.name, true);
    for (const Item* item : {rack.get(), plant.get(), pc.get()}) {
      // push_back returns the stored node, null if nothing was saved.
      Storage* node = list->items.push_back(item->save(form.catalogueEntry, keys));
      ASSERT_NE(node, nullptr);
    }
    if (form.catalogueEntry) {
      // Exactly the catalogue keys, for the item and every child.
      const Storage* first = list->items[2];
      std::vector<std::string> names;
      for (const auto& [key, value] : first->values) names.push_back(key);
      for (const auto& [key, value] : first->objects) names.push_back(key);
      // Value keys come first, then object children such as customData.
      EXPECT_EQ(names, (std::vector<std::string>{"name", "oid", "pe", "price", "customData"}));
      EXPECT_EQ(first->items.size(), pc->contents.size());
      // Children of a catalogue entry carry no state keys either.
      EXPECT_EQ(first->items[0]->values.count("powered"), 0u);
    }
    auto loadedRoot = throughFile(root);
    Storage* loadedList = loadedRoot->getObject(form.name);
    ASSERT_NE(loadedList, nullptr);
    ASSERT_EQ(loadedList->items.size(), 3u);
    registry.loadError.clear();
    std::vector<std::unique_ptr<Item>> loaded;
    for (Storage* node : loadedList->items) loaded.emplace_back(new Item(*node, registry));
    EXPECT_EQ(registry.loadError, "") << form.name;
    expectSame(*rack, *loaded[0], !form.catalogueEntry);
    expectSame(*plant, *loaded[1], !form.catalogueEntry);
    expectSame(*pc, *loaded[2], !form.catalogueEntry);
    if (form.catalogueEntry) {
      // Catalogue-loaded items hold defaults all the way down.
      for (auto& item : loaded) expectDefaults(*item);
    } else {
      // The negative position survives the file.
      EXPECT_EQ(loaded[1]->posX, -25536);
      EXPECT_EQ(find(*loaded[2], itHDD)->backlog.entries[0].spent, 25.5);
    }
  }
}

TEST(ItemSave, LoadedCustomDataIsExactlyTheSavedOne) {
  TypeKeys keys = buildTypeKeys(catalogue());
  Item disk(typeOf("ssd-preinstall-winos"));
  // Cleared so the saved node holds only the boot key; loading must not add the type's defaults
  // back.
  disk.customData.clear();
  disk.customData["boot"] = "1";
  std::unique_ptr<Storage> node(disk.save(false, keys));
  Item loaded(*node, catalogue());
  EXPECT_EQ(loaded.customData, (std::map<std::string, std::string>{{"boot", "1"}}));
}

TEST(ItemSave, NodeEdgeCases) {
  ObjectRegistry& registry = catalogue();
  // "powered" present but empty still marks a full item.
  Storage full;
  full.setString("oid", "gpu-1060");
  // An empty "powered" reads as 0 yet still makes the state keys get read.
  full.setString("powered", "");
  // 40000 is read into int16_t as -25536.
  full.setString("posX", "40000");
  // A hex float: 0x1.8p-1 is 1.5 x 2^-1 = 0.75.
  full.setString("overclock", "0x1.8p-1");
  // Unreadable text gives 0.
  full.setString("wear", "not a number");
  Storage* backlog = full.getObject("backlog", true);
  Storage* entry = backlog->items.add();
  // The leading space and trailing letters are skipped, giving task 3; with no need and spent,
  // both read as 1.0.
  entry->setString("t", " 3xyz");
  Item item(full, registry);
  EXPECT_EQ(item.powered, 0);
  EXPECT_EQ(item.posX, -25536);
  EXPECT_EQ(item.overclock, 0.75);
  EXPECT_EQ(item.wear, 0);
  ASSERT_EQ(item.backlog.entries.size(), 1u);
  EXPECT_EQ(item.backlog.entries[0].task, 3);
  EXPECT_EQ(item.backlog.entries[0].req, 1.0);
  EXPECT_EQ(item.backlog.entries[0].spent, 1.0);  // finished
  EXPECT_TRUE(item.customData.empty());            // no "customData" child: an empty map

  // Without "powered" the state keys are not read.
  Storage entryOnly;
  entryOnly.setString("oid", "gpu-1060");
  entryOnly.setString("posX", "5");
  // 0x1p-1 is 0.5; entry keys are still read.
  entryOnly.setString("pe", "0x1p-1");
  Item shopItem(entryOnly, registry);
  // posX is a state key, so it is ignored without "powered".
  EXPECT_EQ(shopItem.posX, 0);
  EXPECT_EQ(shopItem.pe, 0.5);
}

TEST(ItemSave, UnknownTypeIsRefusedLoggedAndKeptForTheNextSave) {
  ObjectRegistry& registry = catalogue();
  TypeKeys keys = buildTypeKeys(registry);
  auto pc = usedPC();
  std::unique_ptr<Storage> node(pc->save(false, keys));
  // The second part of the PC (a motherboard) comes from a mod that is gone.
  Storage* lost = node->items[0];
  lost->setString("oid", "modBoard-9000");
  registry.loadError.clear();
  Item loaded(*node, registry);
  // The lost key is named both in the log and in loadError.
  EXPECT_EQ(lastLogLine(), "ERROR: cannot find definition for object of type [modBoard-9000].");
  EXPECT_EQ(registry.loadError, "Cannot load item definition. modBoard-9000");

  // The parent and the other parts load; the unknown part stays, with a stand-in type to read.
  ASSERT_EQ(loaded.contents.size(), pc->contents.size());
  // The unknown part keeps its place among the children.
  Item* unknown = loaded.contents.all()[0];
  ASSERT_NE(unknown->object, nullptr);
  EXPECT_EQ(unknown->object->type, itUnknown);
  EXPECT_TRUE(unknown->isTypeMissing());
  EXPECT_EQ(unknown->missingTypeKey, "modBoard-9000");
  // Its children stay in the kept node and are not loaded.
  EXPECT_TRUE(unknown->contents.empty());
  EXPECT_EQ(unknown->name, pc->contents.all()[0]->name);
  // The unknown part counts as no motherboard.
  EXPECT_EQ(loaded.hasComponent(itMotherboard, 0), nullptr);
  EXPECT_FALSE(unknown->isComponent(true));
  EXPECT_EQ(loaded.canPowerUpPC(0), "No motherboard. Computer won't start.");
  EXPECT_EQ(loaded.getChildrenCountOfType(itCPU, 0), 0);  // its CPU stays inside its kept node
  Mining total;
  loaded.computeTotalHashRate(&total, {});
  // The unknown part draws no power.
  EXPECT_EQ(unknown->mining.kW, 0);

  // Saving writes the unknown part back as it was loaded (its subtree too), in its place.
  unknown->posX = 9;
  std::unique_ptr<Storage> again(loaded.save(false, keys));
  ASSERT_EQ(again->items.size(), node->items.size());
  Storage* kept = again->items[0];
  EXPECT_EQ(kept->getString("oid"), "modBoard-9000");
  EXPECT_EQ(kept->items.size(), lost->items.size());
  // A changed position is written into the kept node.
  EXPECT_EQ(kept->getInt("posX", 0), 9);
  EXPECT_EQ(kept->objects.count("mining"), 1u);
  // With the mod back, the part loads whole again.
  registry.getOrCreate("modBoard-9000") = *typeOf("mboard-atx4-9-2");
  registry.loadError.clear();
  Item restored(*again, registry);
  EXPECT_EQ(registry.loadError, "");
  EXPECT_EQ(restored.getChildrenCountOfType(itCPU, 0), 1);
  EXPECT_EQ(restored.canPowerUpPC(0), "");
  // Removed so the shared catalogue is unchanged for other tests.
  registry.objects.erase("modBoard-9000");

  // A copy of the unknown part keeps its node too.
  Item copy(*unknown);
  std::unique_ptr<Storage> copied(copy.save(true, keys));
  EXPECT_EQ(copied->getString("oid"), "modBoard-9000");
  EXPECT_EQ(copied->values.count("powered"), 0u);  // a catalogue entry, down to its kept children
  EXPECT_EQ(copied->objects.count("mining"), 0u);
  ASSERT_FALSE(copied->items.empty());
  EXPECT_EQ(copied->items[0]->values.count("posX"), 0u);
  EXPECT_EQ(copied->items[0]->objects.count("customData"), 1u);
}

TEST(ItemSave, ItemWithoutKeyIsReportedNotDroppedSilently) {
  TypeKeys keys = buildTypeKeys(catalogue());
  // A copy of the type, whose address has no key in the table built from the catalogue.
  Object stray = *typeOf("gpu-1060");
  auto pc = usedPC();
  Item* gpu = find(*pc, itGPU);
  gpu->object = &stray;
  gpu->name = "Stray card";
  LostItems lost;
  // Items that cannot be written are collected by name.
  std::unique_ptr<Storage> node(pc->save(false, keys, &lost));
  EXPECT_EQ(lost, (LostItems{"Stray card"}));
  // The message starts with that text; rfind from position 0 tests a prefix.
  EXPECT_EQ(lastLogLine().rfind("FATAL ERROR: No object (0x", 0), 0u);
  EXPECT_NE(lastLogLine().find(") found for item Stray card"), std::string::npos);
  // The board is written without the card (and without its subtree).
  EXPECT_EQ(node->items[0]->items.size(), find(*pc, itMotherboard)->contents.size() - 1);
  Item top(&stray);
  // At the top level an item without a key gives no node at all.
  EXPECT_EQ(top.save(true, keys), nullptr);
}

TEST(ItemSave, DamagedNodesLoadWithDefaults) {
  ObjectRegistry& registry = catalogue();
  // No "oid" at all.
  Storage empty;
  registry.loadError.clear();
  Item none(empty, registry);
  // With no "oid" the message ends with an empty key.
  EXPECT_EQ(registry.loadError, "Cannot load item definition. ");
  EXPECT_TRUE(none.isTypeMissing());
  // Values of the wrong kind.
  Storage odd;
  odd.setString("oid", "caseBlack");
  odd.setString("powered", "x");
  odd.setString("ori", "-");
  odd.setString("batch", "99999999999999");
  odd.setString("drawWearOutIcon", "7");
  odd.getObject("mining", true)->setString("kW", "??");
  odd.getObject("customData", true)->getObject("nested", true);
  Item item(odd, registry);
  // "-" gives 0.
  EXPECT_EQ(item.ori, 0);
  // "7" counts as true.
  EXPECT_TRUE(item.drawWearOutIcon);
  EXPECT_EQ(item.mining.kW, 0);
  // A nested object inside customData gives an empty map.
  EXPECT_TRUE(item.customData.empty());
}
