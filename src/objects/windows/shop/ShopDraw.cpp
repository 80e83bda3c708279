// The shop panel's frame: layout, the pointer pass, the tab bars, the section title and the notices.
#include "objects/windows/shop/ShopDraw.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/InterfaceHelpers.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/items/Item.h"
#include "objects/shop/BuildPC.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/GameWindow.h"
#include "objects/company/GlobalState.h"
#include "objects/shop/Shop.h"

namespace {

// Icon of each top tab ("icons/" + name on "build.png"); tab 3 has none.
const char* const kTopTabIcons[] = {"mining", "infra", "furn", nullptr, "recent"};
// Matches the five entries of the icon table.
constexpr int kTopTabs = 5;
constexpr int kSideTabs = 8;

}  // namespace

ShopPanelWidgets::ShopPanelWidgets() = default;
ShopPanelWidgets::~ShopPanelWidgets() = default;
ShopScreenWidgets::ShopScreenWidgets() = default;
ShopScreenWidgets::~ShopScreenWidgets() = default;

// The layout must come before updateMouse, because the pointer pass tests the rectangles it sets.
// savedZoom is 1 without a camera.
ShopDraw::ShopDraw(AssetManager* newAssets, Camera* newCamera, Shop* newShop, ShopPanelWidgets& panelWidgets, float dt)
    : assets(newAssets),
      camera(newCamera),
      savedZoom(newCamera ? newCamera->zoom : 1.0f),
      shop(newShop),
      widgets(panelWidgets),
      frameTime(dt) {
  TRACE("ShopDraw::ShopDraw");
  columns = Shop::getColumns();
  setSizeAndPosition();
  updateMouse();
}

// The frame starts right of the side bar, 67 px below the panel top, and is 43 px wider than the
// columns.
SDL_Rect shopGridFrameAt(int x, int y, int columns) {
  return SDL_Rect{x + shopSideBarWidth, y + 67, columns * shopCellPitch + 43, shopGridFrameHeight};
}

void ShopDraw::setSizeAndPosition() {
  TRACE("ShopDraw::setSizeAndPosition");
  const int c = columns;
  // In shop mode with a camera, the position is recomputed on every construction. Otherwise the
  // stored panelX and panelY stay as they are.
  if (shop->isShop && camera) {
    // The panel and the cart and build screen beside it are centred together.
    shop->panelX = (camera->renderWidth - c * shopCellPitch - BuildPC::getWidth() - 43) / 2 - 48;
    shop->panelY = (camera->renderHeight - shopPanelHeight) / 2 + 5;
  }
  x = shop->panelX;
  y = shop->panelY;
  gridFrame = shopGridFrameAt(x, y, c);
  // The grid is inset 10 px on each side and starts 45 px below the frame's top.
  grid = {gridFrame.x + 10, gridFrame.y + 45, gridFrame.w - 20, shopGridHeight};
  topBar = {x + shopSideBarWidth, y - 5, gridFrame.w, 115};
  sideBar = {x, y + 112, shopSideBarWidth, 395};
  // The selected tabs are placed by their index times the tab pitch.
  selectedTopTab = {x + shopSideBarWidth + shop->topTab * shopTopTabPitch, y, shopTopTabWidth, shopTopTabHeight};
  selectedSideTab = {x, y + 112 + shop->sideTab * shopSideTabPitch, 50, 48};
}

void ShopDraw::updateMouse() {
  TRACE("ShopDraw::updateMouse");
  // Without a camera the pointer is (-1,-1), which lies outside every rectangle here.
  pointer = camera ? camera->getMousePosition(&buttons) : SDL_Point{-1, -1};
  selectionAllowed = true;
  ShopHover& hover = widgets.hover;
  hover.setMouseInside(false);
  // The side bar counts on every top tab.
  if (SDL_PointInRect(&pointer, &topBar) || SDL_PointInRect(&pointer, &sideBar) || SDL_PointInRect(&pointer, &gridFrame))
    hover.setMouseInside(true);
  // Only the selected tabs are tested here. The inactive ones are tested while they are drawn.
  if (SDL_PointInRect(&pointer, &selectedTopTab)) hover.hoveredTopTab = shop->topTab;
  if (SDL_PointInRect(&pointer, &selectedSideTab)) hover.hoveredSideTab = shop->sideTab;
  if (SDL_PointInRect(&pointer, &grid)) hover.mouseOverGrid = true;
  if (!Camera::isMouseDownLeft(buttons)) widgets.scroll.dragging = false;
  // The notice and replacement hover flags are cleared every frame, before drawing sets them
  // again.
  hover.fanNoticeHovered = false;
  hover.replaceRemoveHovered = false;
  hover.replaceReplacementHovered = false;
  hover.replaceAllHovered = false;
  HardwareReplacementInfo& replacement = shop->replacement;
  for (bool& option : replacement.optionHovered) option = false;
  replacement.softwareHovered = false;
  replacement.replaceAnotherHovered = false;
  replacement.doneHovered = false;
}

// Holding an item blocks selection in the grid. In garage mode, an item taken from the garage
// becomes the hovered item.
void ShopDraw::checkSelectionFixed(const ManipulatedObject& held) {
  TRACE("ShopDraw::checkSelectionFixed");
  Item* item = held.get();
  if (!item) return;
  selectionAllowed = false;
  if (!shop->isShop && held.source == heldFromGarage) widgets.hover.setHoveredItem(*shop, item);
}

void ShopDraw::drawColoredBox(const SDL_Rect& rect, SDL_Color colour) {
  if (!camera) return;
  camera->setColor(colour);
  // renderCount accumulates the draw operations of the whole frame.
  renderCount += fillRect(*camera, rect, colour);
}

// The inactive tabs draw over the dark bar. The side bar appears only on the components tab, and
// the close button only outside shop mode.
void ShopDraw::drawInterface() {
  TRACE("ShopDraw::drawInterface");
  drawColoredBox(topBar, toSdlColor(shop->getDarkColor()));
  drawColoredBox(selectedTopTab, toSdlColor(shop->getLightColor()));
  drawTopTabsInactive();
  if (shop->topTab == topTabRecent) shop->recentBadge = 0;  // looking at "Recent items" clears the badge
  if (shop->topTab == topTabComponents) {
    drawColoredBox(sideBar, toSdlColor(shop->getDarkColor()));
    drawColoredBox(selectedSideTab, toSdlColor(shop->getLightColor()));
    drawSideTabsInactive();
  }
  drawColoredBox(gridFrame, toSdlColor(shop->getLightColor()));
  if (!shop->isShop) drawCloseButton();
}

// Centres the icon in the box, with dy shifting it down. For example, a 40x40 icon in a 65x67 box
// lands 12 px right and 13 px down. where receives the result for placing a badge.
int ShopDraw::drawIconCentred(const char* page, const std::string& region, int left, int top, int boxW, int boxH, int dy,
                              SDL_Rect* where) {
  if (!assets || !camera) return 0;
  AtlasImage* icon = assets->getAtlasImage(page, region);
  if (!icon) return 0;
  int ix = left + boxW / 2 - icon->w / 2;
  int iy = top + boxH / 2 - icon->h / 2 + dy;
  if (where) *where = {ix, iy, icon->w, icon->h};
  return drawAtlasImage(*camera, icon, ix, iy);
}

void ShopDraw::drawTopTabsInactive() {
  TRACE("ShopDraw::drawTopTabsInactive");
  const SDL_Color medium = toSdlColor(shop->getMediumColor());
  // Replace-hardware mode shows tabs only up to the furniture tab.
  const int tabs = shop->mode == shopReplaceHardware ? topTabFurniture + 1 : kTopTabs;
  for (int i = 0; i < tabs; i++) {
    const SDL_Rect rect{x + shopSideBarWidth + shopTopTabPitch * i, y, shopTopTabWidth, 70};
    const bool current = i == shop->topTab;
    // The current tab gets no medium box, because drawInterface has already filled it light. Only
    // inactive tabs record hover here.
    if (!current) {
      drawColoredBox(rect, medium);
      if (SDL_PointInRect(&pointer, &rect)) widgets.hover.hoveredTopTab = i;
    }
    // The tab without an icon (index 3) is a plain box.
    if (!kTopTabIcons[i]) continue;
    std::string region = std::string("icons/") + kTopTabIcons[i] + (current ? "Active" : "");
    SDL_Rect icon{0, 0, 0, 0};
    renderCount += drawIconCentred("build.png", region, rect.x, rect.y, 65, 67, current ? 1 : 0, &icon);
    // The badge pill sits right of the icon, and only while the badge count is above zero.
    if (i == topTabRecent && shop->recentBadge > 0 && camera)
      renderCount += drawPill(icon.x + icon.w + 17, icon.y - 2, camera, assets, shop->recentBadge);
  }
}

void ShopDraw::drawSideTabsInactive() {
  TRACE("ShopDraw::drawSideTabsInactive");
  const SDL_Color medium = toSdlColor(shop->getMediumColor());
  for (int i = 0; i < kSideTabs; i++) {
    const SDL_Rect rect{x, y + 112 + shopSideTabPitch * i, 50, 48};
    if (i != shop->sideTab) {
      drawColoredBox(rect, medium);
      if (SDL_PointInRect(&pointer, &rect)) widgets.hover.hoveredSideTab = i;
    }
    // Every side tab has an icon, whether it is selected or not.
    renderCount += drawIconCentred("build.png", "icons/" + getComponentShopIcon(i), rect.x, rect.y, 49, 49, 0, nullptr);
  }
}

void ShopDraw::drawSectionName() {
  TRACE("ShopDraw::drawSectionName");
  CachedTextCollection* texts = assets ? assets->getCachedTexts("twentyone1", false) : nullptr;
  // The title is centred over the grid frame, 10 px below its top, and is skipped when its text is
  // missing.
  CachedText* title = texts ? texts->get(shop->getShopSectionName(shop->topTab)) : nullptr;
  if (!title) return;
  renderCount += title->draw(gridFrame.x + gridFrame.w / 2 - title->width / 2, gridFrame.y + 10);
}

void ShopDraw::drawCloseButton() {
  if (!camera) return;
  // Made once and kept in the widgets, so later ShopDraw instances reuse it.
  if (!widgets.closeButton) {
    widgets.closeButton = std::make_unique<Button>();
    widgets.closeButton->loadCloseButton(assets);
  }
  Button& close = *widgets.closeButton;
  // Placed so its right edge lands at x + columns*pitch + 86.
  close.x = x + columns * shopCellPitch + 86 - close.width;
  close.y = y;
  renderCount += close.draw(*camera);
}

void ShopDraw::drawContents(WindowContext& context) {
  TRACE("ShopDraw::drawContents");
  itemBack = assets ? assets->getAtlasImage("pack.png", "ItemBack") : nullptr;
  // In shop mode, the fan tab shows the notice instead of the items until the fan hint has been
  // shown. itFAN - itCaseFrame is the fan's side-tab index.
  if (shop->isShop && !shop->shownFanHint && shop->topTab == topTabComponents && shop->sideTab == itFAN - itCaseFrame) {
    drawFanNotice();
    return;
  }
  drawItems(context);
  drawSelectedItemInfo(context);
}

void ShopDraw::drawFanNotice() {
  drawColoredBox(grid, toSdlColor(shop->getDarkColor()));
  CachedTextCollection* body = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
  CachedTextCollection* labels = assets ? assets->getCachedTexts("contextMenu", false) : nullptr;
  if (!body || !labels || !camera) return;
  CachedText* text = body->get(translate("Fans are optional. Each PC case, ASIC and FPGA comes with built-in fans.\n\n"
                                         "You can override those with colored fans, for decorative purposes only.",
                                         "shown in empty storage"),
                               grid.w - 30);
  CachedText* label = labels->get(translate("Understood", "player confirms to have read the message"));
  if (!text || !label) return;
  // Vertically centres the text and the label together, with 36 px added.
  const int top = grid.y + grid.h / 2 - (text->height + label->height + 36) / 2;
  const int centre = grid.x + grid.w / 2;
  renderCount += text->draw(centre - text->width / 2, top);
  // Clips to the camera's crop when cropping is enabled, otherwise to the grid. The button's hover
  // goes into fanNoticeHovered.
  ButtonDraw3D button(camera, camera->cropEnabled ? camera->cropRect : grid, pointer.x, pointer.y);
  // The label is padded 12 px on each side and 8 px above and below.
  renderCount += button.draw(centre - label->width / 2 - 12, top + text->height + 30, label->width + 24, label->height + 16,
                             label, &widgets.hover.fanNoticeHovered);
}
