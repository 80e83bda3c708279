// The preferences window as a row of the World's window table: the new-game reset and its
// pointer handling (names, currency, rate, units, the look).
#include "objects/windows/preferences/PreferencesUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Appearance.h"
#include "objects/persons/Person.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

namespace {

// Names have at least one character.
constexpr int kMinNameLength = 1;

// The person with the serial when the company still has them (a window's entry can outlive who it was opened
// for, and a freed person's address can be taken by somebody else).
Person* stillThere(const GlobalState& company, uint64_t serial) {
  // Looks the serial up in the serial-to-person map built from the company. A miss returns null,
  // so a person who has left is never written to.
  const auto persons = personsBySerial(company);
  const auto found = persons.find(serial);
  return found == persons.end() ? nullptr : found->second;
}

}  // namespace

// Draws nothing (0 draw operations) while findPerson fails. Otherwise the frame draws as usual.
int PreferencesUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("PreferencesUI::drawInFront");
  if (!findPerson()) return 0;
  return FramedWindow::drawInFront(view, pointer, dt, context);
}

// The window table's new-game hook. It only delegates to reset.
void PreferencesUI::resetForNewGame() { reset(); }

// Every branch returns true, so no pointer event passes through this window. Each widget first
// writes its hint for whatever button was pressed, and acts only on a left click.
bool PreferencesUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("PreferencesUI::onPointer");
  MouseActionHints& hints = context.hints;
  GlobalState& state = context.company;
  AssetManager* assets = context.assets;
  TextInput& entry = context.textInput;
  const bool left = button == hintLeftClick;
  // A modal window: the event stays taken when the person has just gone and the window closed.
  if (!findPerson()) return true;
  const Widget widget = hovered();
  // Close and Done share one path: a close hint, then on a left click two sounds and close.
  if (widget == widgetClose || widget == widgetDone) {
    hints.addClose(hintLeftButton, false);
    if (left) {
      // Without assets the sounds are skipped, but the window still closes.
      if (assets) {
        assets->playSoundButtonMajor();
        assets->playSoundWindowClose(false);
      }
      close();
    }
    return true;
  }
  switch (widget) {
    case widgetCompanyName:
      hints.titlePart1 = state.profile.companyName;
      hints.setVerb(hintLeftButton, getRenameText());
      if (!left) return true;
      if (assets) assets->playSoundButtonClick();
      // The entry is prefilled with the current name, and minLength keeps it at one character or
      // more. The company name changes only when the entry is accepted.
      entry.start(translate("Enter a new name:"), TextTarget(), getRenameText(), state.profile.companyName);
      entry.minLength = kMinNameLength;
      entry.onAccept = [&state](const std::string& name) { state.profile.companyName = name; };
      return true;
    case widgetCurrency:
      hints.setVerb(hintLeftButton, translate("Set a different currency"));
      if (!left) return true;
      if (assets) assets->playSoundButtonClick();
      // Clicking the currency field opens the list if it is closed and closes it if it is open.
      currencyListOpen = !currencyListOpen;
      return true;
    case widgetCurrencyRow: {
      hints.setVerb(hintLeftButton, translate("Set a different currency"));
      if (!left) return true;
      // Any left click on a row closes the list before the choice is applied.
      currencyListOpen = false;
      // chooseCurrency applies the hovered row. Only when it reports a custom entry does a text
      // entry open for the mark, from 1 to currencyCustomMarkLength characters.
      if (chooseCurrency(state, hoveredCurrency) == CurrencyChoice::customEntry) {
        if (assets) assets->playSoundButtonClick();
        entry.start(translate("Enter currency short mark (ex. EUR, CNY, $, RUB):"), TextTarget(), getConfirmText(),
                    state.finance.playerCurrency);
        entry.minLength = kMinNameLength;
        entry.maxLength = currencyCustomMarkLength;
        // Only the mark changes; the rate stays what it is.
        entry.onAccept = [&state](const std::string& mark) { state.finance.playerCurrency = mark; };
      } else if (assets) {
        assets->playSoundButtonMajor();
      }
      return true;
    }
    case widgetArea:
      // Area and temperature share one verb, with the same translator context. Only the plain hint
      // tells the player which unit toggles.
      hints.setVerb(hintLeftButton, translate("Toggle", "toggle between square foot and square meter, celsius vs fahrenheit, etc."));
      hints.setPlain(translate("Toggle between square foot and square meter"));
      if (!left) return true;
      if (assets) assets->playSoundSelectOption();
      state.changePlayerMetric();
      return true;
    case widgetTemperature:
      hints.setVerb(hintLeftButton, translate("Toggle", "toggle between square foot and square meter, celsius vs fahrenheit, etc."));
      hints.setPlain(translate("Toggle between Celsius and Fahrenheit"));
      if (!left) return true;
      if (assets) assets->playSoundSelectOption();
      state.changePlayerTempUnit();
      return true;
    case widgetExchangeRate: {
      // The verb serves both as the hint and as the entry's confirm label.
      const std::string verb = translate("Set exchange rate", "imperative. exchange rate for money. ex. 1 USD = 0.88 EUR");
      hints.setVerb(hintLeftButton, verb);
      if (!left) return true;
      if (assets) assets->playSoundButtonClick();
      entry.start(translate("Exchange rate for 1.00 US dollar:"), TextTarget(), verb, state.getExchangeRateAsString());
      entry.minLength = kMinNameLength;
      // Each text goes through checkExchangeRateEntry before acceptExchangeRateEntry can write it
      // to the state.
      entry.validate = [](const std::string& text) { return checkExchangeRateEntry(text); };
      entry.onAccept = [&state](const std::string& text) { acceptExchangeRateEntry(state, text); };
      return true;
    }
    case widgetPersonName:
      // With no person, the event is taken with no hint.
      if (!person) return true;
      hints.titlePart1 = person->name;
      hints.setVerb(hintLeftButton, getRenameText());
      if (!left) return true;
      if (assets) assets->playSoundButtonClick();
      entry.start(translate("Enter a new name:"), TextTarget(), getRenameText(), person->name);
      entry.minLength = kMinNameLength;
      // The lambda captures the serial, not the pointer. When the entry is accepted, the person is
      // looked up again, so one removed in the meantime is not renamed.
      entry.onAccept = [&state, serial = personSerial](const std::string& name) {
        if (Person* renamed = stillThere(state, serial)) renamed->name = name;
      };
      return true;
    case widgetSetRandom:
    case widgetArrow: {
      if (!person) return true;
      // lookAccess depends on a custom region and on whether the window was opened outside the
      // game. It decides whether random creates a whole person or only new clothing.
      const bool whole = randomizesWholePerson(lookAccess(*person, state.scenario.region.id == regionCustom, !openedInGame));
      if (widget == widgetSetRandom)
        hints.setVerb(hintLeftButton, whole ? translate("Create random human", "imperative") : translate("Set random clothing", "imperative"));
      else if (hoveredArrow > 0)
        hints.setVerb(hintLeftButton, translate("Next", "imperative. Ex: Next type of person clothes."));
      else
        hints.setVerb(hintLeftButton, translate("Previous", "imperative. Ex: Previous type of person clothes."));
      // A non-empty refusal replaces the verb in the hint, and the look stays unchanged even on a
      // left click.
      const std::string refusal = checkLookChange(*person, !openedInGame);
      if (!refusal.empty()) {
        hints.set(refusal, button);
        return true;
      }
      if (!left) return true;
      pulse = kPulse;
      if (widget == widgetSetRandom) {
        if (assets) assets->playSoundSelectOption();
        randomizeLook(*person, whole);
      } else {
        if (assets) assets->playSoundButtonMinor();
        // The sign of hoveredArrow gives the direction and its magnitude minus one gives the row.
        // For example, 3 means row 2 with step +1, and -3 means row 2 with step -1.
        const int row = (hoveredArrow > 0 ? hoveredArrow : -hoveredArrow) - 1;
        changeAttribute(*person, row, hoveredArrow > 0 ? 1 : -1);
      }
      return true;
    }
    // Other widgets take the event without a hint.
    default: return true;
  }
}
