// The context the company hands the simulation below it (facilities, people, items) for one update.
#pragma once

#include "objects/context/SimContext.h"

class GlobalState;
class ObjectRegistry;
struct ReplacementContext;

// The company as the lower simulation sees it now: its game time, random engine and coin market, and hooks
// bound to its alerts and questions. Valid while the company lives; built anew for each update.
SimContext makeSimContext(GlobalState& company);
// The bulk hardware replacement's context over the company: its garage, facilities, the one shown, and the
// context above for its time, money and alerts. The game screen adds its own part (letGo, floorTileRefusal).
ReplacementContext makeReplacementContext(GlobalState& company, ObjectRegistry& registry);
