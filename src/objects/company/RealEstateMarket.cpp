// The real-estate market: building the offers and taking one.
#include "objects/company/RealEstateMarket.h"

#include <algorithm>
#include <memory>

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"

namespace {

// The shapes the extra offers of a first market are drawn from.
constexpr int kExtraShapeLow = 1;
constexpr int kExtraShapeHigh = 9;

// Builds one offer of the given shape and size class, priced with the company's current building
// prices, and appends it to the end of the market. The offer is appended whatever create returns.
void appendOffer(GlobalState& company, int shape, int sizeClass, const Object* door) {
  auto offer = std::make_unique<Facility>();
  offer->create(shape, sizeClass, door, buildingPricesOf(company));
  company.buildings.realEstateOffers.push_back(std::move(offer));
}

// Compares addresses only, so a pointer is never dereferenced before it is known to be held by the
// market. A null offer is never on it.
bool onMarket(const GlobalState& company, const Facility* offer) {
  const auto& offers = company.buildings.realEstateOffers;
  return offer && std::any_of(offers.begin(), offers.end(), [offer](const auto& held) { return held.get() == offer; });
}

}  // namespace

const Object* realEstateDoor(ObjectRegistry& registry) { return registry.get("doorGlass"); }

// Offers are grouped by size class 0 to 2. Each group has shapes 0 to 10 in order, then its
// extras, and the empty plot comes last. With 3 classes of 11 shapes plus 1 or 2 extras each, plus
// the plot, that is 37 to 40 offers.
void createInitialMarket(GlobalState& company, const Object* door) {
  TRACE("createInitialMarket");
  for (int sizeClass = 0; sizeClass < realEstateSizeClasses; sizeClass++) {
    for (int shape = 0; shape < realEstateShapes; shape++) appendOffer(company, shape, sizeClass, door);
    const int extra = randomInt(realEstateExtraMin, realEstateExtraMax);
    for (int i = 0; i < extra; i++) appendOffer(company, randomInt(kExtraShapeLow, kExtraShapeHigh), sizeClass, door);
  }
  auto plot = std::make_unique<Facility>();
  plot->createEmptyPlot(door, buildingPricesOf(company));
  company.buildings.realEstateOffers.push_back(std::move(plot));
}

// A first market already has at least 37 offers, so the top-up loop adds nothing right after it.
// Later openings add uniformly random shapes 0 to 10 and size classes 0 to 2, and they never
// remove offers above 30.
void openRealEstateMarket(GlobalState& company, const Object* door) {
  TRACE("openRealEstateMarket");
  if (company.buildings.realEstateOffers.empty()) createInitialMarket(company, door);
  while (company.buildings.realEstateOffers.size() < realEstateMarketSize) {
    const int sizeClass = randomInt(0, realEstateSizeClasses - 1);
    const int shape = randomInt(0, realEstateShapes - 1);
    appendOffer(company, shape, sizeClass, door);
  }
}

double offerPriceUSD(const Facility& offer, OfferDeal deal) {
  return deal == OfferDeal::buy ? offer.building.valueUSD : offer.building.rentUSD;
}

std::string realEstateRegionLimit() {
  return translate("Scenario limit: No available buildings in this area.", "player cannot buy real estate in this scenario");
}

// The region check comes first, so in the Africa scenario its refusal wins even for an offer that
// is gone. The money check uses a strict comparison in local currency, so a price equal to the
// cash passes.
std::string checkTakeOffer(const GlobalState& company, const Facility* offer, OfferDeal deal) {
  TRACE("checkTakeOffer");
  if (company.scenario.region.id == regionAfrica) return realEstateRegionLimit();
  // A stale pointer (the market was rebuilt by a load) is never read through.
  if (!onMarket(company, offer)) return translate("This offer is no longer available.");
  if (company.getLocalAmount(offerPriceUSD(*offer, deal)) > company.getLocalCash()) return translate("Not enough money.");
  return "";
}

// Runs the same check again, so a refused call returns null before any money or ownership changes.
// Once the check passes, onMarket guarantees that find_if locates the offer. The returned pointer
// is the same facility the caller passed in.
Facility* takeOffer(GlobalState& company, Facility* offer, OfferDeal deal, const std::function<void(double)>& addMoney) {
  TRACE("takeOffer");
  if (!checkTakeOffer(company, offer, deal).empty()) return nullptr;
  const double localPrice = company.getLocalAmount(offerPriceUSD(*offer, deal));
  if (addMoney)
    addMoney(-localPrice);
  else
    company.addMoney(-localPrice);
  auto& offers = company.buildings.realEstateOffers;
  auto found = std::find_if(offers.begin(), offers.end(), [offer](const auto& held) { return held.get() == offer; });
  // Ownership leaves the market slot before the erase, so erasing the now-empty slot does not
  // destroy the facility. The other offers keep their order.
  std::unique_ptr<Facility> owned = std::move(*found);
  offers.erase(found);
  owned->building.isPlayerRenting = deal == OfferDeal::rent;
  owned->building.name = translate("Mine", "Name for mining facility");
  owned->companyContext = companyContextSource(company);
  company.buildings.facilities.push_back(std::move(owned));
  return company.buildings.facilities.back().get();
}
