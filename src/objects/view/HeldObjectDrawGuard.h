// Moves the held object into the container it would go into (shown green) while one tile is drawn, and puts everything back after.
#pragma once

#include <cstdint>
#include <string>

class Item;
class ManipulatedObject;
class Object;
struct PlacementCheck;

// The name the object drawing shows in green: where the held object would go.
inline const char* const kMakeItGreen = "__MAKE_IT_GREEN";

// Made around the drawing of one item of one tile. When the placement check puts the held object into
// drawn, the held object takes the check's position and the green name and is appended to drawn's
// children (borrowed: the list gives it back when the guard ends, never deleting it). When a sub-item of
// drawn is held, it is shown green where it would go back (drawn stands at the tile cursor) or hidden
// (its type cleared). Everything is restored when the guard ends, also when the drawing unwinds.
class HeldObjectDrawGuard {
public:
  HeldObjectDrawGuard(ManipulatedObject& held, const PlacementCheck& check, Item* drawn, bool drawnAtCursor);
  ~HeldObjectDrawGuard();
  HeldObjectDrawGuard(const HeldObjectDrawGuard&) = delete;
  HeldObjectDrawGuard& operator=(const HeldObjectDrawGuard&) = delete;

  Item* container = nullptr;             // not owned; the item whose children got the held object appended
  Object* savedSubitemObject = nullptr;  // not owned; set when the held sub-item's type was cleared
  bool restoreSubitemName = false;
  std::string savedSubitemName;
  ManipulatedObject* held;  // not owned
  int16_t savedPosX = 0;
  int16_t savedPosY = 0;
  int16_t savedPosH = 0;
  std::string savedName;
};
