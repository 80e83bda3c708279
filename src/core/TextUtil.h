// Numbers to text and back, and cutting texts: the helpers every screen and loader uses.
#pragma once

#include "platform/CLocaleNumbers.h"

#include <cstdint>
#include <locale>
#include <string>
#include <utility>
#include <vector>

// A number punctuation that puts one separator character between groups of three digits.
class ThousandsSeparator : public std::numpunct<char> {
public:
  explicit ThousandsSeparator(char separator) : separator(separator) {}

protected:
  char do_thousands_sep() const override { return separator; }
  std::string do_grouping() const override { return "\3"; }

private:
  char separator;
};

// The value in fixed-point notation with exactly decimals digits after the point; with a
// separator other than 0 the digits before the point are grouped in threes. A value that rounds to zero
// there reads without a sign.
std::string formatNumber(double value, int decimals, char separator = 0);
std::string toString(int32_t value);
// "HH:MM:SS" with the hours not wrapped at 24.
std::string formatDuration(int64_t seconds);
// The value cut (toward zero) to n decimals.
double truncateDecimals(double value, int32_t n);

// Leading blanks, an optional "-", then digits only; anything else gives 0.
int32_t toInt(const std::string& text);
// Like toInt, but tells whether the whole text was read; out keeps the digits read before a stray character.
bool parseInt(const std::string& text, int32_t& out);
// The standard decimal reading of the text's leading number; the default when there is none,
// or when it is out of range, infinite or not a number. Independent of the process locale.
double toDouble(const std::string& text, double defaultValue);
double toDouble(const std::string& text);
// strtodInCLocale, the "C" locale's strtod, comes from the platform layer.

// The pieces between the delimiters, empty pieces kept.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
// (before, after) the first "="; (text, "") when there is none.
std::pair<std::string, std::string> splitKeyValue(const std::string& text);
// Replaces every occurrence of search, never inside an inserted replacement; returns the count.
int32_t replaceAll(std::string& text, const std::string& search, const std::string& replacement);
// The text with every occurrence of search replaced, for building a message in one expression.
std::string replacedAll(std::string text, const std::string& search, const std::string& replacement);
