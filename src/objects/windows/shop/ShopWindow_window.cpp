// ShopWindow's row of the window table: open, drawn in front, its pointer, Escape and wheel, and the garage after the table.
#include "objects/windows/shop/ShopWindow.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"

namespace {

// Dimming of the screen behind the shop.
constexpr int kShopDim = 130;

}  // namespace

bool ShopWindow::isOpen() const {
  Shop* shop = company.shop.get();
  return shop && shop->isVisible();
}

int ShopWindow::drawInFront(Camera* camera, SDL_Point, float dt, WindowContext& context) {
  TRACE("ShopWindow::drawInFront");
  int ops = dimBehindWindow(camera, context.assets, kShopDim);
  return ops + drawPanel(camera, company.shop.get(), dt, context);
}

bool ShopWindow::onPointer(SDL_Point, int button, WindowContext& context) { return onShopPointer(button, context); }

bool ShopWindow::onEscape(WindowContext& context) {
  TRACE("ShopWindow::onEscape");
  Shop* shop = company.shop.get();
  ManipulatedObject& hand = context.host.heldObject();
  if (hand.item) {
    // The first Escape only lets go of what the pointer holds; the shop stays open.
    hand.reset();
    if (context.assets) context.assets->playSoundReleaseObject();
    return true;
  }
  if (shop->mode == shopReplaceHardware) context.host.resumeSpeed(resumeFromPause);
  if (context.assets) context.assets->playSoundWindowClose(false);
  shop->close();
  hand.reset();
  return true;
}

bool ShopWindow::onWheel(int, int pixels, WindowContext&) {
  Shop* shop = company.shop.get();
  if (!shop || !hoverOf(*shop).isMouseInside(*shop)) return false;
  ScrollBar& bar = widgets.panelOf(*shop).scroll;
  if (bar.visible) bar.scroll(pixels);
  return true;
}

void ShopWindow::closeForScreens() {
  if (company.shop) company.shop->close();
}

void ShopWindow::resetForNewGame() {
  widgets.shop.hover = ShopHover{};
  widgets.garage.hover = ShopHover{};
  widgets.cartHover.reset();
}

bool ShopWindow::pointerInPanel(const Shop* panel) const {
  return panel && widgets.panelOf(*panel).hover.isMouseInside(*panel);
}

bool ShopWindow::pointerInBuild(const Shop* panel) const {
  return panel && widgets.panelOf(*panel).hover.build.isMouseInside(panel->build);
}

// --- the garage, after the table ---

bool ShopWindow::garageOpen() const {
  Shop* garage = company.garage.get();
  return garage && garage->isVisible();
}

int ShopWindow::drawGarage(Camera* camera, float dt, WindowContext& context) {
  return garageOpen() ? drawPanel(camera, company.garage.get(), dt, context) : 0;
}

bool ShopWindow::onGaragePointer(int button, WindowContext& context) {
  Shop* garage = company.garage.get();
  if (pointerInPanel(garage)) return onStoragePointer(button, context);
  if (garage && garage->build.isActiveTab(buildTabBuild) && pointerInBuild(garage))
    return onBuildPointer(garage, &garage->build, button, context);
  return false;
}

bool ShopWindow::onGarageEscape(WindowContext& context) {
  TRACE("ShopWindow::onGarageEscape");
  Shop* garage = company.garage.get();
  if (!garage || !garage->isVisible()) return false;
  if (context.assets) context.assets->playSoundWindowClose(false);
  if (garage->build.isVisible()) {
    stampGarageBuild(company);
    garage->closeBuildScreen();
  } else {
    garage->close();
  }
  return true;
}

bool ShopWindow::onWheelAfterTable(int pixels) {
  Shop* garage = company.garage.get();
  if (pointerInPanel(garage)) {
    ScrollBar& bar = widgets.panelOf(*garage).scroll;
    if (bar.visible) bar.scroll(pixels);
    return true;
  }
  Shop* shop = company.shop.get();
  if (shop && shop->isVisible() && shop->build.isActiveTab(buildTabCart) && widgets.cartScroll.visible) {
    widgets.cartScroll.scroll(pixels);
    return true;
  }
  return false;
}
