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
  tooLarge,     // more digits than a double holds, or more than the entry takes
  tooSmall,     // below the least the entry takes: an amount below 0, a count below 1
  notWhole,     // a count with a fraction ("2.5"), or not in digits alone ("+3", "1,000", "12 ")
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

// A typed amount of money or coins: a number of 0 or more ("-1" is refused as too small; "-0" reads as 0).
NumberEntry readAmountEntry(std::string_view text);

// A typed count of things: leading blanks, then the digits of a whole number from 1 to most and nothing else, as
// stored whole numbers are read (" 12" is 12; "0" and "-2" are too small; "2.5", "12.0", "+3", "1,000" and "12 "
// are not written as a count is; a count past the 32-bit range is too large).
NumberEntry readCountEntry(std::string_view text, int most);

// The value when the text is a number, else the fallback.
double numberEntryOr(std::string_view text, double fallback);
// The value when the text is an amount (0 or more), else the fallback.
double amountEntryOr(std::string_view text, double fallback);

// The message a text entry shows for the fault ("" for none).
std::string numberEntryMessage(NumberEntryFault fault);

// A number entry's check: the message for a typed text that is no number; "" for a number and for an empty text
// (which the entry's minimum length refuses, or its accept reads as its fallback).
std::string numberEntryRefusal(std::string_view text);
// The same check for an amount entry, which also refuses a negative amount ("Positive value required.").
std::string amountEntryRefusal(std::string_view text);
// The same for a count entry of at most `most`: a whole number from 1 up ("Positive value required.",
// "Whole number required.", "Value too high.").
std::string countEntryRefusal(std::string_view text, int most);
