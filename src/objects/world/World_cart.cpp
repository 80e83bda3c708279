// The pointer over the cart page: dropping items in, changing and removing lines, the typed quantity and the purchase.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/UiWords.h"
#include "objects/world/World.h"

namespace {

constexpr float kRefusalPulse = 1.3f;
// Challenges a purchase completes whether or not they run.
enum CartChallenge : int { challengeBuyWorkstation = 15, challengeBuyQuantumFabricators = 45 };

// The verbs the cart shows.
void addVerb(MouseActionHints& hints, int input, const std::string& verb) {
  hints.setVerb(input, verb);
}

}  // namespace

// Every path returns true, even without a cart, so the pointer over the cart page never reaches
// what lies beneath it.
bool World::onMouseActionCart(Cart* cart, int button) {
  TRACE("World::onMouseActionCart");
  if (!cart) return true;
  Shop* shop = globalState.shop.get();
  // The close button is checked first and wins over anything else under the pointer.
  if (shop && onMouseActionCloseButton(shop, &shop->build, button)) return true;
  MouseActionHints& hints = mouseHints;
  // The pulse and the sound come only with a left click; a hover just shows the emphasised text.
  auto refuse = [&](const std::string& text) {
    hints.message = text;
    hints.emphasised = true;
    if (button == 1) {
      hints.pulseScale = kRefusalPulse;
      if (assets) assets->playSoundDisabled();
    }
  };
  // While the hand holds an item, only a left click acts, and the line's item is taken from
  // wherever the hand's source says it is owned.
  if (Item* held = manipulatedObject.getItem()) {
    hints.titlePart1 = held->name;
    hints.titlePart3 = translate("Shopping Cart");
    addVerb(hints, hintLeftButton, translate("Add to cart", "imperative. add the item to the shopping cart"));
    const bool fromRig = manipulatedObject.source == heldFromBuild && manipulatedObject.sourceParent;
    if (fromRig) {
      hints.message = translate("Move from the rig into the shopping cart.",
                                "remove the item from the mining rig/PC and place into the shopping cart");
      hints.emphasised = false;
    }
    if (button != 1) return true;
    std::unique_ptr<Item> bought;
    if (manipulatedObject.source == heldFromShop) {
      // A catalogue item is copied at its current price; the shop keeps its own.
      shopPriceUSD(*held);
      bought = std::make_unique<Item>(*held);
    } else if (manipulatedObject.ownedCopy && manipulatedObject.ownedCopy.get() == held) {
      // A rig lifted off the shop's build screen: the hand owned it, the line owns it now.
      bought = manipulatedObject.releaseOwnedCopy();
    } else if (fromRig) {
      bought = manipulatedObject.sourceParent->removeComponentWhichCannotBeInHeap(held);
    } else if (manipulatedObject.source == heldFromGarage) {
      bought = globalState.garage->removeItem(held);
    }
    // Anything else is owned where it stands (a floor item); it stays there.
    if (!bought) return true;
    cart->addItem(std::move(bought));
    // The cart owns the item now, so the hand is emptied.
    manipulatedObject.reset();
    if (assets) assets->playSoundObjectPlace();
    return true;
  }
  int delta = 0;
  // The cart fills delta; when it is non-zero it is the step a left click adds to the line's
  // count.
  if (CartItem* line = cart->getMouseItem(delta)) {
    hints.titlePart1 = line->getItem() ? line->getItem()->name : std::string();
    addVerb(hints, hintRightButton, translate("Remove", "Remove item from the shopping cart"));
    if (delta != 0) {
      addVerb(hints, hintLeftButton,
              translate("Change quantity", "imperative, click to change the quantity of an item in the shopping cart"));
      if (button == 2) {
        // A right click removes the line from any part of it, its buttons included.
        if (assets) assets->playSoundObjectTake();
        cart->removeItem(line);
        return true;
      }
      if (button != 1) return true;
      if (assets) assets->playSoundButtonMinor();
      // Whether the line will go is worked out before the change, because after it the line may no
      // longer exist: a count of 1 and a delta of -1 give 0, which plays the take sound.
      const bool removed = line->count + delta < 1;
      cart->changeCount(line, delta);
      if (removed && assets) assets->playSoundObjectTake();
      return true;
    }
    // A left click on a hovered line starts typing a quantity; the index is checked against the
    // lines first.
    if (cart->hoveredLine >= 0 && cart->hoveredLine < static_cast<int>(cart->getLines().size())) {
      addVerb(hints, hintLeftButton,
              translate("Change quantity", "imperative, click to change the quantity of an item in the shopping cart"));
      if (button == 1) {
        if (assets) assets->playSoundButtonClick();
        startCartQuantityEntry(cart->hoveredLine);
        return true;
      }
    }
    // A right click elsewhere on the line removes it.
    if (button == 2) {
      if (assets) assets->playSoundObjectTake();
      cart->removeItem(line);
    }
    return true;
  }
  if (!cart->purchaseHovered) return true;
  addVerb(hints, hintLeftButton, translate("Complete the purchase", "imperative"));
  const double cash = globalState.getLocalCash();
  // The checks run in order: an empty cart, then too little cash, then a purchase only when the
  // total is non-zero and every item is priced.
  if (cart->empty()) {
    refuse(translate("The cart is empty. Add some items first."));
  } else if (cash < cart->total) {
    refuse(translate("Not enough money."));
  } else if (cart->total != 0 && cart->allPriced) {
    hints.message = translate("The items will be shipped to your garage.");
    hints.emphasised = false;
    if (button == 1) purchaseCart(*cart);
  } else {
    refuse(translate("Cannot buy items for zero money."));
  }
  return true;
}

// The total is taken from the money before the cart is bought, and the callback runs for each
// bought item, completing the workstation and quantum challenges.
void World::purchaseCart(Cart& cart) {
  TRACE("World::purchaseCart");
  if (assets) {
    assets->playSoundButtonMajor();
    assets->playSoundOptionsShow();
  }
  addMoney(-cart.total);
  cart.purchase(*globalState.shop, *globalState.garage, globalState.datum, [this](const Item& bought) {
    const Object* type = bought.type();
    if (!type) return;
    if (type->subtype == stDesk) globalState.completeChallenge(challengeBuyWorkstation);
    if (type->isQuantum()) globalState.completeChallenge(challengeBuyQuantumFabricators);
  });
}

bool World::acceptCartQuantity(int lineIndex, const std::string& text) {
  TRACE("World::acceptCartQuantity");
  Cart& cart = *globalState.cart;
  const auto& lines = cart.getLines();
  // An index that is no longer valid is refused with false and changes nothing.
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return false;
  const Item* item = lines[lineIndex]->getItem();
  const double unit = globalState.getLocalAmount(item ? item->getFullPriceUSD() : 0);
  // The typed count is capped by how many units the local cash covers at the item's full local
  // price.
  return cart.setCountFromText(lineIndex, text, Cart::quantityCap(globalState.getLocalCash(), unit));
}

void World::startCartQuantityEntry(int lineIndex) {
  TRACE("World::startCartQuantityEntry");
  textInput.start(translate("Enter quantity", "buying items in the shop"), TextTarget(), getConfirmText(), std::string());
  // The line is looked up again when the number comes back: it may have gone meanwhile.
  textInput.onAccept = [this, lineIndex](const std::string& text) { acceptCartQuantity(lineIndex, text); };
}
