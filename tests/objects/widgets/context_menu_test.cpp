// Context menu: entries by index, radio marks, layout numbers and the item's life while the menu is open.
#include "objects/widgets/ContextMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A mark of 0 means the entry has no mark; the side text is an optional second column.
ContextMenuItem entry(const std::string& label, int mark = 0, const std::string& side = "") {
  ContextMenuItem e;
  e.label = label;
  e.mark = mark;
  e.sideText = side;
  return e;
}

// Fixes the mark column at 14 pixels and the title at 20 unless a case changes it, so the layout
// numbers below can be traced by hand.
MenuMeasures measures(const std::vector<MenuEntryMeasure>& entries, int titleHeight = 20) {
  MenuMeasures m;
  m.markWidth = 14;
  m.titleHeight = titleHeight;
  m.entries = entries;
  return m;
}
}  // namespace

// A menu counts as visible once it has an entry. getItem answers nullptr for indices out of range,
// and a new menu's mouseEntry points at no entry.
TEST(ContextMenu, EntriesByIndex) {
  ContextMenu menu;
  EXPECT_FALSE(menu.isVisible());
  menu.addItem(entry("a"));
  menu.addItem(entry("b"));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.getItem(-1), nullptr);
  EXPECT_EQ(menu.getItem(2), nullptr);
  EXPECT_EQ(menu.getItem(1)->label, "b");
  EXPECT_EQ(menu.getLastItem()->label, "b");
  EXPECT_EQ(menu.getMouseItem(), nullptr);
  menu.mouseEntry = 0;
  EXPECT_EQ(menu.getMouseItem()->label, "a");
  EXPECT_TRUE(menu.close());
  EXPECT_FALSE(menu.isVisible());
}

TEST(ContextMenu, RadioSelection) {
  struct Case {
    int mouseEntry;
    std::vector<int> before;
    std::vector<int> after;
  };
  // The hovered entry with mark 1 takes the 3, and the old 3 drops to 1. With no hovered entry, or
  // a hovered unmarked one, every 3 drops to 1. Hovering the entry that already has 3 changes
  // nothing, and a mark of 0 stays 0.
  const Case cases[] = {
      {1, {3, 1, 1, 0}, {1, 3, 1, 0}},
      {-1, {3, 1, 3, 0}, {1, 1, 1, 0}},
      {3, {3, 1, 1, 0}, {1, 1, 1, 0}},  // on an entry without a mark: the choice is cleared
      {0, {3, 1, 1, 0}, {3, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    ContextMenu menu;
    for (int m : c.before) menu.addItem(entry("x", m));
    menu.mouseEntry = c.mouseEntry;
    menu.updateRadioSelection();
    std::vector<int> marks;
    for (const auto& e : menu.entries) marks.push_back(e.mark);
    EXPECT_EQ(marks, c.after);
  }
}

TEST(ContextMenu, LayoutNumbers) {
  struct Case {
    const char* what;
    std::vector<ContextMenuItem> entries;
    std::vector<MenuEntryMeasure> sizes;
    int x, y, pictureHeight;
    int rowWidth, rowHeight, menuWidth, menuHeight, menuX, menuY;
  };
  // Traced for "short labels": the row is 292 wide, the least width in these cases, and its height
  // is the tallest label, 18, plus 10. The menu is the row plus 34 wide, and each row adds its
  // height plus 1. A mark adds its 14-pixel column (265 + 14 + 20), and side text adds its width
  // plus 1 (200 + 80 + 1 + 20). A 272-high picture turns the total of 76 into 349. The menu is
  // then pushed 5 pixels inside the 1000 by 691 screen.
  const Case cases[] = {
      {"short labels", {entry("a"), entry("b")}, {{true, 40, 16, 0}, {true, 50, 18, 0}}, 100, 100, -1,
       292, 28, 326, 10 + 4 + 1 + 20 + 2 * 29 + 15 - 1, 100, 100},
      {"mark column only for the marked entry", {entry("a", 1), entry("b")}, {{true, 265, 16, 0}, {true, 265, 16, 0}},
       100, 100, -1, 279 + 20, 26, 279 + 20 + 34, 10 + 4 + 1 + 20 + 2 * 27 + 15 - 1, 100, 100},
      {"side text reserves its width and a pixel", {entry("a", 0, "5")}, {{true, 200, 16, 80}}, 100, 100, -1,
       281 + 20, 26, 281 + 54, 10 + 4 + 1 + 20 + 27 + 15 - 1, 100, 100},
      {"missing label text measures 0", {entry("a")}, {{false, 999, 99, 0}}, 100, 100, -1, 292, 10, 326,
       10 + 4 + 1 + 20 + 11 + 15 - 1, 100, 100},
      {"picture adds its height", {entry("a")}, {{true, 40, 16, 0}}, 100, 100, 272, 292, 26, 326,
       10 + 4 + 1 + 20 + 27 + 15 + 272, 100, 100},
      {"moved in from the top left", {entry("a")}, {{true, 40, 16, 0}}, 2, -7, -1, 292, 26, 326, 76, 5, 5},
      {"moved in from the right edge", {entry("a")}, {{true, 40, 16, 0}}, 900, 100, -1, 292, 26, 326, 76, 1000 - 326 - 5,
       100},
      {"moved up from the bottom", {entry("a")}, {{true, 40, 16, 0}}, 100, 650, -1, 292, 26, 326, 76, 100,
       691 - 76 - 5},
  };
  for (const Case& c : cases) {
    ContextMenu menu;
    for (const auto& e : c.entries) menu.addItem(e);
    menu.x = c.x;
    menu.y = c.y;
    // A picture height of -1 means no picture; the last two arguments are the screen size the menu
    // is kept within.
    menu.computeFromMeasures(measures(c.sizes), c.pictureHeight, 1000, 691);
    EXPECT_EQ(menu.rowWidth, c.rowWidth) << c.what;
    EXPECT_EQ(menu.rowHeight, c.rowHeight) << c.what;
    EXPECT_EQ(menu.menuWidth, c.menuWidth) << c.what;
    EXPECT_EQ(menu.menuHeight, c.menuHeight) << c.what;
    EXPECT_EQ(menu.menuX, c.menuX) << c.what;
    EXPECT_EQ(menu.menuY, c.menuY) << c.what;
  }
}

TEST(ContextMenu, FooterAddsItsHeightAndAMargin) {
  ContextMenu menu;
  menu.addItem(entry("a"));
  MenuMeasures m = measures({{true, 40, 16, 0}});
  menu.computeFromMeasures(m, -1, 1000, 1000);
  const int without = menu.menuHeight;
  m.hasFooter = true;
  m.footerHeight = 30;
  menu.computeFromMeasures(m, -1, 1000, 1000);
  // A 30-pixel footer adds 45: its own height plus a 15-pixel margin.
  EXPECT_EQ(menu.menuHeight, without + 45);
}

TEST(ContextMenu, ItemDeletedWhileOpen) {
  struct FakeItem {
    LifeToken token;
    std::string name = "Rig";
  };
  ContextMenu menu;
  auto thing = std::make_unique<FakeItem>();
  Item* asItem = reinterpret_cast<Item*>(thing.get());  // only compared, never read through this type
  int reads = 0;
  // The reader supplies the item's name; reads counts how often the menu consults the live item.
  menu.setItem(asItem, nullptr, thing->token, [&reads](const Item&) {
    ++reads;
    return std::string("Rig");
  });
  menu.addItem(entry("Sell"));
  EXPECT_EQ(menu.getTargetItem(), asItem);
  // Computing the layout reads the name once while the item is alive.
  menu.compute(nullptr, 1000, 1000);
  EXPECT_EQ(reads, 1);

  // The rule: the deleter closes the menu first.
  EXPECT_FALSE(menu.forgetItem(nullptr));
  // forgetItem answers true only for the item the menu targets, and then closes the menu and drops
  // the target. nullptr matches nothing.
  EXPECT_TRUE(menu.forgetItem(asItem));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.getTargetItem(), nullptr);
  thing.reset();

  // Forgetting the call: the menu finds out through the token and never reads the item.
  thing = std::make_unique<FakeItem>();
  asItem = reinterpret_cast<Item*>(thing.get());
  menu.setItem(asItem, asItem, thing->token, [&reads](const Item&) {
    ++reads;
    return std::string("Rig");
  });
  menu.addItem(entry("Sell"));
  // The item goes without forgetItem, so only its expired token tells the menu.
  thing.reset();
  reads = 0;
  // compute sees the expired token before reading the name, closes the menu and also drops the
  // sub-item.
  menu.compute(nullptr, 1000, 1000);
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.getTargetSubItem(), nullptr);
}
