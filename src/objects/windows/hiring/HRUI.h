// The hiring window: the job market's candidates or the company's employees in a list with a skill filter, and
// the selected person's cards (figure, wage, skills; for employees location, shift, priorities, research).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/gfx/UiPalette.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/windows/FramedWindow.h"

class ButtonDraw3D;
class CachedText;
class Facility;
class Person;

// What the pointer is over on the hiring window in this frame (one at a time).
enum HRWidget : int {
  hrNone = 0,
  hrAddSkill,          // "Add requirement" / "Add skill to search"
  hrSearch,            // "Search for candidates" / "Search your employees"
  hrFilter,            // "Filter employee list" (unfolds the filter)
  hrHireMore,          // "Hire more people"
  hrResearchForAll,    // "Set research for all listed employees"
  hrCompanySettings,   // "Company settings" on the welcome page
  hrContract,          // "Hire" / "Lay off" on the card
  hrRelocate,          // "Relocate"
  hrSetTarget,         // "Set target" / "Change target"
  hrPicture,           // the figure (dress code)
  hrName,              // the card's name (rename)
};

// Opened by the HUD's HR button, the facility's employee list, a click on people in the facility and a phone
// alert about a person (employees), and by its own "Hire more people" (candidates). A row of the World's window
// table that takes every pointer event while it is open.
//
// The window owns no person. Its list keeps the persons' serials and looks them up in the company at the start
// of every frame and every pointer event (refresh): a person who has gone meanwhile (laid off, hired away from
// the market, a new market, a new or loaded game) leaves the list, and the selection follows its person or is
// cleared when that person is gone.
class HRUI : public FramedWindow {
public:
  static constexpr int kCandidatesWidth = 670;
  static constexpr int kEmployeesWidth = 840;
  static constexpr int kPanelHeight = 590;
  static constexpr int kListWidth = 250;
  static constexpr int kNameWrap = 380;
  static constexpr float kCandidateSearch = 3.2f;
  static constexpr float kEmployeeSearch = 0.8f;
  static constexpr SDL_Color kWellColour = palette::kDarkBlue;
  static constexpr SDL_Color kTextColour = palette::kLightText;

  HRUI();
  ~HRUI() override;

  void init(GlobalState* state, AssetManager* manager);
  // Opens in candidates mode (empty list until a search) or employees mode (every employee listed at once);
  // the filter and the list are emptied. Plays the window-open sound.
  void show(GlobalState* state, AssetManager* manager, SDL_Point origin, bool candidates);
  // Employees mode with these persons listed and the first selected (the facility's list, people under the
  // pointer, a phone alert's person).
  void showPersons(GlobalState* state, AssetManager* manager, SDL_Point origin, const std::vector<Person*>& persons);
  void prepare(Camera* view, SDL_Point pointer, float seconds) override;
  int draw() override;
  bool close() override;
  void startNewGame();
  void resetMouse();

  // --- the list ---
  // Refills the list from the market or the staff through the filter and starts the reveal.
  void activateFilter();
  // Appends every employee that has all filter skills (the list is not emptied first).
  void filterEmployeeList();
  void addPerson(Person* person);
  // Drops the person's row; the selection is cleared.
  void removePerson(const Person* person);
  // The person of a row (null outside the list or when gone); without an index, the selected row's.
  Person* getPersonByIndex(int index) const;
  Person* getPersonByIndex() const { return getPersonByIndex(selectedRow); }
  int listSize() const { return static_cast<int>(shown.size()); }
  bool hasSkill(int skill) const;
  void removeSkill(int skill);
  void resetSearch();
  void resetAnimation();
  // Looks every listed serial up in the company: rows of persons who are gone leave, the selection follows.
  void refresh();
  // The persons listed now, in list order (those still there).
  std::vector<Person*> listedPersons() const;
  // The notice of a research-target change for the listed persons (empty: none).
  void setResearchResult(const std::string& text) { researchResult = text; }
  const std::string& getResearchResult() const { return researchResult; }
  void markResearchFailed(const Person& person, bool failed);
  bool researchFailed(const Person& person) const;
  // The row height kept for the person's name as it reads now; 0 when it was never measured or the name changed.
  int cachedRowHeight(const Person& person) const;

  // The list's rows over its well (only the rows on screen are laid out); its render operations. Part of draw,
  // open for the benchmark.
  int drawList();

  // --- the cards' swap animation ---
  void moveTask(int index, int direction);

  // --- the window table's row (HRUI_window.cpp, HRUI_pointer.cpp) ---
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void resetForNewGame() override;

  // Mode and list state.
  bool candidatesMode = false;
  bool filterCollapsed = true;
  std::vector<int> skillFilter;
  int selectedRow = -1;
  int contentHeight = 0;
  SDL_Rect listRect{0, 0, kListWidth, 0};
  SDL_Rect taskListRect{0, 0, 0, 0};
  int cardRight = 0;
  ScrollBar scrollBar;
  bool scrollBarShown = false;
  float searchTimeLeft = 0;
  float searchDuration = 5.0f;
  int swapUpper = 0;
  int swapLower = 0;
  float swapTime = 0;
  // Layout constants.
  int insetX = 10;
  int insetY = 5;
  int gap = 3;

  // Pointer state of this frame, filled by the drawing.
  int hoveredRow = -1;
  HRWidget hovered = hrNone;
  int hoveredFilterSkill = 0;
  int hoveredSkill = 0;
  int hoveredShift = 0;
  int hoveredDownArrow = -1;
  int hoveredUpArrow = -1;
  // Where the last drawing put each button (by HRWidget) and each list row on screen (by row index): the
  // places a player's pointer can reach now.
  std::map<int, SDL_Rect> drawnWidgets;
  std::map<int, SDL_Rect> drawnRows;

  // What the last drawn cards showed: the hire or lay-off button, the last money line, the skills count and the
  // research line (tests and the benchmark read them).
  struct CardShown {
    bool contract = false;
    std::string money;
    std::string skillCount;
    std::string research;
  };
  CardShown cardShown;
  // Rows laid out in the last list drawing (the benchmark checks that only visible rows are).
  int rowsLaidOut = 0;
  int rowsMeasured = 0;
  // Paces the reveal's tick: the revealed count when it last ticked.
  static inline int revealedCounter = 0;

private:
  // Serials of the listed persons, in list order.
  std::vector<uint64_t> shown;
  // The company's persons by serial, as refresh last found them.
  std::unordered_map<uint64_t, Person*> live;
  struct RowHeight {
    std::string name;
    int height = 0;
  };
  std::unordered_map<uint64_t, RowHeight> rowHeights;
  std::set<uint64_t> failedResearch;
  std::string researchResult;

  // Per-window texts (made on first use; fonts are asked for once).
  bool fontsAsked = false;
  std::unique_ptr<CachedText> rowMeasure;
  std::unique_ptr<CachedText> statusText;
  std::unique_ptr<CachedText> cardName;
  std::unique_ptr<CachedText> moneyText;
  std::unique_ptr<CachedText> researchAllText;
  std::unique_ptr<CachedText> researchResultText;

  // Left column (HRUI_list.cpp).
  int drawSkillFilter(ButtonDraw3D& buttons);
  int drawListScrollBar();
  int drawCompanyWelcome(ButtonDraw3D& buttons);
  int drawSkillHint();
  int drawSetResearchResult();
  int drawSkillTooltip();
  // Cards (HRUI_cards.cpp).
  int drawPersonCard(Person& person, ButtonDraw3D& buttons);
  int drawEmployeeCard(Person& person, ButtonDraw3D& buttons);
  int drawEmployeeTasks(Person& person, int bottom);
  int measureRow(Person& person);
  // Pointer pieces (HRUI_pointer.cpp).
  void onContract(Person& person, int button, WindowContext& context);
  void onTaskArrow(Person& person, int button, WindowContext& context);
  void onShift(Person& person, int button, WindowContext& context);
  void onRename(Person& person, int button, WindowContext& context);
};
