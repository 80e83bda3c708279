// The floor type vocabulary: one table row per floor type number.
#include "objects/catalogue/Floors.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"

namespace {

struct FloorRow {
  int floorType;
  const char* name;  // null = no name
  const char* nameComment;
  int dustFactor;
  const char* description;  // null = no description, "" = empty
  const char* descriptionComment;
  const char* gfx;
  double price;
};

// clang-format off
const FloorRow kFloors[] = {
  {1,  "Concrete",          "floor tile type", 100, "Can also be used outdoors to set up foundation.", "floor tile: concrete, building foundation", "B1", 5},
  {2,  "Standard carpet",   "floor tile type", 70,  "Cheap, but dusty.", "floor tile type", "K3", 9},
  {3,  "Ceramic tiles",     "floor tile type", 30,  "", "", "A1", 20},
  {4,  "Antistatic carpet", "floor tile type", 10,  "Prevents dust from flying around.", "floor tile: antistatic carpet", "E2", 75},
  {5,  "Wooden floor",      "floor tile type", 50,  "", "", "O5", 15},
  {6,  "Pressure plate",    "floor tile type", 12,  "Lights up under load.", "floor tile: pressure plate", "H1", 90},
  {7,  "White marble",      "floor tile type", 20,  "", "", "V1", 200},
  {8,  "Dark marble",       "floor tile type", 20,  "", "", "V2", 200},
  {9,  "Raise floor",       "floor tile type. this one is imperative as placing it raises the floor", 100, "Marks the tile for floor cooling setup work. Doesn't change the floor type or design.", "floor tile: raised floor", "D1", 5},
  {10, nullptr,             "", 100, nullptr, "", "A1", 5},
  {11, "Pavement",          "floor tile type", 100, "Can also be used indoors to demolish foundation.", "floor tile: pavement", "S4", 5},
  {12, "Brick pavement",    "floor tile type", 100, "Can also be used indoors to demolish foundation.", "floor tile: pavement", "C4", 7},
  {13, nullptr,             "", 100, nullptr, "", "A1", 5},
  {14, "Pressure plate",    "floor tile type", 12,  "Lights up under load.", "floor tile: pressure plate", "G1", 90},
  {15, "Sand",              "floor tile type", 100, "", "", "D2", 5},
};
// clang-format on

const FloorRow* floorRowOf(int floorType) {
  // Linear scan over the fifteen rows; a type number not in the table gives null, which each
  // accessor below maps to its own fallback.
  for (const FloorRow& row : kFloors)
    if (row.floorType == floorType) return &row;
  return nullptr;
}

}  // namespace

std::string floorName(int floorType) {
  TRACE("floorName");
  const FloorRow* row = floorRowOf(floorType);
  // Types 10 and 13 have no name, so they, like numbers outside the table, give a bracketed
  // placeholder instead of a translation.
  if (!row || !row->name) return "[missing floor name:" + std::to_string(floorType) + "]";
  return translate(row->name, row->nameComment);
}

uint8_t floorDustFactor(int floorType) {
  TRACE("floorDustFactor");
  const FloorRow* row = floorRowOf(floorType);
  // Unknown types count as 100, the highest factor in the table.
  return static_cast<uint8_t>(row ? row->dustFactor : 100);
}

std::string floorDustFactorText(int floorType) {
  TRACE("floorDustFactorText");
  std::string text = translate("#% dust factor", "Dust factor for different floor types.");
  // The translated template carries '#' where the number goes; type 4 gives "10% dust factor" in
  // English.
  replaceAll(text, "#", std::to_string(floorDustFactor(floorType)));
  return text;
}

std::string floorDescription(int floorType) {
  TRACE("floorDescription");
  const FloorRow* row = floorRowOf(floorType);
  // Null means the row has no description (types 10, 13 and unknown numbers) and gives a
  // placeholder; an empty string is a deliberate blank and is not sent to the translator.
  if (!row || !row->description) return "[missing floor descr:" + std::to_string(floorType) + "]";
  if (!*row->description) return "";
  return translate(row->description, row->descriptionComment);
}

std::string floorFullDescription(int floorType) {
  TRACE("floorFullDescription");
  std::string text;
  // Types below 10 start with "Flooring."; the raised-floor marker (9) then replaces that start
  // with its own text and gets no dust factor.
  if (floorType < 10) text = translate("Flooring.", "Floor tile description") + " ";
  if (floorType == 9)
    text = translate("Raised floor marker.", "marker for raised floor tile") + " ";
  else
    text += floorDustFactorText(floorType) + ". ";
  // For type 2 the English text reads "Flooring. 70% dust factor. Spent when the construction is
  // complete. Cheap, but dusty. Indoors only."
  text += translate("Spent when the construction is complete.", "Floor tile description") + " " + floorDescription(floorType);
  // Concrete, pavement and brick pavement get no notice; any other type from 10 up is marked
  // outdoor, the rest indoor.
  if (floorType != 1 && floorType != 11 && floorType != 12)
  {
    text += ' ';
    text += translate(floorType > 9 ? "Outdoors only." : "Indoors only.", "floor tile notice");
  }
  return text;
}

std::string floorGfx(int floorType) {
  TRACE("floorGfx");
  const FloorRow* row = floorRowOf(floorType);
  // Unknown types fall back to picture A1 and price 5, the same values as the unnamed rows.
  return row ? row->gfx : "A1";
}

// The id is built from the number alone, with no table check.
std::string floorObjectId(int floorType) { return "floortile" + std::to_string(floorType); }

double floorPrice(int floorType) {
  TRACE("floorPrice");
  const FloorRow* row = floorRowOf(floorType);
  return row ? row->price : 5;
}
