// The real-estate window: the market of plots with their floor-plan thumbnails, renting or buying one.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "core/gfx/UiPalette.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class Facility;
class ObjectRegistry;

// The row height of the list for the "fontScale" setting (percent).
int realEstateRowHeight(int fontScale);

// Opened by the side panel's "Add facility" button (never in the Africa scenario); a row of the World's window
// table that takes every pointer event while it is open. Its drawing leaves the offer under each button, which
// its pointer handling reads in the same frame.
class RealEstateUI : public FramedWindow {
public:
  // What the pointer is over, as the drawing found it.
  enum Widget : int { widgetNone = 0, widgetClose, widgetRent, widgetBuy, widgetScrollBar, widgetList };

  static constexpr int kPanelWidth = 550;
  static constexpr int kPanelHeight = 600;
  static constexpr int kBoxWidth = 298;
  static constexpr int kBaseRowHeight = 154;
  static constexpr int kThumbnailCells = 6;
  static constexpr SDL_Color kListColour = palette::kDarkBlue;
  static constexpr SDL_Color kBoxColour{9, 16, 22, 255};
  static constexpr SDL_Color kLightText = palette::kLightText;

  RealEstateUI();
  ~RealEstateUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens the window growing out of origin and tops the market up (the first opening builds it). fontScale:
  // the setting in percent (the asset manager's when it has one).
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, ObjectRegistry& registry, int fontScale = 100);
  // Stores the frame's camera, pointer and time, makes the row texts on first use and places the panel.
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The title and the list of offers with the scroll bar; records what the pointer is over.
  int draw() override;
  // One offer's floor plan: a 6 x 6 grid of the floor's tile, centred at centreX, from top.
  int drawThumbnail(const Facility& offer, int centreX, int top);
  // Whether the plan of the size class and shape shows the cell (row, column).
  static bool isThumbnailCell(int sizeClass, int shape, int row, int column);
  bool close() override;
  void startNewGame();
  void resetMouse();
  // What the pointer is over in this frame.
  Widget hovered() const;

  // --- the window table's row (RealEstateUI_pointer.cpp) ---
  // Always true: the close button, "Rent" and "Buy" of an offer, the list's scroll bar.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // The wheel scrolls the list wherever the pointer is on the window.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void resetForNewGame() override;

  // Layout: spacing between parts, the gap below the title, the row height and the buttons' width (grown to fit).
  int spacing = 10;
  int gap = 5;
  int rowHeight = kBaseRowHeight;
  int buttonWidth = 20;
  int contentHeight = 0;
  SDL_Rect list{20, 20, 50, 50};
  ScrollBar scrollBar;
  // Pointer state of this frame, filled by draw.
  bool pointerOverList = false;
  Facility* offerUnderBuy = nullptr;   // not owned
  Facility* offerUnderRent = nullptr;  // not owned
  // Where this frame drew each offer's "Rent" and "Buy" buttons (whole, before the list's clipping).
  std::map<const Facility*, SDL_Rect> drawnRent;
  std::map<const Facility*, SDL_Rect> drawnBuy;

  CachedText* titleText = nullptr;
  CachedText* areaLabel = nullptr;
  CachedText* indoorLabel = nullptr;
  CachedText* powerLabel = nullptr;
  CachedText* rentLabel = nullptr;
  CachedText* buyLabel = nullptr;

private:
  // The row's values (font "thin16"), the thumbnail's area, the two prices and the large price (font "chat").
  std::unique_ptr<CachedText> areaValue;
  std::unique_ptr<CachedText> indoorValue;
  std::unique_ptr<CachedText> powerValue;
  std::unique_ptr<CachedText> thumbnailArea;
  std::unique_ptr<CachedText> rentValue;
  std::unique_ptr<CachedText> priceValue;
  std::unique_ptr<CachedText> largePrice;
  bool rentHover = false;
  bool buyHover = false;

  int drawRow(ButtonDraw3D& buttons, Facility& offer, int y);
};
