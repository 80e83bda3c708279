// The autopilot window: a warning page first, then which events slow the game down, the phone's pop-out and the
// automatic payment of the monthly bills.
#pragma once

#include <SDL.h>

#include <vector>

#include "objects/company/Autopilot.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;

// One row under "Slow down to real time on:": the phone event kind and its text.
struct AutopilotAlertRow {
  int kind;
  const char* text;
};

// The rows in their order on the page.
inline constexpr AutopilotAlertRow kAutopilotAlertRows[] = {
    {6, "New messages from phone contacts"},
    {2, "New coin or mining target available"},
    {4, "New technology gets discovered"},
    {3, "New shop items available"},
    {5, "End of month cost overview"},
    {1, "Events causing sudden coin price change"},
    {7, "Informational alerts (ex. researched skill)"},
    {8, "Warning alerts (ex. person exhausted)"},
    {9, "Critical alerts (hardware worn out, person hospitalized)"},
};

// Opened by the side panel's "Idle autopilot" button; a row of the World's window table that takes every pointer
// event while it is open. The choices belong to the World; the window changes them through the pointer it is given.
class AutopilotUI : public FramedWindow {
public:
  // What the pointer is over, as the drawing found it.
  enum Widget : int { widgetNone = 0, widgetClose, widgetGoBack, widgetKnowWhatIDo, widgetAlertRow, widgetAction, widgetPhoneRow };

  static constexpr int kPanelWidth = 400;
  static constexpr int kPanelHeight = 300;
  static constexpr int kWarningWrap = 400;

  AutopilotUI();
  ~AutopilotUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens the window on the World's choices growing out of origin.
  void show(GlobalState* state, AssetManager* manager, AutopilotChoices* choices, SDL_Point origin);
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The title, then the warning page or the settings page; records what the pointer is over.
  int draw() override;
  bool close() override;
  void resetMouse();
  Widget hovered() const;

  // --- the window table's row (AutopilotUI_pointer.cpp) ---
  // Always true: close and "Go back", "I know what I'm doing", the rows' check boxes.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // The warning page stays passed for the World's life; a new game only closes the window.
  void resetForNewGame() override;

  AutopilotChoices* choices = nullptr;  // the World's; not owned
  // Shown until "I know what I'm doing" is chosen, for the life of the World.
  bool warningPage = true;
  int insetX = 12;
  int insetY = 8;
  // Pointer state of this frame, filled by draw.
  bool goBackHovered = false;
  bool knowHovered = false;
  int hoveredAlertKind = 0;
  int hoveredAction = autopilotActionNone;
  bool phoneRowHovered = false;

  CachedText* titleText = nullptr;
  CachedText* warningText = nullptr;
  CachedText* knowText = nullptr;
  CachedText* goBackText = nullptr;

private:
  int drawWarning(ButtonDraw3D& buttons, int top);
  int drawSettings(int top);
  // One row with its check box at y; its render operations. Sets hovered when the pointer is on its band.
  int drawCheckRow(CachedText* text, int y, bool checked, bool& hovered);
};
