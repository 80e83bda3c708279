// The slots of a case or motherboard (with the build screen's slot hit-test) and the held object over the shop.
#include "objects/world/World.h"

#include <cmath>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/view/ObjectDraw.h"

namespace {

// Truncates toward zero rather than flooring, so -2.7 becomes -2 while 2.7 becomes 2.
int toInt(double v) { return static_cast<int>(v); }

// The slot type whose empty slots show a grid where a held part fits.
constexpr int kGridSlotType = 10;
// Blink phase above which a worn-out part shows its alert.
constexpr double kBlinkOn = 0.3;
// The held object's default tint; drawManipulatedObjectOnTop switches it to kRefusedRed whenever a
// drop is refused.
constexpr SDL_Color kHeldGreen{100, 255, 100, 200};
constexpr SDL_Color kRefusedRed{255, 0, 0, 255};

// Half-open test: the right and bottom edges are outside, so a rect with x=10, w=5 holds x from 10
// to 14 but not 15.
bool contains(const SDL_Rect& r, SDL_Point p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

}  // namespace

// The shop's build wins over the garage's. The garage's build counts only when both the garage and
// its build are visible. With neither, nullptr turns off the slot hit-test in drawSlots.
BuildPC* World::getActiveBuild() {
  TRACE("World::getActiveBuild");
  Shop* shop = globalState.shop.get();
  if (shop && shop->isVisible()) return &shop->build;
  Shop* garage = globalState.garage.get();
  if (garage && garage->isVisible() && garage->build.isVisible()) return &garage->build;
  return nullptr;
}

// Draws every slot of the item's type and then each part in it, recursing into each part's own
// slots. It returns how many draws succeeded. A nested slot's BuildPosition is pushed before its
// parent slot's, because the parent's is added only after its contents are drawn.
int World::drawSlots(Camera* view, int x, int y, Item* item, SDL_Color colour, const SDL_Point* pointer) {
  TRACE("World::drawSlots");
  if (!view || !item || !item->type()) return 0;
  const Object* type = item->type();
  const float z = view->zoom;
  Item* held = manipulatedObject.get();
  const Object* heldType = held ? held->type() : nullptr;
  // Positions are only gathered when a pointer is given and a build screen is visible.
  BuildPC* build = pointer ? getActiveBuild() : nullptr;
  CachedTextCollection* labels = assets ? assets->getCachedTexts("chatGray", false) : nullptr;
  // The fractional part of half the clock cycles from 0 to 1 every two clock units. For example, a
  // clock of 3.0 gives 1.5 - 1 = 0.5, which is above kBlinkOn, so alerts show.
  const double blink = globalState.effectClock * 0.5 - std::floor(globalState.effectClock * 0.5);
  int count = 0;
  for (size_t i = 0; i < type->slot.size(); i++) {
    const ObjectSlot& slot = type->slot[i];
    // Slot coordinates are unzoomed offsets from the item's origin. For example, slot.x=20 at
    // z=1.5 with x=100 gives 130.
    SDL_Rect rect{x + toInt(slot.x * z), y + toInt(slot.y * z), toInt(slot.w * z), toInt(slot.h * z)};
    const bool fits = heldType && heldType->canBeSlottedInto(slot);
    const bool over = pointer && contains(rect, *pointer);
    const bool active = build != nullptr;
    bool labelled = labels && !slot.label.empty();
    if (slot.gfx.texture) {
      const SDL_Rect src{slot.gfx.x, slot.gfx.y, slot.gfx.w, slot.gfx.h};
      // The tint is reset to white right after the copy, so later draws of the same texture are
      // not tinted.
      SDL_SetTextureColorMod(slot.gfx.texture, colour.r, colour.g, colour.b);
      if (view->renderCropped(slot.gfx.texture, &src, &rect)) count++;
      SDL_SetTextureColorMod(slot.gfx.texture, 255, 255, 255);
    } else {
      // Untextured slots of kGridSlotType get a 10-pixel grid while a fitting part is held on an
      // active build. The label is dropped so it does not cover the grid.
      if (active && fits && slot.type == kGridSlotType) {
        SDL_SetRenderDrawColor(view->renderer, 90, 90, 90, 255);
        for (int gx = 0; gx < rect.w; gx += 10) SDL_RenderDrawLine(view->renderer, rect.x + gx, rect.y, rect.x + gx, rect.y + rect.h - 1);
        for (int gy = 0; gy < rect.h; gy += 10) SDL_RenderDrawLine(view->renderer, rect.x, rect.y + gy, rect.x + rect.w - 1, rect.y + gy);
        labelled = false;
      }
      // The frame is the tint scaled to 170/255 with integer division. For example, 255 becomes
      // 170 and 100 becomes 66.
      SDL_SetRenderDrawColor(view->renderer, static_cast<Uint8>(colour.r * 170 / 255), static_cast<Uint8>(colour.g * 170 / 255),
                             static_cast<Uint8>(colour.b * 170 / 255), 255);
      SDL_RenderDrawRect(view->renderer, &rect);
      // The one-pixel inset gives a two-pixel frame. The inset rect stays in use afterwards, so
      // the label and the BuildPosition of an untextured slot use the inner rectangle.
      rect = SDL_Rect{rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2};
      SDL_RenderDrawRect(view->renderer, &rect);
      count++;
    }
    if (labelled) {
      if (CachedText* label = labels->getCentered(slot.label, rect.w - 20))
        count += label->draw(rect.x + rect.w / 2 - label->width / 2, rect.y + rect.h / 2 - label->height / 2);
    }

    // A part's posH is the index of the slot it sits in. The held object is still drawn here but
    // is left out of the position's item list.
    std::vector<Item*> inSlot;
    for (Item* c : item->contents) {
      if (c->posH != static_cast<int>(i)) continue;
      if (c != held) inSlot.push_back(c);
      const Object* t = c->type();
      if (!t) continue;
      const ImageRef& picture = t->rigBuildGfx[0];
      // The part's offset[0] and the slot's component offset are added before zooming. The size
      // comes from its first build picture.
      const SDL_Rect cr{x + toInt((c->posX + t->offset[0].x + slot.componentOffsetX) * z),
                        y + toInt((c->posY + t->offset[0].y + slot.componentOffsetY) * z), toInt(picture.w * z), toInt(picture.h * z)};
      if (picture.texture) {
        const SDL_Rect src{picture.x, picture.y, picture.w, picture.h};
        SDL_SetTextureColorMod(picture.texture, colour.r, colour.g, colour.b);
        if (view->renderCropped(picture.texture, &src, &cr)) count++;
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
      }
      count += drawMarkings(view, cr, t, colour, drawBuildScreen);
      // The part's own slots are laid out from its drawn rect's origin, so nested positions follow
      // their parent.
      count += drawSlots(view, cr.x, cr.y, c, colour, pointer);
      // A part at full wear blinks an alert centred on it at the alert's native, unzoomed size.
      if (c->getCurrentWear(globalState.datum) >= 1 && blink > kBlinkOn && assets) {
        AtlasImage* alert = assets->getAtlasImage("pack.png", "phone/alertError");
        if (alert && alert->texture) {
          const SDL_Rect src{alert->x, alert->y, alert->w, alert->h};
          const SDL_Rect dst{cr.x + cr.w / 2 - alert->w / 2, cr.y + cr.h / 2 - alert->h / 2, alert->w, alert->h};
          if (view->renderCropped(alert->texture, &src, &dst)) count++;
        }
      }
    }
    // A slot is recorded when it is hovered or can take the held part. The grab offset, the
    // pointer's place inside the rect, is set only when hovered.
    if (active && (over || fits)) {
      BuildPosition position;
      position.slot = &slot;
      position.items = inSlot;
      position.parent = item;
      position.hovered = over;
      position.dropTarget = fits;
      position.rect = ScreenRect{rect.x, rect.y, rect.w, rect.h};
      if (over) {
        position.grabOffsetX = pointer->x - rect.x;
        position.grabOffsetY = pointer->y - rect.y;
      }
      position.slotIndex = static_cast<int>(i);
      build->positions.push_back(position);
    }
  }
  return count;
}

int World::drawManipulatedObjectOnTop(Camera* view, float, Shop* shop) {
  TRACE("World::drawManipulatedObjectOnTop");
  if (!view) return 0;
  const bool inBuild = shopWindow.pointerInBuild(shop);
  Item* held = manipulatedObject.get();
  Shop* garage = globalState.garage.get();
  const bool overGarage = shopWindow.pointerInPanel(garage);
  // The shop itself, not the garage: outside the garage's panel the facility draws the held object where it
  // would stand (green where it fits), and a second copy here would cover it in red.
  const bool shopOpen = shop && shop->isShop && shop->isVisible();
  // Nothing is drawn unless an object with a type is held and the pointer is over the build area,
  // the open shop or the garage panel.
  if (!held || !held->type() || !(inBuild || shopOpen || overGarage)) return 0;
  const Object* type = held->type();
  const SDL_Point pointer = view->getMousePosition();

  SDL_Color colour = kHeldGreen;
  // On the build tab, a held object that fails isComponent(true) is refused.
  if (inBuild && shop->build.isActiveTab(buildTabBuild) && !held->isComponent(true)) colour = kRefusedRed;
  if (shopOpen && !shopWindow.pointerInPanel(shop) && !inBuild) colour = kRefusedRed;
  // In the build area, a drop is refused unless the left button has a hint verb, and also whenever
  // an emphasised hint message is showing.
  if (inBuild) {
    const bool leftVerb = mouseHints.actionVerbs.count(hintLeftButton) != 0;
    if (!leftVerb || (mouseHints.emphasised && !mouseHints.message.empty())) colour = kRefusedRed;
  }

  // Height is cleared while drawing and put back afterwards. An early return between here and the
  // restore would leave posH at 0.
  const int16_t heightBefore = held->posH;
  held->posH = 0;
  int count = 0;
  // Components other than motherboards are drawn as a flat picture centred on the pointer at
  // native size. Everything else goes through drawObject.
  if (held->isComponent(false) && type->type != itMotherboard) {
    // The part as held in hand: its second build picture when it has one (a RAM stick, a fan), else its slot picture.
    const ImageRef& picture = type->rigBuildGfx[1].texture ? type->rigBuildGfx[1] : type->rigBuildGfx[0];
    const SDL_Rect rect{pointer.x - picture.w / 2, pointer.y - picture.h / 2, picture.w, picture.h};
    if (picture.texture) {
      const SDL_Rect src{picture.x, picture.y, picture.w, picture.h};
      SDL_RenderCopy(view->renderer, picture.texture, &src, &rect);
    }
    const float zoomBefore = view->zoom;
    // Markings are drawn at zoom 1 to match the unzoomed picture, then the camera's zoom is
    // restored.
    view->zoom = 1.0f;
    // The +1 counts the picture copy, even when no picture texture exists.
    count = drawMarkings(view, rect, type, colour, drawHeld) + 1;
    view->zoom = zoomBefore;
  } else {
    count = drawObject(view, held, pointer, manipulatedObject.rotation, colour, drawHeld, nullptr);
  }
  held->posH = heightBefore;
  return count;
}
