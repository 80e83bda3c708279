// The "Scenario goal" window: the running scenario's main objective as a technology card or its region's panel
// (Africa, the exchange of Asia and free play with its fee options, Australia's virus analysis, Eastern Europe).
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/gfx/UiPalette.h"
#include "objects/windows/FramedWindow.h"

struct AtlasImage;
class ButtonDraw3D;
class CachedText;
class Coin;
class Person;

// The window's widgets that take the pointer, in the order its pointer handling asks them.
enum GoalsWidget : int {
  goalsWidgetNone = 0,
  goalsWidgetClose = 1,
  goalsWidgetAmountField = 2,
  goalsWidgetDeposit = 3,
  goalsWidgetFeeOption = 4,
  goalsWidgetSetFee = 5,
  goalsWidgetValueCell = 6,
  goalsWidgetCoinCell = 7,
  goalsWidgetDonate = 8,
};

// The owned texts for figures that change from frame to frame (font "thin16"), re-laid in place.
enum GoalsValueText : int {
  valuePercent = 0,      // every percentage and the exchange's money lines
  valueLastMonth = 1,    // Africa "Last month:", Eastern Europe "Current price:"
  valueBalance = 2,      // Africa "Total balance:", Eastern Europe "Minimum coin price:"
  valuePerDay = 3,       // Africa "Increase per day:"
  valueRequired = 4,     // Africa "Required total:", Eastern Europe "Required:"
  valueDonated = 5,      // "Donated so far:"
  valueAmount = 6,       // the amount field
  valueTextCount = 7,
};

// What the body of the last drawn frame was.
enum GoalsBody : int {
  goalsBodyNone = 0,
  goalsBodyTechCard = 1,
  goalsBodyNotYet = 2,
  goalsBodySandbox = 3,
  goalsBodyAfrica = 4,
  goalsBodyExchange = 5,
  goalsBodyFeeOptions = 6,
  goalsBodyVirus = 7,
  goalsBodyEastEurope = 8,
};

// A portfolio row of the exchange: the name cell, the value cell and the row's key ("***fiat***", a ticker, or
// empty for the total). Its cells are owned texts kept from frame to frame and re-laid only when they change.
struct PortfolioRow {
  std::string key;
  std::unique_ptr<CachedText> name;
  std::unique_ptr<CachedText> value;
  double usd = 0;  // the row's value in US dollars
  bool total = false;
  // The edit-mode cells' hover flags (the button painter remembers the flag it lit last).
  bool nameHovered = false;
  bool valueHovered = false;
};

// What the drawing of the last frame left under the pointer; its pointer handling reads it in the same frame.
struct GoalsHover {
  bool donate = false;
  bool amountField = false;
  bool deposit = false;
  bool setFee = false;
  int feeOption = 0;         // 0 none, else 1 to 10 (per cent)
  std::string valueCell;     // the portfolio row key whose value cell is under the pointer
  std::string coinCell;      // the portfolio row key whose coin-amount cell is under the pointer
};

// Opened by the HUD's target button; a row of the World's window table that takes every pointer event while it is
// open. Nothing of it is saved.
class ScenarioGoalsUI : public FramedWindow {
public:
  static constexpr int kPanelWidth = 480;
  static constexpr int kPanelHeight = 400;
  static constexpr int kNotYetWrap = 400;
  static constexpr double kDefaultAmount = 100000.0;
  static constexpr SDL_Color kBoxColour = palette::kBoxBlue;
  static constexpr SDL_Color kBarBackground = palette::kBarTrack;
  static constexpr SDL_Color kBarFill = palette::kBarFill;
  static constexpr SDL_Color kValueColour = palette::kLightText;
  // The key of the fiat row of the portfolio.
  static constexpr const char* kFiatKey = "***fiat***";

  ScenarioGoalsUI();
  ~ScenarioGoalsUI() override;

  // Stores the company and the assets, makes the fixed texts and loads the close button.
  void init(GlobalState* state, AssetManager* manager);
  // Opens the window at 480 x 400 growing out of origin; the sub-modes end. In Eastern Europe the auditors are
  // counted and the amount field will show the missing reserve. The opener plays the sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin);
  // Stores the frame's camera, pointer and time and places the panel (its title never above the screen's top).
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The heading and the region's body; its render operations. Grows the panel to fit.
  int draw() override;
  // Hides the window and ends the sub-modes; true.
  bool close() override;
  void reset();
  void resetMouse();
  // The widget the pointer is on, as the last frame's drawing left it (the close button first).
  GoalsWidget hoveredWidget() const;

  // --- the window table's row (ScenarioGoalsUI_window.cpp, ScenarioGoalsUI_pointer.cpp) ---
  // Always true: close, the amount field, the exchange's buttons, fee options and portfolio cells, Donate.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  void resetForNewGame() override;

  // --- parts of the drawing (ScenarioGoalsUI_draw.cpp and one GoalsPanel_*.cpp per panel) ---
  int drawProgressTech(int y, int challengeType, int technology);
  int drawSkillCard(int y, int technology);
  int drawNotYet(int y);
  int drawAfrica(int y);
  int drawAsia(int y);
  int drawFeeOptions(int y);
  int drawAustralia(int y);
  int drawEastEurope(int y);
  // Whether a challenge of that type is in the company's list now.
  bool challengeRuns(int type) const;
  // The owned text of a changing figure, set to text (null without assets or a camera).
  CachedText* value(GoalsValueText which, const std::string& text);

  int gap = 12;
  int smallGap = 8;
  int lineGap = 10;
  int auditorCount = 0;
  int amountColumnWidth = 0;  // the exchange portfolio's value column, remembered with hysteresis
  double enteredAmount = kDefaultAmount;
  bool portfolioEdit = false;
  bool feeOptionsOpen = false;
  GoalsHover hover;

  // Fixed texts from the collections (pinned while kept here).
  CachedText* titleText = nullptr;
  CachedText* notYetText = nullptr;
  CachedText* sandboxText = nullptr;
  CachedText* feeExplanation = nullptr;  // made the first time the fee options are drawn

  // The exchange's portfolio rows of the last frame (fiat, one per active shown coin, the total).
  std::vector<PortfolioRow> portfolio;
  // The figures drawn per freezer row this frame (tests read where they stood).
  std::vector<SDL_Point> drawnFigures;
  // What the last frame drew, for the window's tests: the body, the card's technology, the bars' values (each as
  // shown, 0 to 0.95 for the exchange, a plain fraction for the virus rows), the status words in order, the
  // deposit button's text and whether the partner's lines were there.
  GoalsBody shownBody = goalsBodyNone;
  int shownTechnology = 0;
  std::vector<double> shownRatios;
  std::vector<std::string> shownStatus;
  std::string depositButtonText;
  bool partnerLinesShown = false;
  // Where each widget stood in the last frame, by name ("donate", "amountField", "deposit", "setFee", "fee:3",
  // "value:<key>", "coin:<key>"): the drawing's own record of its named widgets.
  std::map<std::string, SDL_Rect> widgetRects;
  // The fee option buttons' hover flags, 1 to 10 (the button painter remembers the flag it lit last).
  std::array<bool, 11> feeOptionHovered{};

private:
  std::array<std::unique_ptr<CachedText>, valueTextCount> values;
  // The portfolio's rows for this frame, their owned cells re-laid only when a figure changed.
  void buildPortfolio();
  // The market share and its factors; gives the share shown (0 to 0.95) for the revenue box.
  int drawMarketShare(int y, int& tableTop, int& barX, int& overhang, double& shownShare);
  int drawPortfolio(ButtonDraw3D& buttons, int tableTop, int barX, int x0, int& overhang, int& bottom);
  int drawRevenueBox(ButtonDraw3D& buttons, int tableTop, int barX, int overhang, double share);
  int drawFigures(const std::vector<Person*>& persons, int x0, int imageWidth, int rowY);
  // A row of the donation panels: label, right-aligned value, returns the render operations.
  int drawLabelValue(CachedText* label, CachedText* valueText, int x, int y, int labelWidth, int valueWidth);
};

// The shared progress bar: background, then the fill of min(v, 0.95) / 0.95 of the inside (at least 1 pixel for
// any v above 0); render operations. Callers meaning a plain fraction of 1 pass it times 0.95.
int drawProgressBar(Camera* camera, SDL_Rect rect, double v);
// The exchange portfolio's value column: a wider figure widens it at once; it narrows only when the figure got
// more than 10 pixels shorter.
int rememberColumnWidth(int remembered, int measured);
// The inside width of that fill for a bar of the given outer width (what drawProgressBar fills).
int progressFillWidth(int outerWidth, double v);
