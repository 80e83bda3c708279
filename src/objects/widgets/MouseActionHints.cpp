// The hint bar's setters: the message, the title, the verbs and details of each input, and the refusal pulse.
#include "objects/widgets/MouseActionHints.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"

namespace {

// Input code, icon region of "build.png".
struct HintIcon {
  int32_t code;
  const char* region;
};

// Each input code appears once. Codes outside the table, such as 0, have no icon.
const HintIcon kHintIcons[] = {
    {hintLeftButton, "mouse-lmb"},
    {hintRightButton, "mouse-rmb"},
    {hintMiddleButton, "mouse-mmb"},
    {hintMiddleDrag, "mouse-mmb-drag"},
    {hintEscape, "key-esc"},
    {hintBackspace, "key-backspace"},
    {hintReturn, "key-return"},
};

}  // namespace

// Returns the first match: hintEscape (5) gives "key-esc", and an unknown code gives null.
const char* hintInputIcon(int32_t code) {
  for (const HintIcon& icon : kHintIcons)
    if (icon.code == code) return icon.region;
  return nullptr;
}

// Empties every word field and both maps, so a handler that adds nothing leaves no stale verb or
// title behind.
void MouseActionHints::clear() {
  message.clear();
  titlePart1.clear();
  titlePart2.clear();
  titlePart3.clear();
  actionVerbs.clear();
  actionDetails.clear();
  emphasised = false;
}

// Hover (0) and right click (2) only set the emphasised text. A left click also starts the pulse,
// and plays the refusal sound only when a current asset manager is set.
void MouseActionHints::set(const std::string& text, int button) {
  TRACE("MouseActionHints::set");
  message = text;
  emphasised = true;
  if (button != hintLeftClick) return;
  startPulse();
  if (AssetManager* assets = gCurrentAssetManager) assets->playSoundDisabled();
}

// Replaces any refusal set earlier and drops its emphasis. A pulse already started keeps running.
void MouseActionHints::setPlain(const std::string& text) {
  message = text;
  emphasised = false;
}

// The button is passed through, so only a left click pulses.
void MouseActionHints::notEnoughMoney(int button) { set(translate("Not enough money."), button); }

// Every part is replaced: setTitle("Desk") also empties parts 2 and 3 through the defaults.
void MouseActionHints::setTitle(const std::string& part1, const std::string& part2, const std::string& part3) {
  titlePart1 = part1;
  titlePart2 = part2;
  titlePart3 = part3;
}

// Each code holds one verb, so a second call for the same code replaces the first.
void MouseActionHints::setVerb(int32_t code, const std::string& verb) {
  if (verb.empty()) actionVerbs.erase(code);
  else actionVerbs[code] = verb;
}

void MouseActionHints::setDetails(int32_t code, const std::string& details) {
  if (details.empty()) actionDetails.erase(code);
  else actionDetails[code] = details;
}

void MouseActionHints::addAddToCart(int32_t code) {
  setVerb(code, translate("Add to cart", "imperative. add the item to the shopping cart"));
}

void MouseActionHints::addCancel(int32_t code) { setVerb(code, translate("Cancel", "Imperative. Cancel some action.")); }

// With fixed, the plain message also replaces whatever message was there, a refusal included.
void MouseActionHints::addChangeAmount(int32_t code, bool fixed) {
  setVerb(code, translate("Change amount", "imperative. Click button to change some value."));
  if (fixed) setPlain(translate("This field will have a fixed value.", "fixed = constant, unchanging"));
}

// With shopText the message is replaced in the same way.
void MouseActionHints::addClose(int32_t code, bool shopText) {
  setVerb(code, translate("Close", "imperative. Close a screen, ex. close the shop screen."));
  if (shopText) setPlain(translate("Cancel any purchase and close the shop screen."));
}

void MouseActionHints::addCreateCoin(int32_t code) { setVerb(code, translate("Create a new coin", "create new crypto currency")); }

// The verb and the second line share the code, so that input shows both lines.
void MouseActionHints::addSetForAll(int32_t code) {
  setVerb(code, translate("Set for all", "Set mining coin for all hardware. imperative."));
  setDetails(code, translate("of this type", "Set mining coin for all hardware. Used as sub-text in: Set for all of this type"));
}

void MouseActionHints::addInstallOS(int32_t code) { setVerb(code, translate("Install operating system", "imperative.")); }

void MouseActionHints::addMoreActions(int32_t code) {
  setVerb(code, translate("More actions", "More actions option. Show a menu with more actions for an item."));
  setDetails(code, translate("configure, sell, details...",
                             "More actions option. A hint for possible options in the MORE ACTIONS menu."));
}

void MouseActionHints::addPickUp(int32_t code) {
  setVerb(code, translate("Pick up", "ex. pick up item from the shop to place it in the cart."));
}

// The rotation note is a plain message and replaces any earlier one.
void MouseActionHints::addRotate(int32_t code, bool caseNote) {
  setVerb(code, translate("Rotate", "Rotate item (imperative)."));
  if (caseNote)
    setPlain(translate("keep rotating for tower/desktop orientation",
                       "after 4 rotations, the PC case changes to tower (vertical) or desktop (horizontal) orientation"));
}

void MouseActionHints::addSelect(int32_t code) { setVerb(code, translate("Select", "imperative. Select one of the options from a list.")); }

void MouseActionHints::addSendToGarage(int32_t code) { setVerb(code, translate("Send back to garage", "Move item into the garage.")); }

// Sets only the second line, leaving any verb of the code as it was.
void MouseActionHints::addClickAndDrag(int32_t code) { setDetails(code, translate("click and drag", "use the mouse")); }

void MouseActionHints::addScrollWheel(int32_t code) { setDetails(code, translate("scroll the wheel", "use the mouse wheel")); }

void MouseActionHints::addSwitchTab(int32_t code) {
  setVerb(code, translate("Switch tab", "imperative. Click to select tab (section) in the UI. ex. furniture, CPUs, RAM..."));
}

void MouseActionHints::addToggleSetting(int32_t code) { setVerb(code, translate("Toggle setting", "turn on or off")); }

// The verb and the wheel detail go to the same code.
void MouseActionHints::addZoom(int32_t code) {
  setVerb(code, translate("Zoom", "use the mouse wheel to zoom"));
  addScrollWheel(code);
}

namespace {

// A right click (2) names the target drawn after the arrow. Hover (0), left click (1) and any
// other value replace the first part instead.
void setTarget(MouseActionHints& hints, int button, const std::string& name) {
  if (button == hintRightClick) hints.titlePart3 = name;
  else hints.titlePart1 = name;
}

}  // namespace

// With button 2 the cart appears as the move's target in part 3; otherwise it takes part 1.
void setCartMouseHint(MouseActionHints& hints, int button) {
  setTarget(hints, button, translate("Shopping Cart", "place/screen to put items before buying"));
}

void setGarageMouseHint(MouseActionHints& hints, int button) {
  setTarget(hints, button, translate("Garage", "place/screen where you keep items before using"));
}

void setShopMouseHint(MouseActionHints& hints, int button) {
  setTarget(hints, button, translate("Shop", "place/screen where you buy items"));
}
