// Image button: three atlas looks (idle, hover, pressed) chosen from the mouse, plus tooltip texts and a click callback.
#pragma once

#include "core/anim/AnimatedSprite.h"

#include <functional>
#include <memory>
#include <string>

class AssetManager;
class Camera;
class World;
class Button;

using ButtonCallback = std::function<int(World&, Button&)>;

enum ButtonState { BUTTON_HOVER = 0, BUTTON_IDLE = 1, BUTTON_PRESSED = 2 };

class Button {
public:
  Button();
  virtual ~Button();
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  // Updates state from the mouse, switches the look on a change and draws; returns the render operations.
  int draw(Camera& camera);
  // Steps 1-3 of a draw: the new state from a mouse position and the left button; returns the previous state.
  int updateState(int mouseX, int mouseY, bool leftDown);
  // The look name for the current state, group and selection.
  std::string lookForState() const;
  // Steps 4-5 of a draw: switches the look when the state changed, else advances the animations.
  void applyLook(int previousState);

  void addStateImage(const std::string& page, const std::string& region, const std::string& look);
  // Adds one look from a region of the texture "main/" + page; the region's size becomes the button's.
  void addLook(const std::string& page, const SDL_Rect& region, const std::string& look);
  void loadCloseButton(AssetManager* assetManager);
  void loadMainMenuButton(AssetManager* assetManager, const std::string& name);
  void loadSpeedButton(AssetManager* assetManager, int speed);
  void loadLayerButton(AssetManager* assetManager, const std::string& iconName);
  // True for groups 5 to 8, the push buttons; every other group is a toggle whose pressed flag shows.
  bool isPushButton() const { return group >= 5 && group <= 8; }
  // Sets the pressed flag and switches the look at once: "pressed" when set, "idle" when cleared.
  void setPressed(bool value);

  std::unique_ptr<AnimatedSprite> looks;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int state = BUTTON_IDLE;
  ButtonCallback onClick = [](World&, Button&) { return 0; };
  std::string title;
  std::string shortcut;
  std::string description;
  // The option the button stands for is the current one (a speed, a display layer); not the hover state.
  bool pressed = false;
  // 0 to 4 the speeds, 5 the plain main buttons, 6 the phone, 7 the scenario target, 9 to 14 the layers.
  int group = 5;
};
