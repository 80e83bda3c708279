// The real-estate window as a row of the World's window table: the wheel, the new-game reset and its pointer
// handling (the close button, renting or buying an offer, the list's scroll bar).
#include "objects/windows/realestate/RealEstateUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/facility/Facility.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

namespace {

// A facility name has at least this many characters.
constexpr int kMinFacilityName = 1;

}  // namespace

// The open window takes the wheel wherever the pointer is on it (nothing behind it zooms).
bool RealEstateUI::onWheel(int, int pixels, WindowContext&) {
  if (!isVisible()) return false;
  scrollBar.scroll(pixels);
  return true;
}

void RealEstateUI::resetForNewGame() { startNewGame(); }

bool RealEstateUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("RealEstateUI::onPointer");
  MouseActionHints& hints = context.hints;
  GlobalState& company = context.company;
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, hints, context.assets, closeSoundWithClick, [this] { close(); }))
    return true;
  const Widget widget = hovered();
  if (widget != widgetBuy && widget != widgetRent) {
    if (widget != widgetScrollBar) return true;
    const std::string browse = translate("Browse", "use the mouse to scroll through a list of items.");
    hints.setVerb(hintMiddleButton, browse);
    hints.addScrollWheel(hintMiddleButton);
    hints.setVerb(hintLeftButton, browse);
    hints.addClickAndDrag(hintLeftButton);
    if (button == hintLeftClick) scrollBar.click();
    return true;
  }
  const OfferDeal deal = widget == widgetBuy ? OfferDeal::buy : OfferDeal::rent;
  Facility* offer = deal == OfferDeal::buy ? offerUnderBuy : offerUnderRent;
  if (deal == OfferDeal::buy) {
    hints.setVerb(hintLeftButton, translate("Buy facility", "imperative"));
  } else {
    hints.setVerb(hintLeftButton, translate("Rent facility", "imperative"));
    hints.setPlain(translate("First month is paid immediately.", "facility location rent"));
  }
  const std::string refusal = checkTakeOffer(company, offer, deal);
  if (!refusal.empty()) {
    hints.set(refusal, button);
    return true;
  }
  if (button != hintLeftClick) return true;
  if (context.assets) context.assets->playSoundButtonMajor();
  Facility* taken = takeOffer(company, offer, deal, context.hooks.addMoney);
  if (!taken) return true;
  close();
  context.host.open({.window = windowFacilityView, .facility = taken});
  TextInput& entry = context.textInput;
  entry.start(translate("Enter a new name:"), TextTarget(), getRenameText(), taken->building.name);
  entry.minLength = kMinFacilityName;
  // Written on acceptance to the facility if the company still has it.
  entry.onAccept = [&company, taken](const std::string& name) {
    if (Facility* owned = company.getSafeFacility(taken)) owned->building.name = name;
  };
  return true;
}
