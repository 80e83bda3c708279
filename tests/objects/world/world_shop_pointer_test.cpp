// The shop, garage and build panels' pointer handling: hints per region, what a left or right click does, refusals.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/BuildSlots.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/story/Challenge.h"
#include "objects/widgets/ContextMenu.h"
#include "../shop/ShopCounts.h"

using namespace world_test;

namespace {

// Fixture that drives the shop window's pointer handlers directly: each test sets the hover state
// the drawing would leave, then calls a handler with button 0 for the hover pass (hints only) and
// 1 or 2 for a left or right click.
class WorldShopPointer : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    // An exchange rate of 1 keeps the rate from scaling any price the tests read.
    world.globalState.finance.exchangeRate = 1;
    // An empty cart lets the later counts of cart lines see only what each test adds.
    world.globalState.cart->clear();
  }
  Shop& shop() { return *world.globalState.shop; }
  Shop& garage() { return *world.globalState.garage; }
  Cart& cart() { return *world.globalState.cart; }
  // What the drawing leaves for the pointer handling.
  ShopHover& hover(Shop& panel) { return world.shopWindow.hoverOf(panel); }
  CartHover& cartHover() { return world.shopWindow.cartHover(); }
  MouseActionHints& hints() { return world.mouseHints; }
  ManipulatedObject& hand() { return world.manipulatedObject; }
  // A missing key records a non-fatal failure naming it but still returns, so the test goes on.
  Object* type(const std::string& key) {
    Object* found = world.registry.get(key);
    EXPECT_NE(found, nullptr) << key;
    return found;
  }
  // The first catalogue item of the type in the shop.
  Item* shopItem(const std::string& key) {
    Object* wanted = type(key);
    // Sections are scanned in map order and the first item of the wanted type wins; on no match
    // the failure is recorded and null returned.
    for (auto& [section, items] : shop().sections)
      for (Item* item : items)
        if (item->object == wanted) return item;
    ADD_FAILURE() << key << " is not in the shop";
    return nullptr;
  }
  // The first catalogue item of a parts tab in the shop.
  Item* shopPart(int itemType) {
    // The side tab index is the item type's offset from itCaseFrame, so itCaseFrame itself is tab
    // 0 and each following type the next tab.
    std::vector<Item*> items = shop().getItems(topTabComponents, itemType - itCaseFrame);
    if (items.empty()) ADD_FAILURE() << "no parts of type " << itemType << " in the shop";
    return items.empty() ? nullptr : items[0];
  }
  // Each call adds a new catalogue item of the type to the garage and returns the pointer addItem
  // hands back.
  Item* garageItem(const std::string& key) { return garage().addItem(Shop::makeCatalogueItem(*type(key)), false); }
  void clearHints() {
    world.mouseHints.clear();
    // Resetting pulseScale to 1 lets tests tell a pulse a click started (kPulseStart) from none.
    world.mouseHints.pulseScale = 1.0f;
  }
  // The shop open with the pointer over its list (what the drawing leaves for the handler).
  void overShopList(Item* item) {
    shop().showBuildAndCart();
    // The build panel's hover is reset so a side-panel hover left by an earlier case cannot take
    // the click; a null item means over the list but over no item.
    hover(shop()).build.reset();
    hover(shop()).setMouseInside(true);
    hover(shop()).setHoveredItem(shop(), item);
  }
  // The pointer is outside the item list but inside the panel's build area, which routes clicks to
  // the build or cart tab.
  void overSidePanel(Shop& panel) {
    panel.showBuildAndCart();
    hover(panel).setMouseInside(false);
    hover(panel).build.reset();
    hover(panel).build.mouseInside = true;
  }
  // A button with no hint gives an empty string rather than throwing from at, so tests compare
  // with "" to mean not offered.
  std::string verb(int input) { return hints().actionVerbs.count(input) ? hints().actionVerbs.at(input) : std::string(); }
};

}  // namespace

// Parts (CPU, GPU) switch to or keep the build tab when taken; a case or a desk switches to the
// cart tab.
TEST_F(WorldShopPointer, TakingFromTheShopListGivesTheHandAPricedCopy) {
  struct Case {
    const char* key;  // a shop item, or the first part of the tab
    int itemType;
    const char* message;
    int tabAfter;  // a part leaves the build tab, anything else shows the cart
  } cases[] = {
      {"CPU", itCPU, "Pick up and move onto the cart to buy it, or onto the build tab to set up a rig.", buildTabBuild},
      {"GPU", itGPU, "Pick up and move onto the cart to buy it, or onto the build tab to set up a rig.", buildTabBuild},
      {"caseBlack", 0, "Pick up and move onto the cart to buy it.", buildTabCart},
      {"desk", 0, "Pick up and move onto the cart to buy it.", buildTabCart},
  };
  for (const Case& c : cases) {
    Item* sample = c.itemType ? shopPart(c.itemType) : shopItem(c.key);
    ASSERT_NE(sample, nullptr);
    // The sample's price is zeroed so the positive price checked on the copy shows it was priced
    // anew, not copied from the sample.
    sample->price = 0;
    hand().reset();
    overShopList(sample);
    // The build tab is made active before each case so tabAfter shows only what the pick-up
    // changed.
    shop().build.setActive(buildTabBuild);
    clearHints();
    world.shopWindow.onShopPointer(0, context());
    EXPECT_EQ(hints().titlePart1, "Shop") << c.key;
    EXPECT_EQ(hints().titlePart3, sample->name) << c.key;
    EXPECT_EQ(verb(hintLeftButton), "Pick up") << c.key;
    EXPECT_EQ(hints().message, c.message) << c.key;
    EXPECT_EQ(hand().get(), nullptr) << c.key << ": the hover pass takes nothing";

    world.shopWindow.onShopPointer(1, context());
    Item* held = hand().get();
    ASSERT_NE(held, nullptr) << c.key;
    // The hand must hold a new item it owns, while the shop's own catalogue item stays where it
    // was.
    EXPECT_NE(held, sample) << c.key << ": the hand holds a copy";
    EXPECT_EQ(hand().ownedCopy.get(), held) << c.key << ": the copy belongs to the hand";
    EXPECT_EQ(hand().source, heldFromShop) << c.key;
    EXPECT_EQ(held->object, sample->object) << c.key;
    EXPECT_GT(held->price, 0) << c.key << ": priced at today's price";
    EXPECT_EQ(c.itemType ? shopPart(c.itemType) : shopItem(c.key), sample) << c.key << ": the shop keeps its item";
    EXPECT_EQ(shop().build.activeTab, c.tabAfter) << c.key;
  }
}

TEST_F(WorldShopPointer, HandingBackToTheShopList) {
  // A shop copy: dropped, whatever it was.
  Item* sample = shopPart(itGPU);
  // The hand holds a shop copy and the pointer is over the list with no item under it, the case
  // for a cancelled purchase.
  hand().takeShopCopy(*sample);
  overShopList(nullptr);
  clearHints();
  world.shopWindow.onShopPointer(0, context());
  EXPECT_EQ(hints().titlePart1, sample->name);
  EXPECT_EQ(hints().titlePart3, "Shop");
  EXPECT_EQ(verb(hintLeftButton), "Cancel purchase");
  EXPECT_EQ(hints().message, "Move onto the cart to buy it. Move onto the build screen to set up a rig.");
  ASSERT_NE(hand().get(), nullptr);
  world.shopWindow.onShopPointer(1, context());
  EXPECT_EQ(hand().get(), nullptr);

  // A part taken out of the rig on the shop's build screen leaves the rig.
  BuildPC& build = shop().build;
  build.setCurrentItem(shopItem("caseBlack"), nullptr, originShop);
  Item* rig = build.getCurrentItem();
  // push_back returns the stored pointer, so part is the GPU now inside the rig.
  Item* part = rig->contents.push_back(std::make_unique<Item>(type("gpu-1060")));
  hand().setItemSubitem(part, nullptr);
  hand().source = heldFromBuild;
  // sourceParent tells the drop which rig the part came out of, so handing it to the shop removes
  // it from that rig's contents.
  hand().sourceParent = rig;
  world.shopWindow.onShopPointer(1, context());
  EXPECT_TRUE(rig->contents.empty());
  EXPECT_EQ(hand().get(), nullptr);

  // A bought item is never lost by handing it to the shop: it stays in the garage.
  Item* bought = garageItem("gpu-1060");
  // The garage count is taken after the item is added, so an unchanged count means the item went
  // back rather than being deleted.
  const int before = itemsIn(garage());
  hand().takeItem(bought, heldFromGarage);
  world.shopWindow.onShopPointer(1, context());
  EXPECT_EQ(hand().get(), nullptr);
  EXPECT_EQ(itemsIn(garage()), before);
}

TEST_F(WorldShopPointer, SectionAndSubsectionTabs) {
  struct Case {
    const char* what;
    int top;
    int side;
    int hoveredTop;
    int hoveredSide;
    int topAfter;
    int sideAfter;
    // A value of -1 means nothing hovered in that row; offered says whether the hover pass shows
    // "Switch tab".
    bool offered;
  } cases[] = {
      {"another section", topTabComponents, 2, topTabFurniture, -1, topTabFurniture, 2, true},
      {"the current section", topTabFurniture, 2, topTabFurniture, -1, topTabFurniture, 2, false},
      {"a subsection in section 0", topTabComponents, 2, -1, 5, topTabComponents, 5, true},
      {"the current subsection", topTabComponents, 2, -1, 2, topTabComponents, 2, false},
      {"a subsection in another section", topTabInfrastructure, 2, -1, 5, topTabInfrastructure, 2, false},
  };
  for (const Case& c : cases) {
    // Only the click (button 1) may change tabs; the hover pass must leave topTab and sideTab as
    // set. For example, the third case starts at side tab 2, hovers side tab 5, and ends on 5 only
    // after the click.
    for (int button : {0, 1}) {
      overShopList(nullptr);
      shop().topTab = c.top;
      shop().sideTab = c.side;
      hover(shop()).hoveredTopTab = c.hoveredTop;
      hover(shop()).hoveredSideTab = c.hoveredSide;
      clearHints();
      // The handler reports the event as taken in every case, whether or not a tab changes.
      EXPECT_TRUE(world.shopWindow.onShopPointer(button, context()));
      EXPECT_EQ(verb(hintLeftButton), c.offered ? "Switch tab" : "") << c.what;
      EXPECT_EQ(shop().topTab, button == 1 ? c.topAfter : c.top) << c.what << " button " << button;
      EXPECT_EQ(shop().sideTab, button == 1 ? c.sideAfter : c.side) << c.what << " button " << button;
    }
  }
  // The title names the tab the click goes to.
  overShopList(nullptr);
  shop().topTab = topTabComponents;
  hover(shop()).hoveredTopTab = topTabRecent;
  clearHints();
  world.shopWindow.onShopPointer(0, context());
  // Hovering the recent-items tab while on components titles the hint with the tab the click would
  // open.
  EXPECT_EQ(hints().titlePart1, "Recent items");
}

TEST_F(WorldShopPointer, FanNoticeAndOpenShopFromTheGarage) {
  overShopList(nullptr);
  hover(shop()).fanNoticeHovered = true;
  world.shopWindow.onShopPointer(0, context());
  // The hover pass must not mark the fan notice as shown; only the click sets shownFanHint.
  EXPECT_FALSE(shop().shownFanHint);
  world.shopWindow.onShopPointer(1, context());
  EXPECT_TRUE(shop().shownFanHint);

  // The shop is closed first so its visibility after the click comes from the garage's buy button.
  shop().close();
  garage().showBuildAndCart();
  garage().topTab = topTabComponents;
  garage().sideTab = 3;
  hover(garage()).buyButtonHovered = true;
  clearHints();
  world.shopWindow.onStoragePointer(0, context());
  EXPECT_EQ(verb(hintLeftButton), "Open shop");
  EXPECT_EQ(hints().message, "Opens the same section in the shop");
  EXPECT_FALSE(shop().isVisible());
  world.shopWindow.onStoragePointer(1, context());
  EXPECT_TRUE(shop().isVisible());
  // The shop opens on the garage's current top and side tab, here components and side tab 3.
  EXPECT_EQ(shop().topTab, topTabComponents);
  EXPECT_EQ(shop().sideTab, 3);
}

TEST_F(WorldShopPointer, TheScreenTakesClicksOutsideItsPanelsAndSwitchesSideTabs) {
  shop().showBuildAndCart();
  hover(shop()).setMouseInside(false);
  hover(shop()).build.reset();
  shop().build.setActive(buildTabBuild);
  hand().takeShopCopy(*shopPart(itGPU));
  clearHints();
  // A click with the pointer neither in the list nor in the build area is still reported as taken
  // but leaves the held copy and the hints untouched.
  EXPECT_TRUE(world.shopWindow.onShopPointer(1, context()));
  EXPECT_NE(hand().get(), nullptr) << "a click beside the panels does nothing";
  EXPECT_TRUE(hints().message.empty());

  overSidePanel(shop());
  // Over the cart tab, the hover offers "Switch tab" while the build tab stays active until the
  // click.
  hover(shop()).build.hoveredTab = buildTabCart;
  world.shopWindow.onShopPointer(0, context());
  EXPECT_EQ(verb(hintLeftButton), "Switch tab");
  EXPECT_TRUE(shop().build.isActiveTab(buildTabBuild));
  world.shopWindow.onShopPointer(1, context());
  EXPECT_TRUE(shop().build.isActiveTab(buildTabCart));

  // With the cart showing, the held part goes into the cart.
  hover(shop()).build.hoveredTab = buildTabHidden;
  world.shopWindow.onShopPointer(1, context());
  ASSERT_EQ(cart().getLines().size(), 1u);
  EXPECT_EQ(hand().get(), nullptr);
}

TEST_F(WorldShopPointer, GarageCloseButtonItemsAndHeldThings) {
  garage().showBuildAndCart();
  garage().build.close();
  hover(garage()).setMouseInside(true);

  // The close button closes the garage; what is held stays held.
  auto& close = world.shopWindow.widgets.garage.closeButton;
  // A button in BUTTON_HOVER state is what the handler reads as the pointer on the garage's close
  // button.
  close = std::make_unique<Button>();
  close->state = BUTTON_HOVER;
  Item* gpu = garageItem("gpu-1060");
  hand().takeItem(gpu, heldFromGarage);
  clearHints();
  world.shopWindow.onStoragePointer(0, context());
  EXPECT_EQ(verb(hintLeftButton), "Close");
  EXPECT_EQ(hints().message, "Close the garage screen.");
  EXPECT_TRUE(garage().isVisible());
  world.shopWindow.onStoragePointer(1, context());
  EXPECT_FALSE(garage().isVisible());
  // Closing the garage does not drop the held GPU: the hand still has the same pointer.
  EXPECT_EQ(hand().get(), gpu);
  close->state = BUTTON_IDLE;
  // The button goes back to idle and the garage reopens so the next clicks reach the held item,
  // not the close button.
  garage().showBuildAndCart();

  // Held: a part cannot be turned over the garage, a desk can.
  clearHints();
  world.shopWindow.onStoragePointer(0, context());
  EXPECT_EQ(hints().titlePart1, gpu->getNameAndWear(world.globalState.datum));
  EXPECT_NE(verb(hintRightButton), "Rotate");
  // Button 2 is the right click; a held part keeps its rotation because no rotate is offered for
  // it.
  const int turned = hand().rotation;
  world.shopWindow.onStoragePointer(2, context());
  EXPECT_EQ(hand().rotation, turned);
  Item* desk = garageItem("desk");
  hand().reset();
  hand().takeItem(desk, heldFromGarage);
  clearHints();
  world.shopWindow.onStoragePointer(0, context());
  EXPECT_EQ(verb(hintRightButton), "Rotate");
  world.shopWindow.onStoragePointer(2, context());
  // A held desk turns: its rotation now differs from the orientation the desk item has.
  EXPECT_NE(hand().rotation, desk->ori);
  hand().reset();

  // Taking a part opens the build tab first; taking a desk with the build tab open closes it.
  hover(garage()).setHoveredItem(garage(), gpu);
  clearHints();
  world.shopWindow.onStoragePointer(0, context());
  EXPECT_EQ(hints().titlePart1, "Garage");
  EXPECT_EQ(hints().titlePart3, gpu->getNameAndWear(world.globalState.datum));
  EXPECT_EQ(verb(hintLeftButton), "Pick up");
  EXPECT_FALSE(verb(hintRightButton).empty());
  // Taking a part opens the build tab only on the click, never on the hover pass.
  EXPECT_FALSE(garage().build.isVisible()) << "the hover pass changes nothing";
  world.shopWindow.onStoragePointer(1, context());
  EXPECT_TRUE(garage().build.isActiveTab(buildTabBuild));
  EXPECT_EQ(hand().get(), gpu);
  EXPECT_EQ(hand().source, heldFromGarage);
  hand().reset();
  hover(garage()).setHoveredItem(garage(), desk);
  // Picking a desk while the build tab is open closes the build panel.
  world.shopWindow.onStoragePointer(1, context());
  EXPECT_FALSE(garage().build.isVisible());
  EXPECT_EQ(hand().get(), desk);
  hand().reset();

  // A case leaves the build tab as it is.
  garage().build.setActive(buildTabBuild);
  // A case picked with the build tab open leaves that tab active.
  hover(garage()).setHoveredItem(garage(), garageItem("caseBlack"));
  world.shopWindow.onStoragePointer(1, context());
  EXPECT_TRUE(garage().build.isActiveTab(buildTabBuild));
}

TEST_F(WorldShopPointer, BuildActionButtonInTheShop) {
  overSidePanel(shop());
  BuildPC& build = shop().build;
  build.setActive(buildTabBuild);
  build.clearCurrentItem();
  hover(shop()).build.actionButtonHovered = true;
  clearHints();
  world.shopWindow.onShopPointer(0, context());
  // With no rig on the screen the action button explains why it cannot act, emphasised but without
  // a pulse until clicked.
  EXPECT_EQ(hints().message, "Create a mining rig first.");
  EXPECT_TRUE(hints().emphasised);
  EXPECT_FLOAT_EQ(hints().pulseScale, 1.0f) << "no pulse on the hover pass";
  world.shopWindow.onShopPointer(1, context());
  // The click starts the pulse at kPulseStart and adds nothing to the cart.
  EXPECT_FLOAT_EQ(hints().pulseScale, MouseActionHints::kPulseStart);
  EXPECT_TRUE(cart().empty());

  build.setCurrentItem(shopItem("caseBlack"), nullptr, originShop);
  Item* rig = build.getCurrentItem();
  world.shopWindow.onShopPointer(1, context());
  ASSERT_EQ(cart().getLines().size(), 1u);
  // The cart line holds the same rig pointer the screen had; the screen is then empty and the cart
  // tab shown.
  EXPECT_EQ(cart().getLines()[0]->getItem(), rig) << "the cart line takes over the screen's rig";
  EXPECT_EQ(build.getCurrentItem(), nullptr);
  EXPECT_TRUE(build.isActiveTab(buildTabCart));
}

TEST_F(WorldShopPointer, LiftingTheRigOffTheBuildScreen) {
  // In the shop the hand owns the lifted rig; it can go into the cart or back onto the screen.
  overSidePanel(shop());
  BuildPC& build = shop().build;
  build.setActive(buildTabBuild);
  build.setCurrentItem(shopItem("caseBlack"), nullptr, originShop);
  Item* rig = build.getCurrentItem();
  hover(shop()).build.itemSquareHovered = true;
  clearHints();
  world.shopWindow.onShopPointer(0, context());
  EXPECT_EQ(verb(hintLeftButton), "Pick up");
  world.shopWindow.onShopPointer(1, context());
  EXPECT_EQ(hand().get(), rig);
  // In the shop the hand owns the lifted rig through ownedCopy, and the build screen is emptied
  // but stays open.
  EXPECT_EQ(hand().ownedCopy.get(), rig);
  EXPECT_EQ(hand().source, heldFromBuild);
  EXPECT_EQ(build.getCurrentItem(), nullptr);
  EXPECT_TRUE(build.isActiveTab(buildTabBuild)) << "the shop's screen stays open";

  hover(shop()).build.itemSquareHovered = false;
  // With the item square not hovered, the drop lands back on the screen; only the type is checked,
  // not the pointer.
  world.shopWindow.onShopPointer(1, context());
  ASSERT_NE(build.getCurrentItem(), nullptr) << "dropped back onto the screen";
  EXPECT_EQ(build.getCurrentItem()->object, type("caseBlack"));
  EXPECT_EQ(hand().get(), nullptr);

  hover(shop()).build.itemSquareHovered = true;
  // The rig is lifted again, the cart tab made active, and the drop becomes the single cart line.
  world.shopWindow.onShopPointer(1, context());
  build.setActive(buildTabCart);
  hover(shop()).build.itemSquareHovered = false;
  world.shopWindow.onShopPointer(1, context());
  ASSERT_EQ(cart().getLines().size(), 1u);
  EXPECT_EQ(cart().getLines()[0]->getItem()->object, type("caseBlack"));
  EXPECT_EQ(hand().get(), nullptr);

  // In the garage the rig is the garage's own: the hand takes it as it came, and the screen closes.
  Item* bought = garageItem("caseBlack");
  overSidePanel(garage());
  garage().build.setActive(buildTabBuild);
  garage().build.setCurrentItem(bought, nullptr, originStorage);
  hover(garage()).build.itemSquareHovered = true;
  // The garage's build pointer is called directly; the hand takes the garage's own item with no
  // ownedCopy, and the screen closes.
  world.shopWindow.onBuildPointer(&garage(), &garage().build, 1, context());
  EXPECT_EQ(hand().get(), bought);
  EXPECT_EQ(hand().ownedCopy.get(), nullptr);
  EXPECT_EQ(hand().source, heldFromGarage);
  EXPECT_FALSE(garage().build.isVisible());

  // The garage's DONE button closes the screen and stamps the rig.
  hand().reset();
  garage().build.setActive(buildTabBuild);
  garage().build.setCurrentItem(bought, nullptr, originStorage);
  hover(garage()).build.itemSquareHovered = false;
  hover(garage()).build.actionButtonHovered = true;
  // With the effect clock at 100, the DONE click stamps highlightUntil at 105, five past the
  // clock.
  world.globalState.effectClock = 100;
  clearHints();
  world.shopWindow.onBuildPointer(&garage(), &garage().build, 0, context());
  EXPECT_EQ(verb(hintLeftButton), "Close");
  world.shopWindow.onBuildPointer(&garage(), &garage().build, 1, context());
  EXPECT_FALSE(garage().build.isVisible());
  EXPECT_DOUBLE_EQ(bought->highlightUntil, 105);
}

TEST_F(WorldShopPointer, CartQuantityEntry) {
  auto item = std::make_unique<Item>(type("fanRed"));
  item->price = 10;
  cart().addItem(std::move(item));
  // Funds of 1000 against a price of 10: the 12 accepted below come to 120.
  world.globalState.finance.usd = 1000;
  cartHover().reset();
  cartHover().hoveredLine = 0;
  world.shopWindow.onCartPointer(&cart(), 0, context());
  EXPECT_FALSE(world.textInput.active) << "the hover pass opens nothing";
  world.shopWindow.onCartPointer(&cart(), 1, context());
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.prompt, "Enter quantity");
  // The quantity entry opens empty, unlike "Sell multiple" in the garage, which fills in the
  // count.
  EXPECT_TRUE(world.textInput.text.empty());
  world.textInput.onAccept("12");
  EXPECT_EQ(cart().getLines()[0]->count, 12);
  world.textInput.onAccept("abc");
  // Neither text that is no number nor a value past the 32-bit range changes the count, which
  // stays 12.
  world.textInput.onAccept("4294967297");
  EXPECT_EQ(cart().getLines()[0]->count, 12);
  // The line went while the entry was open: the number lands nowhere.
  cart().clear();
  world.textInput.onAccept("3");
  EXPECT_TRUE(cart().empty());
}

// A right click on a part in a rig's slot: its menu (origin Build) in the garage; in the shop only an RGB fan has
// one ("Set fan colors"), any other part none.
TEST_F(WorldShopPointer, RightClickOnAPartInASlot) {
  Object* caseType = type("caseBlack");
  int fanSlot = -1;
  // The loop keeps overwriting fanSlot, so the last fan slot of the case is the one used.
  for (size_t i = 0; i < caseType->slot.size(); i++)
    if (caseType->slot[i].type == itFAN) fanSlot = static_cast<int>(i);
  ASSERT_GE(fanSlot, 0);
  struct Case {
    bool garagePanel;
    const char* fan;
    bool menu;
    const char* rightVerb;
  } cases[] = {
      {true, "fanRed", true, "More actions"},
      {false, "fanRed", false, ""},
      {false, "fanRGB", true, "Set fan colors"},
  };
  for (const Case& c : cases) {
    Shop& panel = c.garagePanel ? garage() : shop();
    Item* rig = garageItem("caseBlack");
    Item* fan = rig->contents.push_back(std::make_unique<Item>(type(c.fan)));
    // posH holds the slot index, which puts the fan in the slot the position below points at.
    fan->posH = static_cast<int16_t>(fanSlot);
    BuildPosition position;
    position.parent = rig;
    position.slot = &caseType->slot[fanSlot];
    position.slotIndex = fanSlot;
    position.hovered = true;
    // A single hovered position on the fan slot is what onBuildSlot reads as the pointer over that
    // slot.
    panel.build.positions = {position};
    world.contextMenu.close();
    // The menu is closed and reset so its visibility after the right click reflects only this
    // case.
    world.contextMenu.reset();
    clearHints();
    EXPECT_TRUE(world.shopWindow.onBuildSlot(&panel, &panel.build, 0, context()));
    // verb(2) is the right-button hint; an empty string means no menu is offered for that part.
    EXPECT_EQ(verb(2), c.rightVerb) << c.fan;
    EXPECT_TRUE(world.shopWindow.onBuildSlot(&panel, &panel.build, 2, context()));
    EXPECT_EQ(world.contextMenu.isVisible(), c.menu) << c.fan << (c.garagePanel ? " in the garage" : " in the shop");
    if (c.menu) {
      // A part's menu in the garage carries origin Build, in the shop origin Shop.
      EXPECT_EQ(world.contextMenu.origin, c.garagePanel ? originBuild : originShop);
    }
    EXPECT_EQ(hand().item, nullptr) << "nothing picked up";
    panel.build.positions.clear();
    world.contextMenu.close();
    world.contextMenu.reset();
  }
}
namespace {

// The tutorial step "Place PC into Build tab" ticks when a PC case is dropped onto a build tab, the shop's or
// the garage's. Opening a garage case with its menu's "Edit components" is not that drop and leaves the step
// as it was: the step asks the player to drop the case.
TEST_F(WorldShopPointer, DroppingAPcCaseOnABuildTabTicksTheTutorialStep) {
  GlobalState& state = world.globalState;
  // Each call clears any completion and the challenge list, then appends the step, so every case
  // starts with the step pending.
  auto stepActive = [&] {
    state.scenario.challengeCompleted.erase(goalPcIntoBuild);
    state.scenario.challenges.clear();
    appendChallenge(state, goalPcIntoBuild);
  };
  struct Case {
    const char* where;
    bool garage;
  } cases[] = {{"shop", false}, {"garage", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    stepActive();
    Shop& panel = c.garage ? garage() : shop();
    overSidePanel(panel);
    panel.build.setActive(buildTabBuild);
    panel.build.clearCurrentItem();
    hand().reset();
    // A garage case is held as the garage's own item, a shop case as the catalogue item from the
    // shop with heldFromShop.
    if (c.garage) hand().takeItem(garageItem("caseBlack"), heldFromGarage);
    else hand().takeItem(shopItem("caseBlack"), heldFromShop);
    // The hover pass (button 0) is reported as taken but must not complete the step; the click
    // (button 1) puts the case on the screen and ticks it.
    EXPECT_TRUE(world.shopWindow.onDropIntoBuild(&panel.build, 0, context()));
    EXPECT_EQ(state.scenario.challengeCompleted.count(goalPcIntoBuild), 0u) << "a hover pass drops nothing";
    EXPECT_TRUE(world.shopWindow.onDropIntoBuild(&panel.build, 1, context()));
    ASSERT_NE(panel.build.getCurrentItem(), nullptr);
    EXPECT_EQ(state.scenario.challengeCompleted.count(goalPcIntoBuild), 1u);
  }

  stepActive();
  hand().reset();
  garage().build.clearCurrentItem();
  Item* garageCase = garageItem("caseBlack");
  world.popContextMenuForItem(garageCase, nullptr, originStorage);
  bool edited = false;
  // Entries are matched by label and the last "Edit components" found is the one clicked; its
  // handler's return value shows it ran.
  for (ContextMenuItem& entry : world.contextMenu.entries)
    if (entry.label == "Edit components") edited = entry.onLeftClick(world);
  ASSERT_TRUE(edited);
  EXPECT_EQ(garage().build.getCurrentItem(), garageCase);
  // The case is now on the garage's build screen, yet the step stays unticked because no drop took
  // place.
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalPcIntoBuild), 0u);
}

}  // namespace
