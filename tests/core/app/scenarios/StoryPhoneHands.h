// The story hands the Middle East and Africa runs share: a contact's conversation opened from the phone's contact
// list, the settings menu's fast typing, a region started from the selection screen, the running challenges read.
#pragma once

#include "core/app/PlayThroughRig.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace story_phone_hands {

// Whether a challenge of that type is in the company's list now.
inline bool challengeRuns(PlayThroughRig& rig, int type) {
  for (const auto& record : rig.world().globalState.scenario.challenges)
    if (record->id == type) return true;
  return false;
}

// Waits (a bounded number of frames) until the phone's opening glide has ended.
inline void settlePhone(PlayThroughRig& rig) {
  for (int i = 0; i < 60 && rig.phone().openProgress > 0; i++) rig.frames(1);
  rig.frames(2);
}

// Opens the contact's conversation as a player does: the HUD's phone button when the phone is closed, the Messages
// app on the home screen, then the contact's row of the list. Whether the conversation is shown.
inline bool openConversation(PlayThroughRig& rig, PhoneContact& contact) {
  if (!rig.world().isPhoneShown()) rig.clickHud("Phone");
  settlePhone(rig);
  if (!rig.world().isPhoneShown()) return false;
  Phone& phone = rig.phone();
  if (phone.screen == screenMessages && phone.currentContact == &contact) return true;
  // From another contact's conversation Escape steps back to the list.
  if (phone.screen == screenMessages) {
    rig.key(SDLK_ESCAPE);
    rig.frames(2);
  }
  if (phone.screen == screenHome) {
    const SDL_Point app = rig.findAlong(PlayThroughRig::pointsNear(phone.screenRect, PlayThroughRig::centreOf(phone.screenRect), 12),
                                        [&] { return phone.hoveredApp == screenContacts; });
    if (app.x < 0) return false;
    rig.press(SDL_BUTTON_LEFT, app);
    rig.frames(2);
  }
  if (phone.screen != screenContacts) return false;
  const SDL_Point row = rig.findAlong(PlayThroughRig::pointsNear(phone.screenRect, {phone.screenRect.x + 40, phone.screenRect.y}, 10),
                                      [&] { return phone.hoveredContact == &contact; });
  if (row.x < 0) return false;
  rig.press(SDL_BUTTON_LEFT, row);
  rig.frames(2);
  return phone.screen == screenMessages && phone.currentContact == &contact;
}

// Answers the open conversation with the first reply each time and waits for the contact's last typed line.
inline int readToTheEnd(PlayThroughRig& rig, PhoneContact& contact) {
  const int replies = rig.answerConversation(contact);
  for (int i = 0; i < 200 && PlayThroughRig::contactTyping(contact); i++) rig.frames(1);
  return replies;
}

// Answers the open conversation to its end as readToTheEnd does, but clicks a preferred reply whenever one is
// offered (the others: the first reply).
inline int answerPreferring(PlayThroughRig& rig, PhoneContact& contact, const std::vector<const PhoneMessage*>& preferred) {
  int replies = 0;
  for (int guard = 0; guard < 3000 && replies < 80; guard++) {
    if (PlayThroughRig::contactTyping(contact) || rig.phone().openProgress > 0 || rig.phone().drawnOptions.empty()) {
      if (!PlayThroughRig::contactTyping(contact) && !PlayThroughRig::playerToAnswer(contact)) break;
      rig.frames(1);
      continue;
    }
    if (!PlayThroughRig::playerToAnswer(contact)) break;
    PhoneMessage* wanted = nullptr;
    for (PhoneMessage* offered : contact.history.back()->replies)
      if (std::find(preferred.begin(), preferred.end(), offered) != preferred.end()) wanted = offered;
    PhoneMessage* choice = wanted ? nullptr : rig.phone().drawnOptions.front().first;
    // A preferred reply below the view: the wheel scrolls the conversation down until it is drawn.
    for (int turn = 0; wanted && !choice && turn < 12; turn++) {
      for (const auto& [shown, rect] : rig.phone().drawnOptions)
        if (shown == wanted) choice = shown;
      if (choice) break;
      SDL_Event e{};
      e.type = SDL_MOUSEWHEEL;
      e.wheel.y = -2;
      rig.moveTo(PlayThroughRig::centreOf(rig.phone().screenRect));
      SDL_PushEvent(&e);
      rig.frames(3);
    }
    if (!choice) {
      ADD_FAILURE() << "the preferred reply is never drawn";
      break;
    }
    const size_t before = contact.history.size();
    rig.clickOption(choice);
    if (contact.history.size() == before) break;
    replies++;
  }
  for (int i = 0; i < 200 && PlayThroughRig::contactTyping(contact); i++) rig.frames(1);
  return replies;
}

// The settings menu's "Phone message typing" turns the contacts' typing delay short, as a hurried player sets it;
// then back to the main menu.
inline void setFastTyping(PlayThroughRig& rig) { rig.setInstantPhoneTyping(); }

// From the main menu: "Play", the region's scenario on the map (a player who has earned its unlock, as the story
// regions' run does), the founder's look and the story's secret; the phone stays open on the first contact.
inline void startRegion(PlayThroughRig& rig, int region) {
  rig.clickMenuItem("Play");
  ASSERT_EQ(rig.main->current, &rig.main->game);
  for (auto& button : rig.main->game.selector.scenarios.buttons) button->unlocked = true;
  rig.clickScenario(region, false);
  ASSERT_EQ(rig.world().screenMode, 0);
  ASSERT_EQ(rig.world().globalState.scenario.region.id, region);
}

// Runs at top speed until the condition holds, as runUntil does, but pays each month's bills where the phone shows
// them ("Pay now" on the Expenses screen) instead of stepping back: unpaid bills stop the game on their due day.
// The number of months paid is added to paid; false when the frames ran out. A phone left open by the last frame
// (an alert) is closed, so that the windows can be used next.
inline bool runPayingBills(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames, int* paid = nullptr) {
  for (int i = 0; i < maxFrames; i++) {
    if (done()) {
      if (rig.world().isPhoneShown()) rig.closePhone();
      return true;
    }
    World& world = rig.world();
    if (world.isPhoneShown() && world.phone.screen == screenBills && world.phone.closeProgress == 0 &&
        !world.globalState.finance.lastMonthPaid) {
      settlePhone(rig);
      if (rig.phone().payButton.w > 0) {
        rig.clickAt(PlayThroughRig::centreOf(rig.phone().payButton));
        if (paid && world.globalState.finance.lastMonthPaid) (*paid)++;
      }
    }
    if (world.isPhoneShown()) {
      if (world.phone.closeProgress == 0) pushKey(SDLK_ESCAPE);
    } else if (world.globalState.clock.speed < 28800) {
      pushKey(SDLK_4);
    }
    rig.frames(1);
  }
  return done();
}

}  // namespace story_phone_hands
