// What the pointer is over on a shop-family panel, its build screen and the cart: written by each frame's drawing, read by the pointer handling.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

class BuildPC;
class Cart;
struct CartItem;
class Item;
class Shop;

// The build and cart screen beside a panel.
struct BuildHover {
  int hoveredTab = 0;  // the tab under the pointer (BuildTab), 0 for none
  bool mouseInside = false;
  bool actionButtonHovered = false;
  bool itemSquareHovered = false;

  void reset() { *this = BuildHover{}; }
  // The pointer is over the screen while the screen shows.
  bool isMouseInside(const BuildPC& build) const;
};

// One panel (the shop or the garage), kept by the shop window per panel.
struct ShopHover {
  bool mouseInside = false;
  int hoveredTopTab = -1;
  int hoveredSideTab = -1;
  bool mouseOverGrid = false;
  bool buyButtonHovered = false;
  bool fanNoticeHovered = false;
  bool replaceRemoveHovered = false;
  bool replaceReplacementHovered = false;
  bool replaceAllHovered = false;
  BuildHover build;

  // The pointer is over the open panel: its bars and grid, or one of its tabs.
  bool isMouseInside(const Shop& panel) const;
  // Out of the panel also nothing on it is hovered.
  void setMouseInside(bool inside);
  // The hovered item while the panel still holds it: an item that left the panel (or was deleted) since it was
  // marked counts as none.
  Item* hoveredItem(const Shop& panel) const;
  void setHoveredItem(const Shop& panel, Item* item);

private:
  Item* item = nullptr;  // borrowed
  uint64_t itemStamp = 0;
};

// The cart page.
struct CartHover {
  bool mouseInside = false;
  int hoveredLine = -1;
  int hoveredPlus = -1;
  int hoveredMinus = -1;
  int hoveredQuantity = -1;
  bool purchaseHovered = false;
  // Where the frame drew each line's band (as the cart's area shows it) and the purchase button.
  std::map<int, SDL_Rect> lineRects;
  SDL_Rect purchaseButton{0, 0, 0, 0};

  void reset() { *this = CartHover{}; }
  // The line whose minus (part -1), plus (+1) or body (0) is hovered; null (part untouched) for none.
  CartItem* lineUnderPointer(const Cart& cart, int& part) const;
};
