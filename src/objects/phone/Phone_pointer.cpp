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

// Handles both hint and click for the pointer over the phone: first the close button, then the
// scroll hint, then the handler of the current screen. Every path returns true, so the phone
// always takes the pointer event.
bool Phone::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("Phone::onPointer");
  // Only the left click acts; any other button value only sets hints, so hovering still shows
  // verbs and refusals.
  const bool click = button == hintLeftClick;
  // The close button is checked before any screen. When it takes the pointer, onEscape runs
  // through the lambda and the screen handlers below never see it.
  if (takeCloseButton(closeButton.state != BUTTON_IDLE, button, context.hints, context.assets, closeSoundOwn,
                      [&] { onEscape(context); }))
    return true;
  // The scroll hint needs all three conditions. The news screen offers its scroll bar; the other
  // lists offer the wheel on the middle button.
  if (screenIsScrollable() && isMouseInside() && viewportCanScroll()) {
    if (screen == screenNews) {
      offerScrollBar(scrollBar, button, context.hints);
    } else {
      context.hints.setVerb(hintMiddleButton, translate("Browse", "use the mouse to scroll through a list of items."));
      context.hints.addScrollWheel(hintMiddleButton);
    }
  }
  switch (screen) {
    case screenHome: onPointerHome(button, context); break;
    case screenBank: onPointerBank(button, context); break;
    case screenBills: onPointerBills(button, context); break;
    case screenContacts:
    case screenMessages: onPointerMessages(button, context); break;
    case screenAlerts:
      // A negative hoveredAlert means the pointer is over no alert.
      if (hoveredAlert < 0) break;
      context.hints.setVerb(hintLeftButton, translate("Open", "imperative. open person screen, market screen, or item details"));
      // The index is checked against the alert list before opening, because the hover comes from
      // the last drawn frame.
      if (click && static_cast<size_t>(hoveredAlert) < context.company.feed.alerts.size())
        openAlertTarget(static_cast<size_t>(hoveredAlert), context);
      break;
    case screenGame: onMouseActionGame(button, context.hints); break;
    default: break;
  }
  return true;
}

// A hovered app takes precedence over the next-tip control. Each one sets its verb, and only a
// left click plays the sound and acts.
void Phone::onPointerHome(int button, WindowContext& context) {
  TRACE("Phone::onPointerHome");
  const bool click = button == hintLeftClick;
  if (hoveredApp >= 0) {
    context.hints.setVerb(hintLeftButton, translate("Open app", "smart phone option. app = application"));
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonClick();
    // hoveredApp is passed to setScreen as a screen value.
    setScreen(hoveredApp);
    return;
  }
  if (!nextTipHover) return;
  context.hints.setVerb(hintLeftButton, translate("Next tip", "smart phone option. show next tip to the player"));
  if (!click) return;
  if (context.assets) context.assets->playSoundButtonMinor();
  nextTip();
}

void Phone::onPointerMessages(int button, WindowContext& context) {
  TRACE("Phone::onPointerMessages");
  const bool click = button == hintLeftClick;
  // On the contacts screen, choosing a contact switches to the messages screen and then sets that
  // contact as current.
  if (screen == screenContacts) {
    PhoneContact* contact = hoveredContact;
    if (!contact) return;
    context.hints.setTitle(contact->name);
    context.hints.setVerb(hintLeftButton, translate("View messages", "smart phone option"));
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonClick();
    screen = screenMessages;
    setCurrentContact(contact);
    return;
  }
  // On the messages screen the hovered option is either a payment or a plain reply; both end in
  // the same two calls at the bottom.
  PhoneMessage* option = hoveredOption;
  if (!option) return;
  if (option->type == msgPayment) {
    context.hints.setVerb(hintLeftButton, translate("Send money", "imperative."));
    // option->cash is converted to the local currency so it can be compared with local cash. The
    // not-enough-money hint shows on hover, before any click.
    const double amount = context.company.getLocalAmount(option->cash);
    if (amount > context.company.getLocalCash()) {
      context.hints.notEnoughMoney(button);
      return;
    }
    // Checked after the money test, so a repeated click on an option that was already chosen
    // neither pays nor replies again.
    if (!click || !stillOffered(*this, option)) return;
    if (context.assets) context.assets->playSoundButtonClick();
    // With an amount of 0, no money moves and the option text stays as it is, but the reply below
    // still goes through.
    if (amount > 0) {
      std::string sent = translate("Sent [AMOUNT].", "Player paid someone, the money was sent. ex: Sent $100");
      replaceAll(sent, "[AMOUNT]", context.company.finance.playerCurrency + " " + formatNumber(amount, 2, ','));
      // The option's text becomes the receipt: the player's currency, a space, and the amount with
      // two decimals and ',' grouping.
      option->text = sent;
      context.company.addMoney(-amount);
    }
  } else {
    context.hints.setVerb(hintLeftButton, translate("Reply", "imperative. select a reply on smart phone message"));
    if (!click || !stillOffered(*this, option)) return;
    if (context.assets) context.assets->playSoundButtonClick();
  }
  // The reply is recorded first, then its special effects are applied through the company, the
  // assets and the hooks.
  replyToMessage(option);
  applyReplySpecial(context.company, *option, context.assets, context.hooks);
}

// Marks the alert opened and opens the window its type points at: the coin market, a person, or an
// item.
void Phone::openAlertTarget(size_t index, WindowContext& context) {
  TRACE("Phone::openAlertTarget");
  // An out-of-range index does nothing: no sound, and no status change.
  if (index >= context.company.feed.alerts.size()) return;
  if (context.assets) context.assets->playSoundButtonClick();
  Alert& alert = context.company.feed.alerts[index];
  alert.status = alertOpened;
  // What the alert points at is copied out: closing the screens may change the list.
  const Alert target = alert;
  // Reminder alerts close the other screens and open the coin market at the pointer.
  if (target.type == alertReminder) {
    context.host.closeScreens();
    context.host.open({.window = windowCoinMarket, .at = SDL_Point{mouseX, mouseY}});
    return;
  }
  // Every other type needs its facility. If the facility is gone, nothing opens, but the alert
  // stays marked opened.
  Facility* facility = context.company.getSafeFacility(target.facility);
  if (!facility) return;
  if (target.type == alertResearchComplete || target.type == alertPersonEvent || target.type == alertExhausted) {
    Person* person = nullptr;
    // The person is found by matching the stored pointer among the facility's people. If no one
    // matches, nothing opens.
    for (const auto& p : facility->people)
      if (p.get() == target.person) person = p.get();
    if (!person) return;
    context.host.open({.window = windowPerson, .person = person});
    return;
  }
  // All remaining alert types open the item window for the facility's item.
  context.host.open({.window = windowItem, .facility = facility, .item = target.item});
}
