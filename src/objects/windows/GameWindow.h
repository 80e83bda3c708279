// The game screen's windows: what every row of the World's window table answers, the context a window is
// handed for one call, and the few things a window may ask of the game screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "objects/company/CompanyEvents.h"

class AssetManager;
class Camera;
class Facility;
class GlobalState;
class Item;
class Person;
class ScrollBar;
class TextInput;
struct MouseActionHints;

// The windows another window may ask the game screen to open.
enum WindowId : int { windowShop = 0, windowGarage = 1, windowCoinMarket = 2, windowPause = 3 };

// Whose remembered speed comes back.
enum ResumeFrom : int { resumeFromPause = 0, resumeFromPhone = 1 };

// What only the game screen can do for a window; kept to a handful of verbs.
class WindowHost {
public:
  virtual ~WindowHost() = default;
  // Opens another window (a WindowId) growing out of the point.
  virtual void openWindow(int window, SDL_Point at) = 0;
  // Closes every window, the phone and the context menu; the context menu's close result.
  virtual bool closeScreens() = 0;
  // A label rising from the point in the text collection.
  virtual void floatingText(SDL_Point at, const std::string& text, const std::string& font) = 0;
  // The missing-skill refusal in the hint bar; a left click also opens the skills window.
  virtual void requireSkill(int skill, int button) = 0;
  // Goes back to the speed that ran before the pause window or the phone opened (a ResumeFrom).
  virtual void resumeSpeed(int from) = 0;
  // The pause window's saves: "Save game" now, and the save before leaving, which gives the slot whose save
  // failed (0 when it was saved or the game has no slot to save to).
  virtual void quickSave() = 0;
  virtual int saveBeforeExit() = 0;
  // Clears the context menu and fills it for the item (origin: an ItemOrigin); the menu shows afterwards.
  virtual void itemMenu(Item* item, Item* parent, int origin) = 0;
  // Makes the company's facility the one shown (the held object settled first) and centres the camera on it.
  virtual void showFacility(Facility* facility) = 0;
  // Opens the preferences window for the person growing out of the point; newGame: the founder at a new game
  // (every part of the look may change and no wardrobe is needed).
  virtual void openPreferences(Person* person, bool newGame, SDL_Point at) = 0;
};

// What the World hands a window for one call: the running company, the assets (null in headless tests), the
// hint bar, the text entry, the company's event hooks and the host.
struct WindowContext {
  GlobalState& company;
  AssetManager* assets;
  MouseActionHints& hints;
  TextInput& textInput;
  CompanyEventHooks hooks;
  WindowHost& host;
};

// One row of the World's window table. The World asks the rows in table order: the first open row is drawn
// in front, the first that takes the pointer gets the event, the first open row closes on Escape.
class GameWindow {
public:
  virtual ~GameWindow() = default;
  virtual bool isOpen() const = 0;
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

// A volume or value slider under the pointer: "Change value, click and drag", and a left click grabs the knob;
// true (the slider's window takes the event either way).
bool offerSlider(ScrollBar& bar, int button, MouseActionHints& hints);
