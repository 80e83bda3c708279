// The hiring window's pointer handling (HRUI::onPointer): rows, the filter, searching, hiring and laying off,
// relocating, renaming, shifts, task priorities, research targets and the preferences.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/company/SkillChoice.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"
#include "objects/windows/hiring/HRUI.h"

namespace {

// Needed for a second and a third required skill of the candidate filter.
enum FilterScouting : int { filterMostSkills = 3 };

}  // namespace

// Every path returns true, so the window always consumes the event. The close button is checked
// first, then rows, the scroll bar and the widgets in a fixed order. Each branch fills the hints
// for any button, but acts only on a left click.
bool HRUI::onPointer(SDL_Point position, int button, WindowContext& context) {
  TRACE("HRUI::onPointer");
  refresh();
  MouseActionHints& hints = context.hints;
  AssetManager* sound = context.assets;
  GlobalState& state = context.company;
  const bool left = button == hintLeftClick;
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, hints, sound, closeSoundWithClick, [&] { close(); }))
    return true;
  // A hovered row wins over everything else. Selecting clears researchResult, so draw stops
  // showing the notice and shows the cards again.
  if (hoveredRow >= 0) {
    if (Person* person = getPersonByIndex(hoveredRow)) {
      hints.titlePart1 = person->name;
      hints.addSelect(hintLeftButton);
      if (left) {
        if (sound) sound->playSoundSelectOption();
        selectedRow = hoveredRow;
        resetAnimation();
        researchResult.clear();
      }
      return true;
    }
  }
  if (scrollBar.isMouseInside()) {
    hints.addClickAndDrag(hintLeftButton);
    if (left) scrollBar.click();
    return true;
  }
  // Fetched once for the widget branches below. It is null when no row is selected.
  Person* selected = getPersonByIndex();
  switch (hovered) {
    case hrFilter:
      hints.setVerb(hintLeftButton, translate("Show filter options", "Reveals options for employee skill filter"));
      if (left) {
        if (sound) sound->playSoundOptionsShow();
        // The next draw then lays out the full filter instead of the unfold button.
        filterCollapsed = false;
      }
      return true;
    case hrAddSkill: {
      hints.titlePart1 = translate("Filter people by skills");
      hints.setVerb(hintLeftButton, translate("Add requirement", "imperative, button to add a required skill when browsing employees"));
      // Only candidates mode is limited. At the limit, a limit of 3 or more gives a message.
      // Otherwise a scouting skill is asked for: Advanced when the limit is 1, and Expert when it
      // is 2.
      const int limit = candidateFilterLimit(state.getScoutingSkillLevel());
      if (candidatesMode && static_cast<int>(skillFilter.size()) >= limit) {
        if (limit >= filterMostSkills)
          hints.set(translate("Up to 3 allowed. Cannot add more.", "up to 3 skills allowed when searching"), button);
        else
          context.host.requireSkill(limit == 2 ? skillScoutingExpert : skillScoutingAdvanced, button);
        return true;
      }
      if (left) {
        if (sound) sound->playSoundButtonClick();
        context.host.open({.window = windowSkills, .at = position,
                           .skillMode = candidatesMode ? skillModeRequiredSkill : skillModeSearchCriteria});
      }
      return true;
    }
    default: break;
  }
  // Checked after the switch, so the unfold and add buttons take precedence over a chip.
  if (hoveredFilterSkill != 0) {
    hints.titlePart1 = getSkillName(hoveredFilterSkill);
    hints.setVerb(hintLeftButton, translate("Remove", "imperative. remove entry from a list."));
    if (left) {
      if (sound) sound->playSoundButtonCancel();
      removeSkill(hoveredFilterSkill);
    }
    return true;
  }
  // While a search runs, this branch is skipped and control falls through to the checks below.
  if (hovered == hrSearch && searchTimeLeft <= 0) {
    hints.setVerb(hintLeftButton, translate("Search", "imperative"));
    if (left) {
      if (sound) sound->playSoundButtonMajor();
      activateFilter();
    }
    return true;
  }
  if (hovered == hrRelocate && selected) {
    hints.titlePart1 = selected->name;
    hints.setVerb(hintLeftButton, translate("Relocate", "imperative. Move employee to diferent location"));
    hints.setPlain(translate("Relocate to a different facility."));
    if (left) {
      if (sound) {
        sound->playSoundButtonClick();
        sound->playSoundPopContextMenu();
      }
      context.host.open({.window = windowRelocationMenu, .person = selected});
    }
    return true;
  }
  if (hovered == hrHireMore) {
    hints.setVerb(hintLeftButton, translate("Add employee", "imperative"));
    hints.setPlain(translate("Search the job market for candidates"));
    // A lockdown blocks the button and shows only the scenario message.
    if (hiringLockedDown(state)) {
      hints.set(translate("Scenario limit. Pandemic lockdown until a vaccine is found."), button);
      return true;
    }
    if (left) {
      if (sound) sound->playSoundButtonClick();
      // Passes this window's own assets when it has them, otherwise those of the context, with
      // true as the last argument.
      show(&state, assets ? assets : context.assets, position, true);
    }
    return true;
  }
  if ((hoveredUpArrow >= 0 || hoveredDownArrow >= 0) && selected) {
    onTaskArrow(*selected, button, context);
    return true;
  }
  if (hoveredShift > 0 && selected) {
    onShift(*selected, button, context);
    return true;
  }
  if (hovered == hrSetTarget && selected) {
    hints.titlePart1 = selected->name;
    hints.setVerb(hintLeftButton, translate("Set research target", "imperative."));
    if (left) {
      if (sound) sound->playSoundButtonClick();
      context.host.open({.window = windowSkills, .at = position, .person = selected, .skillMode = skillModeResearchTarget});
    }
    return true;
  }
  // No person is passed, so the target is set for the listed employees.
  if (hovered == hrResearchForAll) {
    hints.setVerb(hintLeftButton, translate("Set research target", "imperative."));
    if (left) {
      if (sound) sound->playSoundButtonClick();
      context.host.open({.window = windowSkills, .at = position, .skillMode = skillModeResearchTarget});
    }
    return true;
  }
  if (hovered == hrName && selected) {
    onRename(*selected, button, context);
    return true;
  }
  if (hovered == hrPicture && selected) {
    hints.titlePart1 = selected->name;
    hints.setVerb(hintLeftButton, translate("Set dress code", "imperative. change what the person is wearing"));
    if (left) {
      if (sound) sound->playSoundButtonClick();
      context.host.open({.window = windowPreferences, .at = position, .person = selected});
    }
    return true;
  }
  // findFounder is asked again at each use rather than kept.
  if (hovered == hrCompanySettings && state.findFounder()) {
    hints.titlePart1 = state.findFounder()->name;
    hints.setVerb(hintLeftButton, translate("Founder and company settings"));
    if (left) context.host.open({.window = windowPreferences, .at = position, .person = state.findFounder()});
    return true;
  }
  if (hovered == hrContract && selected) {
    hints.titlePart1 = selected->name;
    onContract(*selected, button, context);
    return true;
  }
  // Reached only when nothing else is hovered.
  if (!candidatesMode && selected)
    hints.setPlain(translate("Hint: Click employee name to change it. Click picture to set the dress code.",
                             "Dress code are rules of wearing clothes."));
  return true;
}

void HRUI::onContract(Person& person, int button, WindowContext& context) {
  TRACE("HRUI::onContract");
  MouseActionHints& hints = context.hints;
  GlobalState& state = context.company;
  AssetManager* sound = context.assets;
  const bool left = button == hintLeftClick;
  // Hiring needs reasonCannotHire to return kHireOK, a current facility and a left click. A failed
  // hireCandidate leaves the row and the list untouched.
  if (candidatesMode) {
    hints.setVerb(hintLeftButton, translate("Sign employment contract", "imperative"));
    const std::string reason = reasonCannotHire(state, person);
    if (reason != kHireOK) {
      hints.set(reason, button);
      return;
    }
    Facility* facility = state.getCurrentFacility();
    if (!left || !facility) return;
    if (sound) sound->playSoundButtonMajor();
    if (!hireCandidate(state, person, *facility, assets ? assets : context.assets)) return;
    context.host.floatingText(mouse, translate("Hired", "small text that pops out when employee gets hired"), "contextMenu");
    // The record left the market as somebody else: its row goes.
    removePerson(&person);
    // Rebuilt from the company so that later lookups by serial see the hire.
    live = personsBySerial(state);
    return;
  }
  // Layoff is refused for the founder or when money is short. The cost is shown in local currency
  // for any button.
  const LayOffCheck check = checkLayOff(state, person);
  hints.setVerb(hintLeftButton, translate("Terminate employment contract", "imperative"));
  hints.setDetails(hintLeftButton, state.getLocalAmountAsString(check.costUSD));
  if (check.block == LayOffBlock::founder) {
    hints.set(translate("Cannot fire the founder."), button);
    return;
  }
  if (check.block == LayOffBlock::notEnoughMoney) {
    hints.notEnoughMoney(button);
    return;
  }
  if (!left) return;
  if (sound) sound->playSoundButtonMajor();
  // Money is deducted only when the hook is set. The row then goes, layOff runs and refresh
  // re-reads the list.
  if (context.hooks.addMoney) context.hooks.addMoney(-check.localCost);
  removePerson(&person);
  layOff(state, person);
  refresh();
}

void HRUI::onTaskArrow(Person& person, int button, WindowContext& context) {
  TRACE("HRUI::onTaskArrow");
  MouseActionHints& hints = context.hints;
  // Only one arrow is hovered and the other is −1, so max picks the hovered index. Down (+1)
  // lowers the priority and up (−1) raises it.
  const int index = std::max(hoveredUpArrow, hoveredDownArrow);
  const int direction = hoveredDownArrow >= 0 ? 1 : -1;
  // While swapTime is positive, hints and clicks are ignored.
  if (swapTime > 0) return;
  Task* task = person.getTaskByIndex(index);
  if (!task) return;
  hints.titlePart1 = task->name;
  hints.setVerb(hintLeftButton, direction > 0 ? translate("Decrease priority", "imperative. priority of employee tasks")
                                              : translate("Increase priority", "imperative. priority of employee tasks"));
  const TaskMoveCheck check =
      reasonCannotMove(person, index, static_cast<int>(person.tasks.size()), context.company.getManagementLevel());
  // A negative value means the task is already at the end of the list. A positive value is the
  // management level required, passed to getManagementSkill. Zero allows the move.
  const int value = direction > 0 ? check.down : check.up;
  if (value < 0) {
    hints.set(translate("Already at the end", "trying to move item past end of list"), button);
    return;
  }
  if (value > 0) {
    context.host.requireSkill(getManagementSkill(value), button);
    return;
  }
  if (button != hintLeftClick) return;
  if (context.assets) context.assets->playSoundSelectOption();
  // The window's rows and the person's task list move with the same index and direction, so the
  // two stay aligned.
  moveTask(index, direction);
  person.moveTask(index, direction);
}

void HRUI::onShift(Person& person, int button, WindowContext& context) {
  context.hints.titlePart1 = person.name;
  context.hints.setVerb(hintLeftButton, translate("Set work shift", "imperative."));
  // The hint is set for any button. Only a left click on someone who works in shifts changes
  // anything.
  if (button != hintLeftClick || !person.worksInShifts()) return;
  if (context.assets) context.assets->playSoundSelectOption();
  changeShift(person, hoveredShift, context.company.datum);
}

void HRUI::onRename(Person& person, int button, WindowContext& context) {
  context.hints.titlePart1 = person.name;
  context.hints.setVerb(hintLeftButton, getRenameText());
  if (button != hintLeftClick) return;
  if (context.assets) context.assets->playSoundButtonClick();
  TextInput& entry = context.textInput;
  entry.start(translate("Enter a new name:"), TextTarget(), getRenameText(), person.name);
  // An empty name cannot be accepted.
  entry.minLength = 1;
  // The name goes to the person if the company still has them when the entry is accepted; the row is laid out
  // again because its kept height belongs to the old name.
  GlobalState* state = &context.company;
  const uint64_t serial = person.serial.get();
  // The callback keeps a pointer to the company and a copy of the serial rather than the Person
  // reference, so the company object must outlive the open entry.
  entry.onAccept = [state, serial](const std::string& name) {
    auto persons = personsBySerial(*state);
    auto found = persons.find(serial);
    if (found != persons.end()) found->second->name = name;
  };
}
