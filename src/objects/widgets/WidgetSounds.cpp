// The widgets' effect sounds through the live asset manager, and the platform text-input switch.
#include "objects/widgets/WidgetSounds.h"

#include "core/TextInputSwitch.h"
#include "core/gfx/AssetManager.h"

std::function<void(WidgetSound)> widgetSoundObserver;
std::function<void(bool)> widgetTextInputObserver;

void playWidgetSound(WidgetSound sound) {
  if (widgetSoundObserver) widgetSoundObserver(sound);
  AssetManager* assets = currentAssetManager;
  if (!assets) return;
  switch (sound) {
    case WidgetSound::ButtonClick: assets->playSoundButtonClick(); break;
    case WidgetSound::ButtonCancel: assets->playSoundButtonCancel(); break;
    case WidgetSound::ButtonHover: assets->playSoundButtonHover(); break;
    case WidgetSound::ObjectPlace: assets->playSoundObjectPlace(); break;
    case WidgetSound::WindowClose: assets->playSoundWindowClose(false); break;
  }
}

void setWidgetTextInput(bool on) {
  if (widgetTextInputObserver) widgetTextInputObserver(on);
  setTextInput(on);
}
