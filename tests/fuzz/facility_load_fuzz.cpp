// Fuzzes the facility loader: any save tree loads or is refused cleanly, never crashes, and what loaded saves and loads again.
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// Seeds: tests/fuzz/corpus/facility_load_fuzz (saved facilities: a generated building with a PC, an empty plot, and a
// lab at work: a person walking to an install, one researching, one waiting, and the board of their jobs).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ObjectRegistry catalogue = [] {
    ObjectRegistry registry;
    registry.init(namesOnlyPictures());
    return registry;
  }();
  static const TypeKeys keys = buildTypeKeys(catalogue);
  Storage node;
  if (!node.loadFromMemory(data, size, "fuzz input")) return 0;
  Facility facility;
  facility.load(node, catalogue, nullptr);
  facility.processHeatUpdate(0, {});
  std::unique_ptr<Storage> saved(facility.save(keys));
  std::string bytes;
  if (!saved->saveToMemory(bytes)) std::abort();
  Storage again;
  if (!again.loadFromMemory(bytes.data(), bytes.size(), "fuzz resave")) std::abort();
  Facility reloaded;
  reloaded.load(again, catalogue, nullptr);
  return 0;
}
