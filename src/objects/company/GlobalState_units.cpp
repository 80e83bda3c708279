// The player's units and their texts (area, temperature, hash rate), the jail flag and the load error.
#include <cmath>
#include <cstdio>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "objects/company/GlobalState.h"

namespace {

// The area units in the order the player steps through them; the last one leads back to the first.
const char* const kAreaUnits[] = {"sqft", "m²", "sqm", "ft²"};
// The temperature units in the order the player steps through them.
const char* const kTemperatureUnits[] = {"°C", "F", "C", "°F"};

constexpr double kSquareMetresPerSquareFoot = 0.092903;
enum JailBits : int { jailBitInJail = 4 };

// The next unit of the cycle; an unknown unit gives fallback.
template <size_t N>
std::string nextUnit(const char* const (&units)[N], const std::string& unit, const char* fallback) {
  for (size_t i = 0; i < N; i++)
    if (unit == units[i]) return units[(i + 1) % N];
  return fallback;
}

// A hash-rate row: below (or, for the large units, above) the limit the value is scaled and named.
struct HashRateUnit {
  double limitTHs;
  bool below;
  double scale;
  const char* unit;
};

// clang-format off
const HashRateUnit kHashRateUnits[] = {
  {1e-7,  true,  1e12,  " H/s"},
  {1e-5,  true,  1e9,   " kH/s"},
  {0.01,  true,  1e6,   " MH/s"},
  {10,    true,  1000,  " GH/s"},
  {1e7,   false, 1e-6,  " EH/s"},
  {10000, false, 1e-3,  " PH/s"},
};
// clang-format on

}  // namespace

void GlobalState::changePlayerMetric() {
  TRACE("GlobalState::changePlayerMetric");
  profile.playerMetric = nextUnit(kAreaUnits, profile.playerMetric, "sqft");
}

void GlobalState::changePlayerTempUnit() {
  TRACE("GlobalState::changePlayerTempUnit");
  profile.playerTemperatureUnit = nextUnit(kTemperatureUnits, profile.playerTemperatureUnit, "°F");
}

std::string GlobalState::getArea(double squareFeet) const {
  TRACE("GlobalState::getArea");
  const std::string& unit = profile.playerMetric;
  double value = unit == "sqft" || unit == "ft²" ? squareFeet : squareFeet * kSquareMetresPerSquareFoot;
  char text[400];
  // Printed from the double, so that no area is too large for an integer; + 0.0 turns -0 into 0.
  std::snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);
  return std::string(text) + " " + unit;
}

std::string GlobalState::getTemperatureAsString(double celsius, int decimals) const {
  TRACE("GlobalState::getTemperatureAsString");
  const std::string& unit = profile.playerTemperatureUnit;
  double value = unit == "°C" || unit == "C" ? celsius : celsius * 9 / 5 + 32;
  return formatNumber(value, decimals) + unit;
}

std::string GlobalState::formatHashRateTHs(double ths) {
  TRACE("GlobalState::formatHashRateTHs");
  double value = ths;
  const char* unit = " TH/s";
  for (const HashRateUnit& row : kHashRateUnits)
    if (row.below ? ths < row.limitTHs : ths > row.limitTHs) {
      value = ths * row.scale;
      unit = row.unit;
      break;
    }
  char text[400];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text + std::string(unit);
}

bool GlobalState::isInJail() const { return (scenario.jailMask & jailBitInJail) != 0; }

bool GlobalState::setLoadError(const std::string& text) {
  TRACE("GlobalState::setLoadError");
  if (text.empty()) return true;
  loadError = text;
  return false;
}
