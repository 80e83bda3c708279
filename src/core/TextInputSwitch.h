// The switch for SDL's text-input events: started and stopped only on a change.
#pragma once

#include <functional>

// Whether text-input events are switched on.
extern bool gTextInputActive;
// What turns the events on or off (SDL_StartTextInput / SDL_StopTextInput); tests may replace it.
extern std::function<void(bool on)> gTextInputSwitch;

void setTextInput(bool on);
