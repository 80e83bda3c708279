// The coin creation window: the company's own coin's ticker, name and mining algorithm, and the create button.
#pragma once

#include <SDL.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/gfx/UiPalette.h"
#include "objects/windows/WindowFrame.h"

class ButtonDraw3D;
class CachedText;

// One algorithm the company's coin can adapt, with the built-in coin whose code and history it takes.
struct CoinAlgorithmChoice {
  const char* algorithm;
  const char* sourceTicker;
  const char* hardware;  // the part of the label in brackets, translated with kCoinAlgorithmComment
};

// The choices in the order the window lists them.
constexpr int kCoinAlgorithmCount = 5;
extern const CoinAlgorithmChoice kCoinAlgorithmChoices[kCoinAlgorithmCount];
extern const char* const kCoinAlgorithmComment;

// The window opens over the coin market from its "Create yours" button, a child of the coin market. Its drawing
// leaves the hover flags that CoinMarketUI::onCreationPointer reads in the same frame.
class CoinUI : public WindowFrame {
public:
  static constexpr int kPanelWidth = 480;
  static constexpr int kPanelHeight = 400;
  // The ticker and name a first opening shows.
  static constexpr const char* kDefaultTicker = "COOL";
  static constexpr const char* kDefaultName = "Cool Coin";
  static constexpr const char* kDefaultAlgorithm = "SHA-256d";
  // The fields' smallest widths before the insets.
  static constexpr int kNameFieldMinWidth = 150;
  static constexpr int kTickerFieldMinWidth = 70;
  static constexpr SDL_Color kFieldTextColour = palette::kLightText;

  CoinUI();
  ~CoinUI() override;

  // Stores the company and the assets, takes the fixed texts and the choices' labels, loads the close button.
  void init(GlobalState* state, AssetManager* manager);
  // Opens the window with its zoom out of origin at the preset size; the opener plays the sounds.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin);
  // Stores the frame's camera, pointer and time, places the panel and makes the field texts on first use.
  void prepare(Camera* view, SDL_Point pointer, float seconds);
  // The content (title, fields, choices, create button); its render operations. Grows the panel to fit.
  int draw();
  // Hides the window and clears its pointer state; true.
  bool close();
  void resetMouse();
  // Over the coin market: the dimming layer (with the game screen's assets), the zooming panel and, once open,
  // the content and the close button; render operations (CoinUI_window.cpp).
  int drawOverMarket(Camera* view, SDL_Point pointer, float dt, AssetManager* screenAssets);

  // The field values. They, the chosen algorithm and the grown height outlive closing the window.
  const std::string& ticker() const { return tickerValue; }
  const std::string& name() const { return nameValue; }
  void setTicker(const std::string& text);
  void setName(const std::string& text);
  // The built-in coin behind the chosen algorithm; empty when no choice has that algorithm.
  std::string getSelectedSourceTicker() const;

  // Layout constants: the insets of a field's text and the gaps inside the panel.
  int insetX = 12;
  int insetY = 8;

  std::string selectedAlgorithm = kDefaultAlgorithm;
  // Pointer state of this frame, filled by draw.
  bool mouseOverTicker = false;
  bool mouseOverName = false;
  bool mouseOverCreate = false;
  std::string hoveredAlgorithm;  // empty: none

  // Fixed texts from the named collections (owned by them, pinned while kept here).
  CachedText* titleText = nullptr;
  CachedText* tickerLabel = nullptr;
  CachedText* nameLabel = nullptr;
  CachedText* algorithmLabel = nullptr;
  CachedText* createText = nullptr;
  // The choices' labels, in the order of kCoinAlgorithmChoices (owned by the "thin16silver" collection).
  std::vector<CachedText*> choiceLabels;
  // Where draw put the controls in this frame (the tests and the hover pass read them).
  SDL_Rect nameField{0, 0, 0, 0};
  SDL_Rect tickerField{0, 0, 0, 0};
  SDL_Rect createButton{0, 0, 0, 0};
  std::vector<SDL_Rect> choiceRects;

private:
  std::string tickerValue = kDefaultTicker;
  std::string nameValue = kDefaultName;
  // The values laid out in the field font; made by the first prepare with a camera and the font.
  std::unique_ptr<CachedText> tickerText;
  std::unique_ptr<CachedText> nameText;
  // Each choice's hover flag of this frame; kept in the window because the button painter remembers the
  // flag it last lit to play the hover sound once.
  bool choiceHovered[kCoinAlgorithmCount] = {};

  // A field: the blue well with its text left-aligned; hover sets the flag. Returns its render operations.
  int drawField(ButtonDraw3D& buttons, const SDL_Rect& field, CachedText* value, bool* hovered);
};
