// The object drawing: an item's back picture, markings, children, a person inside, front picture and fans.
#include "objects/world/World.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Easing.h"
#include "core/Trace.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/view/ObjectDraw.h"

namespace {

// The name a held object's part carries while it shows green inside its future container.
const char* const kGreenName = "__MAKE_IT_GREEN";
// Opaque green, used for held parts carrying kGreenName and for the context-menu part under the
// mouse.
constexpr SDL_Color kGreen{0, 255, 0, 255};
// Seconds a stamped rig flashes blue.
constexpr double kFlashSeconds = 5.0;

// Truncates toward zero, so −1.7 becomes −1.
int toInt(double v) { return static_cast<int>(v); }

}  // namespace

// Caps wanted so the orientation's back picture fits the box. Example: a 200×100 picture in a
// 100×100 box with wanted 2 gives min(2, 0.5, 1) = 0.5. Orientation is clamped to 0 to 3. A
// missing type or picture, or an empty box, returns wanted unchanged.
float fittedZoom(const Object* type, int orientation, int boxW, int boxH, float wanted) {
  if (!type) return wanted;
  const ImageRef& picture = type->gfx.background(std::clamp(orientation, 0, 3));
  if (!picture.hasPicture() || boxW <= 0 || boxH <= 0) return wanted;
  return std::min({wanted, static_cast<float>(boxW) / static_cast<float>(picture.w), static_cast<float>(boxH) / static_cast<float>(picture.h)});
}

// mode acts as a mask against each marking's layers. List mode skips ASIC types entirely and
// otherwise filters as fitted. The tint multiplies the marking colour: m.r = 200 with colour.r =
// 128 gives 100. Returns the number of markings actually rendered.
int drawMarkings(Camera* camera, const SDL_Rect& rect, const Object* type, SDL_Color colour, int mode) {
  TRACE("drawMarkings");
  if (!camera || !type || type->mark.empty()) return 0;
  int mask = mode;
  if (mode == drawInList) {
    if (type->subtype == stASIC) return 0;
    mask = drawFitted;
  }
  const float z = camera->zoom;
  int count = 0;
  std::vector<SDL_Texture*> modulated;
  for (const Marking& m : type->mark) {
    if ((m.layers & mask) == 0 || !m.gfx.texture) continue;
    SDL_SetTextureColorMod(m.gfx.texture, static_cast<Uint8>(m.r * colour.r / 255), static_cast<Uint8>(m.g * colour.g / 255),
                           static_cast<Uint8>(m.b * colour.b / 255));
    // Shared textures are recorded once, so the loop below resets each one to white exactly once
    // after every marking is drawn.
    if (std::find(modulated.begin(), modulated.end(), m.gfx.texture) == modulated.end()) modulated.push_back(m.gfx.texture);
    const SDL_Rect src{m.gfx.x, m.gfx.y, m.gfx.w, m.gfx.h};
    // Marking offsets and sizes scale with the camera zoom from the rect's top left.
    const SDL_Rect dst{toInt(rect.x + m.offsetX * z), toInt(rect.y + m.offsetY * z), toInt(m.gfx.w * z), toInt(m.gfx.h * z)};
    if (camera->renderCropped(m.gfx.texture, &src, &dst)) count++;
  }
  for (SDL_Texture* texture : modulated) SDL_SetTextureColorMod(texture, 255, 255, 255);
  return count;
}

namespace {

// One drawObject call's shared values for its picture steps.
struct ObjectPainter {
  World& world;
  Camera* camera;
  Item* item;
  const Object* type;
  SDL_Point topLeft;
  // Per-orientation picture offset of the type, added to topLeft after scaling by zoom.
  ObjectPoint off;
  SDL_Color colour;
  int mode;

  // Draws one picture of the item; returns 1 when something was drawn.
  int picture(const ImageRef& image, bool withMarkings) {
    if (!image.texture) return 0;
    const float z = camera->zoom;
    // The picture is lifted by twice the item's posH, scaled by zoom.
    const SDL_Rect dst{topLeft.x + toInt(off.x * z), topLeft.y + toInt((off.y - item->posH * 2) * z), toInt(image.w * z),
                       toInt(image.h * z)};
    const SDL_Rect src{image.x, image.y, image.w, image.h};
    SDL_SetTextureColorMod(image.texture, colour.r, colour.g, colour.b);
    if (colour.a != 255) SDL_SetTextureAlphaMod(image.texture, colour.a);
    CopyCapture drawn;
    // Redirects the camera's copy capture to learn the rect actually drawn, then restores the
    // previous capture so any outer capture keeps working.
    CopyCapture* before = camera->copyCapture;
    camera->copyCapture = &drawn;
    const bool done = camera->renderCropped(image.texture, &src, &dst);
    camera->copyCapture = before;
    int count = 0;
    if (done) {
      count = 1;
      if (world.contextMenu.recordingParts) world.contextMenu.pictureParts.push_back({item, drawn.texture, drawn.src, drawn.dst});
      // Job marks are recorded only while drawing on the floor tiles.
      if (mode == drawOnTile) markJob(drawn.dst);
    }
    // The tint is reset so other users of the same texture draw untinted.
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    if (colour.a != 255) SDL_SetTextureAlphaMod(image.texture, 255);
    if (withMarkings) count += drawMarkings(camera, dst, type, colour, mode);
    return count;
  }

  // Keeps where an item with pending work (or a worn-out mark) was drawn, for its progress icon.
  void markJob(const SDL_Rect& drawn) {
    auto& marks = world.facilityFrame.jobMarks;
    auto it = marks.find(item);
    if (it != marks.end()) {
      // An entry whose rect.x is −1 takes the first drawn rect. Later pictures widen the rect by
      // union, so it covers back and front together.
      if (it->second.rect.x == -1) {
        it->second.rect = drawn;
      } else {
        SDL_Rect joined;
        SDL_UnionRect(&it->second.rect, &drawn, &joined);
        it->second.rect = joined;
      }
      return;
    }
    // New entries are made only for items with a backlog or a wear-out icon.
    if (item->backlog.isEmpty() && !item->drawWearOutIcon) return;
    marks[item] = JobMark{drawn, world.facilityFrame.seeThroughAlpha, item};
  }

  int children(const Contents& list, SDL_Point pos, int orientation) {
    int count = 0;
    const float z = camera->zoom;
    for (Item* c : list) {
      // Child position on the isometric grid. For example, posX = 2, posY = 1 at zoom 1 moves it 2
      // px left and 3 − 2·posH px down.
      const SDL_Point at{pos.x - toInt((c->posX - c->posY) * z * 2), pos.y + toInt((c->posX + c->posY - item->posH * 2) * z)};
      const SDL_Color tint = c->name == kGreenName ? kGreen : colour;
      count += world.drawObject(camera, c, at, orientation, tint, mode, nullptr);
    }
    return count;
  }
};

}  // namespace

// Returns how many pictures were drawn, or 0 for a null view, item or type, or an orientation
// outside 0 to 3. Motherboards branch off before any tint is applied.
int World::drawObject(Camera* view, Item* item, SDL_Point pos, int orientation, SDL_Color colour, int mode,
                      const InsidePerson* insidePerson) {
  TRACE("World::drawObject");
  if (!view || !item || !item->type() || orientation < 0 || orientation > 3) return 0;
  Object* type = item->object;
  const float z = view->zoom;
  const ObjectPoint corner = type->topTileCenter2topLeftCorner(orientation, {pos.x, pos.y}, z);
  const SDL_Point topLeft{corner.x, corner.y};
  if (type->type == itMotherboard) return drawMotherboard(view, item, type, topLeft, colour, mode);

  // The tint: selected, worn out in a list, picked in the context menu, freshly stamped.
  const double clock = globalState.effectClock;
  Facility* facility = globalState.getCurrentFacility();
  // A selected subitem is dimmed to 160 per channel, unless something is being manipulated.
  if (facility && facility->selection.subitem == item && !manipulatedObject.get()) colour.r = colour.g = colour.b = 160;
  if (mode == drawInList && item->drawWearOutIcon) {
    colour.r = 255;
    // Pulses green and blue between 1 and 255, with a period of about 2.1 seconds of effect clock.
    colour.g = colour.b = static_cast<Uint8>(toInt(std::sin(3 * clock) * 127 + 128));
  }
  // The context-menu pick overrides the earlier tints, and a flash below overrides it in turn.
  if (contextMenu.recordingParts && contextMenu.partUnderMouse == item) colour = kGreen;
  if (item->highlightUntil != 0) {
    // e is the remaining flash time. Near 5 s the tint is close to pure blue, and it fades toward
    // white as e reaches 0. Outside the window between 0 and 5 s, the highlight is cleared.
    const double e = item->highlightUntil - clock;
    if (e > 0 && e < kFlashSeconds) {
      const Uint8 g = static_cast<Uint8>(toInt((1 - easeInSine(static_cast<float>(e / kFlashSeconds))) * 255));
      colour = SDL_Color{g, g, 255, 255};
    } else {
      item->highlightUntil = 0;
    }
  }

  // The painter takes the colour after every tint above has been applied.
  ObjectPainter painter{*this, view, item, type, topLeft, type->offset[orientation], colour, mode};
  int count = 0;

  // The back picture, animated by the effect clock for air conditioners (standing still when off outside
  // the floor), by the game's animation time for everything else.
  const double animationTime = globalState.clock.animationTime;
  // Slots 0 to 3 hold back pictures and 4 to 7 hold front pictures, one per orientation.
  // updateAnimation rewrites these slots on each call.
  ImageRef* backs = &type->gfx.gfx[0];
  ImageRef* fronts = &type->gfx.gfx[4];
  const bool airConditioner = type->subtype == stAirConditioner;
  const ObjectAnimation& firstFrames = type->animationOn.frames.empty() ? type->animationOff : type->animationOn;
  // An unpowered air conditioner drawn anywhere but the floor shows the first on-frame, or the
  // first off-frame when there are no on-frames.
  if (airConditioner && mode != drawOnTile && item->getPowered() == 0 && !firstFrames.frames.empty())
    backs[orientation] = firstFrames.frames.front().background(orientation);
  else
    item->updateAnimation(backs, orientation, true, airConditioner ? clock : animationTime);
  count += painter.picture(backs[orientation], true);

  // The children: the held object's preview copies stand in for its own.
  const bool heldWhole = item == manipulatedObject.item && !manipulatedObject.subitem;
  // While the whole item is held, its preview copies are drawn in place of its real contents.
  const Contents& children = (mode == drawHeld || mode == drawHeldOnTile) && heldWhole ? manipulatedObject.childCopies : item->contents;
  const bool desk = type->subtype == stDesk;
  // Desks facing orientation 2 or 3 draw their children after the front picture; everything else
  // draws them before it.
  const bool childrenBehind = !desk || orientation == 0 || orientation == 1;
  if (childrenBehind && type->shouldDrawChildren()) count += painter.children(children, pos, orientation);

  // The person is drawn between the back and front pictures, so the front picture covers them.
  if (insidePerson && insidePerson->person && displayLayers.get(13) == 0)
    count += drawPerson(view, facility, insidePerson->person, insidePerson->rect, 0, true);

  item->updateAnimation(fronts, orientation, false, animationTime);
  count += painter.picture(fronts[orientation], false);

  if (desk && !childrenBehind) count += painter.children(children, pos, orientation);
  // Case frames get fans, drawn with the same children list.
  if (type->type == itCaseFrame) count += drawFans(view, item, type, children, topLeft, orientation, colour);
  return count;
}

// Fitted and list modes scale the longest side to 136·zoom: a 272×136 image at zoom 1 gives f =
// 0.5, a 136×68 rect, and x shifted by +68. Other modes draw at scale 1, centred on the mouse.
int World::drawMotherboard(Camera* view, Item* item, const Object* type, SDL_Point topLeft, SDL_Color colour, int mode) {
  TRACE("World::drawMotherboard");
  if (!view || !item || !type) return 0;
  const ImageRef& image = type->gfx.background(0);
  const int w = image.w, h = image.h;
  const int s = std::max(w, h);
  // The check on s keeps the division by s below from dividing by zero.
  if (!image.texture || s <= 0) return 0;
  const float z = view->zoom;
  const int m = mode == drawInList ? drawFitted : mode;
  const float f = m == drawFitted ? z * 136 / s : 1.0f;
  SDL_Rect dst{topLeft.x, topLeft.y, toInt(w * f), toInt(h * f)};
  const SDL_Point pointer = view->getMousePosition();
  if (m == drawFitted) {
    dst.x -= toInt(w * (f - z) * 0.5);
    dst.y -= toInt(h * (f - z) * 0.5);
  } else {
    dst.x = pointer.x - dst.w / 2;
    dst.y = pointer.y - dst.h / 2;
  }
  const SDL_Rect src{image.x, image.y, image.w, image.h};
  SDL_SetTextureColorMod(image.texture, colour.r, colour.g, colour.b);
  int count = view->renderCropped(image.texture, &src, &dst) ? 1 : 0;
  SDL_SetTextureColorMod(image.texture, 255, 255, 255);
  const float zoomBefore = view->zoom;
  // Zoom is swapped to f so markings and slots scale by the same factor as the board. It is
  // restored afterwards.
  view->zoom = f;
  count += drawMarkings(view, dst, type, colour, m);
  // The pointer is passed to drawSlots only on the build screen.
  count += drawSlots(view, dst.x, dst.y, item, colour, mode == drawBuildScreen ? &pointer : nullptr);
  view->zoom = zoomBefore;
  return count;
}
