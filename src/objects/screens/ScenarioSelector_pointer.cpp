// The selection screen's pointer and controller handling: close, start, lock messages, the editor's fields, sliders and skills.
#include "objects/screens/ScenarioSelector.h"

#include "core/Trace.h"
#include "core/Translator.h"

namespace {

// Game input codes of the controller (the game screen maps pads to these).
enum ControllerInput : int {
  inputUp = 1, inputDown = 2, inputLeft = 3, inputRight = 4, inputA = 5, inputB = 6,
  inputRightStickLeft = 13, inputRightStickRight = 14, inputRightStickUp = 15, inputRightStickDown = 16,
  inputPause = 20, inputPadLeft = 21, inputPadRight = 22, inputPadUp = 23, inputPadDown = 24,
};

}  // namespace

// Each call replaces onAccept, so only the most recent callback runs when the entry is accepted.
void ScenarioSelector::startEntry(const std::string& prompt, const std::string& initial,
                                  std::function<void(const std::string&)> accept) {
  entry.start(prompt, TextTarget(), translate("Confirm"), initial);
  entry.onAccept = std::move(accept);
}

// The zoom grows from the click point, starting at progress 0. editorRect restarts at 500×400
// there, and drawCustomization recentres and enlarges it. The founder skills restart as the single
// id 17.
void ScenarioSelector::openEditor(SDL_Point at) {
  TRACE("ScenarioSelector::openEditor");
  sound("windowOpen");
  editorZoom.zoomProgress = 0;
  editorZoom.zoomOrigin = at;
  editorZoom.zoomOpening = true;
  editorRect = SDL_Rect{at.x, at.y, 500, 400};
  prepareValues(getCustomScenarioButton());
  founderSkills.clear();
  founderSkills.insert(17);
  editorOpen = true;
}

// onEditorAction calls this only when hoveredSkill is nonzero: a positive id adds that skill
// through addRequiredSkills, and a negative one clears the row whose base is its absolute value.
void ScenarioSelector::clickSkill() {
  TRACE("ScenarioSelector::clickSkill");
  if (hoveredSkill >= 0) addRequiredSkills(founderSkills, hoveredSkill);
  else clearSkillRow(founderSkills, -hoveredSkill);
}

// Recomputes hover from the hit areas of the last draw. With none recorded, for instance before
// the first draw, the earlier flags are left as they are. When areas overlap, a later area of the
// same kind overwrites an earlier one.
void ScenarioSelector::refreshHover(SDL_Point p) {
  if (hitAreas.empty()) return;
  closeHovered = yearHovered = capitalHovered = startHovered = false;
  hoveredSkill = hoveredRow = 0;
  hoveredValue = 0;
  for (auto& b : scenarios.buttons) b->hovered = false;
  for (const HitArea& area : hitAreas) {
    if (!SDL_PointInRect(&p, &area.rect)) continue;
    switch (area.kind) {
      case HitArea::close: closeHovered = true; break;
      case HitArea::scenario:
        // The index is bounds-checked against the current button list before use.
        if (static_cast<size_t>(area.value) < scenarios.buttons.size()) scenarios.buttons[static_cast<size_t>(area.value)]->hovered = true;
        break;
      case HitArea::year: yearHovered = true; break;
      case HitArea::capital: capitalHovered = true; break;
      case HitArea::start: startHovered = true; break;
      case HitArea::skill: hoveredSkill = area.value; break;
      case HitArea::slider:
        hoveredRow = area.value;
        // This is the same formula as in drawSliders, using the knob size stored with the area.
        hoveredValue = normalizeValue(0, 1, static_cast<double>(p.x - area.rect.x - area.knob / 2) / (area.rect.w - area.knob));
        break;
    }
  }
}

// Clears the hints, then handles the event in a fixed order: the open text entry, the close
// button, the editor, and then the scenario list.
bool ScenarioSelector::onMouseAction(SDL_Point position, int button) {
  TRACE("ScenarioSelector::onMouseAction");
  hints.clear();
  // A click is tested where it happens: the pointer may have moved since the last draw.
  if (button != pointerHover && !entry.active) refreshHover(position);
  if (entry.active) {
    // The open entry takes the pointer first: its accept button saves, its close button cancels.
    if (button == pointerLeft && entry.acceptHovered) entry.save();
    else if (button == pointerLeft && entry.closeButton.state != BUTTON_IDLE) entry.stop();
    // While the entry is open every pointer event is consumed here.
    return true;
  }
  if (closeHovered) {
    hints.leftAction = translate("Close");
    // Over the close button only a hover returns true; a click returns false.
    return button == pointerHover;
  }
  if (editorOpen) return onEditorAction(position, button);
  ScenarioButton* h = getButtonUnderMouse();
  // With no scenario under the pointer the event is consumed and the hints stay empty.
  if (!h) return true;
  hints.title = h->name;
  hints.leftAction = translate("Start scenario", "imperative");
  if (!h->unlocked) {
    hints.message = translate("Locked", "Scenario is locked until player completes some achievement") + ". " + h->lockText;
    // A left click on a locked scenario only pulses the hint and plays the "disabled" sound.
    if (button == pointerLeft) {
      hints.pulse = true;
      sound("disabled");
    }
    return true;
  }
  if (button != pointerLeft) return true;
  sound("major");
  // The custom scenario opens the editor at the click point instead of starting.
  if (h->region.id == regionCustom) {
    openEditor(position);
    return true;
  }
  // founderSkills is passed as it stands, which is the set from the last editor session if one was
  // opened.
  if (onStart) onStart(*h, founderSkills);
  return true;
}

// Tests in priority order: start, then slider, year, capital and skill; position is not used.
bool ScenarioSelector::onEditorAction(SDL_Point position, int button) {
  (void)position;
  bool left = button == pointerLeft;
  if (startHovered) {
    hints.leftAction = translate("Start scenario", "imperative");
    if (left) {
      sound("major");
      // The game starts only when prepareCustomScenario gives a button and onStart is set.
      if (ScenarioButton* custom = prepareCustomScenario(); custom && onStart) onStart(*custom, founderSkills);
    }
    return true;
  }
  if (hoveredRow != 0) {
    hints.leftAction = translate("Change value");
    hints.leftSubText = translate("click and drag");
    hints.message = rowHints[static_cast<size_t>(hoveredRow)];
    // A click sets the value once; dragging is done in drawSliders while the button is held.
    if (left) rowValues[hoveredRow] = hoveredValue;
    return true;
  }
  if (yearHovered) {
    hints.leftAction = translate("Change value");
    if (left) {
      sound("click");
      // The custom button is looked up again when the entry is accepted, and the year is stored
      // only if startTimeFromText parses it.
      startEntry(translate("Enter year between 2010 and 2030:"), "2010", [this](const std::string& text) {
        ScenarioButton* custom = getCustomScenarioButton();
        double time = 0;
        if (custom && startTimeFromText(text, time)) custom->startTime = time;
      });
    }
  } else if (capitalHovered) {
    hints.leftAction = translate("Change value");
    if (left) {
      sound("click");
      // The capital is stored only if capitalFromText parses the text; the entry starts empty.
      startEntry(translate("Enter a value up to 10 billion USD:"), "", [this](const std::string& text) {
        ScenarioButton* custom = getCustomScenarioButton();
        double capital = 0;
        if (custom && capitalFromText(text, capital)) custom->startMoneyUSD = capital;
      });
    }
  } else if (hoveredSkill != 0) {
    hints.leftAction = translate("Change value");
    if (left) clickSkill();
  }
  return true;
}

// A acts as a left click at the pointer. B and pause only close an open entry and otherwise return
// false. Directions move the selection, and any other code is consumed.
bool ScenarioSelector::onControllerInput(int code, SDL_Point pointer) {
  TRACE("ScenarioSelector::onControllerInput");
  int dx = 0, dy = 0;
  switch (code) {
    case inputA:
      onMouseAction(pointer, pointerLeft);
      return true;
    case inputB:
    case inputPause:
      if (!entry.active) return false;
      entry.stop();
      return true;
    case inputUp: case inputRightStickUp: case inputPadUp: dy = -1; break;
    case inputDown: case inputRightStickDown: case inputPadDown: dy = 1; break;
    case inputLeft: case inputRightStickLeft: case inputPadLeft: dx = -1; break;
    case inputRight: case inputRightStickRight: case inputPadRight: dx = 1; break;
    default: return true;
  }
  // In the editor a direction calls move() without dx or dy; in the list it picks the next
  // scenario button that way.
  if (editorOpen) move();
  else selectNextScenarioButton(dx, dy);
  return true;
}

bool ScenarioSelector::onKeyDown(SDL_Keycode key) {
  // Keys are consumed only while the text entry is open.
  if (!entry.active) return false;
  entry.onKeyDown(key);
  return true;
}

void ScenarioSelector::onTextInput(const std::string& typed) {
  if (entry.active) entry.addText(typed);
}
