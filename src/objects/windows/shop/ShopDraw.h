// One frame of a shop or garage panel: tab bars, section title, the item grid with its fly-ins, and the hovered item's details.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/gfx/ImageManager.h"
#include "core/gfx/UiPalette.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/RectDraw.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/windows/shop/ShopHover.h"

class AssetManager;
class Button;
class CachedText;
class Camera;
class Item;
class ManipulatedObject;
class Shop;
struct WindowContext;

// Panel geometry in pixels.
enum ShopDrawLayout : int {
  shopCellPitch = 73,
  shopCellSize = 68,
  shopCellInset = 5,
  shopTopTabPitch = 69,
  shopTopTabWidth = 64,
  shopTopTabHeight = 69,
  shopSideTabPitch = 50,
  shopSideBarWidth = 48,
  shopGridFrameHeight = 510,
  shopGridHeight = 306,
  shopPanelHeight = 660,
};

// The frame round the item grid of a panel of that many columns whose top left is (x, y); the tab strip above it
// starts 5 pixels above y.
SDL_Rect shopGridFrameAt(int x, int y, int columns);

// The drawing mode item pictures in the shop-family screens are drawn with.
constexpr int shopPictureMode = 1;

// The colour of loose parts' and floor tiles' picture boxes.
constexpr SDL_Color kComponentBoxColour = palette::kComponentPurple;

// The widgets of one shop-family panel, kept by the shop screen between frames.
struct ShopPanelWidgets {
  ShopPanelWidgets();
  ~ShopPanelWidgets();
  ScrollBar scroll;
  std::unique_ptr<Button> closeButton;   // the garage's; made on first use
  std::unique_ptr<CachedText> nameText;  // the hovered item's name; made on first use
  std::unique_ptr<CachedText> detailText;
  // What the pointer is over on the panel and its build screen, as the last frame drew it.
  ShopHover hover;
  // The item cells the last frame drew, as the grid shows them (clipped), in list order.
  std::vector<std::pair<const Item*, SDL_Rect>> drawnCells;
  // The hovered item's name and description as its card last fitted them into its box, and what they were fitted
  // for; fitted anew only when one of those changes.
  struct CardFit {
    std::string key;
    std::string name;
    std::string description;
  } cardFit;
};

// Everything the shop, garage, cart and build screens keep between frames besides their models.
struct ShopScreenWidgets {
  ShopScreenWidgets();
  ~ShopScreenWidgets();
  ShopPanelWidgets& panelOf(const Shop& panel) { return panel.isShop ? shop : garage; }
  const ShopPanelWidgets& panelOf(const Shop& panel) const { return panel.isShop ? shop : garage; }

  ShopPanelWidgets shop;
  ShopPanelWidgets garage;
  ScrollBar cartScroll;
  CartHover cartHover;
  std::unique_ptr<Button> buildCloseButton;
  std::unique_ptr<CachedText> buildName;  // the name of the item being built
  // The slot outlines' pulse, shared by every frame.
  float pulsePhase = 4.0f;
  // The replacement page's changing lines, made on first use and reused (ReplacementText).
  std::unique_ptr<CachedText> replaceTexts[5];
};

// Lives for one frame and owns nothing; everything kept between frames is in the Shop and the panel's widgets.
class ShopDraw {
public:
  ShopDraw(AssetManager* assets, Camera* camera, Shop* shop, ShopPanelWidgets& widgets, float dt);

  void setSizeAndPosition();
  void updateMouse();
  // While the pointer holds an object nothing is hovered; a garage item being dragged stays marked.
  void checkSelectionFixed(const ManipulatedObject& held);
  void drawInterface();
  void drawTopTabsInactive();
  void drawSideTabsInactive();
  void drawSectionName();
  void drawContents(WindowContext& context);
  void drawItems(WindowContext& context);
  void drawSelectedItemInfo(WindowContext& context);
  void drawColoredBox(const SDL_Rect& rect, SDL_Color colour);
  int get() const { return renderCount; }

  AssetManager* assets = nullptr;  // not owned
  Camera* camera = nullptr;        // not owned
  float savedZoom = 1;
  Shop* shop = nullptr;  // not owned
  ShopPanelWidgets& widgets;
  int renderCount = 0;
  float frameTime = 0;
  int columns = 5;
  int x = 0;
  int y = 0;
  bool selectionAllowed = true;
  SDL_Point pointer{0, 0};
  Uint32 buttons = 0;
  SDL_Rect gridFrame{0, 0, 0, 0};
  SDL_Rect grid{0, 0, 0, 0};
  SDL_Rect topBar{0, 0, 0, 0};
  SDL_Rect sideBar{0, 0, 0, 0};
  SDL_Rect selectedTopTab{0, 0, 0, 0};
  SDL_Rect selectedSideTab{0, 0, 0, 0};
  AtlasImage* itemBack = nullptr;  // not owned

private:
  void drawCloseButton();
  void drawFanNotice();
  void drawEmptyGarageNotice();
  // An atlas image of "build.png" centred in a box at (left, top); returns whether it was drawn.
  int drawIconCentred(const char* page, const std::string& region, int left, int top, int boxW, int boxH, int dy,
                      SDL_Rect* where);
};

inline SDL_Color toSdlColor(ShopColor c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

