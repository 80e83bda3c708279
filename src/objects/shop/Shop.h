// The shop catalogue and the garage: items in sections by item type, recent items, release schedule, save form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/items/Contents.h"
#include "objects/items/Item.h"
#include "objects/shop/BuildPC.h"
#include "objects/shop/HardwareReplacementInfo.h"

class ObjectRegistry;
class Storage;
struct LoadProgress;

// Panel modes.
enum ShopMode : int { shopClosed = 0, shopCatalogue = 1, shopReplaceHardware = 2 };

// Top tabs; tab 0 shows the section of the side tab.
enum ShopTopTab : int { topTabComponents = 0, topTabInfrastructure = 1, topTabFurniture = 2, topTabConstruction = 3,
                        topTabRecent = 4 };

enum : int {
  shopColumns = 5,
  shopRecentLimit = 200,
  shopPanelX = 10,
  shopPanelY = 35,
  // Longest shop list line (its buffer holds one more byte).
  shopListLineLimit = 510,
};

// The fly-in of a newly bought garage item (kept by the item's uid).
struct ItemArrival {
  int startX = 0;
  int startY = 0;
  double progress = 1.0;  // counted down to 0 by the drawing
};

struct ShopColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
  bool operator==(const ShopColor&) const = default;
};

// The release schedule: shop start date -> type key; equal dates keep the order they were added in.
using ReleaseSchedule = std::multimap<double, std::string>;

class Shop {
public:
  explicit Shop(bool garage);
  ~Shop();
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  // --- state --------------------------------------------------------------------------------------
  // Item type -> the items of that section, owned by the shop or the garage.
  std::map<int, Contents> sections;
  // The "Recent items" list, newest first. Borrowed from the sections, except the shop's complete PCs
  // (pushRecentItem), which the shop owns in recentOwned.
  std::vector<Item*> recentItems;
  int mode = shopClosed;
  ReleaseSchedule activationRequired;
  bool isShop = true;
  int panelX = shopPanelX;
  int panelY = shopPanelY;
  int batch = 0;
  BuildPC build;
  HardwareReplacementInfo replacement;
  int topTab = topTabComponents;
  int recentBadge = 0;
  bool shownFanHint = false;
  int sideTab = 0;
  // The garage items flying in, by Item::uid.
  std::map<uint64_t, ItemArrival> arrivals;
  // Set when the grid is to scroll back to the top; the drawing clears it.
  bool scrollToTopRequested = false;

  // --- panel (Shop.cpp) ---------------------------------------------------------------------------
  void close();
  void showBuildAndCart();
  void showReplaceHardware();
  void closeBuildScreen();
  bool isVisible() const { return mode != shopClosed; }
  void setSideTab(int itemType);
  static int getColumns() { return shopColumns; }
  // Title of a top tab (tab 0: the title of the current side tab).
  std::string getShopSectionName(int top) const;
  static std::string getSubsectionName(int side);
  // The colour as this panel stores it: the garage keeps it, the shop tints it.
  ShopColor setColor(int r, int g, int b, int a) const;
  ShopColor getDarkColor() const;
  ShopColor getMediumColor() const;
  ShopColor getLightColor() const;

  // --- items (Shop.cpp) ---------------------------------------------------------------------------
  // The list a tab pair shows; a missing section is created empty.
  std::vector<Item*> getItems(int top, int side);
  std::vector<Item*> getCurrentItems() { return getItems(topTab, sideTab); }
  // Takes the item into its section; with the recent flag also lists it first in "Recent items" (at
  // most 200). Returns the item.
  Item* addItem(std::unique_ptr<Item> item, bool recent);
  // Shop only: an owned copy of a complete PC first in "Recent items"; the oldest beyond 200 is deleted.
  // The garage deletes what it is given.
  void pushRecentItem(std::unique_ptr<Item> item);
  // Takes the item out of its section and "Recent items" and hands it to the caller; null when this
  // panel did not hold it.
  std::unique_ptr<Item> removeItem(Item* item);
  // Deletes every section item and empties the sections.
  void freeAllItems();
  void resetSelection() { replacement.resetSelection(); }
  void reset();
  // Counts the items that left this panel or were deleted: a borrowed item marked at an earlier count may be gone.
  uint64_t getLeftCount() const { return leftCount; }

  // --- catalogue and schedule (Shop_catalogue.cpp) -------------------------------------------------
  // Fills the catalogue for a new game from the shop list (the data folder's one unless given) and the
  // generated hardware.
  void setupItems(double now, ObjectRegistry& registry, const std::string& listPath = std::string());
  void addObjectNowOrScheduleForLater(ObjectRegistry& registry, const std::string& key, double now);
  // Puts a type into the schedule; a date that is not finite is refused (logged). False when refused.
  bool schedule(double date, const std::string& key);
  void removeObject(ObjectRegistry& registry, const std::string& key);
  // Releases every schedule entry due at now into its section, in schedule order; returns the new items.
  std::vector<Item*> releaseDueItems(ObjectRegistry& registry, double now);
  // A catalogue item of the type: a new item named after it.
  static std::unique_ptr<Item> makeCatalogueItem(Object& type);
  // The price of a catalogue item now, in US dollars, stored in the item so that every copy made
  // afterwards carries it: a single part is priced from its type's series (times the hardware factor
  // for cases and parts); a complete PC keeps its parts' prices and costs their sum.
  static double priceForSale(Item& item, double now, double hardwareFactor);
  // An owned copy of a catalogue item at its current price (the catalogue item stays).
  static std::unique_ptr<Item> copyForSale(Item& item, double now, double hardwareFactor);

  // --- lookups (Shop_find.cpp) --------------------------------------------------------------------
  Item* findMatchingItem(Object& object, ObjectRegistry& registry, int wantedBatch);
  Item* findItemForReplacement(Object& object, ObjectRegistry& registry, double time);
  int countMatchingItems(const Object& object, int* withComponents, double time);

  // --- saved form (Shop_save.cpp) -----------------------------------------------------------------
  // A new node owned by the caller; items that cannot be saved are left out.
  std::unique_ptr<Storage> save(const TypeKeys& keys) const;
  // Reads a node written by save into this (reset) shop: all or nothing. Returns the error text of the
  // first item that failed, empty on success; on failure the sections, schedule and counters are left
  // as they were.
  std::string load(Storage& node, ObjectRegistry& registry, LoadProgress* progress);

private:
  // Drops every borrowed reference to an item that leaves or is deleted (recent list, fly-ins, replacement
  // picks) and counts it.
  void forget(const Item* item);

  // The shop's own "Recent items" copies.
  Contents recentOwned;
  uint64_t leftCount = 0;
  ShopColor dark;
  ShopColor medium;
  ShopColor light;
};


// Reads the shop list: hands every entry (trailing blanks, tabs and line breaks cut, empty lines and
// lines starting with '#' skipped) to the callback. A line longer than the limit is logged and skipped
// whole. Returns the entries handed over, or -1 when the file cannot be opened.
int readShopList(const std::string& path, const std::function<void(const std::string& key)>& callback);
