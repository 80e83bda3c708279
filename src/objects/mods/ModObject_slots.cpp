// Mod item slots and what hangs on them: slot definitions, marks, fans and slot components.
#include "objects/mods/ModObject.h"

#include "core/Trace.h"
#include "core/mods/ModServices.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/mods/ModObjectText.h"

#include <cstdint>

using modobject::fail;
using modobject::kOk;

namespace {

// The slot a fan or component key names: an existing slot of the type, or null.
ObjectSlot* existingSlot(Object& object, const std::string& part) {
  int number = 0;
  if (!modobject::readInt(part, number) || number < 0 || static_cast<size_t>(number) >= object.slot.size())
    return nullptr;
  return &object.slot[number];
}

}  // namespace

std::string setObjectSlot(Object& object, const std::vector<std::string>& parts, const std::string& value) {
  TRACE("setObjectSlot");
  if (parts.size() != 2) return fail(198, "Invalid value for:", parts[0]);
  int number = 0;
  if (!modobject::readInt(parts[1], number) || number < 0) return fail(202, "Invalid slot number:", parts[1]);
  const size_t count = object.slot.size();
  if (static_cast<size_t>(number) > count) return fail(206, "Missing slot:", std::to_string(count));
  if (static_cast<size_t>(number) < count) return fail(209, "Duplicate slot:", std::to_string(number));
  std::vector<std::string> fields = modsvc::splitString(value, ",");
  if (fields.size() != 6) return fail(213, "Invalid value:", " " + value);
  int type = str2itemType(fields[0]);
  if (type == itUnknown) return fail(217, "Unknown slot type: ", fields[0]);
  int numbers[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; i += 1)
    if (!modobject::readInt(fields[1 + i], numbers[i])) return fail(222, "Invalid numeric value:", " " + fields[1 + i]);
  object.slot.emplace_back(type, numbers[0], numbers[1], numbers[2], numbers[3], fields[5]);
  return kOk;
}

std::string setObjectMark(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                          const std::string& value) {
  TRACE("setObjectMark");
  if (parts.size() < 3) return fail(244, "Invalid value for:", parts[0]);
  int number = 0;
  if (!modobject::readInt(parts[1], number) || number < 0) return fail(248, "Invalid mark number:", parts[1]);
  if (static_cast<size_t>(number) > object.mark.size())
    return fail(252, "Missing mark:", std::to_string(object.mark.size()));
  if (static_cast<size_t>(number) == object.mark.size()) {
    Marking mark;
    mark.layers = markAll;
    object.mark.push_back(mark);
  }
  Marking& mark = object.mark[number];
  const std::string& attribute = parts[2];
  if (attribute == "gfx") {
    ImageRef picture;
    std::string result = loadItemPicture(context, picture, value);
    if (result == kOk) mark.gfx = picture;
    return result;
  }
  if (attribute == "offset") {
    int offset = 0;
    if (!modobject::readInt(value, offset)) return fail(274, "Invalid number:", parts[0] + " " + value);
    if (parts.size() != 4) return fail(277, "Invalid value for:", parts[0] + " " + parts[2]);
    if (parts[3] == "x") mark.offsetX = offset;
    else if (parts[3] == "y") mark.offsetY = offset;
    else return fail(282, "Invalid value for:", parts[0] + " " + parts[3]);
    return kOk;
  }
  if (attribute == "color") {
    int channel = 0;
    if (!modobject::readInt(value, channel) || channel < 0 || channel > 255) return fail(288, "Invalid mark color:", value);
    if (parts.size() != 4) return fail(291, "Invalid value for:", parts[0] + " " + parts[2]);
    if (parts[3] == "r") mark.r = static_cast<uint8_t>(channel);
    else if (parts[3] == "g") mark.g = static_cast<uint8_t>(channel);
    else if (parts[3] == "b") mark.b = static_cast<uint8_t>(channel);
    else return fail(297, "Unknown color:", parts[0] + " " + parts[3]);
    return kOk;
  }
  if (attribute == "layers") {
    uint8_t layers = 0;
    for (const std::string& piece : modsvc::splitString(value, ",")) {
      if (piece == "shop") layers |= markShop;
      else if (piece == "hand") layers |= markHand;
      else if (piece == "slot") layers |= markSlot;
      else return fail(312, "Unknown mark layer:", " " + piece);
    }
    mark.layers = layers;
    return kOk;
  }
  return fail(317, "Unknown mark attribute: ", " " + attribute);
}

std::string setObjectFan(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                         const std::string& value) {
  TRACE("setObjectFan");
  if (parts.size() < 3) return fail(354, "Invalid value for:", parts[0]);
  ObjectSlot* slot = existingSlot(object, parts[1]);
  if (!slot) return fail(358, "Invalid slot number:", parts[1]);
  if (parts[2] == "type") {
    if (value == "intake") {
      if (context.registry) context.registry->setFanIntake(*slot);
    } else if (value == "exhaust") {
      if (context.registry) context.registry->setFanExhaust(*slot);
    } else {
      return fail(368, "Invalid fan type:", " " + value);
    }
    return kOk;
  }
  if (parts[2] == "animation") {
    // Without its orientation part the key cannot say which drawing it sets.
    if (parts.size() < 4) return fail(378, "Invalid value for:", parts[0] + " " + parts[2]);
    int orientation = 0;
    if (!modobject::readOrientation(parts[3], orientation)) return "380: Invalid orientation:" + parts[3];
    std::vector<std::string> fields = modsvc::splitString(value, ",");
    if (fields.size() != 3) return fail(384, "Invalid fan slot animation:", " " + value);
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; i += 1)
      if (!modobject::readInt(fields[i], numbers[i])) return fail(389, "Invalid numeric value:", " " + fields[i]);
    if (numbers[0] < 0 || numbers[0] > 5) return fail(392, "Invalid fan shape number:", " " + fields[0]);
    slot->setFanShape(orientation, numbers[0], numbers[1], numbers[2]);
    return kOk;
  }
  return fail(373, "Unknown setting:", " " + parts[0] + " " + parts[2]);
}

std::string setObjectComponent(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                               const std::string& value) {
  TRACE("setObjectComponent");
  if (parts.size() < 3) return fail(440, "Invalid value for:", parts[0]);
  ObjectSlot* slot = existingSlot(object, parts[1]);
  if (!slot) return fail(444, "Invalid slot number:", parts[1]);
  if (parts[2] == "generation") {
    int generation = 0;
    if (!modobject::readInt(value, generation)) return fail(451, "Invalid numeric value:", " " + value);
    // The slot keeps its generation in 16 bits.
    if (generation < INT16_MIN || generation > INT16_MAX)
      return fail(kCheckNumberRange, "Number out of range:", " " + value);
    slot->generation = static_cast<int16_t>(generation);
    return kOk;
  }
  if (parts[2] == "offset") {
    if (parts.size() < 4) return fail(459, "Invalid value for:", parts[0]);
    int offset = 0;
    if (!modobject::readInt(value, offset)) return fail(463, "Invalid numeric value:", " " + value);
    if (parts[3] == "x") slot->componentOffsetX = offset;
    else if (parts[3] == "y") slot->componentOffsetY = offset;
    else return fail(470, "Unknown setting:", " " + parts[0] + " " + parts[2] + " " + parts[3]);
    return kOk;
  }
  if (parts[2] == "gfx") return loadItemPicture(context, slot->gfx, value);
  return fail(480, "Unknown setting:", " " + parts[0] + " " + parts[2]);
}
