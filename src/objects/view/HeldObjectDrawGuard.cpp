// The held object shown inside its target container, or its old place hidden, for the drawing of one item.
#include "objects/view/HeldObjectDrawGuard.h"

#include <memory>

#include "core/Trace.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/items/Item.h"

HeldObjectDrawGuard::HeldObjectDrawGuard(ManipulatedObject& heldObject, const PlacementCheck& check, Item* drawn,
                                         bool drawnAtCursor)
    : held(&heldObject) {
  TRACE("HeldObjectDrawGuard::HeldObjectDrawGuard");
  Item* object = heldObject.get();
  if (!object || !drawn) return;
  if (check.allowed && check.target == drawn && object != drawn) {
    savedPosX = object->posX;
    savedPosY = object->posY;
    savedPosH = object->posH;
    savedName = object->name;
    object->posX = check.posX;
    object->posY = check.posY;
    object->posH = check.posH;
    object->name = kMakeItGreen;
    drawn->contents.push_back(std::unique_ptr<Item>(object));
    container = drawn;
  }
  Item* subitem = heldObject.getSubitem();
  if (subitem && heldObject.getItem() == drawn) {
    if (drawnAtCursor) {
      savedSubitemName = subitem->name;
      restoreSubitemName = true;
      subitem->name = kMakeItGreen;
    } else {
      savedSubitemObject = subitem->object;
      subitem->object = nullptr;
    }
  }
}

HeldObjectDrawGuard::~HeldObjectDrawGuard() {
  Item* object = held->get();
  Item* subitem = held->getSubitem();
  if (savedSubitemObject && subitem) subitem->object = savedSubitemObject;
  if (restoreSubitemName && subitem) subitem->name = savedSubitemName;
  if (container && object) {
    // Given back, not deleted: the held object stays owned where it was. The last entry is the borrowed
    // one (a sub-item shown back in its own parent is in the list twice).
    auto& entries = container->contents.owned();
    if (!entries.empty() && entries.back().get() == object) {
      static_cast<void>(entries.back().release());
      entries.pop_back();
    } else {
      static_cast<void>(container->contents.take(object).release());
    }
    object->posX = savedPosX;
    object->posY = savedPosY;
    object->posH = savedPosH;
    object->name = savedName;
  }
  savedName.clear();
  savedSubitemName.clear();
}
