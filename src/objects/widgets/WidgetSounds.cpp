// The widgets' effect sounds through the live asset manager, and the platform text-input switch.
#include "objects/widgets/WidgetSounds.h"

#include "core/TextInputSwitch.h"
#include "core/gfx/AssetManager.h"

std::function<void(WidgetSound)> gWidgetSoundObserver;
std::function<void(bool)> gWidgetTextInputObserver;

void playWidgetSound(WidgetSound sound) {
  // The observer runs first and even when no asset manager is live, so tests see every request.
  if (gWidgetSoundObserver) gWidgetSoundObserver(sound);
  AssetManager* assets = gCurrentAssetManager;
  if (!assets) return;
  // Each sound maps to one asset-manager call; with no manager, only the observer heard it.
  switch (sound) {
    case WidgetSound::ButtonClick: assets->playSoundButtonClick(); break;
    case WidgetSound::ButtonCancel: assets->playSoundButtonCancel(); break;
    case WidgetSound::ButtonHover: assets->playSoundButtonHover(); break;
    case WidgetSound::ObjectPlace: assets->playSoundObjectPlace(); break;
    case WidgetSound::WindowClose: assets->playSoundWindowClose(false); break;
  }
}

void setWidgetTextInput(bool on) {
  // The observer is told before the platform switch changes.
  if (gWidgetTextInputObserver) gWidgetTextInputObserver(on);
  setTextInput(on);
}
