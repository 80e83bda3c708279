// Program start-up: the log, Steam, SDL, the configuration cycle (settings, audio, window, assets, Main) and shut-down.
#pragma once

#include "core/app/Joystick.h"

#include <SDL.h>

#include <functional>
#include <string>

class AchievementManager;
class AssetManager;
class Main;
class Prefetch;
class Storage;

struct WindowSetup {
  Storage* settings = nullptr;
  int windowW = 1280;
  int windowH = 720;
  bool vsync = true;
  bool fullscreenAutodetect = false;
  bool fullscreen = false;
  bool fullscreenModified = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// What lives for the whole run, across configuration cycles.
struct RunState {
  bool safeMode = false;
  AchievementManager* achievements = nullptr;
  std::string steamLanguage;
  int steamState = 0;  // 3: started
  JoystickTable* joysticks = nullptr;
  bool quit = false;
  int cycles = 0;
  // Decodes the program entry started ahead of the first cycle; each cycle clears it when it ends.
  Prefetch* prefetch = nullptr;
  // The coins' history (for the game screen's market) is read ahead once per process, after the first menu
  // frame was presented.
  bool coinDataReadAhead = false;
};

// The platform calls the start-up makes, replaceable so tests can make each of them fail.
struct StartUpHooks {
  std::function<SDL_Window*(const char* title, int x, int y, int w, int h, Uint32 flags)> createWindow;
  std::function<SDL_Renderer*(SDL_Window* window, int index, Uint32 flags)> createRenderer;
  std::function<int(int frequency, Uint16 format, int channels, int chunkSize)> openAudio;
  std::function<int(int channels)> allocateChannels;
  std::function<bool(SDL_DisplayMode* mode)> desktopMode;
  std::function<void(const char* title, const char* text)> showError;
  // Called with each cycle's Main before it runs (tests drive the frames through it).
  std::function<void(Main& main, RunState& run)> onMainCreated;
};

StartUpHooks& startUpHooks();
// Puts back the platform's own calls.
void resetStartUpHooks();

bool logCommandLine(int argc, char** argv);
int initSteam(AchievementManager* achievements, std::string& steamLanguage);
bool initSDL();
void printSDLVersion();
int setupAudio(Storage* settings, bool audioWanted, int& channels);
void detectWindowSize(WindowSetup& setup, Storage* settings);
void autodetectFullscreen(WindowSetup& setup);
bool createWindow(WindowSetup& setup);
bool createRenderer(WindowSetup& setup);
void listRenderers(WindowSetup& setup);
void chooseLanguage(Storage* settings, AchievementManager* achievements, JoystickTable* joysticks,
                    const std::string& steamLanguage);
// The language code for the Steam client's language name (empty: the base language).
std::string languageForSteam(const std::string& steamLanguage);
// The atlas page (relative to "gfx/") the loading screen draws its logo from.
extern const char* const kLoadingScreenPage;
bool showLoadingScreen(WindowSetup& setup, AssetManager* assets);
// One configuration cycle; returns -1 to go on with the run, else the process exit code.
int runConfigurationCycle(RunState& run);
void shutDown(RunState& run);

extern "C" int SDL_main(int argc, char** argv);
