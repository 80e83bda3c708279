// Marketing campaigns: which rows offer one, the skill and cost limits of a step, the step down's price bound,
// and starting a campaign with its 90-day block.
#include <gtest/gtest.h>

#include "objects/coins/Coin.h"
#include "objects/company/MarketingCampaign.h"
#include "objects/catalogue/Skill.h"

namespace {

constexpr double kDay = 86400;

// A coin with a flat price from time 0 on.
Coin flatCoin(double price) {
  Coin coin;
  coin.ticker = "TST";
  coin.start = 0;
  coin.prices.addValue(0, price);
  coin.prices.addValue(1e10, price);
  coin.hashRates.addValue(0, 100);
  coin.hashRates.addValue(1e10, 100);
  return coin;
}

}  // namespace

TEST(MarketingCampaign, RowBlockBeforeTheStartAndDuringTheCooldown) {
  Coin coin = flatCoin(2);
  coin.start = 10 * kDay;
  coin.campaign = 100 * kDay;
  const struct {
    double now;
    CampaignBlock block;
  } cases[] = {
      {9 * kDay, CampaignBlock::notYetInvented},
      {10 * kDay, CampaignBlock::coolingDown},
      {100 * kDay - 1, CampaignBlock::coolingDown},
      {100 * kDay, CampaignBlock::none},
  };
  for (const auto& c : cases) EXPECT_EQ(campaignBlockAt(coin, c.now), c.block) << c.now;
}

TEST(MarketingCampaign, StepChecksBySkillAndCost) {
  const struct {
    bool down;
    double plan;
    double cost;
    int level;
    bool costLimit;
    int skill;
  } cases[] = {
      // Down: the first step is free, the next needs the basic grade, beyond -1 the advanced, beyond -10 the expert.
      {true, 0, 0, 0, false, 0},
      {true, -0.1, 6000, 0, false, skillMarketingBasic},
      {true, -0.1, 6000, 1, false, 0},
      {true, -1, 60000, 1, false, 0},
      {true, -1.5, 90000, 1, false, skillMarketingAdv},
      {true, -1.5, 90000, 2, false, 0},
      {true, -15, 1e6, 0, false, skillMarketingBasic},
      {true, -15, 1e6, 1, false, skillMarketingAdv},
      {true, -15, 1e6, 2, false, skillMarketingExpert},
      {true, -15, 1e6, 3, false, 0},
      {true, -20, 2e9, 3, true, 0},
      // A raised plan does not hold back a step down, nor a lowered plan a step up.
      {true, 20, 2e9, 0, false, 0},
      {false, -20, 2e9, 0, false, 0},
      // Up: no basic grade; beyond 1 the advanced, beyond 10 the expert; the cost limit first.
      {false, 0, 0, 0, false, 0},
      {false, 1, 60000, 0, false, 0},
      {false, 1.1, 66000, 1, false, skillMarketingAdv},
      {false, 10, 1e6, 2, false, 0},
      {false, 10.5, 1e6, 2, false, skillMarketingExpert},
      {false, 50, 1e9, 3, false, 0},
      {false, 50, 1e9 + 200, 0, true, 0},
  };
  for (const auto& c : cases) {
    const HypeStepCheck check = checkHypeStep(c.down, c.plan, c.cost, c.level);
    EXPECT_EQ(check.costLimit, c.costLimit) << c.down << " " << c.plan << " level " << c.level;
    EXPECT_EQ(check.skill, c.skill) << c.down << " " << c.plan << " level " << c.level;
    EXPECT_EQ(check.allowed(), !c.costLimit && c.skill == 0);
  }
}

TEST(MarketingCampaign, StepDownKeepsThePriceAboveZero) {
  const struct {
    double price, plan, step, result;
  } cases[] = {
      {0.05, 0, 0.1, 0},      // 0.05 - 0.1 would go below 0
      {0.3, -0.2, 0.1, -0.2},  // 0.3 - 0.2 - 0.1 is not above 0
      {0.31, -0.2, 0.1, -0.3},
      {100, -20, 2, -22},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(stepHypeDown(c.price, c.plan, c.step), c.result) << c.price << " " << c.plan;
}

TEST(MarketingCampaign, StartShiftsThePriceAndBlocksTheNextForNinetyDays) {
  Coin coin = flatCoin(2);
  const double now = 1000 * kDay;
  EXPECT_EQ(startCampaign(coin, now, 0), 0) << "a plan of 0 starts nothing";
  EXPECT_TRUE(coin.priceAdjustments.empty());

  EXPECT_DOUBLE_EQ(startCampaign(coin, now, 1.5), 1.5);
  EXPECT_DOUBLE_EQ(coin.campaign, now + kCampaignCooldownSeconds);
  EXPECT_DOUBLE_EQ(coin.getPrice(now - 1), 2) << "the past keeps its price";
  EXPECT_DOUBLE_EQ(coin.getPrice(now), 3.5);

  // A second one within the 90 days is refused and changes nothing; at the end of them it runs.
  for (double later : {now, now + kDay, now + kCampaignCooldownSeconds - 1}) {
    EXPECT_EQ(startCampaign(coin, later, -1), 0) << later - now;
    EXPECT_EQ(coin.priceAdjustments.size(), 1u);
    EXPECT_DOUBLE_EQ(coin.campaign, now + kCampaignCooldownSeconds);
  }
  const double next = now + kCampaignCooldownSeconds;
  EXPECT_DOUBLE_EQ(startCampaign(coin, next, -1), -1);
  EXPECT_DOUBLE_EQ(coin.getPrice(next), 2.5);
  EXPECT_DOUBLE_EQ(coin.campaign, next + kCampaignCooldownSeconds);

  // A coin not invented yet takes none.
  Coin future = flatCoin(2);
  future.start = now + kDay;
  EXPECT_EQ(startCampaign(future, now, 1), 0);
  EXPECT_DOUBLE_EQ(future.campaign, 0);
}

TEST(MarketingCampaign, ANegativePriceIsMadeUpBeforeTheChange) {
  Coin coin = flatCoin(0.2);
  coin.priceAdjustments.add(0, -1);  // unchecked price -0.8
  EXPECT_DOUBLE_EQ(startCampaign(coin, kDay, 0.5), 1.3);
  EXPECT_NEAR(coin.getUncheckedPrice(kDay), 0.5, 1e-12);
}
