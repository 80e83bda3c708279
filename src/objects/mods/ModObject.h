// Turning a merged mod item (its key/value list) into a catalogue type, or a numbered error text.
#pragma once

#include "core/mods/ModInfo.h"
#include "objects/catalogue/Object.h"

#include <functional>
#include <string>
#include <vector>

class AssetManager;
class ObjectRegistry;
struct SDL_Texture;

// What defining a mod item needs of the running game: loading picture files and the catalogue's
// fan pictures.
class ModObjectContext {
public:
  // Loads the picture file at the full path; false when it cannot be loaded (the same path fails again).
  std::function<bool(const std::string& path, SDL_Texture*& texture, int& width, int& height)> loadPicture;
  // Gives fan slots their intake and exhaust pictures; may be null.
  ObjectRegistry* registry = nullptr;
};

// The context of a running game: pictures through the asset manager's textures, fans through the catalogue.
ModObjectContext makeModObjectContext(AssetManager& assets, ObjectRegistry& registry);

// Applies the list to the type entry by entry and finishes its graphics: "ok" or the first error text.
std::string createObjectFromMod(ModObjectContext& context, Object& object, const ModAttributes& list);
std::string fillMissingGraphicsFrames(std::vector<ObjectFrame>& frames);
// Integer value of at least minimum (and at most maximum); "ok" or check 496.
std::string setObjectInt(int& field, const std::string& value, int minimum, int maximum);
std::string str2tech(int& field, const std::string& value);

// Compound attributes: key parts (the key split at ".") and the value.
std::string setObjectAnimation(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                               const std::string& value, bool on);
std::string setObjectImageOffset(Object& object, const std::vector<std::string>& parts, const std::string& value);
std::string setObjectRigBuildGfx(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                                 const std::string& value);
std::string setObjectSlot(Object& object, const std::vector<std::string>& parts, const std::string& value);
std::string setObjectMark(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                          const std::string& value);
std::string setObjectFan(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                         const std::string& value);
std::string setObjectComponent(ModObjectContext& context, Object& object, const std::vector<std::string>& parts,
                               const std::string& value);
std::string setObjectHashrate(Object& object, const std::vector<std::string>& parts, const std::string& value);
std::string setObjectCustomData(Object& object, const std::vector<std::string>& parts, const std::string& value);
std::string setObjectPersonBottom(Object& object, const std::vector<std::string>& parts, const std::string& value);
std::string setObjectPrice(Object& object, const std::vector<std::string>& parts, double price);

std::string loadItemPicture(ModObjectContext& context, ImageRef& picture, const std::string& path);
// Game time of a date "YYYY-MM-DD" (one second after local midnight), or -1.0 when invalid.
double str2datum(const std::string& date);

// Checks of a mod coin's keys before it joins the market: "ok", or the numbered error text of the
// first missing key, of a reward or halving period of zero or less, or of a number out of range.
std::string checkModCoin(const std::string& ticker, const ModAttributes& list);
// Checks a mod coin's loaded price series: "ok", or check 779 when a price is zero or less (or not finite).
std::string checkModCoinPrices(const std::string& ticker, const TimeSeries& prices);
