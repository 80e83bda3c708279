// The facility window's pointer handling (FacilityUI::onPointer): closing, "Go back", the installs, the
// default operating system, the row buttons with their gates and the two selectors.
#include "objects/windows/facility/FacilityUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/widgets/MouseActionHints.h"

namespace {

// What the company knows that the rows' buttons need.
RowSkills rowSkillsOf(const GlobalState& company) {
  // gpuMining comes from a tech, the other three flags from skills.
  RowSkills skills;
  skills.gpuMining = company.companyHasTech(techGPUmining);
  skills.fpgaProgramming = company.companyHasSkill(skillProgrammingFPGA);
  skills.fpgaOverclocking = company.companyHasSkill(skillOverclockingFPGA);
  skills.basicOverclocking = company.companyHasSkill(skillOverclockBasic);
  return skills;
}

}  // namespace

bool FacilityUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("FacilityUI::onPointer");
  MouseActionHints& hints = context.hints;
  AssetManager* sounds = context.assets;
  const bool left = button == hintLeftClick;
  // The close button takes the event whenever it is not idle.
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, hints, sounds, closeSoundWithClick, [this] { close(); }))
    return true;
  Facility* shown = facility();
  // Once the facility is gone, events are consumed and nothing is changed.
  if (!shown) return true;
  // The widget the last draw found under the pointer; prepare clears it, so without a draw after
  // prepare it is none.
  const int widget = pointer.widget;
  switch (widget) {
    case facilityWidgetGoBack:
      hints.setVerb(hintLeftButton, translate("Go back", "go back to previous screen"));
      if (left) {
        if (sounds) sounds->playSoundButtonCancel();
        // The task is dropped and the rows recounted so the idle view shows the facility after the
        // task.
        task.reset();
        collectStats();
      }
      return true;
    case facilityWidgetInstallLinux:
    case facilityWidgetInstallWinOS:
      hints.addInstallOS(hintLeftButton);
      if (left) {
        if (sounds) sounds->playSoundButtonMajor();
        startTask(widget == facilityWidgetInstallLinux ? taskInstallLinux : taskInstallWinOS);
      }
      return true;
    case facilityWidgetDefaultLinux:
    case facilityWidgetDefaultWinOS:
    case facilityWidgetDefaultNone:
      hints.addSelect(hintLeftButton);
      // No sound plays here; a click on the pressed choice cannot arrive, since drawOSBox records
      // no hover for it.
      if (left)
        shown->building.defaultOS = widget == facilityWidgetDefaultLinux   ? defaultOSLinux
                                    : widget == facilityWidgetDefaultWinOS ? defaultOSWinOS
                                                                           : defaultOSNone;
      return true;
    case facilityWidgetRowFirst:
    case facilityWidgetRowSecond: {
      const bool second = widget == facilityWidgetRowSecond;
      if (isACrow(pointer.row))
        hints.setVerb(hintLeftButton, second ? translate("Shut it down", "switch electricity off for a device. imperative.")
                                             : translate("Start it up", "switch electricity on for a device. imperative."));
      else
        hints.setVerb(hintLeftButton, getSetUpAllItemsText());
      // The check uses the company's skills, the counted rows, the row and which button; a missing
      // skill is refused first, then a row without equipment, and only then does a task start.
      const RowButtonCheck check = checkRowButton(rowSkillsOf(context.company), rows, pointer.row, second);
      if (check.missingSkill != 0) {
        // A refusal shows as the hint for the pressed button and the click does nothing.
        hints.set(skillRefusalText(check.missingSkill), button);
        return true;
      }
      if (check.noEquipment) {
        hints.set(translate("No equipment of that type in the facility."), button);
        return true;
      }
      if (left) {
        if (sounds) sounds->playSoundButtonMajor();
        // The task kind comes from the check, not from the widget.
        startTask(check.taskKind);
      }
      return true;
    }
    case facilityWidgetOverclockLevel: {
      hints.setVerb(hintLeftButton, translate("Set overclocking"));
      // The company's level across the three overclock skills is checked against the percent; a
      // nonzero result names the skill still needed.
      if (const int skill = missingOverclockSkill(
              context.company.getSkillLevel(nullptr, skillOverclockBasic, skillOverclockAdvanced, skillOverclockExpert),
              pointer.overclockLevel)) {
        hints.set(skillRefusalText(skill), button);
        return true;
      }
      if (left) {
        if (sounds) sounds->playSoundButtonMajor();
        // The percent the selector drew, 0 to 60 in steps of 10.
        task.chooseOverclock(pointer.overclockLevel);
      }
      return true;
    }
    case facilityWidgetStopMining:
      hints.setVerb(hintLeftButton, translate("Stop mining"));
      if (left) {
        if (sounds) sounds->playSoundButtonMajor();
        // Stopping is sent as a CoinChoice set to stop mining, the same as the coin selector's
        // first entry.
        CoinChoice stop;
        stop.setStopMining();
        task.chooseCoin(stop);
      }
      return true;
    case facilityWidgetCoin:
      hints.setVerb(hintLeftButton, translate("Select which coin to mine", "imperative."));
      if (left) {
        if (sounds) sounds->playSoundButtonMajor();
        task.chooseCoin(pointer.coin);
      }
      return true;
    // Other widgets, none included, are consumed without action.
    default: return true;
  }
}
