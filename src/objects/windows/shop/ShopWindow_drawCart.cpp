// ShopWindow::drawCart: the cart page beside the shop: its lines with counts and prices, the totals and the purchase button.
#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// Outline colour for the cart area while the hand holds something and the pointer is over the
// area, marking where a drop lands.
constexpr SDL_Color kCartDropGreen{0, 255, 0, 255};
// Width the line's name may take before it wraps or pushes the component count down.
constexpr int kLineTextWidth = 320;

// The purchase button's faces: enabled or refused, under the pointer or not.
struct PurchaseLook {
  // Fill used while the pointer is off the button.
  SDL_Color face;
  // Fill used while the pointer is over the button.
  SDL_Color hover;
  // Colour of the two lines along the top and left edges, drawn inside the black outline.
  SDL_Color edge;
};
// Green set, chosen only when cash covers the cart total and every line has a price.
constexpr PurchaseLook kPurchaseEnabled{palette::kGreenFace, palette::kGreenHover, palette::kGreenEdge};
// Red set for a refused purchase; the reds brighten from face to hover to edge.
constexpr PurchaseLook kPurchaseDisabled{{120, 0, 0, 255}, {170, 0, 0, 255}, {220, 0, 0, 255}};

// Draws in the camera's current colour, so setColor must come first; when the camera has no
// renderer, nothing is drawn.
void drawCartLine(Camera& camera, int x1, int y1, int x2, int y2) {
  if (camera.renderer) SDL_RenderDrawLine(camera.renderer, x1, y1, x2, y2);
}

}  // namespace

// Draws the cart and also rebuilds this frame's hover state and cart totals, so pointer handlers
// that read widgets.cartHover or cart->total see what was just drawn. The return value is the sum
// of what each draw helper returns; it is 0 when there is no camera or no cart.
int ShopWindow::drawCart(Camera* view, Shop* shop, const SDL_Rect& panel, WindowContext& context) {
  TRACE("ShopWindow::drawCart");
  ManipulatedObject& hand = context.host.heldObject();
  Cart* cart = company.cart.get();
  if (!view || !cart) return 0;
  Camera& camera = *view;
  // Inset 15 px on each side, with another 100 px kept free below for the button and totals. For
  // example, panel {0,0,600,700} gives area {15,15,570,585}; the 64-px button then runs from 620
  // to 684 inside the panel's 700.
  const SDL_Rect area{panel.x + 15, panel.y + 15, panel.w - 30, panel.h - 115};
  int count = fillRect(camera, area, toSdlColor(shop->getDarkColor()));
  // Totals are re-summed from scratch every frame in the loop below.
  cart->resetTotals();
  CartHover& hover = widgets.cartHover;
  // Hover indices and rects are cleared each frame, so only lines drawn this frame can be hit.
  hover.reset();
  ScrollBar& bar = widgets.cartScroll;
  bar.resetMouse();
  Uint32 buttons = 0;
  const SDL_Point mouse = camera.getMousePosition(&buttons);
  // A drag ends as soon as the left button is up, wherever it was released.
  if (!Camera::isMouseDownLeft(buttons)) bar.dragging = false;
  if (SDL_PointInRect(&mouse, &area)) hover.mouseInside = true;
  const double cash = company.getLocalCash();
  const auto& lines = cart->getLines();
  // An empty cart shows only a centred hint, with no crop and no scroll bar.
  if (lines.empty()) {
    CachedTextCollection* body = context.assets ? context.assets->getCachedTexts("thin16silver", false) : nullptr;
    CachedText* hint =
        body ? body->getCentered(translate("Drop items into this area to buy them", "Shop cart screen"), area.w - 100) : nullptr;
    if (hint) count += hint->draw(area.x + area.w / 2 - hint->width / 2, area.y + area.h / 2 - hint->height / 2);
  } else {
    // Cropping to the area clips lines that are scrolled partly out; the crop is lifted before the
    // button below the area is drawn.
    camera.setCropRect(&area);
    // A non-negative scrollRequest is a one-shot jump: it is applied once and reset to -1.
    if (cart->scrollRequest >= 0) {
      bar.set(cart->scrollRequest);
      cart->scrollRequest = -1;
    }
    // Four lines give 4 × cartLineHeight + 5 px of content, compared against the area height by
    // the scroll bar.
    const int contentHeight = static_cast<int>(lines.size()) * cartLineHeight + 5;
    const int viewHeight = area.h;
    count += drawScrollBar(camera, area.x + area.w - 20, area.y + 4, contentHeight, viewHeight, bar, mouse.x, mouse.y);
    CachedTextCollection* body = context.assets ? context.assets->getCachedTexts("thin16silver", false) : nullptr;
    CachedTextCollection* bold = context.assets ? context.assets->getCachedTexts("twentyone0", false) : nullptr;
    if (body && bold) {
      // Item pictures change the camera zoom per type; this saved value is restored after each
      // picture and again after the loop.
      const float zoom = camera.zoom;
      AtlasImage* plus = context.assets->getAtlasImage("build.png", "button-plus");
      AtlasImage* plusHover = context.assets->getAtlasImage("build.png", "button-plus-hover");
      AtlasImage* minus = context.assets->getAtlasImage("build.png", "button-minus");
      AtlasImage* minusHover = context.assets->getAtlasImage("build.png", "button-minus-hover");
      AtlasImage* itemBack = context.assets->getAtlasImage("pack.png", "ItemBack");
      // Without the plus image the buttons have zero size, so their rects can never contain the
      // pointer.
      const int buttonW = plus ? plus->w : 0;
      const int buttonH = plus ? plus->h : 0;
      const int s = bar.pos();
      for (int i = 0; i < static_cast<int>(lines.size()); i++) {
        CartItem& line = *lines[i];
        Item* item = line.getItem();
        // The line top is area.y + 5 + i × cartLineHeight minus the scroll offset s.
        const SDL_Rect box{area.x + 5, area.y + cartLineHeight * i - s + 5, shopCellSize, shopCellSize};
        line.x = box.x;
        line.y = box.y;
        // Unit price in local money from the item's full USD price; a missing item is priced from
        // 0.
        const double unit = company.getLocalAmount(item ? item->getFullPriceUSD() : 0);
        // The same two-decimal value is printed at the line's end and added to the total, so the
        // total sums the shown amounts.
        const double lineTotal = truncateDecimals(line.count * unit, 2);
        // Summing happens before the visibility check, so lines scrolled out of view still count
        // toward the total.
        cart->total += lineTotal;
        // Any line totalling 0, including one with no item, marks the cart as not fully priced and
        // disables PURCHASE.
        if (lineTotal == 0) cart->allPriced = false;
        // 30 px narrower than the area, leaving room for the scroll bar.
        const SDL_Rect band{box.x, box.y, area.w - 30, shopCellSize};
        SDL_Rect shown{0, 0, 0, 0};
        // Lines fully outside the area are neither drawn nor hit-tested.
        if (!SDL_IntersectRect(&band, &area, &shown)) continue;
        // The minus button sits 363 px into the band and the plus button 463 px in, both 5 px
        // below its top.
        const SDL_Rect minusRect{band.x + 363, band.y + 5, buttonW, buttonH};
        const SDL_Rect plusRect{band.x + 463, band.y + 5, buttonW, buttonH};
        hover.lineRects[i] = shown;
        SDL_Color bandColour = toSdlColor(shop->getMediumColor());
        // Minus is tested first, then plus, then the band; the band lights up only while the hand
        // is empty.
        if (SDL_PointInRect(&mouse, &minusRect)) {
          hover.hoveredMinus = i;
        } else if (SDL_PointInRect(&mouse, &plusRect)) {
          hover.hoveredPlus = i;
        } else if (SDL_PointInRect(&mouse, &shown) && !hand.get()) {
          hover.hoveredLine = i;
          bandColour = toSdlColor(shop->getLightColor());
        }
        count += fillRect(camera, shown, bandColour);
        const Object* type = item ? item->type() : nullptr;
        bool pictureBox = false;
        // Components get a plain coloured box, other items the ItemBack texture; the picture is
        // drawn only if the box itself rendered.
        if (type && type->isComponent(false)) {
          pictureBox = camera.renderCroppedBox(box, kComponentBoxColour.r, kComponentBoxColour.g, kComponentBoxColour.b, 255);
        } else if (itemBack && itemBack->texture) {
          const SDL_Rect src{itemBack->x, itemBack->y, itemBack->w, itemBack->h};
          pictureBox = camera.renderCropped(itemBack->texture, &src, &box);
        }
        if (pictureBox) {
          count += 1;
          if (type) camera.zoom = static_cast<float>(type->shopImageZoom);
          count += context.host.drawItemPicture(view, item, box);
          camera.zoom = zoom;
        }
        count += drawAtlasImage(camera, hover.hoveredMinus == i ? minusHover : minus, minusRect.x, minusRect.y);
        count += drawAtlasImage(camera, hover.hoveredPlus == i ? plusHover : plus, plusRect.x, plusRect.y);
        const bool hasChildren = item && !item->contents.empty();
        // The name wraps at kLineTextWidth only when the item has no contents; with contents it
        // stays on one line so the component count can follow it.
        CachedText* name = item ? body->get(item->name, hasChildren ? 0 : kLineTextWidth) : nullptr;
        if (name) count += name->draw(box.x + 73, box.y);
        if (hasChildren && name) {
          CachedText* parts = body->get(translatePlural(item->getChildrenCount(), "+ # component", "+ # components",
                                                        "hardware with components. Example: motherboard + 3 components "
                                                        "like RAM, GPU, CPU plugged into it"));
          if (parts) {
            // With a 200-px name and 100-px count, 200 + 10 + 100 = 310 ≤ 320, so the count goes
            // beside the name; with a 250-px name it drops below.
            if (name->width + 10 + parts->width <= kLineTextWidth)
              count += parts->draw(box.x + 73 + name->width + 10, box.y);
            else
              count += parts->draw(box.x + 73, box.y + name->height);
          }
        }
        if (CachedText* price = body->get(formatNumber(unit, 2, ','))) count += price->draw(box.x + 73, box.y + box.h - price->height);
        const int minusRight = minusRect.x + minusRect.w;
        // The quantity button fills the gap between minus and plus, less 5 px each side: 90 -
        // buttonW wide, e.g. 60 px for 30-px buttons.
        ButtonDraw3D quantity(&camera, area, mouse.x, mouse.y);
        quantity.setVioletColor();
        bool quantityHovered = false;
        count += quantity.draw(minusRight + 5, minusRect.y + 2, plusRect.x - minusRight - 10, buttonH - 4,
                               bold->get(std::to_string(line.count)), &quantityHovered);
        if (quantityHovered) hover.hoveredQuantity = i;
        // Right-aligned 5 px inside the band's right edge, on the box's bottom.
        if (CachedText* amount = bold->get(formatNumber(lineTotal, 2, ',')))
          count += amount->draw(band.x + band.w - 5 - amount->width, box.y + box.h - amount->height);
      }
      camera.zoom = zoom;
    }
    camera.setCropRect(nullptr);
  }
  // The button and totals are drawn even when the cart is empty.
  CachedTextCollection* titles = context.assets ? context.assets->getCachedTexts("twentyone1", false) : nullptr;
  CachedText* label =
      titles ? titles->get(translate("PURCHASE", "imperative. Shopping cart button to complete the purchase")) : nullptr;
  if (label) {
    // Right edge flush with the area, 20 px below it, 64 px tall and 40 px wider than its label.
    const SDL_Rect button{area.x + area.w - label->width - 40, area.y + area.h + 20, label->width + 40, 64};
    const bool enabled = cash >= cart->total && cart->allPriced;
    // Stored for the pointer handler, which acts on the same rect this frame.
    hover.purchaseHovered = SDL_PointInRect(&mouse, &button);
    hover.purchaseButton = button;
    const PurchaseLook& look = enabled ? kPurchaseEnabled : kPurchaseDisabled;
    count += fillRect(camera, button, hover.purchaseHovered ? look.hover : look.face);
    count += outlineRect(camera, button, SDL_Color{0, 0, 0, 255});
    camera.setColor(look.edge);
    // The top and left lines stop 2 px short of the far corners.
    drawCartLine(camera, button.x, button.y, button.x + button.w - 2, button.y);
    drawCartLine(camera, button.x, button.y, button.x, button.y + button.h - 2);
    // drawCartLine returns nothing, so the two lines are counted here.
    count += 2;
    count += label->draw(button.x + button.w / 2 - label->width / 2, button.y + button.h / 2 - label->height / 2);
    CachedTextCollection* silver = context.assets->getCachedTexts("twentyonesilver", false);
    if (silver) {
      CachedText* totalLabel = silver->get(translate("Total:", "Shop cart. Total amount to pay."));
      CachedText* cashLabel = silver->get(translate("Cash:", "Shop cart. Money you have available."));
      CachedText* currency = silver->get(company.finance.playerCurrency);
      CachedText* totalText = silver->get(formatNumber(cart->total, 2, ','));
      CachedText* cashText = silver->get(formatNumber(cash, 2, ','));
      if (totalLabel && cashLabel && currency && totalText && cashText) {
        const int lineH = totalLabel->height;
        // The Total and Cash rows straddle the button's vertical middle.
        const int top = button.y + button.h / 2 - lineH;
        const int labelW = std::max(totalLabel->width, cashLabel->width);
        const int currencyX = area.x + labelW + 15;
        // Both amounts are right-aligned to this x, which lies past the currency by the wider
        // number plus 10 px, so the two figures line up.
        const int amountRight = currencyX + currency->width + std::max(totalText->width, cashText->width) + 10;
        count += totalLabel->draw(area.x + 5, top);
        count += cashLabel->draw(area.x + 5, top + lineH);
        count += currency->draw(currencyX, top);
        count += currency->draw(currencyX, top + lineH);
        count += totalText->draw(amountRight - totalText->width, top);
        count += cashText->draw(amountRight - cashText->width, top + lineH);
      }
    }
  }
  // The drop outline is drawn last, over the lines and the hint.
  if (hand.get() && SDL_PointInRect(&mouse, &area)) count += outlineRect(camera, area, kCartDropGreen);
  return count;
}
