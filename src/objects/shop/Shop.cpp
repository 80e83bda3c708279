// The shop and garage panels: modes, tabs and titles, colours, sections, recent items and the reset.
#include "objects/shop/Shop.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/UiPalette.h"

namespace {

// Side tab -> the section it shows and its title.
struct SideTabRow {
  // getItems shows section side + itCaseFrame, so the item types must run consecutively from
  // itCaseFrame for the titles to match the lists.
  int side;
  int itemType;
  const char* title;
  // Passed to translate together with the title.
  const char* context;
};
const SideTabRow kSideTabs[] = {
    {0, itCaseFrame, "Mining rigs:  PC, FPGA, ASIC", "shop section. Mining hardware"},
    {1, itMotherboard, "Motherboards", "shop section"},
    {2, itCPU, "CPU: Processors", "shop section"},
    {3, itGPU, "GPU: Graphics cards", "shop section"},
    {4, itRAM, "RAM: Memory", "shop section"},
    {5, itHDD, "Storage: HDD, SSD, M.2", "shop section"},
    {6, itPSU, "PSU: Power supply", "shop section"},
    {7, itFAN, "Fans", "shop section. PC case fans."},
};

constexpr ShopColor shopColor(SDL_Color c) { return ShopColor{c.r, c.g, c.b, c.a}; }

// Base colours of both panels (the interface's blues); the shop tints them.
const ShopColor kDarkBase = shopColor(palette::kDarkBlue);
const ShopColor kMediumBase = shopColor(palette::kMediumBlue);
const ShopColor kLightBase = shopColor(palette::kLightBlue);
// Fixed colours of the hardware replacement screen.
const ShopColor kReplaceDark{18, 36, 30, 255};
const ShopColor kReplaceMedium{40, 68, 58, 255};
const ShopColor kReplaceLight{65, 109, 96, 255};

// A null item or an item without a type falls into the itNone section.
int sectionOf(const Item* item) { return item && item->object ? item->object->type : itNone; }

}  // namespace

Shop::Shop(bool garage) : isShop(!garage) {
  TRACE("Shop::Shop");
  // isShop is already set from the constructor argument, so the shop stores tinted blues and the
  // garage the plain ones.
  dark = setColor(kDarkBase.r, kDarkBase.g, kDarkBase.b, kDarkBase.a);
  medium = setColor(kMediumBase.r, kMediumBase.g, kMediumBase.b, kMediumBase.a);
  light = setColor(kLightBase.r, kLightBase.g, kLightBase.b, kLightBase.a);
}

Shop::~Shop() {
  TRACE("Shop::~Shop");
  freeAllItems();
}

void Shop::close() {
  TRACE("Shop::close");
  mode = shopClosed;
  resetSelection();
}

void Shop::showBuildAndCart() {
  TRACE("Shop::showBuildAndCart");
  mode = shopCatalogue;
}

void Shop::showReplaceHardware() {
  TRACE("Shop::showReplaceHardware");
  mode = shopReplaceHardware;
  // Construction and Recent are not offered on this screen, so those tabs fall back to Components.
  if (topTab > topTabFurniture) topTab = topTabComponents;
}

void Shop::closeBuildScreen() {
  TRACE("Shop::closeBuildScreen");
  // Only the garage closes its build screen.
  if (!isShop) build.close();
}

void Shop::setSideTab(int itemType) {
  TRACE("Shop::setSideTab");
  topTab = topTabComponents;
  // Example: with the table's order, itGPU gives side tab 3.
  sideTab = itemType - itCaseFrame;
}

std::string Shop::getShopSectionName(int top) const {
  TRACE("Shop::getShopSectionName");
  switch (top) {
    case topTabComponents: return getSubsectionName(sideTab);
    case topTabInfrastructure: return translate("INFRASTRUCTURE", "shop section. Floor tiles, Network equipment, HVAC");
    case topTabFurniture: return translate("FURNITURE", "shop section");
    // Construction content is locked, so the title is only the bracketed word.
    case topTabConstruction: return "[" + translate("LOCKED", "some game content is currently locked") + "]";
    case topTabRecent: return translate("Recent items", "shop section. Shows recently bought/used items");
    default: return std::string();
  }
}

std::string Shop::getSubsectionName(int side) {
  TRACE("Shop::getSubsectionName");
  // A side without a row yields an empty title.
  for (const SideTabRow& row : kSideTabs)
    if (row.side == side) return translate(row.title, row.context);
  return std::string();
}

// The garage only clamps each channel. The shop mixes each channel with the mean and rotates them:
// blue feeds red, red feeds green, green feeds blue. Example: 20, 40, 90 has mean 50 and gives
// (90+50)*38/100 = 53, (20+50)*50/100 = 35, (40+50)*53/100 = 47; integer division truncates.
ShopColor Shop::setColor(int r, int g, int b, int a) const {
  auto byte = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
  if (!isShop) return {byte(r), byte(g), byte(b), byte(a)};
  int m = (r + g + b) / 3;
  return {byte((b + m) * 38 / 100), byte((r + m) * 50 / 100), byte((g + m) * 53 / 100), byte(a)};
}

ShopColor Shop::getDarkColor() const { return mode == shopReplaceHardware ? kReplaceDark : dark; }
ShopColor Shop::getMediumColor() const { return mode == shopReplaceHardware ? kReplaceMedium : medium; }
ShopColor Shop::getLightColor() const { return mode == shopReplaceHardware ? kReplaceLight : light; }

// Returns a copy of the list; the sections' operator[] creates an empty section when none exists.
std::vector<Item*> Shop::getItems(int top, int side) {
  TRACE("Shop::getItems");
  static const std::vector<Item*> none;
  switch (top) {
    case topTabComponents: return sections[side + itCaseFrame].all();
    case topTabInfrastructure: return sections[itInfrastructure].all();
    case topTabFurniture: return sections[itFurniture].all();
    case topTabConstruction: return sections[itConstruction].all();
    case topTabRecent: return recentItems;
    default: return none;
  }
}

Item* Shop::addItem(std::unique_ptr<Item> owned, bool recent) {
  TRACE("Shop::addItem");
  Item* item = owned.get();
  // A null item changes nothing.
  if (!item) return nullptr;
  sections[sectionOf(item)].push_back(std::move(owned));
  if (!recent) return item;
  recentItems.insert(recentItems.begin(), item);
  while (recentItems.size() > shopRecentLimit) recentItems.pop_back();
  topTab = topTabRecent;
  scrollToTopRequested = true;
  return item;
}

// A garage, or a null item, returns at once, and the item is deleted when the argument goes out of
// scope. Entries trimmed beyond the limit are deleted only when the shop owns them; a borrowed
// entry just leaves the list.
void Shop::pushRecentItem(std::unique_ptr<Item> item) {
  TRACE("Shop::pushRecentItem");
  if (!isShop || !item) return;
  recentItems.insert(recentItems.begin(), item.get());
  recentOwned.push_back(std::move(item));
  while (recentItems.size() > shopRecentLimit) {
    Item* oldest = recentItems.back();
    recentItems.pop_back();
    std::unique_ptr<Item> gone = recentOwned.take(oldest);
    if (!gone) continue;
    // forget runs while gone still holds the item, which is deleted at the end of the iteration.
    forget(oldest);
  }
  // The badge shows the list's length after trimming.
  recentBadge = static_cast<int>(recentItems.size());
}

std::unique_ptr<Item> Shop::removeItem(Item* item) {
  TRACE("Shop::removeItem");
  if (!item) return nullptr;
  std::unique_ptr<Item> held;
  auto section = sections.find(sectionOf(item));
  // From the end: the bulk replacement takes the last matching garage items first.
  if (section != sections.end()) held = section->second.takeFromBack(item);
  // Shop-owned recent copies are looked up when no section holds the item.
  if (!held) held = recentOwned.take(item);
  // forget runs and counts even when neither place held the item.
  forget(item);
  // The shop always clears its picks; the garage clears them only when forget finds the item was
  // one of them.
  if (isShop) resetSelection();
  return held;
}

void Shop::forget(const Item* item) {
  auto recent = std::find(recentItems.begin(), recentItems.end(), item);
  // Erases only the first matching entry of the recent list.
  if (recent != recentItems.end()) recentItems.erase(recent);
  if (item) arrivals.erase(item->uid);
  ++leftCount;
  if (replacement.itemToReplace == item || replacement.replacement == item) resetSelection();
}

void Shop::freeAllItems() {
  TRACE("Shop::freeAllItems");
  // Borrowed entries of "Recent items" go with their items; the shop's own copies stay.
  std::erase_if(recentItems, [this](const Item* item) {
    return std::find(recentOwned.begin(), recentOwned.end(), item) == recentOwned.end();
  });
  arrivals.clear();
  // Counted once for the whole clear, which is enough to warn holders of earlier counts.
  ++leftCount;
  sections.clear();
  resetSelection();
}

void Shop::reset() {
  TRACE("Shop::reset");
  build.clearCurrentItem();
  close();
  topTab = topTabComponents;
  sideTab = 0;
  // The list and its owned copies go before freeAllItems, which then has no entries left to
  // filter.
  recentItems.clear();
  recentOwned.destroy();
  activationRequired.clear();
  freeAllItems();
  batch = 0;
  recentBadge = 0;
  resetSelection();
}

double Shop::priceForSale(Item& item, double now, double hardwareFactor) {
  TRACE("Shop::priceForSale");
  // A complete PC keeps its parts' stored prices and costs their sum; nothing new is stored in it.
  if (!item.contents.empty()) return item.getFullPriceUSD();
  // Without a price series the stored price stands (pricing again would apply the factor twice).
  if (!item.type() || item.type()->price.points.empty()) return item.price;
  return item.setShopPriceUSD(now, hardwareFactor);
}

std::unique_ptr<Item> Shop::copyForSale(Item& item, double now, double hardwareFactor) {
  TRACE("Shop::copyForSale");
  // The price is stored in the catalogue item first so the copy carries it.
  priceForSale(item, now, hardwareFactor);
  return std::make_unique<Item>(item);
}
