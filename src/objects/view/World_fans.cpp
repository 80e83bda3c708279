// Fans: the turning fans of a powered case in their colour modes, and the one fan of the context menu picture.
#include "objects/world/World.h"

#include <cmath>

#include "core/RectColor.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/items/Item.h"
#include "objects/view/ObjectDraw.h"

namespace {

// Truncates toward zero.
int toInt(double v) { return static_cast<int>(v); }

// Only slots of this type hold fans.
constexpr int kFanSlotType = 12;
constexpr int kPlainShade = 160;  // a plain fan is the thing's tint at 160/255

// How a colour name is drawn.
enum FanTintKind { tintOfThing, tintFixed, tintCycling };

// One named look: how its tint is chosen, the tint itself, the name used in the picture's region,
// and the animation speed.
struct FanColourRow {
  const char* name;
  FanTintKind kind;
  SDL_Color tint;
  const char* drawnName;
  int speed;
};

// name, tint kind, tint, drawn name, frames a second
const FanColourRow kFanLooks[] = {
    {"_plain_", tintOfThing, {0, 0, 0, 255}, "_plain_", 29},
    {"_rainbow_", tintFixed, {255, 255, 255, 255}, "_rainbow_", 17},
    {"cycle", tintCycling, {0, 0, 0, 255}, "_glow_", 29},
    {"red", tintFixed, {255, 0, 0, 255}, "_glow_", 29},
    {"green", tintFixed, {0, 255, 0, 255}, "_glow_", 29},
    {"teal", tintFixed, {10, 255, 255, 255}, "_glow_", 29},
    {"yellow", tintFixed, {255, 255, 10, 255}, "_glow_", 29},
    {"magenta", tintFixed, {255, 10, 255, 255}, "_glow_", 29},
};

}  // namespace

// Searches the table for the first row with the name. For a plain fan, each channel of the thing's
// colour is scaled by 160/255, so (200, 100, 50) becomes (125, 62, 31). For cycle, cycleColor sets
// the tint from t. Names found in no row glow white at 29 frames a second.
FanLook fanLook(const std::string& name, SDL_Color colour, double t) {
  TRACE("fanLook");
  for (const FanColourRow& row : kFanLooks) {
    if (name != row.name) continue;
    FanLook look{row.tint, row.drawnName, row.speed};
    if (row.kind == tintOfThing)
      look.tint = SDL_Color{static_cast<Uint8>(colour.r * kPlainShade / 255), static_cast<Uint8>(colour.g * kPlainShade / 255),
                            static_cast<Uint8>(colour.b * kPlainShade / 255), 255};
    else if (row.kind == tintCycling)
      cycleColor(look.tint, 0.3, 0.3, 0.3, 0, 2, 4, 128, 127, t);
    return look;
  }
  // A custom colour name the game does not know glows white.
  return FanLook{SDL_Color{255, 255, 255, 255}, "_glow_", 29};
}

// Picks one of four frames: t = 1.3 at speed 17 gives trunc(22.1) = 22, and 22 mod 4 = 2. A
// non-finite product gives frame 0.
int fanFrame(double t, int speed) {
  const double ticks = std::trunc(t * speed);
  if (!std::isfinite(ticks)) return 0;
  return static_cast<int>(std::fmod(ticks, 4.0));
}

// Shape 2, drawn name "_glow_" and frame 3 give the region "fans/type2_glow_3".
std::string fanRegion(int shape, const std::string& drawnName, int frame) {
  return "fans/type" + toString(shape) + drawnName + toString(frame);
}

int World::drawFans(Camera* view, Item* caseItem, const Object* type, const Contents& children, SDL_Point topLeft, int orientation,
                    SDL_Color colour) {
  TRACE("World::drawFans");
  // Draws nothing for an unpowered case or an orientation outside 0 to 3, because fanShape and
  // fanPos are indexed by orientation.
  if (!view || !caseItem || !type || orientation < 0 || orientation > 3 || caseItem->getPowered() == 0) return 0;
  const double base = globalState.clock.animationTime;
  const float z = view->zoom;
  int count = 0;
  for (size_t i = 0; i < type->slot.size(); i++) {
    const ObjectSlot& slot = type->slot[i];
    if (slot.type != kFanSlotType || slot.fanShape[orientation] == -1) continue;
    Item* fan = nullptr;
    // The fan item of a slot is the child fan whose posH equals the slot's index. With no such
    // child, fan stays null and drawFan uses "_plain_".
    for (Item* c : children) {
      if (c->type() && c->type()->type == itFAN && c->posH == static_cast<int>(i)) {
        fan = c;
        break;
      }
    }
    const ObjectPoint at = slot.fanPos[orientation];
    // The point is lifted by twice the case's posH in zoom-1 units. Width and height stay 0, so
    // drawFan places the picture's top-left corner there instead of centring it.
    const SDL_Rect rect{topLeft.x + toInt(at.x * z), topLeft.y + toInt((at.y - caseItem->posH * 2) * z), 0, 0};
    // Each case's animation offset shifts the shared clock, so its fans turn out of step with
    // those of other cases.
    count += drawFan(view, fan, caseItem, rect, caseItem->getAnimationOffset() + base, colour, slot.fanShape[orientation]);
  }
  return count;
}

int World::drawFan(Camera* view, Item* fan, Item* parent, const SDL_Rect& rect, double t, SDL_Color colour, int shape) {
  TRACE("World::drawFan");
  if (!view || !assets) return 0;
  std::string name = fan ? fan->getFanGraphics() : "_plain_";
  // A "miner" fan is drawn green when it has a parent item and yellow when it has none.
  if (name == "miner") name = parent ? "green" : "yellow";
  const FanLook look = fanLook(name, colour, t);
  AtlasImage* picture = assets->getAtlasImage("pack.png", fanRegion(shape, look.drawnName, fanFrame(t, look.speed)));
  if (!picture || !picture->texture) return 0;
  const float z = view->zoom;
  const int w = toInt(picture->w * z), h = toInt(picture->h * z);
  SDL_Rect dst{rect.x, rect.y, w, h};
  // A rectangle with a width gets the picture centred on it. A zero-width rectangle gets the
  // picture's top-left corner at its origin.
  if (rect.w != 0) {
    dst.x = rect.x + rect.w / 2 - w / 2;
    dst.y = rect.y + rect.h / 2 - h / 2;
  }
  const SDL_Rect src{picture->x, picture->y, picture->w, picture->h};
  SDL_SetTextureColorMod(picture->texture, look.tint.r, look.tint.g, look.tint.b);
  const bool drawn = view->renderCropped(picture->texture, &src, &dst);
  // The colour mod is set back to white, because the atlas texture is shared by other pictures.
  SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
  return drawn ? 1 : 0;
}
