// The catalogue map: building it in its fixed order, lookups by key and by address, heap placeholders, keys.
#include "objects/catalogue/ObjectRegistry.h"

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Trace.h"
#include "core/Translator.h"

// Returns a lookup that resolves nothing. Each ImageRef it builds carries only the page and region
// it was asked for, and every other field keeps its default value.
PictureLookup namesOnlyPictures() {
  return [](const std::string& page, const std::string& region) {
    ImageRef image;
    image.page = page;
    image.region = region;
    return image;
  };
}

ImageRef ObjectRegistry::picture(const std::string& page, const std::string& region) const {
  // An empty lookup gives a default ImageRef. Page and region are written afterwards in both
  // cases, so the result names the requested region even if the lookup filled them differently.
  ImageRef image = pictures_ ? pictures_(page, region) : ImageRef{};
  image.page = page;
  image.region = region;
  return image;
}

void ObjectRegistry::init(const PictureLookup& pictures) {
  TRACE("ObjectRegistry::init");
  // The lookup must be stored before any builder runs, because every builder reaches it through
  // picture().
  pictures_ = pictures;
  // Clearing the map destroys every Object, so pointers and references handed out by an earlier
  // init no longer point at catalogue entries.
  objects.clear();
  // Heaps of widths 1 to 3 exist from the start. Other widths are created later by getHeap when
  // first asked for.
  createHeapObject(1);
  createHeapObject(2);
  createHeapObject(3);

  initFurniture();

  initCaseBlack();
  initCaseGreen();
  initCaseBlue();

  // BTC miners are requested for numbers 1 to 99 and ETH miners from 3 on. initAsic still returns
  // early for ETH numbers whose launch time falls before its cutoff, so some requested ETH keys
  // are never created.
  for (int n = 1; n <= 99; n++) {
    initAsic("BTC", "SHA-256d", n, 400.0, 4620000.0);
    if (n >= 3) initAsic("ETH", "Ethash", n, 870.0, 240.0);
  }
  initFPGA(1);
  initFPGA(2);

  initFanRGB();
  // clang-format off
  initFan(stFanRed,    "fanRed",     translate("Red LED fan",     "computer case fan"));
  initFan(stFanBlue,   "fanBlue",    translate("Blue LED fan",    "computer case fan"));
  initFan(stFanGreen,  "fanGreen",   translate("Green LED fan",   "computer case fan"));
  initFan(stFanYellow, "fanYellow",  translate("Yellow LED fan",  "computer case fan"));
  initFan(stFanPink,   "fanMagenta", translate("Magenta LED fan", "computer case fan"));
  // clang-format on

  iterateMobo([this](int ddr, int generation, int layout) { initMobo(ddr, generation, layout); });
  iterateHDD([this](int gigabytes, int kind) { initHDD(gigabytes, kind); });
  iteratePSU([this](int watts, int rating) { initPSU(watts, rating); });
  iterateRAM([this](int gigabytes, int ddr) { initRAM(gigabytes, ddr); });
  iterateCPU([this](int model, int generation) { initCPU(model, generation); });
  iterateGPU([this](int series100, int model, int index) { initGPU(series100, model, index); });

  // One preinstalled drive type is built for each value of the flag.
  initPreinstalledHDD(true);
  initPreinstalledHDD(false);
}

// Furniture, construction and infrastructure, in the order their keys first appear.
void ObjectRegistry::initFurniture() {
  TRACE("ObjectRegistry::initFurniture");
  initBed();
  initPictureRed();
  initPictureBlue();
  initTiles();
  initDoor();
  initDoorGlass();
  initWardrobe();
  initNightstand();
  initSofa();
  initLamp();
  initTV();
  initBookcase();
  initFreezer();
  initDesk();
  initDeskRed();
  initShelf();
  initFrame();
  initRack();
  initPlant();
  initPlant2();
  initPlantOutside();
  initQuantumFabricator();
  initQuantumCPU();
  initQuantumGPU();
  // Builds solar panels with index 0, 1 and 2.
  for (int i = 0; i <= 2; i++) initSolarPanel012(i);
  initAirConditioner();
}

Object* ObjectRegistry::get(const std::string& key) {
  TRACE("ObjectRegistry::get");
  auto found = objects.find(key);
  if (found != objects.end()) return &found->second;
  // A miss is logged as a load refusal with the quoted key and returns null. Callers must check
  // before dereferencing.
  logLoadRefusal("an unknown object type",
                 "ERROR: cannot find definition for object of type [" + quotedName(key) + "].");
  return nullptr;
}

std::string ObjectRegistry::find(const Object* object) const {
  TRACE("ObjectRegistry::find");
  // Linear scan comparing addresses, so the cost grows with the catalogue size. A null pointer, or
  // one outside the map, ends with the empty string.
  for (const auto& [key, value] : objects)
    if (&value == object) return key;
  return "";
}

Object& ObjectRegistry::createHeapObject(int width) {
  TRACE("ObjectRegistry::createHeapObject");
  // operator[] inserts or reuses the entry. The reset to Object() clears any earlier fields while
  // the entry keeps its address.
  Object& heap = objects["heap" + std::to_string(width)];
  heap = Object();
  heap.type = itHeap;
  heap.stacking = stackHeap;
  // Width is in tiles of 12 units: width 2 gives 24 columns, 12 rows and a height of 70.
  heap.sizeColsU = 12 * width;
  heap.sizeRowsU = 12;
  heap.sizeHeightU = 70;
  return heap;
}

Object& ObjectRegistry::getHeap(int width) {
  TRACE("ObjectRegistry::getHeap");
  // A missing heap goes through get first, so it logs a load refusal as well as the warning below
  // before being created.
  if (Object* heap = get("heap" + std::to_string(width))) return *heap;
  gAppLog << "WARNING: no placeholder for object size 1 x " << width << ". Creating...";
  gAppLog.commitLine();
  return createHeapObject(width);
}

std::string ObjectRegistry::getCPUkey(int model, int generation) {
  // For example, model 5, generation 10 gives "cpu-5-10gen".
  return "cpu-" + std::to_string(model) + "-" + std::to_string(generation) + "gen";
}

// The series and model are added, so series100 1000 with model 70 gives "gpu-1070".
std::string ObjectRegistry::getGPUkey(int series100, int model) { return "gpu-" + std::to_string(series100 + model); }

std::string ObjectRegistry::getPSUkey(int watts, int rating) {
  // For example, 500 watts with rating 0 gives "psu-500-80-0".
  return "psu-" + std::to_string(watts) + "-80-" + std::to_string(rating);
}

std::string ObjectRegistry::getRAMkey(int gigabytes, int ddr) {
  // For example, 8 GB of DDR4 gives "ram-ddr4-8gb".
  return "ram-ddr" + std::to_string(ddr) + "-" + std::to_string(gigabytes) + "gb";
}

std::string ObjectRegistry::getASICkey(const std::string& coin, int number) {
  // The number is not zero-padded here, unlike the display name: BTC 7 gives "asic-BTC-7".
  return "asic-" + coin + "-" + std::to_string(number);
}

std::string ObjectRegistry::getMoboKey(int ddr, int generation, int layout) {
  // For example, DDR 4, generation 10, layout 2 gives "mboard-atx4-10-2".
  return "mboard-atx" + std::to_string(ddr) + "-" + std::to_string(generation) + "-" + std::to_string(layout);
}
