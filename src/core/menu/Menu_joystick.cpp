// The main menu's controllers: buttons, the hat and the sticks, with the held stick repeated by drawing.
#include "core/menu/Menu.h"

#include "core/Trace.h"

bool Menu::onJoyButtonDown(Joystick* jp, int button) {
  TRACE("Menu::onJoyButtonDown");
  if (!jp) return true;
  int code = Joystick::buttonToCode(button);
  // B goes back only on a configured pad with a nonzero B, and never from the main page.
  if (jp->isConfigured && code == jp->B && jp->B != 0 && currentMenu != MENU_PAGE_MAIN) {
    exitMenu();
    return true;
  }
  // Codes left at 0 are never matched, so an unset direction cannot catch every button.
  if (jp->UP != 0 && code == jp->UP) {
    previousMenuItem(jp);
  } else if (jp->DOWN != 0 && code == jp->DOWN) {
    nextMenuItem(jp);
  } else if (jp->LEFT != 0 && code == jp->LEFT) {
    checkLeftRight(-1);
  } else if (jp->RIGHT != 0 && code == jp->RIGHT) {
    checkLeftRight(1);
  } else if ((jp->A != 0 && code == jp->A) || (jp->A == 0 && button < 4)) {
    return selectMenuItem(false);
  } else if (jp->dpadAsButtons) {
    if (code == jp->getDPadButton(0, -1)) previousMenuItem(jp);
    else if (code == jp->getDPadButton(0, 1)) nextMenuItem(jp);
    else if (code == jp->getDPadButton(-1, 0)) checkLeftRight(-1);
    else if (code == jp->getDPadButton(1, 0)) checkLeftRight(1);
  }
  return true;
}

bool Menu::onJoyHat(Joystick* jp, int, int, int value) {
  TRACE("Menu::onJoyHat");
  // Only the four pure hat directions act; diagonals and the centred position are ignored.
  switch (value) {
    case SDL_HAT_UP: previousMenuItem(jp); break;
    case SDL_HAT_DOWN: nextMenuItem(jp); break;
    case SDL_HAT_LEFT: checkLeftRight(-1); break;
    case SDL_HAT_RIGHT: checkLeftRight(1); break;
    default: break;
  }
  return true;
}

bool Menu::onJoyAxis(Joystick* jp, int axis, int, int value) {
  TRACE("Menu::onJoyAxis");
  if (!jp) return true;
  if (jp->isConfigured) {
    // A released stick (value 0) clears stickDirection. Up and down act once per event, while left
    // and right only set stickDirection.
    if (value == 0) {
      stickDirection = 0;
      return true;
    }
    int code = Joystick::axisToCode(axis, value);
    if (code == jp->UP) previousMenuItem(jp);
    else if (code == jp->DOWN) nextMenuItem(jp);
    else if (code == jp->LEFT) stickDirection = -1;
    else if (code == jp->RIGHT) stickDirection = 1;
    return true;
  }
  // An unconfigured pad moves only up or down on any axis, horizontal ones included, by the
  // value's sign.
  if (value < 0) previousMenuItem(jp);
  else if (value > 0) nextMenuItem(jp);
  return true;
}
