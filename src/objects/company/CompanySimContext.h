// The context the company hands the simulation below it (facilities, people, items) for one update.
#pragma once

#include <functional>

#include "objects/context/SimContext.h"

class GlobalState;
struct BuildingPrices;
class ObjectRegistry;
struct ReplacementContext;

// The company as the lower simulation sees it now: its game time, random engine and coin market, and hooks
// bound to its alerts and questions. Valid while the company lives; built anew for each update.
SimContext makeSimContext(GlobalState& company);

// The company's context for work a facility does outside a step (a click, a heat drain, a window's question):
// each call refreshes the time and climate of one context built once. Every facility the company holds gets one
// (an offer once it is taken); it answers for as long as the company lives.
std::function<const SimContext&()> companyContextSource(GlobalState& company);

// The company's time and its region's price factors, for generating a building.
BuildingPrices buildingPricesOf(const GlobalState& company);

// The bulk hardware replacement's context over the company: its garage, facilities, the one shown, and the
// context above for its time, money and alerts. The game screen adds its own part (letGo, floorTileRefusal).
ReplacementContext makeReplacementContext(GlobalState& company, ObjectRegistry& registry);
