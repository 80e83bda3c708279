// The game screen's side of the window table: the host verbs a window may use, the message box and the
// context menu as front rows, and the side panel's facility list as a row for the wheel.
#pragma once

#include "objects/windows/GameWindow.h"

class World;

// The verbs a window may ask of the game screen (the list is WindowHost's).
class WorldWindowHost final : public WindowHost {
public:
  explicit WorldWindowHost(World& world) : world(world) {}
  void open(const OpenRequest& request) override;
  bool closeScreens() override;
  void floatingText(SDL_Point at, const std::string& text, const std::string& font) override;
  void requireSkill(int skill, int button) override;
  std::string tryResearch(Person* person, int skill, bool apply) override;
  void resumeSpeed(ResumeFrom from) override;
  void setSpeed(int index) override;
  int save(SaveMoment moment) override;
  ManipulatedObject& heldObject() override;
  void storeHeldObject(bool turn) override;
  int drawItemPicture(Camera* camera, Item* item, const SDL_Rect& box) override;
  int drawItemSlots(Camera* camera, int x, int y, Item* item, SDL_Point pointer) override;
  ReplacementContext replacementContext() override;

private:
  // The parts of open that take more than a line.
  void showPerson(Person* person);
  void showItem(Facility* facility, Item* item);
  void showFacility(Facility* facility);
  void itemMenu(const OpenRequest& request);
  void deviceMenu(const OpenRequest& request);
  void openPause(const OpenRequest& request);
  void openPhone(int screen, int kind);
  void openFacility(Facility* facility, SDL_Point at);
  // The software screen for a PC, a rack or a desk holding a PC from a menu that stood at menuPosition.
  void openSoftware(Item* item, Item* parent, SDL_Point menuPosition);

  World& world;
};

// The message box as a front row of the window table: it takes every pointer event while shown, its close
// button and Escape close it, it is drawn over a dimming layer.
class MessageBoxRow final : public GameWindow {
public:
  explicit MessageBoxRow(World& world) : world(world) {}
  bool isOpen() const override;
  bool drawnOverFront() const override { return true; }
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;

private:
  World& world;
};

// The item and facility context menu as a front row of the window table: it takes every pointer event while it
// has entries (a click beside it closes it), Escape closes it.
class ContextMenuRow final : public GameWindow {
public:
  explicit ContextMenuRow(World& world) : world(world) {}
  bool isOpen() const override;
  bool drawnOverFront() const override { return true; }
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;

private:
  World& world;
};

// The side panel's facility list as a row of the window table for the wheel alone: with the pointer over the
// list (as the last frame drew it) the wheel scrolls the list. The side panel draws it and the World's own
// pointer handling takes its clicks, so the row is never open, draws nothing and takes no point. It stands
// before the shop's cart row: the shop leaves the side panel uncovered, and over the list the wheel scrolls
// the list, not the cart (World_listRow.cpp).
class FacilityListRow final : public WheelOnlyRow {
public:
  explicit FacilityListRow(World& world) : world(world) {}
  bool onWheel(int steps, int pixels, WindowContext& context) override;

private:
  World& world;
};
