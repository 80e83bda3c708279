// The shopping cart: owned lines, counts that stay at least 1, hover state and the truncated total.
#include "objects/shop/Cart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/NumberEntry.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/items/Item.h"

CartItem::CartItem(std::unique_ptr<Item> bought) : item(std::move(bought)) { reset(); }

CartItem::~CartItem() = default;

Cart::Cart() = default;

Cart::~Cart() { clear(); }

CartItem* Cart::addItem(std::unique_ptr<Item> item) {
  TRACE("Cart::addItem");
  lines.push_back(std::make_unique<CartItem>(std::move(item)));
  scrollRequest = static_cast<int>(lines.size()) * cartLineHeight + 5;
  return lines.back().get();
}

void Cart::removeItem(CartItem* line) {
  TRACE("Cart::removeItem");
  if (!line) return;
  auto found = std::find_if(lines.begin(), lines.end(), [line](const auto& entry) { return entry.get() == line; });
  if (found != lines.end()) lines.erase(found);
}

bool Cart::changeCount(CartItem* line, int delta) {
  TRACE("Cart::changeCount");
  auto found = std::find_if(lines.begin(), lines.end(), [line](const auto& entry) { return entry.get() == line; });
  if (!line || found == lines.end()) return false;
  // A sum past the int range stays at the largest count.
  long long count = static_cast<long long>(line->count) + delta;
  if (count < 1) {
    removeItem(line);
    return true;
  }
  line->count = static_cast<int>(std::min<long long>(count, INT32_MAX));
  return true;
}

std::string Cart::quantityRefusal(const std::string& text, int cap) {
  const NumberEntry typed = readCountEntry(text, cartQuantityLimit);
  if (!typed.ok()) return numberEntryMessage(typed.fault);
  // Below the limit, the cap is what the cash buys.
  if (typed.value > cap) return translate("Not enough money.");
  return std::string();
}

bool Cart::setCountFromText(int lineIndex, const std::string& text, int cap) {
  TRACE("Cart::setCountFromText");
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return false;
  // The whole text must be a whole number from 1 to the cap; a number past the int range is refused, not wrapped.
  if (!quantityRefusal(text, cap).empty()) return false;
  lines[lineIndex]->count = static_cast<int>(readCountEntry(text, cartQuantityLimit).value);
  return true;
}

int Cart::quantityCap(double localCash, double localUnitPrice) {
  if (!(localUnitPrice > 0)) return cartQuantityLimit;
  double affordable = std::floor(localCash / localUnitPrice);
  if (!(affordable > 0)) return 0;
  return affordable >= static_cast<double>(cartQuantityLimit) ? static_cast<int>(cartQuantityLimit) : static_cast<int>(affordable);
}

void Cart::clear() {
  TRACE("Cart::clear");
  lines.clear();
}

void Cart::resetTotals() {
  total = 0;
  allPriced = true;
}

void Cart::startNewGame() {
  TRACE("Cart::startNewGame");
  clear();
  resetTotals();
}

void Cart::sumTotals(const std::function<double(double usd)>& localAmount) {
  TRACE("Cart::sumTotals");
  total = 0;
  allPriced = true;
  for (const auto& line : lines) {
    double amount = truncateDecimals(line->count * localAmount(line->item ? line->item->getFullPriceUSD() : 0), 2);
    if (amount == 0) allPriced = false;
    total += amount;
  }
}
