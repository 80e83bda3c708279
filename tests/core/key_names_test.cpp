// Key names both ways, the default bindings, and the slots that are never stored.
#include "core/KeyBindings.h"
#include "core/KeyNames.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <set>
#include <string>

// The table must hold 236 entries in each direction. Every code must give a name that maps back to
// the same code, so equal sizes plus this round trip mean no two codes share a name.
TEST(KeyNames, TableHoldsEverySdlKeyOnceBothWays) {
  EXPECT_EQ(gKeyNameTable.codeToName.size(), 236u);
  EXPECT_EQ(gKeyNameTable.nameToCode.size(), 236u);
  for (const auto& [code, name] : gKeyNameTable.codeToName) {
    EXPECT_EQ(gKeyNameTable.getCode(name), code) << name;
    EXPECT_EQ(gKeyNameTable.getName(code), name);
  }
}

// Each pair is checked both ways, getName on the code and getCode on the name. A failing code is
// printed in hex to match how the extended codes are written.
TEST(KeyNames, NamesAndCodes) {
  struct Case { int code; const char* name; };
  const Case cases[] = {
      {0, "UNKNOWN"},           {13, "RETURN"},         {27, "ESC"},
      {8, "BCKSPC"},            {32, "SPACE"},          {34, "QUOTED"},
      {39, "QUOTE"},            {92, "\\"},             {94, "caret"},
      {96, "BQUOTE"},           {97, "A"},              {122, "Z"},
      {127, "DEL"},             {0x40000039, "CAPS"},   {0x4000004F, "ARROW RIGHT"},
      {0x40000050, "ARROW LEFT"}, {0x40000051, "ARROW DOWN"}, {0x40000052, "ARROW UP"},
      {0x4000009F, "|"},        {0x400000A2, "CREARA"}, {0x4000011A, "SLEEP"},
      {SDLK_KP_ENTER, "KPENTER"}, {SDLK_F24, "F24"},    {SDLK_RGUI, "RGUI"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gKeyNameTable.getName(c.code), c.name) << std::hex << c.code;
    EXPECT_EQ(gKeyNameTable.getCode(c.name), c.code) << c.name;
  }
  // Keys SDL2 added after the sleep key are not in the table.
  EXPECT_EQ(gKeyNameTable.getName(SDLK_APP1), "key #" + std::to_string(SDLK_APP1));
}

// A name outside the table gives 0 unless it starts exactly with "key #" followed by a number. The
// prefix is case-sensitive, "key #" alone gives 0, and a negative number such as -7 is parsed as
// written.
TEST(KeyNames, UnknownNamesAndCodes) {
  struct Case { const char* name; int code; };
  const Case cases[] = {
      {"Banana", 0}, {"key #300", 300}, {"key #x", 0}, {"a", 0}, {"key #", 0},
      {"key #-7", -7}, {"KEY #5", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(gKeyNameTable.getCode(c.name), c.code) << c.name;
  // A code outside the table comes back as "key #" plus the decimal code, negative codes included.
  // That is the same form getCode reads back.
  EXPECT_EQ(gKeyNameTable.getName(300), "key #300");
  EXPECT_EQ(gKeyNameTable.getName(-1), "key #-1");
}

// Checks the settings key and the default key name of a sample of slots, then counts unbound and
// stored slots over all kSlots.
TEST(KeyBindings, DefaultsAndStoredSlots) {
  KeyBindings b;
  struct Case { int slot; const char* key; const char* name; };
  const Case cases[] = {
      {0, "keyUP", "ARROW UP"},  {1, "keyDOWN", "ARROW DOWN"}, {2, "keyLEFT", "ARROW LEFT"},
      {3, "keyRIGHT", "ARROW RIGHT"}, {4, "keyA", "RETURN"}, {5, "keyB", "BCKSPC"},
      {24, "keySPEED0", "SPACE"}, {25, "keySPEED1", "1"},  {28, "keySPEED4", "4"},
      {29, "keyHEAT", "H"},      {30, "keyNOISE", "N"},    {31, "keyDUST", "D"},
      {32, "keySAVE", "S"},      {33, "keyFOUNDER", "R"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(keyBindingSlots[c.slot].settingsKey, c.key);
    EXPECT_EQ(gKeyNameTable.getName(b.keys[c.slot]), c.name) << c.slot;
  }
  // Slot 19 defaults to escape but has no settings key (checked below), so stored settings never
  // rebind it.
  EXPECT_EQ(b.keys[19], SDLK_ESCAPE);
  int unbound = 0, stored = 0;
  std::set<std::string> keys;
  // A slot counts as unbound when its default code is 0 and as stored when it has a settings key.
  // The set collects the keys so that a reused key would show up.
  for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
    unbound += b.keys[slot] == 0;
    if (keyBindingSlots[slot].settingsKey) {
      ++stored;
      keys.insert(keyBindingSlots[slot].settingsKey);
    }
  }
  EXPECT_EQ(unbound, 17);  // X to RBUTTON, BACK and the d-pad
  EXPECT_EQ(stored, 32);
  // Thirty-two distinct keys for thirty-two stored slots means no two slots share a settings key.
  EXPECT_EQ(keys.size(), 32u);
  EXPECT_EQ(keyBindingSlots[18].settingsKey, nullptr);
  EXPECT_EQ(keyBindingSlots[19].settingsKey, nullptr);
}
