// The main-menu screen: pages of items, the settings copies it shows, and the two integers the frame loop reads.
#pragma once

#include "core/KeyBindings.h"
#include "core/app/EventHandler.h"
#include "core/app/Joystick.h"
#include "core/menu/MenuItem.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CachedText;

// Action codes the frame loop acts on (page ids no page uses).
enum MenuAction : int {
  MENU_ACTION_DEMO_ROOM = 5,
  MENU_ACTION_NEW_GAME = 8,
  MENU_ACTION_LOAD_SLOT = 9,
  MENU_ACTION_DELETE_SLOT = 10,
  MENU_ACTION_LOAD_AUTOSAVE = 11,
  MENU_ACTION_DELETE_AUTOSAVE = 12,
  MENU_ACTION_APPLY_TEXT_SIZE = 29,
  MENU_ACTION_APPLY_AUDIO = 43,
  MENU_ACTION_APPLY_WINDOW = 59,
  MENU_ACTION_APPLY_GRAPHICS = 64,
  MENU_ACTION_STORE_ACHIEVEMENTS = 68,
  MENU_ACTION_CHOOSE_LANGUAGE = 81,
};

class Menu : public EventHandler {
public:
  Menu();
  ~Menu() override;

  void init(Camera* camera, AssetManager* assets);
  MenuItem* addMenu(int page, int id, const std::string& text, const std::string& value);
  MenuItem* getMenuItem(int page, int id);
  std::vector<MenuItem*>& getCurrentMenu();
  MenuItem* getCurrentMenuItem();
  void reset();
  int getLineHeight() const;
  int getMenuTop() const;
  // Drops a page and deletes its items.
  void dropPage(int page);

  void updateMenu();
  void updateSaveSlots();
  void updateJoystickMenu(JoystickTable* joysticks);
  int drawLoadingText(Camera* camera);

  // Option value names (on the asset manager's game settings) and the live setters.
  std::string getAutosaveFrequency() const;
  std::string getPhoneDelay() const;
  void updateMusicVolume(int step);
  void updateSfxVolume(int step);
  void updateAudioFrequency(int step);
  void updateWheelSpeed(int step);
  void updateEdgeScroll(int step);
  void updateWindowWidth(int step);
  void updateWindowHeight(int step);

  // Screen operations.
  void setFocus(bool gains) override;
  unsigned draw(Camera* camera, float dt) override;
  void onMouseMove(const SDL_Event& event) override;
  bool onMouseDownLeft(const SDL_Event& event) override;
  bool onKeyDown(const SDL_Event& event) override;
  bool onJoyButtonDown(Joystick* joystick, int button) override;
  bool onJoyAxis(Joystick* joystick, int axis, int previous, int value) override;
  bool onJoyHat(Joystick* joystick, int hat, int previous, int value) override;
  int getCursorShape() override;
  // Takes the current item: a page id opens that page, an action code is left for the frame loop.
  void selectMenuItem();
  // Leaves the current page (Escape); false on the main page, which ends the program.
  bool exitMenu();
  void moveSelection(int delta);

  Camera* camera = nullptr;
  AssetManager* assets = nullptr;
  KeyBindings keys;
  int windowW = 1280;
  int windowH = 720;
  bool windowBorder = false;
  bool fullscreen = false;
  bool autoPause = true;
  int showFPS = 2;
  int fontScale = 100;
  bool showTimer = false;
  bool vsync = true;
  bool antiAliasing = true;
  bool pixelPerfect = true;
  int musicVolume = 100;
  int sfxVolume = 100;
  int audioChannels = 16;
  int audioFreq = 48000;
  int audioBuffer = 2048;
  bool typing = false;
  std::string typedText;
  CachedText* typingTarget = nullptr;
  CachedText* loadingText = nullptr;
  CachedText* creditsText = nullptr;
  CachedText* statsText = nullptr;
  CachedText* versionText = nullptr;
  CachedText* audioTestText = nullptr;
  bool waitingForKey = false;
  bool modsFolderReady = false;
  int currentMenu = 1;
  int currentItem = 0;
  std::map<int, std::vector<MenuItem*>> menus;
  SDL_Rect itemsRect{0, 0, 0, 0};
  int slideOffset = 0;
  int achievementsShown = 0;
  int achievementsFirst = 1;
  int achievementsTotal = 0;
};

// The source rectangle of an arrow in "directions.png".
SDL_Rect getDirectionRect(const std::string& direction);

// Option value names.
std::string getCursorSizeName(int size);
std::string getFPSsettingName(int mode);
std::string getFontSizeName(int percent);

// The lists the live setters step through.
extern const std::vector<int> kAudioFrequencies;
extern const std::vector<int> kWindowWidths;
extern const std::vector<int> kWindowHeights;

// A save slot's label: (empty, "Empty save slot n") or (false, the save's header).
std::pair<bool, std::string> getSaveSlotLabel(int slot);
