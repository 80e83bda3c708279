// The pointer over the phone (Phone::onPointer, World::onMouseActionPhone before): back and close, scrolling, the
// home screen, contacts, replies and the alerts' buttons.
#include "objects/phone/Phone.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/story/PhoneContact.h"
#include "objects/widgets/MouseActionHints.h"

namespace {

// The hover is the last drawn frame's: a second click before the next frame finds the option already chosen,
// and choosing (and paying) it again must do nothing.
bool stillOffered(const Phone& phone, const PhoneMessage* option) { return phone.isOptionOffered(option); }

}  // namespace

bool Phone::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("Phone::onPointer");
  Phone& phone = *this;
  MouseActionHints& mouseHints = context.hints;
  const bool click = button == hintLeftClick;
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, mouseHints, context.assets, closeSoundOwn,
                      [&] { onEscape(context); }))
    return true;
  if (phone.screenIsScrollable() && phone.isMouseInside() && phone.viewportCanScroll()) {
    if (phone.screen == screenNews) {
      offerScrollBar(phone.scrollBar, button, mouseHints);
    } else {
      mouseHints.setVerb(hintMiddleButton, translate("Browse", "use the mouse to scroll through a list of items."));
      mouseHints.addScrollWheel(hintMiddleButton);
    }
  }
  switch (phone.screen) {
    case screenHome: onPointerHome(button, context); break;
    case screenBank: onPointerBank(button, context); break;
    case screenBills: onPointerBills(button, context); break;
    case screenContacts:
    case screenMessages: onPointerMessages(button, context); break;
    case screenAlerts:
      if (phone.hoveredAlert < 0) break;
      mouseHints.setVerb(hintLeftButton, translate("Open", "imperative. open person screen, market screen, or item details"));
      if (click && static_cast<size_t>(phone.hoveredAlert) < context.company.feed.alerts.size())
        openAlertTarget(static_cast<size_t>(phone.hoveredAlert), context);
      break;
    case screenGame: phone.onMouseActionGame(button, mouseHints); break;
    default: break;
  }
  return true;
}

void Phone::onPointerHome(int button, WindowContext& context) {
  TRACE("Phone::onPointerHome");
  Phone& phone = *this;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool click = button == hintLeftClick;
  if (phone.hoveredApp >= 0) {
    mouseHints.setVerb(hintLeftButton, translate("Open app", "smart phone option. app = application"));
    if (!click) return;
    if (assets) assets->playSoundButtonClick();
    phone.setScreen(phone.hoveredApp);
    return;
  }
  if (!phone.nextTipHover) return;
  mouseHints.setVerb(hintLeftButton, translate("Next tip", "smart phone option. show next tip to the player"));
  if (!click) return;
  if (assets) assets->playSoundButtonMinor();
  phone.nextTip();
}

void Phone::onPointerMessages(int button, WindowContext& context) {
  TRACE("Phone::onPointerMessages");
  Phone& phone = *this;
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool click = button == hintLeftClick;
  if (phone.screen == screenContacts) {
    PhoneContact* contact = phone.hoveredContact;
    if (!contact) return;
    mouseHints.setTitle(contact->name);
    mouseHints.setVerb(hintLeftButton, translate("View messages", "smart phone option"));
    if (!click) return;
    if (assets) assets->playSoundButtonClick();
    phone.screen = screenMessages;
    phone.setCurrentContact(contact);
    return;
  }
  PhoneMessage* option = phone.hoveredOption;
  if (!option) return;
  if (option->type == msgPayment) {
    mouseHints.setVerb(hintLeftButton, translate("Send money", "imperative."));
    const double amount = globalState.getLocalAmount(option->cash);
    if (amount > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return;
    }
    if (!click || !stillOffered(phone, option)) return;
    if (assets) assets->playSoundButtonClick();
    if (amount > 0) {
      std::string sent = translate("Sent [AMOUNT].", "Player paid someone, the money was sent. ex: Sent $100");
      replaceAll(sent, "[AMOUNT]", globalState.finance.playerCurrency + " " + formatNumber(amount, 2, ','));
      option->text = sent;
      globalState.addMoney(-amount);
    }
  } else {
    mouseHints.setVerb(hintLeftButton, translate("Reply", "imperative. select a reply on smart phone message"));
    if (!click || !stillOffered(phone, option)) return;
    if (assets) assets->playSoundButtonClick();
  }
  phone.replyToMessage(option);
  applyReplySpecial(globalState, *option, assets, context.hooks);
}

void Phone::openAlertTarget(size_t index, WindowContext& context) {
  TRACE("Phone::openAlertTarget");
  GlobalState& globalState = context.company;
  AssetManager* assets = context.assets;
  if (index >= globalState.feed.alerts.size()) return;
  if (assets) assets->playSoundButtonClick();
  Alert& alert = globalState.feed.alerts[index];
  alert.status = alertOpened;
  // What the alert points at is copied out: closing the screens may change the list.
  const Alert target = alert;
  if (target.type == alertReminder) {
    context.host.closeScreens();
    context.host.openWindow(windowCoinMarket, SDL_Point{mouseX, mouseY});
    return;
  }
  Facility* facility = globalState.getSafeFacility(target.facility);
  if (!facility) return;
  if (target.type == alertResearchComplete || target.type == alertPersonEvent || target.type == alertExhausted) {
    Person* person = nullptr;
    for (const auto& p : facility->people)
      if (p.get() == target.person) person = p.get();
    if (!person) return;
    context.host.showPerson(person);
    return;
  }
  context.host.showItem(facility, target.item);
}
