// Points and regions on a shop or garage panel, from the panel's layout, for tests that click through it.
#pragma once

#include <SDL.h>

#include <vector>

#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/BuildPC.h"
#include "objects/shop/BuildSlots.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"

namespace shop_points {

inline SDL_Point sideTab(const Shop& panel, int index) { return {panel.panelX + 25, panel.panelY + 112 + 50 * index + 24}; }
inline SDL_Point topTab(const Shop& panel, int index) { return {panel.panelX + 48 + 69 * index + 32, panel.panelY + 35}; }
inline SDL_Point cell(const Shop& panel, int index) {
  return {panel.panelX + 48 + 15 + (index % 5) * shopCellPitch + 34, panel.panelY + 67 + 50 + (index / 5) * shopCellPitch + 34};
}
// The build screen and cart beside the grid.
inline SDL_Rect sidePanel(const Shop& panel) {
  return {panel.panelX + 96 + shopCellPitch * Shop::getColumns(), panel.panelY, BuildPC::getWidth(), 52 + BuildPC::getHeight()};
}
// The side panel's tab row ("Build" and "Cart").
inline SDL_Rect sideHeader(const Shop& panel) {
  const SDL_Rect r = sidePanel(panel);
  return {r.x, r.y + 20, r.w, 12};
}
// The side panel's bottom: the cart's purchase button, the build screen's finished rig.
inline SDL_Rect sideBottom(const Shop& panel) {
  const SDL_Rect r = sidePanel(panel);
  return {r.x + 10, r.y + r.h - 110, r.w - 15, 105};
}

// The index of the first item of the panel's shown list with the type; -1 when none.
inline int indexOf(Shop& panel, const Object* type) {
  std::vector<Item*> items = panel.getCurrentItems();
  for (int i = 0; i < static_cast<int>(items.size()); i++)
    if (items[i]->object == type) return i;
  return -1;
}

// Whether the part has a slot for it in one of the hosts (as the build screen would offer it, empty).
inline bool fitsInto(const Object& part, const std::vector<const Object*>& hosts) {
  for (const Object* host : hosts) {
    if (!host) continue;
    for (const ObjectSlot& slot : host->slot) {
      BuildPosition position;
      position.slot = &slot;
      if (slot.type == part.type && slotCanFit(position, part).fits) return true;
    }
  }
  return false;
}

// The parts of one working PC, each the first of its shop tab that fits what was chosen before: case,
// motherboard, CPU, RAM (a stick of at least minRamGB), PSU, drive and graphics card, in that order.
inline std::vector<const Object*> pcShoppingList(Shop& shop, double minRamGB = 0) {
  std::vector<const Object*> chosen;
  const Object* pcCase = nullptr;
  const Object* board = nullptr;
  for (int itemType : {itCaseFrame, itMotherboard, itCPU, itRAM, itPSU, itHDD, itGPU}) {
    const Object* pick = nullptr;
    for (Item* item : shop.getItems(topTabComponents, itemType - itCaseFrame)) {
      const Object& type = *item->object;
      bool ok = itemType == itCaseFrame ? type.subtype == stPC
                      : itemType == itMotherboard || itemType == itPSU || itemType == itHDD ? fitsInto(type, {pcCase})
                                                                                            : fitsInto(type, {board, pcCase});
      if (ok && itemType == itRAM && type.capacity < minRamGB) ok = false;
      if (ok) {
        pick = &type;
        break;
      }
    }
    if (!pick) return {};
    if (itemType == itCaseFrame) pcCase = pick;
    if (itemType == itMotherboard) board = pick;
    chosen.push_back(pick);
  }
  return chosen;
}

}  // namespace shop_points
