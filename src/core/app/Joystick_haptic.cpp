// A controller's rumble device: opening, effect preparation, stopping a due effect and closing.
#include "core/app/Joystick.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

#include <cstring>

// Returns at once when a device is already open, so repeated calls keep one device. With no
// joystick or a failed open, haptic stays null, and prepareHapticEffect and updateHapticEffects
// then do nothing.
void Joystick::setupHaptic() {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::setupHaptic");
  if (haptic) return;
  gAppLog << "Initializing HAPTIC interface for controller vibration for joystick #" << instance;
  gAppLog.commitLine();
  if (!joystick) return;
  haptic = SDL_HapticOpenFromJoystick(joystick);
  if (!haptic) return;
  hapticFeatures = SDL_HapticQuery(haptic);
  gAppLog.log("Supported haptic features:");
  static const struct {
    uint32_t bit;
    const char* text;
  } kFeatures[] = {{SDL_HAPTIC_SINE, "HAPTIC_SINE"},         {SDL_HAPTIC_LEFTRIGHT, "HAPTIC_LEFTRIGHT"},
                   {SDL_HAPTIC_SAWTOOTHUP, "HAPTIC_SAWTOOTHUP"}, {SDL_HAPTIC_CUSTOM, "HAPTIC_CUSTOM"},
                   {SDL_HAPTIC_CONSTANT, "HAPTIC_CONSTANT"}, {SDL_HAPTIC_SPRING, "HAPTIC_SPRING"},
                   {SDL_HAPTIC_INERTIA, "HAPTIC_INERTIA"}};
  // Only the seven listed features that the device reports are logged.
  for (const auto& f : kFeatures)
    if (hapticFeatures & f.bit) gAppLog.log(f.text);
  gAppLog << "Number of effects supported = " << SDL_HapticNumEffects(haptic)
         << ", playing simultaneously = " << SDL_HapticNumEffectsPlaying(haptic);
  gAppLog.commitLine();
  gAppLog.log("Haptic setup complete");
}

// Returns the effect length in ms (500 for kind 3, 200 otherwise), or 0 without a device or
// without left-right or sine support. With lengthOnly, nothing is sent to the device. Otherwise
// the effect is uploaded but not started here.
int Joystick::prepareHapticEffect(int kind, bool lengthOnly) {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::prepareHapticEffect");
  if (!haptic) return 0;
  int length = kind == 3 ? 500 : 200;
  SDL_HapticEffect effect;
  std::memset(&effect, 0, sizeof effect);
  float strength = static_cast<float>(vibrationStrength);
  if (hapticFeatures & SDL_HAPTIC_LEFTRIGHT) {
    float large = kind == 2 ? 0.8f : kind == 3 ? 1.0f : 0.0f;
    float small = kind == 3 ? 1.0f : 0.5f;
    effect.type = SDL_HAPTIC_LEFTRIGHT;
    effect.leftright.length = static_cast<Uint32>(length);
    // Multiplying by 327.6 maps strength 0 to 100 onto about 0 to 32760. At strength 50, kind 2
    // gives 0.8 × 327.6 × 50 = 13104 large and 0.5 × 327.6 × 50 = 8190 small.
    effect.leftright.large_magnitude = static_cast<Uint16>(large * 327.6f * strength);
    effect.leftright.small_magnitude = static_cast<Uint16>(small * 327.6f * strength);
  } else if (hapticFeatures & SDL_HAPTIC_SINE) {
    float f = kind == 2 ? 0.5f : kind == 3 ? 1.0f : 0.2f;
    effect.type = SDL_HAPTIC_SINE;
    effect.periodic.direction.type = SDL_HAPTIC_POLAR;
    // The polar direction is in hundredths of a degree, so 18000 is 180 degrees. The sine period
    // reuses the length value, while the effect itself lasts 1000 ms.
    effect.periodic.direction.dir[0] = 18000;
    effect.periodic.period = static_cast<Uint16>(length);
    effect.periodic.magnitude = static_cast<Sint16>(strength * (f * 327.6f));
    effect.periodic.length = 1000;
    effect.periodic.attack_length = kind == 3 ? 250 : 100;
    effect.periodic.fade_length = kind == 3 ? 250 : 100;
  } else {
    return 0;
  }
  if (!lengthOnly) {
    // An uploaded effect is updated in place. If the update fails, the effect is destroyed and a
    // new one is created below. effectKind changes only when the device accepted the effect.
    if (effectId >= 0) {
      if (SDL_HapticUpdateEffect(haptic, effectId, &effect) != 0) {
        SDL_HapticDestroyEffect(haptic, effectId);
        effectId = -1;
      } else {
        effectKind = kind;
      }
    }
    if (effectId == -1) {
      effectId = SDL_HapticNewEffect(haptic, &effect);
      if (effectId != -1) effectKind = kind;
    }
  }
  return length;
}

void Joystick::updateHapticEffects() {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::updateHapticEffects");
  // An effectStopTime of 0 means no stop is pending. It is reset after stopping, so the stop is
  // sent once.
  if (haptic && effectStopTime != 0 && effectId != -1 && SDL_GetTicks() > effectStopTime) {
    SDL_HapticStopEffect(haptic, effectId);
    effectStopTime = 0;
  }
}

void Joystick::closeHaptic() {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::closeHaptic");
  if (!haptic) return;
  gAppLog << "Closing HAPTIC interface for #" << instance;
  gAppLog.commitLine();
  // haptic is cleared so that a second call, such as the one from the destructor, returns early.
  SDL_HapticClose(haptic);
  haptic = nullptr;
  gAppLog.log("Closing HAPTIC interface DONE.");
}
