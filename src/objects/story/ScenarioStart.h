// Starting a new game from a scenario button: money, currency, time, region and contacts, news and founders.
#pragma once

class AssetManager;
class GlobalState;
class ObjectRegistry;
struct ScenarioButton;

// The company's side of a new scenario game, in the order the world runs it. Each founder gets a
// facility of its own (an empty one until the world's start facility is built) and the first one
// becomes the company founder.
void startScenarioGame(GlobalState& state, const ScenarioButton& button, ObjectRegistry& registry, AssetManager* assets);
