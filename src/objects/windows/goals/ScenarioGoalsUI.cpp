// The scenario goals window's life cycle: its fixed texts, showing, placing, the owned figure texts and closing.
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"

namespace {

// Centred above the hint bar and never above y = 5: a window taller than the screen (many coins in the portfolio)
// keeps its heading and close button on screen and runs off at the bottom.
const PanelPlacement kGoalsPlacement{120, 5};

}  // namespace

ScenarioGoalsUI::ScenarioGoalsUI() {
  TRACE("ScenarioGoalsUI::ScenarioGoalsUI");
  // Starts with nothing marked as hovered.
  resetMouse();
}

ScenarioGoalsUI::~ScenarioGoalsUI() = default;

// Makes the heading and the two fixed explanation texts once; show calls it only while assets is
// still null.
void ScenarioGoalsUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("ScenarioGoalsUI::init");
  initFrame(state, manager);
  titleText = keptText(manager, "twentyone1", translate("Scenario goal", "goal of current scenario"));
  notYetText = keptText(manager, "thin16silver",
                        translate("This screen shows the current progress of the main scenario objective.\n\nThe main "
                                  "objective will be revealed as you progress through the story."),
                        kNotYetWrap);
  sandboxText = keptText(manager, "thin16silver", translate("There's no scenario objective in sandbox mode."), kNotYetWrap);
}

void ScenarioGoalsUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin) {
  TRACE("ScenarioGoalsUI::show");
  if (!assets) init(state, manager);
  company = state;
  // Each opening starts in view mode with the fee options closed. The value column is re-measured
  // from zero, which rememberColumnWidth replaces with the first measure.
  portfolioEdit = false;
  feeOptionsOpen = false;
  amountColumnWidth = 0;
  // Only in Eastern Europe: the auditor count is taken once when the window opens, and -1 replaces
  // the default 100000.
  if (company && company->scenario.region.id == regionEastEurope) {
    auditorCount = company->getExpertCount(skillAuditor);
    enteredAmount = -1.0;
  }
  openFrame(origin, kPanelWidth, kPanelHeight);
  resetMouse();
}

void ScenarioGoalsUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("ScenarioGoalsUI::prepare");
  prepareFrame(view, pointer, seconds, kGoalsPlacement);
  // Hover is cleared before each frame's drawing, so only widgets drawn under the pointer this
  // frame count as hovered.
  resetMouse();
}

bool ScenarioGoalsUI::close() {
  TRACE("ScenarioGoalsUI::close");
  reset();
  return true;
}

void ScenarioGoalsUI::reset() {
  TRACE("ScenarioGoalsUI::reset");
  hideFrame();
  portfolioEdit = false;
  feeOptionsOpen = false;
  resetMouse();
}

void ScenarioGoalsUI::resetMouse() {
  hover = GoalsHover();
  resetCloseButton();
}

// Returns a single widget even when several flags are set, in this fixed order of priority.
GoalsWidget ScenarioGoalsUI::hoveredWidget() const {
  if (closeButton.state != BUTTON_IDLE) return goalsWidgetClose;
  if (hover.amountField) return goalsWidgetAmountField;
  if (hover.deposit) return goalsWidgetDeposit;
  if (hover.feeOption != 0) return goalsWidgetFeeOption;
  if (hover.setFee) return goalsWidgetSetFee;
  if (!hover.valueCell.empty()) return goalsWidgetValueCell;
  if (!hover.coinCell.empty()) return goalsWidgetCoinCell;
  if (hover.donate) return goalsWidgetDonate;
  return goalsWidgetNone;
}

// A linear scan of the scenario's challenge records by id; false without a company.
bool ScenarioGoalsUI::challengeRuns(int type) const {
  if (!company) return false;
  for (const auto& record : company->scenario.challenges)
    if (record->id == type) return true;
  return false;
}

// Creates the owned text on first use with the "thin16" font and the frame's camera, then only
// resets its text. It stays null until both assets and a camera exist.
CachedText* ScenarioGoalsUI::value(GoalsValueText which, const std::string& text) {
  std::unique_ptr<CachedText>& owned = values[which];
  if (!owned) {
    Font* font = assets && camera ? assets->getFont("thin16") : nullptr;
    if (!font) return nullptr;
    owned = std::make_unique<CachedText>(camera, font, kValueColour, text);
    return owned.get();
  }
  owned->setText(text);
  return owned.get();
}
