// The real-estate market: the plots on offer (built at the first opening, topped up at every later one) and
// taking an offer by renting or buying it.
#pragma once

#include <functional>
#include <string>

class Facility;
class GlobalState;
class Object;
class ObjectRegistry;

enum RealEstateMarketSize : int {
  // Every opening tops the market up to this many offers.
  realEstateMarketSize = 30,
  // A first market: one offer of every shape in each size class, then 1 or 2 more per class.
  realEstateSizeClasses = 3,
  realEstateShapes = 11,
  realEstateExtraMin = 1,
  realEstateExtraMax = 2,
};

// How an offer is taken.
enum class OfferDeal { rent, buy };

// The door every offered building gets; null (logged by the registry) when the catalogue lacks it.
const Object* realEstateDoor(ObjectRegistry& registry);

// Fills an empty market: per size class one offer of each shape and 1 or 2 of a random shape 1 to 9, then
// the empty plot last (37 to 40 offers).
void createInitialMarket(GlobalState& company, const Object* door);
// The opening of the market: the first market when it is empty, then random offers until there are 30.
void openRealEstateMarket(GlobalState& company, const Object* door);

// The US dollars the deal costs now: a month's rent, or the purchase price.
double offerPriceUSD(const Facility& offer, OfferDeal deal);
// Empty when the company may take the offer now, else the refusal shown in the hint bar: the Africa
// scenario's limit, an offer no longer on the market, or "Not enough money." (a price above the local cash).
std::string checkTakeOffer(const GlobalState& company, const Facility* offer, OfferDeal deal);
// Takes the offer when checkTakeOffer allows it: charges the local price through addMoney (a local amount),
// moves the facility from the market to the end of the company's facilities, marks it rented or bought and
// names it "Mine". The company's facility now, or null when refused (nothing changed).
Facility* takeOffer(GlobalState& company, Facility* offer, OfferDeal deal, const std::function<void(double)>& addMoney);
// The Africa scenario's refusal of the whole market.
std::string realEstateRegionLimit();
