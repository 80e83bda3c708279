// The shop's, the garage's and the cart's rows of the window table: open, drawn in front, pointer, Escape, wheel and resets.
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

// Open only while a shop object exists and is visible.
bool ShopWindow::isOpen() const {
  Shop* shop = company.shop.get();
  return shop && shop->isVisible();
}

// Returns the render operations of the dimming and of the panel together.
int ShopWindow::drawInFront(Camera* camera, SDL_Point, float dt, WindowContext& context) {
  TRACE("ShopWindow::drawInFront");
  int ops = dimBehindWindow(camera, context.assets, kShopDim);
  return ops + drawPanel(camera, company.shop.get(), dt, context);
}

bool ShopWindow::onPointer(SDL_Point, int button, WindowContext& context) { return onShopPointer(button, context); }

// The first Escape only drops what the pointer holds; a later one closes the shop and clears the
// hand.
bool ShopWindow::onEscape(WindowContext& context) {
  TRACE("ShopWindow::onEscape");
  Shop* shop = company.shop.get();
  // The first Escape only lets go of what the pointer holds; the shop stays open.
  if (letGoOfHeld(context)) return true;
  ManipulatedObject& hand = context.host.heldObject();
  // Only replace-hardware mode resumes the game speed on closing, as the replacement page's own
  // close button does.
  if (shop->mode == shopReplaceHardware) context.host.resumeSpeed(resumeFromPause);
  if (context.assets) context.assets->playSoundWindowClose(false);
  shop->close();
  hand.reset();
  return true;
}

// Takes the wheel whenever the pointer is inside the shop, even when the bar is hidden, so nothing
// behind it scrolls; otherwise it returns false.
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

// Clears the hover state of the shop and of the cart so that no stale hover carries into the new
// game.
void ShopWindow::resetForNewGame() {
  widgets.shop.hover = ShopHover{};
  widgets.cartHover.reset();
}

// Returns true only when the hand held an item, which lets the Escape handlers stop at dropping
// it.
bool ShopWindow::letGoOfHeld(WindowContext& context) {
  ManipulatedObject& hand = context.host.heldObject();
  if (!hand.item) return false;
  hand.reset();
  if (context.assets) context.assets->playSoundReleaseObject();
  return true;
}

bool ShopWindow::pointerInPanel(const Shop* panel) const {
  return panel && widgets.panelOf(*panel).hover.isMouseInside(*panel);
}

bool ShopWindow::pointerInBuild(const Shop* panel) const {
  return panel && widgets.panelOf(*panel).hover.build.isMouseInside(panel->build);
}

// --- the garage's row ---

bool GarageRow::isOpen() const {
  Shop* garage = window.company.garage.get();
  return garage && garage->isVisible();
}

// The build area counts only when its build tab is active, in addition to the garage's own panel.
bool GarageRow::takesPointer(SDL_Point) const {
  Shop* garage = window.company.garage.get();
  if (window.pointerInPanel(garage)) return true;
  return garage && garage->build.isActiveTab(buildTabBuild) && window.pointerInBuild(garage);
}

int GarageRow::drawInFront(Camera* camera, SDL_Point, float dt, WindowContext& context) {
  return isOpen() ? window.drawPanel(camera, window.company.garage.get(), dt, context) : 0;
}

// The panel is tried first; anything else is treated as the build area that takesPointer accepted.
bool GarageRow::onPointer(SDL_Point, int button, WindowContext& context) {
  Shop* garage = window.company.garage.get();
  if (window.pointerInPanel(garage)) return window.onStoragePointer(button, context);
  return window.onBuildPointer(garage, &garage->build, button, context);
}

bool GarageRow::onEscape(WindowContext& context) {
  TRACE("GarageRow::onEscape");
  if (ShopWindow::letGoOfHeld(context)) return true;
  Shop* garage = window.company.garage.get();
  if (context.assets) context.assets->playSoundWindowClose(false);
  // With the build screen visible, Escape stamps the garage build and closes only that screen; a
  // further Escape closes the garage itself.
  if (garage->build.isVisible()) {
    ShopWindow::stampGarageBuild(window.company);
    garage->closeBuildScreen();
  } else {
    garage->close();
  }
  return true;
}

bool GarageRow::onWheel(int, int pixels, WindowContext&) {
  Shop* garage = window.company.garage.get();
  if (!window.pointerInPanel(garage)) return false;
  ScrollBar& bar = window.widgets.panelOf(*garage).scroll;
  if (bar.visible) bar.scroll(pixels);
  return true;
}

void GarageRow::resetForNewGame() { window.widgets.garage.hover = ShopHover{}; }

// --- the cart's row ---

bool CartRow::onWheel(int, int pixels, WindowContext&) {
  Shop* shop = window.company.shop.get();
  ScrollBar& bar = window.widgets.cartScroll;
  // The cart scrolls only while the shop is visible with its cart tab active and its bar visible;
  // otherwise the wheel is passed on.
  if (!shop || !shop->isVisible() || !shop->build.isActiveTab(buildTabCart) || !bar.visible) return false;
  bar.scroll(pixels);
  return true;
}
