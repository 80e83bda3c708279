// A story played as a player plays it, beyond the rig's own hands: the game started from the main menu, the
// phone tended while the game runs at top speed (bills paid, conversations answered, the rest stepped back),
// and the list of running goals read.
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/Game.h"

#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace scenario_play {

class StoryPlayRig : public PlayThroughRig {
public:
  bool allRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (!running(type)) return false;
    return true;
  }
  bool noneRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (running(type)) return false;
    return true;
  }
  std::string runningList() {
    std::string list;
    for (const auto& goal : company().scenario.challenges) list += std::to_string(goal->id) + " ";
    return list;
  }

  // The main menu's gameplay setting for an instant phone, then "Play" and the region on the selection screen.
  void startFromMenu(int region) {
    ASSERT_NO_FATAL_FAILURE(openSelection());
    clickScenario(region, false);
  }
  // The main menu's gameplay setting for an instant phone, then "Play": the selection screen.
  void openSelection() { ASSERT_NO_FATAL_FAILURE(openSelectionFromMenu()); }

  // The phone in front: the bills paid with "Pay now"; a conversation waiting for the player answered (each
  // time with the first reply); anything else stepped back with Escape. True when something was done.
  bool tendPhone() {
    if (!world().isPhoneShown()) return false;
    Phone& p = phone();
    if (p.openProgress > 0 || p.closeProgress > 0) {
      frames(1);
      return true;
    }
    if (p.screen == screenBills && p.payButton.w > 0) {
      frames(1);
      clickAt(centreOf(p.payButton));
      billsPaid += company().finance.lastMonthPaid;
      return true;
    }
    if (p.screen == screenMessages && p.currentContact &&
        (playerToAnswer(*p.currentContact) || contactTyping(*p.currentContact))) {
      answered += answerConversation(*p.currentContact);
      return true;
    }
    // A delivered thread opens the phone on its contact list: the contact it came from is chosen.
    if (PhoneContact* waiting = contactWaiting(); waiting && (p.screen == screenContacts || p.screen == screenHome)) {
      if (p.screen == screenHome && !clickPhone([&] { return phone().hoveredApp == screenContacts; })) return false;
      if (clickPhone([&] { return phone().hoveredContact == waiting; })) return true;
    }
    pushKey(SDLK_ESCAPE);
    frames(1);
    return true;
  }

  // The first active contact whose conversation waits for the player or for its own next line; null when none.
  PhoneContact* contactWaiting() {
    for (const auto& contact : company().scenario.contacts)
      if (contact->active && (playerToAnswer(*contact) || contactTyping(*contact))) return contact.get();
    return nullptr;
  }
  // Probes the phone's screen in a grid until the drawing reports what is looked for, and clicks there.
  bool clickPhone(const std::function<bool()>& found) {
    const SDL_Rect screen = phone().screenRect;
    std::vector<SDL_Point> points;
    for (int y = screen.y + 8; y < screen.y + screen.h; y += 16)
      for (int x = screen.x + screen.w / 4; x < screen.x + screen.w; x += screen.w / 4) points.push_back({x, y});
    const SDL_Point at = findAlong(points, found);
    if (at.x < 0) return false;
    press(SDL_BUTTON_LEFT, at);
    frames(2);
    return true;
  }
  // With the phone closed, a conversation that waits is opened from the HUD's "Phone": its contact list.
  bool openWaitingConversation() {
    if (world().isPhoneShown() || !contactWaiting()) return false;
    hands::pause(*this);
    clickHud("Phone");
    for (int i = 0; i < 30 && phone().openProgress > 0; i++) frames(1);
    return world().isPhoneShown();
  }

  // Plays at top speed until the condition holds, tending the phone whenever it comes to the front. False
  // when the frames ran out.
  bool playUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      if (tendPhone() || openWaitingConversation()) continue;
      if (company().clock.speed < 28800) pushKey(SDLK_4);
      frames(1);
    }
    return done();
  }

  int billsPaid = 0;
  int answered = 0;
};

}  // namespace scenario_play
