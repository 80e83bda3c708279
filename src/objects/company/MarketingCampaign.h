// Marketing campaigns on a coin's price: when one may start, the skill and cost limits of a planned change, starting it.
#pragma once

#include <string>

class Coin;

// A started campaign blocks the next one on the same coin for 90 days.
constexpr double kCampaignCooldownSeconds = 7776000;
// No single campaign may cost more than this many US dollars.
constexpr double kCampaignCostLimitUSD = 1000000000;

// Why a coin's row offers no campaign controls now.
enum class CampaignBlock { none, notYetInvented, coolingDown };
CampaignBlock campaignBlockAt(const Coin& coin, double now);

// What stops one more step of a planned price change (US dollars) in the given direction, with the
// cost of the plan as it stands and the company's marketing grade (0 none, 1 basic, 2 advanced, 3 expert).
struct HypeStepCheck {
  bool costLimit = false;  // the plan already costs more than one campaign may
  int skill = 0;           // the marketing skill the step needs, 0 when none is missing
  bool allowed() const { return !costLimit && skill == 0; }
};
HypeStepCheck checkHypeStep(bool down, double plannedChange, double planCostUSD, int marketingLevel);

// The plan after one "Hype down" step of the given size: unchanged when the coin's price would not stay above 0.
double stepHypeDown(double priceUSD, double plannedChange, double step);

// Starts a campaign of the planned change at now: the coin's next campaign is 90 days later and the change
// (raised by the magnitude of a price below 0) shifts the price from now on. Returns the change applied;
// 0 and nothing changed when the plan is 0 or the coin's row offers no campaign now.
double startCampaign(Coin& coin, double now, double plannedChange);
