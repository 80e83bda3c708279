// Numbers typed into a text entry: the whole text or nothing, a decimal comma, thousands groups, and the faults.
#include "core/NumberEntry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using F = NumberEntryFault;

TEST(NumberEntry, ReadsTheWholeTextOrRefusesItWithTheReason) {
  struct Case { const char* typed; F fault; double value; };
  const Case cases[] = {
      {"5", F::none, 5},
      {"0.88", F::none, 0.88},
      {"  42  ", F::none, 42},
      {"-3.5", F::none, -3.5},
      {"+7", F::none, 7},
      {".5", F::none, 0.5},
      {"5.", F::none, 5},
      {"1,5", F::none, 1.5},              // a decimal comma
      {"0,125", F::none, 0.125},          // a leading 0 is never a thousands group
      {"12,5", F::none, 12.5},
      {"1234,5678", F::none, 1234.5678},  // four digits after the comma: no group either
      {"1,234.5", F::none, 1234.5},       // groups before a point
      {"1,250.00000", F::none, 1250},     // a rate as the preferences window writes it
      {"1,000,000", F::none, 1000000},    // several groups and no point
      {"-1,234.5", F::none, -1234.5},
      {"", F::empty, 0},
      {"   ", F::empty, 0},
      {"5abc", F::notANumber, 0},
      {"abc", F::notANumber, 0},
      {"0x10", F::notANumber, 0},
      {"1e3", F::notANumber, 0},
      {"inf", F::notANumber, 0},
      {"nan", F::notANumber, 0},
      {"-", F::notANumber, 0},
      {".", F::notANumber, 0},
      {",", F::notANumber, 0},
      {"--5", F::notANumber, 0},
      {"1 000", F::notANumber, 0},
      {"$5", F::notANumber, 0},
      {"1,000", F::unclear, 0},           // a thousand, or one with three decimals?
      {"12,345", F::unclear, 0},
      {"1.000,5", F::unclear, 0},         // a point for groups and a decimal comma
      {"1,5.3", F::unclear, 0},
      {"1.2.3", F::unclear, 0},
      {"1,2,3", F::unclear, 0},
  };
  for (const Case& c : cases) {
    const NumberEntry entry = readNumberEntry(c.typed);
    EXPECT_EQ(entry.fault, c.fault) << '"' << c.typed << '"';
    if (c.fault == F::none) {
      EXPECT_DOUBLE_EQ(entry.value, c.value) << '"' << c.typed << '"';
    }
  }
}

TEST(NumberEntry, MoreDigitsThanADoubleHoldsAreTooLarge) {
  EXPECT_EQ(readNumberEntry(std::string(400, '9')).fault, F::tooLarge);
  EXPECT_EQ(numberEntryOr(std::string(400, '9'), -1), -1);
}

TEST(NumberEntry, EachFaultHasItsMessage) {
  EXPECT_EQ(numberEntryMessage(F::none), "");
  EXPECT_EQ(numberEntryMessage(F::notANumber), "Not a number.");
  EXPECT_EQ(numberEntryMessage(F::empty), "Not a number.");
  EXPECT_EQ(numberEntryMessage(F::unclear), "Unclear number. Write it as 1234.56");
  EXPECT_EQ(numberEntryMessage(F::tooLarge), "Value too high.");
  EXPECT_EQ(numberEntryOr("2,5", 0), 2.5);
  EXPECT_EQ(numberEntryOr("2x", -1), -1);
}

// An amount of money or coins is 0 or more; a count is a whole number from 1 to the entry's most, written in
// digits alone after any leading blanks. Each refusal names its reason (the message column is the count's).
TEST(NumberEntry, AmountsAndCountsRefuseWhatTheirEntryCannotTake) {
  struct Case { const char* typed; F amount; F count; const char* message; };
  const Case cases[] = {
      {"-1", F::tooSmall, F::tooSmall, "Positive value required."},
      {"-0.01", F::tooSmall, F::tooSmall, "Positive value required."},
      {"0", F::none, F::tooSmall, "Positive value required."},
      {"2.5", F::none, F::notWhole, "Whole number required."},
      {"0.5", F::none, F::notWhole, "Whole number required."},
      {"12.0", F::none, F::notWhole, "Whole number required."},
      {"+3", F::none, F::notWhole, "Whole number required."},
      {"12 ", F::none, F::notWhole, "Whole number required."},
      {"1,000,000", F::none, F::notWhole, "Whole number required."},
      {"101", F::none, F::tooLarge, "Value too high."},
      {"2147483648", F::none, F::tooLarge, "Value too high."},
      {"abc", F::notANumber, F::notANumber, "Not a number."},
      {"12x", F::notANumber, F::notANumber, "Not a number."},
      {"1,000", F::unclear, F::notWhole, "Whole number required."},
  };
  for (const Case& c : cases) {
    const F amount = readAmountEntry(c.typed).fault;
    const F count = readCountEntry(c.typed, 100).fault;
    EXPECT_EQ(amount, c.amount) << '"' << c.typed << '"';
    EXPECT_EQ(count, c.count) << '"' << c.typed << '"';
    EXPECT_EQ(countEntryRefusal(c.typed, 100), c.message) << '"' << c.typed << '"';
    EXPECT_EQ(amountEntryRefusal(c.typed), numberEntryMessage(c.amount)) << '"' << c.typed << '"';
  }
  // What they take, and the empty text left to the entry's accept.
  EXPECT_EQ(amountEntryOr("-0", -1), 0);
  EXPECT_FALSE(std::signbit(amountEntryOr("-0", -1)));
  EXPECT_EQ(amountEntryOr("-3", -1), -1);
  EXPECT_EQ(amountEntryOr("1,5", -1), 1.5);
  EXPECT_EQ(readCountEntry(" 12", 100).value, 12);
  EXPECT_EQ(readCountEntry("0012", 100).value, 12);
  EXPECT_TRUE(readCountEntry("100", 100).ok());
  EXPECT_EQ(amountEntryRefusal(""), "");
  EXPECT_EQ(countEntryRefusal("  ", 100), "");
}

}  // namespace
