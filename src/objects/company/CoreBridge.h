// The few core helpers the catalogue and the vocabulary call (local dates, text replacement), in one place.
#pragma once

#include <string>

namespace bridge {

// Seconds since 1970-01-01 of a local date and time (the runtime's local-time conversion).
double makeTime(int year, int month, int day, int hour, int minute, int second);
// Replaces every occurrence, left to right; returns the count.
int replaceAll(std::string& text, const std::string& searched, const std::string& replacement);
// The text with its first "#" replaced by the decimal number.
std::string insertNumber(const std::string& text, long long number);

}  // namespace bridge
