// The item context menu's contents by where the item lives and what it is, its disabled reasons and its rebuilds.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "core/TextUtil.h"
#include "objects/catalogue/Skill.h"

using namespace menu_test;

namespace {

using Labels = std::vector<std::string>;

class WorldMenu : public MenuTest {};

}  // namespace

// Builds one item in each place first, then pops the menu for each case and compares the whole
// label list in order, so an added, dropped or reordered entry fails the matching case.
TEST_F(WorldMenu, EntriesByOriginAndKind) {
  Item* garageRig = inGarage(pc());
  Item* cpu = part(garageRig, itCPU);
  Item* floorRig = floorPC(1, 1);
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* desk = floorItem("deskred", 1, 5);
  Item* ac = floorItem("ac", 5, 5);
  Item* fan = inGarage(make("fanRGB"));
  // The shop fan is never placed anywhere; the unique_ptr below owns it and frees it at the end of
  // the test, while the raw pointer goes into the case table.
  Item* shopFan = make("fanRGB").release();
  std::unique_ptr<Item> shopFanOwner(shopFan);
  // The rack gets exactly one rig here; the "a rig in the rack" case reads it back through
  // rack->contents.front(), and the "rack with one rig" case depends on it being there.
  inRack(rack, pc());

  // Movable floor items are expected to open with these two entries; `with` takes its first list
  // by value and appends the case's own labels after them, so the constant itself is never
  // changed.
  const Labels pickUp = {"Pick up", "Move all to garage"};
  auto with = [](Labels a, const Labels& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The seven colour entries an RGB fan shows before its other entries, in this exact order.
  const Labels rgb = {"RGB: set red color",   "RGB: set blue color",  "RGB: set yellow color", "RGB: set magenta color",
                      "RGB: set green color", "RGB: rotate rainbow", "RGB: chameleon cycle"};
  // One row per menu: the item targeted, the item passed as its holder (it comes back as the sub
  // item), the origin the menu is opened from, and the exact labels expected.
  struct Case {
    const char* what;
    Item* item;
    Item* parent;
    int origin;
    Labels expected;
  } cases[] = {
      {"garage rig", garageRig, nullptr, originStorage, {"Edit components", "Rename", "Sell", "Sell multiple", "Close"}},
      {"its part on the build screen", cpu, garageRig, originBuild, {"Rename", "Sell", "Close"}},
      {"the rig on the build screen", garageRig, nullptr, originBuild, {"Edit components", "Rename", "Sell", "Close"}},
      {"floor PC", floorRig, nullptr, originFacility,
       with(pickUp, {"Start it up", "Software and mining", "Edit components", "Rename", "Sell", "Close"})},
      {"rack with one rig", rack, nullptr, originFacility,
       with(pickUp, {"Start rigs", "Software and mining", "Rename", "Sell", "Close"})},
      {"a rig in the rack", rack->contents.front(), rack, originFacility,
       {"Start it up", "Software and mining", "Edit components", "Rename", "Sell", "Close"}},
      {"desk without PC", desk, nullptr, originFacility, with(pickUp, {"Rename", "Sell", "Software and mining", "Train employees", "Close"})},
      {"air conditioner", ac, nullptr, originFacility, with(pickUp, {"Start it up", "Rename", "Sell", "Close"})},
      {"RGB fan in the garage", fan, nullptr, originStorage, with(rgb, {"Rename", "Sell", "Sell multiple", "Close"})},
      {"RGB fan in the shop", shopFan, nullptr, originShop, with(rgb, {"Rename", "Close"})},
      {"from the software screen", floorRig, nullptr, originSoftware, {"Edit components", "Rename", "Close"}},
  };
  // Every case pops over the previous menu, so the test relies on each pop replacing all earlier
  // entries and targets rather than adding to them.
  for (const Case& c : cases) {
    world.popContextMenuForItem(c.item, c.parent, c.origin);
    EXPECT_EQ(labels(), c.expected) << c.what;
    EXPECT_EQ(world.contextMenu.getTargetItem(), c.item) << c.what;
    EXPECT_EQ(world.contextMenu.getTargetSubItem(), c.parent) << c.what;
    EXPECT_EQ(world.contextMenu.origin, c.origin) << c.what;
    // Fans are expected at picture scale 2 and every other item at 4, whatever the origin.
    EXPECT_EQ(world.contextMenu.pictureScale, c.item->object->type == itFAN ? 2 : 4) << c.what;
  }
}

// Checks the sale entry's side text and the two ways a sale or move is refused.
TEST_F(WorldMenu, SellShowsTheFullValueAndItsRefusals) {
  Item* rig = floorPC(1, 1);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  ContextMenuItem* sell = entry("Sell");
  ASSERT_NE(sell, nullptr);
  // The side text is the rig's full value at the current time, formatted in the local currency by
  // the same call the menu is expected to use.
  EXPECT_EQ(sell->sideText, world.globalState.getLocalAmountAsString(rig->getFullValueUSD(now())));
  EXPECT_FALSE(sell->isDisabled());

  // A door while nobody here can move doors: the skill text blocks the sale and both pick-up entries.
  Item* door = floorItem("door", 0, 8);
  world.popContextMenuForItem(door, nullptr, originFacility);
  // The refusal text is built from the advanced construction skill, so the expected string follows
  // any change to that skill's error text.
  const std::string skillText = getRequiredSkillErrorText(skillConstructionAdvanced);
  for (const char* label : {"Sell", "Pick up", "Move all to garage"}) {
    ASSERT_NE(entry(label), nullptr) << label;
    EXPECT_EQ(entry(label)->disabledReason, skillText) << label;
  }

  // In the jail: pick-up entries refused with the prison text, no sale.
  Facility* jail = world.getJail();
  world.globalState.setCurrentFacility(jail, true);
  // The jail's first existing item is used as the bed; at() throws if the jail starts with no
  // items.
  Item* bed = jail->items.at(0);
  world.popContextMenuForItem(bed, nullptr, originFacility);
  // In the jail the Sell entry is absent, not disabled, while both pick-up entries stay listed and
  // carry the prison text.
  EXPECT_EQ(labels(), (Labels{"Pick up", "Move all to garage", "Rename", "Close"}));
  EXPECT_EQ(entry("Pick up")->disabledReason, "Cannot move when in prison.");
  EXPECT_EQ(entry("Move all to garage")->disabledReason, "Cannot move when in prison.");
}

// A rig with another stacked above it in the rack may be neither sold nor opened; the rig on top
// may be sold.
TEST_F(WorldMenu, PartUnderAnotherCannotBeSoldOrOpened) {
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* lower = nullptr;
  Item* upper = nullptr;
  // stackedRigs fills both pointers; the assertion after it checks that `upper` really sits higher
  // (larger posH) before the menus are compared.
  stackedRigs(rack, lower, upper);
  ASSERT_GT(upper->posH, lower->posH);
  // The lower rig's menu is opened with the rack as its holder, as a rig inside a rack is.
  world.popContextMenuForItem(lower, rack, originFacility);
  EXPECT_EQ(entry("Sell")->disabledReason, "Cannot remove because of items stacked on top of it.");
  EXPECT_EQ(entry("Edit components")->disabledReason, "Cannot open because of items stacked on top of it.");
  world.popContextMenuForItem(upper, rack, originFacility);
  EXPECT_FALSE(entry("Sell")->isDisabled());
}

// Walks one rig through unpowered, powered and no-supply states, then an air conditioner fresh and
// worn out, popping the menu again after each change.
TEST_F(WorldMenu, PowerEntriesAndTheirReasons) {
  Item* rig = floorPC(1, 1);
  // Unpowered and startable: "Start it up" enabled, the software screen refused, editing allowed.
  world.popContextMenuForItem(rig, nullptr, originFacility);
  EXPECT_FALSE(entry("Start it up")->isDisabled());
  EXPECT_EQ(entry("Software and mining")->disabledReason, "It's powered down. Please start it up first.");
  EXPECT_FALSE(entry("Edit components")->isDisabled());

  // Powered: shut-down entry, the software entry opens, editing refused.
  world.changePowered(rig, rig, true, true);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  ASSERT_NE(entry("Shut it down"), nullptr);
  EXPECT_FALSE(entry("Software and mining")->isDisabled());
  EXPECT_EQ(entry("Edit components")->disabledReason, "It's powered up. Please shut it down first.");

  // No power supply: its text.
  world.changePowered(rig, rig, false, true);
  Item* psu = part(rig, itPSU);
  ASSERT_NE(psu, nullptr);
  // The returned unique_ptr owns the removed supply, keeping it alive to the end of the test.
  std::unique_ptr<Item> removed = rig->removeComponentWhichCannotBeInHeap(psu);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  EXPECT_EQ(entry("Start it up")->disabledReason, "No power supply. Please insert a power supply unit.");

  // An air conditioner: a power entry without children; worn out, it cannot start.
  Item* ac = floorItem("ac", 5, 5);
  world.popContextMenuForItem(ac, nullptr, originFacility);
  EXPECT_FALSE(entry("Start it up")->isDisabled());
  // A wear of 1.0 counts as worn out and disables the start entry that was enabled a moment
  // before.
  ac->wear = 1.0;
  world.popContextMenuForItem(ac, nullptr, originFacility);
  EXPECT_EQ(entry("Start it up")->disabledReason, "Worn out. Sell and get a new one");
}

// Side texts count rigs out of all rigs in the rack: with three rigs and only `a` running, two can
// start ("2 / 3"), one can shut down ("1 / 3") and one can run software ("1 / 3").
TEST_F(WorldMenu, RackCountsItsRigsAndNamesTheOneThatCannotStart) {
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* a = inRack(rack, pc());
  inRack(rack, pc());
  Item* c = inRack(rack, pc());
  c->name = "Rig C";
  // Passing the rack and rig `a` powers only `a`, which is what gives the counts above.
  world.changePowered(rack, a, true, true);
  world.popContextMenuForItem(rack, nullptr, originFacility);
  ASSERT_NE(entry("Start rigs"), nullptr);
  EXPECT_EQ(entry("Start rigs")->sideText, "2 / 3");
  EXPECT_FALSE(entry("Start rigs")->isDisabled());
  EXPECT_EQ(entry("Shut down rigs")->sideText, "1 / 3");
  EXPECT_EQ(entry("Software and mining")->sideText, "1 / 3");
  EXPECT_FALSE(entry("Software and mining")->isDisabled());
  EXPECT_EQ(world.contextMenu.footer, "Hint: You can click the computers in the image above to access them.");

  // With rig C's supply removed, "Start rigs" turns disabled and its reason is that rig's own
  // reason prefixed with its name, "Rig C: ...".
  std::unique_ptr<Item> psu = c->removeComponentWhichCannotBeInHeap(part(c, itPSU));
  ASSERT_NE(psu, nullptr);
  world.popContextMenuForItem(rack, nullptr, originFacility);
  EXPECT_EQ(entry("Start rigs")->disabledReason, "Rig C: No power supply. Please insert a power supply unit.");

  // All off: no shut-down entry; the software entry refused.
  world.changePowered(rack, rack, false, true);
  world.popContextMenuForItem(rack, nullptr, originFacility);
  EXPECT_EQ(entry("Shut down rigs"), nullptr);
  EXPECT_EQ(entry("Software and mining")->disabledReason, "All rigs are powered down. Start them up first.");

  // An empty rack has none of these and no footer.
  Item* empty = floorItem("rack2x1x45U", 8, 1);
  world.popContextMenuForItem(empty, nullptr, originFacility);
  EXPECT_EQ(labels(), (Labels{"Pick up", "Move all to garage", "Rename", "Sell", "Close"}));
  EXPECT_EQ(world.contextMenu.footer, "");
}

// A desk first without and then with a computer on it; the menu's entries switch from the desk's
// own to the computer's.
TEST_F(WorldMenu, DeskWithAComputer) {
  Item* desk = floorItem("deskred", 1, 5);
  world.popContextMenuForItem(desk, nullptr, originFacility);
  EXPECT_EQ(entry("Software and mining")->disabledReason, "No PC. Place a computer onto the desk first.");

  std::unique_ptr<Item> computer = pc();
  // The contents container's push_back hands back the raw pointer of the inserted computer, used
  // below to read its power state.
  Item* onDesk = desk->contents.push_back(std::move(computer));
  world.popContextMenuForItem(desk, nullptr, originFacility);
  EXPECT_EQ(world.contextMenu.footer, "Hint: You can click the computer in the image above to access it.");
  EXPECT_EQ(entry("Software and mining")->disabledReason, "PC is powered down. Start it up first.");
  ASSERT_NE(entry("Start up the computer"), nullptr);
  // After the click the menu is expected to be open and already rebuilt, since the shut-down entry
  // is found without popping it again.
  click("Start up the computer");
  EXPECT_TRUE(world.contextMenu.isVisible()) << "the power entry keeps the rebuilt menu open";
  EXPECT_GT(onDesk->getPowered(), 0);
  EXPECT_NE(entry("Shut down the computer"), nullptr);
  EXPECT_FALSE(entry("Software and mining")->isDisabled());
}

// The colour entries keep the mark on the current mode, and without the programmable fan
// technology only the two animated modes are refused.
TEST_F(WorldMenu, FanColoursFollowTheTechnologyAndMoveTheMark) {
  Item* fan = inGarage(make("fanRGB"));
  // Removing the technology from the company before the pop is what disables the rainbow and
  // chameleon entries.
  world.globalState.getCompanyTech().erase(techProgrammableFanRGB);
  world.popContextMenuForItem(fan, nullptr, originStorage);
  const std::string techText = "Required technology: " + getSkillName(techProgrammableFanRGB);
  // Each row gives the entry's label, the mark expected before any click (3 on the current mode, 1
  // on the others) and whether the technology text disables it.
  struct Row {
    const char* label;
    int mark;
    bool disabled;
  } rows[] = {
      {"RGB: set red color", 1, false},     {"RGB: set blue color", 3, false}, {"RGB: set yellow color", 1, false},
      {"RGB: set magenta color", 1, false}, {"RGB: set green color", 1, false}, {"RGB: rotate rainbow", 1, true},
      {"RGB: chameleon cycle", 1, true},
  };
  for (const Row& r : rows) {
    ContextMenuItem* e = entry(r.label);
    ASSERT_NE(e, nullptr) << r.label;
    EXPECT_EQ(e->mark, r.mark) << r.label << ": a fan never set shows blue (teal)";
    EXPECT_EQ(e->disabledReason, r.disabled ? techText : "") << r.label;
    EXPECT_EQ(e->leftSubText, "Set RGB fan color mode");
  }
  EXPECT_EQ(entry("RGB: chameleon cycle")->hoverMessage, "Slowly changes color");

  // Choosing red stores "red" in the fan's custom data, keeps the menu open and moves mark 3 from
  // blue to red in the rebuilt entries.
  click("RGB: set red color");
  EXPECT_TRUE(world.contextMenu.isVisible()) << "a colour keeps the menu open";
  EXPECT_EQ(fan->customData["fanRGB"], "red");
  EXPECT_EQ(entry("RGB: set red color")->mark, 3);
  EXPECT_EQ(entry("RGB: set blue color")->mark, 1);

  click("RGB: rotate rainbow");  // refused: runs nothing
  EXPECT_EQ(fan->customData["fanRGB"], "red");
}

// A power click rebuilds the menu where it stands: its position is kept and the entries are made
// anew.
TEST_F(WorldMenu, PowerEntryRebuildsInPlace) {
  Item* rig = floorPC(1, 1);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  // Moving the menu by hand lets the test see whether the rebuild resets the position.
  world.contextMenu.x = 321;
  world.contextMenu.y = 123;
  entry("Sell")->label = "Are you sure?";  // a pending confirmation is dropped by the rebuild
  click("Start it up");
  EXPECT_TRUE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.x, 321);
  EXPECT_EQ(world.contextMenu.y, 123);
  EXPECT_NE(entry("Shut it down"), nullptr);
  // Finding "Sell" again shows that the rebuild restored the label changed above.
  EXPECT_NE(entry("Sell"), nullptr);
  EXPECT_GT(rig->getPowered(), 0);
  // The facility's mining power goes up with the rig and back to zero when it shuts down; the
  // second check allows 1e-9 because the sum is floating point.
  EXPECT_GT(facility->mining.kW, 0) << "switching on adds the rig's power to the facility";
  click("Shut it down");
  EXPECT_EQ(rig->getPowered(), 0);
  EXPECT_NEAR(facility->mining.kW, 0, 1e-9);
}

// Renaming opens a text input prefilled with the current name; saving empty text keeps the old
// name, and saving after the item is sold writes nothing.
TEST_F(WorldMenu, RenameKeepsTheOldNameWhenEmpty) {
  Item* rig = floorPC(1, 1);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  click("Rename");
  EXPECT_TRUE(world.contextMenu.isVisible()) << "the menu stays behind the entry";
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.text, "Rig");
  EXPECT_EQ(world.textInput.prompt, "Enter a new name:");

  // An empty name is ignored on save, so the rig stays "Rig".
  world.textInput.text = "";
  world.textInput.save();
  EXPECT_EQ(rig->name, "Rig");
  // The menu is popped again because each rename needs a fresh entry click to open the input.
  world.popContextMenuForItem(rig, nullptr, originFacility);
  click("Rename");
  world.textInput.text = "Miner one";
  world.textInput.save();
  EXPECT_EQ(rig->name, "Miner one");

  // The item sold while its rename entry is open: accepting writes nothing.
  world.popContextMenuForItem(rig, nullptr, originFacility);
  click("Rename");
  // The first click on Sell turns its label into the confirmation, and the second click on that
  // label sells the rig while the rename input is still active.
  click("Sell");
  click("Are you sure?");
  world.textInput.text = "Ghost";
  world.textInput.save();  // ASan: no write into the sold item
  // Saving after the sale closes the input without renaming anything.
  EXPECT_FALSE(world.textInput.active);
}

// Editing components from storage closes the menu and shows the garage's build tab with the rig
// loaded.
TEST_F(WorldMenu, EditComponentsOpensTheGarageBuildScreen) {
  Item* rig = inGarage(pc());
  world.popContextMenuForItem(rig, nullptr, originStorage);
  click("Edit components");
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_EQ(garage().build.getCurrentItem(), rig);
  EXPECT_TRUE(garage().build.isActiveTab(buildTabBuild));
  EXPECT_TRUE(garage().isVisible());
}

// Passing the rig as its own holder stores a null sub item, and the menu then shows the rig's
// floor entries, starting with "Pick up".
TEST_F(WorldMenu, AFloorItemNamedAsItsOwnHolderHasNone) {
  Item* rig = floorPC(1, 1);
  world.popContextMenuForItem(rig, rig, originFacility);
  EXPECT_EQ(world.contextMenu.getTargetSubItem(), nullptr);
  EXPECT_EQ(labels().front(), "Pick up");
}
