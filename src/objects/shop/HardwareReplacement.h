// The bulk hardware replacement's rules: the start check, the match, the count before a run, and one step of a run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "objects/context/SimContext.h"
#include "objects/shop/HardwareReplacementInfo.h"

class Facility;
class Item;
class Object;
class ObjectRegistry;
class Shop;

// What a run works on: the registry (turned variants), the garage, the company's part (its time, money and
// alerts through the context's hooks, its facilities and the one shown), and the game screen's part:
// letting go of an item about to be deleted, and the floor-tile check. Built for one frame's use.
struct ReplacementContext {
  ObjectRegistry& registry;
  Shop& garage;
  SimContext sim;
  // The company's facilities in its order, and the one shown (null when none).
  std::vector<Facility*> facilities;
  Facility* currentFacility = nullptr;
  // Called before a sold item tree is deleted: whatever still points at it (a menu, a screen's rows) lets go.
  std::function<void(Item*)> letGo;
  // Why a floor tile may not be laid at (x, y); empty when it may.
  std::function<std::string(Facility&, int x, int y, Item& tile)> floorTileRefusal;
};

// An amount in US dollars in the player's currency, through the context's hook.
double replacementLocalAmount(const ReplacementContext& context, double usd);
// The reason a run cannot start ("replacing hardware" texts), empty when it can.
std::string getReplaceItemError(const HardwareReplacementInfo& info);
// Whether the item is one to replace: the pattern's type or its turned variant (worn out with onlyBroken).
bool itemsMatch(const HardwareReplacementInfo& info, const Item* item, const Item* pattern, ObjectRegistry& registry,
                double now);
// Recounts matched, matched with components, the garage counts and the balance. Uses the count index (built
// once for the scope, then each count costs what it finds); countByWalk walks every tree as the rule says.
void updateHardwareReplacementInfo(HardwareReplacementInfo& info, ReplacementContext& context);
void countReplacementByWalk(HardwareReplacementInfo& info, ReplacementContext& context);
// Starts a run when the check allows it; the check's text otherwise.
std::string startReplacement(HardwareReplacementInfo& info, ReplacementContext& context);
// One step of the running replacement: one top-level item with its tree, or one floor tile.
void replaceHardwareStep(HardwareReplacementInfo& info, ReplacementContext& context);
// Steps while the run goes on and budgetMs have not passed since the first (at least one step); the steps run.
using ReplacementClock = std::function<uint32_t()>;
int runReplacementSteps(HardwareReplacementInfo& info, ReplacementContext& context, const ReplacementClock& ticks,
                        uint32_t budgetMs);
// "Replace another": everything but the options.
void replaceAnother(HardwareReplacementInfo& info);
// An item turned to its next orientation, its drawn children with it.
void rotateItem(Item& item);
// The set-up job of a replaced item and its new part, by what it is.
struct ReplacementJob {
  int type;
  double work;
};
// The job a new item gets (none for a PC part: type -1).
ReplacementJob replacementJobFor(const Object& type);
