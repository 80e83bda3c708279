// The real estate hands: the side panel's "Add facility", an offer rented or bought ("Rent" or "Buy" where the
// list drew it, the list scrolled by the wheel until it shows), the new facility named in the entry that follows,
// and a facility made the current one by a click on its row of the side panel.
#pragma once

#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Skills.h"

#include "objects/company/GlobalState.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/windows/realestate/RealEstateUI.h"

#include <algorithm>
#include <functional>
#include <string>

namespace hands {

inline RealEstateUI& realEstateWindow(PlayThroughRig& rig) { return rig.world().realEstateUI; }

// Opens the real estate window by the side panel's "Add facility", its content drawn.
inline bool openRealEstate(PlayThroughRig& rig) {
  RealEstateUI& window = realEstateWindow(rig);
  if (!window.isOpen()) {
    World& world = rig.world();
    rig.frames(1);
    clickRectWhenOver(rig, world.facilityList.addFacilityButton, [&] { return world.facilityList.addFacilityHovered; });
  }
  return settle(rig, window);
}

// The first offer of the market the filter accepts (null: the first the company can afford for the deal).
inline Facility* findOffer(PlayThroughRig& rig, OfferDeal deal, const std::function<bool(const Facility&)>& wanted = {}) {
  GlobalState& company = rig.world().globalState;
  for (const auto& offer : company.buildings.realEstateOffers)
    if ((!wanted || wanted(*offer)) && checkTakeOffer(company, offer.get(), deal).empty()) return offer.get();
  return nullptr;
}

// Takes the offer with its "Rent" or "Buy" button (the list scrolled until the button shows), then names the
// new facility in the entry that opens (an empty name keeps "Mine"). The game makes it the current facility.
// Fails with the game's refusal.
inline ::testing::AssertionResult takeRealEstateOffer(PlayThroughRig& rig, Facility& offer, OfferDeal deal, const std::string& name = {}) {
  if (!openRealEstate(rig)) return ::testing::AssertionFailure() << "the real estate window does not open";
  RealEstateUI& window = realEstateWindow(rig);
  const auto& offers = rig.world().globalState.buildings.realEstateOffers;
  int position = -1;
  for (size_t i = 0; i < offers.size(); i++)
    if (offers[i].get() == &offer) position = static_cast<int>(i);
  if (position < 0) return ::testing::AssertionFailure() << "the offer is not on the market";
  const bool buy = deal == OfferDeal::buy;
  bool clicked = false;
  std::string refusal;
  for (int turn = 0; turn < 300 && !clicked; turn++) {
    const auto& drawnNow = buy ? window.drawnBuy : window.drawnRent;
    auto place = drawnNow.find(&offer);
    if (place != drawnNow.end()) {
      const SDL_Point centre = visibleCentre(place->second, window.list);
      if (centre.x >= 0 &&
          clickWhenOver(rig, centre, [&] { return (buy ? window.offerUnderBuy : window.offerUnderRent) == &offer; })) {
        clicked = true;
        refusal = rig.world().mouseHints.message;
        break;
      }
      // Shown but not yet under the pointer: the list still glides from the last wheel turn; wait for it.
      if (centre.x >= 0) {
        rig.frames(2);
        continue;
      }
    }
    // The wheel towards the offer: up when the first row drawn lies below it in the market.
    int first = static_cast<int>(offers.size());
    for (const auto& [drawnOffer, rect] : drawnNow)
      for (size_t i = 0; i < offers.size(); i++)
        if (offers[i].get() == drawnOffer) first = std::min(first, static_cast<int>(i));
    // Several notches at once while the offer is rows away (a notch moves the list by a fraction of a row).
    const int notches = std::abs(first - position) > 2 ? 4 : 1;
    wheel(rig, PlayThroughRig::centreOf(window.list), first > position ? notches : -notches);
    rig.frames(2);
  }
  if (!clicked) {
    const auto& drawnNow = buy ? window.drawnBuy : window.drawnRent;
    int first = -1, last = -1;
    for (const auto& [drawnOffer, rect] : drawnNow)
      for (size_t i = 0; i < offers.size(); i++)
        if (offers[i].get() == drawnOffer) {
          first = first < 0 ? static_cast<int>(i) : std::min(first, static_cast<int>(i));
          last = std::max(last, static_cast<int>(i));
        }
    return ::testing::AssertionFailure() << "the offer's button never lay under the pointer: offer " << position << " of "
                                         << offers.size() << ", rows " << first << " to " << last << " drawn";
  }
  if (window.isOpen()) {
    rig.key(SDLK_ESCAPE);
    return ::testing::AssertionFailure() << "refused: " << refusal;
  }
  // The rename entry opens on the new facility.
  if (rig.world().textInput.active) {
    if (name.empty())
      rig.key(SDLK_RETURN);
    else
      typeIntoEntry(rig, name);
  }
  rig.moveTo(PlayThroughRig::kNowhere);
  return ::testing::AssertionSuccess();
}

// Rents (or buys) the first offer the filter accepts and the company can afford; the new facility (the current
// one), or null.
inline Facility* rentFacility(PlayThroughRig& rig, const std::function<bool(const Facility&)>& wanted = {},
                              const std::string& name = {}, OfferDeal deal = OfferDeal::rent) {
  pause(rig);
  if (!openRealEstate(rig)) return nullptr;
  Facility* offer = findOffer(rig, deal, wanted);
  if (!offer) {
    rig.key(SDLK_ESCAPE);
    return nullptr;
  }
  const size_t before = rig.world().globalState.buildings.facilities.size();
  if (!takeRealEstateOffer(rig, *offer, deal, name)) return nullptr;
  const auto& facilities = rig.world().globalState.buildings.facilities;
  return facilities.size() == before + 1 ? facilities.back().get() : nullptr;
}

// Makes the facility the current one: a left click on its row of the side panel.
inline bool goToFacility(PlayThroughRig& rig, const Facility& facility) {
  if (rig.world().globalState.getCurrentFacility() == &facility) return true;
  clickFacilityRow(rig, facility, SDL_BUTTON_LEFT);
  rig.moveTo(PlayThroughRig::kNowhere);
  return rig.world().globalState.getCurrentFacility() == &facility;
}

}  // namespace hands
