// The item instance: construction and copies, tree walks and queries, backlog, floor container, name and log.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "objects/items/ItemSelector.h"
#include "objects/items/Items.h"

using namespace items_test;

TEST(Item, ConstructionFromTypeSetsEfficiencyAndCustomData) {
  struct Case {
    const char* key;
    double pe;
  } cases[] = {{"asic-BTC-12", 0.94}, {"fpga-1", 0.9}, {"gpu-1060", 1.0}, {"caseBlack", 1.0}};
  for (const Case& c : cases) {
    Item item(typeOf(c.key));
    EXPECT_EQ(item.pe, c.pe) << c.key;
    EXPECT_EQ(item.object, typeOf(c.key));
    // Only the range is checked, so any animation offset the constructor picks from 0 to 5 passes.
    EXPECT_GE(item.animationOffset, 0.0);
    EXPECT_LE(item.animationOffset, 5.0);
  }
  Item disk(typeOf("ssd-preinstall-winos"));
  EXPECT_EQ(disk.customData.at("os"), "WinOS");
  EXPECT_TRUE(disk.hasWinLicense());
  // Editing the item's map must leave the type's map as it was, so the item holds its own
  // customData rather than a reference to the type's.
  disk.customData["os"] = "LinuxOS";
  EXPECT_EQ(typeOf("ssd-preinstall-winos")->customData.at("os"), "WinOS");  // the type keeps its own
}

TEST(Item, CopyIsDeepAndIndependent) {
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  addTo(*rack, buildPC().release());
  addTo(*rack, buildPC().release());
  rack->backlog.set(0, 10);
  rack->mining.hashRateCoinTHs["BTC"] = 2;
  rack->highlightUntil = 5;
  rack->batch = 3;
  auto copy = std::make_unique<Item>(*rack);
  EXPECT_EQ(copy->getChildrenCount(), rack->getChildrenCount());
  // Different pointers at index 0 show that the copy constructor cloned the children rather than
  // sharing them.
  EXPECT_NE(copy->contents.all()[0], rack->contents.all()[0]);
  EXPECT_EQ(copy->backlog.entries.size(), 1u);
  EXPECT_EQ(copy->mining.hashRateCoinTHs.at("BTC"), 2);
  EXPECT_EQ(copy->highlightUntil, 5);
  EXPECT_EQ(copy->batch, 3);
  int before = rack->getChildrenCount();
  // Destroying the copy must leave the rack's tree whole; the count and the CPU lookup afterwards
  // check that the original's children survive.
  copy.reset();
  EXPECT_EQ(rack->getChildrenCount(), before);
  EXPECT_NE(find(*rack, itCPU), nullptr);

  std::map<const Item*, Item*> map;
  Contents copied;
  // Contents::copy records each source child against its clone; the rack holds two PCs, so the map
  // gets 2 entries and none of the parts nested inside them.
  copied.copy(rack->contents, &map);
  EXPECT_EQ(map.size(), 2u);  // direct children only
  EXPECT_EQ(map[rack->contents.all()[1]], copied.all()[1]);
}

TEST(Item, WalksAndCounts) {
  auto pc = buildPC();
  Item* board = find(*pc, itMotherboard);
  std::vector<std::string> visited;
  // The lambda returns false on the motherboard, which ends the whole walk and makes
  // recursiveIterate return false. The root is visited before its children, and the board, whose
  // type prints as 6, is the last item seen.
  bool finished = pc->recursiveIterate([&visited](Item& item) {
    visited.push_back(item.type() ? std::to_string(item.type()->type) : "-");
    return !(item.type() && item.type()->type == itMotherboard);
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(visited, (std::vector<std::string>{"5", "6"}));  // nothing under or after the board

  // Case, board, CPU, 2 RAM, 2 GPUs, drive, PSU, fan.
  EXPECT_EQ(pc->getChildrenCount(), 9);
  // Subtype 0 counts both GPUs; with stPC the count of 1 takes in the root case itself, and the
  // drive is not of subtype stSSD.
  EXPECT_EQ(pc->getChildrenCountOfType(itGPU, 0), 2);
  EXPECT_EQ(pc->getChildrenCountOfType(itCaseFrame, stPC), 1);
  EXPECT_EQ(pc->getChildrenCountOfType(itHDD, stSSD), 0);

  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  Item* inRack = addTo(*rack, pc.release());
  std::vector<Item*> path;
  Item* cpu = find(*rack, itCPU);
  // The path runs from the CPU's parent upward to the receiver (board, PC, rack) and leaves out
  // the CPU itself.
  EXPECT_TRUE(rack->findDescendant(cpu, path));
  EXPECT_EQ(path, (std::vector<Item*>{board, inRack, rack.get()}));
  path.clear();
  // Searching for the receiver itself succeeds and adds nothing to the path.
  EXPECT_TRUE(rack->findDescendant(rack.get(), path));
  EXPECT_TRUE(path.empty());
  Item stray(nullptr);
  // An item that is not in the tree gives false.
  EXPECT_FALSE(rack->findDescendant(&stray, path));
}

class ItemAtTime : public ClockFixture {};

TEST_F(ItemAtTime, HasComponentPrefersWorkingParts) {
  auto pc = buildPC({.psu = ""});
  Item* first = addTo(*pc, make("psu-700-80-18"));
  Item* second = addTo(*pc, make("psu-300-80-0"));
  // Power supplies do not wear; a worn-out stand-in is made by giving the type wear rules of a miner.
  Object wearing = *typeOf("psu-700-80-18");
  wearing.subtype = stASIC;
  first->object = &wearing;
  first->powered = 1;
  first->wear = 1;
  // The first PSU is powered and fully worn, so the search passes over it and returns the working
  // second one.
  EXPECT_EQ(pc->hasComponent(itPSU, state.datum), second);
  Object wearing2 = *typeOf("psu-300-80-0");
  wearing2.subtype = stASIC;
  second->object = &wearing2;
  second->powered = 1;
  second->wear = 1;
  // With both worn, neither is preferred, and the result is the last match the walk reached.
  EXPECT_EQ(pc->hasComponent(itPSU, state.datum), second);  // both worn: the last met
  // The root itself can be the match when its own type is asked for.
  EXPECT_EQ(pc->hasComponent(itCaseFrame, state.datum), pc.get());
  EXPECT_EQ(pc->hasComponent(itFAN, state.datum)->type()->type, itFAN);
  Item bare(nullptr);
  // An item with no type and no children finds nothing.
  EXPECT_EQ(bare.hasComponent(itPSU, state.datum), nullptr);
}

TEST_F(ItemAtTime, NameAndWearAndPurchase) {
  auto pc = buildPC();
  // purchase stamps both dates on every item in the tree, the root included.
  pc->purchase(state.datum - 10);
  pc->recursiveIterate([this](Item& item) {
    EXPECT_EQ(item.purchaseDate, state.datum - 10);
    EXPECT_EQ(item.wearStartDate, state.datum - 10);
    return true;
  });
  Item* gpu = find(*pc, itGPU);
  gpu->name = "Card";
  EXPECT_EQ(gpu->getNameAndWear(state.datum), "Card (0% wear)");
  gpu->powered = 0;
  // 0.379 prints as 37 %, so the percentage is cut off, not rounded; with the part unpowered no
  // wear is added on top of the stored value.
  gpu->wear = 0.379;
  EXPECT_EQ(gpu->getNameAndWear(state.datum), "Card (37% wear)");
}

TEST_F(ItemAtTime, DumpWritesOneLine) {
  Item gpu(typeOf("gpu-1060"));
  gpu.name = "Card";
  gpu.posX = 3;
  gpu.posH = 2;
  gpu.wear = 0.3;
  gpu.wearStartDate = 0;
  // A wearStartDate of 0 prints as the epoch, which gives both date fields in the expected line.
  gpu.dump(state.datum);
  EXPECT_EQ(lastLogLine(),
            "Card [3,0, h:2, rot:0, size:12 x 12 x 12]. WSD=1970-01-01 00:00:00, WOD=1970-01-01 00:00:00, "
            "accWear=0.30, heatC=0.0, dust01=0.0, Wear=0.3, Powered=0.00, DrawWO=0");
}

TEST(Backlog, SetGetProgressAndItemTasks) {
  Backlog b;
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(b.getProgress(), 0);
  b.entries.push_back({2, 50, 30});
  // set on an id that already exists replaces req and resets spent to 0, without adding a second
  // entry.
  b.set(2, 100);
  ASSERT_EQ(b.entries.size(), 1u);
  EXPECT_EQ(b.entries[0].req, 100);
  EXPECT_EQ(b.entries[0].spent, 0);
  b.entries[0].spent = 50;
  b.set(3, 100);
  // Two entries each need 100 and 50 is spent in total, so the progress is 50 / 200 = 0.25.
  EXPECT_DOUBLE_EQ(b.getProgress(), 0.25);
  EXPECT_FALSE(b.isEmpty());
  EXPECT_EQ(b.findAnyItemTask(), &b.entries[0]);
  b.set(8, 5);  // research is not an item task
  b.entries[0].spent = 100;
  b.entries[1].spent = 100;
  // Both item tasks are now spent in full, and the research entry does not count, so no unfinished
  // item task is left.
  EXPECT_EQ(b.findAnyItemTask(), nullptr);
  // Removing an id that is not there does nothing; only the removal of 3 shrinks the list from 3
  // entries to 2.
  b.remove(42);
  b.remove(3);
  EXPECT_EQ(b.get(3), nullptr);
  EXPECT_EQ(b.entries.size(), 2u);
}

TEST(Items, ResearchBonusesCountEachKindOnce) {
  std::unique_ptr<Item> plant1(make("plant")), plant2(make("plant")), picture(make("pictureRed")), stray(make("plant"));
  Object buffA = *typeOf("plant"), buffB = *typeOf("plant");
  buffA.subtype = buffB.subtype = stResearchBuff;
  buffA.generation = 1;
  buffA.capacity = 7;
  buffB.generation = 2;
  buffB.capacity = 3;
  Item a(&buffA), b(&buffB);
  Items floor;
  floor.push_back(plant1.get());
  floor.push_back(plant2.get());
  floor.push_back(picture.get());
  // Two plants and a picture give 0.15. Removing one plant keeps 0.15, because a second plant adds
  // nothing. Removing the last plant leaves the picture's 0.10, so plants are worth 0.05 here.
  EXPECT_DOUBLE_EQ(floor.getResearchBonus01(), 0.15);
  floor.remove(plant1.get());
  EXPECT_DOUBLE_EQ(floor.getResearchBonus01(), 0.15);
  floor.remove(stray.get());  // not there: nothing happens
  EXPECT_EQ(floor.size(), 2u);
  floor.remove(plant2.get());
  EXPECT_DOUBLE_EQ(floor.getResearchBonus01(), 0.10);
  floor.push_back(&a);
  floor.push_back(&b);
  // The two buffs, which differ in generation, together add 0.10 to the picture's 0.10.
  EXPECT_DOUBLE_EQ(floor.getResearchBonus01(), 0.20);
  // Both plants are gone by now, so only the two buffs are counted by subtype.
  EXPECT_EQ(floor.getSubTypeCount(stPlant), 0);
  EXPECT_EQ(floor.getSubTypeCount(stResearchBuff), 2);
  EXPECT_EQ(floor.getSubTypeCount(stBed), 0);
  floor.clear();
  EXPECT_EQ(floor.size(), 0u);
  EXPECT_EQ(floor.getResearchBonus01(), 0);
}

TEST(ItemSelector, GivesThePartOrTheItem) {
  Item whole(nullptr), part(nullptr);
  // The part is returned only when a whole item is also set; without the whole the result is null
  // even though the part exists.
  EXPECT_EQ((ItemSelector{nullptr, &part}).get(), nullptr);
  EXPECT_EQ((ItemSelector{&whole, nullptr}).get(), &whole);
  EXPECT_EQ((ItemSelector{&whole, &part}).get(), &part);
}
