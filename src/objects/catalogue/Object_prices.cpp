// List prices of an object type and the power supply rating functions.
#include "objects/catalogue/Object.h"

#include "core/Translator.h"
#include "objects/catalogue/Skill.h"

// A time of 0 or less stores just one point. Otherwise five more points follow at 365-day steps,
// at 90%, 80%, 70%, 60% and 50% of the price. A price of 100 becomes 90, 80, 70, 60 and 50.
void Object::setPriceWithDropoff(double t, double priceUSD) {
  price.addValue(t, priceUSD);
  if (t <= 0) return;
  const double year = 31536000;
  for (int step = 1; step <= 5; step++) price.addValue(t + step * year, (10 - step) / 10.0 * priceUSD);
}

void Object::setTechnologyDependencyAndPrice(int technology, double priceUSD) {
  // The price schedule starts on the technology's date. The object also records which technology
  // activates it.
  setPriceWithDropoff(getTechnologyDate(technology), priceUSD);
  activationTechnology = technology;
}

namespace {

struct PSURating {
  int subtype;
  double efficiency;
  const char* letter;
  const char* gradeName;  // translated with "Power supply efficiency rating"
  const char* back;
};

// clang-format off
const PSURating kRatings[] = {
  // subtype  efficiency  letter  grade name   back-panel suffix
  {16,        0.82,       "B",    "Bronze",    "-bronze"},
  {17,        0.85,       "S",    "Silver",    ""},
  {18,        0.87,       "G",    "Gold",      ""},
  {19,        0.89,       "P",    "Platinum",  ""},
  {20,        0.90,       "T",    "Titanium",  "-titanium"},
};
// This is the fallback for any subtype not in the table: 80% efficiency, with an empty letter,
// name and back suffix.
const PSURating kPlainRating = {0, 0.80, "", "", ""};
// clang-format on

const PSURating& ratingOf(int subtype) {
  // A linear search over the five ratings returns the fallback when nothing matches.
  for (const PSURating& rating : kRatings)
    if (rating.subtype == subtype) return rating;
  return kPlainRating;
}

}  // namespace

double Object::getPSUpowerEfficiency() const { return ratingOf(subtype).efficiency; }

std::string Object::getPSUefficiencyLetter() const { return ratingOf(subtype).letter; }

std::string Object::getPSUefficiencyName() const {
  const PSURating& rating = ratingOf(subtype);
  // An unrated PSU gets an empty name. A rated one gets a leading space so the grade can be
  // appended to "80+".
  if (!*rating.gradeName) return "";
  std::string name = " ";
  name += translate(rating.gradeName, "Power supply efficiency rating");
  return name;
}

std::string Object::getPSUback() const { return ratingOf(subtype).back; }

void Object::getPSUtextColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
  a = 255;
  // Only silver, gold and platinum get their own text colour; every other subtype prints in opaque
  // white.
  switch (subtype) {
    case stPSUsilver: r = 163, g = 173, b = 175; break;
    case stPSUgold: r = 255, g = 200, b = 82; break;
    case stPSUplatinum: r = 231, g = 231, b = 233; break;
    default: r = 255, g = 255, b = 255; break;
  }
}
