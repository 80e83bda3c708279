// Mod item values: hash rates, custom data, person flags, dated prices and date reading.
#include "objects/mods/ModObject.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/mods/ModServices.h"
#include "objects/mods/ModObjectText.h"

using modobject::fail;
using modobject::kOk;

std::string setObjectHashrate(Object& object, const std::vector<std::string>& parts, const std::string& value) {
  TRACE("setObjectHashrate");
  if (parts.size() < 2 || parts[1].empty()) return fail(405, "Invalid value for:", " " + parts[0]);
  double rate = 0;
  if (!modobject::readDecimal(value, rate)) return fail(kCheckNumberRange, "Number out of range:", " " + value);
  if (rate <= 0) return fail(409, "Invalid hashrate:", " " + value);
  object.hashRate[parts[1]] = rate;
  modsvc::devTrace("MOD HASHRATE " + parts[1] + " = " + modobject::shortNumber(rate));
  return kOk;
}

std::string setObjectCustomData(Object& object, const std::vector<std::string>& parts, const std::string& value) {
  TRACE("setObjectCustomData");
  if (parts.size() < 2 || parts[1].empty()) return fail(423, "Invalid value for:", " " + parts[0]);
  object.customData[parts[1]] = value;
  return kOk;
}

std::string setObjectPersonBottom(Object& object, const std::vector<std::string>& parts, const std::string& value) {
  TRACE("setObjectPersonBottom");
  if (parts.size() != 2) return fail(329, "Invalid value for:", parts[0]);
  int orientation = 0;
  if (!modobject::readOrientation(parts[1], orientation))
    return fail(333, "Invalid orientation:", parts[0] + " " + parts[1]);
  if (value == "true") object.personIsBottom[orientation] = true;
  else if (value == "false") object.personIsBottom[orientation] = false;
  else return fail(340, "Invalid value:", parts[0] + " " + value);
  return kOk;
}

std::string setObjectPrice(Object& object, const std::vector<std::string>& parts, double price) {
  TRACE("setObjectPrice");
  if (price <= 0) return fail(39, "Invalid price", "");
  double time = 0;
  if (parts.size() > 1) {
    time = str2datum(parts[1]);
    if (time < 0) return fail(46, "Invalid date: ", parts[1]);
  }
  modsvc::devTrace("MOD: setting price " + modobject::shortNumber(price) + " for date " + GameTime(time).asDateString());
  object.price.addValue(time, price);
  return kOk;
}

double str2datum(const std::string& date) {
  TRACE("str2datum");
  // A field at fixed places, cut at the end of the text; false when it starts past the end.
  auto field = [&date](size_t start, size_t length, int& out) {
    if (start >= date.size()) return false;
    return modsvc::readInt(date.substr(start, length), out);
  };
  int year = 0;
  int month = 0;
  int day = 0;
  if (!field(0, 4, year) || !field(5, 2, month) || !field(8, 2, day)) return -1.0;
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) return -1.0;
  return static_cast<double>(makeTime(year, month, day, 0, 0, 1));
}
