// Numbers the player types into a text entry: the whole text is one number, or it is refused with a reason.
#pragma once

#include <string>
#include <string_view>

// Why a typed text is not taken as a number.
enum class NumberEntryFault : int {
  none = 0,
  empty,        // nothing but blanks
  notANumber,   // letters, a second sign, "inf", "0x10", "1e3", ...
  unclear,      // "1,000" (a thousand or one?), "1.000,5", "1,5.3": separators that can be read two ways
  tooLarge,     // more digits than a double holds
};

struct NumberEntry {
  double value = 0;
  NumberEntryFault fault = NumberEntryFault::none;
  bool ok() const { return fault == NumberEntryFault::none; }
};

// Reads a typed number: blanks around it, an optional sign, digits with at most one decimal mark. The mark is
// "." or ","; with a point, commas may group the thousands before it ("1,234.5", as the game writes rates).
// A lone comma followed by exactly three digits ("1,000") is refused as unclear.
NumberEntry readNumberEntry(std::string_view text);

// The value when the text is a number, else the fallback.
double numberEntryOr(std::string_view text, double fallback);

// The message a text entry shows for the fault ("" for none).
std::string numberEntryMessage(NumberEntryFault fault);

// A number entry's check: the message for a typed text that is no number; "" for a number and for an empty text
// (which the entry's minimum length refuses, or its accept reads as its fallback).
std::string numberEntryRefusal(std::string_view text);
