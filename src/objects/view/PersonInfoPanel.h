// The employee info panel: a table of name, task, target, progress and sleep, and the warning line under it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "objects/widgets/Table.h"

class AssetManager;
class CachedText;
class Facility;
class GlobalState;
class Person;

// The panel's value texts for one person (the name aside): away, working, waiting or idle.
struct PersonInfoTexts {
  std::string task;
  std::string target = "-";
  std::string progress = "-";
  std::string sleep = "-";
};
PersonInfoTexts describePerson(GlobalState& state, Facility& facility, Person& person);

class PersonInfoPanel : public Table {
public:
  PersonInfoPanel() = default;
  ~PersonInfoPanel() override;
  PersonInfoPanel(const PersonInfoPanel&) = delete;
  PersonInfoPanel& operator=(const PersonInfoPanel&) = delete;

  // Builds the rows at the first call; every call empties the warning and takes the warning colour anew.
  void init(AssetManager* assets);

  AssetManager* assets = nullptr;  // not owned; null until the first init
  // The value texts, owned by the table's cells; null until the first init.
  CachedText* name = nullptr;
  CachedText* task = nullptr;
  CachedText* target = nullptr;
  CachedText* progress = nullptr;
  CachedText* sleep = nullptr;
  // Not in the table: drawn under it by the person drawing.
  std::unique_ptr<CachedText> warning;
  // The cards the last frame drew, top to bottom, in screen pixels.
  std::vector<SDL_Rect> drawnBoxes;
};
