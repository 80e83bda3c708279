// Context menu: entries, radio marks, the item reference with its life check, and the layout arithmetic.
#include "objects/widgets/ContextMenu.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

#include <algorithm>

ContextMenu::ContextMenu() {
  TRACE("ContextMenu::ContextMenu");
  // Starts from the same empty state that reset gives after an item is dropped.
  reset();
}

ContextMenu::~ContextMenu() {
  TRACE("ContextMenu::~ContextMenu");
  deleteTitle(titleText);
  deleteTitle(infoText);
}

void ContextMenu::addItem(const ContextMenuItem& entry) {
  TRACE("ContextMenu::addItem");
  entries.push_back(entry);
}

ContextMenuItem* ContextMenu::getItem(int index) {
  // Out-of-range indexes give null, including -1, the value resetMouse gives mouseEntry.
  if (index < 0 || index >= getItemCount()) return nullptr;
  return &entries[static_cast<size_t>(index)];
}

ContextMenuItem* ContextMenu::getMouseItem() { return getItem(mouseEntry); }

ContextMenuItem* ContextMenu::getLastItem() { return entries.empty() ? nullptr : &entries.back(); }

void ContextMenu::updateRadioSelection() {
  TRACE("ContextMenu::updateRadioSelection");
  for (ContextMenuItem& entry : entries) {
    // Every mark 3 goes back to 1, then only the entry under the mouse, if it has mark 1, becomes
    // 3, so at most one entry holds 3.
    if (entry.mark == 3) entry.mark = 1;
  }
  ContextMenuItem* under = getMouseItem();
  if (under && under->mark == 1) under->mark = 3;
}

void ContextMenu::resetMouse() {
  mouseInside = false;
  mouseEntry = -1;
}

void ContextMenu::reset() {
  TRACE("ContextMenu::reset");
  resetMouse();
  item = nullptr;
  subItem = nullptr;
  // Fresh watches, so no earlier item's life check stays attached.
  itemAlive = LifeWatch();
  subItemAlive = LifeWatch();
  subItemWatched = false;
  itemName = nullptr;
  recordingParts = false;
  partUnderMouse = nullptr;
  pictureParts.clear();
  pictureScale = 4;
  footerText = nullptr;
  footer.clear();
}

// Clears the entries and footer but keeps the item reference; reset is what drops the item. It
// always returns true.
bool ContextMenu::close() {
  TRACE("ContextMenu::close");
  entries.clear();
  footerText = nullptr;
  footer.clear();
  return true;
}

void ContextMenu::setItem(Item* newItem, Item* newSubItem, const LifeToken& alive, ItemNameReader readName,
                          const LifeToken* newSubItemAlive) {
  TRACE("ContextMenu::setItem");
  item = newItem;
  subItem = newSubItem;
  itemAlive = alive.watch();
  // The sub-item's life is checked only when both the sub-item and its token are given.
  subItemWatched = newSubItem && newSubItemAlive;
  subItemAlive = subItemWatched ? newSubItemAlive->watch() : LifeWatch();
  itemName = std::move(readName);
}

bool ContextMenu::forgetItem(const Item* gone) {
  TRACE("ContextMenu::forgetItem");
  // Items the menu does not refer to are ignored. It returns true only when the menu was closed
  // and reset.
  if (!gone || (gone != item && gone != subItem)) return false;
  close();
  reset();
  return true;
}

bool ContextMenu::dropDeadItem() {
  if (!item) return false;
  // The menu is dropped when the item's watch has expired, or when a watched sub-item's has;
  // otherwise nothing changes.
  if (!itemAlive.expired() && !(subItemWatched && subItemAlive.expired())) return false;
  gAppLog.log("INFO: ContextMenu: the menu's item was deleted; menu closed");
  close();
  reset();
  return true;
}

// The life check runs before returning, so callers get null once the item has been deleted.
Item* ContextMenu::getTargetItem() {
  if (dropDeadItem()) return nullptr;
  return item;
}

Item* ContextMenu::getTargetSubItem() {
  if (dropDeadItem()) return nullptr;
  return subItem;
}

// The row width is the widest entry content, at least kMenuWidth: label, plus markWidth when the
// entry has a mark, plus side text and gap. The row height comes from the tallest label. Only as
// many entries as there are measures are used.
void ContextMenu::computeFromMeasures(const MenuMeasures& measures, int pictureHeight, int availableWidth,
                                      int availableHeight) {
  TRACE("ContextMenu::computeFromMeasures");
  int w = kMenuWidth;
  int h = 0;
  for (size_t i = 0; i < entries.size() && i < measures.entries.size(); ++i) {
    const MenuEntryMeasure& m = measures.entries[i];
    int width = m.hasLabel ? m.labelWidth : 0;
    if (entries[i].mark != 0) width += measures.markWidth;
    if (!entries[i].sideText.empty()) width += m.sideWidth + rowGap;
    w = std::max(w, width);
    if (m.hasLabel) h = std::max(h, m.labelHeight);
  }
  rowWidth = w + 2 * textInset;
  rowHeight = h + 2 * rowInset;
  menuWidth = rowWidth + 2 * menuMargin + 2 * menuBorder;
  // The height adds insets, borders, a gap, the title, one row plus gap per entry, a margin, the
  // picture height, and the footer with its margin when there is one.
  menuHeight = 2 * rowInset + 2 * menuBorder + rowGap + measures.titleHeight +
               static_cast<int>(entries.size()) * (rowHeight + rowGap) + menuMargin + pictureHeight;
  if (measures.hasFooter) menuHeight += measures.footerHeight + menuMargin;
  // The menu is kept at least 5 px from the top and left, then pulled back so it ends 5 px inside
  // the available width and height. Example: x=700, width 200, available 800 gives menuX = 595.
  menuX = std::max(x, 5);
  menuY = std::max(y, 5);
  if (menuX + menuWidth > availableWidth) menuX = availableWidth - menuWidth - 5;
  if (menuY + menuHeight > availableHeight) menuY = availableHeight - menuHeight - 5;
}
