// A person's pay and age: the drawn wage, unpaid wages, the cost of letting go and the drawn date of birth.
#include <algorithm>

#include "core/Random.h"
#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"

namespace {

// Bounds of the skill factor of a wage.
constexpr double kMinWageFactor = 1.0;
constexpr double kMaxWageFactor = 40.0;
// Hours of pay a person gets when let go.
constexpr double kTerminationHours = 80.0;
// Ages at hiring, in seconds of 365.25-day years: 20 and 55.
constexpr int32_t kYoungestAge = 631152000;
constexpr int32_t kOldestAge = 1735668000;

}  // namespace

void Person::setWage(double base, MersenneTwister* generator) {
  TRACE("Person::setWage");
  double tierSquares = 0;
  int learned = 0;
  for (const auto& [id, progress] : skills) {
    if (isTechnology(id) || !hasSkill(id)) continue;
    int tier = getSkillTier(id);
    tierSquares += tier * tier;
    learned += 1;
  }
  double factor = std::clamp(tierSquares / (3 * (1 + 0.1 * learned)), kMinWageFactor, kMaxWageFactor);
  int spread = randomInt(0, 100, generator);
  hourlyWageGross = (spread * 0.001 + factor - 0.05) * base;
}

double Person::getUnpaidWage() const { return timeWorkedSinceLastPay * hourlyWageGross / 3600; }

double Person::getTerminationCost() const { return isAuditor() ? 0 : hourlyWageGross * kTerminationHours; }

void Person::setRandomDOB(double now, MersenneTwister* generator) {
  TRACE("Person::setRandomDOB");
  dob = now - randomInt(kYoungestAge, kOldestAge, generator);
}
