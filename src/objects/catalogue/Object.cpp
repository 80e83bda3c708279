// The rules and geometry of an object type: kinds, slot fit, placement answers, tiles covered, anchors.
#include "objects/catalogue/Object.h"

#include <algorithm>

#include "core/Translator.h"

void ObjectSlot::setFanShape(int orientation, int shape, int fanX, int fanY) {
  fanShape[orientation] = static_cast<int16_t>(shape);
  fanPos[orientation] = {fanX, fanY};
}

bool ObjectSlot::shouldVibrateOutline() const {
  return type == itMotherboard || type == itCPU || type == itPSU || type == itFAN;
}

bool Object::isComponent(bool includeCase) const {
  // Relies on the enum order: components are motherboard (6) to fan (12), with the case frame (5)
  // counted only when includeCase is set.
  return type >= (includeCase ? itCaseFrame : itMotherboard) && type <= itFAN;
}

bool Object::canMine() const {
  // A riser is a GPU-type part that never mines; ASIC and FPGA mine by subtype whatever their
  // type.
  return type == itCPU || (type == itGPU && subtype != stRiser) || type == itHDD || subtype == stASIC ||
         subtype == stFPGA;
}

bool Object::canWearOut() const { return canMine() || subtype == stAirConditioner; }

bool Object::poweredMeansBusy() const { return subtype == stBed || subtype == stDoor || subtype == stDesk; }

bool Object::canDrawPersonInside() const { return subtype == stDesk; }

bool Object::shouldDeactivateWhenMoved() const { return subtype == stBed; }

bool Object::isQuantum() const { return subtype == stDesk && stacking == stackNot; }

bool Object::shouldDrawChildren() const {
  return stacking == stackInside || stacking == stackOnTop || stacking == stackHeap;
}

bool Object::isHeightBasedOnSubitems() const { return stacking == stackOnTop || stacking == stackHeap; }

bool Object::showCursorOver(int otherStacking) const {
  // True only when this loose type (all, shelf or on-top) is over a holder with stacking from
  // inside (1) to all (4).
  bool loose = stacking == stackAll || stacking == stackShelf || stacking == stackItOnTop;
  bool holder = otherStacking >= stackInside && otherStacking <= stackAll;
  return loose && holder;
}

bool Object::canBeSlottedInto(const ObjectSlot& target) const {
  if (type != target.type) return false;
  // Risers fit only generation-0 GPU slots while other GPUs fit any GPU slot; a generation-0 CPU
  // fits any CPU slot; every other case needs equal generations.
  if (type == itGPU) return !(subtype == stRiser && target.generation != 0);
  if (type == itCPU && generation == 0) return true;
  return target.generation == generation;
}

int Object::canBePlacedOnto(const Object& existing, std::string& reason) const {
  int x = stacking;
  int y = existing.stacking;
  // Wall items are answered first, whichever side they are on; the caller applies the wall rules.
  if (x == stackItOnWall || y == stackItOnWall) return placeWall;
  if (x == stackNot || x == stackInside || x == stackOnTop || x == stackHeap || x == stackOutdoors ||
      y == stackNot || y == stackOutdoors) {
    reason = translate("Another object already there", "reason cannot place item");
    return placeRefused;
  }
  // A shelf item gives 1 only over a stackInside type; over any other remaining stacking it is
  // refused with its own reason.
  if (x == stackShelf) {
    if (y == stackInside) return placeInto;
    reason = translate("Used only inside racks or frames", "reason cannot place item");
    return placeRefused;
  }
  if (y == stackInside || y == stackOnTop || y == stackHeap) return placeInto;
  // Two loose types (all, shelf or on-top on the existing side) are gathered into a heap.
  if (y == stackAll || y == stackShelf || y == stackItOnTop) return placeHeap;
  // Stacking values outside the table (a mod type with a stray number) cannot be combined.
  reason = translate("Another object already there", "reason cannot place item");
  return placeRefused;
}

bool Object::setStacking(const std::string& text) {
  int value = str2stacking(text);
  if (value < 0) return false;
  stacking = value;
  return true;
}

int Object::getCols(int orientation) const {
  if (isComponent()) return 1;
  // Sizes run 12 units per tile and odd orientations swap columns and rows: a 36 by 24 unit type
  // at orientation 1 is 2 columns by 3 rows; under 12 units still makes one tile.
  int units = (orientation & 1) ? sizeRowsU : sizeColsU;
  int tiles = units / 12;
  return tiles < 1 ? 1 : tiles;
}

int Object::getRows(int orientation) const {
  if (isComponent()) return 1;
  int units = (orientation & 1) ? sizeColsU : sizeRowsU;
  int tiles = units / 12;
  return tiles < 1 ? 1 : tiles;
}

void Object::setColsRows(int cols, int rows) {
  sizeColsU = 12 * cols;
  sizeRowsU = 12 * rows;
}

ObjectPoint Object::topLeftCorner2topTileCenter(int orientation, ObjectPoint point, double zoom) const {
  int c = getCols(orientation);
  int r = getRows(orientation);
  int height = gfx.background(orientation).h;
  // Each column moves the top tile centre 24 pixels right; the picture height less 12 per step of
  // cols + rows - 1 moves it down. A 2x1 type with an 80-pixel picture at zoom 1 gives (x + 48, y
  // + 56).
  return {static_cast<int>(point.x + c * 24.0 * zoom),
          static_cast<int>(point.y + (height - (c + r - 1) * 12.0) * zoom)};
}

ObjectPoint Object::topTileCenter2topLeftCorner(int orientation, ObjectPoint point, double zoom) const {
  int c = getCols(orientation);
  int r = getRows(orientation);
  int height = gfx.background(orientation).h;
  return {static_cast<int>(point.x - c * 24.0 * zoom),
          static_cast<int>(point.y - (height - (c + r - 1) * 12.0) * zoom)};
}

void Object::getRigBuildGfxSize(int& width, int& height, bool& extended) const {
  width = 0;
  height = 0;
  extended = false;
  // Height adds pictures 1 and 2 only when both exist; extended is set only then, and only if
  // picture 3 exists too.
  if (!rigBuildGfx[0].hasPicture()) return;
  width = rigBuildGfx[0].w;
  height = rigBuildGfx[0].h;
  if (rigBuildGfx[1].hasPicture() && rigBuildGfx[2].hasPicture()) {
    height += rigBuildGfx[1].h + rigBuildGfx[2].h;
    if (rigBuildGfx[3].hasPicture()) extended = true;
  }
}

// The first price point's time is the shop start date; with no points the date is 0.
double Object::getShopStartDate() const { return price.points.empty() ? 0 : price.points.front().time; }

int Object::getNextNumber() { return ++lastNumber; }

std::string getDecorationString() { return translate("Room decoration"); }

std::string getResearchBonusString(int percent) {
  std::string text = translate("+#% research speed when at least one is present in a facility.");
  std::string number = std::to_string(percent);
  // Search resumes after the inserted number, so every '#' gets the percent and no digits are
  // scanned twice.
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
    text.replace(at, 1, number);
  return text;
}

float fittedZoom(const Object* type, int orientation, int boxW, int boxH, float wanted) {
  if (!type) return wanted;
  const ImageRef& picture = type->gfx.background(std::clamp(orientation, 0, 3));
  if (!picture.hasPicture() || boxW <= 0 || boxH <= 0) return wanted;
  // The zoom never exceeds the wanted value: a 40 by 120 picture in a 64 by 64 box with wanted 1
  // gives min(1, 1.6, 0.533) = 0.533.
  return std::min({wanted, static_cast<float>(boxW) / static_cast<float>(picture.w), static_cast<float>(boxH) / static_cast<float>(picture.h)});
}
