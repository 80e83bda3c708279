// Fuzzes the person loader: any save tree gives a person that saves and loads again, takes its saved work on a small
// floor and can be simulated there.
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/JobBoardSave.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/persons/PersonWorkSave.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// Seeds: tests/fuzz/corpus/person_load_fuzz (saved persons: an employee in full form, a candidate, a founder, and a
// founder walking to the bed of this floor with its work).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ObjectRegistry catalogue = [] {
    ObjectRegistry registry;
    registry.init(namesOnlyPictures());
    return registry;
  }();
  Storage node;
  if (!node.loadFromMemory(data, size, "fuzz input")) return 0;
  GlobalState state(7u);
  state.datum = 1590969600.0 + 10 * 3600;
  GlobalState::setCurrent(&state);
  {
    auto person = std::make_unique<Person>(node, nullptr);
    std::unique_ptr<Storage> saved = person->save(true);
    std::string bytes;
    if (!saved->saveToMemory(bytes)) std::abort();
    Storage again;
    if (!again.loadFromMemory(bytes.data(), bytes.size(), "fuzz resave")) std::abort();
    Person reloaded(again, nullptr);
    std::string second;
    if (!reloaded.save(true)->saveToMemory(second) || second != bytes) std::abort();

    // A few minutes on an 8 x 8 floor with a door, a bed and a desk.
    Facility& floor = *state.addFacility();
    floor.setSize(8, 8, 6);
    floor.addBuilding(0, 0, 8, 8, 3);
    for (const char* key : {"doorGlass", "bed", "deskred"}) {
      Item* item = new Item(catalogue.get(key));
      item->posX = key[0] == 'd' && key[1] == 'o' ? 0 : (key[0] == 'b' ? 2 : 5);
      item->posY = key[0] == 'd' && key[1] == 'o' ? 3 : 5;
      floor.items.push_back(item);
      floor.setItemTiles(item);
    }
    // What it was doing there, read as a facility's load reads it.
    Person* placed = floor.addPerson(std::move(person));
    loadPersonWork(node, *placed, floor, ItemNumbers(floor));
    placed->placeInside(floor);
    while (state.datum < 1590969600.0 + 10 * 3600 + 600) state.update(1.0);
  }
  GlobalState::setCurrent(nullptr);
  return 0;
}
