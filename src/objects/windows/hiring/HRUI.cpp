// The hiring window's life cycle and list: showing in either mode, placing, searching, the listed persons
// looked up by serial, the filter and the swap animation.
#include "objects/windows/hiring/HRUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Person.h"

namespace {

// Centred above the hint bar, never above y = 10.
const PanelPlacement kHiringPlacement{110, 10};

}  // namespace

// Starts with no hovered row, widget or arrow.
HRUI::HRUI() {
  TRACE("HRUI::HRUI");
  resetMouse();
}

HRUI::~HRUI() = default;

void HRUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("HRUI::init");
  initFrame(state, manager);
}

// init runs only while assets is unset; company is replaced on every show, and the open sound
// plays only when assets exist.
void HRUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, bool candidates) {
  TRACE("HRUI::show");
  if (!assets) init(state, manager);
  company = state;
  if (assets) assets->playSoundWindowOpen();
  skillFilter.clear();
  resetSearch();
  candidatesMode = candidates;
  // The filter starts unfolded for candidates and folded for employees.
  filterCollapsed = !candidates;
  openFrame(origin, candidates ? kCandidatesWidth : kEmployeesWidth, kPanelHeight);
  researchResult.clear();
  listRect.w = kListWidth;
  // live is rebuilt, or emptied without a company, before filterEmployeeList, so addPerson writes
  // into a fresh table. In candidates mode the list stays empty until activateFilter.
  live = company ? personsBySerial(*company) : decltype(live)();
  if (!candidates) filterEmployeeList();
  resetMouse();
}

void HRUI::showPersons(GlobalState* state, AssetManager* manager, SDL_Point origin, const std::vector<Person*>& persons) {
  TRACE("HRUI::showPersons");
  show(state, manager, origin, false);
  // Empties the employee list that show filled, then lists only the given persons; addPerson skips
  // null entries.
  shown.clear();
  for (Person* person : persons) addPerson(person);
  selectedRow = shown.empty() ? -1 : 0;
}

void HRUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("HRUI::prepare");
  prepareFrame(view, pointer, seconds, kHiringPlacement);
  // The fonts are asked for only once per window, even when some font was missing. make leaves any
  // text that already exists untouched.
  if (view && assets && !fontsAsked) {
    fontsAsked = true;
    auto make = [&](std::unique_ptr<CachedText>& text, const char* font, SDL_Color colour, int extra) {
      if (text) return;
      if (Font* f = assets->getFont(font)) {
        text = std::make_unique<CachedText>(view, f, colour, "");
        text->shadowOffset = extra;
      }
    };
    const SDL_Color white{255, 255, 255, 255};
    make(rowMeasure, "thin16", kTextColour, 0);
    make(statusText, "thin", kTextColour, 0);
    make(cardName, "sign", white, 0);
    make(moneyText, "chat", white, 1);
    make(researchAllText, "chat", white, 1);
    make(researchResultText, "thin16", kTextColour, 0);
  }
  // Hover state is cleared every frame, so only this frame's drawing can set it again.
  resetMouse();
  // The search countdown stops at 0 rather than going negative.
  if (searchTimeLeft > 0) searchTimeLeft = std::max(0.0f, searchTimeLeft - seconds);
  if (swapTime > 0) {
    // The swap runs at twice real time, so moveTask's 1.0 lasts half a second. When it ends,
    // resetAnimation clears the swap rows.
    swapTime -= 2 * seconds;
    if (swapTime <= 0) resetAnimation();
  }
}

bool HRUI::close() {
  TRACE("HRUI::close");
  hideFrame();
  return true;
}

// Drops every serial-keyed table, the research notice and the selection.
void HRUI::startNewGame() {
  TRACE("HRUI::startNewGame");
  hideFrame();
  resetMouse();
  skillFilter.clear();
  shown.clear();
  live.clear();
  rowHeights.clear();
  failedResearch.clear();
  researchResult.clear();
  selectedRow = -1;
}

void HRUI::resetMouse() {
  hoveredRow = -1;
  hovered = hrNone;
  hoveredFilterSkill = 0;
  hoveredSkill = 0;
  hoveredShift = 0;
  hoveredDownArrow = -1;
  hoveredUpArrow = -1;
  drawnWidgets.clear();
  drawnRows.clear();
  resetCloseButton();
}

// resetSearch empties the list and the countdown first. Both the duration and the time left are
// then set to 3.2 s for candidates or 0.8 s for employees, and these pace the reveal.
void HRUI::activateFilter() {
  TRACE("HRUI::activateFilter");
  resetSearch();
  if (!company) return;
  std::vector<Person*> found;
  if (candidatesMode) {
    searchDuration = searchTimeLeft = kCandidateSearch;
    found = listCandidates(*company, skillFilter);
  } else {
    searchDuration = searchTimeLeft = kEmployeeSearch;
    found = listEmployees(*company, skillFilter);
  }
  // live is rebuilt before the found persons are added, so each addPerson lands in the new table.
  live = personsBySerial(*company);
  for (Person* person : found) addPerson(person);
}

void HRUI::filterEmployeeList() {
  TRACE("HRUI::filterEmployeeList");
  if (!company) return;
  for (Person* person : listEmployees(*company, skillFilter)) addPerson(person);
}

// Clears any failed-research mark for the person before appending its serial and recording the
// pointer under it.
void HRUI::addPerson(Person* person) {
  if (!person) return;
  failedResearch.erase(person->serial.get());
  shown.push_back(person->serial.get());
  live[person->serial.get()] = person;
}

// The selection is cleared even for a null or unlisted person. Only the first row with that serial
// is removed.
void HRUI::removePerson(const Person* person) {
  selectedRow = -1;
  if (!person) return;
  auto found = std::find(shown.begin(), shown.end(), person->serial.get());
  if (found != shown.end()) shown.erase(found);
}

// Returns null outside 0 to listSize()-1, and also when the row's serial is missing from live.
Person* HRUI::getPersonByIndex(int index) const {
  if (index < 0 || index >= listSize()) return nullptr;
  auto found = live.find(shown[static_cast<size_t>(index)]);
  return found == live.end() ? nullptr : found->second;
}

bool HRUI::hasSkill(int skill) const { return std::find(skillFilter.begin(), skillFilter.end(), skill) != skillFilter.end(); }

void HRUI::removeSkill(int skill) {
  auto found = std::find(skillFilter.begin(), skillFilter.end(), skill);
  if (found != skillFilter.end()) skillFilter.erase(found);
}

void HRUI::resetSearch() {
  selectedRow = -1;
  shown.clear();
  scrollBar.resetPosition();
  searchTimeLeft = 0;
  resetAnimation();
}

void HRUI::resetAnimation() {
  swapTime = 0;
  swapUpper = -1;
  swapLower = -1;
}

// With no company, the list, the lookup table and the selection are all emptied.
void HRUI::refresh() {
  if (!company) {
    shown.clear();
    live.clear();
    selectedRow = -1;
    return;
  }
  live = personsBySerial(*company);
  // The selected person's serial is remembered before rows are removed, and 0 stands for no
  // selection.
  const uint64_t selected = selectedRow >= 0 && selectedRow < listSize() ? shown[static_cast<size_t>(selectedRow)] : 0;
  auto gone = std::remove_if(shown.begin(), shown.end(), [&](uint64_t serial) { return live.count(serial) == 0; });
  // When nobody has gone, the selection and rowHeights are left as they are.
  if (gone == shown.end()) return;
  shown.erase(gone, shown.end());
  auto at = selected ? std::find(shown.begin(), shown.end(), selected) : shown.end();
  // The selection follows its serial. For example, with shown {5, 7, 9} and row 2 (serial 9)
  // selected, if 7 has gone the list becomes {5, 9} and selectedRow becomes 1. A selected person
  // who has gone leaves -1.
  selectedRow = at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
  // Cached row heights of persons no longer in live are dropped.
  for (auto it = rowHeights.begin(); it != rowHeights.end();)
    it = live.count(it->first) ? std::next(it) : rowHeights.erase(it);
}

std::vector<Person*> HRUI::listedPersons() const {
  std::vector<Person*> persons;
  for (int i = 0; i < listSize(); i++)
    if (Person* person = getPersonByIndex(i)) persons.push_back(person);
  return persons;
}

void HRUI::markResearchFailed(const Person& person, bool failed) {
  if (failed)
    failedResearch.insert(person.serial.get());
  else
    failedResearch.erase(person.serial.get());
}

bool HRUI::researchFailed(const Person& person) const { return failedResearch.count(person.serial.get()) > 0; }

int HRUI::cachedRowHeight(const Person& person) const {
  auto found = rowHeights.find(person.serial.get());
  // A cached height counts only while the stored name equals the person's current name; 0 tells
  // the caller to measure again.
  return found == rowHeights.end() || found->second.name != person.name ? 0 : found->second.height;
}

// A positive direction pairs index with index+1; any other direction pairs index-1 with index. For
// example, moveTask(2, 1) gives upper 2 and lower 3. swapTime 1.0 starts the animation that
// prepare counts down.
void HRUI::moveTask(int index, int direction) {
  swapUpper = direction > 0 ? index : index - 1;
  swapLower = direction > 0 ? index + 1 : index;
  swapTime = 1.0f;
}
