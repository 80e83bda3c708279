// The in-game world: the running company, the catalogue, the held object and the in-game windows' shared state.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/GridLocation.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/story/Scenario.h"
#include "objects/view/ViewState.h"
#include "objects/world/MusicPlaylist.h"

class AssetManager;
class Camera;
class Facility;
class Item;
class Tile;
class KeyBindings;
class ModLoader;
struct LoadProgress;
class PhoneMessage;
struct PendingSave;
class Object;
class Person;
class Shop;
class Storage;

// What the autopilot window chose: muted phone events, the bills rule and the pop-out option. Not saved.
struct AutopilotChoices {
  std::set<int32_t> mutedAlertKinds;  // PhoneEventKind 1 to 9
  int32_t autopilotBills = 0;         // 0 off, 1 pay from cash, 2 also sell coins
  bool phonePopOut = true;            // false: muted kinds leave the phone closed
};

// The manual and the automatic save's message states: 0 idle, 2 save on the next drawn frame,
// (0, 1] success fading, [-1, 0) failure fading.
struct SaveMessages {
  float saveMessageTimer = 0;
  float autosaveMessageTimer = 0;
};

// The speeds to come back to after the pause window and the phone.
struct RememberedSpeeds {
  int32_t speedBeforePause = 1;
  int32_t speedBeforePhone = 1;
};

// The five simulation speeds, by speed button index.
constexpr double kGameSpeeds[5] = {0, 1, 60, 3600, 28800};

// Until the HUD buttons are built: which speed button is pressed, and the flags the HUD keeps.
struct HudState {
  int pressedSpeed = 1;
  bool goalsOpened = false;
  float bankruptcyTimer = 0;
};

// Until the phone is built: whether it shows, on which screen, its unread alerts, its contact and songs.
struct PhoneState {
  bool visible = false;
  int screen = 0;  // 2 news, 3 contacts, 4 bills, 5 alerts, 6 messages, 7 home
  int unreadAlerts = 0;
  PhoneContact* currentContact = nullptr;  // not owned
  MusicPlaylist playlist;
};

// Until the pause window and the message box are built: whether they show and what they say.
struct OpenWindows {
  bool pauseVisible = false;
  bool scenarioCompleteForm = false;
  bool messageBoxVisible = false;
  std::string messageTitle;
  std::string messageText;
  std::string messageImage;
  bool appearanceEditorVisible = false;
  int gameOverMode = -1;  // -1 no game-over screen
};

// The built-in scenarios the new games start from (their buttons, figures and lock states).
struct ScenarioChoice {
  ScenarioSet scenarios;
};

// A text that rises and fades where money changed hands.
struct FloatingText {
  std::string text;
  std::string font;
  float x = 0;
  float y = 0;
  float rise = 0;
  float duration = 0;
  float age = 0;
};

class World {
public:
  // seed 0 seeds the company's random engine from the clock (the game); tests give a fixed one.
  explicit World(uint32_t seed = 0);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- members, in construction order ---
  AutopilotChoices autopilot;
  int32_t screenMode = 0;  // 0 the facility view, 1 the scenario selection
  int32_t saveSlot = 999;  // 1.. a slot file, -1 the autosave, 0 the demo room, 999 none
  SaveMessages saveMessages;
  AssetManager* assets = nullptr;  // not owned; null in headless tests
  KeyBindings* keys = nullptr;     // not owned
  Camera* camera = nullptr;        // not owned; null in headless tests
  GlobalState globalState;
  ObjectRegistry registry;
  ManipulatedObject manipulatedObject;
  PhoneState phone;
  OpenWindows windows;
  ScenarioChoice scenarioSelector;
  HudState hud;
  std::vector<FloatingText> floatingTexts;
  RememberedSpeeds speeds;
  // Real seconds of drawn frames (the game screen adds each frame's time).
  double realTime = 0;
  // Achievements go here (the game screen hands them to the achievement manager; tests count).
  std::function<bool(const std::string& code)> achieve;
  // What the scenario buttons ask about held achievements (set by the game screen before init).
  AchievementQueries achievementQueries;
  // The autosave frequency setting when the world runs without an asset manager (tests).
  int autosaveFrequencyForTests = 1;
  // The mod loader when the world runs without an asset manager (tests); not owned.
  ModLoader* modLoaderForTests = nullptr;
  // Quit request seen while a load runs (the loading screen returns false): the program ends after it.
  bool quitRequested = false;
  // The autosave being written to disk by a worker thread after its tree was built (World_save.cpp);
  // null when none is.
  std::unique_ptr<PendingSave> pendingSave;
  // The drawing's state (objects/view): layer choices, the facility pass's marks, the hint bar's words.
  DisplayLayers displayLayers;
  FacilityFrame facilityFrame;
  MouseActionHints mouseHints;

  // --- start and windows (World.cpp) ---
  // Prepares the world for a game: catalogue, windows and flags.
  void init(AssetManager* assets, KeyBindings* keys);
  void resetUI();
  // The Escape action: false leaves the game screen.
  bool esc();
  bool closeScreens();
  // Asked when the window closes: true lets the program quit at once.
  bool closeGame();
  void resume(int speed);
  void onButtonSpeed(int index);
  void onButtonSettings(bool playSound);
  // The world's company view of the running game: hooks the company's rules call back into.
  CompanyEventHooks eventHooks();

  // --- per frame (World_update.cpp) ---
  void update(double dt);
  void showPhone(int screen, int kind);
  bool autoPayBillsNow();
  void updateAlerts();
  void updateContacts();
  void setChallengeHooks();

  // --- periodic events (World_events.cpp) ---
  void updateTechnologies();
  void updateShop();
  void updateCoins();
  void updatePrison();
  void updateLatinAmerica(const GameTime& before);
  void unlockShopItem(const std::string& typeKey);
  void arrestPlayer(int reason, double duration, const std::string& text);
  Facility* getJail();

  // --- save and load (World_save.cpp) ---
  void quickSave();
  bool save(bool autosave);
  // Performs a requested save and returns the render calls of its message (0 when idle).
  int saveWithMessage(Camera* camera, float dt, float& timer, bool autosave);
  void load(int slot, LoadProgress* progress);
  // Waits for an autosave whose file a worker thread still writes, logs its result and forgets it; false
  // when that write failed (true when there was none).
  bool finishSaving();
  // The save tree of the running game for the slot or the autosave file (its path set); null, logged, when
  // this game may not be saved.
  std::unique_ptr<Storage> buildSaveTree(bool autosave, std::string& path);
  // Builds the autosave's tree and its bytes now and leaves the file to a worker thread; false when refused.
  bool startAutosave();
  // True when the company holds no game because a load failed (the view shows the failure text).
  bool hasLoadFailure() const { return !globalState.loadError.empty(); }

  // --- new game (World_newgame.cpp) ---
  // customFounderSkills: the founders' skills of a custom (free-play) scenario, chosen in the editor.
  void startNewScenario(const ScenarioButton& scenario, const std::set<int>& customFounderSkills = {});
  Facility* createStartFacility(GridLocation& startPoint, int founderNumber);
  void createDemoRoom(Camera* camera);
  Item* setupObject(Facility* facility, const std::string& typeKey, int orientation, int x, int y, int height);
  // A bought item (owned by the caller), not placed anywhere.
  std::unique_ptr<Item> setupComponent(const std::string& typeKey, int orientation, int x, int y, int height);
  std::unique_ptr<Item> setupPC();

  // --- money, news and story hooks (World_money.cpp) ---
  void addMoney(double amount);
  NewsItem& addNewsItem(double time, const std::string& title, const std::string& text, int kind);
  void processSpecialPhoneMessage(const PhoneMessage& message);

  // --- mods (World_mods.cpp) ---
  bool loadMods(double date, bool match);
  bool setModLoadError(const std::string& text);

  // --- camera and tile geometry (World_camera.cpp) ---
  static int getUIpanelWidth() { return 240; }
  static SDL_Rect getTargetRect(const Camera& camera, int x, int y);
  static SDL_Rect getFacilityDrawRect(const Camera& camera, const Facility& facility);
  static void centerFacilityCamera(Camera* camera, const Facility& facility);
  void centerOnTile(int x, int y);
  // Edge scrolling by frame; edgeScroll is the setting, mouseEdge the direction from the window edge.
  static void updateFacilityCamera(Camera& camera, double dt, const Facility& facility, int edgeScroll, SDL_Point mouseEdge);
  static void adjustZoom(const Facility& facility, Camera& camera, int steps, SDL_Point mouse);
  // The tile's temperature, noise and dust as the pointer handlers show them.
  std::string getTileInfo(const Facility& facility, const Tile& tile, int x, int y) const;

  // --- drawing what exists so far (World_draw.cpp) ---
  int draw(Camera* camera, float dt);

  // ===== The drawing (objects/view). Each block is one concern's files. =====
  // --- frame (view/World_frame*.cpp) ---
  int drawBlackscreen(Camera* camera, int alpha);
  int drawBankrupt(Camera* camera, float dt);

  // --- facility view, walls and floor (view/World_facility*.cpp, view/FacilityDraw*) ---
  int drawFacility(Camera* camera, float dt, Facility* facility);
  int drawFacilityBackground(Camera* camera, float dt, Facility* facility, Item* held, SDL_Point pointer);
  void markInstallJobs(Facility* facility, int jobType);
  int drawTileCursor(Camera* camera, Facility* facility, int x, int y);
  int drawTileCursorSection(Camera* camera, const SDL_Rect& rect, int side, bool partial);
  int drawFacilityProgressIcons(Camera* camera);

  // --- objects, items on tiles, fans, people (view/World_object*.cpp, World_fans.cpp, World_person*.cpp) ---
  int drawObject(Camera* camera, Item* item, SDL_Point pos, int orientation, SDL_Color colour, int mode,
                 const InsidePerson* insidePerson);
  int drawMotherboard(Camera* camera, Item* item, const Object* type, SDL_Point topLeft, SDL_Color colour, int mode);
  int drawSlots(Camera* camera, int x, int y, Item* item, SDL_Color colour, const SDL_Point* pointer);
  int drawManipulatedObjectOnTop(Camera* camera, float dt, Shop* shop);
  int drawTileContents(Camera* camera, Item* item, Tile* tile, int orientation, int c, int r, const SDL_Rect& rect,
                       bool lit, const std::vector<Person*>& persons);
  int drawPerson(Camera* camera, Facility* facility, Person* person, const SDL_Rect& rect, float dt, bool indoor);
  int drawPersonInfo(Camera* camera, SDL_Point pointer, Facility* facility);

  // --- top bar, side panel, facility list, HUD buttons and layers (view/World_ui*.cpp, World_hud*.cpp) ---
  int drawUI(Camera* camera, SDL_Point pointer, float dt);
  int drawFacilityList(Camera* camera, SDL_Point pointer, float dt, const SDL_Rect& panel, int y);
  void addLayerNumber(Facility* facility, Tile* tile, const SDL_Rect& tileRect, int x, int y);

  // --- hint bar, floating texts, heat line, context menu, item information, challenges (view/World_hints*.cpp, World_context*.cpp) ---
  int drawMouseActions(Camera* camera, float dt);
  int drawFloatingTexts(Camera* camera, float dt);
  int drawHeatUpdate(Camera* camera, Facility* facility);
  int drawContextMenu(Camera* camera, SDL_Point pointer, float dt);
  int drawChallenges(Camera* camera);

  // --- the shop, garage, cart and build screens (view/World_shop*.cpp) ---
  int drawShop(Camera* camera, Shop* shop, float dt);
  bool onMouseDownLeft(SDL_Point position);
  // Until the pause window is built: "Save and exit" (true keeps the game screen: the save failed).
  bool saveAndExit();

private:
  void playSound(const std::string& name);
};
