// ShopWindow::onCartPointer: the pointer over the cart page: dropping items in, changing and removing lines, the typed quantity and the purchase.
#include "core/NumberEntry.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/context/GoalIds.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// The scale the hint pulses to when a purchase is refused; it is applied only on a real left
// click, never on the hover pass.
constexpr float kCartRefusalPulse = 1.3f;

// The verbs the cart shows.
void addCartVerb(MouseActionHints& hints, int input, const std::string& verb) { hints.setVerb(input, verb); }

}  // namespace

// Button 0 only fills the hints, 1 is a left click and 2 a right. The close button is tried first,
// then a held item, then the line under the pointer, and last the purchase button. Every path
// returns true, so the cart page keeps the pointer even with a null cart.
bool ShopWindow::onCartPointer(Cart* cart, int button, WindowContext& context) {
  TRACE("ShopWindow::onCartPointer");
  if (!cart) return true;
  Shop* shop = company.shop.get();
  // Tried before anything else, so a click on the close button never also reaches the cart lines.
  if (shop && onBuildCloseButton(shop, button, context)) return true;
  ManipulatedObject& hand = context.host.heldObject();
  MouseActionHints& hints = context.hints;
  // The message and its emphasis show on every pass. The pulse and the disabled sound come only
  // with a left click.
  auto refuse = [&](const std::string& text) {
    hints.message = text;
    hints.emphasised = true;
    if (button == 1) {
      hints.pulseScale = kCartRefusalPulse;
      if (context.assets) context.assets->playSoundDisabled();
    }
  };
  // Holding an item, the hints are set on every pass, but the item moves into the cart only on a
  // left click.
  if (Item* held = hand.getItem()) {
    hints.titlePart1 = held->name;
    hints.titlePart3 = translate("Shopping Cart");
    addCartVerb(hints, hintLeftButton, translate("Add to cart", "imperative. add the item to the shopping cart"));
    // A hold from the build screen counts as coming from a rig only when it has a parent to remove
    // it from.
    const bool fromRig = hand.source == heldFromBuild && hand.sourceParent;
    if (fromRig) {
      hints.message = translate("Move from the rig into the shopping cart.",
                                "remove the item from the mining rig/PC and place into the shopping cart");
      hints.emphasised = false;
    }
    // The hover pass and a right click stop here, with the hints set.
    if (button != 1) return true;
    std::unique_ptr<Item> bought;
    // The cases are tried in order and the first match decides where the line's item comes from.
    if (hand.source == heldFromShop) {
      // A catalogue item is copied at its current price; the shop keeps its own.
      priceNow(company, *held);
      // priceNow writes the current price into the catalogue item first, so the copy carries that
      // price.
      bought = std::make_unique<Item>(*held);
    } else if (hand.ownedCopy && hand.ownedCopy.get() == held) {
      // A rig lifted off the shop's build screen: the hand owned it, the line owns it now.
      bought = hand.releaseOwnedCopy();
    } else if (fromRig) {
      // The rig's contents changed, so the wear-out icons of built items are refreshed next.
      bought = hand.sourceParent->removeComponentWhichCannotBeInHeap(held);
      company.updateWearOutIconForItemInBuild();
    } else if (hand.source == heldFromGarage) {
      bought = company.garage->removeItem(held);
    }
    // Anything else is owned where it stands (a floor item); it stays there.
    if (!bought) return true;
    cart->addItem(std::move(bought));
    // The hand is cleared only after the cart owns the item.
    hand.reset();
    if (context.assets) context.assets->playSoundObjectPlace();
    return true;
  }
  int delta = 0;
  // A non-zero delta is the step that changeCount applies to the line under the pointer.
  if (CartItem* line = widgets.cartHover.lineUnderPointer(*cart, delta)) {
    hints.titlePart1 = line->getItem() ? line->getItem()->name : std::string();
    addCartVerb(hints, hintRightButton, translate("Remove", "Remove item from the shopping cart"));
    if (delta != 0) {
      addCartVerb(hints, hintLeftButton,
              translate("Change quantity", "imperative, click to change the quantity of an item in the shopping cart"));
      if (button == 2) {
        // A right click removes the line from any part of it, its buttons included.
        if (context.assets) context.assets->playSoundObjectTake();
        cart->removeItem(line);
        return true;
      }
      if (button != 1) return true;
      if (context.assets) context.assets->playSoundButtonMinor();
      // Read before the change, from the count as it was. With count 1 and delta -1 the result is
      // 0, below 1, so the take sound plays as well.
      const bool removed = line->count + delta < 1;
      cart->changeCount(line, delta);
      if (removed && context.assets) context.assets->playSoundObjectTake();
      return true;
    }
    // The hovered index is checked against the current lines before a quantity entry opens for it.
    const int hoveredLine = widgets.cartHover.hoveredLine;
    if (hoveredLine >= 0 && hoveredLine < static_cast<int>(cart->getLines().size())) {
      addCartVerb(hints, hintLeftButton,
              translate("Change quantity", "imperative, click to change the quantity of an item in the shopping cart"));
      if (button == 1) {
        if (context.assets) context.assets->playSoundButtonClick();
        startCartQuantityEntry(hoveredLine, context);
        return true;
      }
    }
    // A right click on the body of a line removes it, just as it does on the line's buttons.
    if (button == 2) {
      if (context.assets) context.assets->playSoundObjectTake();
      cart->removeItem(line);
    }
    return true;
  }
  // With nothing held, no line hovered and the purchase button not hovered, nothing happens.
  if (!widgets.cartHover.purchaseHovered) return true;
  addCartVerb(hints, hintLeftButton, translate("Complete the purchase", "imperative"));
  const double cash = company.getLocalCash();
  // The refusals are checked in order: empty cart, then cash, then a non-zero total with every
  // line priced. Any other case, such as a total of 0 or an unpriced line, falls to the zero-money
  // refusal.
  if (cart->empty()) {
    refuse(translate("The cart is empty. Add some items first."));
  } else if (cash < cart->total) {
    refuse(translate("Not enough money."));
  } else if (cart->total != 0 && cart->allPriced) {
    hints.message = translate("The items will be shipped to your garage.");
    hints.emphasised = false;
    // On the hover pass only the shipping message shows; the purchase needs a left click.
    if (button == 1) purchaseCart(*cart, context);
  } else {
    refuse(translate("Cannot buy items for zero money."));
  }
  return true;
}

// The money is taken through the addMoney hook before the cart hands its items on. Without that
// hook nothing is deducted.
void ShopWindow::purchaseCart(Cart& cart, WindowContext& context) {
  TRACE("ShopWindow::purchaseCart");
  GlobalState& company = context.company;
  if (context.assets) {
    context.assets->playSoundButtonMajor();
    context.assets->playSoundOptionsShow();
  }
  if (context.hooks.addMoney) context.hooks.addMoney(-cart.total);
  // The callback gets each bought item. Items with no type are skipped, a desk completes the
  // workstation goal and a quantum type completes the quantum fabricators goal.
  cart.purchase(*company.shop, *company.garage, company.datum, [&company](const Item& bought) {
    const Object* type = bought.type();
    if (!type) return;
    if (type->subtype == stDesk) company.completeChallenge(goalBuyWorkstation);
    if (type->isQuantum()) company.completeChallenge(goalQuantumFabricators);
  });
}

namespace {

// The most a line's typed quantity may ask for (Cart::quantityCap); -1 when the line has gone.
int lineQuantityCap(GlobalState& company, int lineIndex) {
  // The index is checked again against the lines as they are now. An item that is gone gives a
  // unit price of 0, in local currency like the cash.
  const auto& lines = company.cart->getLines();
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return -1;
  const Item* item = lines[lineIndex]->getItem();
  const double unit = company.getLocalAmount(item ? item->getFullPriceUSD() : 0);
  return Cart::quantityCap(company.getLocalCash(), unit);
}

}  // namespace

// False when the line has gone; otherwise whatever setCountFromText returns for the text under the
// cap.
bool ShopWindow::acceptCartQuantity(GlobalState& company, int lineIndex, const std::string& text) {
  TRACE("ShopWindow::acceptCartQuantity");
  const int cap = lineQuantityCap(company, lineIndex);
  if (cap < 0) return false;
  return company.cart->setCountFromText(lineIndex, text, cap);
}

std::string ShopWindow::cartQuantityRefusal(GlobalState& company, int lineIndex, const std::string& text) {
  const int cap = lineQuantityCap(company, lineIndex);
  // An empty text, like a line that has gone, closes the entry with nothing changed.
  if (cap < 0 || readCountEntry(text, cartQuantityLimit).fault == NumberEntryFault::empty) return std::string();
  // Any other text gets Cart::quantityRefusal's verdict against the same cap that acceptance uses.
  return Cart::quantityRefusal(text, cap);
}

// The callbacks capture the company and the line index, not the line itself. The entry opens with
// an empty text.
void ShopWindow::startCartQuantityEntry(int lineIndex, WindowContext& context) {
  TRACE("ShopWindow::startCartQuantityEntry");
  TextInput& textInput = context.textInput;
  GlobalState* company = &context.company;
  textInput.start(translate("Enter quantity", "buying items in the shop"), TextTarget(), getConfirmText(), std::string());
  // The line is looked up again when the number comes back: it may have gone meanwhile.
  textInput.validate = [company, lineIndex](const std::string& text) { return cartQuantityRefusal(*company, lineIndex, text); };
  // What setCountFromText returns is dropped here.
  textInput.onAccept = [company, lineIndex](const std::string& text) { acceptCartQuantity(*company, lineIndex, text); };
}
