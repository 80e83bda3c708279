// The pass over a mod item's key/value list and the finishing of its graphics.
#include "objects/mods/ModObject.h"

#include "core/Trace.h"
#include "core/mods/ModServices.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/mods/ModObjectText.h"

#include <climits>

using modobject::fail;
using modobject::kOk;

namespace {

// Upper limits of the integer keys, so that sizes and counts cannot overflow where they are used.
constexpr int kMaxSizeUnits = 1200;  // a hundred tiles
// Capacity and generation also serve as a research buff's percent bonus and as the negated key of
// its kind in Items::updateCounter.
constexpr int kMaxCapacity = 1000000;
constexpr int kMaxGeneration = 32767;

// Simple keys holding a decimal, with the field each sets.
double* decimalField(Object& object, const std::string& key) {
  // Returns a pointer into the object so the caller reads straight into the field. Null means the
  // key is not a simple decimal, and applyEntry goes on to the other keys.
  if (key == "depreciationRate") return &object.depreciationRate;
  if (key == "dustReduction01") return &object.dustReduction01;
  if (key == "kW") return &object.kW;
  if (key == "noiseMinDB") return &object.noiseMinDB;
  if (key == "noiseMaxDB") return &object.noiseMaxDB;
  if (key == "shopImageZoom") return &object.shopImageZoom;
  if (key == "poweredIdle") return &object.poweredIdle;
  return nullptr;
}

// The tests run in a fixed order: technology, price by the first dotted part, exact keys,
// decimals, ranged integers, then dotted attributes. Anything left fails with 593.
std::string applyEntry(ModObjectContext& context, Object& object, const ModAttributes& list, const std::string& key,
                       const std::string& value) {
  if (key == "activationTechnology") {
    std::string result = str2tech(object.activationTechnology, value);
    if (result != kOk) return result;
    // Together with the skip below, the plain price is added once, at the technology's date,
    // whichever of the two keys comes first in the list. For example, price=50 gives a point of 50
    // on that date.
    if (const std::string* price = list.find("price")) {
      double amount = 0;
      if (!modobject::readDecimal(*price, amount)) return fail(kCheckNumberRange, "Number out of range:", " " + *price);
      // A price of zero or less is refused here as it is for a dated price.
      if (amount <= 0) return fail(39, "Invalid price", "");
      object.price.addValue(getTechnologyDate(object.activationTechnology), amount);
    }
    return kOk;
  }
  std::vector<std::string> parts = modsvc::splitString(key, ".");
  const std::string& attribute = parts[0];
  if (attribute == "price") {
    // The plain price of an item with a required technology is dated by that technology.
    if (parts.size() == 1 && list.has("activationTechnology")) return kOk;
    double amount = 0;
    if (!modobject::readDecimal(value, amount)) return fail(kCheckNumberRange, "Number out of range:", " " + value);
    return setObjectPrice(object, parts, amount);
  }
  if (key == "name") {
    object.name = value;
    return kOk;
  }
  if (key == "description") {
    object.description = value;
    return kOk;
  }
  if (key == "tiltObject") {
    object.tiltObject = value;
    return kOk;
  }
  if (double* field = decimalField(object, key)) {
    if (!modobject::readDecimal(value, *field)) return fail(kCheckNumberRange, "Number out of range:", " " + value);
    return kOk;
  }
  if (key == "sizeColsU") return setObjectInt(object.sizeColsU, value, 1, kMaxSizeUnits);
  if (key == "sizeHeightU") return setObjectInt(object.sizeHeightU, value, 1, kMaxSizeUnits);
  if (key == "sizeRowsU") return setObjectInt(object.sizeRowsU, value, 1, kMaxSizeUnits);
  if (key == "generation") return setObjectInt(object.generation, value, 0, kMaxGeneration);
  if (key == "capacity") return setObjectInt(object.capacity, value, 0, kMaxCapacity);
  if (attribute == "animationOff") return setObjectAnimation(context, object, parts, value, false);
  if (attribute == "animationOn") return setObjectAnimation(context, object, parts, value, true);
  if (attribute == "offset") return setObjectImageOffset(object, parts, value);
  if (attribute == "rigBuildGfx") return setObjectRigBuildGfx(context, object, parts, value);
  if (attribute == "slot") return setObjectSlot(object, parts, value);
  if (attribute == "mark") return setObjectMark(context, object, parts, value);
  if (attribute == "fan") return setObjectFan(context, object, parts, value);
  if (attribute == "component") return setObjectComponent(context, object, parts, value);
  if (attribute == "hashRate") return setObjectHashrate(object, parts, value);
  if (attribute == "customData") return setObjectCustomData(object, parts, value);
  if (attribute == "personIsBottom") return setObjectPersonBottom(object, parts, value);
  // Accepted so it is not an unknown key; applyModsToGame reads it from the list itself.
  if (key == "showInShop") return kOk;
  return fail(593, "Unknown key:", " " + key);
}

}  // namespace

// Pairs are applied in list order, so clearPrices drops only the prices set by earlier pairs and
// by the existing type. The keys handled here are the only ones that may have an empty value.
std::string createObjectFromMod(ModObjectContext& context, Object& object, const ModAttributes& list) {
  TRACE("createObjectFromMod");
  bool override = false;
  for (const auto& [key, value] : list.pairs) {
    if (key == "override") {
      override = value == "1";
      continue;
    }
    if (key == "clearPrices") {
      if (value == "1") {
        object.price.points.clear();
        object.price.cursor = 0;
      }
      continue;
    }
    if (key == "type") {
      int type = str2itemType(value);
      if (type == itUnknown) return fail(520, "Unknown item type: ", value);
      object.type = type;
      continue;
    }
    if (key == "subtype") {
      int subtype = str2subType(value);
      if (subtype == stNone) return fail(526, "Unknown item subtype: ", value);
      object.subtype = subtype;
      continue;
    }
    if (key == "stacking") {
      if (!object.setStacking(value)) return fail(531, "Unknown stacking type: ", value);
      continue;
    }
    if (value.empty()) return fail(536, "Missing value:", " " + key);
    std::string result = applyEntry(context, object, list, key, value);
    if (result != kOk) return result;
  }

  // An override skips frame filling and keeps the existing pictures, but it still needs
  // orientation 0's background.
  if (override) {
    // An override keeps the type's pictures and frames as they are.
    if (!object.gfx.background(0).texture) return fail(634, "Missing graphics for item", "");
    return kOk;
  }
  ObjectAnimation& off = object.animationOff;
  ObjectAnimation& on = object.animationOn;
  if (off.frames.empty()) return fail(604, "Missing graphics for item", "");
  std::string result = fillMissingGraphicsFrames(off.frames);
  if (result != kOk) return result;
  result = fillMissingGraphicsFrames(on.frames);
  if (result != kOk) return result;
  // The type's own pictures come from the first off frame; a foreground is copied only where that
  // frame has one, so an existing foreground otherwise stays.
  for (int orientation = 0; orientation < 4; orientation += 1) {
    object.gfx.background(orientation) = off.frames[0].background(orientation);
    if (off.frames[0].foreground(orientation).texture)
      object.gfx.foreground(orientation) = off.frames[0].foreground(orientation);
  }
  // A single off frame with no on frames is a still picture: once it is in gfx, the animation is
  // emptied.
  if (on.frames.empty() && off.frames.size() == 1) off.frames.clear();
  if (!object.gfx.background(0).texture) return fail(634, "Missing graphics for item", "");
  return kOk;
}

std::string fillMissingGraphicsFrames(std::vector<ObjectFrame>& frames) {
  TRACE("fillMissingGraphicsFrames");
  const size_t count = frames.size();
  for (size_t i = 0; i < count; i += 1) {
    ObjectFrame& frame = frames[i];
    // Orientation 0's background, with a nonzero height, is the one picture each frame must bring.
    if (!frame.background(0).texture || frame.background(0).h == 0)
      return fail(167, "Missing graphics frame", " #" + std::to_string(i) + " / " + std::to_string(count));
    auto copyInto = [](ImageRef& target, const ImageRef& source) {
      if (!target.texture) target = source;
    };
    // Orientations 1 and 2 borrow from 0 and 3 borrows from 1, which may itself have just come
    // from 0. A frame with only 0 and 1 ends with 2 = 0 and 3 = 1.
    copyInto(frame.background(1), frame.background(0));
    copyInto(frame.background(2), frame.background(0));
    copyInto(frame.background(3), frame.background(1));
    // Foregrounds are filled only when orientation 0 has a real one; otherwise the frame keeps
    // whatever it had.
    if (frame.foreground(0).texture && frame.foreground(0).h > 0) {
      copyInto(frame.foreground(1), frame.foreground(0));
      copyInto(frame.foreground(2), frame.foreground(0));
      copyInto(frame.foreground(3), frame.foreground(1));
    }
  }
  return kOk;
}

// The range is inclusive and the field is left unchanged on failure; for example, "0" for
// sizeColsU is refused because its minimum is 1.
std::string setObjectInt(int& field, const std::string& value, int minimum, int maximum) {
  int number = 0;
  if (!modobject::readInt(value, number) || number < minimum || number > maximum)
    return fail(496, "Invalid number:", value);
  field = number;
  return kOk;
}

std::string str2tech(int& field, const std::string& value) {
  int id = str2skill(value);
  // techEND is what str2skill gives for an unknown name; the field then keeps its old value.
  if (id == techEND) return fail(487, "Unknown technology:", " " + value);
  field = id;
  return kOk;
}
