// Keyboard bindings: the slot table with its settings keys and default keys.
#include "core/KeyBindings.h"

#include "core/Trace.h"

#include <SDL.h>

// Slot by slot: the first 24 are the game inputs UP to DPDOWN, the rest the world screen's keys.
const KeyBindingSlot keyBindingSlots[KeyBindings::kSlots] = {
    {"keyUP", SDLK_UP},
    {"keyDOWN", SDLK_DOWN},
    {"keyLEFT", SDLK_LEFT},
    {"keyRIGHT", SDLK_RIGHT},
    {"keyA", SDLK_RETURN},
    {"keyB", SDLK_BACKSPACE},
    {"keyX", 0},
    {"keyY", 0},
    {"keyLB", 0},
    {"keyLT", 0},
    {"keyRB", 0},
    {"keyRT", 0},
    {"keyRSLEFT", 0},
    {"keyRSRIGHT", 0},
    {"keyRSUP", 0},
    {"keyRSDOWN", 0},
    {"keyLBUTTON", 0},
    {"keyRBUTTON", 0},
    {nullptr, 0},
    {nullptr, SDLK_ESCAPE},
    {"keyDPLEFT", 0},
    {"keyDPRIGHT", 0},
    {"keyDPUP", 0},
    {"keyDPDOWN", 0},
    {"keySPEED0", SDLK_SPACE},
    {"keySPEED1", SDLK_1},
    {"keySPEED2", SDLK_2},
    {"keySPEED3", SDLK_3},
    {"keySPEED4", SDLK_4},
    {"keyHEAT", SDLK_h},
    {"keyNOISE", SDLK_n},
    {"keyDUST", SDLK_d},
    {"keySAVE", SDLK_s},
    {"keyFOUNDER", SDLK_r},
};
KeyBindings::KeyBindings() {
  TRACE("KeyBindings::KeyBindings");
  for (int slot = 0; slot < kSlots; ++slot) keys[slot] = keyBindingSlots[slot].defaultKey;
}
