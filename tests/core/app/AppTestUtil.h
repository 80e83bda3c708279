// Test helpers for the program start-up: reading the program log file and driving SDL_main with hooks.
#pragma once

#include "core/CircularLog.h"
#include "core/app/StartUp.h"

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Index of the first line at or after from that begins with prefix; -1 when none.
inline int findLine(const std::vector<std::string>& lines, const std::string& prefix, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return i;
  return -1;
}

// True when every prefix appears, each after the one before.
inline bool linesInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes,
                         std::string* missing = nullptr) {
  int at = 0;
  for (const std::string& p : prefixes) {
    int i = findLine(lines, p, at);
    if (i < 0) {
      if (missing) *missing = p;
      return false;
    }
    at = i + 1;
  }
  return true;
}

// Runs SDL_main with the given arguments and hooks; the hooks go back to the platform's afterwards.
inline int runProgram(std::vector<std::string> args, const std::function<void(Main&, RunState&)>& onMain) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  startUpHooks().onMainCreated = onMain;
  int code = SDL_main(static_cast<int>(args.size()), argv.data());
  resetStartUpHooks();
  // Back to the test program's own log file.
  gAppLog.closeFile();
  return code;
}

// The newest line of the log's ring that begins with prefix; empty when none.
inline std::string lastLogLine(const std::string& prefix) {
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i); i = gAppLog.getPreviousIndex(i)) {
    if (gAppLog.lines[i].rfind(prefix, 0) == 0) return gAppLog.lines[i];
    if (i == gAppLog.getPreviousIndex(i)) break;
  }
  return "";
}

inline void pushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

inline void pushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Attaches a virtual controller laid out like a common pad (6 axes, 15 buttons, 1 hat) that no built-in
// table knows; returns its device index, or -1 with SDL's error.
inline int attachVirtualPad(const char* name) {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 6;
  desc.nbuttons = 15;
  desc.nhats = 1;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}
