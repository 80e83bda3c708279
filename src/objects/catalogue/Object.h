// One object type of the catalogue (hardware part, case, furniture, door, floor tile) and its nested records.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/TimeSeries.h"

struct SDL_Texture;

// One picture cut from an atlas page. The page and region names are kept beside the rectangle so that
// the catalogue can be checked against the data set; a zero rectangle means no picture.
struct ImageRef {
  SDL_Texture* texture = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
  std::string page;
  std::string region;

  bool hasPicture() const { return w > 0 && h > 0; }
  // True when a picture was asked for (a region name is set), found or not.
  bool isNamed() const { return !region.empty(); }
};

struct ObjectPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ObjectPoint&) const = default;
};

// Background pictures for orientations 0..3, then foreground pictures for orientations 0..3.
struct ObjectFrame {
  std::array<ImageRef, 8> gfx;
  ImageRef& background(int orientation) { return gfx[orientation]; }
  ImageRef& foreground(int orientation) { return gfx[4 + orientation]; }
  const ImageRef& background(int orientation) const { return gfx[orientation]; }
  const ImageRef& foreground(int orientation) const { return gfx[4 + orientation]; }
};

struct ObjectAnimation {
  std::vector<ObjectFrame> frames;
  double framerate = 4.0;
};

// One place in an object where a sub-item sits.
struct ObjectSlot {
  ObjectSlot() = default;
  ObjectSlot(int type, int x, int y, int w, int h, const std::string& label)
      : type(type), x(x), y(y), w(w), h(h), label(label) {}

  int type = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int componentOffsetX = 0;
  int componentOffsetY = 0;
  ImageRef gfx;
  int16_t generation = 0;
  std::array<ObjectPoint, 4> fanPos{};
  std::array<int16_t, 4> fanShape{-1, -1, -1, -1};
  std::string label;

  void setFanShape(int orientation, int shape, int fanX, int fanY);
  // Motherboard, CPU, power supply and fan slots make their outline vibrate on the build screen.
  bool shouldVibrateOutline() const;
};

// Bits of Marking::layers.
enum MarkLayer : uint8_t { markShop = 1, markHand = 2, markSlot = 4, markAll = 7 };

// One small picture (label glyph, chip, dot) laid over an object's picture.
struct Marking {
  uint8_t layers = 0;
  ImageRef gfx;
  int offsetX = 0;
  int offsetY = 0;
  uint8_t r = 255, g = 255, b = 255;
};

// Placement answers of Object::canBePlacedOnto.
enum PlacementResult : int { placeRefused = 0, placeInto = 1, placeHeap = 3, placeWall = 7 };

class Object {
public:
  int sizeColsU = 12;
  int sizeRowsU = 12;
  int sizeHeightU = 12;
  int lastNumber = 0;
  std::string name;
  std::string description;
  ObjectFrame gfx;
  std::array<ObjectPoint, 4> offset{};
  double shopImageZoom = 1.0;
  std::string tiltObject;
  ObjectAnimation animationOn;
  ObjectAnimation animationOff;
  std::array<bool, 4> personIsBottom{true, true, true, true};
  std::vector<ObjectSlot> slot;
  std::array<ImageRef, 4> rigBuildGfx;
  std::vector<Marking> mark;
  int type = itFurniture;
  int subtype = stNone;
  int capacity = 0;
  int generation = 0;
  double kW = 0;
  double poweredIdle = 1.0;
  double noiseMinDB = 0;
  double noiseMaxDB = 0;
  double dustReduction01 = 0;
  double depreciationRate = 0.2;
  std::map<std::string, std::string> customData;
  std::map<std::string, double> hashRate;
  TimeSeries price;
  int activationTechnology = 0;
  int stacking = stackNot;

  // Kinds and rules (pure functions of the fields).
  bool isComponent(bool includeCase = false) const;
  bool canMine() const;
  bool canWearOut() const;
  bool poweredMeansBusy() const;
  bool canDrawPersonInside() const;
  bool shouldDeactivateWhenMoved() const;
  bool isQuantum() const;
  bool shouldDrawChildren() const;
  bool isHeightBasedOnSubitems() const;
  bool showCursorOver(int otherStacking) const;
  bool canBeSlottedInto(const ObjectSlot& target) const;
  // 0 refused (reason written), 1 into or onto the existing object, 3 gather both into a heap,
  // 7 wall item (the caller applies its wall rules).
  int canBePlacedOnto(const Object& existing, std::string& reason) const;
  // Sets stacking from its identifier; an unknown text changes nothing and gives false.
  bool setStacking(const std::string& text);

  // Geometry in tiles and pixels.
  int getCols(int orientation) const;
  int getRows(int orientation) const;
  void setColsRows(int cols, int rows);
  ObjectPoint topLeftCorner2topTileCenter(int orientation, ObjectPoint point, double zoom) const;
  ObjectPoint topTileCenter2topLeftCorner(int orientation, ObjectPoint point, double zoom) const;
  void getRigBuildGfxSize(int& width, int& height, bool& extended) const;

  // Prices and counters.
  double getShopStartDate() const;
  int getNextNumber();
  // Launch price at t and, for t > 0, a tenth less each 365 days for five years.
  void setPriceWithDropoff(double t, double priceUSD);
  // Price from the technology's fixed date; the type then waits for that technology.
  void setTechnologyDependencyAndPrice(int technology, double priceUSD);

  // Power supply rating by subtype.
  double getPSUpowerEfficiency() const;
  std::string getPSUefficiencyLetter() const;
  std::string getPSUefficiencyName() const;
  std::string getPSUback() const;
  void getPSUtextColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const;
};

// Shared description texts of research-buff furniture.
std::string getDecorationString();
std::string getResearchBonusString(int percent);

// The zoom at which the type's picture in that orientation fits a box of the given size: the wanted zoom, or
// less when the picture would reach out of the box (a tall painting in a menu's picture square).
float fittedZoom(const Object* type, int orientation, int boxW, int boxH, float wanted);
