#include <gtest/gtest.h>

#include <memory>

#include "core/Storage.h"
#include "objects/facility/Spread.h"

namespace {

TEST(Spread, PlainAndDecibelSums) {
  struct Case {
    std::vector<double> values;
    double sum;
    double sumNoise;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{5, -7}, -2, 5},
      {{60, 60}, 120, 63.0103},
      {{60, 50}, 110, 60.4139},
      {{0, -10}, -10, 0},  // nothing above 0 dB
      {{0.5}, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    Spread spread;
    for (size_t i = 0; i < c.values.size(); i++) spread.set(static_cast<int>(i), 0, c.values[i]);
    EXPECT_DOUBLE_EQ(spread.sum(), c.sum);
    EXPECT_NEAR(spread.sumNoise(), c.sumNoise, 1e-4);
  }
}

TEST(Spread, SetKeepsZeroButSetValueOrRemoveZeroErases) {
  Spread spread;
  spread.set(3, 4, 2.5);
  spread.set(3, 4, 0);
  EXPECT_EQ(spread.contributions.size(), 1u);
  spread.setValueOrRemoveZero(3, 4, 0);
  EXPECT_TRUE(spread.contributions.empty());
  spread.setValueOrRemoveZero(9, 9, 0);  // no entry: nothing happens
  EXPECT_TRUE(spread.contributions.empty());
  spread.setValueOrRemoveZero(1, 1, 4);
  spread.setValueOrRemoveZero(2, 1, 6);
  spread.setValueOrRemoveZero(1, 1, 0);
  EXPECT_DOUBLE_EQ(spread.get(2, 1), 6);
  EXPECT_DOUBLE_EQ(spread.get(1, 1), 0);
}

// A read after a change sees the new value; repeated reads without a change do no work.
TEST(Spread, SumsAreCachedUntilTheNextChange) {
  Spread spread;
  spread.set(1, 1, 10);
  spread.set(2, 1, 20);
  uint64_t before = Spread::recomputations;
  EXPECT_DOUBLE_EQ(spread.sum(), 30);
  EXPECT_NEAR(spread.sumNoise(), 20.4139, 1e-4);
  EXPECT_EQ(Spread::recomputations - before, 2u);
  for (int i = 0; i < 100; i++) {
    spread.sum();
    spread.sumNoise();
  }
  EXPECT_EQ(Spread::recomputations - before, 2u);

  spread.set(3, 4, 2.5);
  EXPECT_DOUBLE_EQ(spread.sum(), 32.5);
  spread.setValueOrRemoveZero(1, 1, 0);
  EXPECT_DOUBLE_EQ(spread.sum(), 22.5);
  for (auto& entry : spread.contributions)
    if (entry.first == (GridLocation{2, 1})) entry.second = 100;  // a direct write, told to the spread
  spread.invalidate();
  EXPECT_DOUBLE_EQ(spread.sum(), 102.5);
  EXPECT_EQ(Spread::recomputations - before, 5u);
}

TEST(Spread, SaveDropsZeroEntriesAndKeepsFlowAndReached) {
  Spread spread;
  spread.set(1, 2, 3.5);
  spread.set(2, 2, 0);
  spread.flow = 2;
  spread.addReached(1, 2);
  spread.addReached(1, 3);
  spread.addReached(1, 2);
  std::unique_ptr<Storage> node(spread.save());

  Spread loaded;
  loaded.set(7, 7, 9);
  loaded.sum();
  loaded.load(node.get());
  ASSERT_EQ(loaded.contributions.size(), 1u);
  EXPECT_DOUBLE_EQ(loaded.get(1, 2), 3.5);
  EXPECT_DOUBLE_EQ(loaded.sum(), 3.5);  // the cached 9 was dropped
  EXPECT_EQ(loaded.flow, 2);
  EXPECT_EQ(loaded.reached.size(), 2u);

  Spread untouched;
  untouched.set(1, 1, 1);
  untouched.load(nullptr);
  EXPECT_DOUBLE_EQ(untouched.sum(), 1);
}

// Hand-written nodes: a later entry of the same position wins, missing or broken numbers read as 0,
// an entry with d 0 is left out, a missing flow is 4, reached positions count once.
TEST(Spread, LoadOfHandWrittenNodes) {
  Storage node;
  Storage* from = node.getObject("from", true);
  auto entry = [](const char* x, const char* y, const char* d) {
    auto e = std::make_unique<Storage>();
    if (x) e->setString("x", x);
    if (y) e->setString("y", y);
    if (d) e->setString("d", d);
    return e;
  };
  from->items.push_back(entry("1", "1", "2"));
  from->items.push_back(entry("1", "1", "5"));
  from->items.push_back(entry("abc", nullptr, "1.5"));
  from->items.push_back(entry("3", "3", "0"));
  from->items.push_back(entry("4", "4", "zz"));
  node.items.push_back(entry("2", "2", nullptr));
  node.items.push_back(entry("2", "2", nullptr));
  Spread spread;
  spread.load(&node);
  EXPECT_EQ(spread.flow, kNoFlow);
  EXPECT_EQ(spread.contributions.size(), 2u);
  EXPECT_DOUBLE_EQ(spread.get(1, 1), 5);
  EXPECT_DOUBLE_EQ(spread.get(0, 0), 1.5);
  EXPECT_EQ(spread.reached.size(), 1u);
}

}  // namespace

// The sums add the same numbers in the same order whatever order the sources came in, and so a loaded spread
// (read back in source order) gives the sums of the one saved: 1e16 + 1 - 1e16 is 0 in one order, 1 in another.
TEST(Spread, SumsDoNotDependOnTheOrderTheSourcesCameIn) {
  const double values[] = {1e16, 1, -1e16};
  const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  Spread first;
  for (int i : orders[0]) first.set(i, 5 - i, values[i]);
  for (const auto& order : orders) {
    Spread spread;
    spread.set(9, 9, 3);
    for (int i : order) spread.setValueOrRemoveZero(i, 5 - i, values[i]);
    spread.setValueOrRemoveZero(9, 9, 0);
    EXPECT_EQ(spread.sum(), first.sum()) << order[0] << order[1] << order[2];
    EXPECT_EQ(spread.sumNoise(), first.sumNoise()) << order[0] << order[1] << order[2];
    Spread loaded;
    loaded.load(spread.save().get());
    EXPECT_EQ(loaded.sum(), spread.sum()) << order[0] << order[1] << order[2];
  }
}
