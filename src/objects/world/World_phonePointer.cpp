// The pointer over the phone: back and close, scrolling, the home screen, contacts, replies and the alerts' buttons.
#include "objects/world/World.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/story/PhoneContact.h"

namespace {

// The hover is the last drawn frame's: a second click before the next frame finds the option already chosen,
// and choosing (and paying) it again must do nothing.
bool stillOffered(const Phone& phone, const PhoneMessage* option) { return phone.isOptionOffered(option); }

}  // namespace

bool World::onMouseActionPhone(SDL_Point, int button) {
  TRACE("World::onMouseActionPhone");
  const bool click = button == hintLeftClick;
  // closeCurrentScreen decides whether the whole phone closed: only then do the window-close sound
  // and the resume at the speed before the phone follow. The cancel sound plays in either case.
  if (takeCloseButton(phone.closeButton.state != BUTTON_IDLE, button, mouseHints, assets, closeSoundOwn, [&] {
        if (assets) assets->playSoundButtonCancel();
        if (phone.closeCurrentScreen()) {
          if (assets) assets->playSoundWindowClose(false);
          resume(speeds.speedBeforePhone);
        }
      }))
    return true;
  // The news screen scrolls through its scrollbar. Other scrollable screens only show the wheel
  // hint; the screen's own handler below still runs afterwards.
  if (phone.screenIsScrollable() && phone.isMouseInside() && phone.viewportCanScroll()) {
    if (phone.screen == screenNews) {
      onMouseActionScrollbar(phone.scrollBar, button);
    } else {
      mouseHints.setVerb(hintMiddleButton, translate("Browse", "use the mouse to scroll through a list of items."));
      mouseHints.addScrollWheel(hintMiddleButton);
    }
  }
  switch (phone.screen) {
    case screenHome: onMouseActionPhoneHome(button); break;
    case screenBank: onMouseActionPhoneBank(button); break;
    case screenBills: onMouseActionPhoneBills(button); break;
    case screenContacts:
    case screenMessages: onMouseActionPhoneMessages(button); break;
    case screenAlerts:
      // A negative hoveredAlert means no alert is under the pointer.
      if (phone.hoveredAlert < 0) break;
      mouseHints.setVerb(hintLeftButton, translate("Open", "imperative. open person screen, market screen, or item details"));
      // The hover index comes from the last drawn frame, so it is checked against the current
      // alert list before use.
      if (click && static_cast<size_t>(phone.hoveredAlert) < globalState.feed.alerts.size())
        openAlertTarget(static_cast<size_t>(phone.hoveredAlert));
      break;
    case screenGame: phone.onMouseActionGame(button, mouseHints); break;
    default: break;
  }
  return true;
}

// A hovered app takes precedence over the next-tip button.
void World::onMouseActionPhoneHome(int button) {
  TRACE("World::onMouseActionPhoneHome");
  const bool click = button == hintLeftClick;
  if (phone.hoveredApp >= 0) {
    mouseHints.setVerb(hintLeftButton, translate("Open app", "smart phone option. app = application"));
    if (!click) return;
    if (assets) assets->playSoundButtonClick();
    // The hovered app index serves directly as the screen to show.
    phone.setScreen(phone.hoveredApp);
    return;
  }
  if (!phone.nextTipHover) return;
  mouseHints.setVerb(hintLeftButton, translate("Next tip", "smart phone option. show next tip to the player"));
  if (!click) return;
  if (assets) assets->playSoundButtonMinor();
  phone.nextTip();
}

void World::onMouseActionPhoneMessages(int button) {
  TRACE("World::onMouseActionPhoneMessages");
  const bool click = button == hintLeftClick;
  // The contacts screen only switches to that contact's messages. Replies and payments happen only
  // on the messages screen.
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
  // The cash check comes before the click test, so hovering an unaffordable payment already shows
  // the not-enough-money hint and a click does nothing.
  if (option->type == msgPayment) {
    mouseHints.setVerb(hintLeftButton, translate("Send money", "imperative."));
    const double amount = globalState.getLocalAmount(option->cash);
    if (amount > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return;
    }
    if (!click || !stillOffered(phone, option)) return;
    if (assets) assets->playSoundButtonClick();
    // A payment of zero keeps its text and takes no money, but it is still sent as a reply below.
    if (amount > 0) {
      std::string sent = translate("Sent [AMOUNT].", "Player paid someone, the money was sent. ex: Sent $100");
      replaceAll(sent, "[AMOUNT]", globalState.finance.playerCurrency + " " + formatNumber(amount, 2, ','));
      // The option's own text becomes the receipt, for example the translated "Sent" line with the
      // player's currency and the amount to two decimals.
      option->text = sent;
      globalState.addMoney(-amount);
    }
  } else {
    mouseHints.setVerb(hintLeftButton, translate("Reply", "imperative. select a reply on smart phone message"));
    if (!click || !stillOffered(phone, option)) return;
    if (assets) assets->playSoundButtonClick();
  }
  // Both payments and replies reach this point, and the reply is sent before its special effects
  // run.
  phone.replyToMessage(option);
  processSpecialPhoneMessage(*option);
}

void World::openAlertTarget(size_t index) {
  TRACE("World::openAlertTarget");
  if (index >= globalState.feed.alerts.size()) return;
  if (assets) assets->playSoundButtonClick();
  Alert& alert = globalState.feed.alerts[index];
  // The alert is marked opened in the list before the copy, so the status holds even if no target
  // opens.
  alert.status = alertOpened;
  // What the alert points at is copied out: closing the screens may change the list.
  const Alert target = alert;
  // A reminder always leads to the coin market and needs no facility.
  if (target.type == alertReminder) {
    closeScreens();
    onButtonCoinmarket();
    return;
  }
  // An alert whose facility no longer exists opens nothing.
  Facility* facility = globalState.getSafeFacility(target.facility);
  if (!facility) return;
  if (target.type == alertResearchComplete || target.type == alertPersonEvent || target.type == alertExhausted) {
    Person* person = nullptr;
    // The person is matched by pointer identity against the facility's current people. Someone no
    // longer there opens nothing.
    for (const auto& p : facility->people)
      if (p.get() == target.person) person = p.get();
    if (!person) return;
    closeScreens();
    // The hiring window opens at the pointer, or at (0, 0) without a camera.
    showHiringFor({person}, camera ? camera->getMousePosition() : SDL_Point{0, 0});
    return;
  }
  openAlertItem(facility, target.item);
}

void World::openAlertItem(Facility* facility, Item* wanted) {
  TRACE("World::openAlertItem");
  Item* item = nullptr;
  // The item is matched by pointer identity against the facility's floor items, so a stale pointer
  // from the alert is never dereferenced.
  for (Item* floorItem : facility->items)
    if (floorItem == wanted) item = floorItem;
  if (!item || !item->type()) return;
  closeScreens();
  // letGo is true here, so setCurrentFacility drops whatever is in hand instead of returning it to
  // the garage.
  setCurrentFacility(facility, true);
  centerOnTile(item->posX, item->posY);
  bool asic = false;
  // findWornOutItem also sets asic, which the software-screen test below reads.
  Item* worn = findWornOutItem(*item, globalState.datum, asic);
  const int subType = item->type()->subtype;
  const SDL_Point centre = camera ? SDL_Point{camera->renderWidth / 2, camera->renderHeight / 2} : SDL_Point{0, 0};
  // For a heap, only its worn part matters. A worn component opens the software screen of the
  // first PC on the path down to it, and a worn non-component gets a context menu with the heap as
  // its parent. A heap with nothing worn opens nothing.
  if (item->type()->type == itHeap) {
    if (!worn) return;
    if (worn->isComponent()) {
      std::vector<Item*> path;
      if (!item->findDescendant(worn, path)) return;
      for (Item* step : path) {
        if (step->type() && step->type()->subtype == stPC) {
          openSoftwareScreen(step, item, centre);
          return;
        }
      }
      return;
    }
    if (assets) assets->playSoundPopContextMenu();
    popContextMenuForItem(worn, item, originFacility);
    return;
  }
  // A powered PC or rack that is not an ASIC opens its software screen; anything else gets its
  // context menu.
  if ((subType == stPC || subType == stRack) && !asic && item->getPowered() != 0) {
    openSoftwareScreen(item, nullptr, centre);
    return;
  }
  if (assets) assets->playSoundPopContextMenu();
  popContextMenuForItem(item, nullptr, originFacility);
}
