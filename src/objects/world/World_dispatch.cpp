// The one entry of the game screen's pointer events: empties the hint bar and hands the event to the window in front.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/screens/GameOverScreen.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/shop/Shop.h"

namespace {

// The selection screen's hints in the hint bar: the title, the left button's verb and its second line, and
// the message (a refused click pulses it; the screen played its own sound).
void showScreenHints(MouseActionHints& bar, const ScreenHints& hints) {
  bar.setTitle(hints.title);
  bar.setVerb(hintLeftButton, hints.leftAction);
  bar.setDetails(hintLeftButton, hints.leftSubText);
  if (hints.message.empty()) return;
  if (!hints.pulse) {
    bar.setPlain(hints.message);
    return;
  }
  bar.set(hints.message, hintHover);
  bar.startPulse();
}

}  // namespace

bool World::onMouseAction(SDL_Point position, int button) {
  TRACE("World::onMouseAction");
  mouseHints.clear();
  if (hasLoadFailure()) {
    // Nothing else is offered: a left click leaves for the main menu.
    mouseHints.setVerb(hintLeftButton, translate("Exit to main menu", "imperative"));
    return button != hintLeftClick;
  }
  if (!globalState.modLoadError.empty()) {
    mouseHints.addClose(hintLeftButton, false);
    if (button == hintLeftClick) globalState.modLoadError.clear();
    return true;
  }
  if (textInput.active) return onMouseActionTextInput(position, button);
  if (screenMode == 1) return onMouseActionSelectScenario(position, button);
  // A not-a-number timer counts as running.
  if ((gameOverScreen && gameOverScreen->isActive()) || gameOverMode >= 0 || bankruptcyTimer != 0)
    return onMouseActionStarfield(position, button);
  WindowContext context = windowContext();
  for (GameWindow* window : windowTable)
    if (window->takesPointer(position)) return window->onPointer(position, button, context);
  if (onMouseActionUI(button)) return true;
  if (mouseOverSidePanel) return true;
  Facility* facility = globalState.getCurrentFacility();
  return facility ? onMouseActionFacility(facility, button) : true;
}

bool World::onMouseDownLeft(SDL_Point position) {
  TRACE("World::onMouseDownLeft");
  return onMouseAction(position, hintLeftClick);
}

bool World::onMouseDownRight(SDL_Point position) {
  TRACE("World::onMouseDownRight");
  onMouseAction(position, hintRightClick);
  return true;
}

bool World::onMouseActionMessageBox(SDL_Point, int button) {
  TRACE("World::onMouseActionMessageBox");
  if (messageBox.closeButton.state == BUTTON_IDLE && !messageBox.closeHovered) return true;
  mouseHints.addClose(hintLeftButton, false);
  if (button != hintLeftClick) return true;
  if (assets) assets->playSoundWindowClose(true);
  messageBox.close();
  return true;
}

bool World::onMouseActionSelectScenario(SDL_Point position, int button) {
  TRACE("World::onMouseActionSelectScenario");
  if (!scenarioScreen) return true;
  const int selectorButton = button == hintLeftClick ? pointerLeft : button == hintRightClick ? pointerRight : pointerHover;
  const bool stay = scenarioScreen->onMouseAction(position, selectorButton);
  showScreenHints(mouseHints, scenarioScreen->hints);
  return stay;
}

void World::showMessageBox(const std::string& title, const std::string& text, const std::string& picture) {
  TRACE("World::showMessageBox");
  const AtlasImage* image = assets && !picture.empty() ? assets->getAtlasImage("pack.png", picture) : nullptr;
  const SDL_Point centre = camera ? SDL_Point{camera->renderWidth / 2, camera->renderHeight / 2} : SDL_Point{0, 0};
  messageBox.show(assets, centre, title, text, image);
}

bool World::shiftHeld() const { return assets && assets->shiftHeld; }

bool World::ctrlHeld() const { return assets && assets->ctrlHeld; }
