// The built-in scenarios: the nine buttons, their locks, start conditions and figures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/story/Scenario.h"

namespace {

// The stub achievement queries report only "RICH" as held and give requirement text only for
// "MINER", so every other id yields an empty string.
TEST(Scenarios, NineButtonsWithTheirStartConditions) {
  ScenarioSet set;
  AchievementQueries achievements;
  achievements.holds = [](const std::string& id) { return id == "RICH"; };
  achievements.requirementText = [](const std::string& id) { return id == "MINER" ? std::string("Mine 1000 Bitcoin") : std::string(); };
  set.loadButtons(achievements);
  ASSERT_EQ(set.buttons.size(), 9u);

  struct Row {
    const char* completion;
    int region;
    double capital, rate;
    const char* currency;
    size_t founders, news;
    bool unlocked;
  };
  // One row per button, in button order: completion achievement, region id, starting capital in
  // USD, exchange rate, currency, founder count, news count and whether it starts unlocked. The
  // ninth row, with an empty completion and region 8, is the free-play button checked further
  // down.
  const Row rows[] = {
      {"EU", 2, 50000, 0.9, "EUR", 1, 0, false}, {"EE", 3, 5000, 0.9, "EUR", 1, 1, false},
      {"LA", 1, 65000, 1.0, "$", 1, 2, true},    {"NA", 0, 3000, 1.0, "$", 1, 3, true},
      {"AFRICA", 6, 10000, 1.0, "$", 1, 0, false}, {"ME", 4, 1000000, 1.0, "$", 1, 0, false},
      {"ASIA", 5, 10000, 1.0, "$", 1, 0, false}, {"AU", 7, 10000, 1.4, "AUD", 2, 0, false},
      {"", 8, 3000, 1.0, "$", 1, 0, false},
  };
  // A std::set drops pointers it already holds, so a figure that appears on more than one button
  // is counted once here.
  std::set<const void*> figures;
  for (size_t i = 0; i < 9; i++) {
    SCOPED_TRACE(i);
    const ScenarioButton& b = *set.buttons[i];
    const Row& row = rows[i];
    EXPECT_EQ(b.completionAchievement, row.completion);
    EXPECT_EQ(b.region.id, row.region);
    EXPECT_EQ(b.startMoneyUSD, row.capital);
    EXPECT_EQ(b.exchangeRate, row.rate);
    EXPECT_EQ(b.currency, row.currency);
    EXPECT_EQ(b.founderNames.size(), row.founders);
    EXPECT_EQ(b.founderSprites.size(), row.founders);
    EXPECT_EQ(b.news.size(), row.news);
    EXPECT_EQ(b.unlocked, row.unlocked);
    for (const auto* figure : b.founderSprites) figures.insert(figure);
    // Each news item of a button must be dated before that button's start time.
    for (const NewsItem& item : b.news) EXPECT_LT(item.datum, b.startTime);
  }
  EXPECT_EQ(figures.size(), set.figures.size());  // every figure owned once, by the set

  const ScenarioButton& west = *set.buttons[0];
  // The lock text is "To unlock: " followed by the stub's requirement text for the button's unlock
  // achievement, here "MINER".
  EXPECT_EQ(west.lockText, "To unlock: Mine 1000 Bitcoin");
  EXPECT_EQ(west.unlockAchievement, "MINER");
  EXPECT_TRUE(set.buttons[1]->lockText.empty());  // no requirement text known

  // Free play is the very object stored as the last button. It copies North America's founders,
  // start time and company name, but its region's hardware price factor is 0.6 against North
  // America's 1.0.
  const ScenarioButton& north = *set.buttons[3];
  const ScenarioButton& free = *set.freePlay;
  EXPECT_EQ(&free, set.buttons[8].get());
  EXPECT_EQ(free.founderNames, north.founderNames);
  EXPECT_EQ(free.startTime, north.startTime);
  EXPECT_EQ(free.companyName, north.companyName);
  EXPECT_EQ(north.region.hardwarePrices, 1.0);
  EXPECT_EQ(free.region.hardwarePrices, 0.6);
  EXPECT_EQ(set.buttons[7]->founderNames, (std::vector<std::string>{"Alice Smith", "Sandra Smith"}));
  EXPECT_FALSE(set.buttons[7]->founderIsMale);
}

// The first button's address is taken before fifty more buttons are added. It must still be valid
// and still equal buttons[0], which holds because buttons stores owning pointers: growing the
// vector moves only the pointers, not the buttons.
TEST(Scenarios, AButtonStaysPutWhileMoreAreAdded) {
  ScenarioSet set;
  ScenarioButton* first = &set.button(1, 2, "first", "", "", {});
  for (int i = 0; i < 50; i++) set.button(i, i, "more", "", "", {});
  EXPECT_EQ(first->name, "first");
  EXPECT_EQ(first, set.buttons[0].get());
}

}  // namespace
