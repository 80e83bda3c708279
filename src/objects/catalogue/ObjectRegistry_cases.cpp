// The three PC cases, their desktop variants and the case fans.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/Skill.h"

namespace {

// The arguments of one setFanShape call.
struct FanDrawing {
  int orientation, shape, x, y;
};

// One PC case: texts, price, limits, slot positions and the fan drawings for the upright and the
// desktop form.
struct CaseRow {
  const char* key;
  const char* name;
  const char* nameComment;
  const char* description;
  double price;
  double noiseMaxDB;  // 0 = no cap
  double dustReduction01;
  int psuX, psuY;
  int drives[2][4];  // x, y, w, h; w 0 = no drive slot
  int fanX, fanY;
  bool fanExhaust;
  FanDrawing caseFan[2];
  FanDrawing desktopFan[2];
};

// clang-format off
const CaseRow kCases[] = {
  {"caseBlack", "PC Quiet", "PC case with noise protection",
   "ATX case with advanced noise reduction. Perfect for research. Be careful with cooling when mining.",
   80.0, 30.0, 0.3, 19, 300, {{262, 27, 120, 200}, {142, 300, 240, 60}}, 12, 22, true,
   {{2, 0, 37, 7}, {3, 1, 2, 7}}, {{2, 0, 27, 17}, {3, 1, 4, 13}}},
  {"caseGreen", "PC Standard", "PC case regular",
   "Cheap ATX computer case with a replaceable front fan. Be careful with heat, dust and noise.",
   50.0, 0.0, 0.3, 19, 300, {{262, 27, 120, 100}, {142, 300, 240, 60}}, 354, 139, false,
   {{0, 2, 37, 15}, {1, 3, 2, 15}}, {{0, 5, 29, 16}, {1, 4, 5, 14}}},
  {"caseBlue", "PC Dust Filter", "PC case with dust protection",
   "ATX computer case with dust protection and improved cooling. Great for long term mining.",
   90.0, 0.0, 0.7, 262, 27, {{55, 300, 240, 60}, {0, 0, 0, 0}}, 12, 20, true,
   {{2, 0, 37, 5}, {3, 1, 2, 5}}, {{2, 0, 24, 19}, {3, 1, 1, 11}}},
};
// clang-format on

}  // namespace

static void buildCase(ObjectRegistry& registry, const CaseRow& row) {
  Object& pc = registry.getOrCreate(row.key);
  pc.name = translate(row.name, row.nameComment);
  pc.description = translate(row.description, "Computer case description");
  // The noise cap is set before initDefaultCasePC, which leaves it alone. A row value of 0 keeps
  // whatever noiseMaxDB the Object already had.
  pc.setPriceWithDropoff(0, row.price);
  if (row.noiseMaxDB > 0) pc.noiseMaxDB = row.noiseMaxDB;
  registry.initDefaultCasePC(pc, row.key);
  // Written after initDefaultCasePC because that call resets dust reduction to 0.3.
  pc.dustReduction01 = row.dustReduction01;
  registry.addMotherboardSlot(pc, 19, 27);
  registry.addPSUslot(pc, row.psuX, row.psuY);
  // A drive row with width 0 is skipped, which gives the blue case a single drive slot.
  for (const auto& drive : row.drives)
    if (drive[2] > 0) registry.addHDDslot(pc, drive[0], drive[1], drive[2], drive[3]);

  // tiltCase copies the case as it is now, so the desktop form inherits the motherboard, PSU and
  // drive slots but not the fan, which is added to each form separately.
  Object& desktop = registry.tiltCase(pc, row.key);
  ObjectSlot fan(itFAN, row.fanX, row.fanY, 32, 110, "");
  if (row.fanExhaust)
    registry.setFanExhaust(fan);
  else
    registry.setFanIntake(fan);
  for (const FanDrawing& drawing : row.caseFan) fan.setFanShape(drawing.orientation, drawing.shape, drawing.x, drawing.y);
  // push_back stores a copy, so the desktop drawings set on the next lines change only the
  // desktop's slot, not the one already in pc.
  pc.slot.push_back(fan);
  for (const FanDrawing& drawing : row.desktopFan)
    fan.setFanShape(drawing.orientation, drawing.shape, drawing.x, drawing.y);
  desktop.slot.push_back(fan);
}

void ObjectRegistry::initCaseBlack() {
  TRACE("ObjectRegistry::initCaseBlack");
  buildCase(*this, kCases[0]);
}

void ObjectRegistry::initCaseGreen() {
  TRACE("ObjectRegistry::initCaseGreen");
  buildCase(*this, kCases[1]);
}

void ObjectRegistry::initCaseBlue() {
  TRACE("ObjectRegistry::initCaseBlue");
  buildCase(*this, kCases[2]);
}

void ObjectRegistry::initDefaultCasePC(Object& pc, const std::string& key) {
  TRACE("ObjectRegistry::initDefaultCasePC");
  pc.type = itCaseFrame;
  pc.subtype = stPC;
  // Cases are 6 columns wide. Their pack pictures are the key plus A to D, while the desktop form
  // made by tiltCase uses E to H.
  pc.stacking = stackAll;
  pc.sizeColsU = 6;
  pc.dustReduction01 = 0.3;
  const char* build[] = {"caseTop", "caseBottom", "caseLeft", "caseRight"};
  const char* letters[] = {"A", "B", "C", "D"};
  for (int o = 0; o < 4; o++) {
    pc.rigBuildGfx[o] = picture("build.png", build[o]);
    pc.gfx.background(o) = picture("pack.png", "mining/" + key + letters[o]);
    pc.offset[o] = {o % 2 == 0 ? 15 : 1, -8};
  }
}

void ObjectRegistry::initFan(int subtype, const std::string& key, const std::string& name) {
  TRACE("ObjectRegistry::initFan");
  Object& fan = getOrCreate(key);
  fan.name = name;
  fan.description = translate("Single color LED fan");
  fan.type = itFAN;
  fan.subtype = subtype;
  fan.kW = 0.006;
  // The shop picture serves as the background of all four orientations and as the second build
  // picture. The first build picture uses the plain key.
  ImageRef shop = picture("build.png", key + "Shop");
  for (int o = 0; o < 4; o++) fan.gfx.background(o) = shop;
  fan.rigBuildGfx[1] = shop;
  fan.rigBuildGfx[0] = picture("build.png", key);
  // Plain fans are priced from time 0. The RGB fan below is instead tied to a technology.
  fan.setPriceWithDropoff(0, 10.0);
}

void ObjectRegistry::initFanRGB() {
  TRACE("ObjectRegistry::initFanRGB");
  Object& fan = getOrCreate("fanRGB");
  fan.name = translate("RGB fan", "Computer memory card");
  fan.description =
      translate("Can be set to a single color, cycle through colors or rotate different colors", "RGB fan");
  fan.type = itFAN;
  fan.subtype = stFanProgrammable;
  fan.kW = 0.006;
  // The region name here ends in a lowercase "shop", unlike the "Shop" suffix of the single-color
  // fans.
  ImageRef shop = picture("build.png", "fanRGBshop");
  for (int o = 0; o < 4; o++) fan.gfx.background(o) = shop;
  fan.rigBuildGfx[1] = shop;
  fan.rigBuildGfx[0] = picture("build.png", "fanRGB");
  fan.setTechnologyDependencyAndPrice(techFanRGB, 55.0);
}
