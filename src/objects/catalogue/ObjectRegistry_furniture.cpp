// Furniture: racks, frames, shelf, workstations, employee furniture, doors, paintings and plants.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace {

// Where a type's description comes from.
enum DescriptionKind { ownText, decoration, decorationAndBonus, ownTextAndBonus };

// One furniture type. Rows with an empty foreground list leave all four foregrounds null, which
// buildFurniture skips.
struct FurnitureRow {
  const char* key;
  const char* name;
  const char* nameComment;  // "" = translated without a comment
  DescriptionKind descriptionKind;
  const char* description;
  const char* descriptionComment;
  int bonusPercent;
  int cols, rows, height;  // tiles, tiles, twelfths
  int type, subtype, stacking;
  double dustReduction01;
  int capacity;
  double shopImageZoom;
  bool personIsBottomFront;  // false: orientations 2 and 3 use the first tile
  double price;
  const char* background[4];
  const char* foreground[4];
  ObjectPoint offset[4];
};

// Shared by the enclosed cabinet and the open frame.
const char* const kRackText = "Stack the rigs and move them as a single unit. Use shelves to separate servers. Arrows on top show the direction of air flow.";

// clang-format off
const FurnitureRow kFurniture[] = {
  // racks, frames, shelves and workstations
  {"rack2x1x45U", "Enclosed Cabinet 2x1", "", ownText, kRackText, "Server rack/frame description", 0, 2, 1, 45, itFurniture, stRack, stackInside, 0.5, 0, 0.5, true, 1800, {"mining/rack2x1backA", "mining/rack2x1backB", "mining/rack2x1backC", "mining/rack2x1backD"}, {"mining/rack2x1frontA", "mining/rack2x1frontB", "mining/rack2x1frontC", "mining/rack2x1frontD"}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  {"frame2x1x45U", "Open Frame Rack 2x1", "", ownText, kRackText, "Server rack/frame description", 0, 2, 1, 45, itFurniture, stRack, stackInside, 0, 0, 0.5, true, 780, {"mining/frame2x1backA", "mining/frame2x1backB", "mining/frame2x1backA", "mining/frame2x1backB"}, {"mining/frame2x1frontA", "mining/frame2x1frontB", "mining/frame2x1frontC", "mining/frame2x1frontD"}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  {"shelf2x1", "Shelf 2x1", "", ownText, "Place inside racks. Allows hardware changes without removal of stacked items.", "Shelf description", 0, 2, 1, 1, itFurniture, stNone, stackShelf, 0, 0, 0.5, true, 25, {"mining/shelfDoubleA", "mining/shelfDoubleB", "mining/shelfDoubleA", "mining/shelfDoubleB"}, {}, {{1, -2}, {1, -2}, {1, -2}, {1, -2}}},
  {"desk", "Deluxe Workstation", "", ownText, "Ergonomic chair and desk with monitor, keyboard and mouse. +50% research speed.", "Work station description", 0, 2, 2, 12, itFurniture, stDesk, stackOnTop, 0, 50, 0.5, false, 800, {"furn/deskAback", "furn/deskBback", "furn/deskCback", "furn/deskDback"}, {"furn/deskAfront", "furn/deskBfront", "furn/deskCfront", "furn/deskDfront"}, {{0, -3}, {24, -3}, {24, -1}, {0, -1}}},
  {"deskred", "Standard Workstation", "", ownText, "Cheaper desk, chair, monitor, keyboard and mouse combination. Serves one employee and one computer.", "Work station description", 0, 2, 2, 12, itFurniture, stDesk, stackOnTop, 0, 0, 0.5, false, 450, {"furn/deskredAback", "furn/deskredBback", "furn/deskredCback", "furn/deskredDback"}, {"furn/deskredAfront", "furn/deskredBfront", "furn/deskredCfront", "furn/deskredDfront"}, {{0, -3}, {24, -3}, {24, -1}, {0, -1}}},
  // furniture for employees
  {"bed", "Standard Bed", "", ownText, "People need sleep to rest. Effect is reduced if the noise level is high or the temperature is too low or too high.", "Bed description", 0, 3, 2, 12, itFurniture, stBed, stackNot, 0, 0, 0.5, true, 200, {"furn/bedA", "furn/bedB", "furn/bedC", "furn/bedD"}, {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  {"wardrobe", "Wardrobe", "piece of furniture with clothes", ownText, "Allows you to set custom clothing for employees.", "Wardrobe description", 0, 3, 1, 45, itFurniture, stWardrobe, stackNot, 0, 0, 0.5, true, 120, {"furn/wardrobeA", "furn/wardrobeB", "furn/wardrobeA", "furn/wardrobeB"}, {}, {{4, -5}, {14, -4}, {4, -5}, {14, -4}}},
  {"nightstand", "Nightstand", "piece of furniture, used next to bed", decoration, "", "", 0, 1, 1, 45, itFurniture, stNone, stackNot, 0, 0, 0.5, true, 280, {"furn/nightstandA", "furn/nightstandB", "furn/nightstandC", "furn/nightstandD"}, {}, {{4, -3}, {4, -3}, {4, -3}, {4, -3}}},
  {"sofa", "Deluxe Sofa", "piece of furniture, couch", decoration, "", "", 0, 3, 1, 45, itFurniture, stNone, stackNot, 0, 0, 0.5, true, 4500, {"furn/sofaA", "furn/sofaB", "furn/sofaC", "furn/sofaD"}, {}, {{4, -3}, {4, -3}, {6, -4}, {6, -3}}},
  {"lamp", "Floor Lamp", "Decorative self-standing light", decoration, "", "", 0, 1, 1, 45, itFurniture, stNone, stackNot, 0, 0, 0.5, true, 170, {"furn/lamp", "furn/lamp", "furn/lamp", "furn/lamp"}, {}, {{15, -8}, {15, -8}, {15, -8}, {15, -8}}},
  {"tv", "Television Set", "piece of furniture and a TV on top", decoration, "", "", 0, 2, 1, 45, itFurniture, stNone, stackNot, 0, 0, 0.5, true, 2730, {"furn/tvA", "furn/tvB", "furn/tvC", "furn/tvD"}, {}, {{6, -3}, {6, -3}, {6, -3}, {6, -3}}},
  {"bookcase", "Bookcase", "piece of furniture, stores books", decorationAndBonus, "", "", 5, 2, 1, 45, itFurniture, stBookcase, stackNot, 0, 0, 0.5, true, 3850, {"furn/bookcaseA", "furn/bookcaseB", "furn/bookcaseC", "furn/bookcaseD"}, {}, {{8, -4}, {8, -4}, {8, -4}, {8, -4}}},
  {"freezer", "Refrigerator", "keeps stuff cool inside", ownTextAndBonus, "Store food, drinks, medical samples", "Refrigerator description", 10, 2, 1, 45, itInfrastructure, stFreezer, stackNot, 0, 0, 0.5, true, 1600, {"furn/freezerA", "furn/freezerB", "furn/freezerC", "furn/freezerD"}, {}, {{2, -2}, {2, -2}, {2, -2}, {2, -2}}},
  // doors, pictures and plants
  {"door", "Secure Door", "Used for prison cells.", ownText, "Very durable and impossible to pry open with hands.", "Secure door description", 0, 2, 1, 12, itFurniture, stDoor, stackItOnWall, 0, 0, 0.5, true, 500, {"furn/doorPrisonA", "furn/doorPrisonB", "furn/doorPrisonA", "furn/doorPrisonB"}, {}, {{4, -15}, {28, -14}, {0, 0}, {0, 0}}},
  {"doorGlass", "Glass Door", "", ownText, "Used by employees to come to work and go home.", "Main entry door description", 0, 2, 1, 12, itFurniture, stDoor, stackItOnWall, 0, 0, 0.5, true, 200, {"furn/doorGlassA", "furn/doorGlassB", "furn/doorGlassA", "furn/doorGlassB"}, {}, {{0, -13}, {25, -13}, {0, 0}, {0, 0}}},
  {"pictureRed", "Orvelline Painting", "", decorationAndBonus, "", "", 10, 4, 1, 12, itFurniture, stPicture, stackItOnWall, 0, 0, 0.5, true, 70, {"furn/pictureRedA", "furn/pictureRedB", "furn/pictureRedA", "furn/pictureRedB"}, {}, {{2, -52}, {34, -52}, {0, 0}, {0, 0}}},
  {"pictureBlue", "Bellamorde Painting (original)", "name is a pun on Corvasse", decorationAndBonus, "", "", 10, 4, 1, 12, itFurniture, stPicture, stackItOnWall, 0, 0, 0.5, true, 12000, {"furn/pictureBlueA", "furn/pictureBlueB", "furn/pictureBlueA", "furn/pictureBlueB"}, {}, {{2, -52}, {34, -52}, {0, 0}, {0, 0}}},
  {"plant", "Plant", "Decorative tree-like plant", decorationAndBonus, "", "", 5, 1, 1, 45, itFurniture, stPlant, stackNot, 0, 0, 0.5, true, 80, {"furn/plant", "furn/plant", "furn/plant", "furn/plant"}, {}, {{0, -6}, {0, -6}, {0, -6}, {0, -6}}},
  {"planti", "Illegal Plant", "A type of plant that is illegal to grow", ownText, "Used to produce potential harmful substances.", "", 0, 1, 1, 45, itFurniture, stPlantIllegal, stackNot, 0, 0, 0.5, true, 50, {"furn/plantb", "furn/plantb", "furn/plantb", "furn/plantb"}, {}, {{0, -6}, {0, -6}, {0, -6}, {0, -6}}},
  {"plantOutside", "Dwarf Palm", "Decorative tree-like plant", ownText, "It's a tree", "description for a plant like palm tree", 0, 1, 1, 45, itFurniture, stNone, stackOutdoors, 0, 0, 0.5, true, 80, {"furn/planto", "furn/planto", "furn/planto", "furn/planto"}, {}, {{0, -6}, {0, -6}, {0, -6}, {0, -6}}},
};
// clang-format on

const FurnitureRow& rowOf(const std::string& key) {
  // Linear scan by string comparison. An unknown key gets the rack row, and buildFurniture then
  // registers the result under that row's key, not under the key passed in.
  for (const FurnitureRow& row : kFurniture)
    if (key == row.key) return row;
  return kFurniture[0];  // every caller names a key of the table
}

std::string describe(const FurnitureRow& row) {
  // Decorations get only the shared decoration string. The bonus kinds append ". " and the
  // research bonus of the row's percent: 5 for the bookcase and the plain plant, 10 for the
  // paintings and the refrigerator.
  switch (row.descriptionKind) {
    case decoration: return getDecorationString();
    case decorationAndBonus: return getDecorationString() + ". " + getResearchBonusString(row.bonusPercent);
    case ownTextAndBonus:
      return translate(row.description, row.descriptionComment) + ". " + getResearchBonusString(row.bonusPercent);
    default: return translate(row.description, row.descriptionComment);
  }
}

}  // namespace

// The common building procedure of a furniture type from its table row.
static Object& buildFurniture(ObjectRegistry& registry, const std::string& key) {
  const FurnitureRow& row = rowOf(key);
  // The entry is keyed by the row's key, so a repeated build for the same row reuses one Object
  // and overwrites its fields.
  Object& object = registry.getOrCreate(row.key);
  object.name = translate(row.name, row.nameComment);
  object.description = describe(row);
  object.setColsRows(row.cols, row.rows);
  object.sizeHeightU = row.height;
  object.shopImageZoom = row.shopImageZoom;
  object.type = row.type;
  object.subtype = row.subtype;
  object.stacking = row.stacking;
  // Among the rows, only the deluxe desk has a capacity other than 0 (50), and only the rack and
  // frame are priced differently in dust reduction (0.5 and 0).
  object.capacity = row.capacity;
  object.dustReduction01 = row.dustReduction01;
  for (int o = 0; o < 4; o++) {
    object.gfx.background(o) = registry.picture("pack.png", row.background[o]);
    // Null foregrounds are skipped, so those orientations keep whatever foreground the Object
    // already has.
    if (row.foreground[o]) object.gfx.foreground(o) = registry.picture("pack.png", row.foreground[o]);
    object.offset[o] = row.offset[o];
    // Orientations 0 and 1 are always true, so the flag only decides orientations 2 and 3.
    object.personIsBottom[o] = row.personIsBottomFront || o < 2;
  }
  // Every furniture type is priced from time 0 with the row's price.
  object.setPriceWithDropoff(0, row.price);
  return object;
}

void ObjectRegistry::initRack() {
  TRACE("ObjectRegistry::initRack");
  buildFurniture(*this, "rack2x1x45U");
}

void ObjectRegistry::initFrame() {
  TRACE("ObjectRegistry::initFrame");
  buildFurniture(*this, "frame2x1x45U");
}

void ObjectRegistry::initShelf() {
  TRACE("ObjectRegistry::initShelf");
  buildFurniture(*this, "shelf2x1");
}

void ObjectRegistry::initDesk() {
  TRACE("ObjectRegistry::initDesk");
  buildFurniture(*this, "desk");
}

void ObjectRegistry::initDeskRed() {
  TRACE("ObjectRegistry::initDeskRed");
  buildFurniture(*this, "deskred");
}

void ObjectRegistry::initBed() {
  TRACE("ObjectRegistry::initBed");
  // The bed adds a one-frame off animation made from its normal pictures, and a one-frame on
  // animation made from the "full" pictures for A to D.
  Object& bed = buildFurniture(*this, "bed");
  ObjectFrame empty;
  ObjectFrame occupied;
  const char* letters[] = {"A", "B", "C", "D"};
  for (int o = 0; o < 4; o++) {
    empty.background(o) = bed.gfx.background(o);
    occupied.background(o) = picture("pack.png", std::string("furn/bed") + letters[o] + "full");
  }
  bed.animationOff.frames.push_back(empty);
  bed.animationOn.frames.push_back(occupied);
}

void ObjectRegistry::initWardrobe() {
  TRACE("ObjectRegistry::initWardrobe");
  buildFurniture(*this, "wardrobe");
}

void ObjectRegistry::initNightstand() {
  TRACE("ObjectRegistry::initNightstand");
  buildFurniture(*this, "nightstand");
}

void ObjectRegistry::initSofa() {
  TRACE("ObjectRegistry::initSofa");
  buildFurniture(*this, "sofa");
}

void ObjectRegistry::initLamp() {
  TRACE("ObjectRegistry::initLamp");
  buildFurniture(*this, "lamp");
}

void ObjectRegistry::initTV() {
  TRACE("ObjectRegistry::initTV");
  buildFurniture(*this, "tv");
}

void ObjectRegistry::initBookcase() {
  TRACE("ObjectRegistry::initBookcase");
  buildFurniture(*this, "bookcase");
}

void ObjectRegistry::initFreezer() {
  TRACE("ObjectRegistry::initFreezer");
  buildFurniture(*this, "freezer");
}

void ObjectRegistry::initDoor() {
  // Wall items such as the doors and paintings reuse their A and B pictures for orientations 2 and
  // 3, and keep zero offsets there.
  TRACE("ObjectRegistry::initDoor");
  buildFurniture(*this, "door");
}

void ObjectRegistry::initDoorGlass() {
  TRACE("ObjectRegistry::initDoorGlass");
  buildFurniture(*this, "doorGlass");
}

void ObjectRegistry::initPictureRed() {
  TRACE("ObjectRegistry::initPictureRed");
  buildFurniture(*this, "pictureRed");
}

void ObjectRegistry::initPictureBlue() {
  TRACE("ObjectRegistry::initPictureBlue");
  buildFurniture(*this, "pictureBlue");
}

void ObjectRegistry::initPlant() {
  TRACE("ObjectRegistry::initPlant");
  buildFurniture(*this, "plant");
}

void ObjectRegistry::initPlant2() {
  // Builds the row keyed "planti".
  TRACE("ObjectRegistry::initPlant2");
  buildFurniture(*this, "planti");
}

void ObjectRegistry::initPlantOutside() {
  TRACE("ObjectRegistry::initPlantOutside");
  buildFurniture(*this, "plantOutside");
}
