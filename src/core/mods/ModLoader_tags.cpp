// Workshop tags of item types and subtypes.
#include "core/mods/ModLoader.h"

#include <utility>

namespace {

// Item type names with their Workshop tag; several names share one tag, e.g. both itInfrastructure
// and itConstruction give Other.
const std::pair<const char*, const char*> kTypeTags[] = {
    {"itInfrastructure", "Other"},
    {"itFurniture", "Decoration"},
    {"itConstruction", "Other"},
    {"itMotherboard", "Motherboard"},
    {"itCPU", "CPU"},
    {"itGPU", "GPU"},
    {"itRAM", "RAM"},
    {"itHDD", "Storage"},
    {"itPSU", "Power supply"},
    {"itFAN", "Other hardware"},
};

const std::pair<const char*, const char*> kSubTypeTags[] = {
    {"stBed", "Bed"},
    {"stDoor", "Other"},
    {"stDesk", "Desk"},
    {"stPC", "PC Case"},
    {"stRack", "Rack"},
    {"stWardrobe", "Wardrobe"},
    {"stFanProgrammable", "Other hardware"},
    {"stASIC", "ASIC"},
    {"stFPGA", "FPGA"},
    {"stAirConditioner", "Air Conditioner"},
    {"stPicture", "Research bonus"},
    {"stPlant", "Research bonus"},
    {"stResearchBuff", "Research bonus"},
    {"stSolarPanel", "Solar panel"},
    {"stBookcase", "Research bonus"},
    {"stRiser", "Other hardware"},
};

}  // namespace

// Linear search with an exact, case-sensitive comparison: "itCPU" gives "CPU", while "itcpu" or
// any name not listed gives an empty string.
std::string ModLoader::getTypeTag(const std::string& typeName) {
  for (const auto& [name, tag] : kTypeTags)
    if (typeName == name) return tag;
  return std::string();
}

// Same search over the subtype table: "stPlant" gives "Research bonus", and a name not listed
// gives an empty string.
std::string ModLoader::getSubTypeTag(const std::string& subTypeName) {
  for (const auto& [name, tag] : kSubTypeTags)
    if (subTypeName == name) return tag;
  return std::string();
}
