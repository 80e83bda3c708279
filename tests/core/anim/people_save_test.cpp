// People figures' looks through the save tree: all nine slots back, a node without keys loads zeros.
#include "core/anim/Sprite.h"

#include "core/Storage.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PeopleFigures, SaveTreeRoundTrip) {
  Sprite a(nullptr);
  for (int i = 0; i < 9; ++i) a.layers[i] = 2 * i + 3;
  std::unique_ptr<Storage> node(a.save());
  EXPECT_EQ(node->getString("0"), "3");
  EXPECT_EQ(node->getString("8"), "19");
  // Through the file format, kept under a key of the owner's, as a person's save does.
  Storage owner;
  owner.setObject("looks", std::move(node));
  std::string bytes;
  ASSERT_TRUE(owner.saveToMemory(bytes));
  Storage read;
  ASSERT_TRUE(read.loadFromMemory(bytes.data(), bytes.size(), "looks test"));
  Storage* looks = read.getObject("looks");
  ASSERT_NE(looks, nullptr);
  Sprite b(nullptr);
  b.load(*looks);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.layers[i], a.layers[i]);
  Storage empty;
  b.load(empty);
  for (int l : b.layers) EXPECT_EQ(l, 0);
}
