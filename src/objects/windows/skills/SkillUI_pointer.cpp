// The skills window's pointer handling (SkillUI::onPointer): choosing an id from the list or the card's links
// and confirming it as a hiring filter, a research target for one or every listed employee, or hiding a notice.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Person.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/skills/SkillUI.h"

namespace {

// The answer tryResearch gives when the research may go ahead.
const char* const kResearchOK = "SkillOK";

}  // namespace

// Handled in this order: the scroll bar, the close button, a hovered entry, and last the confirm
// button. The result is always true, so the window takes every pointer event. Hover ids come from
// the last drawing; a left click acts, and other button values only fill the hints.
bool SkillUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("SkillUI::onPointer");
  refresh();
  MouseActionHints& hints = context.hints;
  if (listScroll.isMouseInside()) {
    hints.addClickAndDrag(hintLeftButton);
    if (button == hintLeftClick) listScroll.click();
    return true;
  }
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, hints, context.assets, closeSoundPlain, [&] { close(); }))
    return true;
  // A list row under the pointer wins over a card entry.
  const int link = hoveredListId != 0 ? hoveredListId : hoveredCardId;
  if (link != 0 && link != selectedId) {
    hints.titlePart1 = getSkillName(link);
    hints.addSelect(hintLeftButton);
    if (button == hintLeftClick) {
      if (context.assets) context.assets->playSoundSelectOption();
      selectedId = link;
    }
    return true;
  }
  if (confirmHovered) confirm(button, context);
  return true;
}

// The hints are set on every pass, while actions happen only on a left click. Missing-requirement
// mode turns the notice off for good and closes the window.
void SkillUI::confirm(int button, WindowContext& context) {
  TRACE("SkillUI::confirm");
  MouseActionHints& hints = context.hints;
  AssetManager* sound = context.assets;
  const bool left = button == hintLeftClick;
  if (mode == skillModeMissingRequirement) {
    hints.setVerb(hintLeftButton, translate("Hide", "hide a screen"));
    hints.setPlain(translate("Tip: If you want to see the notice again, close with the X button instead.",
                             "close button = red button with big X in top-right corner"));
    if (left) {
      if (sound) sound->playSoundButtonClick();
      missingNoticeEnabled = false;
      close();
    }
    return;
  }
  hints.setVerb(hintLeftButton, translate("Confirm", "Imperative. Affirmative click on a button."));
  if (mode == skillModeResearchTarget) {
    // personSerial 0 means the target goes to every employee the hiring window lists, and only on
    // a left click.
    if (personSerial == 0) {
      if (left) confirmResearchForAll(context);
      return;
    }
    Person* chosen = personNow;
    if (!chosen) return;
    hints.titlePart1 = chosen->name;
    // Left is passed as apply, so the hover pass only checks. Any refusal text goes to the hints
    // instead.
    const std::string answer = context.host.tryResearch(chosen, selectedId, left);
    if (answer != kResearchOK) {
      hints.set(answer, button);
      return;
    }
    if (!left) return;
    if (sound) sound->playSoundButtonMajor();
    // Clears the person's failed mark in the hiring list.
    if (hiring) hiring->markResearchFailed(*chosen, false);
    close();
    // The hiring window is closed too when it lists at most one person.
    if (hiring && hiring->isVisible() && hiring->listSize() <= 1) {
      if (sound) sound->playSoundWindowClose(false);
      hiring->close();
    }
    return;
  }
  // A skill for the hiring window's filter.
  if (mode == skillModeRequiredSkill) {
    // A nonzero result is the scouting skill still missing for this tier. requireSkill shows that
    // refusal instead of adding the filter.
    const int needed = scoutingSkillNeeded(context.company.getScoutingSkillLevel(), getSkillTier(selectedId));
    if (needed != 0) {
      context.host.requireSkill(needed, button);
      return;
    }
  }
  // A skill already in the hiring filter is refused, on hover and on click alike.
  if (hiring && hiring->hasSkill(selectedId)) {
    hints.set(translate("This skill is already selected."), button);
    return;
  }
  if (!left) return;
  if (sound) sound->playSoundButtonMajor();
  if (hiring) {
    // The search is reset before the id is appended to skillFilter.
    hiring->resetSearch();
    hiring->skillFilter.push_back(selectedId);
  }
  close();
}

// Tries every listed person with apply set and marks each failure in the list. It counts successes
// and failures for the result text given to the hiring window. The list is refreshed first, and
// the window closes even without a hiring window.
void SkillUI::confirmResearchForAll(WindowContext& context) {
  TRACE("SkillUI::confirmResearchForAll");
  AssetManager* sound = context.assets;
  if (sound) sound->playSoundButtonMajor();
  int done = 0;
  int failed = 0;
  if (hiring) {
    hiring->refresh();
    for (Person* listed : hiring->listedPersons()) {
      const bool ok = context.host.tryResearch(listed, selectedId, true) == kResearchOK;
      hiring->markResearchFailed(*listed, !ok);
      (ok ? done : failed)++;
    }
    std::string text = translatePlural(done, "Research target set for # employee.", "Research target set for # employees.",
                                       "setting research target");
    if (failed > 0) {
      if (sound) sound->playSoundMultiWarning();
      text += "\n\n" + translatePlural(failed, "Failed to set target for # employee.", "Failed to set target for # employees.",
                                       "setting research target");
      text += "\n" + translate("Employees which couldn't be set are marked with a red icon in the list.", "setting research target");
    }
    hiring->setResearchResult(text);
  }
  close();
}
