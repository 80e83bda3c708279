// Reading a number the player typed: only a whole number text, a decimal comma taken as a point.
#include "core/NumberEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Translator.h"
#include "platform/CLocaleNumbers.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces and tabs are cut, not line breaks; a text of blanks alone comes back empty.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "1,234,567": one to three digits, then groups of a comma and three digits. Gives the digits alone.
bool readGroupedDigits(std::string_view text, std::string& digits) {
  // Called only for a text holding a comma. "1,234,567": first comma at 1, commas must sit at 1
  // and 5, and the size check (9 - 1) % 4 == 0 passes, giving "1234567"; "12,34" fails that check
  // because its last group is short.
  const size_t first = text.find(',');
  // A leading comma or more than three digits before the first comma is no grouping.
  if (first == 0 || first > 3) return false;
  for (size_t at = 0; at < text.size(); at++) {
    const bool commaPlace = at >= first && (at - first) % 4 == 0;
    if (commaPlace ? text[at] != ',' : !isDigit(text[at])) return false;
    if (!commaPlace) digits += text[at];
  }
  return (text.size() - first) % 4 == 0;
}

}  // namespace

// The sign is taken before the character check, so a second sign such as "--5" or "+-5" fails that
// check; the number text built here holds only an optional '-', digits and at most one '.',
// whatever marks were typed.
NumberEntry readNumberEntry(std::string_view typed) {
  NumberEntry result;
  std::string_view text = trimBlanks(typed);
  // The refused entry keeps value 0.
  auto refuse = [&result](NumberEntryFault fault) {
    result.fault = fault;
    return result;
  };
  if (text.empty()) return refuse(NumberEntryFault::empty);
  std::string number;
  if (text.front() == '-' || text.front() == '+') {
    if (text.front() == '-') number += '-';
    text.remove_prefix(1);
  }
  // A sign is already removed, so this refuses letters, inner blanks, exponents and a second sign.
  if (text.find_first_not_of("0123456789.,") != std::string_view::npos) return refuse(NumberEntryFault::notANumber);
  const size_t point = text.find('.');
  const size_t comma = text.find(',');
  const bool onePoint = point != std::string_view::npos && text.find('.', point + 1) == std::string_view::npos;
  const bool oneComma = comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos;
  std::string_view whole = text;
  std::string_view fraction;
  if (point != std::string_view::npos) {
    // A point is the decimal mark; commas may only group the thousands before it.
    if (!onePoint) return refuse(NumberEntryFault::unclear);
    whole = text.substr(0, point);
    fraction = text.substr(point + 1);
    // A comma after the point, as in "1.000,5", is refused.
    if (fraction.find(',') != std::string_view::npos) return refuse(NumberEntryFault::unclear);
  } else if (oneComma) {
    // A lone comma is the decimal mark, unless it reads as well as a thousands group.
    whole = text.substr(0, comma);
    fraction = text.substr(comma + 1);
    // "1,000" and "12,500" are refused; "0,500" reads as 0.5, "1,50" as 1.5, "1234,567" as
    // 1234.567 and ",500" as 0.5. With two or more commas and no point, whole stays the full text
    // and must be a thousands grouping.
    if (!whole.empty() && whole.size() <= 3 && whole.front() != '0' && fraction.size() == 3)
      return refuse(NumberEntryFault::unclear);
  }
  // Commas can reach this point only before a point or when there is no decimal mark at all.
  if (whole.find(',') != std::string_view::npos) {
    std::string digits;
    if (!readGroupedDigits(whole, digits)) return refuse(NumberEntryFault::unclear);
    number += digits;
  } else {
    number += whole;
  }
  // A sign or a mark alone, such as "-", "." or "+,", leaves both parts empty.
  if (whole.empty() && fraction.empty()) return refuse(NumberEntryFault::notANumber);  // a sign or a mark alone
  // ".5" becomes "0.5" and "-.5" becomes "-0.5", so the text always has a digit before any point;
  // "5." keeps no point.
  if (whole.empty()) number += '0';
  if (!fraction.empty()) number += "." + std::string(fraction);
  char* end = nullptr;
  const double value = strtodInCLocale(number.c_str(), &end);
  // Digits beyond a double's range read as infinity, and that is refused as too large.
  if (!std::isfinite(value)) return refuse(NumberEntryFault::tooLarge);
  result.value = value;
  return result;
}

NumberEntry readAmountEntry(std::string_view text) {
  NumberEntry entry = readNumberEntry(text);
  // "-0" compares equal to 0 and passes; writing 0 replaces negative zero with positive zero.
  if (entry.ok() && entry.value < 0) entry.fault = NumberEntryFault::tooSmall;
  if (entry.ok() && entry.value == 0) entry.value = 0;  // "-0" is no negative amount
  return entry;
}

NumberEntry readCountEntry(std::string_view text, int most) {
  NumberEntry entry;
  auto refuse = [&entry](NumberEntryFault fault) {
    entry.fault = fault;
    return entry;
  };
  // Read as the game reads a stored whole number: leading blanks, an optional "-", then digits to the end.
  size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return refuse(NumberEntryFault::empty);
  const bool negative = text[at] == '-';
  if (negative) at++;
  const std::string_view digits = text.substr(at);
  // An empty digit run after a lone "-" passes this check and is refused as too small below.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
    // "12.0", "+3", "1,000,000" or "12 " are numbers, but not written as a count is ("-0.5" is below any count).
    const bool numberLike = text.find_first_of("0123456789") != std::string_view::npos &&
                            text.find_first_not_of("0123456789+-., \t") == std::string_view::npos;
    if (!numberLike) return refuse(NumberEntryFault::notANumber);
    const NumberEntry number = readNumberEntry(text);
    return refuse(number.ok() && number.value <= 0 ? NumberEntryFault::tooSmall : NumberEntryFault::notWhole);
  }
  // Counted in 64 bits and stopped past the 32-bit range: a long count is too large, never wrapped.
  uint64_t magnitude = 0;
  // Leading zeros count for nothing ("007" is 7); the largest value reached before the break still
  // fits in 64 bits.
  for (const char digit : digits) {
    magnitude = magnitude * 10 + static_cast<uint64_t>(digit - '0');
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) break;
  }
  // "0", "-0", "-5" and "-" are all too small.
  if (negative || magnitude == 0) return refuse(NumberEntryFault::tooSmall);
  // A negative most counts as 0, so every count is then too large; with most 10, "11" is too large
  // and "10" is taken.
  if (magnitude > static_cast<uint64_t>(std::max(most, 0))) return refuse(NumberEntryFault::tooLarge);
  entry.value = static_cast<double>(magnitude);
  return entry;
}

double numberEntryOr(std::string_view text, double fallback) {
  const NumberEntry entry = readNumberEntry(text);
  return entry.ok() ? entry.value : fallback;
}

double amountEntryOr(std::string_view text, double fallback) {
  const NumberEntry entry = readAmountEntry(text);
  return entry.ok() ? entry.value : fallback;
}

std::string numberEntryMessage(NumberEntryFault fault) {
  switch (fault) {
    // none gives an empty text, so no message shows.
    case NumberEntryFault::none: return std::string();
    // An empty text and one that is not a number share one message.
    case NumberEntryFault::empty:
    case NumberEntryFault::notANumber: return translate("Not a number.", "text entered by the player is not a number");
    case NumberEntryFault::unclear:
      return translate("Unclear number. Write it as 1234.56", "number entered by the player can be read two ways (1,000)");
    case NumberEntryFault::tooLarge: return translate("Value too high.", "number entered by the player is too big");
    case NumberEntryFault::tooSmall: return translate("Positive value required.", "cannot enter negative number");
    case NumberEntryFault::notWhole:
      return translate("Whole number required.", "a quantity entered by the player has a fraction (2.5)");
  }
  // Reached only for a fault value outside the named ones.
  return std::string();
}

// An empty text gives no message here; any other fault gives its message.
std::string numberEntryRefusal(std::string_view text) {
  const NumberEntryFault fault = readNumberEntry(text).fault;
  return fault == NumberEntryFault::empty ? std::string() : numberEntryMessage(fault);
}

std::string amountEntryRefusal(std::string_view text) {
  const NumberEntryFault fault = readAmountEntry(text).fault;
  return fault == NumberEntryFault::empty ? std::string() : numberEntryMessage(fault);
}

std::string countEntryRefusal(std::string_view text, int most) {
  const NumberEntryFault fault = readCountEntry(text, most).fault;
  return fault == NumberEntryFault::empty ? std::string() : numberEntryMessage(fault);
}
