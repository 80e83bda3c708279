// The own coin's creation: ticker form and uniqueness, the coin added with its source, and its market row.
#include "objects/company/CoinCreation.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/coins/Coin.h"
#include "objects/coins/CoinMarket.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"

namespace {

bool isTickerCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string checkCoinTickerForm(const std::string& ticker) {
  TRACE("checkCoinTickerForm");
  if (ticker.size() < kCoinTickerMinLength)
    return translate("Not enough characters.", "For text length (ex. amount of characters in a name)");
  for (char c : ticker)
    if (!isTickerCharacter(c)) return translate("Use only letters A-Z and digits 0-9.", "coin ticker symbol like BTC, ETH");
  // Every character is one byte here, so the size is the character count.
  if (ticker.size() > kCoinTickerMaxLength)
    return translate("Limit reached.", "For text length (ex. amount of characters in a name)");
  return "";
}

std::string checkNewCoinTicker(const CoinMarket& market, const std::string& ticker) {
  TRACE("checkNewCoinTicker");
  std::string reason = checkCoinTickerForm(ticker);
  if (!reason.empty()) return reason;
  if (market.getCoin(ticker)) return translate("That ticker symbol is already taken.", "coin market ticker symbol like BTC, ETH");
  return "";
}

Coin* createCustomCoin(GlobalState& company, const std::string& ticker, const std::string& name, const std::string& algorithm,
                       const std::string& sourceTicker) {
  TRACE("createCustomCoin");
  CoinMarket& market = company.coinMarket;
  if (!checkNewCoinTicker(market, ticker).empty()) return nullptr;
  const Coin* source = market.getCoin(sourceTicker);
  // Without a source the coin would not count as the company's own.
  if (!source || sourceTicker.empty()) return nullptr;
  const double sourceStart = source->start;
  // Adding may move the coins: the source pointer is not used past this line.
  Coin* coin = market.addCoin(ticker, name, algorithm, "Custom_" + ticker, company.datum, false);
  coin->source = sourceTicker;
  coin->ssd = sourceStart;
  company.knowledge.scenarioSkills.insert(techCustomCoin);
  return coin;
}

int marketListIndex(const CoinMarket& market, const std::string& ticker) {
  int row = 0;
  for (const Coin& coin : market.coins) {
    if (!coin.isShownInMarket()) continue;
    if (coin.ticker == ticker) return row;
    row++;
  }
  return -1;
}
