// The game screen's side of the window table: the host verbs a window may use, and the rows of the windows
// whose handlers are still World methods (each leaves for its own folder as it moves).
#pragma once

#include "objects/windows/GameWindow.h"

class World;

// The handful of verbs a window may ask of the game screen.
class WorldWindowHost final : public WindowHost {
public:
  explicit WorldWindowHost(World& world) : world(world) {}
  void openWindow(int window, SDL_Point at) override;
  bool closeScreens() override;
  void floatingText(SDL_Point at, const std::string& text, const std::string& font) override;
  void requireSkill(int skill, int button) override;
  void resumeSpeed(int speed) override;
  void quickSave() override;
  int saveBeforeExit() override;
  void itemMenu(Item* item, Item* parent, int origin) override;
  void showFacility(Facility* facility) override;
  void openPreferences(Person* person, bool newGame, SDL_Point at) override;

private:
  World& world;
};

// A row whose window's handlers are still the World's.
class WorldWindowRow : public GameWindow {
public:
  explicit WorldWindowRow(World& world) : world(world) {}
  void resetForNewGame() override {}

protected:
  World& world;
};

// The phone: in front of every other window; its pointer, Escape and wheel are the World's phone handlers.
class PhoneWindowRow final : public WorldWindowRow {
public:
  using WorldWindowRow::WorldWindowRow;
  bool isOpen() const override;
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;
};

// The shop screen (the garage is a rule after the table).
class ShopWindowRow final : public WorldWindowRow {
public:
  using WorldWindowRow::WorldWindowRow;
  bool isOpen() const override;
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
};

// The software screen.
class SoftwareWindowRow final : public WorldWindowRow {
public:
  using WorldWindowRow::WorldWindowRow;
  bool isOpen() const override;
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;
};

// The rows of the windows not yet in their own class, held by the World.
struct WorldWindowRows {
  explicit WorldWindowRows(World& world) : phone(world), shop(world), software(world) {}
  PhoneWindowRow phone;
  ShopWindowRow shop;
  SoftwareWindowRow software;
};
