// The facility management window: one facility's default operating system, the two install-everywhere
// buttons, six hardware rows with their summaries and task buttons, and the view of a running task.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LifeToken.h"
#include "core/gfx/UiPalette.h"
#include "objects/facility/FacilityStats.h"
#include "objects/facility/FacilityTask.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class Facility;

// The window's controls, as its drawing records the one under the pointer.
enum FacilityWidget : int {
  facilityWidgetNone = 0,
  facilityWidgetInstallLinux,
  facilityWidgetInstallWinOS,
  facilityWidgetDefaultLinux,  // the default-OS choices, in the facility's defaultOS order 1, 2, 0
  facilityWidgetDefaultWinOS,
  facilityWidgetDefaultNone,
  facilityWidgetRowFirst,   // a row's "SET TARGET" or "Start it up" (row in FacilityPointer::row)
  facilityWidgetRowSecond,  // a row's "OVERCLOCK" or "Shut it down"
  facilityWidgetGoBack,
  facilityWidgetStopMining,
  facilityWidgetCoin,            // a coin of the selector (FacilityPointer::coin)
  facilityWidgetOverclockLevel,  // a level of the selector (FacilityPointer::overclockLevel)
  kFacilityWidgetCount,
};

// The facility's defaultOS values the three choices set.
enum FacilityDefaultOS : int { defaultOSNone = 0, defaultOSLinux = 1, defaultOSWinOS = 2 };

// What the drawing found under the pointer in this frame.
struct FacilityPointer {
  int widget = facilityWidgetNone;
  int row = -1;
  CoinChoice coin;
  int overclockLevel = -1;  // percent, 0 to 60
};

// Opened from the facility's menu ("Software and mining") or from the hardware replacement for one facility,
// which it watches without owning: once the facility is gone the window shows and touches nothing of it.
// A row of the World's window table taking every pointer event while open. The task it starts is stepped
// by the game screen's frame (stepTask), drawn or not.
class FacilityUI : public FramedWindow {
public:
  static constexpr int kPanelWidth = 480;
  static constexpr int kPanelHeight = 530;
  // Layout: margin, inset, spacing and gap.
  static constexpr int kMargin = 16;
  static constexpr int kInset = 10;
  static constexpr int kSpacing = 6;
  static constexpr int kGap = 3;
  static constexpr int kOSBoxStartHeight = 50;
  static constexpr int kRowHeight = 50;
  static constexpr int kRowPitch = 53;
  static constexpr int kIconWellWidth = 70;
  static constexpr SDL_Color kBoxColour = palette::kBoxBlue;
  static constexpr SDL_Color kRowColour{35, 58, 70, 255};
  static constexpr SDL_Color kIconWellColour = palette::kWellGrey;
  static constexpr SDL_Color kBarColour = palette::kBarTrack;
  static constexpr SDL_Color kBarFillColour = palette::kBarFill;
  static constexpr SDL_Color kLineColour = palette::kLightText;

  FacilityUI();
  ~FacilityUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens the window for the facility, growing out of origin; the task is reset, the rows counted and the
  // facility's heat-touched tiles forgotten. The opener plays the sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, Facility* shown, const FacilityTaskHooks& taskHooks);
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The idle view or the task view; render operations.
  int draw() override;
  bool close() override;
  void resetMouse();

  // The facility shown while it exists; null once it is gone (or none was given).
  Facility* facility() const;
  void collectStats();
  bool has(int row) const { return row >= 0 && row < kFacilityRowCount && facilityRowHas(rows[row]); }
  // Empties the facility's heat-touched tiles and starts the task.
  void startTask(int kind);
  // The game screen's frame while the window is open: steps the processing task within the frame's budget
  // (its first frame only starts it). True while the task processes, when the simulation waits. A task whose
  // facility is gone is dropped.
  bool stepTask();
  bool taskProcessing() const { return visible && task.isProcessing(); }

  // --- the window table's row (FacilityUI_window.cpp, FacilityUI_pointer.cpp) ---
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // The wheel does nothing behind the window while it is open.
  bool onWheel(int steps, int pixels, WindowContext& context) override;

  int osBoxHeight = kOSBoxStartHeight;
  FacilityRows rows;
  FacilityTask task;
  FacilityTaskHooks hooks;
  FacilityPointer pointer;
  // The clock of the task's frame budget (the window library's performance counter; tests set their own).
  TaskClock ticks;
  // Where this frame drew the controls (for the tests and the play script); empty rectangles when not drawn.
  std::array<SDL_Rect, kFacilityWidgetCount> widgetRects{};
  std::array<SDL_Rect, kFacilityRowCount> firstButtons{};
  std::array<SDL_Rect, kFacilityRowCount> secondButtons{};
  // The selectors' buttons this frame: by coin ticker (empty for "Stop mining") and by overclock percent.
  std::map<std::string, SDL_Rect> coinRects;
  std::map<int, SDL_Rect> levelRects;

  // Fixed texts from the named collections (owned by them).
  CachedText* facilityName = nullptr;
  CachedText* osHeading = nullptr;
  CachedText* whenPlacedLabel = nullptr;
  CachedText* requestLabel = nullptr;
  CachedText* setUpHeading = nullptr;
  CachedText* installLinuxText = nullptr;
  CachedText* installWinOSText = nullptr;
  CachedText* linuxText = nullptr;
  CachedText* winOSText = nullptr;
  CachedText* noneText = nullptr;
  CachedText* setTargetText = nullptr;
  CachedText* overclockText = nullptr;
  CachedText* startUpText = nullptr;
  CachedText* shutDownText = nullptr;

private:
  Facility* shownFacility = nullptr;  // not owned; valid while facilityAlive holds
  LifeWatch facilityAlive;
  // The summaries and the task's message lines, re-laid out for each.
  std::unique_ptr<CachedText> lineText;
  // The hover flags the button painter lights (it remembers the last one to play the hover sound once).
  std::array<bool, kFacilityWidgetCount> widgetHover{};
  std::array<bool, kFacilityRowCount> firstHover{};
  std::array<bool, kFacilityRowCount> secondHover{};
  std::deque<bool> choiceHover;

  void makeTexts();
  int drawIdle(ButtonDraw3D& buttons);
  int drawOSBox(ButtonDraw3D& buttons, int y0);
  int drawRows(ButtonDraw3D& buttons, int y);
  int drawCurrentTask(ButtonDraw3D& buttons, int y);
  int drawCoinSelector(ButtonDraw3D& buttons, int y);
  int drawOverclockSelector(ButtonDraw3D& buttons, int y);
  int drawGoBack(ButtonDraw3D& buttons, int y);
  int drawMessages(int& y, const std::map<std::string, int32_t>& counted, const char* icon);
  int drawProgressBar(int& y, double done, double total);
  int drawTextCentered(int x, int y, int width, CachedText* text);
  // A button that records itself as the widget under the pointer when hovered; its right edge.
  int drawWidget(ButtonDraw3D& buttons, int widget, int x, int y, CachedText* label, int& ops);
  bool* choiceFlag(size_t index);
};
