// The switch for SDL's text-input events.
#include "core/TextInputSwitch.h"

#include "core/Trace.h"

#include <SDL.h>

bool textInputActive = false;

std::function<void(bool on)> textInputSwitch = [](bool on) {
  if (on) SDL_StartTextInput(); else SDL_StopTextInput();
};

void setTextInput(bool on) {
  TRACE("setTextInput");
  if (textInputActive && !on) {
    if (textInputSwitch) textInputSwitch(false);
    textInputActive = false;
  } else if (!textInputActive && on) {
    if (textInputSwitch) textInputSwitch(true);
    textInputActive = true;
  }
}
