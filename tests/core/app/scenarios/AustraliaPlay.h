// The Australia run's own hands over PlayThroughRig: the items of a room counted, the Ether's crumbs left unsold,
// a sister relocated to the lab where the Ether ASICs and the refrigerators stand (she sets them up there); each
// through pushed events at the places the game reports.
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/AsauHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace australia_play {

// Every item of the room: its floor items and what they hold.
inline int countSubtype(Facility& room, int subtype) {
  int n = 0;
  hands::eachItem(room, [&](Item& item) {
    n += item.type() && item.type()->subtype == subtype;
    return true;
  });
  return n;
}

// Less Ether than this is left in the wallet when the run sells its Ether (hands::sellEther).
constexpr double kEtherCrumbs = 0.001;

// The sister goes to the room (the employees list's "Relocate"); whether she works there now.
inline bool moveTo(PlayThroughRig& rig, Person& sister, Facility& room) {
  for (const auto& there : room.people)
    if (there.get() == &sister) return true;
  hands::putPhoneAway(rig);
  return hands::relocate(rig, sister, room);
}

}  // namespace australia_play
