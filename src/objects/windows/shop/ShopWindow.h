// The shop screen: the shop, the garage, the cart and the build screen as one window (the shop's row of the
// table and the garage's, its drawing and its pointer handling).
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "objects/shop/HardwareReplacement.h"
#include "objects/windows/GameWindow.h"
#include "objects/windows/shop/ShopDraw.h"

class BuildPC;
class Cart;
class GlobalState;
class Item;
class Shop;

// The hardware replacement page's widgets, by name.
enum ReplacementWidget : int {
  replaceRemoveBox = 0,
  replaceReplacementBox,
  replaceOptionGarage,
  replaceOptionBuy,
  replaceOptionBroken,
  replaceOptionCurrent,
  replaceOptionSell,
  replaceAllButton,
  replaceAnotherButton,
  replaceSoftwareButton,
  replaceDoneButton,
  replaceWidgetCount,
};

// The replacement page's changing lines (ShopScreenWidgets::replaceTexts).
enum ReplacementText : int { replaceTextFound = 0, replaceTextGarage, replaceTextBuy, replaceTextBalance, replaceTextNotice };

class ShopWindow;

// The garage with its build screen as the last window of the table: open while shown, it takes only the
// points over its panel or its build screen, is drawn when no other window is in front, and "close every
// screen" leaves it open (ShopWindow_window.cpp).
class GarageRow final : public GameWindow {
public:
  explicit GarageRow(ShopWindow& window) : window(window) {}
  bool isOpen() const override;
  bool takesPointer(SDL_Point position) const override;
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // What the pointer holds is let go first; then the build screen closes, then the garage.
  bool onEscape(WindowContext& context) override;
  // The garage's list under the pointer.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override {}
  void resetForNewGame() override;

private:
  ShopWindow& window;
};

// The shop's cart page as the table's last row, for the wheel alone: while the shop shows its cart tab the
// wheel scrolls the cart. The shop's row draws the page and takes its pointer, so this row is never open,
// draws nothing and takes no point (ShopWindow_window.cpp).
class CartRow final : public WheelOnlyRow {
public:
  explicit CartRow(ShopWindow& window) : window(window) {}
  // The cart's scroll bar, while the open shop shows the cart tab and the bar is shown.
  bool onWheel(int steps, int pixels, WindowContext& context) override;

private:
  ShopWindow& window;
};

class ShopWindow final : public GameWindow {
public:
  explicit ShopWindow(GlobalState& company) : company(company) {}
  ShopWindow(const ShopWindow&) = delete;
  ShopWindow& operator=(const ShopWindow&) = delete;

  // --- its row of the table (ShopWindow_window.cpp) ---
  bool isOpen() const override;
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;

  // --- the garage's and the cart's rows of the table ---
  GarageRow garageRow{*this};
  CartRow cartRow{*this};

  // --- what the pointer is over, as the last frame drew it (ShopHover.h) ---
  ShopHover& hoverOf(const Shop& panel) { return widgets.panelOf(panel).hover; }
  CartHover& cartHover() { return widgets.cartHover; }
  // The pointer over the open panel (the shop or the garage), or over the panel's build and cart screen.
  bool pointerInPanel(const Shop* panel) const;
  bool pointerInBuild(const Shop* panel) const;

  // --- drawing (ShopWindow_draw*.cpp) ---
  // The panel (the shop or the garage) with its build and cart pages beside it.
  int drawPanel(Camera* camera, Shop* shop, float dt, WindowContext& context);
  int drawCartAndBuild(Camera* camera, Shop* shop, float dt, WindowContext& context);
  // The screen areas the panel (as last drawn) and, while shown, its build and cart pages cover.
  static std::vector<SDL_Rect> coveredAreas(const Shop& shop);
  int drawCart(Camera* camera, Shop* shop, const SDL_Rect& panel, WindowContext& context);
  int drawBuild(Camera* camera, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, float dt, WindowContext& context);
  int drawBuildSelection(Camera* camera, BuildPC* build);
  // The hardware replacement page in the panel P (ShopWindow_replace.cpp): the set-up page, or the progress or
  // result page, which runs the replacement's steps for this frame while it runs.
  int drawReplacement(Camera* camera, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, WindowContext& context);
  int drawReplacementProgress(Camera* camera, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, WindowContext& context);
  // One 70 x 70 box with the item (or the mouse button that sets it: remove with the left).
  int drawReplacementItem(Camera* camera, Item* item, int x, int y, SDL_Point mouse, bool& hovered, bool remove,
                          WindowContext& context);
  // The progress bar's fill: never under 1 pixel, never past the bar.
  static int fillWidth(int processed, int matched, int innerWidth);

  // --- the pointer (ShopWindow_pointer.cpp, _garage, _build, _slots, _cart); button 0 is the hover pass ---
  bool onShopPointer(int button, WindowContext& context);
  // The tabs, the fan notice, the scroll bar and the garage's "open shop" button of a panel.
  bool onPanelPointer(Shop* shop, int button, WindowContext& context);
  bool onStoragePointer(int button, WindowContext& context);
  bool onBuildPointer(Shop* shop, BuildPC* build, int button, WindowContext& context);
  // The build page's close button; false while it is idle.
  bool onBuildCloseButton(Shop* shop, int button, WindowContext& context);
  // A held object over the build screen (false when nothing is held) and empty hands over a build slot (false
  // when the pointer is over no slot).
  bool onDropIntoBuild(BuildPC* build, int button, WindowContext& context);
  bool onBuildSlot(Shop* shop, BuildPC* build, int button, WindowContext& context);
  // The replacement page's options and buttons (ShopWindow_replacePointer.cpp); always true.
  bool onReplacePointer(Shop* shop, int button, WindowContext& context);
  // A catalogue item chosen on the list while replacing: a left click the item to remove, a right the replacement.
  void chooseForReplacement(Shop* shop, Item* item, int button, WindowContext& context);
  // The cart page; always true.
  bool onCartPointer(Cart* cart, int button, WindowContext& context);
  // Pays the cart's total and ships its lines to the garage.
  static void purchaseCart(Cart& cart, WindowContext& context);
  // The typed quantity of a cart line: at most what the cash buys, never above the cart's limit.
  static bool acceptCartQuantity(GlobalState& company, int lineIndex, const std::string& text);
  // The entry's reason for refusing that quantity (Cart::quantityRefusal); "" for an empty text or a line gone.
  static std::string cartQuantityRefusal(GlobalState& company, int lineIndex, const std::string& text);
  // Opens the text entry for the quantity of the cart line at the index.
  static void startCartQuantityEntry(int lineIndex, WindowContext& context);
  // The held thing handed back to the shop list: what the hand owns is deleted, a part of the shop's rig leaves it.
  void returnHeldToShop(WindowContext& context);
  // The rig on the build screen into the hand (the garage's screen closes behind it).
  void liftBuildItem(Shop& shop, BuildPC& build, WindowContext& context);
  // The rig left on the garage's build screen flashes for a few seconds in the facility.
  static void stampGarageBuild(GlobalState& company);
  // The price of a shop item now (US dollars), stored in it so that copies made afterwards carry it.
  static double priceNow(GlobalState& company, Item& item);

  // The widgets kept between frames (scroll bars, close buttons, texts).
  ShopScreenWidgets widgets;
  // The replacement page's widgets and its bar's fill as last drawn (empty when not drawn).
  SDL_Rect replaceRects[replaceWidgetCount] = {};
  SDL_Rect replaceFill{0, 0, 0, 0};
  // The millisecond clock the running replacement's budget is measured with (null: the tick counter).
  ReplacementClock replaceClock;

private:
  friend class GarageRow;
  friend class CartRow;
  // Lets go of what the pointer holds with its sound; false when it holds nothing.
  static bool letGoOfHeld(WindowContext& context);

  GlobalState& company;  // not owned
};
