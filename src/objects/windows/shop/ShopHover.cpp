// The shop window's hover records: the pointer inside a panel or its build screen, and the hovered item.
#include "objects/windows/shop/ShopHover.h"

#include "objects/shop/BuildPC.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"

bool BuildHover::isMouseInside(const BuildPC& build) const { return build.isVisible() && mouseInside; }

// A hovered side tab counts only while the panel's top tab is the components tab.
bool ShopHover::isMouseInside(const Shop& panel) const {
  return panel.isVisible() &&
         (mouseInside || hoveredTopTab >= 0 || (panel.topTab == topTabComponents && hoveredSideTab >= 0));
}

void ShopHover::setMouseInside(bool inside) {
  mouseInside = inside;
  if (inside) return;
  hoveredTopTab = -1;
  hoveredSideTab = -1;
  item = nullptr;
  mouseOverGrid = false;
}

// The item counts only while the panel's getLeftCount still equals the value setHoveredItem
// stamped; any change to it since then makes this return null.
Item* ShopHover::hoveredItem(const Shop& panel) const { return panel.getLeftCount() == itemStamp ? item : nullptr; }

void ShopHover::setHoveredItem(const Shop& panel, Item* hovered) {
  item = hovered;
  itemStamp = panel.getLeftCount();
}

CartItem* CartHover::lineUnderPointer(const Cart& cart, int& part) const {
  const auto& lines = cart.getLines();
  auto lineAt = [&lines](int index) -> CartItem* {
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index].get() : nullptr;
  };
  // The minus is checked first, then the plus, then the line body, so the minus wins when several
  // indices are set. An index outside the cart's lines counts as none.
  if (CartItem* line = lineAt(hoveredMinus)) {
    part = -1;
    return line;
  }
  if (CartItem* line = lineAt(hoveredPlus)) {
    part = 1;
    return line;
  }
  if (CartItem* line = lineAt(hoveredLine)) {
    part = 0;
    return line;
  }
  return nullptr;
}
