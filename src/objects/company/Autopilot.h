// The autopilot's choices (which phone events slow the game down, the monthly bills, the phone's pop-out) and
// the rules of changing them. The World holds the choices; they are not saved.
#pragma once

#include <cstdint>
#include <set>

// What the autopilot window chose: muted phone events, the bills rule and the pop-out option.
struct AutopilotChoices {
  std::set<int32_t> mutedAlertKinds;  // PhoneEventKind 1 to 9
  int32_t autopilotBills = 0;         // an AutopilotBills
  bool phonePopOut = true;            // false: muted kinds leave the phone closed
};

// What happens to the month's bills.
enum AutopilotBills : int32_t { autopilotOff = 0, autopilotPayBills = 1, autopilotPayAndSell = 2 };

// The two automatic actions of the window's rows.
enum AutopilotAction : int { autopilotActionNone = 0, autopilotActionPayBills = 1, autopilotActionSellCoins = 2 };

// The bills rule after a click on an action row: "Pay monthly bills" turns paying on from off and everything off
// otherwise; "Sell crypto currency if not enough cash" turns selling (with paying) on, or back to paying only.
int32_t toggleAutopilotAction(int32_t bills, int action);
// Mutes a kind that is not muted, else lets it slow the game down again.
void toggleMutedKind(AutopilotChoices& choices, int32_t kind);
