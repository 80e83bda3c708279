// Key names: SDL keycodes to short display names and back, one process-wide table.
#pragma once

#include <map>
#include <string>

class KeyNames {
public:
  // Fills both maps with the 236 keycodes SDL2 names.
  KeyNames();

  // The keycode of a name; for an unknown name of the form "key #" + number, that number; else 0.
  int getCode(const std::string& name) const;
  // The name of a keycode; "key #" + the keycode for one without a name.
  std::string getName(int code) const;

  std::map<int, std::string> codeToName;
  std::map<std::string, int> nameToCode;
};

extern KeyNames gKeyNameTable;
