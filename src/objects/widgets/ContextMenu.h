// Pop-up menu of the in-game screen: entries with marks, hint texts and callbacks, a title, a picture and the layout.
#pragma once

#include "core/LifeToken.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

class CachedText;
class CachedTextCollection;
class Item;
class World;

using MenuCallback = std::function<bool(World&)>;

struct ContextMenuItem {
  int mark = 0;
  std::string label;
  std::string leftSubText;
  std::string rightVerb;
  std::string rightSubText;
  std::string hoverMessage;
  std::string sideText;
  MenuCallback onLeftClick = [](World&) { return true; };
  MenuCallback onRightClick = [](World&) { return true; };
  std::string disabledReason;

  bool isDisabled() const { return !disabledReason.empty(); }
};

// A part of the header picture as the object drawing drew it: the item, the texture, the source
// rectangle in it and the rectangle drawn on screen (both cut to the crop rectangle).
struct PicturePart {
  Item* item = nullptr;  // not owned
  SDL_Texture* texture = nullptr;  // not owned
  SDL_Rect source{0, 0, 0, 0};
  SDL_Rect drawn{0, 0, 0, 0};
};

// Sizes the layout needs, measured from the text collection.
struct MenuEntryMeasure {
  bool hasLabel = false;  // the collection gave a text for the label
  int labelWidth = 0;
  int labelHeight = 0;
  int sideWidth = 0;  // width of "MMM " + side text, 0 without side text
};

struct MenuMeasures {
  int markWidth = 0;
  int titleHeight = 0;
  bool hasFooter = false;
  int footerHeight = 0;
  std::vector<MenuEntryMeasure> entries;
};

// Reads the title of the item the menu belongs to; called only while the item is alive.
using ItemNameReader = std::function<std::string(const Item&)>;

class ContextMenu {
public:
  static constexpr int kMenuWidth = 272;
  static constexpr int kFooterWidth = 250;

  ContextMenu();
  virtual ~ContextMenu();
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  void addItem(const ContextMenuItem& entry);
  void setTitle(CachedTextCollection* collection, const std::string& text);
  // The text under the entries, wrapped at 250 pixels in the collection's style (none without a collection).
  void setFooter(CachedTextCollection* collection, const std::string& text);
  void compute(CachedTextCollection* collection, int availableWidth, int availableHeight);
  // The layout arithmetic of compute() over measured sizes; pictureHeight is -1 without an item.
  void computeFromMeasures(const MenuMeasures& measures, int pictureHeight, int availableWidth, int availableHeight);
  bool isVisible() const { return !entries.empty(); }
  int getItemCount() const { return static_cast<int>(entries.size()); }
  ContextMenuItem* getItem(int index);
  ContextMenuItem* getMouseItem();
  ContextMenuItem* getLastItem();
  void updateRadioSelection();
  void resetMouse();
  void reset();
  bool close();
  static int getMenuWidth() { return kMenuWidth; }

  // The menu refers to an item (and the item holding it) it does not own. The opener hands over the item's life
  // token and, when given, the holder's; whoever takes the item away calls forgetItem. Should either die without
  // that call (a path that cannot reach the menu), the menu notices through the token, closes itself and never
  // reads them.
  void setItem(Item* item, Item* subItem, const LifeToken& alive, ItemNameReader readName,
               const LifeToken* subItemAlive = nullptr);
  // Closes the menu and drops its references when it belongs to the item (or has it as its sub-item).
  bool forgetItem(const Item* item);
  // The item, or none when there is none or it is gone (a gone item also closes the menu).
  Item* getTargetItem();
  Item* getTargetSubItem();

  std::vector<ContextMenuItem> entries;
  int x = 0;
  int y = 0;
  bool mouseInside = false;
  int mouseEntry = -1;
  int menuMargin = 15;
  int menuBorder = 2;
  int textInset = 10;
  int rowInset = 5;
  int rowGap = 1;
  CachedTextCollection* texts = nullptr;
  CachedText* titleText = nullptr;
  CachedText* footerText = nullptr;  // not owned: the collection's
  std::string footer;                 // the footer's words, kept with or without a collection
  int menuX = 0;
  int menuY = 0;
  int menuWidth = 0;
  int menuHeight = 0;
  int pictureScale = 4;
  int rowWidth = 0;
  int rowHeight = 0;
  std::vector<PicturePart> pictureParts;
  // Set while the menu draws its item picture: the object drawing records each part it draws.
  bool recordingParts = false;
  Item* partUnderMouse = nullptr;
  // Where the menu's item lives (an ItemOrigin: 0 garage, 1 shop, 2 facility floor, 3 build screen, 4 software).
  int origin = 0;
  // The information block under the picture; owned, made by the menu drawing on first use.
  CachedText* infoText = nullptr;

private:
  // True when the menu has an item whose token says it is gone; then the menu is closed and the item dropped.
  bool dropDeadItem();
  void makeTitle(CachedTextCollection* collection);
  void setTitleText(const std::string& text);
  static void deleteTitle(CachedText* text);

  Item* item = nullptr;
  Item* subItem = nullptr;
  LifeWatch itemAlive;
  LifeWatch subItemAlive;
  bool subItemWatched = false;
  ItemNameReader itemName;
};
