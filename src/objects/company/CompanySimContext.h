// The context the company hands the simulation below it (facilities, people, items) for one update.
#pragma once

#include "objects/context/SimContext.h"

class GlobalState;

// The company as the lower simulation sees it now: its game time, random engine and coin market, and hooks
// bound to its alerts and questions. Valid while the company lives; built anew for each update.
SimContext makeSimContext(GlobalState& company);
