// The pause window: the pause page with the volume sliders, the save-failure notice, the scenario-complete page
// and the menu buttons under each.
#pragma once

#include <SDL.h>

#include <functional>

#include "objects/widgets/ScrollBar.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;

// The page the pause window shows, chosen again at every frame.
enum class PausePage { pause, saveFailure, scenarioComplete };

// The pause window is the first front row of the window table: asked before every other row and drawn over
// every window; "close every screen" leaves it open.
class SettingsUI : public FramedWindow {
public:
  SettingsUI();
  ~SettingsUI() override;

  // The close button's looks and the texts; runs at every show.
  void init(GlobalState* state, AssetManager* manager);
  // Opens the window with its zoom out of origin; withSaveButtons: the game has a save slot. Plays no sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, bool withSaveButtons);
  // Stores the frame's camera, pointer and time, steps the scenario-complete countdown and places the panel.
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  // The page and the menu buttons; the render operations.
  int draw() override;
  // Hides the window and clears the pointer state; volumes still to be written are written first.
  bool close() override;
  void startNewGame();
  void resetMouse();

  // --- as the first front row of the game screen's window table (SettingsUI_window.cpp, SettingsUI_pointer.cpp) ---
  bool drawnOverFront() const override { return true; }
  // The dimming layer, the zooming panel and, once open, the page and, while the scenario-complete countdown
  // is below 1, the close button.
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  // Continue, save, save and exit, exit without saving, the sliders; false when the click leaves the game.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // The speed before the pause comes back and the window closes.
  bool onEscape(WindowContext& context) override;
  // "Close every screen" leaves the pause window alone.
  void closeForScreens() override {}
  void resetForNewGame() override { startNewGame(); }

  PausePage page() const;
  // The scenario-complete countdown of the company (0 while the scenario runs).
  float countdown() const;
  // The menu buttons are drawn, and take clicks, once the countdown is below 1.
  bool buttonsActive() const { return countdown() < 1.0f; }

  // Knob position for a volume and volume for a knob position on a track of the given width. The knob goes to
  // the first pixel that reads back as the same volume, so opening the window never moves a volume.
  static int knobForVolume(int volume, int trackWidth);
  static int volumeFromKnob(int knob, int trackWidth);

  // Layout constants.
  int buttonInsetX = 20;
  int spacing = 15;
  int labelGap = 3;
  int knobSize = 40;
  static constexpr int kPanelWidth = 500;

  // Set by show: the next draw moves both knobs to the current volumes.
  bool syncSliders = false;
  bool withSaveButtons = false;
  // Pointer state of this frame, filled by draw.
  bool mouseOverSaveAndExit = false;
  bool mouseOverSaveGame = false;
  bool mouseOverContinue = false;
  bool mouseOverExit = false;  // also "Close without saving" on the save-failure notice
  // The slot whose save from this window failed; 0 none.
  int failedSaveSlot = 0;
  ScrollBar sfxSlider;
  ScrollBar musicSlider;
  // The left mouse button is held in this frame (prepare reads it from the camera); a drag ends when it is not.
  bool leftHeld = false;
  // A knob moved the volume and the settings file does not have it yet: written once the drag ends.
  bool volumesUnsaved = false;
  // Writes the settings file; true on success (tests count the writes).
  std::function<bool()> writeSettings;

  // Fixed texts from the named collections (owned by them, pinned while kept here).
  CachedText* titleText = nullptr;
  CachedText* sfxLabel = nullptr;
  CachedText* musicLabel = nullptr;
  CachedText* continueText = nullptr;
  CachedText* saveAndExitText = nullptr;
  CachedText* saveGameText = nullptr;
  CachedText* exitText = nullptr;

private:
  int drawScenarioComplete(ButtonDraw3D& buttons);
  int drawSaveFailure(ButtonDraw3D& buttons);
  int drawPausePage(ButtonDraw3D& buttons);
  // The menu rows from top; the save row first when the game has a save slot.
  int drawMenuButtons(ButtonDraw3D& buttons, int top);
  // The top of the menu when it stands at the bottom of the panel.
  int bottomMenuTop() const;
  // One volume slider under its label at y; applies the knob's volume; y moves below it.
  int drawVolumeSlider(CachedText* label, ScrollBar& slider, bool music, int& y);
  // Writes the volumes into the settings and the file, once, when no knob is dragged any more.
  void flushVolumes();
};

// One volume slider: the rail and track, the knob under the pointer while dragged, labelled with the value.
int drawSlider(Camera* camera, const SDL_Rect& track, ScrollBar& slider, SDL_Point pointer, int knobSize, CachedText* valueText);
