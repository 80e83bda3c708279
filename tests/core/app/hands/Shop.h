// The shop's and the garage's hands: an object type's tabs, its cell taken from the grid (scrolled by the wheel
// until the cell shows), the held item dropped into the cart, a cart line's quantity typed, "PURCHASE"; N of
// several types bought at once; a bought item taken from the garage and placed on the floor (on chosen tiles, the
// view scrolled to each) or into a rack; a type's price. Grid cells, cart lines and the purchase button are
// clicked where the frame drew them.
#pragma once

#include "core/app/hands/Pointer.h"

#include "objects/catalogue/Object.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hands {

// The tabs that list an object type: the top tab, and for PC parts the side tab.
inline std::pair<int, int> shopTabsOf(const Object& type) {
  switch (type.type) {
    case itInfrastructure: return {topTabInfrastructure, 0};
    case itFurniture: return {topTabFurniture, 0};
    case itConstruction: return {topTabConstruction, 0};
    default: return {topTabComponents, type.type - itCaseFrame};
  }
}

// The first type the shop sells now that the filter accepts, searched tab by tab; null when none.
inline const Object* findShopType(PlayThroughRig& rig, const std::function<bool(const Object&)>& wanted) {
  Shop& shop = rig.shop();
  std::vector<std::pair<int, int>> tabs{{topTabInfrastructure, 0}, {topTabFurniture, 0}, {topTabConstruction, 0}};
  for (int side = 0; side <= itFAN - itCaseFrame; side++) tabs.push_back({topTabComponents, side});
  for (const auto& [top, side] : tabs)
    for (Item* item : shop.getItems(top, side))
      if (item->object && wanted(*item->object)) return item->object;
  return nullptr;
}

// Shows the tabs of the type on the open panel (the shop or the garage): the top tab, then the side tab.
inline bool showTabsOf(PlayThroughRig& rig, Shop& panel, const Object& type) {
  const auto [top, side] = shopTabsOf(type);
  ShopHover& hover = rig.hover(panel);
  if (panel.topTab != top)
    clickWhenOver(rig, shop_points::topTab(panel, top), [&] { return hover.hoveredTopTab == top; });
  if (top == topTabComponents && panel.sideTab != side)
    clickWhenOver(rig, shop_points::sideTab(panel, side), [&] { return hover.hoveredSideTab == side; });
  return panel.topTab == top && (top != topTabComponents || panel.sideTab == side);
}

// Clicks the first item of the type in the open panel's grid (its tabs shown, the grid scrolled until its cell
// shows) with the button; whether it did.
inline bool clickPanelItem(PlayThroughRig& rig, Shop& panel, const Object& type, Uint8 button) {
  if (!showTabsOf(rig, panel, type)) return false;
  const std::vector<Item*> listed = panel.getCurrentItems();
  int position = -1;
  for (size_t i = 0; i < listed.size() && position < 0; i++)
    if (listed[i]->object == &type) position = static_cast<int>(i);
  if (position < 0) return false;
  const Item* wanted = listed[static_cast<size_t>(position)];
  ShopPanelWidgets& widgets = rig.world().shopWindow.widgets.panelOf(panel);
  for (int turn = 0; turn < 60; turn++) {
    rig.frames(1);
    int first = static_cast<int>(listed.size());
    for (const auto& [item, rect] : widgets.drawnCells) {
      if (item == wanted && rect.h > 20) {
        if (clickRectWhenOver(rig, rect, [&] { return rig.hover(panel).hoveredItem(panel) == wanted; }, button)) return true;
      }
      for (size_t i = 0; i < listed.size(); i++)
        if (listed[i] == item) first = std::min(first, static_cast<int>(i));
    }
    const SDL_Point overGrid = shop_points::cell(panel, 7);
    wheel(rig, overGrid, first > position ? 1 : -1);
  }
  return false;
}

// Points at the item's cell in the open panel's grid (its tabs shown, the grid scrolled by the wheel until the cell
// shows whole) until the panel reports it hovered; whether it does.
inline bool hoverPanelItem(PlayThroughRig& rig, Shop& panel, const Item& wanted) {
  if (!wanted.object || !showTabsOf(rig, panel, *wanted.object)) return false;
  const std::vector<Item*> listed = panel.getCurrentItems();
  const auto at = std::find(listed.begin(), listed.end(), &wanted);
  if (at == listed.end()) return false;
  const int position = static_cast<int>(at - listed.begin());
  ShopPanelWidgets& widgets = rig.world().shopWindow.widgets.panelOf(panel);
  for (int turn = 0; turn < 60; turn++) {
    rig.frames(1);
    int first = static_cast<int>(listed.size());
    for (const auto& [item, rect] : widgets.drawnCells) {
      if (item == &wanted && rect.h >= shopCellSize) {
        rig.moveTo(PlayThroughRig::centreOf(rect));
        return rig.hover(panel).hoveredItem(panel) == &wanted;
      }
      for (size_t i = 0; i < listed.size(); i++)
        if (listed[i] == item) first = std::min(first, static_cast<int>(i));
    }
    wheel(rig, shop_points::cell(panel, 7), first > position ? 1 : -1);
  }
  return false;
}

// Takes the first item of the type from the open panel's grid into the hand; the held item, or null.
inline Item* takeFromPanel(PlayThroughRig& rig, Shop& panel, const Object& type) {
  return clickPanelItem(rig, panel, type, SDL_BUTTON_LEFT) ? rig.world().manipulatedObject.get() : nullptr;
}

// Drops the held item into the cart: the side panel's "Cart" tab, then a click over the cart.
inline bool dropHeldIntoCart(PlayThroughRig& rig) {
  using namespace shop_points;
  Shop& shop = rig.shop();
  if (!rig.world().manipulatedObject.get()) return false;
  if (!shop.build.isActiveTab(buildTabCart)) {
    const SDL_Rect header = sideHeader(shop);
    std::vector<SDL_Point> along;
    for (int x = header.x + 5; x < header.x + header.w; x += 10) along.push_back({x, header.y + header.h / 2});
    const SDL_Point tab = rig.findAlong(along, [&] { return rig.hover(shop).build.hoveredTab == buildTabCart; });
    if (tab.x < 0) return false;
    rig.press(SDL_BUTTON_LEFT, tab);
  }
  if (!shop.build.isActiveTab(buildTabCart)) return false;
  rig.clickAt({sidePanel(shop).x + 200, sidePanel(shop).y + 200});
  return rig.world().manipulatedObject.get() == nullptr;
}

// Types the quantity of the cart's line (a click on the line's band opens the entry).
inline bool setCartQuantity(PlayThroughRig& rig, int line, int count) {
  CartHover& hover = rig.cartHover();
  rig.frames(1);
  auto band = hover.lineRects.find(line);
  if (band == hover.lineRects.end()) return false;
  // Left of the minus button (the band's middle may lie on it for a narrow band).
  const SDL_Point at{band->second.x + std::min(band->second.w / 2, 300), band->second.y + band->second.h / 2};
  if (!clickWhenOver(rig, at, [&] { return hover.hoveredLine == line && hover.hoveredMinus < 0 && hover.hoveredPlus < 0; }))
    return false;
  return typeIntoEntry(rig, std::to_string(count)) && rig.cart().getLines().size() > static_cast<size_t>(line) &&
         rig.cart().getLines()[static_cast<size_t>(line)]->count == count;
}

// "PURCHASE" where the cart drew it; fails with the game's refusal.
inline ::testing::AssertionResult purchaseCart(PlayThroughRig& rig) {
  CartHover& hover = rig.cartHover();
  rig.frames(1);
  if (!clickRectWhenOver(rig, hover.purchaseButton, [&] { return hover.purchaseHovered; }))
    return ::testing::AssertionFailure() << "no PURCHASE button";
  if (rig.cart().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not bought: " << rig.world().mouseHints.message;
}

// Puts count of the type into the cart of the open shop: its cell into the cart, then the line's quantity typed.
inline ::testing::AssertionResult addToCart(PlayThroughRig& rig, const Object& type, int count) {
  if (!takeFromPanel(rig, rig.shop(), type)) return ::testing::AssertionFailure() << "cannot take " << type.name;
  if (!dropHeldIntoCart(rig)) return ::testing::AssertionFailure() << type.name << " does not go into the cart";
  int line = -1;
  const auto& lines = rig.cart().getLines();
  for (size_t i = 0; i < lines.size(); i++)
    if (lines[i]->getItem() && lines[i]->getItem()->object == &type) line = static_cast<int>(i);
  if (line < 0) return ::testing::AssertionFailure() << "no cart line for " << type.name;
  if (lines[static_cast<size_t>(line)]->count != count && !setCartQuantity(rig, line, count))
    return ::testing::AssertionFailure() << "the quantity of " << type.name << " is not taken";
  return ::testing::AssertionSuccess();
}

// Opens the shop by the HUD button unless it is open.
inline bool openShop(PlayThroughRig& rig) {
  pause(rig);
  if (!rig.shop().isVisible()) rig.clickHud("Shop");
  return rig.shop().isVisible();
}

// Buys the counts of the types in one purchase: the shop opened by the HUD, each type into the cart with its
// quantity, then "PURCHASE". The items go to the garage, which the game opens; it is closed after. Fails with
// the step that went wrong.
inline ::testing::AssertionResult buy(PlayThroughRig& rig, const std::vector<std::pair<const Object*, int>>& wanted) {
  if (!openShop(rig)) return ::testing::AssertionFailure() << "the shop does not open";
  for (const auto& [type, count] : wanted) {
    if (!type) return ::testing::AssertionFailure() << "no type";
    const ::testing::AssertionResult added = addToCart(rig, *type, count);
    if (!added) return added;
  }
  const ::testing::AssertionResult bought = purchaseCart(rig);
  for (int i = 0; i < 60 && !rig.garage().arrivals.empty(); i++) rig.frames(1);
  rig.closeGarage();
  if (rig.shop().isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
  return bought;
}

// The list price in local money of one item of the type the shop sells now (its tabs' listing); 0 when it does not.
inline double shopPriceLocal(PlayThroughRig& rig, const Object& type) {
  Shop& shop = rig.shop();
  const auto [top, side] = shopTabsOf(type);
  GlobalState& company = rig.world().globalState;
  for (Item* item : shop.getItems(top, side))
    if (item->object == &type)
      return company.getLocalAmount(shop.priceForSale(*item, company.datum, company.scenario.region.hardwarePrices));
  return 0;
}

// How many items of the type the garage holds.
inline int inGarage(PlayThroughRig& rig, const Object& type) {
  const auto [top, side] = shopTabsOf(type);
  int count = 0;
  for (Item* item : rig.garage().getItems(top, side))
    if (item->object == &type) count++;
  return count;
}

// Opens the garage by the HUD button unless it is open.
inline bool openGarage(PlayThroughRig& rig) {
  if (!rig.garage().isVisible()) rig.clickHud("Garage");
  return rig.garage().isVisible();
}

// The garage's menu of an item of the type (a right click on its cell), then its entry with the label ("Sell
// multiple", ...); whether the entry was clicked.
inline bool garageMenuEntry(PlayThroughRig& rig, const Object& type, const std::string& label) {
  if (!openGarage(rig) || !clickPanelItem(rig, rig.garage(), type, SDL_BUTTON_RIGHT)) return false;
  rig.frames(1);
  return rig.world().contextMenu.isVisible() && rig.clickMenuEntry(rig.menuEntry(label));
}

// Takes an item of the type from the garage and places it on the first free floor tile of the room where the
// game offers to place it; the garage is closed after. The placed item, or null.
inline Item* placeFromGarage(PlayThroughRig& rig, Facility& room, const Object& type) {
  pause(rig);
  if (!openGarage(rig)) return nullptr;
  Item* held = takeFromPanel(rig, rig.garage(), type);
  if (!held) {
    rig.closeGarage();
    return nullptr;
  }
  const bool placed = rig.placeHeld(room);
  if (!placed) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  return placed ? held : nullptr;
}

// Places the held item with its anchor on the tile (x, y) of the current room: the pointer is moved over the
// tile and its neighbourhood until the game puts the held item there and offers "Place object", then clicks.
// Whether it was placed there (a chosen tile keeps the door and the paths free, where "the first free tile"
// may block them).
inline bool placeHeldAt(PlayThroughRig& rig, int x, int y) {
  ManipulatedObject& hand = rig.world().manipulatedObject;
  Item* held = hand.get();
  if (!held) return false;
  const SDL_Rect tile = World::getTargetRect(rig.main->camera, x, y);
  std::vector<SDL_Point> around;
  for (int dy = -tile.h / 2; dy <= tile.h / 2; dy += std::max(2, tile.h / 4))
    for (int dx = -tile.w / 3; dx <= tile.w / 3; dx += std::max(2, tile.w / 6))
      around.push_back({tile.x + tile.w / 2 + dx, tile.y + tile.h / 2 + dy});
  const SDL_Point at = rig.findAlong(around, [&] {
    return hand.tileX == x && hand.tileY == y && rig.verb(hintLeftButton) == "Place object" && !rig.world().mouseHints.emphasised;
  });
  if (at.x < 0 || at.x >= PlayThroughRig::kW - World::getUIpanelWidth()) return false;
  rig.press(SDL_BUTTON_LEFT, at);
  return hand.get() == nullptr && held->posX == x && held->posY == y;
}

// Takes an item of the type from the garage and places it with its anchor on the tile (x, y); the garage is
// closed after. The placed item, or null.
inline Item* placeFromGarageAt(PlayThroughRig& rig, const Object& type, int x, int y) {
  pause(rig);
  if (!openGarage(rig)) return nullptr;
  Item* held = takeFromPanel(rig, rig.garage(), type);
  if (!held) {
    rig.closeGarage();
    return nullptr;
  }
  const bool placed = placeHeldAt(rig, x, y);
  if (!placed) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  return placed ? held : nullptr;
}

// How the pointer looks for the place where the held item goes into a container: over the container's anchor tile
// and around it until the game targets the container (around); over the centre of each of its tiles, row by row
// (tileCentres); or over each of its tiles, column by column, from the centre upwards by a sixth of a tile while the
// held item stays over the container (liftedTiles). A run keeps the path its pictures were made with: the frames
// on the way move the people in the room.
enum class HeldAim { around, tileCentres, liftedTiles };

// Moves the held item over the container (a desk, a rack) until the game offers to place it into that container,
// and clicks: whether the item went in.
inline bool placeHeldInto(PlayThroughRig& rig, const Item& container, HeldAim aim = HeldAim::around) {
  Item* held = rig.world().manipulatedObject.get();
  if (!held) return false;
  const auto offered = [&] { return rig.verb(hintLeftButton) == "Place object" && !rig.world().mouseHints.emphasised; };
  const auto wentIn = [&] { return std::find(container.contents.begin(), container.contents.end(), held) != container.contents.end(); };
  const Object* type = container.type();
  const int cols = type ? type->getCols(container.ori) : 1;
  const int rows = type ? type->getRows(container.ori) : 1;
  if (aim == HeldAim::tileCentres) {
    for (int dy = 0; dy < rows; dy++)
      for (int dx = 0; dx < cols; dx++) {
        const SDL_Point at = rig.tileCentre(container.posX + dx, container.posY + dy);
        rig.moveTo(at);
        if (!offered()) continue;
        rig.press(SDL_BUTTON_LEFT, at);
        return wentIn();
      }
    return false;
  }
  if (aim == HeldAim::liftedTiles) {
    const ManipulatedObject& hand = rig.world().manipulatedObject;
    for (int dx = 0; dx < cols; dx++)
      for (int dy = 0; dy < rows; dy++) {
        const SDL_Rect tile = World::getTargetRect(rig.main->camera, container.posX + dx, container.posY + dy);
        for (int lift = 0; lift <= tile.h; lift += std::max(2, tile.h / 6)) {
          const SDL_Point at{tile.x + tile.w / 2, tile.y + tile.h / 2 - lift};
          rig.probe(at);
          if (!offered()) continue;
          if (hand.tileX < container.posX || hand.tileX >= container.posX + cols || hand.tileY < container.posY ||
              hand.tileY >= container.posY + rows)
            continue;
          rig.press(SDL_BUTTON_LEFT, at);
          return wentIn();
        }
      }
    return false;
  }
  const SDL_Rect tile = World::getTargetRect(rig.main->camera, container.posX, container.posY);
  std::vector<SDL_Point> around;
  for (int dy = -tile.h; dy <= tile.h / 2; dy += std::max(2, tile.h / 6))
    for (int dx = -tile.w / 4; dx <= tile.w / 4; dx += std::max(2, tile.w / 4))
      around.push_back({tile.x + tile.w / 2 + dx, tile.y + tile.h / 2 + dy});
  const SDL_Point at = rig.findAlong(around, [&] { return offered() && rig.world().placementTarget == &container; });
  if (at.x < 0) return false;
  rig.press(SDL_BUTTON_LEFT, at);
  return wentIn();
}

// The shop's type of the catalogue key ("deskred", "solar0", "rack2x1x45U"), null when the shop does not sell it
// now.
inline const Object* shopTypeByKey(PlayThroughRig& rig, const std::string& key) {
  auto found = rig.world().registry.objects.find(key);
  if (found == rig.world().registry.objects.end()) return nullptr;
  const Object* type = &found->second;
  return findShopType(rig, [type](const Object& sold) { return &sold == type; });
}

// Places up to count items of the type from the garage on free floor tiles of the room (outdoor ground for
// what stands outside, as the game offers); the items placed.
inline std::vector<Item*> placeManyFromGarage(PlayThroughRig& rig, Facility& room, const Object& type, int count) {
  std::vector<Item*> placed;
  for (int i = 0; i < count; i++) {
    Item* item = placeFromGarage(rig, room, type);
    if (!item) break;
    placed.push_back(item);
  }
  return placed;
}

// Takes an item of the type from the garage and puts it into the rack standing in the current room.
inline bool putIntoRackFromGarage(PlayThroughRig& rig, const Item& rack, const Object& type) {
  pause(rig);
  if (!openGarage(rig)) return false;
  if (!takeFromPanel(rig, rig.garage(), type)) {
    rig.closeGarage();
    return false;
  }
  const bool in = placeHeldInto(rig, rack);
  if (!in) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  return in;
}

// The view scrolled by the pointer held at the screen's edge, as a player does, until the tile lies right of the
// shop's and the garage's panel (which cover the screen's left part) and well inside the screen. Whether it does.
inline bool viewTileRightOfPanels(PlayThroughRig& rig, int tileX, int tileY) {
  const int right = PlayThroughRig::kW - World::getUIpanelWidth();
  return scrollTileInto(rig, tileX, tileY, ScreenBounds{620, right - 80, 160, PlayThroughRig::kH - 120});
}

// The counts of each type in the list, in the order of first appearance (one cart line each).
inline std::vector<std::pair<const Object*, int>> countedParts(const std::vector<const Object*>& parts) {
  std::vector<std::pair<const Object*, int>> counted;
  for (const Object* part : parts) {
    bool known = false;
    for (auto& [type, count] : counted)
      if (type == part) {
        count++;
        known = true;
      }
    if (!known) counted.push_back({part, 1});
  }
  return counted;
}

// Up to count items of the type taken from the garage and placed with their anchors on the tiles in turn, the
// view scrolled to each first; a tile out of view or refused is passed by. The items placed.
inline std::vector<Item*> placeFromGarageOnTiles(PlayThroughRig& rig, const Object& type, const std::vector<SDL_Point>& tiles,
                                                 int count) {
  std::vector<Item*> placed;
  for (const SDL_Point at : tiles) {
    if (static_cast<int>(placed.size()) == count) break;
    if (!viewTileRightOfPanels(rig, at.x, at.y)) continue;
    if (Item* item = placeFromGarageAt(rig, type, at.x, at.y)) placed.push_back(item);
  }
  return placed;
}

}  // namespace hands
