// The few effect sounds and the platform text-input switch the widgets use, in one place.
#pragma once

#include <functional>

enum class WidgetSound { ButtonClick, ButtonCancel, ButtonHover, ObjectPlace, WindowClose };

// Plays the sound through the live asset manager, when there is one.
void playWidgetSound(WidgetSound sound);
// Turns SDL's text-input events on or off.
void setWidgetTextInput(bool on);

// Observers for tests: see every sound asked for and every text-input switch.
extern std::function<void(WidgetSound)> gWidgetSoundObserver;
extern std::function<void(bool)> gWidgetTextInputObserver;
