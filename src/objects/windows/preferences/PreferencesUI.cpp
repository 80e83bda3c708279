// The preferences window's life cycle: its fixed texts, opening for a person, placing and closing.
#include "objects/windows/preferences/PreferencesUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/anim/Sprite.h"
#include "core/gfx/CachedText.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Appearance.h"
#include "objects/persons/Person.h"
#include "objects/windows/preferences/PreferencesTexts.h"

namespace {

// Passed to prepareFrame on every frame.
const PanelPlacement kPreferencesPlacement{110, 10};
// Colour of the five owned texts that prepare creates.
constexpr SDL_Color kWhite{255, 255, 255, 255};
// The pulse falls back to 1 at this many units a second.
constexpr float kPulseFall = 2.0f;

}  // namespace

// Texts is allocated here, so init and show can dereference it without a check; resetMouse starts
// every hover flag cleared.
PreferencesUI::PreferencesUI() : texts(std::make_unique<Texts>()) {
  TRACE("PreferencesUI::PreferencesUI");
  resetMouse();
}

PreferencesUI::~PreferencesUI() = default;

// show calls this only while assets is unset, so the fixed texts are fetched on the first opening
// and kept afterwards.
void PreferencesUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("PreferencesUI::init");
  initFrame(state, manager);
  Texts& t = *texts;
  t.companyHeading = keptText(manager, "contextMenu", translate("Company name", "name of firm, company"));
  t.appearance = keptText(manager, "contextMenu", translate("Appearance", "the way the person looks"));
  t.currency = keptText(manager, "contextMenu", translate("Currency", "money. ex: USD, EUR"));
  t.area = keptText(manager, "contextMenu",
                    translate("Area size", "player preference. square feet or meters for facility size. Surface area."));
  t.temperature = keptText(manager, "contextMenu", translate("Temperature", "player preference. celsius or fahrenheit"));
  t.rate = keptText(manager, "contextMenu", translate("Exchange rate", "money. ex: 1 USD = 0.88 EUR"));
  t.setRandom = keptText(manager, "contextMenu", translate("Set random", "imperative. create a random person looks"));
  t.done = keptText(manager, "contextMenu", translate("Done", "confirm and close the screen"));
  // One label per look row, indexed like the rows that rowShown and drawAppearance walk, in the
  // "thin16silver" collection rather than "contextMenu".
  for (int row = 0; row < appearanceRowCount; row++)
    t.rows[row] = keptText(manager, "thin16silver", translate(kAppearanceRows[row].label, kAppearanceRows[row].comment));
}

void PreferencesUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, Person* shown, bool newGame) {
  TRACE("PreferencesUI::show");
  currencyListOpen = false;
  openedInGame = !newGame;
  if (!assets) init(state, manager);
  company = state;
  if (manager) manager->playSoundWindowOpen();
  person = shown;
  // A null person gives serial 0, and isOpen tests the serial, so the window then stays closed.
  personSerial = shown ? shown->serial.get() : 0;
  // Chosen on every show, because the same window labels the founder at a new game and an employee
  // otherwise.
  texts->nameHeading = newGame ? keptText(manager, "contextMenu", translate("Founder name", "name of company founder"))
                               : keptText(manager, "contextMenu", translate("Name", "name of employee"));
  openFrame(origin, kPanelWidth, kPanelHeight);
  // The window is open while it has a person.
  visible = person != nullptr;
  resetMouse();
}

// The pointer is cleared first, so a stale one never survives a failed lookup; with no serial this
// returns false without calling reset.
bool PreferencesUI::findPerson() {
  person = nullptr;
  if (!personSerial) return false;
  if (company) {
    const auto persons = personsBySerial(*company);
    const auto found = persons.find(personSerial);
    if (found != persons.end()) person = found->second;
  }
  // Not found or no company: reset zeroes the serial and hides the frame, which closes the window.
  if (!person) reset();
  return person != nullptr;
}

void PreferencesUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("PreferencesUI::prepare");
  prepareFrame(view, pointer, seconds, kPreferencesPlacement);
  // The five owned texts are made once, when a camera, the assets and the "chat" font all exist;
  // until then they stay null, which setText and the width helpers tolerate.
  if (view && assets && !companyNameText) {
    if (Font* chat = assets->getFont("chat")) {
      companyNameText = std::make_unique<CachedText>(view, chat, kWhite, "");
      personNameText = std::make_unique<CachedText>(view, chat, kWhite, "");
      currencyCodeText = std::make_unique<CachedText>(view, chat, kWhite, "");
      currencyNoteText = std::make_unique<CachedText>(view, chat, kWhite, "");
      exchangeRateText = std::make_unique<CachedText>(view, chat, kWhite, "");
    }
  }
  // Hover state is cleared before every frame so that draw can set it afresh.
  resetMouse();
  // The pulse decays towards 1 and is clamped there: from kPulse 1.2 at 0.05 s a frame it reaches
  // 1.1, then 1.0.
  if (pulse > 1.0f) pulse = std::max(1.0f, pulse - kPulseFall * seconds);
}

bool PreferencesUI::close() {
  TRACE("PreferencesUI::close");
  // Closing only forgets the person and hides the window; changes already applied stay.
  reset();
  return true;
}

void PreferencesUI::reset() {
  person = nullptr;
  personSerial = 0;
  currencyListOpen = false;
  hideFrame();
  resetMouse();
}

void PreferencesUI::resetMouse() {
  setRandomHovered = false;
  companyNameHovered = false;
  personNameHovered = false;
  doneHovered = false;
  currencyHovered = false;
  areaHovered = false;
  temperatureHovered = false;
  exchangeRateHovered = false;
  hoveredArrow = 0;
  hoveredCurrency = -1;
  resetCloseButton();
}

// The checks run in priority order, so when several flags are set the earlier one wins, with the
// close button first.
PreferencesUI::Widget PreferencesUI::hovered() const {
  if (closeButton.state != BUTTON_IDLE) return widgetClose;
  if (doneHovered) return widgetDone;
  if (companyNameHovered) return widgetCompanyName;
  if (currencyHovered) return widgetCurrency;
  if (hoveredCurrency >= 0) return widgetCurrencyRow;
  if (areaHovered) return widgetArea;
  if (temperatureHovered) return widgetTemperature;
  if (exchangeRateHovered) return widgetExchangeRate;
  if (personNameHovered) return widgetPersonName;
  if (setRandomHovered) return widgetSetRandom;
  if (hoveredArrow != 0) return widgetArrow;
  return widgetNone;
}

bool PreferencesUI::rowShown(int row) const {
  // A closed window or a missing person or company shows no row.
  if (!isOpen() || !person || !company) return false;
  // A person without a sprite counts as having shirt layer 0.
  const int shirt = person->sprite ? person->sprite->layers[LAYER_SHIRT] : 0;
  // Whether the region is custom and whether this is the new-game opening both decide which rows
  // lookAccess allows.
  return canChangeAttribute(lookAccess(*person, company->scenario.region.id == regionCustom, !openedInGame), row, person->isMale, shirt);
}
