// Slotting a held component into a rig on the build screen: drive packing, the slot choice and refusals, the insertion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShopTestSupport.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/BuildSlots.h"
#include "ShopCounts.h"

using namespace shop_test;
using items_test::addTo;
using items_test::buildPC;
using items_test::find;
using items_test::PCParts;

namespace {

// The slots of the rig as the slot drawing lists them for a held type: a child's slots before the slot
// that holds it; every slot is listed (the test marks the hovered ones).
void collect(Item& item, const Object* held, std::vector<BuildPosition>& out) {
  const Object* type = item.type();
  if (!type) return;
  for (int i = 0; i < static_cast<int>(type->slot.size()); i++) {
    BuildPosition position;
    for (Item* child : item.contents) {
      if (child->posH != i) continue;
      collect(*child, held, out);
      position.items.push_back(child);
    }
    position.slot = &type->slot[i];
    position.parent = &item;
    position.dropTarget = held && held->canBeSlottedInto(type->slot[i]);
    position.rect = {i * 20, 0, 18, 18};
    position.slotIndex = i;
    out.push_back(position);
  }
}

std::vector<BuildPosition> slotsOf(Item& rig, const Object* held) {
  std::vector<BuildPosition> out;
  collect(rig, held, out);
  return out;
}

// Index of the first listed slot of that slot type owned by that item (-1 none).
int slotIndexOf(const std::vector<BuildPosition>& slots, const Item* owner, int slotType, int skip = 0) {
  for (int i = 0; i < static_cast<int>(slots.size()); i++)
    if (slots[i].parent == owner && slots[i].slot->type == slotType && skip-- == 0) return i;
  return -1;
}

// Children of a case are placed in slots as the build screen puts them: posH is the slot number.
void seat(Item& owner) {
  const Object* type = owner.type();
  std::vector<bool> used(type->slot.size(), false);
  for (Item* child : owner.contents) {
    for (int i = 0; i < static_cast<int>(type->slot.size()); i++) {
      if (used[i] || !child->type()->canBeSlottedInto(type->slot[i])) continue;
      used[i] = true;
      child->posH = static_cast<int16_t>(i);
      child->posX = static_cast<int16_t>(type->slot[i].x);
      child->posY = static_cast<int16_t>(type->slot[i].y);
      break;
    }
    seat(*child);
  }
}

// A CPU that sits in the board's CPU slot.
std::string cpuFor(const std::string& boardKey) {
  int generation = -1;
  for (const ObjectSlot& slot : typeOf(boardKey)->slot)
    if (slot.type == itCPU) generation = slot.generation;
  std::string key;
  ObjectRegistry::iterateCPU([&key, generation](int model, int gen) {
    if (key.empty() && gen == generation) key = ObjectRegistry::getCPUkey(model, gen);
  });
  return key;
}

}  // namespace

TEST(BuildSlots, DrivesPackIntoABayRowByRow) {
  Object drive = *typeOf("hdd-2TB");
  drive.sizeColsU = 10;
  drive.sizeRowsU = 10;
  ObjectSlot bay(itHDD, 5, 7, 30, 20, "");
  Item rig(typeOf("caseBlack"));
  BuildPosition slot;
  slot.slot = &bay;
  slot.parent = &rig;
  struct Expect {
    int x;
    int y;
  };
  const Expect order[] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
  std::vector<std::unique_ptr<Item>> placed;
  for (const Expect& e : order) {
    SlotFit fit = slotCanFit(slot, drive);
    ASSERT_TRUE(fit.fits) << e.x << "," << e.y;
    EXPECT_EQ(fit.offsetX, e.x);
    EXPECT_EQ(fit.offsetY, e.y);
    placed.push_back(std::make_unique<Item>(&drive));
    placed.back()->posX = static_cast<int16_t>(bay.x + fit.offsetX);
    placed.back()->posY = static_cast<int16_t>(bay.y + fit.offsetY);
    slot.items.push_back(placed.back().get());
  }
  EXPECT_FALSE(slotCanFit(slot, drive).fits) << "the bay is full";

  // A gap left by a removed drive is found first; a wide drive needs two free places side by side.
  slot.items.erase(slot.items.begin() + 1);
  SlotFit gap = slotCanFit(slot, drive);
  EXPECT_TRUE(gap.fits);
  EXPECT_EQ(gap.offsetX, 10);
  EXPECT_EQ(gap.offsetY, 0);
  Object wide = drive;
  wide.sizeColsU = 20;
  EXPECT_FALSE(slotCanFit(slot, wide).fits);

  // An M.2 drive and any other part take only an empty slot.
  Object m2 = drive;
  m2.subtype = stM2;
  EXPECT_FALSE(slotCanFit(slot, m2).fits);
  EXPECT_FALSE(slotCanFit(slot, *typeOf("ram-ddr4-16gb")).fits);
  BuildPosition empty;
  empty.slot = &bay;
  EXPECT_TRUE(slotCanFit(empty, *typeOf("ram-ddr4-16gb")).fits);
}

TEST(BuildSlots, TheSlotChoiceAndItsRefusals) {
  PCParts parts;
  parts.gpus = 0;
  parts.cpu = cpuFor(parts.board);
  ASSERT_FALSE(parts.cpu.empty());
  std::unique_ptr<Item> pc = buildPC(parts);
  seat(*pc);
  Item* board = find(*pc, itMotherboard);
  const Object& gpu = *typeOf("gpu-1060");
  const Object& cpu = *typeOf(parts.cpu);
  std::vector<BuildPosition> slots = slotsOf(*pc, &gpu);
  const int firstGpu = slotIndexOf(slots, board, itGPU);
  const int secondGpu = slotIndexOf(slots, board, itGPU, 1);
  ASSERT_GE(firstGpu, 0);
  ASSERT_GE(secondGpu, 0);
  const int cpuSlot = slotIndexOf(slots, board, itCPU);
  ASSERT_GE(cpuSlot, 0);

  // Hovering a free matching slot offers it; a left click takes it.
  slots[secondGpu].hovered = true;
  BuildDropPlan hover = planBuildDrop(slots, gpu, 0);
  EXPECT_TRUE(hover.offered);
  EXPECT_EQ(hover.insertSlot, secondGpu);
  EXPECT_EQ(refusalOf(hover, true), BuildDropRefusal::none);
  EXPECT_EQ(planBuildDrop(slots, gpu, 1).insertSlot, secondGpu);

  // A right click anywhere takes the first free matching slot in list order.
  slots[secondGpu].hovered = false;
  BuildDropPlan quick = planBuildDrop(slots, gpu, 2);
  EXPECT_EQ(quick.insertSlot, firstGpu);
  EXPECT_EQ(planBuildDrop(slots, gpu, 1).insertSlot, -1) << "a left click away from the slots inserts nothing";

  // The CPU slot holds a CPU: a CPU over it is refused as occupied.
  std::vector<BuildPosition> cpuSlots = slotsOf(*pc, &cpu);
  cpuSlots[cpuSlot].hovered = true;
  BuildDropPlan occupied = planBuildDrop(cpuSlots, cpu, 1);
  EXPECT_EQ(occupied.insertSlot, -1);
  EXPECT_EQ(refusalOf(occupied, true), BuildDropRefusal::occupied);
  EXPECT_EQ(refusalText(BuildDropRefusal::occupied), "Slot already occupied. Remove the existing component first.");

  // A GPU over the CPU slot: incompatible, unless an overlapping slot under the pointer takes it.
  slots[cpuSlot].hovered = true;
  BuildDropPlan wrong = planBuildDrop(slots, gpu, 0);
  EXPECT_EQ(refusalOf(wrong, true), BuildDropRefusal::incompatible) << "even with free GPU slots elsewhere";
  EXPECT_TRUE(wrong.freeMatch);
  std::vector<BuildPosition> onlyCpu{slots[cpuSlot]};
  EXPECT_EQ(refusalOf(planBuildDrop(onlyCpu, gpu, 1), true), BuildDropRefusal::incompatible);
  slots[firstGpu].hovered = true;
  BuildDropPlan overlap = planBuildDrop(slots, gpu, 0);
  EXPECT_TRUE(overlap.incompatible);
  EXPECT_TRUE(overlap.offered);
  EXPECT_EQ(refusalOf(overlap, true), BuildDropRefusal::none);

  // Every GPU slot filled: a right click finds them used up.
  for (BuildPosition& s : slots) {
    s.hovered = false;
    if (s.dropTarget && s.parent) s.items.push_back(board);
  }
  BuildDropPlan full = planBuildDrop(slots, gpu, 2);
  EXPECT_EQ(full.insertSlot, -1);
  EXPECT_TRUE(full.fullMatch);
  EXPECT_EQ(refusalOf(full, true), BuildDropRefusal::fullMatch);

  // A case without a board has no GPU slot; without a rig there is nothing to slot into.
  PCParts bare;
  bare.board = "";
  std::unique_ptr<Item> empty = buildPC(bare);
  seat(*empty);
  std::vector<BuildPosition> none = slotsOf(*empty, &gpu);
  BuildDropPlan slotless = planBuildDrop(none, gpu, 2);
  EXPECT_EQ(refusalOf(slotless, true), BuildDropRefusal::noSlots);
  EXPECT_EQ(refusalOf(planBuildDrop({}, gpu, 1), false), BuildDropRefusal::noBuild);
}

class BuildInsertion : public ::testing::Test {
protected:
  void SetUp() override {
    PCParts parts;
    parts.board = "";
    parts.drive = "";
    parts.psu = "";
    parts.fan = "";
    garage.build.setCurrentItem(garage.addItem(buildPC(parts), false), nullptr, originStorage);
    rig = garage.build.getCurrentItem();
  }
  // Holds the item as the given source and inserts it into the first free slot that takes it.
  Item* insert(Item* item, int source, Item* sourceParent = nullptr) {
    held.reset();
    held.setItemSubitem(item, nullptr);
    held.source = source;
    held.sourceParent = sourceParent;
    std::vector<BuildPosition> slots = slotsOf(*rig, item->type());
    BuildDropPlan plan = planBuildDrop(slots, *item->type(), 2);
    if (plan.insertSlot < 0) return nullptr;
    BuildInsertContext context{garage.build, held, garage, nullptr, now, 0.5, {}};
    const BuildInsertResult result = insertIntoBuildSlot(context, slots[plan.insertSlot], plan.fit);
    met.insert(result.goals.begin(), result.goals.end());
    return result.component;
  }
  // Whether a drop so far met the goal (the caller completes it when the company runs it).
  bool completed(int id) const { return met.count(id) != 0; }

  double now = 1600000000.0;
  std::set<int> met;
  Shop garage{true};
  Shop shop{false};
  ManipulatedObject held;
  Item* rig = nullptr;
};

TEST_F(BuildInsertion, PartsFromTheGarageAndTheShopCompleteTheirChallenges) {
  Item* board = garage.addItem(std::unique_ptr<Item>(make("mboard-atx4-9-2")), false);
  Item* placed = insert(board, heldFromGarage);
  ASSERT_EQ(placed, board);
  EXPECT_EQ(find(*rig, itMotherboard), board);
  EXPECT_EQ(itemsIn(garage), 1) << "only the rig stays in the garage";
  EXPECT_TRUE(completed(goalMotherboardIntoPc));
  EXPECT_FALSE(rig->backlog.isEmpty()) << "set-up work for a rig from the garage";
  EXPECT_TRUE(garage.build.dropEffect.active);
  EXPECT_EQ(lastLogLine().rfind("Dropped " + board->name + " into " + rig->name + " (x,y,h=", 0), 0u);

  // A shop part is copied at the current price times the hardware factor; the catalogue item stays.
  const std::string cpuKey = cpuFor("mboard-atx4-9-2");
  Item* sample = shop.addItem(Shop::makeCatalogueItem(*typeOf(cpuKey)), false);
  sample->price = 1;
  Item* cpu = insert(sample, heldFromShop);
  ASSERT_NE(cpu, nullptr);
  EXPECT_NE(cpu, sample);
  EXPECT_EQ(itemsIn(shop), 1);
  Item fresh(typeOf(cpuKey));
  EXPECT_DOUBLE_EQ(cpu->price, fresh.setShopPriceUSD(now, 0.5));
  EXPECT_DOUBLE_EQ(sample->price, cpu->price) << "the sample keeps the price it was sold at";
  EXPECT_TRUE(completed(goalCpuIntoMotherboard));

  Item* ram = insert(shop.addItem(Shop::makeCatalogueItem(*typeOf("ram-ddr4-16gb")), false), heldFromShop);
  ASSERT_NE(ram, nullptr);
  EXPECT_TRUE(completed(goalRamIntoMotherboard));

  // A supply sets every part's efficiency; a part added later takes it too.
  Item* psu = insert(shop.addItem(Shop::makeCatalogueItem(*typeOf("psu-700-80-18")), false), heldFromShop);
  ASSERT_NE(psu, nullptr);
  EXPECT_TRUE(completed(goalPsuIntoPc));
  const double efficiency = psu->type()->getPSUpowerEfficiency();
  rig->recursiveIterate([efficiency](Item& item) {
    EXPECT_DOUBLE_EQ(item.pe, efficiency) << item.name;
    return true;
  });
  Item* gpu = insert(shop.addItem(Shop::makeCatalogueItem(*typeOf("gpu-1060")), false), heldFromShop);
  ASSERT_NE(gpu, nullptr);
  EXPECT_DOUBLE_EQ(gpu->pe, efficiency);

  // A drive forgets its boot choice; the huge-storage challenge waits for the total.
  Item* drive = insert(shop.addItem(Shop::makeCatalogueItem(*typeOf("hdd-2TB")), false), heldFromShop);
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(drive->customData.count("boot"), 1u);
  EXPECT_EQ(drive->customData["boot"], "");
  EXPECT_TRUE(completed(goalHddIntoPc));
  EXPECT_FALSE(completed(goalHugeStorage));
  EXPECT_FALSE(completed(goalAustraliaStorage));
}

TEST_F(BuildInsertion, APartTakenFromARigMovesOrStays) {
  PCParts other;
  std::unique_ptr<Item> donor = buildPC(other);
  seat(*donor);
  Item* board = find(*donor, itMotherboard);
  ASSERT_NE(board, nullptr);
  const int boardParts = board->getChildrenCount();
  // Taking the board out of another rig moves it, with its children, into this one.
  Item* moved = insert(board, heldFromBuild, donor.get());
  ASSERT_EQ(moved, board);
  EXPECT_EQ(find(*donor, itMotherboard), nullptr);
  EXPECT_EQ(find(*rig, itMotherboard), board);
  EXPECT_EQ(board->getChildrenCount(), boardParts);

  // A module moved to another slot of the same board only changes its place.
  Item* ram = find(*board, itRAM);
  ASSERT_NE(ram, nullptr);
  const int oldSlot = ram->posH;
  const size_t children = board->contents.size();
  Item* same = insert(ram, heldFromBuild, board);
  ASSERT_EQ(same, ram);
  EXPECT_EQ(board->contents.size(), children);
  EXPECT_NE(ram->posH, oldSlot);

  // A part of a rig without its old owner cannot be taken from anywhere: nothing changes.
  Item* loose = garage.addItem(std::unique_ptr<Item>(make("hdd-2TB")), false);
  EXPECT_EQ(insert(loose, heldFromBuild, nullptr), nullptr);
  EXPECT_EQ(itemsIn(garage), 2);
  // A part from the floor belongs to its tile; the placing code moves those.
  EXPECT_EQ(insert(loose, heldFromFloor), nullptr);
}

TEST_F(BuildInsertion, TheStorageGoalsCountTheRigsWholeDriveSpaceWhenADriveIsDropped) {
  // 37 needs 120,000 GB in one rig and 90 needs 200,000 GB; both are checked only when a drive goes in.
  Object* dropped = typeOf("hdd-2TB");
  ASSERT_NE(dropped, nullptr);
  ASSERT_GT(dropped->capacity, 0);
  struct Case {
    int totalGB;
    bool huge;
    bool australia;
  };
  for (const Case& test : {Case{119999, false, false}, Case{120000, true, false}, Case{199999, true, false},
                           Case{200000, true, true}}) {
    SCOPED_TRACE(test.totalGB);
    met.clear();
    // The rig already holds the rest of the total on a drive of a made-up size.
    Object padding = *dropped;
    padding.capacity = test.totalGB - dropped->capacity;
    Item* pad = rig->contents.push_back(std::make_unique<Item>(&padding));
    EXPECT_FALSE(completed(goalHugeStorage)) << "nothing is checked before a drop";
    Item* drive = insert(shop.addItem(Shop::makeCatalogueItem(*dropped), false), heldFromShop);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(rig->getTotalHDDspaceGB(), test.totalGB);
    EXPECT_EQ(completed(goalHugeStorage), test.huge);
    EXPECT_EQ(completed(goalAustraliaStorage), test.australia);
    // Take both out again for the next case, wherever in the rig they went.
    for (Item* gone : {drive, pad}) {
      bool taken = false;
      rig->recursiveIterate([&](Item& holder) {
        if (!taken && holder.contents.take(gone)) taken = true;
        return !taken;
      });
      ASSERT_TRUE(taken);
    }
  }
}
