// An item's construction, lifetime, tree walks and queries, its name with wear and its log line.
#include "objects/items/Item.h"

#include <atomic>
#include <cmath>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Random.h"
#include "core/Storage.h"
#include "core/TextUtil.h"
#include "core/Translator.h"

// The object is built once, on the first call, by the lambda. Every call returns that same
// instance, so callers can compare items' object pointers against it.
Object& unknownItemType() {
  static Object type = [] {
    Object t;
    t.name = "?";
    t.type = itUnknown;
    t.subtype = stNone;
    t.stacking = stackNot;
    t.poweredIdle = 0;
    return t;
  }();
  return type;
}

// Pre-increment makes the first id 1. The atomic counter gives concurrent callers distinct ids.
uint64_t nextItemUid() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

// init runs before the null check, so a bare item still gets its defaults. The ASIC and FPGA
// values then replace init's pe of 1, and the type's customData overwrites equal keys.
Item::Item(Object* type) : object(type) {
  TRACE("Item::Item");
  init();
  if (!type) return;
  if (type->subtype == stASIC) pe = 0.94;
  if (type->subtype == stFPGA) pe = 0.9;
  for (const auto& [key, value] : type->customData) customData[key] = value;
}

// uid and lifeToken are left out of the list, so the copy gets a fresh id and its own token.
// contents deep-copies the subtree, while loadedNode shares the same saved node.
Item::Item(const Item& other)
    : powered(other.powered),
      animationOffset(other.animationOffset),
      overclock(other.overclock),
      wear(other.wear),
      object(other.object),
      name(other.name),
      posX(other.posX),
      posY(other.posY),
      posH(other.posH),
      ori(other.ori),
      contents(other.contents),
      backlog(other.backlog),
      mining(other.mining),
      pe(other.pe),
      customData(other.customData),
      dustFromTile01(other.dustFromTile01),
      heatFromTileC(other.heatFromTileC),
      wearStartDate(other.wearStartDate),
      purchaseDate(other.purchaseDate),
      price(other.price),
      drawWearOutIcon(other.drawWearOutIcon),
      highlightUntil(other.highlightUntil),
      batch(other.batch),
      missingTypeKey(other.missingTypeKey),
      loadedNode(other.loadedNode) {
  TRACE("Item::Item");
}

Item::~Item() { TRACE("Item::~Item"); }

// name, object, contents, backlog and customData are left alone. The random offset is a multiple
// of 0.05; a draw of 40 gives 2.0.
void Item::init() {
  TRACE("Item::init");
  posX = posY = posH = ori = 0;
  wearStartDate = 0;
  purchaseDate = 0;
  wear = 0;
  price = 0;
  overclock = 0;
  powered = 0;
  heatFromTileC = 0;
  dustFromTile01 = 0;
  drawWearOutIcon = false;
  highlightUntil = 0;
  batch = 0;
  pe = 1;
  animationOffset = randomInt(0, 100) * 0.05;
}

// The path grows only while a successful search unwinds, so it lists parents nearest first. A
// miss, or a target equal to this item, leaves the path unchanged.
bool Item::findDescendant(const Item* target, std::vector<Item*>& path) {
  TRACE("Item::findDescendant");
  if (target == this) return true;
  for (Item* child : contents)
    if (child->findDescendant(target, path)) {
      path.push_back(this);
      return true;
    }
  return false;
}

// The item itself is not counted. A case holding a board that holds two parts gives 1 + 2 = 3.
int Item::getChildrenCount() const {
  TRACE("Item::getChildrenCount");
  int count = 0;
  for (const Item* child : contents) count += 1 + child->getChildrenCount();
  return count;
}

int Item::getChildrenCountOfType(int itemType, int subtype) const {
  TRACE("Item::getChildrenCountOfType");
  int count = 0;
  const Object* t = type();
  if (t && t->type == itemType && (subtype == 0 || t->subtype == subtype)) count = 1;
  for (const Item* child : contents) count += child->getChildrenCountOfType(itemType, subtype);
  return count;
}

// A matching item returns itself without looking at its children. Among the children, the first
// match with wear below 1 wins; otherwise the last worn-out match is returned.
Item* Item::hasComponent(int itemType, double time) {
  TRACE("Item::hasComponent");
  const Object* t = type();
  if (t && t->type == itemType) return this;
  Item* wornOut = nullptr;
  for (Item* child : contents) {
    Item* found = child->hasComponent(itemType, time);
    if (!found) continue;
    if (found->getCurrentWear(time) < 1) return found;
    wornOut = found;
  }
  return wornOut;
}

bool Item::isComponent(bool includeCase) const {
  TRACE("Item::isComponent");
  const Object* t = type();
  return t && t->isComponent(includeCase);
}

void Item::purchase(double time) {
  TRACE("Item::purchase");
  // The visitor always answers true, so the whole tree is stamped with the same time.
  recursiveIterate([time](Item& item) {
    item.purchaseDate = time;
    item.wearStartDate = time;
    return true;
  });
}

std::string Item::getNameAndWear(double time) const {
  TRACE("Item::getNameAndWear");
  double w = getCurrentWear(time);
  std::string text = translate("(#% wear)", "Item new/used up/broken");
  // Truncation toward zero turns a wear of 0.567 into "56".
  replaceAll(text, "#", std::to_string(static_cast<long long>(std::trunc(w * 100))));
  return name + " " + text;
}

void Item::dump(double time) const {
  TRACE("Item::dump");
  gAppLog << name << " [" << posX << "," << posY << ", h:" << posH << ", rot:" << ori;
  if (const Object* t = type()) gAppLog << ", size:" << t->sizeColsU << " x " << t->sizeRowsU << " x " << t->sizeHeightU;
  gAppLog << "]. WSD=" << GameTime(wearStartDate).asString() << ", WOD=" << GameTime(getWearOutDate()).asString()
         << ", accWear=" << formatNumber(wear, 2) << ", heatC=" << formatNumber(heatFromTileC, 1)
         << ", dust01=" << formatNumber(dustFromTile01, 1) << ", Wear=" << formatNumber(getCurrentWear(time), 1)
         << ", Powered=" << formatNumber(getPowered(), 2) << ", DrawWO=" << (drawWearOutIcon ? 1 : 0);
  gAppLog.commitLine();
}

// A null type gives false.
bool isRealGPU(const Object* type) { return type && type->type == itGPU && type->subtype != stRiser; }
