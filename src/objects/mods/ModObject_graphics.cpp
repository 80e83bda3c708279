// Mod item pictures: animation frames and frame rates, picture offsets, build-screen pictures, picture loading.
#include "objects/mods/ModObject.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/mods/ModObjectText.h"

using modobject::fail;
using modobject::kOk;

std::string setObjectAnimation(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                               const std::string& value, bool on) {
  TRACE("setObjectAnimation");
  ObjectAnimation& animation = on ? object.animationOn : object.animationOff;
  if (parts.size() < 2) return fail(72, "Invalid value for:", parts[0]);
  if (parts[1] == "framerate") {
    double rate = 0;
    if (!modobject::readDecimal(value, rate)) return fail(kCheckNumberRange, "Number out of range:", " " + value);
    animation.framerate = rate;
    return kOk;
  }
  if (parts[1] != "frames") return fail(112, "Unknown key:", " " + parts[0] + "." + parts[1]);
  if (parts.size() < 5) return fail(85, "Invalid value for:", " " + parts[0] + "." + parts[1]);
  int number = 0;
  if (!modobject::readInt(parts[2], number) || number < 0)
    return fail(89, "Invalid animation frame number:", " " + parts[2]);
  if (static_cast<size_t>(number) > animation.frames.size())
    return fail(92, "Missing animation frame", " #" + std::to_string(animation.frames.size()));
  if (static_cast<size_t>(number) == animation.frames.size()) animation.frames.emplace_back();
  int orientation = 0;
  if (!modobject::readOrientation(parts[4], orientation)) return fail(99, "Invalid orientation:", parts[4]);
  ObjectFrame& frame = animation.frames[number];
  if (parts[3] == "background") return loadItemPicture(context, frame.background(orientation), value);
  if (parts[3] == "foreground") return loadItemPicture(context, frame.foreground(orientation), value);
  return fail(107, "Invalid animation layer:", " " + parts[0] + "." + parts[3]);
}

std::string setObjectImageOffset(Object& object, const std::vector<std::string>& parts, const std::string& value) {
  TRACE("setObjectImageOffset");
  if (parts.size() != 3) return fail(124, "Invalid value for:", parts[0]);
  int orientation = 0;
  if (!modobject::readOrientation(parts[1], orientation)) return fail(128, "Invalid orientation:", parts[1]);
  int number = 0;
  if (!modobject::readInt(value, number)) return fail(131, "Invalid offset value:", value);
  if (parts[2] == "x") object.offset[orientation].x = number;
  else if (parts[2] == "y") object.offset[orientation].y = number;
  else return fail(138, "Invalid offset axis:", " " + parts[2]);
  return kOk;
}

std::string setObjectRigBuildGfx(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                                 const std::string& value) {
  TRACE("setObjectRigBuildGfx");
  if (parts.size() != 2) return fail(149, "Invalid value for:", parts[0]);
  int orientation = 0;
  if (!modobject::readOrientation(parts[1], orientation)) return fail(153, "Invalid orientation:", parts[1]);
  return loadItemPicture(context, object.rigBuildGfx[orientation], value);
}

std::string loadItemPicture(ModObjectContext& context, ImageRef& picture, const std::string& path) {
  TRACE("loadItemPicture");
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  if (!context.loadPicture || !context.loadPicture(path, texture, width, height) || !texture)
    return fail(59, "Cannot load item picture:", "\n" + path);
  picture.texture = texture;
  picture.x = 0;
  picture.y = 0;
  picture.w = width;
  picture.h = height;
  return kOk;
}

ModObjectContext makeModObjectContext(AssetManager& assets, ObjectRegistry& registry) {
  ModObjectContext context;
  context.registry = &registry;
  context.loadPicture = [&assets](const std::string& path, SDL_Texture*& texture, int& width, int& height) {
    Texture* loaded = assets.getTextureFullPath(path);
    if (!loaded || !loaded->texture) return false;
    texture = loaded->texture;
    width = loaded->getWidth();
    height = loaded->getHeight();
    return true;
  };
  return context;
}
