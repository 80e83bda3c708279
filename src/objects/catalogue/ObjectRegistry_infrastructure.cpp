// Infrastructure: floor tiles, the air conditioner, the solar panels and the quantum fabricator.
#include "core/Trace.h"
#include "core/TextUtil.h"
#include "core/Translator.h"
#include "objects/catalogue/Floors.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace {

// Each row pairs a translatable panel name with its translator hint and the colour word. The
// colour word is built into the "furn/solar-<colour>A/B" picture names.
struct SolarRow {
  const char* name;
  const char* nameComment;
  const char* colour;
};

// clang-format off
const SolarRow kSolarPanels[] = {
  {"Solar Panel",           "",                    "blue"},
  {"Improved Solar Panel",  "type of solar panel", "pink"},
  {"Perfected Solar Panel", "type of solar panel", "green"},
};
// clang-format on

}  // namespace

void ObjectRegistry::initTiles() {
  TRACE("ObjectRegistry::initTiles");
  // Creates tiles 1 to 12 except 9 and 10. Each tile's capacity is its own number.
  for (int n = 1; n <= 12; n++) {
    if (n == 9 || n == 10) continue;
    std::string name = floorName(n);
    Object& tile = getOrCreate(floorObjectId(n));
    tile.type = itInfrastructure;
    tile.subtype = stFloorTile;
    tile.name = name;
    tile.capacity = n;
    tile.description = floorFullDescription(n);
    tile.setColsRows(1, 1);
    // Because 9 and 10 are skipped, only tiles 11 and 12 can be placed outdoors; all the others do
    // not stack.
    tile.stacking = n < 10 ? stackNot : stackOutdoors;
    tile.shopImageZoom = 1.0;
    ImageRef floor = picture("pack.png", "tiles/" + floorGfx(n));
    for (int o = 0; o < 4; o++) tile.gfx.background(o) = floor;
    // A start time of 0 gives a single price point that never drops.
    tile.setPriceWithDropoff(0, floorPrice(n));
  }
}

void ObjectRegistry::initSolarPanel012(int index) {
  TRACE("ObjectRegistry::initSolarPanel012");
  // An out-of-range index returns before any object is created or changed.
  if (index < 0 || index > 2) return;
  std::string names[3];
  for (int i = 0; i < 3; i++) names[i] = translate(kSolarPanels[i].name, kSolarPanels[i].nameComment);
  Object& panel = getOrCreate("solar" + std::to_string(index));
  // A negative kW means the panel produces power: index 0 gives -0.4, 1 gives -1.2 and 2 gives
  // -2.0.
  panel.kW = -(0.4 + 0.8 * index);
  panel.name = names[index];
  panel.description = translate("Produces # W of electric power. Unspent power is used to extract carbon from the atmosphere.",
                                "Solar panel description. W is for Watt.");
  // The "#" becomes the output in whole watts, truncated. For index 0, -0.4 * -1000 gives "400".
  replaceAll(panel.description, "#", std::to_string(static_cast<int>(panel.kW * -1000)));
  panel.setColsRows(3, 2);
  panel.type = itInfrastructure;
  panel.stacking = stackOutdoors;
  panel.shopImageZoom = 0.5;
  panel.subtype = stSolarPanel;
  for (int o = 0; o < 4; o++) {
    panel.gfx.background(o) =
        picture("pack.png", std::string("furn/solar-") + kSolarPanels[index].colour + (o % 2 == 0 ? "A" : "B"));
    panel.offset[o] = {16, -8};
  }
  // Panels unlock with technologies 210, 211 and 212 and cost 200, 400 and 600. Their price
  // drop-off starts at the technology's date.
  panel.setTechnologyDependencyAndPrice(210 + index, 200 * (index + 1));
}

void ObjectRegistry::initAirConditioner() {
  TRACE("ObjectRegistry::initAirConditioner");
  Object& ac = getOrCreate("ac");
  ac.type = itInfrastructure;
  ac.subtype = stAirConditioner;
  ac.kW = 5.0;
  ac.noiseMaxDB = 50;
  ac.noiseMinDB = 50;
  ac.name = translate("Air Conditioner Unit");
  ac.description = translate(
      "Extracts hot air from the top of the room, cools it down and releases cold air at the bottom. Uses electric "
      "power. Place near the intake fans of mining hardware.",
      "Air conditioner description");
  ac.setColsRows(1, 1);
  ac.sizeHeightU = 40;
  ac.shopImageZoom = 0.5;
  ac.dustReduction01 = 0.7;
  ac.stacking = stackNot;
  ImageRef running = picture("pack.png", "mining/hvac");
  ImageRef off = picture("pack.png", "mining/hvacoff");
  ImageRef blue = picture("pack.png", "mining/hvacBlue");
  // frameA shows the unit running, frameB shows it off and frameOn is the blue running look.
  ObjectFrame frameA, frameB, frameOn;
  for (int o = 0; o < 4; o++) {
    ac.gfx.background(o) = running;
    ac.offset[o] = {0, -2};
    frameA.background(o) = running;
    frameB.background(o) = off;
    frameOn.background(o) = blue;
  }
  // While off, the unit plays three running frames and then five off frames, so it blinks. When
  // on, it holds the single blue frame.
  for (int i = 0; i < 3; i++) ac.animationOff.frames.push_back(frameA);
  for (int i = 0; i < 5; i++) ac.animationOff.frames.push_back(frameB);
  ac.setPriceWithDropoff(0, 1200);
  ac.animationOn.frames.push_back(frameOn);
}

void ObjectRegistry::initQuantumFabricator() {
  TRACE("ObjectRegistry::initQuantumFabricator");
  Object& fab = getOrCreate("quantumfab");
  fab.name = translate("Quantum Fabricator", "a special type of machine used for research");
  fab.description = translate(
      "Used to test prototypes for quantum processor research. Requires dust below 20% and heat below -40 degrees to "
      "operate.",
      "Quantum Fabricator description");
  fab.setColsRows(2, 2);
  fab.shopImageZoom = 0.5;
  fab.type = itInfrastructure;
  fab.subtype = stDesk;
  fab.capacity = 0;
  fab.stacking = stackNot;
  fab.setPriceWithDropoff(0, 80000);
  // Orientations alternate between the A and B artwork. Each base name also yields its "back"
  // picture and the "a"/"b"/"c" powered variants.
  const char* bases[] = {"furn/quantumA", "furn/quantumB", "furn/quantumA", "furn/quantumB"};
  ObjectFrame still;
  ObjectFrame powered[3];
  for (int o = 0; o < 4; o++) {
    std::string base = bases[o];
    ImageRef back = picture("pack.png", base + "back");
    fab.gfx.foreground(o) = picture("pack.png", base);
    fab.gfx.background(o) = back;
    // This is set to false for every orientation.
    fab.personIsBottom[o] = false;
    fab.offset[o] = {0, -3};
    still.background(o) = back;
    still.foreground(o) = fab.gfx.foreground(o);
    const char* suffixes[] = {"a", "b", "c"};
    // Each powered frame keeps the shared back picture and swaps only the foreground, giving three
    // animation steps.
    for (int f = 0; f < 3; f++) {
      powered[f].background(o) = back;
      powered[f].foreground(o) = picture("pack.png", base + suffixes[f]);
    }
  }
  // When unpowered, the machine shows only the still frame; when powered, it cycles through the
  // three frames in order.
  fab.animationOff.frames.push_back(still);
  for (const ObjectFrame& frame : powered) fab.animationOn.frames.push_back(frame);
}
