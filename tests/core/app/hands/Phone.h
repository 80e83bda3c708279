// The phone's hands while a story runs: a conversation that waits opened from the HUD's "Phone" (the Messages
// app, then the contact's row), the phone tended whenever it comes to the front (bills paid, conversations
// answered with the first reply, the rest stepped back), play at top speed until a condition holds (tending the
// phone, or only paying the bills and then putting it away), a calm moment for the windows' hands (quiet), and the view centred on the
// room again by its side panel row.
#pragma once

#include "core/app/hands/FacilityWindow.h"

#include "objects/company/GlobalState.h"
#include "objects/phone/Phone.h"
#include "objects/story/PhoneContact.h"

#include <functional>

namespace hands {

// What the phone's tending did on the way.
struct PhoneTally {
  int billsPaid = 0;
  int replies = 0;
  int paymentsRefused = 0;  // "Pay now" clicked and the bills still unpaid
};

// The first active contact whose conversation waits for the player or for its own next line; null when none.
inline PhoneContact* contactWaiting(PlayThroughRig& rig) {
  for (const auto& contact : rig.world().globalState.scenario.contacts)
    if (contact->active && (PlayThroughRig::playerToAnswer(*contact) || PlayThroughRig::contactTyping(*contact))) return contact.get();
  return nullptr;
}

// A click on the home screen's app (its screen, e.g. screenContacts for Messages) or a contact's row, where the
// phone drew it.
inline bool clickPhoneApp(PlayThroughRig& rig, int app) {
  Phone& phone = rig.phone();
  rig.frames(1);
  auto icon = phone.drawnApps.find(app);
  return icon != phone.drawnApps.end() && clickRectWhenOver(rig, icon->second, [&] { return phone.hoveredApp == app; });
}
inline bool clickPhoneContact(PlayThroughRig& rig, const PhoneContact& contact) {
  Phone& phone = rig.phone();
  rig.frames(1);
  auto row = phone.drawnContacts.find(&contact);
  if (row == phone.drawnContacts.end()) return false;
  const SDL_Point centre = visibleCentre(row->second, phone.screenRect);
  return clickWhenOver(rig, centre, [&] { return phone.hoveredContact == &contact; });
}

// Opens the contact's conversation: the HUD's "Phone" when the phone is closed (the game paused first), the
// Messages app from the home screen, then the contact's row. Whether the conversation shows.
inline bool openConversation(PlayThroughRig& rig, const PhoneContact& contact) {
  Phone& phone = rig.phone();
  if (!rig.world().isPhoneShown()) {
    pause(rig);
    rig.clickHud("Phone");
  }
  waitFor(rig, [&] { return phone.openProgress <= 0; }, 60);
  for (int step = 0; step < 4; step++) {
    if (phone.screen == screenMessages && phone.currentContact == &contact) return true;
    if (phone.screen == screenHome)
      clickPhoneApp(rig, screenContacts);
    else if (phone.screen == screenContacts)
      clickPhoneContact(rig, contact);
    else
      rig.key(SDLK_ESCAPE);
    rig.frames(1);
  }
  return phone.screen == screenMessages && phone.currentContact == &contact;
}

// One step of tending the phone in front: the bills paid with "Pay now"; a conversation that waits answered
// (each time with the first reply); a waiting contact chosen from the contact list; anything else stepped back
// with Escape. False when the phone is not shown.
inline bool tendPhone(PlayThroughRig& rig, PhoneTally* tally = nullptr) {
  if (!rig.world().isPhoneShown()) return false;
  Phone& phone = rig.phone();
  if (phone.openProgress > 0 || phone.closeProgress > 0) {
    rig.frames(1);
    return true;
  }
  if (phone.screen == screenBills && phone.payButton.w > 0) {
    rig.frames(1);
    rig.clickAt(PlayThroughRig::centreOf(phone.payButton));
    if (tally) tally->billsPaid += rig.world().globalState.finance.lastMonthPaid ? 1 : 0;
    return true;
  }
  if (phone.screen == screenMessages && phone.currentContact &&
      (PlayThroughRig::playerToAnswer(*phone.currentContact) || PlayThroughRig::contactTyping(*phone.currentContact))) {
    const int replies = rig.answerConversation(*phone.currentContact);
    if (tally) tally->replies += replies;
    return true;
  }
  PhoneContact* waiting = contactWaiting(rig);
  if (waiting && (phone.screen == screenContacts || phone.screen == screenHome)) {
    if (phone.screen == screenHome ? clickPhoneApp(rig, screenContacts) : clickPhoneContact(rig, *waiting)) return true;
  }
  pushKey(SDLK_ESCAPE);
  rig.frames(1);
  return true;
}

// Plays at top speed until the condition holds, tending the phone whenever it comes to the front and opening a
// conversation that waits; false when the frames ran out. The game is left running.
inline bool playUntil(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames, PhoneTally* tally = nullptr) {
  for (int i = 0; i < maxFrames; i++) {
    if (done()) return true;
    if (tendPhone(rig, tally)) continue;
    if (PhoneContact* waiting = contactWaiting(rig)) {
      openConversation(rig, *waiting);
      continue;
    }
    if (rig.world().globalState.clock.speed < 28800) pushKey(SDLK_4);
    rig.frames(1);
  }
  return done();
}

// Runs at top speed until the condition holds, paying each month's bills where the phone shows them ("Pay now",
// once its opening has ended: unpaid bills stop the game on their due day) and stepping back from every other
// screen the phone opens on; a refused payment is stepped back from too and counted. False when the frames ran
// out. The phone is left as the last frame showed it (a call that opened it may be what the condition waited for):
// closePhone or putPhoneAway before the windows.
inline bool runPayingBills(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames, PhoneTally* tally = nullptr) {
  World& world = rig.world();
  for (int i = 0; i < maxFrames; i++) {
    if (done()) return true;
    if (world.isPhoneShown()) {
      Phone& phone = rig.phone();
      if (phone.openProgress > 0 || phone.closeProgress > 0) {
        rig.frames(1);
        continue;
      }
      if (phone.screen == screenBills && phone.payButton.w > 0 && !world.globalState.finance.lastMonthPaid) {
        rig.clickAt(PlayThroughRig::centreOf(phone.payButton));
        const bool paid = world.globalState.finance.lastMonthPaid;
        if (tally) (paid ? tally->billsPaid : tally->paymentsRefused)++;
        if (paid) continue;
      }
      pushKey(SDLK_ESCAPE);
    } else if (world.globalState.clock.speed < 28800) {
      pushKey(SDLK_4);
    }
    rig.frames(1);
  }
  return done();
}

// A calm moment for the windows' hands: the phone tended until it stays closed, the game paused, an open
// context menu closed (it would take the next click only to close) and the pointer off every panel. Whether the
// phone is closed.
inline bool quiet(PlayThroughRig& rig, PhoneTally* tally = nullptr) {
  for (int i = 0; i < 200 && (rig.world().isPhoneShown() || i < 3); i++)
    if (!tendPhone(rig, tally)) rig.frames(1);
  pause(rig);
  if (rig.world().contextMenu.isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
  return !rig.world().isPhoneShown() && !rig.world().contextMenu.isVisible();
}

// The current facility's row of the side panel clicked ("Show on screen"): the view centred on the room again.
inline bool centreView(PlayThroughRig& rig) {
  Facility* room = rig.world().globalState.getCurrentFacility();
  if (!room) return false;
  const bool clicked = clickFacilityRow(rig, *room, SDL_BUTTON_LEFT);
  rig.moveTo(PlayThroughRig::kNowhere);
  return clicked;
}

// Runs at top speed paying the bills (hands::runPayingBills), then puts the phone away with the clock stopped
// (hands::putPhoneAway), since closing it alone would give the clock its speed back. False when the frames ran out.
inline bool runAtTopSpeed(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames) {
  const bool reached = hands::runPayingBills(rig, done, maxFrames);
  hands::putPhoneAway(rig);
  return reached;
}

}  // namespace hands
