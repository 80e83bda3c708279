// The switch for SDL's text-input events.
#include "core/TextInputSwitch.h"

#include "core/Trace.h"

#include <SDL.h>

// Set only by setTextInput, whether or not a switch is installed.
bool gTextInputActive = false;

std::function<void(bool on)> gTextInputSwitch = [](bool on) {
  if (on) SDL_StartTextInput(); else SDL_StopTextInput();
};

void setTextInput(bool on) {
  TRACE("setTextInput");
  // Acts only on a change, so repeated calls with the same value never call the switch again.
  if (gTextInputActive && !on) {
    if (gTextInputSwitch) gTextInputSwitch(false);
    gTextInputActive = false;
  } else if (!gTextInputActive && on) {
    if (gTextInputSwitch) gTextInputSwitch(true);
    gTextInputActive = true;
  }
}
