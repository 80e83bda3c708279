// The purchase of the cart: the refusal texts in their order and shipping the lines to the garage.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"

std::string Cart::checkPurchase(double localCash) const {
  TRACE("Cart::checkPurchase");
  if (lines.empty()) return translate("The cart is empty. Add some items first.");
  if (localCash < total) return translate("Not enough money.");
  if (total != 0 && allPriced) return std::string();
  return translate("Cannot buy items for zero money.");
}

void Cart::purchase(Shop& shop, Shop& garage, double now, const std::function<void(const Item& bought)>& onLine) {
  TRACE("Cart::purchase");
  for (auto& line : lines) {
    Item& bought = *line->item;
    // The batch number goes up once per line, so every copy of a line shares one number and the
    // next line gets the following one.
    shop.batch += 1;
    // The line's item is stamped before any copy is made, so each garage copy carries the purchase
    // date.
    bought.purchase(now);
    for (int i = 0; i < line->count; i++) {
      auto copy = std::make_unique<Item>(bought);
      // A copy still named exactly as its type gets a fresh number from the type per copy. Three
      // copies of a type become three differently numbered items. A renamed item keeps its name on
      // every copy.
      if (Object* type = copy->object; type && copy->type() && copy->name == type->name)
        copy->name = type->name + " #" + std::to_string(type->getNextNumber());
      copy->batch = shop.batch;
      Item* shipped = garage.addItem(std::move(copy), true);
      // Each copy flies in from where the line was drawn in the last frame.
      garage.arrivals[shipped->uid] = ItemArrival{line->x, line->y, 1.0};
    }
    const Object* type = bought.type();
    // A separate copy goes to the recent items, since clear() below deletes the line's own item.
    if (type && type->subtype == stPC && !bought.contents.empty()) shop.pushRecentItem(std::make_unique<Item>(bought));
    if (onLine) onLine(bought);
  }
  clear();
  garage.closeBuildScreen();
  garage.showBuildAndCart();
  shop.close();
}
