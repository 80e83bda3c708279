// The preferences window: the company's name, currency, exchange rate and units, and one person's name and look.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class Person;

// Opened for the founder at a new game and by the hiring window for any person; a row of the World's window
// table that takes every pointer event while it is open. Every change applies at once; closing undoes nothing.
//
// The window owns no person: it keeps the person's serial and looks it up in the company before every frame and
// every pointer event. A person who has gone meanwhile (laid off, or the whole company replaced by a load)
// closes the window.
class PreferencesUI : public FramedWindow {
public:
  // What the pointer is over, as the drawing found it.
  enum Widget : int {
    widgetNone = 0,
    widgetClose,
    widgetDone,
    widgetCompanyName,
    widgetCurrency,
    widgetCurrencyRow,
    widgetArea,
    widgetTemperature,
    widgetExchangeRate,
    widgetPersonName,
    widgetSetRandom,
    widgetArrow,
  };

  static constexpr int kPanelWidth = 400;
  static constexpr int kPanelHeight = 500;
  static constexpr int kNameWrap = 500;
  static constexpr float kPulse = 1.2f;

  PreferencesUI();
  ~PreferencesUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens the window for the person growing out of origin; newGame: the founder at a new game.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, Person* shown, bool newGame);
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The company's settings, the name and, for a person with a figure, the look; the currency list while open.
  int draw() override;
  bool close() override;
  void reset();
  void resetMouse();
  Widget hovered() const;
  // Whether a row of the look is shown and may change now.
  bool rowShown(int row) const;

  // --- the window table's row (PreferencesUI_pointer.cpp) ---
  bool isOpen() const override { return personSerial != 0; }
  // Finds the person first: the framed window's drawing once they are still there.
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  void resetForNewGame() override;

  // Looks the person up by serial; closes the window when they are no longer with the company or on the market.
  // Returns whether the window is still open.
  bool findPerson();

  uint64_t personSerial = 0;  // the person shown; the window is open while set
  Person* person = nullptr;   // not owned; as findPerson last found it
  bool openedInGame = false;
  bool currencyListOpen = false;
  float pulse = 1.0f;
  int insetX = 10;
  int insetY = 5;
  int labelGap = 3;
  // Pointer state of this frame, filled by draw.
  bool setRandomHovered = false;
  bool companyNameHovered = false;
  bool personNameHovered = false;
  bool doneHovered = false;
  bool currencyHovered = false;
  bool areaHovered = false;
  bool temperatureHovered = false;
  bool exchangeRateHovered = false;
  int hoveredArrow = 0;      // -(row + 1) previous, row + 1 next, 0 none
  int hoveredCurrency = -1;  // a row of the currency list, -1 none
  // Where the currency button, the rate button (empty for the dollar, which shows none) and "Done" stood in the
  // last frame (the list opens under the first).
  SDL_Rect currencyButton{0, 0, 0, 0};
  SDL_Rect exchangeRateButton{0, 0, 0, 0};
  SDL_Rect doneButton{0, 0, 0, 0};

private:
  struct Texts;
  std::unique_ptr<Texts> texts;
  // Owned texts the drawing sets every frame (font "chat", white).
  std::unique_ptr<CachedText> companyNameText;
  std::unique_ptr<CachedText> personNameText;
  std::unique_ptr<CachedText> currencyCodeText;
  std::unique_ptr<CachedText> currencyNoteText;
  std::unique_ptr<CachedText> exchangeRateText;

  int drawSettingsRow(ButtonDraw3D& buttons, int y);
  int drawAppearance(ButtonDraw3D& buttons, int y);
  int drawCurrencyList();
};
