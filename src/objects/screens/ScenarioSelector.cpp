// The selection screen's state: start-up, attribute rows, locks, the free-play text and the controller navigation.
#include "objects/screens/ScenarioSelector.h"

#include <iostream>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModLoader.h"

namespace {

// A word of the attribute bars with the note the translator sees beside it.
struct WordRow {
  const char* word;
  const char* comment;
};

// In the order of ScenarioSelector::Word.
const WordRow kWordRows[ScenarioSelector::kWords] = {
    {"Low", "scenario parameter. keep it short! Low starting capital"},
    {"High", "scenario parameter. keep it short! High starting capital"},
    {"Cheap", "scenario parameter. keep it short! Cheap real estate, cheap hardware..."},
    {"Expensive", "scenario parameter. keep it short! Expensive real estate, cheap hardware..."},
    {"Local", "scenario parameter. keep it short! Media reach local/global"},
    {"Global", "scenario parameter. keep it short! Media reach local/global"},
    {"Strict", "scenario parameter. keep it short! strict/lax government control"},
    {"Lax", "scenario parameter. keep it short! strict/lax government control. lax means relaxed."},
    {"Cold", "scenario parameter. keep it short! hot/cold climate"},
    {"Hot", "scenario parameter. keep it short! hot/cold climate"},
    {"Rare", "scenario parameter. keep it short! rare/ubiquitous number of available experts"},
    {"Ubiquitous", "scenario parameter. keep it short! rare/ubiquitous number of available experts"},
};

// One attribute row of the details panel; low and high are ScenarioSelector::Word indices into
// wordTexts, which name the bar's two ends.
struct AttributeRow {
  const char* label;
  const char* comment;
  int low;
  int high;
  const char* hint;  // translated without a comment; none for the capital
};

// In the order of ScenarioRow.
const AttributeRow kAttributeRows[kScenarioRows] = {
    {"Starting capital", "scenario parameter. keep it short! You can just use Capital", ScenarioSelector::wordLow,
     ScenarioSelector::wordHigh, nullptr},
    {"Wages", "scenario parameter for employee wages: cheap/expensive. keep it short!", ScenarioSelector::wordLow,
     ScenarioSelector::wordHigh, "Employee wages"},
    {"Hardware", "scenario parameter for hardware cost. keep it short!", ScenarioSelector::wordCheap,
     ScenarioSelector::wordExpensive, "Shop prices"},
    {"Real estate", "scenario parameter for real estate prices. keep it short! You can also use word: Property.",
     ScenarioSelector::wordCheap, ScenarioSelector::wordExpensive, "Renting or buying facilities"},
    {"Media reach", "scenario parameter for media reach which can be local or global. keep it short!",
     ScenarioSelector::wordLocal, ScenarioSelector::wordGlobal, "Global reach makes marketing cost lower"},
    {"Field experts",
     "scenario parameter for abundance of experts on the job market. keep it short! If too long, you can just use word: Expert",
     ScenarioSelector::wordRare, ScenarioSelector::wordUbiquitous, "How many experts can you find on the job market"},
    {"Government", "scenario parameter for level of government control. keep it short!", ScenarioSelector::wordLax,
     ScenarioSelector::wordStrict, "Chance of crypto getting banned or taxed"},
    {"Climate", "scenario parameter for cost/hot weather. keep it short! If too long, you can also use word: Weather",
     ScenarioSelector::wordCold, ScenarioSelector::wordHot, "Base temperature"},
};

// Where a controller direction leads from each region: right, left, down, up; -1 no move.
struct NavigationRow {
  // Each field is a region id to move to, or -1 where the controller direction leads nowhere.
  int right, left, down, up;
};

// Indexed by region id, from North America at 0 to regionCustom at 8; navigationTarget checks that
// range before indexing. The moves need not be symmetric: from Latin America both right and down
// lead to Africa.
const NavigationRow kNavigation[] = {
    /* 0 North America */ {regionWestEurope, -1, regionLatinAmerica, -1},
    /* 1 Latin America */ {regionAfrica, regionNorthAmerica, regionAfrica, regionWestEurope},
    /* 2 Western Europe */ {regionEastEurope, regionNorthAmerica, regionAfrica, -1},
    /* 3 Eastern Europe */ {regionAsia, regionWestEurope, regionMiddleEast, -1},
    /* 4 Middle East */ {regionAsia, regionAfrica, regionCustom, regionEastEurope},
    /* 5 Asia */ {regionAustralasia, regionMiddleEast, regionAustralasia, regionEastEurope},
    /* 6 Africa */ {regionMiddleEast, regionLatinAmerica, regionCustom, regionWestEurope},
    /* 7 Australasia */ {-1, regionCustom, -1, regionAsia},
    /* 8 free play */ {regionAustralasia, regionAfrica, regionAustralasia, regionMiddleEast},
};

// The pointer lands this far inside the target button's lower-right corner.
enum PointerInset : int { kPointerInsetX = 12, kPointerInsetY = 15 };

}  // namespace

// The default pointer mover goes through lastCamera, which only draw() sets, so before the first
// draw a controller move does nothing.
ScenarioSelector::ScenarioSelector() {
  moveMouse = [this](int x, int y) {
    if (lastCamera) lastCamera->moveMouseTo(x, y);
  };
}

// Stops the text entry, which may still be active when the selector goes away.
ScenarioSelector::~ScenarioSelector() { entry.stop(); }

// Once playSound is set, it takes every name and the asset manager plays none.
void ScenarioSelector::sound(const std::string& name) {
  if (playSound) {
    playSound(name);
    return;
  }
  // Without assets, and for any name other than the four below, nothing is played.
  if (!assets) return;
  if (name == "major") assets->playSoundButtonMajor();
  else if (name == "click") assets->playSoundButtonClick();
  else if (name == "windowOpen") assets->playSoundWindowOpen();
  else if (name == "disabled") assets->playSoundDisabled();
}

// The achievement queries are stored first because both the button loading and the lock re-test
// below read them.
void ScenarioSelector::init(AssetManager* assetManager, const AchievementQueries& queries, ModLoader* modLoader) {
  TRACE("ScenarioSelector::init");
  achievements = queries;
  editorOpen = false;
  entry.stop();
  // An empty button list marks the first call; only then are the assets taken, so later calls
  // ignore the assetManager argument.
  if (scenarios.buttons.empty()) {
    assets = assetManager;
    scenarios.assets = assetManager;
    setupText();
    scenarios.loadButtons(achievements);
    closeButton.loadCloseButton(assets);
  } else {
    // Locks are only ever opened here, never closed again; buttons with no unlock achievement keep
    // their state.
    for (auto& button : scenarios.buttons) {
      if (button->unlocked || button->unlockAchievement.empty()) continue;
      if (achievements.holds && achievements.holds(button->unlockAchievement)) button->unlocked = true;
    }
  }
  // Rebuilt on every call, so mods enabled since the last game show in the free-play panel.
  if (scenarios.freePlay) scenarios.freePlay->description = freePlayDescription(modLoader);
}

// The text always starts with the mode line and the "Active mods:" heading, then one of three
// endings: a note in brackets, an error, or one line per mod.
std::string ScenarioSelector::freePlayDescription(ModLoader* modLoader) {
  TRACE("ScenarioSelector::freePlayDescription");
  std::string text = translate("Endless mode, without a story", "game mode, free play without a story") + "\n\n" +
                     translate("Active mods:", "shows list of enabled game mods") + "\n";
  // No loader gives the same note as an empty mod list.
  if (!modLoader) return text + "(" + translate("no mods detected") + ")";
  if (!modLoader->loadActiveModList(true)) {
    // The loader's own error text follows the translated note after a blank line.
    return text + "(" + translate("failed to load mods") + ")\n\n" + modLoader->error;
  }
  if (modLoader->mods.empty()) return text + "(" + translate("no mods detected") + ")";
  for (const ModInfo& mod : modLoader->mods) {
    // A mod with a non-zero workshop id is shown as "Steam", any other as the translated "local",
    // e.g. "* Name (local)".
    std::string source = mod.workshopId != 0 ? std::string("Steam") : translate("local", "Modding, local mod on player hard disk");
    text += "* " + mod.name + " (" + source + ")\n";
  }
  return text;
}

// Texts are pinned so their collections keep them; every word text is built before the rows, which
// only point at them.
void ScenarioSelector::setupText() {
  TRACE("ScenarioSelector::setupText");
  CachedTextCollection* silver = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
  CachedTextCollection* gold = assets ? assets->getCachedTexts("thin16gold", false) : nullptr;
  for (int w = 0; w < kWords; w++) {
    // A missing collection leaves the word as nullptr; the details panel then skips it.
    wordTexts[w] = silver ? silver->get(translate(kWordRows[w].word, kWordRows[w].comment)) : nullptr;
    if (wordTexts[w]) wordTexts[w]->pinned = true;
  }
  for (int r = 0; r < kScenarioRows; r++) {
    const AttributeRow& row = kAttributeRows[r];
    // Rows share the word texts: Starting capital and Wages both use wordLow and wordHigh, so they
    // point at the same two objects.
    rowLowTexts[r] = wordTexts[row.low];
    rowHighTexts[r] = wordTexts[row.high];
    // The capital row has no hint and gets an empty string.
    rowHints[r] = row.hint ? translate(row.hint) : std::string();
    rowLabels[r] = gold ? gold->get(translate(row.label, row.comment)) : nullptr;
    if (rowLabels[r]) rowLabels[r]->pinned = true;
  }
}

// A null button leaves rowValues as they were.
void ScenarioSelector::prepareValues(const ScenarioButton* button) {
  if (button) scenarioRowValues(button->region, button->startMoneyUSD, rowValues);
}

// The hovered flags are those left by the last drawButtons pass; the first hovered button in list
// order wins.
ScenarioButton* ScenarioSelector::getButtonUnderMouse() {
  for (auto& button : scenarios.buttons)
    if (button->hovered) return button.get();
  return nullptr;
}

// The first button whose region is regionCustom, or nullptr when there is none.
ScenarioButton* ScenarioSelector::getCustomScenarioButton() {
  for (auto& button : scenarios.buttons)
    if (button->region.id == regionCustom) return button.get();
  return nullptr;
}

// The horizontal direction wins over the vertical: from Asia, (1, 1) gives right, i.e.
// Australasia. No direction at all gives North America.
int ScenarioSelector::navigationTarget(int fromRegion, int dx, int dy) {
  if (fromRegion < 0 || fromRegion > regionCustom) return -1;
  const NavigationRow& row = kNavigation[fromRegion];
  if (dx > 0) return row.right;
  if (dx < 0) return row.left;
  if (dy > 0) return row.down;
  if (dy < 0) return row.up;
  return regionNorthAmerica;
}

void ScenarioSelector::selectNextScenarioButton(int dx, int dy) {
  TRACE("ScenarioSelector::selectNextScenarioButton");
  ScenarioButton* current = getButtonUnderMouse();
  // With no hovered button, or no direction, the pointer goes to North America as a starting
  // point.
  int target = (!current || (dx == 0 && dy == 0)) ? regionNorthAmerica : navigationTarget(current->region.id, dx, dy);
  if (target < 0) return;
  for (auto& button : scenarios.buttons) {
    if (button->region.id != target) continue;
    // The pointer lands inside the button's lower-right corner: a box at x 100, y 200, 120 wide
    // and 40 high gives (208, 225).
    int x = button->box.x + button->box.w - kPointerInsetX;
    int y = button->box.y + button->box.h - kPointerInsetY;
    std::cout << "Moving mouse pointer to " << x << ", " << y << std::endl;
    // Only the first button of the target region is used; when no button has that region the
    // pointer stays where it is.
    if (moveMouse) moveMouse(x, y);
    return;
  }
}

// The editor's rowValues are written into the free-play region; without that button nothing is
// written and nullptr is returned.
ScenarioButton* ScenarioSelector::prepareCustomScenario() {
  TRACE("ScenarioSelector::prepareCustomScenario");
  ScenarioButton* custom = getCustomScenarioButton();
  if (custom) writeCustomRegion(custom->region, rowValues);
  return custom;
}
