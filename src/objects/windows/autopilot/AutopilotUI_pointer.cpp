// The autopilot window's pointer handling (close and "Go back", passing the warning, toggling a row).
#include "objects/windows/autopilot/AutopilotUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/widgets/MouseActionHints.h"

// A new game closes the window and keeps the warning page passed.
void AutopilotUI::resetForNewGame() { close(); }

// Each pointer event is consumed: every path ends in true, whether or not anything changed.
bool AutopilotUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("AutopilotUI::onPointer");
  MouseActionHints& hints = context.hints;
  AssetManager* assets = context.assets;
  const Widget widget = hovered();
  // Close and "Go back" share one action, close(); once takeCloseButton reports it took the event,
  // nothing below runs.
  if (takeCloseButton(widget == widgetClose || widget == widgetGoBack, button, hints, assets, closeSoundWithClick, [this] { close(); }))
    return true;
  const bool left = button == hintLeftClick;
  // Passing the warning page happens only on a left click; any other button just gets the hint.
  if (widget == widgetKnowWhatIDo) {
    hints.setVerb(hintLeftButton, translate("Show settings"));
    if (left) {
      if (assets) assets->playSoundButtonClick();
      warningPage = false;
    }
    return true;
  }
  // With no choices, or over any other widget, the event is consumed without a change.
  if (!choices || (widget != widgetAlertRow && widget != widgetAction && widget != widgetPhoneRow)) return true;
  hints.addToggleSetting(hintLeftButton);
  if (!left) return true;
  if (assets) assets->playSoundButtonClick();
  // At most one of these three branches runs, picked by the hovered widget, each using the hovered
  // kind or action the drawing stored.
  if (widget == widgetAlertRow) toggleMutedKind(*choices, hoveredAlertKind);
  if (widget == widgetAction) choices->autopilotBills = toggleAutopilotAction(choices->autopilotBills, hoveredAction);
  if (widget == widgetPhoneRow) choices->phonePopOut = !choices->phonePopOut;
  return true;
}
