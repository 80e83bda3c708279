// Starting a new game from a scenario button: money, currency, time, region and contacts, news and founders.
#pragma once

#include <set>

class AssetManager;
class GlobalState;
class ObjectRegistry;
struct ScenarioButton;

// The company's side of a new scenario game, in the order the world runs it. Each founder gets the start
// facility of the region, standing at its start point, and the first one becomes the company founder.
// The custom scenario's founders learn customFounderSkills; the shop unlocks, scenario skills and workload
// coins of the region follow.
void startScenarioGame(GlobalState& state, const ScenarioButton& button, ObjectRegistry& registry, AssetManager* assets,
                       const std::set<int>& customFounderSkills = {});
