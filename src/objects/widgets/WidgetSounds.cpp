// The widgets' effect sounds and text-input switch (forwarded to the sound channels when they land).
#include "objects/widgets/WidgetSounds.h"

std::function<void(WidgetSound)> widgetSoundObserver;
std::function<void(bool)> widgetTextInputObserver;

void playWidgetSound(WidgetSound sound) {
  if (widgetSoundObserver) widgetSoundObserver(sound);
}

void setWidgetTextInput(bool on) {
  if (widgetTextInputObserver) widgetTextInputObserver(on);
}
