// The software screen's pointer handling (Software::onPointer, World::onMouseActionSoftware before): close, scroll,
// pages' buttons, sorting, install options, rows and their buttons.
#include "objects/software/Software.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"
#include "objects/software/SoftwareDraw.h"
#include "objects/widgets/MouseActionHints.h"

namespace {

// The row of the component at the index, or null when the index is not one of the screen's.
const SoftwareRow* softwareRowAt(const Software& screen, int index) {
  // Null for an index outside the rows, such as a negative one, and for a row without a device.
  const auto& rows = screen.getRows();
  if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[index].device) return nullptr;
  return &rows[index];
}

// An item without a type does not count as a drive.
bool isSoftwareDrive(const Item& item) { return item.type() && item.type()->type == itHDD; }

}  // namespace

// The checks run in priority order: close, scroll bar, leaving the error, leaving the set-all
// help, sorting, set all, then the coin-target button or the other row buttons. Each branch writes
// hints and acts only on the matching click, so hovering only sets hints. Every path returns true
// except the scroll bar's, which returns offerScrollBar's answer.
bool Software::onPointer(SDL_Point position, int button, WindowContext& context) {
  TRACE("Software::onPointer");
  Software& screen = *this;
  const bool left = button == hintLeftClick;
  const bool right = button == hintRightClick;
  // Aborting an install and adding storage are offered only when the screen shows exactly one
  // computer.
  const bool single = screen.getComputers().size() == 1;

  // Taken while the close button is not idle or the install view's close is hovered; taking it
  // closes the screen.
  if (takeCloseButton(screen.closeButton.state != BUTTON_IDLE || screen.buttonHover[swCloseInstall], button, context.hints, context.assets,
                      closeSoundWithClick, [&] { closeScreen(context); }))
    return true;
  if (screen.scrollBar.isMouseInside()) return offerScrollBar(screen.scrollBar, button, context.hints);
  // Only while an error is shown; clearing the string leaves the error view.
  if (screen.buttonHover[swGoBackError] && !screen.getErrorString().empty()) {
    context.hints.setVerb(hintLeftButton, softwareGoBackText());
    if (left) {
      if (context.assets) context.assets->playSoundButtonCancel();
      screen.setErrorString("");
    }
    return true;
  }
  if (screen.buttonHover[swGoBackSetAll]) {
    context.hints.setVerb(hintLeftButton, softwareGoBackText());
    if (left) {
      if (context.assets) context.assets->playSoundButtonCancel();
      screen.setAllHelpShown = false;
    }
    return true;
  }
  if (screen.buttonHover[swSortByPC] || screen.buttonHover[swSortByType]) {
    // When both sort flags are set, sorting by PC wins.
    const bool byPC = screen.buttonHover[swSortByPC];
    context.hints.setVerb(hintLeftButton, translate("Sort", "imperative, sort list of items"));
    context.hints.setPlain(byPC ? translate("Sort list of components based on their PC")
                             : translate("Sort list of components based on their type"));
    if (left) setSort(byPC, position, context);
    return true;
  }
  if (screen.buttonHover[swSetAll]) {
    context.hints.setVerb(hintLeftButton, Software::getSetAllString());
    if (left) {
      if (context.assets) context.assets->playSoundButtonClick();
      screen.setAllHelpShown = true;
    }
    return true;
  }

  // With no coin-target button hovered, the remaining checks run, and the event is still taken at
  // the end even when nothing matched.
  const SoftwareRow* coinRow = softwareRowAt(screen, screen.hoveredTargetButton);
  if (!coinRow) {
    if (screen.installTarget.isSet()) {
      // The first hovered install option wins. checkOSinstall runs for any button, and the install
      // starts only when it passes and the click is a left one.
      for (int option = 0; option < 4; option++) {
        if (!screen.buttonHover[swInstall0 + option]) continue;
        context.hints.emphasised = false;
        context.hints.setTitle(screen.installTarget.drive->name);
        context.hints.setVerb(hintLeftButton, translate("Install operating system"));
        context.hints.setDetails(hintLeftButton, kSoftwareInstallOptions[option].unattended
                                                  ? translate("automated install (human required to start)")
                                                  : translate("manual install (human operator required)"));
        if (checkOSinstall(option, button, context) && left) startOSinstall(option, context);
        return true;
      }
    }
    if (screen.buttonHover[swCancelOS]) {
      context.hints.addClose(hintLeftButton, false);
      if (left) {
        if (context.assets) context.assets->playSoundButtonClick();
        // A default target clears the pending install choice.
        screen.installTarget = SoftwareInstallTarget();
      }
      return true;
    }
    if (screen.buttonHover[swAbortInstall] && single) {
      context.hints.addCancel(hintLeftButton);
      if (left) abortOSinstall(context);
      return true;
    }
    if (screen.buttonHover[swAddStorage] && single) {
      context.hints.setTitle(screen.getComputers().front()->item->name);
      context.hints.setVerb(hintLeftButton, translate("Edit the rig components"));
      context.hints.setDetails(hintLeftButton, translate("shut down and add HDD/SSD from the garage."));
      if (left) openBuildForStorage(context);
      return true;
    }
    const SoftwareRow* row = softwareRowAt(screen, screen.hoveredRow);
    // A drive row takes only the right click here. Other buttons fall through, so the same row's
    // second button still works.
    if (row && isSoftwareDrive(*row->device)) {
      context.hints.setTitle(row->device->name);
      context.hints.setVerb(hintRightButton, translate("Set default", "imperative. Default hard disk. Instead of DEFAULT you can "
                                                                   "use MAIN or maybe PRIMARY"));
      context.hints.setDetails(hintRightButton,
                            translate("boot OS from this disk", "Run operating system from this disk. Make it short. You can "
                                                                "just say BOOT FROM THIS or START FROM THIS or similar."));
      if (right) {
        setDefaultBootDevice(*row, context);
        return true;
      }
    }
    const SoftwareRow* action = softwareRowAt(screen, screen.hoveredSecondButton);
    if (action) {
      Item& device = *action->device;
      context.hints.setTitle(device.name);
      if (isSoftwareDrive(device)) {
        context.hints.addInstallOS(hintLeftButton);
        if (left) {
          if (context.assets) context.assets->playSoundButtonClick();
          // The install target keeps the drive and the computer of its row.
          screen.installTarget = SoftwareInstallTarget{&device, action->computer};
        }
        return true;
      }
      context.hints.setVerb(hintLeftButton, translate("Overclock settings", "option to click to open CPU/GPU Overclock Settings."));
      context.hints.addSetForAll(hintRightButton);
      // FPGAs need the FPGA overclocking skill, all else the basic one. Without it any button asks
      // the host for the skill; with it, left opens the menu for this row and right opens it for
      // every device of the type.
      const int skill = device.type()->subtype == stFPGA ? skillOverclockingFPGA : skillOverclockBasic;
      if (!context.company.companyHasSkill(skill)) {
        context.host.requireSkill(skill, button);
      } else if (left) {
        context.host.open({.window = windowDeviceMenu, .deviceMenu = deviceMenuOverclock, .row = action});
      } else if (right) {
        context.host.open({.window = windowDeviceMenu, .deviceMenu = deviceMenuOverclock, .type = device.type()});
      }
    }
    return true;
  }

  Item& device = *coinRow->device;
  context.hints.setTitle(device.name);
  context.hints.setVerb(hintLeftButton, translate("Select which coin to mine", "imperative."));
  context.hints.addSetForAll(hintRightButton);
  // Right click opens the target menu for the whole type even without an OS; the left click below
  // needs a computer whose state is at least osStateUsable.
  if (right) {
    if (context.assets) {
      context.assets->playSoundButtonClick();
      context.assets->playSoundPopContextMenu();
    }
    context.host.open({.window = windowDeviceMenu, .deviceMenu = deviceMenuMiningTarget, .type = device.type()});
  } else if (!coinRow->computer || coinRow->computer->state < osStateUsable) {
    context.hints.set(translate("No OS. Operating system is required."), button);
  } else if (left) {
    if (context.assets) context.assets->playSoundButtonClick();
    context.host.open({.window = windowDeviceMenu, .deviceMenu = deviceMenuMiningTarget, .row = coinRow});
  }
  return true;
}
