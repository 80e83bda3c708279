// The translated words several in-game windows share as verbs and messages (fresh each call).
#include "objects/widgets/UiWords.h"

#include "core/Translator.h"

// Each getter translates anew on every call, so the words follow the current language; the second
// string describes how the first is used.
std::string getAddToCartText() { return translate("Add to cart", "imperative. add the item to the shopping cart"); }
std::string getCancelText() { return translate("Cancel", "Imperative. Cancel some action."); }
std::string getCloseText() { return translate("Close", "imperative. Close a screen, ex. close the shop screen."); }
std::string getConfirmText() { return translate("Confirm", "Imperative. Confirm after editing some text."); }
std::string getEditText() { return translate("Edit", "Imperative. Change some value."); }
std::string getPickUpText() { return translate("Pick up", "ex. pick up item from the shop to place it in the cart."); }
// A message for the player rather than a verb.
std::string getPrisonMoveText() { return translate("Cannot move when in prison.", "Cannot move people nor objects in jail."); }
// The context offers an alternative wording for translators.
std::string getRenameText() { return translate("Rename", "Imperative. Rename object or item. Alternative: CHANGE NAME"); }
