// Marketing campaign rules: the row's blocks, the skill and cost limits of a step and the start of a campaign.
#include "objects/company/MarketingCampaign.h"

#include <cmath>

#include "core/Trace.h"
#include "objects/coins/Coin.h"
#include "objects/catalogue/Skill.h"

namespace {

// Beyond these planned changes (US dollars, either way) the next step needs the higher marketing grade.
constexpr double kAdvancedChange = 1;
constexpr double kExpertChange = 10;

}  // namespace

CampaignBlock campaignBlockAt(const Coin& coin, double now) {
  if (now < coin.start) return CampaignBlock::notYetInvented;
  if (now < coin.campaign) return CampaignBlock::coolingDown;
  return CampaignBlock::none;
}

HypeStepCheck checkHypeStep(bool down, double plannedChange, double planCostUSD, int marketingLevel) {
  HypeStepCheck check;
  // A plan in the step's own direction counts; the first step needs no skill either way.
  const double reach = down ? -plannedChange : plannedChange;
  if (reach > 0 && planCostUSD > kCampaignCostLimitUSD) {
    check.costLimit = true;
    return check;
  }
  if (down && reach > 0 && marketingLevel == 0) {
    check.skill = skillMarketingBasic;
    return check;
  }
  if (reach > kAdvancedChange && marketingLevel < 2) {
    check.skill = skillMarketingAdv;
  } else if (reach > kExpertChange && marketingLevel < 3) {
    check.skill = skillMarketingExpert;
  }
  return check;
}

double stepHypeDown(double priceUSD, double plannedChange, double step) {
  return priceUSD + plannedChange - step > 0 ? plannedChange - step : plannedChange;
}

double startCampaign(Coin& coin, double now, double plannedChange) {
  TRACE("startCampaign");
  if (plannedChange == 0 || !std::isfinite(plannedChange) || campaignBlockAt(coin, now) != CampaignBlock::none) return 0;
  coin.campaign = now + kCampaignCooldownSeconds;
  const double price = coin.getUncheckedPrice(now);
  double change = plannedChange;
  if (price < 0) change += -price;
  coin.priceAdjustments.add(now, change);
  return change;
}
