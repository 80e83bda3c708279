// Creating the company's own coin: the ticker's check, the new coin with its source, and its row in the market list.
#pragma once

#include <string>

class Coin;
class CoinMarket;
class GlobalState;

// A ticker names the coin everywhere (its series files included): 1 to 5 characters, letters and digits only.
enum CoinTickerLimits : int { kCoinTickerMinLength = 1, kCoinTickerMaxLength = 5 };

// Empty when the ticker has an acceptable length and only ASCII letters and digits, else the translated reason.
// Says nothing about the market (the text entry checks this as the player types).
std::string checkCoinTickerForm(const std::string& ticker);
// Empty when a new coin may take the ticker: its form is acceptable and no coin of the market has it; else the
// translated reason ("That ticker symbol is already taken." for a ticker in use).
std::string checkNewCoinTicker(const CoinMarket& market, const std::string& ticker);

// The company's own coin: added to the market not real (no history of its own), started now, nicknamed
// "Custom_" + ticker, adapting the source coin's algorithm history (its source start is that coin's start);
// the technology of its mining software becomes part of the scenario. Null, and nothing changed, when the
// ticker is refused or the source is not a coin of the market.
Coin* createCustomCoin(GlobalState& company, const std::string& ticker, const std::string& name, const std::string& algorithm,
                       const std::string& sourceTicker);

// The row of the coin in the market list (the coins shown in the market, in market order); -1 when it has none.
int marketListIndex(const CoinMarket& market, const std::string& ticker);
