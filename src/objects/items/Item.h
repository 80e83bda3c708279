// One owned object instance (PC case, part, rack, desk, plant, floor tile) and its tree of children.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LifeToken.h"
#include "core/SaveTable.h"
#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Backlog.h"
#include "objects/items/Contents.h"
#include "objects/items/Mining.h"

class ObjectRegistry;
class Storage;

// Catalogue Object (by identity) -> its type key; built once per save and handed down unchanged.
using TypeKeys = std::unordered_map<const Object*, std::string>;

// The mining algorithm of a coin ticker ("NONE" for a coin the market lacks); empty when there is no market.
using CoinAlgorithmLookup = std::function<std::string(const std::string& coin)>;

// Every Object of the catalogue with its key.
TypeKeys buildTypeKeys(const ObjectRegistry& catalogue);

// The stand-in type of an item whose saved type key the catalogue does not know: a one-tile object
// of kind itUnknown that draws no power, cannot mine, wear or hold anything. Never in the catalogue.
Object& unknownItemType();

// What Item::hasEnoughRAM needs and finds.
struct RAMRequirement {
  int32_t osHint = 0;       // 2 Windows, 3 Linux, anything else: the system installed on the drives
  int32_t totalGB = 0;      // in: GB needed besides the system; out: total GB needed
  int32_t osGB = 0;         // out: GB the system needs
  int32_t installedGB = 0;  // out: GB installed

  std::string getMessage() const;
};

class Item;

// A fresh item id for this run of the program (never 0).
uint64_t nextItemUid();

// The answer of a placement test.
struct PlacementCheck {
  bool allowed = false;
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t posH = 0;
  Item* target = nullptr;
  std::string reason;
};

// Work status a desk raises when a person cannot work at it (the higher, the worse).
enum DeskStatus : int { deskNoComputer = 2, deskNoDrive = 3, deskInstalling = 4, deskNoSystem = 5, deskSwitchedOff = 6 };

// Items that cannot be saved: their names, so that the caller can report the loss.
using LostItems = std::vector<std::string>;

class Item {
public:
  // Built from its type (null is allowed for a bare item).
  explicit Item(Object* type);
  Item(const Item& other);
  // Builds the item and its subtree from a save node; see Item_save.cpp.
  Item(Storage& node, ObjectRegistry& catalogue);
  Item& operator=(const Item&) = delete;
  virtual ~Item();

  // --- fields -------------------------------------------------------------------------------------
  double powered = 0;
  double animationOffset = 0;
  double overclock = 0;
  double wear = 0;
  // Never owned. An item loaded with a type key the catalogue lacks points to unknownItemType().
  Object* object = nullptr;
  std::string name;
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t posH = 0;
  int16_t ori = 0;
  Contents contents;
  Backlog backlog;
  Mining mining;
  double pe = 1;
  std::map<std::string, std::string> customData;
  double dustFromTile01 = 0;
  double heatFromTileC = 0;
  double wearStartDate = 0;
  double purchaseDate = 0;
  double price = 0;
  bool drawWearOutIcon = false;
  double highlightUntil = 0;
  int batch = 0;
  // Never reused while the program runs, unlike the item's address; a copy gets its own. Not saved.
  uint64_t uid = nextItemUid();
  // For an item whose type the catalogue lacks: the saved key and the node it was loaded from, written
  // back unchanged (but for its place) so that saving never drops it.
  std::string missingTypeKey;
  std::shared_ptr<const Storage> loadedNode;
  // Dies with the item: what refers to the item without owning it (the context menu, a rename entry) watches
  // it and lets go when the item is deleted by whatever path. A copy gets its own. Not saved.
  LifeToken lifeToken;

  // --- instance (Item.cpp) ------------------------------------------------------------------------
  void init();
  double getAnimationOffset() const { return animationOffset; }
  // The catalogue type, null when the item has none (also for the unknown-type stand-in).
  const Object* type() const { return object && !loadedNode ? object : nullptr; }
  bool isTypeMissing() const { return type() == nullptr; }

  // Pre-order walk; a false answer of the visitor stops the whole walk and gives false. Each child's
  // walk gets its own copy of the visitor.
  template <typename Visitor>
  bool recursiveIterate(Visitor visitor) {
    if (!visitor(*this)) return false;
    for (Item* child : contents)
      if (!child->recursiveIterate(visitor)) return false;
    return true;
  }

  // True when target is this item or in its tree; path gets its ancestors, nearest first, ending here.
  bool findDescendant(const Item* target, std::vector<Item*>& path);
  int getChildrenCount() const;
  // Items of the tree, this one included, of that item type and subtype (0 = any subtype).
  int getChildrenCountOfType(int itemType, int subtype) const;
  // A working component of that item type in the tree (this item first), else the last worn-out one.
  Item* hasComponent(int itemType, double time);
  bool isComponent(bool includeCase = false) const;
  void purchase(double time);
  // The name with the wear at the time.
  std::string getNameAndWear(double time) const;
  void dump(double time) const;

  // --- power and mining (Item_power.cpp) ----------------------------------------------------------
  double getPowered() const;
  // The power level changes at the time (the wear so far is kept first).
  void changePowered(double level, double time);
  void updatePowerUsage(double time);
  void changeOverclockRate(double rate, double time);
  void fakeOverclock(double rate);
  double getOverclock01() const { return overclock; }
  // Switches the item (recursive: its tree) on or off at the time; a part worn out at the time does not start
  // and stops mining. True when a power level changed.
  bool powerUp(bool on, bool recursive, double time);
  bool powerOffIfWornOut(double time, double& next, std::map<Item*, double>& worn);
  int maxPowerNeedW();
  int getAvailablePowerW(double time);
  std::string canPowerUpPC(double time);
  bool hasEnoughRAM(RAMRequirement& requirement);
  // Recomputes the tree's mining figures, each miner's algorithm looked up by its coin (no lookup: no market,
  // nothing mined), and adds them into parent when given.
  void computeTotalHashRate(Mining* parent, const CoinAlgorithmLookup& algorithmOf);
  void resetMining();
  void setMiningTargetIfPossible(const std::string& coin, const std::string& algorithm);
  int countGPUminers();
  bool hasOperatingSystem();
  bool isDefaultBootDevice();
  bool hasWinLicense() const;
  int getTotalHDDspaceGB();
  std::string getInstallingOS(Item** installingDrive, BacklogEntry** task, std::string* osName, Item** lastDrive);

  // --- wear, heat, noise and value (Item_wear.cpp) ------------------------------------------------
  double getCurrentWear(double time) const;
  void accumulateWear(double time);
  double getNumberOfDaysToWearOutFrom0to100atCurrentLoad() const;
  static int getOverclockWearRate(int overclockPercent);
  double getWearOutDate() const;
  // For a switched-on item that can wear out: true when it is worn out at the time (its wear reached 1
  // or its wear-out date passed), else an earlier wear-out date than next goes into next. Works out the
  // load's wear-out time once for both tests.
  bool reachedWearOut(double time, double& next) const;
  void updateWearOutIconForPC(double time);
  void changeHeat(double degrees, double time);
  void changeDust(double level, double time);
  void setTileDustRecursive(double level, double time);
  double getGeneratedHeat() const;
  double getFanHeatRemoved() const;
  double sumNoisePower() const;
  double getNoise() const;
  static double getNoiseDistanceReduction(double distance);
  double getFullPriceUSD() const;
  double getCurrentValueUSD(double time) const;
  double getFullValueUSD(double time) const;
  double setShopPriceUSD(double time, double componentFactor);
  // target holds the pictures of orientations 0..3; only target[orientation] may change.
  void updateAnimation(ImageRef* target, int orientation, bool background, double clock) const;
  std::string getFanGraphics();

  // --- placement (Item_placement.cpp) -------------------------------------------------------------
  PlacementCheck findRackSpace(const Object* placed, const Item* ignored);
  static void setDesktopPosition(const Object* pc, int deskOrientation, int16_t& x, int16_t& y, int16_t& h);
  bool spanIsFullAtHeight(int height) const;
  bool canRemove(const Item* child) const;
  // Takes the child out of this item's contents and hands it to the caller (null when it is not a child). The
  // caller refreshes the wear-out icon of the rig on the build screen (the company's).
  [[nodiscard]] std::unique_ptr<Item> removeComponentWhichCannotBeInHeap(Item* child);
  bool canWorkAtDesk(int& status, int& deskX, int& deskY);
  void upgradeDeskStatus(int& status, int newStatus, int& deskX, int& deskY) const;
  bool isMovedByConstruction() const;
  // True when the tile is on the grid and within the item's footprint grown by one tile on every side.
  template <typename Grid>
  bool isPositionAdjacent(int x, int y, const Grid& grid) const {
    TRACE("Item::isPositionAdjacent");
    return grid.isPositionValid(x, y) && isWithinGrownFootprint(x, y);
  }
  bool isWithinGrownFootprint(int x, int y) const;
  // Drawing order of a holder's children: a before b (b lies entirely right of or above a).
  static bool isDrawnBefore(const Item* a, const Item* b);
  // Re-sorts contents into drawing order (stable; safe for any arrangement of children).
  void sortContentsForDrawing();

  // --- save format (Item_save.cpp) ----------------------------------------------------------------
  // A new node owned by the caller, or null when the item's type has no key (logged, and the item's
  // name added to lost when given). catalogueEntry writes only the shop's catalogue keys.
  std::unique_ptr<Storage> save(bool catalogueEntry, const TypeKeys& keys, LostItems* lost = nullptr) const;
};

// The type exists, is a graphics card and not a riser.
bool isRealGPU(const Object* type);
// Where a held item came from (stored as these numbers).
enum ItemOrigin : int { originStorage = 0, originShop = 1, originFacility = 2, originBuild = 3, originSoftware = 4 };
// The origin's name, for log lines.
std::string origin2string(int origin);
// The frame of the animation at that time, null when it has no frames.
const ObjectFrame* getCurrentFrame(const ObjectAnimation& animation, double time);
// The forms of an item's save node (bits of its save table's fields): the shop's catalogue entry, the
// full item (entry keys too), and the place keys an item of unknown type keeps up to date.
enum ItemSaveForm : unsigned { kItemEntryForm = 1, kItemFullForm = 2, kItemPlaceForm = 4 };

// A deep copy of a save node (values, named children, list, header), owned by the caller.
std::unique_ptr<Storage> copyStorage(const Storage& node);
