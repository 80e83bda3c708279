// The story hands the Middle East and Africa runs share: a conversation read to its end (or answered with chosen
// replies), the settings menu's fast typing, a region started from the selection screen, the running challenges
// read. Opening a conversation and running while paying the bills are the hands library's (core/app/hands/Phone.h).
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/Phone.h"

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

}  // namespace story_phone_hands
