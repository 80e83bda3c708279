// The new-game screen: the world map with the scenario buttons, the details panel, controller moves and the custom scenario editor.
#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "objects/screens/CustomScenario.h"
#include "objects/story/Scenario.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/WindowZoom.h"

class AssetManager;
class CachedText;
class Camera;
class ModLoader;

// What the pointer is over, for the hint bar to show (the game screen reads it into its hint bar).
struct ScreenHints {
  std::string title;
  std::string leftAction;
  std::string leftSubText;
  std::string message;
  bool pulse = false;  // the message pulses (a refused click)

  void clear() { *this = ScreenHints(); }
};

// The mouse buttons a pointer event carries: 0 is the hover pass of every frame.
enum PointerButton : int { pointerHover = 0, pointerLeft = SDL_BUTTON_LEFT, pointerRight = SDL_BUTTON_RIGHT };

// Starts the chosen scenario; founderSkills are the custom founders' skills (used for free play only).
// A control's rectangle as the last draw left it, so that a click is tested where it happens (the pointer may have
// moved since that draw).
struct HitArea {
  enum Kind : int { close, scenario, year, capital, start, skill, slider };
  Kind kind = close;
  int value = 0;  // scenario: index in the list; skill: the hover value; slider: the row
  SDL_Rect rect{0, 0, 0, 0};
  int knob = 0;  // slider: the knob size
};

using StartScenario = std::function<void(const ScenarioButton& scenario, const std::set<int>& founderSkills)>;

class ScenarioSelector {
public:
  // The twelve end words of the attribute bars, in order.
  enum Word : int { wordLow, wordHigh, wordCheap, wordExpensive, wordLocal, wordGlobal, wordStrict, wordLax, wordCold, wordHot,
                    wordRare, wordUbiquitous, kWords };

  ScenarioSelector();
  ~ScenarioSelector();
  ScenarioSelector(const ScenarioSelector&) = delete;
  ScenarioSelector& operator=(const ScenarioSelector&) = delete;

  // --- state and rules (ScenarioSelector.cpp) ---
  // Every start of a new game: closes the editor; the first call builds rows and buttons, later calls re-test
  // the locks; the free-play description is rebuilt from the mod list (modLoader may be none: no mods).
  void init(AssetManager* assets, const AchievementQueries& achievements, ModLoader* modLoader);
  void setupText();
  void prepareValues(const ScenarioButton* button);
  ScenarioButton* getButtonUnderMouse();
  ScenarioButton* getCustomScenarioButton();
  // Controller navigation: moves the pointer to the neighbour button in the direction (dx, dy).
  void selectNextScenarioButton(int dx, int dy);
  // The region a controller move leads to from a region; -1 for no move.
  static int navigationTarget(int fromRegion, int dx, int dy);
  // The free-play description: the mode, the active mods or why they could not be read.
  static std::string freePlayDescription(ModLoader* modLoader);
  // Writes the slider values into the free-play button's region and returns the button.
  ScenarioButton* prepareCustomScenario();

  // --- drawing (ScenarioSelector_draw.cpp, ScenarioSelector_editor.cpp) ---
  int draw(Camera* camera, float dt, SDL_Point mouse, bool leftHeld);
  int drawScenarioAttributes(Camera* camera, ScenarioButton* button, const SDL_Rect& map);
  int drawCustomization(Camera* camera, float dt, SDL_Point mouse, bool leftHeld);

  // --- pointer and controller (ScenarioSelector_pointer.cpp) ---
  // One pointer event (the hover pass or a click); false asks the game screen to return to the menu.
  bool onMouseAction(SDL_Point position, int button);
  // A game input code of the controller; false asks the game screen to return to the menu.
  bool onControllerInput(int code, SDL_Point pointer);
  // Keys and typed text for the open entry; false when no entry is open (the key is not taken).
  bool onKeyDown(SDL_Keycode key);
  void onTextInput(const std::string& typed);
  void openEditor(SDL_Point at);
  void clickSkill();
  // A controller direction while the editor is open: nothing moves between the editor's controls.
  void move() {}

  // --- fields ---
  ScenarioSet scenarios;  // the nine buttons, in creation order, and their founder figures
  AssetManager* assets = nullptr;  // not owned
  AchievementQueries achievements;  // what the locks and completed marks ask
  std::unique_ptr<CachedText> titleText;
  float slideIn = 0;
  std::set<int> founderSkills;
  Button closeButton;
  SDL_Rect editorRect{0, 0, 0, 0};
  // Where the last draw put the hovered scenario's details (empty when none was hovered).
  SDL_Rect detailsRect{0, 0, 0, 0};
  ZoomState editorZoom;
  std::array<CachedText*, kWords> wordTexts{};       // owned by their text collection
  std::array<CachedText*, kScenarioRows> rowLabels{};  // owned by their text collection
  std::array<std::string, kScenarioRows> rowHints;
  std::array<CachedText*, kScenarioRows> rowLowTexts{};
  std::array<CachedText*, kScenarioRows> rowHighTexts{};
  double rowValues[kScenarioRows] = {};
  bool editorOpen = false;
  std::unique_ptr<CachedText> yearText;
  std::unique_ptr<CachedText> capitalText;
  bool yearHovered = false;
  bool capitalHovered = false;
  double hoveredValue = 0;
  int hoveredRow = 0;
  int hoveredSkill = 0;  // a skill id, its negative for a row's clear button, 0 for none
  bool startHovered = false;
  bool closeHovered = false;  // the pointer is over the close button (its state is not idle)
  std::vector<HitArea> hitAreas;  // the controls of the last draw
  // Sets the hover fields for a pointer position from the controls of the last draw (none drawn: unchanged).
  void refreshHover(SDL_Point position);
  // The editor's year and capital entry; the game screen draws it and hands it keys while active.
  TextInput entry;
  ScreenHints hints;
  // Runs when a scenario starts; the game screen then shows the facility view.
  StartScenario onStart;
  // Moves the system pointer (the controller navigation); tests replace it. Default: the camera's.
  std::function<void(int x, int y)> moveMouse;
  Camera* lastCamera = nullptr;  // not owned; the camera of the last draw
  // Sounds played by name, so tests can follow them; empty plays nothing.
  std::function<void(const std::string& sound)> playSound;

private:
  void sound(const std::string& name);
  void startEntry(const std::string& prompt, const std::string& initial, std::function<void(const std::string&)> accept);
  int drawButtons(Camera* camera, const SDL_Rect& map, SDL_Point mouse);
  int drawEditorFields(Camera* camera, SDL_Point mouse, int& columnWidth, int& fieldBottom);
  int drawSliders(Camera* camera, SDL_Point mouse, bool leftHeld, int top, int& columnWidth);
  int drawSkillRows(Camera* camera, SDL_Point mouse, int columnWidth, int& rowsBottom);
  bool onEditorAction(SDL_Point position, int button);
};
