// ShopWindow::drawPanel, drawCartAndBuild: the shop or garage frame and the tab strip of its build and cart pages.
#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/items/Item.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/Button.h"
#include "objects/windows/shop/ShopWindow.h"

// Shop::priceForSale works out the price from the company's datum and the scenario region's
// hardware price table.
double ShopWindow::priceNow(GlobalState& company, Item& item) {
  TRACE("ShopWindow::priceNow");
  return Shop::priceForSale(item, company.datum, company.scenario.region.hardwarePrices);
}

// Returns the summed draw count. A new ShopDraw is made each frame over the panel's kept widgets,
// and the selection check runs against the hand before anything is drawn.
int ShopWindow::drawPanel(Camera* view, Shop* shop, float dt, WindowContext& context) {
  TRACE("ShopWindow::drawPanel");
  if (!view || !shop) return 0;
  ManipulatedObject& hand = context.host.heldObject();
  ShopDraw frame(context.assets, view, shop, widgets.panelOf(*shop), dt);
  frame.checkSelectionFixed(hand);
  frame.drawInterface();
  frame.drawSectionName();
  frame.drawContents(context);
  int count = frame.get();
  // The build and cart pages are drawn at zoom 1 and the camera's zoom is put back afterwards, so
  // the panel's zoom never scales them and later drawing sees the caller's zoom.
  if (shop->build.isVisible()) {
    const float zoom = view->zoom;
    view->zoom = 1;
    count += drawCartAndBuild(view, shop, dt, context);
    view->zoom = zoom;
  }
  return count;
}

namespace {

// The cart and build page beside the panel: its header strip and its body below.
struct BuildPage {
  // 60 pixels tall, from 5 above the panel's top, so it overlaps the body's first 3 pixels.
  SDL_Rect header;
  // Starts 52 below the panel's top and is exactly the build screen's size.
  SDL_Rect body;
};

BuildPage buildPageOf(const Shop& shop) {
  // The page's left edge lies past the panel: its side bar plus one cell pitch per grid column.
  const int x0 = shop.panelX + 96 + shopCellPitch * Shop::getColumns();
  return BuildPage{SDL_Rect{x0, shop.panelY - 5, BuildPC::getWidth(), 60},
                   SDL_Rect{x0, shop.panelY + 52, BuildPC::getWidth(), BuildPC::getHeight()}};
}

}  // namespace

std::vector<SDL_Rect> ShopWindow::coveredAreas(const Shop& shop) {
  // The tab strip from 5 pixels above the panel's top, the side bar and the grid's frame below it; the cart and
  // build page beside it while shown.
  const int top = shop.panelY - 5;
  const SDL_Rect frame = shopGridFrameAt(shop.panelX, shop.panelY, Shop::getColumns());
  // The panel's area runs from the tab strip's top down to the grid frame's bottom, so its height
  // is the frame's bottom minus that top.
  std::vector<SDL_Rect> areas{{shop.panelX, top, shopSideBarWidth + frame.w, frame.y + frame.h - top}};
  if (shop.build.isVisible()) {
    const BuildPage page = buildPageOf(shop);
    SDL_Rect both;
    // The header and body become one rectangle holding both.
    SDL_UnionRect(&page.header, &page.body, &both);
    areas.push_back(both);
  }
  return areas;
}

// Rebuilds this frame's hover state and returns the summed draw count. Replacement mode shows a
// title and the replacement page in place of the tabs.
int ShopWindow::drawCartAndBuild(Camera* view, Shop* shop, float dt, WindowContext& context) {
  TRACE("ShopWindow::drawCartAndBuild");
  BuildPC& build = shop->build;
  // Cleared so that the slot positions drawn later come only from this frame.
  build.positions.clear();
  BuildHover& hover = hoverOf(*shop).build;
  hover.reset();
  Uint32 buttons = 0;
  const SDL_Point mouse = view->getMousePosition(&buttons);
  const BuildPage page = buildPageOf(*shop);
  const SDL_Rect& body = page.body;
  const SDL_Rect& header = page.header;
  const int x0 = body.x;
  const int y0 = shop->panelY;
  const SDL_Color dark = toSdlColor(shop->getDarkColor());
  const SDL_Color medium = toSdlColor(shop->getMediumColor());
  const SDL_Color light = toSdlColor(shop->getLightColor());
  int count = fillRect(*view, header, dark);
  // mouseInside is set when the pointer is over the header or the body.
  if (SDL_PointInRect(&mouse, &header) || SDL_PointInRect(&mouse, &body)) hover.mouseInside = true;
  count += fillRect(*view, body, light);
  CachedTextCollection* titles = context.assets ? context.assets->getCachedTexts("twentyone1", false) : nullptr;
  // Without the title font only the two backgrounds are drawn.
  if (!titles) return count;
  if (shop->mode == shopReplaceHardware) {
    CachedText* title = titles->get(translate("Replace hardware", "Hardware replacement screen title"));
    if (title) {
      count += fillRect(*view, {x0, y0, title->width + 38, 52}, light);
      count += title->draw(x0 + 19, y0 + 27 - title->height / 2);
    }
    count += drawReplacement(view, shop, body, mouse, context);
  } else {
    AtlasImage* buildIcon = context.assets->getAtlasImage("build.png", "icons/build");
    AtlasImage* cartIcon = context.assets->getAtlasImage("build.png", "icons/cart");
    CachedText* buildTitle = titles->get(translate("BUILD", "Mining rig and PC build screen title"));
    CachedText* cartTitle = titles->get(translate("CART", "Shopping cart screen title"));
    if (!buildTitle || !cartTitle) return 0;
    const int buildIconW = buildIcon ? buildIcon->w : 0;
    const int buildIconH = buildIcon ? buildIcon->h : 0;
    // The active tab is filled light and the other medium, so the open page looks joined to its
    // tab.
    const bool cartActive = build.isActiveTab(buildTabCart);
    const SDL_Rect buildTab{x0, y0, buildTitle->width + buildIconW + 44, 52};
    count += fillRect(*view, buildTab, cartActive ? medium : light);
    count += drawAtlasImage(*view, buildIcon, buildTab.x + 17, buildTab.y + 29 - buildIconH / 2);
    count += buildTitle->draw(buildTab.x + buildIconW + 29, buildTab.y + 27 - buildTitle->height / 2);
    if (SDL_PointInRect(&mouse, &buildTab)) hover.hoveredTab = buildTabBuild;
    if (build.isActiveTab(buildTabBuild)) count += drawBuild(view, shop, body, mouse, dt, context);
    if (cartActive) count += drawCart(view, shop, body, context);
    // Only the shop has a cart tab. It sits 5 pixels right of the build tab.
    if (shop->isShop) {
      const int cartIconW = cartIcon ? cartIcon->w : 0;
      const int cartIconH = cartIcon ? cartIcon->h : 0;
      const SDL_Rect cartTab{buildTab.x + buildTab.w + 5, y0, cartTitle->width + cartIconW + 42, 52};
      count += fillRect(*view, cartTab, cartActive ? light : medium);
      count += drawAtlasImage(*view, cartIcon, cartTab.x + 15, cartTab.y + 29 - cartIconH / 2);
      count += cartTitle->draw(cartTab.x + cartIconW + 27, cartTab.y + 27 - cartTitle->height / 2);
      if (SDL_PointInRect(&mouse, &cartTab)) hover.hoveredTab = buildTabCart;
    }
  }
  // The close button is made once and kept in the widgets. Each frame it is placed again, 5 pixels
  // in from the body's right edge at the panel's top.
  if (!widgets.buildCloseButton) {
    widgets.buildCloseButton = std::make_unique<Button>();
    widgets.buildCloseButton->loadCloseButton(context.assets);
  }
  Button& close = *widgets.buildCloseButton;
  close.x = body.x + body.w - close.width - 5;
  close.y = y0;
  count += close.draw(*view);
  return count;
}
