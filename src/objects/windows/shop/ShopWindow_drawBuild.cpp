// ShopWindow::drawBuild, drawBuildSelection: the build page beside the shop or garage: the rig's picture and slots, the slot outlines, the status lines and the drop outline.
#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/WindowZoom.h"
#include "objects/widgets/UiWords.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// Outline colours: green for a slot that can take a drop, red for a refused or occupied one, gold
// for the other drop targets.
constexpr SDL_Color kDropGreen{0, 255, 0, 255};
constexpr SDL_Color kRefusalRed{255, 0, 0, 255};
constexpr SDL_Color kSlotGold = palette::kGold;
// Fills the gap between the frame's left and right pieces.
constexpr SDL_Color kFrameFill{21, 20, 20, 255};
// Height of the light upper part of the build area.
constexpr int kBuildSkyHeight = 350;
// The drop outline grows by this many steps a second, up to the limit.
constexpr float kDropEffectSpeed = 120;
// The largest growth that dropEffect.update is asked to reach.
constexpr float kDropEffectLimit = 30;
// The slot outlines' pulse (it starts at 4): step per frame and the value it wraps to below 0.
constexpr float kPulseStep = 0.08f;
// A phase below 0 wraps back to this value.
constexpr float kPulseWrap = 3.0f;

// Copies a ScreenRect field by field into an SDL_Rect for the SDL calls.
SDL_Rect buildRectOf(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

// Draws the image's source rectangle unscaled at x, y. Returns 1 when drawn; with no texture, no
// picture or a failed render it returns 0.
int drawBuildImage(Camera& camera, const ImageRef& image, int x, int y) {
  if (!image.texture || !image.hasPicture()) return 0;
  const SDL_Rect src{image.x, image.y, image.w, image.h};
  const SDL_Rect dst{x, y, image.w, image.h};
  return camera.renderCropped(image.texture, &src, &dst) ? 1 : 0;
}

// Returns 0 and draws nothing when the camera has no renderer.
int drawBuildEdge(Camera& camera, int x1, int y1, int x2, int y2, SDL_Color colour) {
  if (!camera.renderer) return 0;
  camera.setColor(colour);
  SDL_RenderDrawLine(camera.renderer, x1, y1, x2, y2);
  return 1;
}

// Deeper layers first, so the outlines of what lies on top are drawn last.
bool compareBuildPositionLayer(const BuildPosition& a, const BuildPosition& b) { return a.getLayer() > b.getLayer(); }

}  // namespace

// The build area is inset 15 pixels on the top and sides and leaves 100 below for the action
// button and the status lines. For example, a 600-pixel body gives an area 485 tall.
int ShopWindow::drawBuild(Camera* view, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, float dt, WindowContext& context) {
  TRACE("ShopWindow::drawBuild");
  if (!view) return 0;
  ManipulatedObject& hand = context.host.heldObject();
  Camera& camera = *view;
  BuildPC& build = shop->build;
  const SDL_Rect area{panel.x + 15, panel.y + 15, panel.w - 30, panel.h - 115};
  // In an area shorter than 350 pixels the light part fills all of it.
  const int sky = std::min(kBuildSkyHeight, area.h);
  int count = fillRect(camera, {area.x, area.y, area.w, sky}, SDL_Color{103, 189, 126, 255});
  count += fillRect(camera, {area.x, area.y + sky, area.w, area.h - sky}, SDL_Color{121, 70, 70, 255});
  const int right = area.x + area.w - 1;
  const int bottom = area.y + area.h - 1;
  // The top and left edges are dark, the right and bottom ones blue.
  count += drawBuildEdge(camera, area.x, area.y, right, area.y, SDL_Color{46, 46, 46, 255});
  count += drawBuildEdge(camera, area.x, area.y, area.x, bottom, SDL_Color{46, 46, 46, 255});
  count += drawBuildEdge(camera, right, area.y, right, bottom, SDL_Color{17, 159, 200, 255});
  count += drawBuildEdge(camera, area.x, bottom, right, bottom, SDL_Color{17, 159, 200, 255});
  // An empty string means the rig is complete; otherwise the text is shown as the status line.
  const std::string missing = build.isComplete(company.datum);
  Item* item = build.getCurrentItem();
  const Object* type = item ? item->type() : nullptr;
  Item* held = hand.get();
  if (type) {
    int w = 0;
    int h = 0;
    bool frameParts = false;
    type->getRigBuildGfxSize(w, h, frameParts);
    // A type with no build graphic (width below 1) draws neither picture, slots nor outlines.
    if (w >= 1) {
      // The picture is centred in the area. For example, area x 100 and width 400 with a picture
      // 200 wide give left = 100 + 200 - 100 = 200.
      const int left = area.x + area.w / 2 - w / 2;
      const int top = area.y + area.h / 2 - h / 2;
      count += drawBuildImage(camera, type->rigBuildGfx[0], left, top);
      // An armed drop effect starts once its item is the one shown, around that picture's
      // rectangle.
      if (build.dropEffect.armedItem == item) build.dropEffect.start({left, top, w, h});
      // Under the main image, the left and right pieces sit at its two ends, the gap between them
      // is filled, and image 1 goes below them.
      if (frameParts) {
        const ImageRef& leftPart = type->rigBuildGfx[2];
        const ImageRef& rightPart = type->rigBuildGfx[3];
        const int below = top + type->rigBuildGfx[0].h;
        count += drawBuildImage(camera, leftPart, left, below);
        count += drawBuildImage(camera, rightPart, left + w - rightPart.w, below);
        count += fillRect(camera, {left + leftPart.w, below, w - leftPart.w - rightPart.w, leftPart.h}, kFrameFill);
        count += drawBuildImage(camera, type->rigBuildGfx[1], left, below + leftPart.h);
      }
      count += context.host.drawItemSlots(view, left, top, item, mouse);
      const Object* heldType = held ? held->type() : nullptr;
      // The slot outlines show only with empty hands or while a component is held.
      if (!held || (heldType && heldType->isComponent(false))) count += drawBuildSelection(view, &build);
    }
  } else if (context.assets) {
    CachedTextCollection* hints = context.assets->getCachedTexts("thin20black", false);
    CachedText* hint = hints ? hints->getCentered(translate("To set up components, drop a rig or an empty PC case in this space",
                                                            "PC build screen"),
                                                  area.w - 100)
                             : nullptr;
    if (hint) count += hint->draw(area.x + area.w / 2 - hint->width / 2, area.y + area.h / 2 - hint->height / 2);
  }
  const Object* heldType = held ? held->type() : nullptr;
  BuildHover& hover = hoverOf(*shop).build;
  // Holding a case frame over the build page outlines the whole area in green.
  if (hover.isMouseInside(build) && heldType && heldType->type == itCaseFrame) count += outlineRect(camera, area, kDropGreen);

  CachedTextCollection* titles = context.assets ? context.assets->getCachedTexts("twentyone1", false) : nullptr;
  CachedTextCollection* bold = context.assets ? context.assets->getCachedTexts("twentyone0", false) : nullptr;
  if (titles && bold) {
    // The shop's button adds to the cart; the garage's is labelled DONE.
    CachedText* label =
        titles->get(shop->isShop ? getAddToCartText() : translate("DONE", "Button to close the window after completing some action"));
    if (label) {
      // Right-aligned to the area, 18 pixels below it and 68 tall; the text lines begin at its top
      // on the left.
      const SDL_Rect action{area.x + area.w - label->width - 40, area.y + area.h + 18, label->width + 40, 68};
      count += drawDropZone(mouse, camera, action, hover.actionButtonHovered);
      count += label->draw(action.x + action.w / 2 - label->width / 2, action.y + action.h / 2 - label->height / 2);
      int y = action.y;
      if (type) {
        // The item's square sits 73 pixels left of the action button. It is drawn at the type's
        // shop zoom, and the camera's zoom is restored afterwards.
        const SDL_Rect square{action.x - 73, action.y, shopCellSize, shopCellSize};
        count += drawDropZone(mouse, camera, square, hover.itemSquareHovered);
        const float zoom = camera.zoom;
        camera.zoom = static_cast<float>(type->shopImageZoom);
        count += context.host.drawItemPicture(view, item, square);
        camera.zoom = zoom;
        // The name text is made once and only its text changes each frame.
        if (!widgets.buildName) widgets.buildName = std::make_unique<CachedText>(view, bold->font, bold->color, "");
        widgets.buildName->setText(item->name);
        count += widgets.buildName->draw(area.x, y);
        y += widgets.buildName->height;
      }
      AtlasImage* warning = missing.empty() ? nullptr : context.assets->getAtlasImage("build.png", "crveni-uzvik");
      const int indent = warning ? warning->w + 4 : 0;
      const std::string status =
          missing.empty() ? translate("Mining rig ready.", "all required components are present") : missing;
      if (warning) count += drawAtlasImage(camera, warning, area.x, y + 4);
      // Its width leaves out the icon's indent, the action button and 10 pixels, so the line stays
      // clear of the button.
      if (CachedText* line = bold->get(status, area.w - indent - action.w - 10)) {
        count += line->draw(area.x + indent, y);
        y += line->height;
      }
      if (shop->isShop && item) {
        std::string cost = translate("Total cost:", "sum of all components when building a mining rig. You can also use term "
                                                    "like: Total price") +
                           " " + company.getLocalAmountAsString(item->getFullPriceUSD());
        if (CachedText* line = bold->get(cost)) count += line->draw(area.x, y);
      }
    }
  }
  if (build.dropEffect.active) {
    ScreenRect r = build.dropEffect.update(dt * kDropEffectSpeed, kDropEffectLimit);
    // The outline starts white and loses green and blue at 8.5 a time unit. For example, elapsed
    // 10 gives 170, and from 30 on it is pure red.
    const Uint8 v = static_cast<Uint8>(std::clamp(static_cast<int>(255 - 8.5f * build.dropEffect.elapsed), 0, 255));
    count += outlineRect(camera, buildRectOf(r), SDL_Color{255, v, v, 255});
  }
  return count;
}

// Steps the outlines' pulse once per call, even when nothing can be drawn, and always returns 1.
int ShopWindow::drawBuildSelection(Camera* view, BuildPC* build) {
  TRACE("ShopWindow::drawBuildSelection");
  float& phase = widgets.pulsePhase;
  phase -= kPulseStep;
  // For example, a phase of 0.05 steps to -0.03 and wraps to 3.0.
  if (phase < 0) phase = kPulseWrap;
  if (!view || !build) return 1;
  // The sort is stable, so positions on the same layer keep the order they were added in.
  std::stable_sort(build->positions.begin(), build->positions.end(), compareBuildPositionLayer);
  bool hoveredDrawn = false;
  for (const BuildPosition& position : build->positions) {
    SDL_Rect rect = buildRectOf(position.rect);
    SDL_Color colour = kSlotGold;
    if (position.hovered) {
      // Only the first hovered position is drawn, unless a later one is a drop target.
      if (hoveredDrawn && !position.dropTarget) continue;
      hoveredDrawn = true;
      // Hovered, a drop target with no items is green; anything else is red.
      colour = position.dropTarget && position.items.empty() ? kDropGreen : kRefusalRed;
    } else {
      if (!position.dropTarget) continue;
      if (position.slot && position.slot->shouldVibrateOutline()) {
        // The inset is the truncated phase, but the size shrinks by twice the exact phase. At
        // phase 2.5 the inset is 2 and the width loses 5.
        const int inset = static_cast<int>(phase);
        rect = {rect.x + inset, rect.y + inset, static_cast<int>(rect.w - 2 * phase), static_cast<int>(rect.h - 2 * phase)};
      }
    }
    outlineRect(*view, rect, colour);
    // A second outline 1 pixel outside the first gives a 2-pixel line.
    outlineRect(*view, {rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2}, colour);
  }
  return 1;
}
