// The in-game world: the running company, the catalogue, the held object and the in-game windows' shared state.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/Autopilot.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/GridLocation.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/phone/Phone.h"
#include "objects/software/Software.h"
#include "objects/story/Scenario.h"
#include "objects/view/HintBar.h"
#include "objects/view/HudTexts.h"
#include "objects/view/PersonInfoPanel.h"
#include "objects/view/ViewState.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/ContextMenu.h"
#include "objects/widgets/MessageBoxUI.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/windows/CoinMarketUI.h"
#include "objects/windows/MarketingUI.h"
#include "objects/windows/SettingsUI.h"
#include "objects/windows/shop/ShopWindow.h"
#include "objects/windows/facility/FacilityUI.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/skills/SkillUI.h"
#include "objects/windows/autopilot/AutopilotUI.h"
#include "objects/windows/preferences/PreferencesUI.h"
#include "objects/windows/realestate/RealEstateUI.h"
#include "objects/world/WorldWindows.h"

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
struct PlacementCheck;
class BuildPC;
class Contents;
class Cart;
struct BuildPosition;
class ScrollBar;
class ScenarioSelector;
class GameOverScreen;

class Storage;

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

// The title the World last gave its context menu (the widget keeps only its laid-out text).
struct ContextMenuTexts {
  std::string title;
};

// The built-in scenarios the new games start from (their buttons, figures and lock states).
struct ScenarioChoice {
  ScenarioSet scenarios;
};

// A short label (a money change, a notice) that rises from where it was made and goes after its duration.
struct FloatingText {
  // Made at a screen point for a text collection; the maker then sets the text.
  FloatingText(SDL_Point point, const std::string& font);
  std::string text;
  std::string font;
  float x = 0;
  float y = 0;
  float rise = -30;      // pixels moved over its life; negative is upwards
  float duration = 1.0f;  // seconds
  float age = 0;         // seconds of drawn frames since it was made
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
  // What the held object would go into (a desk, a rack, a heap) where the pointer last was; null for the bare
  // floor or a place it may not go.
  const Item* placementTarget = nullptr;
  // The phone: the first row of the window table.
  Phone phone;
  // The game-over screen's mode, set when a scenario is lost; -1 while there is no game-over screen.
  int32_t gameOverMode = -1;
  ScenarioChoice scenarioSelector;
  // The bankruptcy screen's clock: 0 while the company runs, started at 1 by "End the game".
  float bankruptcyTimer = 0;
  std::vector<FloatingText> floatingTexts;
  // The HUD: the eight window buttons, the five speeds and the nineteen layer buttons, in creation order
  // (buttons of one group stand next to each other in value order).
  std::vector<std::unique_ptr<Button>> hudButtons;
  // Set when the scenario goals window was opened from its button (its badge shows until then).
  bool goalsOpened = false;
  // The top bar's and the facility list's laid-out texts, rebuilt only when what they show changes.
  HudTexts hudTexts;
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
  // What the side panel's drawing found under the pointer (read by the panel's pointer handling).
  bool mouseOverSidePanel = false;
  Facility* hoveredFacility = nullptr;  // not owned
  FacilityListLayout facilityList;
  ScrollBar facilityListScroll;
  // Set by the held object's hover pass when it offers Shift and Ctrl placing; the frame draws the hint box.
  bool modifierHint = false;
  // The item context menu; while it draws its picture the object drawing records the parts it draws.
  ContextMenu contextMenu;
  // The employee panel shown beside the pointer for the people under the tile cursor.
  PersonInfoPanel personInfoPanel;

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
  // The world's company view of the running game: hooks the company's rules call back into.
  CompanyEventHooks eventHooks();
  // The windows in front, in the order in which they take the pointer, close on Escape and take the wheel:
  // first the front rows drawn over the window in front (the pause window, the message box, the context menu,
  // the skills window), then the windows of which the first open one is drawn, the garage last (World.cpp
  // builds it; rows not owned). The rules around the table stay the World's own lines.
  std::vector<GameWindow*> windowTable;
  // What a window is handed for one call.
  WindowContext windowContext();
  // The window in front: the first open row of the table that is not a front row (null when none is open).
  GameWindow* frontWindow() const;
  WorldWindowHost windowHost{*this};
  MessageBoxRow messageBoxRow{*this};
  ContextMenuRow contextMenuRow{*this};
  FacilityListRow facilityListRow{*this};

  // --- per frame (World_update.cpp) ---
  void update(double dt);
  // The phone's open request (windowPhone): on the screen for an event kind.
  void showPhone(int screen, int kind);
  bool autoPayBillsNow();
  void updateAlerts();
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
  // At the start of a game: asks for the secret fact the story quotes back (Latin America: the brother's
  // name) in the text entry, written straight into the company's secret; nothing without a founder elsewhere.
  void popSecretEntryBox(Camera* camera);
  // The text entry's targets that live as long as the World (the company's secret).
  LifeToken lifeToken;

  // --- mods (World_mods.cpp) ---
  bool loadMods(double date, bool match);
  bool setModLoadError(const std::string& text);

  // --- camera and tile geometry (World_camera.cpp) ---
  static int getUIpanelWidth() { return 240; }
  static SDL_Rect getTargetRect(const Camera& camera, int x, int y);
  static SDL_Rect getFacilityDrawRect(const Camera& camera, const Facility& facility);
  static void centerFacilityCamera(Camera* camera, const Facility& facility);
  // True when the item's picture drawn from origin (its tile point as the tile drawing computes it) meets rect.
  static bool itemInRect(const Camera& camera, const Item* item, int orientation, const SDL_Rect& rect, SDL_Point origin);
  // The build screen in use: the shop's while the shop shows, else the garage's while shown; null otherwise.
  BuildPC* getActiveBuild();
  void centerOnTile(int x, int y);
  // Edge scrolling by frame; edgeScroll is the setting, mouseEdge the direction from the window edge.
  static void updateFacilityCamera(Camera& camera, double dt, const Facility& facility, int edgeScroll, SDL_Point mouseEdge);
  static void adjustZoom(const Facility& facility, Camera& camera, int steps, SDL_Point mouse);
  // The tile's temperature, noise and dust as the pointer handlers show them.
  std::string getTileInfo(const Facility& facility, const Tile& tile, int x, int y) const;

  // ===== The drawing (objects/view). Each block is one concern's files. =====
  // --- frame (view/World_frame*.cpp) ---
  // The in-game screen's frame: background, facility, panels, the window in front, hints; render operations.
  int draw(Camera* camera, float dt);
  int drawBlackscreen(Camera* camera, int alpha);
  int drawBankrupt(Camera* camera, float dt);
  // The box beside the pointer that offers placing several items with Shift and Ctrl.
  int drawModifierBox(Camera* camera, SDL_Point pointer);

  // --- facility view, walls and floor (view/World_facility*.cpp, view/FacilityDraw*) ---
  int drawFacility(Camera* camera, float dt, Facility* facility);
  int drawFacilityBackground(Camera* camera, float dt, Facility* facility, Item* held, SDL_Point pointer);
  void markInstallJobs(Facility* facility, int jobType);
  int drawTileCursor(Camera* camera, Facility* facility, int x, int y);
  int drawTileCursorSection(Camera* camera, const SDL_Rect& rect, int side, bool partial);
  int drawFacilityProgressIcons(Camera* camera);
  // The facility pass with the pointer given (the frame reads it from the camera; tests pass their own).
  int drawFacility(Camera* camera, float dt, Facility* facility, SDL_Point pointer, Uint32 buttons);
  // Tile -> the people drawn on it; advances their figures by dt and marks the tiles they head to.
  void markPersonTiles(std::multimap<GridLocation, Person*>& tilePersons, Facility* facility, float dt);
  // Whether the held thing may be put down with its first tile at (x, y), and where (the placement rules).
  PlacementCheck canPlaceObject(Facility* facility, const ItemSelector& selector, int x, int y);
  // The person drawing's queued pictures and boxes, and the numbers overlay, drawn after the tiles.
  int drawOverlayQueue(Camera* camera);
  int drawLayerNumbers(Camera* camera);

  // --- objects, items on tiles, fans, people (view/World_object*.cpp, World_fans.cpp, World_person*.cpp) ---
  int drawObject(Camera* camera, Item* item, SDL_Point pos, int orientation, SDL_Color colour, int mode,
                 const InsidePerson* insidePerson);
  int drawMotherboard(Camera* camera, Item* item, const Object* type, SDL_Point topLeft, SDL_Color colour, int mode);
  int drawSlots(Camera* camera, int x, int y, Item* item, SDL_Color colour, const SDL_Point* pointer);
  int drawManipulatedObjectOnTop(Camera* camera, float dt, Shop* shop);
  int drawTileContents(Camera* camera, Item* item, Tile* tile, int orientation, int c, int r, const SDL_Rect& rect,
                       bool lit, const std::vector<Person*>& persons);
  int drawFans(Camera* camera, Item* caseItem, const Object* type, const Contents& children, SDL_Point topLeft, int orientation,
               SDL_Color colour);
  // rect: w 0 puts the picture's corner at (x, y), else it is centred in rect; t the animation time in seconds.
  int drawFan(Camera* camera, Item* fan, Item* parent, const SDL_Rect& rect, double t, SDL_Color colour, int shape);
  int drawPerson(Camera* camera, Facility* facility, Person* person, const SDL_Rect& rect, float dt, bool indoor);
  int drawPersonInfo(Camera* camera, SDL_Point pointer, Facility* facility);

  // --- top bar, side panel, facility list, HUD buttons and layers (view/World_ui*.cpp, World_hud*.cpp) ---
  int drawUI(Camera* camera, SDL_Point pointer, float dt);
  int drawFacilityList(Camera* camera, SDL_Point pointer, float dt, const SDL_Rect& panel, int y);
  // The top bar's cash and coin prices from the left edge; render operations.
  int drawTopBar(Camera* camera);
  void addLayerNumber(Facility* facility, Tile* tile, const SDL_Rect& tileRect, int x, int y);
  // The HUD buttons (view/World_hud*.cpp): built at every game start, their click actions and the layers.
  void initButtons();
  Button* initLayerButton(int group, const std::string& iconKey, const std::string& tooltip, int value);
  void onButtonSpeed(int index);
  void onButtonLayer(int group, int value, Button& button);
  // The heat, dust and noise keys: kind 1 temperature, 2 dust, 3 noise.
  void toggleLayer(int kind);
  void onButtonShop();
  void onButtonGarage();
  void onButtonCoinmarket();
  void onButtonPhone();
  void onButtonHR();
  void onButtonMarketing();
  void onButtonTarget();
  void onButtonSettings(bool playSound);
  // "Shortcut:" and the name of the key bound to the settings key (keySPEED0, keyHEAT, ...).
  std::string shortcutText(const std::string& settingsKey) const;

  // --- hint bar, floating texts, heat line, context menu, item information, challenges (view/World_hints*.cpp, World_context*.cpp) ---
  int drawMouseActions(Camera* camera, float dt);
  // The top of the hint bar's room: its lines as the last frame drew them, never lower than a one-line title's.
  int hintBarTop(const Camera& camera) const;
  int drawFloatingTexts(Camera* camera, float dt);
  int drawHeatUpdate(Camera* camera, Facility* facility);
  int drawContextMenu(Camera* camera, SDL_Point pointer, float dt);
  // The menu item's picture and information block at (x, y); y moves below them.
  int drawContextMenuItem(Camera* camera, SDL_Point pointer, int x, int& y);
  int drawContextInfo(Camera* camera, Item* item, const SDL_Rect& rect);
  // Counts the item's unfinished backlog entries by task id.
  void drawContextItemBacklog(Camera* camera, Item* item, std::map<int, int>& counts);
  int drawContextMenuMouseOverItem(Camera* camera, SDL_Point pointer, float dt, const SDL_Rect& inner);
  int drawChallenges(Camera* camera);
  // The hint bar's and the heat line's texts and the laid-out action row.
  HintBarTexts hintBar;

  // An item's picture centred in the rectangle at the camera's zoom; 0 for an item without a type.
  int drawItemInRect(Camera* camera, Item* item, const SDL_Rect& rect, int mode);
  // A left click of the game screen: the dispatch's result (false leaves the game screen).
  bool onMouseDownLeft(SDL_Point position);

  // ===== Playing: pointer, keys and controller, and what a click does. Each block is one concern's files. =====
  // Every pointer handler takes (position or the window it serves, button): button 0 is the hover pass (hints
  // only), 1 a left and 2 a right click; true when it took the event.
  // --- dispatch, HUD, end screens, text entry, message box, keys, wheel and controller (world/World_dispatch*.cpp,
  //     world/World_keys.cpp) ---
  // The one entry of every pointer event of the game screen; empties the hint bar and hands over by priority.
  bool onMouseAction(SDL_Point position, int button);
  bool onMouseDownRight(SDL_Point position);
  bool onMouseActionUI(int button);
  bool onMouseActionTextInput(SDL_Point position, int button);
  bool onMouseActionStarfield(SDL_Point position, int button);
  bool onMouseActionScrollbar(ScrollBar& bar, int button);
  bool onKeyDown(SDL_Keycode key);
  bool onControllerInput(int code);
  bool isPhoneShown() const;
  // The wheel: steps is the event's x plus y count (positive y is away from the user).
  void onMouseWheel(Camera* camera, int steps);
  // The message box in front takes every pointer event; its close and OK buttons close it.
  bool onMouseActionMessageBox(SDL_Point position, int button);
  // The new-game selection the game screen holds: its hints go to the hint bar.
  bool onMouseActionSelectScenario(SDL_Point position, int button);
  // Shows the message box with the title, the text and the picture region of "pack.png" (none when empty).
  void showMessageBox(const std::string& title, const std::string& text, const std::string& picture);
  // Shift and Ctrl as the game screen last saw them (the flags the asset manager carries).
  bool shiftHeld() const;
  bool ctrlHeld() const;
  // The text entry and the message box in front of the game (drawn by the frame, fed by the dispatch).
  TextInput textInput;
  MessageBoxUI messageBox;
  // The full screens the game screen holds (not owned; null while it holds none).
  ScenarioSelector* scenarioScreen = nullptr;
  GameOverScreen* gameOverScreen = nullptr;
  // Draws the text entry in front of everything (the frame calls it); render operations.
  int drawTextInput(Camera* camera, SDL_Point pointer, float dt);

  // --- facility view pointer handling: pick, rotate, place, floors, people (world/World_facilityPointer*.cpp) ---
  bool onMouseActionFacility(Facility* facility, int button);
  bool onMouseActionFacilityOverEmptyTile(Facility* facility, int button);
  bool onMouseActionFacilityWhileHoldingItem(Facility* facility, int button);
  // The floor-tile part of the held-object handling: true when it refused or laid a whole floor.
  bool setHeldItemMouseHints(Facility* facility, ItemSelector& selector, PlacementCheck& check, int button);
  // The persons under the pointer, or the item there, with empty hands.
  bool onMouseActionFacilityPersons(int button);
  bool onMouseActionFacilityItem(Facility* facility, int button);

  // --- placement rules and placing, skill and research gates (world/World_place*.cpp, world/World_gates.cpp) ---
  // Empty when the tile may take this floor, else the refusal; sets whether the floor and the tile are indoor.
  std::string canPlaceFloorTile(Facility* facility, int x, int y, Item* floorTile, bool& indoorFloor, bool& tileIndoor);
  // Lays the floor tile item at (x, y) as a construction order when the tile may take it: the facility owns
  // it from then on and the result is empty; else the refusal, and the caller keeps the item.
  std::string replaceFloorTile(Facility* facility, int x, int y, Item* floorTile);
  // Puts the held thing down as the check says (the caller has made sure it is allowed).
  void placeObjectIntoFacility(Facility* facility, const ItemSelector& selector, const PlacementCheck& check);
  // After a SHIFT placement: the next thing to hold. containerType: the sub type of the check's container
  // (stRack for a rack), 0 when the thing went onto the floor.
  void fetchAfterPlacingWithShift(const ItemSelector& selector, const PlacementCheck& check, int containerType);
  // Places the held thing, then copies of it from the garage into the same container until it is full.
  void fillTheRackWithCtrl(Facility* facility, const ItemSelector& selector, const PlacementCheck& check);
  // Takes from the garage an item like the given one, turned like it; null when the garage has none.
  Item* grabSimilarItemFromGarage(Item* item);
  // Sends the held thing back to the garage (or lets it go) and empties the hands.
  void dropManipulatedIntoGarage(Item* item);
  // Switches the shown facility, settling the held object first.
  void setCurrentFacility(Facility* facility, bool letGo);
  void triggerOSinstall(Facility* facility, Item* item, GridLocation position);
  // The missing-skill refusal in the hint bar; a left click also opens the skills window.
  void requireSkill(int skill, int button);
  // "SkillOK" when the person may learn or research the skill (0 stops the research), else the refusal.
  std::string tryResearch(Person* person, int skill, int apply);
  // Work seconds of the orders that placing registers.
  enum PlacingWork : int { kSetUpSeconds = 20, kConstructionSeconds = 1200 };
  // The US dollars an operating-system licence of the Windows kind costs.
  static constexpr double kWindowsLicenseUSD = 120;
  // Passes of the CTRL rack fill at most.
  static constexpr int kRackFillPasses = 1000;
  // A placement check met a stackable thing over such a floor item: the floor item goes into a new heap,
  // after everything this frame still holds of it as a floor item let go; returns the heap.
  Item* gatherIntoHeapForPlacing(Facility* facility, Item* floorItem);
  // The shelf-board detour of SHIFT placing: the type and batch to take again once the board is in.
  // Cleared when used and when Shift is released.
  struct ShelfDetour {
    std::string typeKey;  // empty: none
    int32_t batch = 0;
  };
  ShelfDetour shelfDetour;
  // SHIFT placements into racks in this run of the program (never saved); the third grants "SHIFT".
  static inline int shiftRackPlacements = 0;
  // The skill a refused left click last asked the player to learn (skillNone while none was asked).
  int requiredSkillShown = 0;

  // --- item, device, furniture menus, pick-up and sales, context menu and close button pointer handling
  //     (world/World_menu*.cpp, world/World_sell*.cpp, world/World_contextPointer.cpp) ---
  // Clears the context menu and fills it for the item (origin: an ItemOrigin); the menu shows afterwards.
  void popContextMenuForItem(Item* item, Item* parent, int origin);
  void updateContextMenuWithItem();
  bool onMouseActionContextMenu(SDL_Point position, int button);
  bool onMouseActionContextMenuWithItem(SDL_Point position, int button);
  void changePowered(Item* top, Item* target, bool on, bool withChildren);
  void popPickupItem();
  void clearRack();
  bool onContextMenuSellItem(double localAmount);
  bool onContextMenuSellMultipleFromGarage(const Object* type);
  // The per-kind builders popContextMenuForItem calls; each appends entries to the open menu.
  void popPCoptions(Item* item, Item* parent, int origin);
  void popRackOptions(Item* rack, int origin);
  void popDeskOption(Item* desk, int origin);
  void popACoptions(Item* unit);
  void popFanOptions(Item* fan);
  // Appends one fan colour radio entry and returns it (owned by the menu).
  ContextMenuItem* popFanMenu(const std::string& label, const std::string& modeKey, const std::string& currentMode);
  // The quantity entry's accept: sells up to the typed number of garage items of the type.
  void sellMultipleFromGarage(const Object* type, const std::string& quantity);

  // --- overclock, facility menus, mass mining set-up and mining targets, text-entry callbacks
  //     (world/World_overclock.cpp, world/World_facilityMenu.cpp, world/World_mining*.cpp) ---
  // row: the software screen's row (component and rig) or null; type: a component type for every such part.
  void popContextOverclock(const SoftwareRow* row, const Object* type);
  void popContextFacility(Facility* facility);
  void popContextFacilityList(Person* person);
  void removeFacility(Facility* facility);
  void showEmployees(Facility* facility);
  bool setForAllItemsInRack(int itemType, int subType, int overclockPercent, const std::function<bool(Item*)>& isAlreadySet,
                            const std::function<void(Item*)>& apply);
  // shownItem: the floor item the challenge checks count the mining cards of (null: the software screen's).
  void checkMiningChallenge(const std::string& target, const std::string& algorithm, int subType, Item* shownItem = nullptr);
  // The mining target menus of the software screen: one device's row, or every device of the object's
  // item type and sub type on the screen.
  void popContextCoin(const SoftwareRow& row);
  void popContextCoinMulti(const Object* type);
  // --- the software screen (objects/software): a row of the window table ---
  // The screen, and the life of its rows' items as the menus see them (renewed when its rows change).
  Software software;
  LifeToken softwareItemsAlive;
  // (Opened through the host's open request, windowSoftware.)
  ContextMenuTexts contextMenuTexts;
  // The phone's worn-out item walk over a tree: the last worn-out item found (null when none) and
  // whether any worn-out item is an ASIC.
  static Item* findWornOutItem(Item& root, double now, bool& asic);

private:
  // The menu's position at the pointer, its item (with the software screen's token) and the cancel entry.
  SDL_Point menuPointer() const;
  void setMenuItem(Item* item);
  void addCancelEntry();
  // A new menu: the last one closed and emptied, the picture scale and where it was opened from.
  void startMenu(int pictureScale, int origin);
  // The cancel entry, and the menu placed at the pointer.
  void finishMenuAtPointer();
  void setMenuTitle(const std::string& text);
  // The footer line under the menu, wrapped in the thin silver font.
  void setMenuFooter(const std::string& text);
  void recomputeSoftwareFacility(bool requeueTargets);

public:

  // --- the shop, garage, cart and build screens (windows/shop/ShopWindow*): the shop a row of the window
  //     table, the garage (shopWindow.garageRow) its last row ---
  ShopWindow shopWindow{globalState};

  // --- the coin market window with its coin creation window (windows/CoinMarketUI*, windows/CoinUI*): a row of
  //     the window table ---
  CoinMarketUI coinMarketUI;

  // --- the pause window (windows/SettingsUI*): the first front row of the window table ---
  // The pause window (menu, save failure, scenario complete), drawn over every other window.
  SettingsUI pauseWindow;
  // The game has a slot to save to (neither the demo room nor a game without a slot).
  bool hasSaveSlot() const { return saveSlot != 0 && saveSlot != 999; }

  // --- the marketing window (windows/MarketingUI*): a row of the window table ---
  // Opened by the HUD's marketing button at the pointer; takes every pointer event while it is open.
  MarketingUI marketingUI;

  // --- the facility window (windows/facility/FacilityUI*): a row of the window table ---
  // Opened from the facility's menu and the hardware replacement for one facility; its running task is
  // stepped by update, while the simulation waits.
  FacilityUI facilityUI;
  // The facility window's open request for the facility (nothing for a null one): the window-open sound, the
  // window growing out of at.
  void openFacilityWindow(Facility* facility, SDL_Point at);
  // What the facility window's task asks of the game screen: install times, the licence price, the
  // challenge checks of a new mining target.
  FacilityTaskHooks facilityTaskHooks();
  // --- the scenario goals window (windows/goals/): a row of the window table ---
  // Opened by the HUD's target button at the pointer; takes every pointer event while it is open.
  ScenarioGoalsUI scenarioGoalsUI;
  // --- the hiring window (windows/hiring/HRUI*): a row of the window table ---
  // Opened by the HR button, the facility's employees, people clicked in the facility and a phone alert's person.
  HRUI hrUI;
  // --- the skills and research window (windows/skills/SkillUI*): the last front row of the window table ---
  // Opens over the hiring window (filters, research targets) and on a missing skill's left click.
  SkillUI skillUI;
  // --- the real-estate, autopilot and preferences windows (windows/realestate, windows/autopilot,
  //     windows/preferences): rows of the window table ---
  // Opened by the side panel's "Add facility" button (never in the Africa scenario).
  RealEstateUI realEstateUI;
  // Opened by the side panel's "Idle autopilot" button; changes the World's autopilot choices.
  AutopilotUI autopilotUI;
  // The company's preferences and one person's name and look: for the founder at a new game (every part of
  // the look may change, no wardrobe needed), and from the hiring window (dress code, founder and company
  // settings), both through the open request windowPreferences.
  PreferencesUI preferencesUI;

private:
  void playSound(const std::string& name);
};
