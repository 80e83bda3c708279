// Making the mods part of one game: which mods take part, their items as catalogue types, their algorithms and coins.
#pragma once

#include <string>

#include "objects/mods/ModObject.h"

class GlobalState;
class ModLoader;
class ObjectRegistry;

// Applies the mods to the game in the company state. match: a loaded game takes exactly the mods its save
// recorded; otherwise (a new game) every known mod takes part and its items are offered in the shop from
// date on. Returns the empty text on success, else the failing text (what was applied before it stays).
std::string applyModsToGame(ModLoader& loader, GlobalState& state, ObjectRegistry& registry, ModObjectContext& context, double date,
                            bool match);
