// The game screen's windows: what every row of the World's window table answers, the context a window is
// handed for one call, and the few things a window may ask of the game screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "objects/company/CompanyEvents.h"
#include "objects/company/SkillChoice.h"
#include "objects/shop/HardwareReplacement.h"

class AssetManager;
class Camera;
class Facility;
class GlobalState;
class Item;
class Object;
class Person;
class ManipulatedObject;
class ScrollBar;
class TextInput;
struct MouseActionHints;
struct SoftwareRow;
// Where a menu's item lives (objects/items/Item.h).
enum ItemOrigin : int;

// What a window may ask the game screen to open, and what each shows (the request's fields it reads).
enum WindowId : int {
  windowShop = 0,            // the shop
  windowGarage = 1,          // the garage
  windowCoinMarket = 2,      // the coin market
  windowPause = 3,           // the pause window at at, the running speed remembered and the game paused (quiet:
                             // without the window-open sound)
  windowBankruptcy = 4,      // the end screen of a player who gave up
  windowFacility = 5,        // the facility window of facility (null: the one shown), growing out of at
  windowSkills = 6,          // the skills window over the window in front: skillMode, requiredId (0 none),
                             // person (whose research target is chosen; null none or every listed person)
  windowPreferences = 7,     // the preferences window for person, growing out of at (an employee's dress code,
                             // the founder's company settings; newGame: the founder at a new game)
  windowPerson = 8,          // an alert's person: every screen closed, the hiring window showing person
  windowItem = 9,            // an alert's item of facility: every screen closed, the facility centred on it and
                             // its software screen or its menu (or that of its worn-out part) opened
  windowFacilityView = 10,   // facility shown (the held object settled first) with the camera centred on it
  windowItemMenu = 11,       // the context menu of item (in parent) from origin; at the point when placed
  windowDeviceMenu = 12,     // a device menu of the software screen: deviceMenu of row, or, without a row, of
                             // every device of type on the screen
  windowRelocationMenu = 13, // an employee's relocation menu: the company's other facilities for person
  windowHiring = 14,         // the hiring window with every employee, growing out of at
  windowMarketing = 15,      // the marketing window, growing out of at
  windowGoals = 16,          // the scenario goals window, growing out of at
  windowRealEstate = 17,     // the real-estate market, growing out of at
  windowAutopilot = 18,      // the autopilot window, growing out of at
  windowPhone = 19,          // the phone on phoneScreen for a phoneEvent kind (a muted kind shows the phone only
                             // while the autopilot lets it pop out, and leaves its screen)
  windowSoftware = 20,       // the software screen of item (a PC, a rack or a desk holding a PC; in parent), its
                             // menu to come back at at
  windowEmployees = 21,      // the hiring window growing out of at with persons only (none when it is empty), the
                             // first selected
};

// The menus the software screen opens for its devices: overclocking and the mining target.
enum DeviceMenu : int { deviceMenuOverclock = 0, deviceMenuMiningTarget = 1 };

// A request to open a window: which one, the point it grows out of and what it shows (see WindowId).
struct OpenRequest {
  WindowId window = windowShop;
  SDL_Point at{0, 0};
  Person* person = nullptr;
  Facility* facility = nullptr;
  Item* item = nullptr;
  Item* parent = nullptr;
  ItemOrigin origin{};  // originStorage
  // A menu shows at the point (where it stood before a window opened from it), not where the game places it.
  bool placed = false;
  SkillUIMode skillMode = skillModeHidden;
  int requiredId = 0;
  DeviceMenu deviceMenu = deviceMenuOverclock;
  const SoftwareRow* row = nullptr;
  const Object* type = nullptr;
  bool quiet = false;
  bool newGame = false;
  std::vector<Person*> persons{};
  int phoneScreen = 0;
  int phoneEvent = 0;
};

// Whose remembered speed comes back.
enum ResumeFrom : int { resumeFromPause = 0, resumeFromPhone = 1 };

// The pause window's saves: "Save game" now, and the save before leaving.
enum SaveMoment : int { saveNow = 0, saveBeforeLeaving = 1 };

// What only the game screen can do for a window: these verbs, no others.
class WindowHost {
public:
  virtual ~WindowHost() = default;
  // Opens a window, a menu or a view of the game screen (every window reaches another by this one route).
  virtual void open(const OpenRequest& request) = 0;
  // Closes every window, the phone and the context menu; true.
  virtual bool closeScreens() = 0;
  // A label rising from the point in the text collection.
  virtual void floatingText(SDL_Point at, const std::string& text, const std::string& font) = 0;
  // The missing-skill refusal in the hint bar; a left click also opens the skills window.
  virtual void requireSkill(int skill, int button) = 0;
  // "SkillOK" when the person may research the id now (0 stops the research), else the refusal; apply carries an
  // allowed choice out.
  virtual std::string tryResearch(Person* person, int skill, bool apply) = 0;
  // Goes back to the speed that ran before the pause window or the phone opened.
  virtual void resumeSpeed(ResumeFrom from) = 0;
  // Runs the game at one of the five speeds (a speed button's index); the speed buttons follow.
  virtual void setSpeed(int index) = 0;
  // Saves now, or before leaving: then the slot whose save failed (0 when it was saved or the game has no
  // slot to save to).
  virtual int save(SaveMoment moment) = 0;
  // What the pointer holds (an object of the facility, the garage, the shop or a rig's part).
  virtual ManipulatedObject& heldObject() = 0;
  // The held object back into the garage (it leaves the facility or the rig it came from); with turn it is
  // turned instead, as the garage's right click does.
  virtual void storeHeldObject(bool turn) = 0;
  // The game screen's object drawing: an item's picture fitted into the box as the lists show it, and
  // the slots of a case or a motherboard at (x, y) with the build screen's hit-test at the pointer; render
  // operations.
  virtual int drawItemPicture(Camera* camera, Item* item, const SDL_Rect& box) = 0;
  virtual int drawItemSlots(Camera* camera, int x, int y, Item* item, SDL_Point pointer) = 0;
  // What a bulk hardware replacement works on, with the game screen's part (the registry, letting go of a sold
  // item, the floor-tile check).
  virtual ReplacementContext replacementContext() = 0;
};

// What the World hands a window for one call: the running company, the assets (null in headless tests), the
// hint bar, the text entry, the company's event hooks, the host and the real time.
struct WindowContext {
  GlobalState& company;
  AssetManager* assets;
  MouseActionHints& hints;
  TextInput& textInput;
  CompanyEventHooks hooks;
  WindowHost& host;
  // Real seconds of drawn frames (what animates in real time, whatever the game's speed).
  double realTime;
};

// One row of the World's window table. The World asks the rows in table order: the first that takes the pointer
// gets the event, the first open row closes on Escape, the first that uses the wheel has it. The front rows
// (those drawn over the window in front) come first and every open one is drawn; of the other rows only the
// first open one is drawn, the window in front.
class GameWindow {
public:
  virtual ~GameWindow() = default;
  virtual bool isOpen() const = 0;
  // A front row: drawn over the window in front, not in its place.
  virtual bool drawnOverFront() const { return false; }
  // Whether the pointer event at the point is this window's (an open modal window takes every point).
  virtual bool takesPointer(SDL_Point) const { return isOpen(); }
  // The window in front with its own dimming layer; render operations.
  virtual int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) = 0;
  // A pointer event (button 0 the hover pass, 1 a left and 2 a right click); true when taken.
  virtual bool onPointer(SDL_Point position, int button, WindowContext& context) = 0;
  // Escape while the window is open; false leaves the game screen.
  virtual bool onEscape(WindowContext& context) = 0;
  // The wheel (steps as counted, pixels at the player's wheel speed); true when this window used it.
  virtual bool onWheel(int, int, WindowContext&) { return false; }
  // Closed by the game screen's "close every screen".
  virtual void closeForScreens() = 0;
  // Closed and emptied for a new game.
  virtual void resetForNewGame() = 0;
};

// A row that takes the wheel alone, for a list that another row or the side panel draws: never open, it draws
// nothing, takes no point and no Escape, and has nothing to close.
class WheelOnlyRow : public GameWindow {
public:
  bool isOpen() const override { return false; }
  bool takesPointer(SDL_Point) const override { return false; }
  int drawInFront(Camera*, SDL_Point, float, WindowContext&) override { return 0; }
  bool onPointer(SDL_Point, int, WindowContext&) override { return false; }
  bool onEscape(WindowContext&) override { return false; }
  bool onWheel(int steps, int pixels, WindowContext& context) override = 0;
  void closeForScreens() override {}
  void resetForNewGame() override {}
};

// The dimming layer behind a window in front (alpha 0 to 255); 1 without a camera, as the World counts it.
int dimBehindWindow(Camera* camera, AssetManager* assets, int alpha);

// The usual drawing of a framed window in front: the dimming layer (with the game screen's assets), the window's
// prepare, its zooming panel and, once the zoom has ended, its content and, when closable, its close button.
template <class Window>
int drawFramedWindow(Window& window, Camera* view, SDL_Point pointer, float dt, AssetManager* screenAssets, int dim,
                     bool closable = true) {
  int ops = dimBehindWindow(view, screenAssets, dim);
  window.prepare(view, pointer, dt);
  ops += window.drawMainPanel();
  if (window.contentShown()) {
    ops += window.draw();
    if (closable) ops += window.drawCloseButton();
  }
  return ops;
}

// How a close button's left click sounds: the window-close sound plain or after the button click, or the
// window plays its own in its closing.
enum CloseSound : int { closeSoundPlain = 0, closeSoundWithClick = 1, closeSoundOwn = 2 };

// A window's close button: while hovered it offers "Close" in the hint bar and a left click plays the sound
// and closes; false (nothing done) while the button is not hovered.
bool takeCloseButton(bool hovered, int button, MouseActionHints& hints, AssetManager* assets, int sound,
                     const std::function<void()>& close);

// A list's scroll bar under the pointer: "Browse" with the wheel and with click and drag, and a left click grabs
// the bar; true (the list's window takes the event either way).
bool offerScrollBar(ScrollBar& bar, int button, MouseActionHints& hints);

// A volume or value slider under the pointer: "Change value, click and drag", and a left click grabs the knob;
// true (the slider's window takes the event either way).
bool offerSlider(ScrollBar& bar, int button, MouseActionHints& hints);
