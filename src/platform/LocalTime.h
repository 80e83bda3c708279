// Local calendar time: seconds to the local broken-down date and back, and the wall clock.
#pragma once

#include <cstdint>
#include <ctime>

// Fills out with the local date and time of the seconds; false when the system cannot convert them.
bool localTimeOf(int64_t seconds, std::tm& out);
// Seconds of the local date and time in the record, normalising it as the system does
// (day 32 becomes the 1st of the next month, ...); -1 when it cannot be represented.
int64_t localTimeToSeconds(std::tm& calendar);
// The wall-clock time in whole seconds since 1970-01-01 UTC.
int64_t wallClockSeconds();
