// The pointer over the HUD and side panel, the list scroll bars and sliders, the text entry and the end screens.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/screens/GameOverScreen.h"

namespace {

// The end screens take a click to leave once they have shown this long.
constexpr float kEndScreenExitSeconds = 5;

}  // namespace

// Checks HUD buttons, the facility list's scroll bar, the add-facility and autopilot rows, then
// the hovered facility. It returns false only when none of these is under the pointer, so the
// dispatcher can go on to the facility view.
bool World::onMouseActionUI(int button) {
  TRACE("World::onMouseActionUI");
  for (const auto& owned : hudButtons) {
    Button& hud = *owned;
    // The first HUD button that is not idle takes the event, and the buttons after it in the list
    // are not looked at.
    if (hud.state == BUTTON_IDLE) continue;
    mouseHints.setVerb(hintLeftButton, hud.title);
    mouseHints.setDetails(hintLeftButton, hud.shortcut);
    mouseHints.setPlain(hud.description);
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      hud.onClick(*this, hud);
    }
    // Buttons grouped after the window buttons also offer a right-click collapse, but only while
    // panelTimer is non-zero. The collapse sets that timer to zero.
    if (hud.group > hudGroupWindowsLast && displayLayers.panelTimer != 0) {
      mouseHints.setVerb(hintRightButton, translate("Collapse options", "hide unused options from the list"));
      mouseHints.setDetails(hintRightButton, translate("hide inactive", "hide unused options from the list"));
      if (button == hintRightClick) {
        if (assets) assets->playSoundWindowClose(false);
        displayLayers.panelTimer = 0;
      }
    }
    return true;
  }
  // The scroll bar's own handling decides the result, including whether the event counts as taken.
  if (facilityListScroll.isMouseInside()) return onMouseActionScrollbar(facilityListScroll, button);
  if (facilityList.addFacilityHovered) {
    mouseHints.setVerb(hintLeftButton, translate("Buy or rent a new location"));
    // In the Africa region the refusal replaces the action for either button, and the real-estate
    // window never opens.
    if (globalState.scenario.region.id == regionAfrica) {
      mouseHints.set(translate("Scenario limit: No available buildings in this area.",
                               "player cannot buy real estate in this scenario"),
                     button);
      return true;
    }
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      windowHost.open({.window = windowRealEstate, .at = menuPointer()});
    }
    return true;
  }
  if (facilityList.autopilotHovered) {
    mouseHints.setVerb(hintLeftButton, translate("Autopilot settings"));
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      windowHost.open({.window = windowAutopilot, .at = menuPointer()});
    }
    return true;
  }
  if (Facility* facility = hoveredFacility) {
    // The tile count is the floor's width times its height, so a 4 by 5 room reads "(20 tiles)".
    // translatePlural picks the singular or plural form from that count.
    const int tiles = facility->getWidth() * facility->getHeight();
    mouseHints.titlePart1 = facility->building.name + " (" +
                            translatePlural(tiles, "# tile", "# tiles", "room size in floor tiles") + ")";
    mouseHints.setVerb(hintLeftButton, translate("Show on screen", "imperative"));
    mouseHints.addMoreActions(hintRightButton);
    if (button == hintLeftClick) {
      if (assets) assets->playSoundSelectOption();
      setCurrentFacility(facility, false);
      if (camera) centerFacilityCamera(camera, *facility);
    } else if (button == hintRightClick) {
      if (assets) {
        assets->playSoundButtonClick();
        assets->playSoundPopContextMenu();
      }
      setCurrentFacility(facility, false);
      popContextFacility(facility);
    }
    return true;
  }
  return false;
}

bool World::onMouseActionScrollbar(ScrollBar& bar, int button) {
  TRACE("World::onMouseActionScrollbar");
  return offerScrollBar(bar, button, mouseHints);
}

// While an entry is active, the keyboard hints are written on every event. Every path returns
// true, so nothing behind the entry gets the pointer.
bool World::onMouseActionTextInput(SDL_Point, int button) {
  TRACE("World::onMouseActionTextInput");
  TextInput& entry = textInput;
  mouseHints.setVerb(hintEscape, translate("Cancel", "Imperative. Cancel some action."));
  mouseHints.setVerb(hintBackspace, translate("Erase", "Imperative. Delete characters/letters from a text entry field."));
  mouseHints.setVerb(hintReturn, entry.acceptLabel);
  mouseHints.setDetails(hintEscape, translate("Press the ESCAPE key", "ESC key on the keyboard"));
  mouseHints.setDetails(hintBackspace, translate("Press the BACKSPACE key", "Backspace key on the keyboard"));
  mouseHints.setDetails(hintReturn, translate("Press the RETURN key", "Return key on the keyboard"));
  mouseHints.setPlain(translate("Use keyboard to enter text."));
  // Cancel is offered only by a cancellable entry whose close button is not idle. stop ends the
  // entry without calling onAccept.
  if (entry.cancellable && entry.closeButton.state != BUTTON_IDLE) {
    mouseHints.setVerb(hintLeftButton, translate("Cancel", "Imperative. Cancel some action."));
    if (button == hintLeftClick) {
      if (assets) assets->playSoundWindowClose(true);
      entry.stop();
    }
  } else if (entry.acceptHovered) {
    mouseHints.setVerb(hintLeftButton, entry.acceptLabel);
    // The reason the entry would refuse the text (too short, or its check's message) shows instead of a save.
    const std::string refusal = entry.refusal();
    if (!refusal.empty()) {
      mouseHints.set(refusal, button);
      // A refused left click sets acceptRefused instead of saving, and the text stays as typed.
      if (button == hintLeftClick) entry.acceptRefused = true;
    } else if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      entry.save();
    }
  }
  // The extra button at the bottom left, independent of the accept button (the accept may have closed the entry).
  if (entry.active && entry.hasLeftButton && entry.leftHovered) {
    mouseHints.setVerb(hintLeftButton, entry.leftLabel);
    if (button == hintLeftClick) {
      if (assets) assets->playSoundButtonClick();
      if (entry.onLeftButton) entry.onLeftButton(entry);
    }
  }
  return true;
}

// Returns true, which keeps the end screen, until exit is allowed. A left click then returns
// false, the same answer the load-failure branch gives for its exit click.
bool World::onMouseActionStarfield(SDL_Point, int button) {
  TRACE("World::onMouseActionStarfield");
  const bool gameOverDone = gameOverScreen && gameOverScreen->isActive() && gameOverScreen->isFinished();
  // A bankruptcy timer of 4.9 keeps the screen and 5.1 allows exit. A not-a-number timer never
  // compares greater, so it never allows exit.
  if (!gameOverDone && !(bankruptcyTimer > kEndScreenExitSeconds)) return true;
  mouseHints.setVerb(hintLeftButton, translate("Exit to main menu", "imperative"));
  if (button != hintLeftClick) return true;
  if (assets) assets->playSoundButtonMajor();
  return false;
}
