// The one-pointer vector under the save tree: inserts anywhere, erases, growth and arguments that alias it.
#include "core/CompactVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> contents(const CompactVector<std::string>& v) { return {v.begin(), v.end()}; }

TEST(CompactVector, BehavesLikeAVectorThroughInsertsAndErases) {
  static_assert(sizeof(CompactVector<std::string>) == sizeof(void*));
  CompactVector<std::string> v;
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(v.begin(), v.end());
  std::vector<std::string> expected;
  // Long texts, so that a wrong move or a missed destructor shows under the sanitizers.
  auto text = [](int i) { return "entry number " + std::to_string(i) + " of a list longer than a short text"; };
  for (int i = 0; i < 40; ++i) {
    size_t at = static_cast<size_t>(i * 7) % (expected.size() + 1);
    v.emplace(v.begin() + at, text(i));
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), text(i));
  }
  EXPECT_EQ(contents(v), expected);
  EXPECT_GE(v.capacity(), v.size());
  for (size_t at : {0u, 5u, 30u, 36u}) {
    auto next = v.erase(v.begin() + at);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(next, v.begin() + at);
  }
  EXPECT_EQ(contents(v), expected);

  CompactVector<std::string> copy(v);
  EXPECT_TRUE(copy == v);
  copy.back() = "changed";
  EXPECT_FALSE(copy == v);
  CompactVector<std::string> moved(std::move(copy));
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(moved.back(), "changed");
  v.clear();
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(v.capacity(), 0u);
}

TEST(CompactVector, AnArgumentTakenFromTheVectorItselfSurvivesItsGrowth) {
  CompactVector<std::string> v;
  v.emplace_back("the first entry, long enough to live on the heap");
  for (int i = 0; i < 20; ++i) {
    v.emplace_back(v.front());                // may regrow while front() is read
    v.emplace(v.begin() + 1, v.back());       // an insert that shifts the entry it copies
  }
  for (const std::string& s : v) EXPECT_EQ(s, "the first entry, long enough to live on the heap");
  EXPECT_EQ(v.size(), 41u);
}

TEST(CompactVector, OwnsMoveOnlyElements) {
  CompactVector<std::unique_ptr<int>> v;
  for (int i = 0; i < 10; ++i) v.emplace(v.begin(), std::make_unique<int>(i));
  v.reserve(100);
  EXPECT_EQ(v.capacity(), 100u);
  int expected = 9;
  for (const auto& p : v) EXPECT_EQ(*p, expected--);
  v.erase(v.begin() + 3);
  EXPECT_EQ(*v[3], 5);
}

}  // namespace
