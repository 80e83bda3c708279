// The marketing window: per coin a planned price change, its target price and cost, and the campaign start.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "core/gfx/UiPalette.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class Coin;

// The company's marketing grade: 0 none, 1 basic, 2 advanced, 3 expert.
int marketingLevel(const GlobalState& company);

// Opened by the HUD's marketing button; a row of the World's window table that takes every pointer event
// while it is open. Its drawing leaves the tickers under its buttons, which its pointer handling reads in the
// same frame.
class MarketingUI : public FramedWindow {
public:
  static constexpr int kPanelWidth = 480;
  static constexpr int kPanelHeight = 530;
  static constexpr int kDescriptionWrap = 600;
  static constexpr SDL_Color kRowColour = palette::kDarkBlue;
  static constexpr SDL_Color kNoticeColour = palette::kLightText;

  MarketingUI();
  ~MarketingUI() override;

  // Stores the company and the assets, makes the fixed texts and loads the close button.
  void init(GlobalState* state, AssetManager* manager);
  // Opens the window with its zoom out of origin; every planned change is discarded. The opener plays the sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin);
  // Stores the frame's camera, pointer and time, makes the row texts on first use and places the panel.
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The title, the description and one row per coin; its render operations. Grows the panel to fit.
  int draw() override;
  // Hides the window and clears its pointer state; true.
  bool close() override;
  void resetMouse();

  // --- the window table's row (MarketingUI_pointer.cpp; the framed window's defaults for the rest) ---
  // Always true: the close button, the hype steps of a coin's plan and the campaign start.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // Charges the local cost, starts the coin's campaign of the planned change and publishes its news;
  // nothing happens when the coin's row offers no campaign now.
  void startCampaign(Coin& coin, double plan, double localCost, WindowContext& context);

  // The planned change of a coin's price in US dollars (0 for a coin not planned yet).
  double plannedChange(const std::string& ticker) const;
  void setPlannedChange(const std::string& ticker, double change) { desiredChanges[ticker] = change; }
  // The cost in US dollars of a coin's plan now, with the region's media reach.
  double planCostUSD(Coin& coin) const;

  // Layout constants: the buttons' text insets (the vertical one is also the gap between rows).
  int insetX = 12;
  int insetY = 8;
  // Column widths, grown to fit and reset by show; the cost column's left edge in this frame (0: no controls).
  int nameColumnWidth = 0;
  int changeColumnWidth = 0;
  int costColumnWidth = 0;
  int costColumnX = 0;
  int changeColumnX = 0;

  // Pointer state of this frame, filled by draw: the ticker under each kind of button, empty for none.
  std::string coinUnderHypeUp;
  std::string coinUnderHypeDown;
  std::string coinUnderStart;

  // Fixed texts from the named collections (owned by them, pinned while kept here).
  CachedText* titleText = nullptr;
  CachedText* descriptionText = nullptr;
  CachedText* targetHeader = nullptr;
  CachedText* costHeader = nullptr;
  CachedText* outcomeHeader = nullptr;
  CachedText* hypeUpText = nullptr;
  CachedText* hypeDownText = nullptr;
  CachedText* startText = nullptr;
  // The notices of the rows the last frame drew without controls, by ticker.
  std::map<std::string, std::string> notices;

private:
  // The hover flags the button painter lights, per coin; kept in the window because the painter remembers
  // the flag it lit last to play the hover sound once.
  struct RowButtons {
    bool down = false;
    bool up = false;
    bool start = false;
  };
  std::map<std::string, double> desiredChanges;
  std::map<std::string, RowButtons> rowButtons;
  // The target price and the cost (font "chat", white, with a shadow) and a row's notice (font "thin16").
  std::unique_ptr<CachedText> valueText;
  std::unique_ptr<CachedText> messageText;

  // One coin's row at y; its render operations. Adds to the widest notice and reports whether controls were drawn.
  int drawRow(ButtonDraw3D& buttons, Coin& coin, int y, int rowHeight, int& widestNotice, bool& controls);
  int drawButton(ButtonDraw3D& buttons, int x, int y, int h, CachedText* label, bool* hovered);
};
