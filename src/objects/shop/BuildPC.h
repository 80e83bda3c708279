// The build screen model of a shop panel: the PC or rig being built, its laid-out slots and the drop effect.
#pragma once

#include "objects/items/Item.h"

#include <memory>
#include <string>
#include <vector>

class Item;
struct ObjectSlot;

// Where the build screen's current item came from (texts of origin2string).

// Tabs of the cart and build screen.
enum BuildTab : int { buildTabHidden = 0, buildTabCart = 1, buildTabBuild = 2 };

// Size of the screen in pixels.
enum : int { buildScreenWidth = 560, buildScreenHeight = 525 };

struct ScreenRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// One slot of the item being built, as laid out in the current frame.
struct BuildPosition {
  const ObjectSlot* slot = nullptr;  // borrowed from the catalogue type
  std::vector<Item*> items;          // borrowed: the items plugged into the slot
  Item* parent = nullptr;            // borrowed: the item whose slot this is
  bool hovered = false;
  bool dropTarget = false;
  ScreenRect rect;
  int grabOffsetX = 0;
  int grabOffsetY = 0;
  int slotIndex = 0;

  // Draw layer by the item type the slot takes: case 1; board, drive, PSU 2; CPU, GPU, RAM 3; fan 4.
  int getLayer() const;
  // Translated title of the slot; empty for other types and for no slot.
  std::string getSlotName() const;
};

// The outline animation played on a slot or on the item after a drop.
struct DropEffect {
  bool active = false;
  ScreenRect rect;
  float elapsed = 0;
  // Borrowed: the item on whose next drawn rectangle the effect is to start; null once started.
  const Item* armedItem = nullptr;

  void start(const ScreenRect& target);
  // Advances by step (capped at limit, which ends the effect) and gives the rectangle grown by the
  // whole part of the elapsed time on every side.
  ScreenRect update(float step, float limit);
};

class BuildPC {
public:
  BuildPC();
  ~BuildPC();
  BuildPC(const BuildPC&) = delete;
  BuildPC& operator=(const BuildPC&) = delete;

  int activeTab = buildTabBuild;
  Item* facilityParent = nullptr;  // borrowed: the desk or rack the item was taken from, or null
  int origin = originStorage;
  std::vector<BuildPosition> positions;
  DropEffect dropEffect;

  // The case, frame or rig being built, or null. A shop item is a copy the screen owns; an item from
  // anywhere else stays owned where it is and is only shown here.
  Item* getCurrentItem() const { return currentItem; }
  bool ownsCurrentItem() const { return owned != nullptr; }

  // Hides the screen and forgets the current item; an owned copy is deleted.
  void close();
  void setActive(int tab) { activeTab = tab; }
  bool isActiveTab(int tab) const { return activeTab == tab; }
  bool isVisible() const { return activeTab != buildTabHidden; }
  static int getWidth() { return buildScreenWidth; }
  static int getHeight() { return buildScreenHeight; }

  // Shows the item: a copy of it for a shop item (origin 1), else the item itself. An owned copy held
  // before is deleted. facilityParent equal to item counts as none.
  void setCurrentItem(Item* item, Item* parent, int newOrigin);
  // Forgets the current item without deleting it: the owned copy, if any, goes to the caller (into the
  // cart, into the hand); an item the screen did not own comes back as null.
  std::unique_ptr<Item> releaseCurrentItem();
  // Forgets the current item, deleting an owned copy (the screen stays as it is).
  void clearCurrentItem();

  // The empty text when the build is complete, else the first missing part (translated).
  std::string isComplete(double now) const;

private:
  Item* currentItem = nullptr;
  std::unique_ptr<Item> owned;
};
