// The tests the scenario objectives and the goals window share (Africa's two objectives, Eastern Europe's three),
// and the special candidates some goals put on the workforce market.
#pragma once

class Coin;
class GlobalState;

// The Eastern Europe coin reserve's target, in units of the player's coin.
constexpr double kCoinReserveTarget = 2000000;
// The player's coin must reach this many times its launch price target.
constexpr double kConfidencePriceFactor = 2;

// Africa: this month's power bill so far plus every finished month's is below 0 (more power sold than bought).
bool isCarbonNegative(const GlobalState& state);
// Africa: the donations reach the target, which grows with game time.
bool donationsReachTarget(const GlobalState& state);

// Eastern Europe: the lowest price of the player's coin that counts as confidence (twice its launch target).
double confidencePriceUSD(const Coin& coin);
// The coin's price now is at least that.
bool isPriceConfident(const GlobalState& state, Coin& coin);
// The coin reserve ("donationsUSD" counts coins in this scenario) holds the target.
bool isReserveComplete(const GlobalState& state);

// Puts count new candidates of that person kind on the workforce market: a random sex and regional name, no skill
// but the given one (0: none), market level 0 and a wage drawn from that base.
void addSpecialCandidates(GlobalState& state, int kind, int skill, int count, double wage);
