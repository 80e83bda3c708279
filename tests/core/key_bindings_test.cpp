// Key bindings read from a settings tree: missing entries keep defaults, names and "key #" codes bind.
#include "core/KeyBindings.h"
#include "core/KeyNames.h"
#include "core/Storage.h"

#include <gtest/gtest.h>

#include <SDL.h>

TEST(KeyBindings, EmptySettingsKeepEveryDefault) {
  Storage settings;
  KeyBindings defaults, loaded;
  loaded.load(&settings);
  for (int slot = 0; slot < KeyBindings::kSlots; ++slot) EXPECT_EQ(loaded.keys[slot], defaults.keys[slot]) << slot;
  loaded.load(nullptr);
  EXPECT_EQ(loaded.keys[0], SDLK_UP);
}

TEST(KeyBindings, StoredNamesBindTheirSlots) {
  struct Case { const char* key; const char* stored; int slot; int code; };
  const Case cases[] = {
      {"keyA", "SPACE", 4, SDLK_SPACE},       // the space bar then reaches input A and the pause key
      {"keyX", "F5", 6, SDLK_F5},
      {"keyUP", "W", 0, SDLK_w},
      {"keyB", "Banana", 5, 0},              // an unknown name unbinds the slot
      {"keyY", "key #300", 7, 300},
      {"keyLB", "key #x", 8, 0},
      {"keyRB", "a", 10, 0},                 // names are case-sensitive
      {"keyDPDOWN", "ARROW DOWN", 23, SDLK_DOWN},
      {"keyFOUNDER", "F", 33, SDLK_f},
      {"keySAVE", "", 32, SDLK_s},           // an empty name keeps the slot
  };
  Storage settings;
  for (const Case& c : cases) settings.setString(c.key, c.stored);
  KeyBindings b;
  b.load(&settings);
  for (const Case& c : cases) EXPECT_EQ(b.keys[c.slot], c.code) << c.key;
  EXPECT_EQ(b.keys[24], SDLK_SPACE);
}

TEST(KeyBindings, BackAndPauseAreNeverRead) {
  Storage settings;
  for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
    if (keyBindingSlots[slot].settingsKey) settings.setString(keyBindingSlots[slot].settingsKey, "Q");
  }
  settings.setString("keyBACK", "Q");
  settings.setString("keyPAUSE", "Q");
  KeyBindings b;
  b.load(&settings);
  EXPECT_EQ(b.keys[18], 0);
  EXPECT_EQ(b.keys[19], SDLK_ESCAPE);
  EXPECT_EQ(b.keys[0], SDLK_q);
  EXPECT_EQ(b.keys[33], SDLK_q);

  // What the key screen stores is read back to the same key.
  for (int code : {int(SDLK_UP), int(SDLK_BACKSLASH), int(SDLK_KP_PLUSMINUS), 300}) {
    settings.setString("keyX", gKeyNameTable.getName(code));
    b.loadKey(6, &settings, "keyX");
    EXPECT_EQ(b.keys[6], code);
  }
}
