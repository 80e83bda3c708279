// A new game's buildings: the start facility of each region and founder, the starter PC and the demo room.
#pragma once

#include <memory>
#include <string>

#include "objects/facility/GridLocation.h"

class AssetManager;
class Facility;
class GlobalState;
class Item;
class ObjectRegistry;

// Places an item of the catalogue type bought now; null (the registry logs it) when the catalogue lacks the key.
Item* setupStartObject(GlobalState& state, ObjectRegistry& registry, Facility* facility, const std::string& typeKey, int orientation,
                       int x, int y, int height);
// A bought item of the type (not placed), positioned inside its future parent; null without the type.
std::unique_ptr<Item> setupStartComponent(GlobalState& state, ObjectRegistry& registry, const std::string& typeKey, int orientation,
                                          int x, int y, int height);
// The starter PC: a black case with board, CPU, RAM, drive and power supply; null without the case type.
std::unique_ptr<Item> setupStartPC(GlobalState& state, ObjectRegistry& registry);
// A new facility of the company laid out for the region and founder (counted from 1); startPoint is the
// founder's standing tile, which some layouts move.
Facility* createStartFacility(GlobalState& state, ObjectRegistry& registry, int region, int founderNumber, GridLocation& startPoint);
// The demo room's company: a sandbox with a 12 x 12 room, everything unlocked, lots of money and Joe Miner.
Facility* setupDemoRoom(GlobalState& state, ObjectRegistry& registry, AssetManager* assets);
