// An item's wear in closed form, its heat and dust inputs, noise, value and price, and its pictures.
#include <algorithm>
#include <cmath>
#include <limits>

#include "objects/items/Item.h"
#include "core/TextUtil.h"

namespace {

constexpr double kDay = 86400.0;
constexpr double kYear = 365.25 * kDay;

// Extra wear of an overclocked item, in percent, by overclock tens of percent (10 to 60).
// clang-format off
const int kOverclockWearRate[] = {
  0,   // below 10 %
  2,   // 10 to 19 %
  5,   // 20 to 29 %
  10,  // 30 to 39 %
  20,  // 40 to 49 %
  40,  // 50 to 59 %
  60,  // 60 %
};
// clang-format on

// Share of heat removed by a type's fans, by its number of fan slots (7 or more: the last row).
const double kFanHeatRemoved[] = {0, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99};

// Picture colour of a fan by its subtype.
struct FanColour {
  int subtype;
  const char* colour;
};
// clang-format off
const FanColour kFanColours[] = {
  {stFanProgrammable, "teal"},
  {stFanRed,          "red"},
  {stFanBlue,         "teal"},
  {stFanGreen,        "green"},
  {stFanYellow,       "yellow"},
  {stFanPink,         "magenta"},
};
// clang-format on

// The dated list price at the time: the first price before the first point, the last from the last
// point on, the straight line in between. Reads the series without moving its search cursor.
bool listPriceAt(const TimeSeries& series, double time, double& out) {
  const auto& points = series.points;
  if (points.empty()) return false;
  if (time <= points.front().time) {
    out = points.front().value;
    return true;
  }
  if (time >= points.back().time) {
    out = points.back().value;
    return true;
  }
  size_t i = 1;
  while (points[i].time <= time) i++;
  const TimeSeriesPoint& a = points[i - 1];
  const TimeSeriesPoint& b = points[i];
  out = (time - a.time) / (b.time - a.time) * (b.value - a.value) + a.value;
  return true;
}

// The wear at the time of an item that goes from no wear to worn out in `days` days at its load; at most 1.
double wearAfter(const Item& item, double time, double days) {
  double current = item.wear + (time - item.wearStartDate) / kDay / days;
  return current > 1 ? 1 : current;
}

// The date that item reaches full wear.
double wearOutDateAfter(const Item& item, double days) { return item.wearStartDate + (1 - item.wear) * days * kDay; }

}  // namespace

double Item::getCurrentWear(double time) const {
  TRACE("Item::getCurrentWear");
  const Object* t = type();
  if (!t || t->poweredMeansBusy() || !t->canWearOut()) return 0;
  if (getPowered() <= 0) return wear;
  return wearAfter(*this, time, getNumberOfDaysToWearOutFrom0to100atCurrentLoad());
}

void Item::accumulateWear(double time) {
  TRACE("Item::accumulateWear");
  wear = getCurrentWear(time);
  wearStartDate = time;
}

double Item::getNumberOfDaysToWearOutFrom0to100atCurrentLoad() const {
  TRACE("Item::getNumberOfDaysToWearOutFrom0to100atCurrentLoad");
  double a = getPowered();
  if (a > 1) {
    // Whole percent, truncated; a rate beyond any real overclock (a damaged save) is held at a million percent.
    double percent = (a - 1) * 100;
    int p = percent < 1e6 ? static_cast<int>(percent) : 1000000;
    a = 1 + getOverclockWearRate(p) * 0.01;
  }
  double stress = dustFromTile01;
  // An idling item is not harmed by heat.
  if (a >= 1 && heatFromTileC > 80) stress += (heatFromTileC - 80) * 0.05;
  double days = 4424.71 * std::exp(-0.0504299 * 100 * stress);
  if (days < 0.0007) return 0.0007;
  return days / a;
}

int Item::getOverclockWearRate(int p) {
  TRACE("Item::getOverclockWearRate");
  if (p < 10) return 0;
  // Doubled in a wider type: an overclock beyond half the int range is held at the largest rate.
  if (p > 60) return static_cast<int>(std::min<long long>(2LL * p, std::numeric_limits<int>::max()));
  return kOverclockWearRate[p / 10];
}

double Item::getWearOutDate() const {
  TRACE("Item::getWearOutDate");
  const Object* t = type();
  if (!t || t->poweredMeansBusy() || getPowered() <= 0) return 0;
  return wearOutDateAfter(*this, getNumberOfDaysToWearOutFrom0to100atCurrentLoad());
}

bool Item::reachedWearOut(double time, double& next) const {
  TRACE("Item::reachedWearOut");
  const Object* t = type();
  if (!t || t->poweredMeansBusy() || !t->canWearOut()) return false;
  if (getPowered() <= 0) return wear >= 1;
  double days = getNumberOfDaysToWearOutFrom0to100atCurrentLoad();
  double date = wearOutDateAfter(*this, days);
  if (wearAfter(*this, time, days) >= 1 || (date != 0 && time >= date)) return true;
  if (date != 0 && (next == 0 || next > date)) next = date;
  return false;
}

void Item::updateWearOutIconForPC(double time) {
  TRACE("Item::updateWearOutIconForPC");
  bool worn = false;
  recursiveIterate([&worn, time](Item& item) {
    if (item.getCurrentWear(time) >= 1) worn = true;
    return !worn;
  });
  drawWearOutIcon = worn;
}

void Item::changeHeat(double degrees, double time) {
  TRACE("Item::changeHeat");
  if (degrees == heatFromTileC) return;
  accumulateWear(time);
  heatFromTileC = degrees;
}

void Item::changeDust(double level, double time) {
  TRACE("Item::changeDust");
  if (level == dustFromTile01) return;
  accumulateWear(time);
  dustFromTile01 = level;
}

void Item::setTileDustRecursive(double level, double time) {
  TRACE("Item::setTileDustRecursive");
  double reduced = level * (1 - (type() ? type()->dustReduction01 : 0));
  changeDust(reduced, time);
  for (Item* child : contents) child->setTileDustRecursive(reduced, time);
}

double Item::getGeneratedHeat() const { return mining.kWafterPER * 30; }

double Item::getFanHeatRemoved() const {
  TRACE("Item::getFanHeatRemoved");
  const Object* t = type();
  if (!t) return 0;
  size_t fans = 0;
  for (const ObjectSlot& slot : t->slot)
    if (slot.type == itFAN) fans++;
  return kFanHeatRemoved[fans < 7 ? fans : 7];
}

double Item::sumNoisePower() const {
  TRACE("Item::sumNoisePower");
  double sum = 0;
  for (const Item* child : contents) sum += child->sumNoisePower();
  const Object* t = type();
  if (!t) return sum;
  if (t->subtype == stPC || t->subtype == stRack) {
    // The enclosure caps the noise of its contents at its maximum.
    if (t->noiseMaxDB > 0 && 10 * std::log10(sum) > t->noiseMaxDB) return std::pow(10.0, t->noiseMaxDB / 10);
    return sum;
  }
  double p = getPowered();
  if (p == 0) return sum;
  double dB = t->noiseMinDB + (t->noiseMaxDB - t->noiseMinDB) * p;
  return dB > 0 ? sum + std::pow(10.0, dB / 10) : sum;
}

double Item::getNoise() const {
  TRACE("Item::getNoise");
  double sum = sumNoisePower();
  if (sum <= 0) return 0;
  double dB = 10 * std::log10(sum);
  return dB < 0 ? 0 : dB;
}

double Item::getNoiseDistanceReduction(double distance) {
  TRACE("Item::getNoiseDistanceReduction");
  return 10 * std::log10(distance * distance);
}

double Item::getFullPriceUSD() const {
  TRACE("Item::getFullPriceUSD");
  double total = price;
  for (const Item* child : contents) total += child->getFullPriceUSD();
  return total;
}

double Item::getCurrentValueUSD(double time) const {
  TRACE("Item::getCurrentValueUSD");
  double depreciation = type() ? type()->depreciationRate : 0;
  double v = 1 - (getCurrentWear(time) + (time - purchaseDate) / kYear * depreciation);
  if (v < 0.05) v = 0.05;
  if (v > 1) v = 1;
  return price * v;
}

double Item::getFullValueUSD(double time) const {
  TRACE("Item::getFullValueUSD");
  double total = getCurrentValueUSD(time);
  for (const Item* child : contents) total += child->getFullValueUSD(time);
  return total;
}

double Item::setShopPriceUSD(double time, double componentFactor) {
  TRACE("Item::setShopPriceUSD");
  const Object* t = type();
  if (!t) return price;
  // A type without dated prices leaves the price as it is; the factor belongs to a list price only, so that
  // asking again (the shop asks every frame) never scales the same price twice.
  double listPrice = 0;
  if (!listPriceAt(t->price, time, listPrice)) return price;
  // Cut to whole cents: the price the player pays, shown in the shop and on the cart line, is the price the
  // item keeps, so that its value and every sum of prices read the same as the amounts that were paid.
  price = truncateDecimals(t->isComponent(true) ? listPrice * componentFactor : listPrice, 2);
  return price;
}

const ObjectFrame* getCurrentFrame(const ObjectAnimation& animation, double time) {
  TRACE("ObjectAnimation::getCurrentFrame");
  if (animation.frames.empty()) return nullptr;
  double ticks = std::trunc(time * animation.framerate);
  // Integer part taken modulo 2^32 as an unsigned number; values no integer can hold count as 0.
  uint32_t index = 0;
  if (std::isfinite(ticks)) index = static_cast<uint32_t>(static_cast<int64_t>(std::fmod(ticks, 4294967296.0)));
  return &animation.frames[index % animation.frames.size()];
}

void Item::updateAnimation(ImageRef* target, int orientation, bool background, double clock) const {
  TRACE("Item::updateAnimation");
  const Object* t = type();
  if (!t || !target || orientation < 0 || orientation > 3) return;
  const ObjectAnimation& animation = getPowered() > 0 ? t->animationOn : t->animationOff;
  const ObjectFrame* frame = getCurrentFrame(animation, clock + animationOffset);
  if (!frame) return;
  target[orientation] = background ? frame->background(orientation) : frame->foreground(orientation);
}

std::string Item::getFanGraphics() {
  TRACE("Item::getFanGraphics");
  const std::string& rgb = customData["fanRGB"];
  if (!rgb.empty()) return rgb;
  if (const Object* t = type())
    for (const FanColour& row : kFanColours)
      if (row.subtype == t->subtype) return row.colour;
  return "_plain_";
}
