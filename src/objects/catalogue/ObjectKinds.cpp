// Identifier tables of ItemType, SubType and Stacking as mod files spell them.
#include "objects/catalogue/ObjectKinds.h"

#include <cstring>

namespace {

// Pairs a numeric enum value with the identifier text that spells it.
struct Identifier {
  int value;
  const char* text;
};

// clang-format off
const Identifier kItemTypes[] = {
  {1,  "itInfrastructure"},
  {2,  "itFurniture"},
  {3,  "itConstruction"},
  {5,  "itCaseFrame"},
  {6,  "itMotherboard"},
  {7,  "itCPU"},
  {8,  "itGPU"},
  {9,  "itRAM"},
  {10, "itHDD"},
  {11, "itPSU"},
  {12, "itFAN"},
};

// Values match SubType one for one; stNone (0) has no text, so it can only come from the fallback,
// as itNone, itUnknown and itHeap can for item types.
const Identifier kSubTypes[] = {
  {1,  "stBed"},
  {2,  "stDoor"},
  {3,  "stDesk"},
  {4,  "stPC"},
  {5,  "stRack"},
  {6,  "stWardrobe"},
  {7,  "stFanProgrammable"},
  {8,  "stFanRed"},
  {9,  "stFanBlue"},
  {10, "stFanGreen"},
  {11, "stFanYellow"},
  {12, "stFanPink"},
  {13, "stHDD"},
  {14, "stSSD"},
  {15, "stM2"},
  {16, "stPSUbronze"},
  {17, "stPSUsilver"},
  {18, "stPSUgold"},
  {19, "stPSUplatinum"},
  {20, "stPSUtitanium"},
  {21, "stASIC"},
  {22, "stFPGA"},
  {23, "stFloorTile"},
  {24, "stAirConditioner"},
  {25, "stPicture"},
  {26, "stPlant"},
  {27, "stPlantIllegal"},
  {28, "stSolarPanel"},
  {29, "stFreezer"},
  {30, "stBookcase"},
  {31, "stResearchBuff"},
  {32, "stRiser"},
};

// Every Stacking value has an entry, which leaves -1 free to mean an unknown text.
const Identifier kStackings[] = {
  {0, "stackNot"},
  {1, "stackInside"},
  {2, "stackOnTop"},
  {3, "stackHeap"},
  {4, "stackAll"},
  {5, "stackShelf"},
  {6, "stackItOnTop"},
  {7, "stackItOnWall"},
  {8, "stackOutdoors"},
};
// clang-format on

template <size_t N>
int lookup(const Identifier (&table)[N], const std::string& text, int fallback) {
  // Exact, case-sensitive comparison in table order; the first matching entry wins and an
  // unmatched text returns the caller's fallback.
  for (const Identifier& entry : table)
    if (text == entry.text) return entry.value;
  return fallback;
}

}  // namespace

// Unknown item texts become itUnknown (13), a kind of its own, not itNone.
int str2itemType(const std::string& text) { return lookup(kItemTypes, text, itUnknown); }

int str2subType(const std::string& text) { return lookup(kSubTypes, text, stNone); }

// The stacking fallback is -1, outside the enum, which Object::setStacking uses to reject the text
// without changing stacking.
int str2stacking(const std::string& text) { return lookup(kStackings, text, -1); }
