// The autopilot's choices and the rules of changing them.
#include "objects/company/Autopilot.h"

#include "core/Trace.h"

int32_t toggleAutopilotAction(int32_t bills, int action) {
  TRACE("toggleAutopilotAction");
  // Off turns to paying; paying or paying-and-selling turns everything off.
  if (action == autopilotActionPayBills) return bills == autopilotOff ? autopilotPayBills : autopilotOff;
  // Pay-and-sell falls back to paying only; off or paying becomes pay-and-sell.
  if (action == autopilotActionSellCoins) return bills == autopilotPayAndSell ? autopilotPayBills : autopilotPayAndSell;
  return bills;
}

void toggleMutedKind(AutopilotChoices& choices, int32_t kind) {
  TRACE("toggleMutedKind");
  // erase returns 0 when the kind was not muted, so it is inserted instead.
  if (!choices.mutedAlertKinds.erase(kind)) choices.mutedAlertKinds.insert(kind);
}
