// The shopping cart: owned lines of an item and a count and the total to pay.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Item;
class Shop;

// Pixels between two cart lines.
enum : int { cartLineHeight = 73, cartQuantityLimit = 10000 };

// One line of the cart: it owns its item (with its children: a complete PC is one line).
struct CartItem {
  explicit CartItem(std::unique_ptr<Item> bought);
  ~CartItem();
  CartItem(const CartItem&) = delete;
  CartItem& operator=(const CartItem&) = delete;

  // The count back to 1.
  void reset() { count = 1; }
  Item* getItem() const { return item.get(); }

  std::unique_ptr<Item> item;
  int count = 1;  // at least 1 while the line exists
  // Screen position of the line in the last drawn frame (start of the garage fly-in).
  int x = 0;
  int y = 0;
};

class Cart {
public:
  Cart();
  ~Cart();
  Cart(const Cart&) = delete;
  Cart& operator=(const Cart&) = delete;

  // Appends a line of count 1 that owns the item, and asks the list to scroll to its end.
  CartItem* addItem(std::unique_ptr<Item> item);
  // Deletes the line and its item; null or a line not in the cart does nothing.
  void removeItem(CartItem* line);
  // Changes the line's count by delta; a count that drops below 1 removes the line. False when the
  // line is not in the cart.
  bool changeCount(CartItem* line, int delta);
  // Why a typed quantity is not taken for a line of that cap ("" when it is): no whole number from 1 up (the
  // number entry's reason, core/NumberEntry.h), "Value too high." past cartQuantityLimit, "Not enough money."
  // past the cap.
  static std::string quantityRefusal(const std::string& text, int cap);
  // Sets the count from a typed quantity: only a whole number from 1 to the line's cap is taken
  // (quantityCap); other text, and numbers longer than an int holds, are refused. False when refused.
  bool setCountFromText(int lineIndex, const std::string& text, int cap);
  // The most a typed quantity may ask for: what the cash buys at the unit price (both in the player's
  // currency), never more than cartQuantityLimit; a unit price of 0 or less allows the limit.
  static int quantityCap(double localCash, double localUnitPrice);
  void clear();
  // The total back to nothing (summed again by the frame's drawing).
  void resetTotals();
  void startNewGame();

  // Sums the lines: each amount is count x the local amount of the item's full price, truncated to 2
  // decimals; a line whose amount is exactly 0 clears allPriced. localAmount converts US dollars to the
  // player's currency (the company's getLocalAmount).
  void sumTotals(const std::function<double(double usd)>& localAmount);

  // --- purchase (Cart_purchase.cpp) ---------------------------------------------------------------
  // Empty when the purchase may go ahead with the cash in the player's currency (the totals of this
  // frame summed first), else the translated refusal.
  std::string checkPurchase(double localCash) const;
  // Ships the lines to the garage (the caller has taken the total from the cash): each line gets the
  // shop's next batch number, its item the purchase date and count copies go to the garage as recent
  // items with a fly-in from the line; a complete PC also goes to the shop's "Recent items". onLine
  // sees each line's item before the line is deleted. Afterwards the cart is empty, the garage shows its
  // panel without a build and the shop closes.
  void purchase(Shop& shop, Shop& garage, double now, const std::function<void(const Item& bought)>& onLine = {});

  const std::vector<std::unique_ptr<CartItem>>& getLines() const { return lines; }
  bool empty() const { return lines.empty(); }

  double total = 0;  // player's currency
  bool allPriced = true;
  // Where the drawing's scroll bar is to move next (set when a line is added), -1 for no request.
  int scrollRequest = -1;

private:
  std::vector<std::unique_ptr<CartItem>> lines;
};
