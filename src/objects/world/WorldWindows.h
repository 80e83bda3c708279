// The game screen's side of the window table: the host verbs a window may use.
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
  void itemMenu(Item* item, Item* parent, int origin, std::optional<SDL_Point> at) override;
  void setSpeed(int index) override;
  void showPerson(Person* person) override;
  void showItem(Facility* facility, Item* item) override;
  void deviceMenu(int menu, const SoftwareRow* row, const Object* type) override;
  ManipulatedObject& heldObject() override;
  int drawItemPicture(Camera* camera, Item* item, const SDL_Rect& box, int mode) override;
  int drawItemSlots(Camera* camera, int x, int y, Item* item, SDL_Point pointer) override;
  void storeHeldObject(bool turn) override;
  ReplacementContext replacementContext() override;
  void openFacilityWindow(Facility* facility, SDL_Point at) override;
  void openSkillWindow(int mode, int required, Person* person, SDL_Point at) override;
  void relocationMenu(Person* person) override;
  std::string tryResearch(Person* person, int skill, bool apply) override;
  void showFacility(Facility* facility) override;
  void openPreferences(Person* person, bool newGame, SDL_Point at) override;

private:
  World& world;
};
