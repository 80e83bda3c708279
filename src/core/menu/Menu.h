// The main-menu screen: pages of items, the settings copies it shows, and the two integers the frame loop reads.
#pragma once

#include "core/KeyBindings.h"
#include "core/OwnedList.h"
#include "core/app/EventHandler.h"
#include "core/app/Joystick.h"
#include "core/menu/MenuIds.h"
#include "core/menu/MenuItem.h"
#include "core/mods/Workshop.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CachedText;
class ModLoader;

// The item list of a page as drawn (before the slide): its left edge, the value column, the widest value,
// the row height and the list's top and bottom.
struct MenuListLayout {
  int x0 = 0;
  int labelCol = 0;
  int valueW = 0;
  int lineHeight = 0;
  int top = 0;
  int bottom = 0;
  // The top of each row, then the bottom of the last.
  std::vector<int> rowTops;
};

// A page note as drawn: its laid-out text (owned by a text collection) and its rectangle; countFragments
// says whether it adds its draw count to the frame's count or 1.
struct MenuNote {
  CachedText* text = nullptr;
  SDL_Rect rect{0, 0, 0, 0};
  bool countFragments = false;
};

// The items of one menu page, owned by the page and handed out as plain pointers.
using MenuItems = OwnedList<MenuItem>;

class Menu : public EventHandler {
public:
  Menu();
  ~Menu() override;

  void init(Camera* camera, AssetManager* assets);
  MenuItem* addMenu(int page, int id, const std::string& text, const std::string& value);
  MenuItem* getMenuItem(int page, int id);
  MenuItems& getCurrentMenu();
  MenuItem* getCurrentMenuItem();
  void reset();
  int getLineHeight() const;
  int getMenuTop() const;
  // Drops a page and deletes its items.
  void dropPage(int page);

  // The pages and the texts (the full page set of the main menu).
  void addMainPage();
  void addSettingsPages();
  void addLanguagePage();
  void addGraphicsPages();
  void addResolutionPage();
  void createFixedTexts();
  ModLoader* getModLoader();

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
  void onMouseWheel(const SDL_Event& event) override;
  void onMouseMove(const SDL_Event& event) override;
  bool onMouseDownLeft(const SDL_Event& event) override;
  void onTextInput(const SDL_Event& event) override;
  bool onKeyDown(const SDL_Event& event) override;
  bool onJoyButtonDown(Joystick* joystick, int button) override;
  bool onJoyAxis(Joystick* joystick, int axis, int previous, int value) override;
  bool onJoyHat(Joystick* joystick, int hat, int previous, int value) override;
  int getCursorShape() override;

  // Input and navigation.
  bool click(int x, int y);
  bool checkMouseOverItem(int x, int y);
  void nextMenuItem(Joystick* joystick);
  void previousMenuItem(Joystick* joystick);
  // Leaves the current page for the page its last item names; false on the main page (Quit is last).
  bool exitMenu();
  void checkLeftRight(int step);
  void updateAudioChannels(int step);
  void updateAudioBuffer(int step);
  void bindKey(MenuItem* item, int keycode);
  void playMenuSound(const char* name);

  // Takes the current item: a page id opens that page, an action is performed or its code is left in
  // currentMenu for the frame loop. False: the frame loop leaves the menu (the program ends or restarts).
  bool selectMenuItem(bool byMouse = false);
  void chooseLanguage();

  // Drawing.
  int drawLogo(Camera* camera, float dt, int top);
  // Measures the current page's list on a render w wide (filling in the language percentages and wrapping
  // the upload statuses on the way).
  MenuListLayout layoutList(int w);
  // The notes of the current page and where they go on a w x h render beside or below the list (which
  // they follow while it slides). Drawing uses exactly these rectangles.
  std::vector<MenuNote> layoutPageNotes(int w, int h, const MenuListLayout& list);
  // The language page's notes: a column right of the list, and the folder note below both (or in the
  // column where the window has no room below).
  void addLanguageNotes(std::vector<MenuNote>& notes, int w, int h, const MenuListLayout& list);
  int drawPageNotes(Camera* camera, const MenuListLayout& list);
  int drawAchievements(Camera* camera, int x, int y);
  int drawAudioTest(Camera* camera, int x, int bottom);
  // Closes the audio test's device and frees its sound, when the test left them open.
  void closeAudioTest();
  // After "Transfer achievements to Steam": back on the achievements page, the item showing the outcome.
  void showAchievementsTransfer(bool stored);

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
  // The value text being typed into: an item's own text, never owned here.
  CachedText* typingTarget = nullptr;
  std::unique_ptr<CachedText> loadingText;
  std::unique_ptr<CachedText> creditsText;
  std::unique_ptr<CachedText> statsText;
  std::unique_ptr<CachedText> versionText;
  std::unique_ptr<CachedText> audioTestText;
  bool waitingForKey = false;
  bool modsFolderReady = false;
  // The page notes that name per-user folders, built when first drawn: asking for the folder touches the disk.
  std::string modsFolderNote;
  // The folder flags the note was built for (1 ready, 2 opened); -1 not built yet.
  int modsFolderNoteBuiltFor = -1;
  // The file browser was started on the mods folder (false when the opener could not run).
  bool modsFolderOpened = false;
  int currentMenu = 1;
  int currentItem = 0;
  // The pages by id; each page owns its items.
  std::map<int, MenuItems> menus;
  SDL_Rect itemsRect{0, 0, 0, 0};
  // The row tops (and the list's bottom) last drawn, and the page they belong to; the hover test uses them.
  std::vector<int> rowTops;
  int rowTopsPage = 0;
  int slideOffset = 0;
  int achievementsShown = 0;
  int achievementsFirst = 1;
  int achievementsTotal = 0;
  // The Workshop upload state of the mod upload page.
  Workshop workshop;
  // The mod list when the asset manager carries no mod loader.
  std::unique_ptr<ModLoader> ownModLoader;
  // The page the last frame drew (leaving the audio-test page closes its device).
  int lastDrawnPage = 0;
  // The audio test of this menu opened the device and has not closed it yet.
  bool audioTestOpen = false;
};

// The slot of a binding's settings key; -1 when no slot is stored under it.
int slotOfSettingKey(const std::string& settingKey);

// A point (render coordinates) on the maker logo in the bottom right corner, which opens the maker's store page.
bool inMakerLogoCorner(const Camera* camera, int x, int y);
// Where the maker logo is drawn on a w x h render.
SDL_Rect makerLogoRect(int w, int h);
// The sound page's note when the game runs without audio.
std::string audioOffText();

// The caption of a back item: the arrow and "back" in the current language.
std::string backText();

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

// Puts the process-wide animation of the menu (logo fans, background drift) back to its start.
void resetMenuAnimation();

// The sounds (relative to "audio/") the menu's first frame plays: the intro jingle and the menu theme,
// once a run; none after they played.
std::vector<std::string> menuIntroSounds(const AssetManager& assets);

// A save slot's label: (empty, "Empty save slot n") when its file is missing or deleted, else (false, the
// save's header, or "Damaged save slot n" when the file holds none).
std::pair<bool, std::string> getSaveSlotLabel(int slot);
