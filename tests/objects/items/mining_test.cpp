// The mining record: sums, resets and its save node.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "core/Storage.h"
#include "core/Translator.h"
#include "objects/items/Mining.h"

namespace {

Mining record(double kW, double after, std::map<std::string, double> rates) {
  Mining m;
  m.kW = kW;
  m.kWafterPER = after;
  m.hashRateCoinTHs = std::move(rates);
  return m;
}

}  // namespace

TEST(Mining, AddAndSubtractCreateMissingCoins) {
  Mining total = record(1, 2, {{"BTC", 5}});
  Mining other = record(0.5, 0.25, {{"BTC", 1}, {"ETH", 3}});
  // Sums are taken field by field, and a coin the total lacked (ETH) is inserted with the other
  // record's rate.
  total.add(other);
  EXPECT_DOUBLE_EQ(total.kW, 1.5);
  EXPECT_DOUBLE_EQ(total.kWafterPER, 2.25);
  EXPECT_EQ(total.hashRateCoinTHs, (std::map<std::string, double>{{"BTC", 6}, {"ETH", 3}}));

  total.subtract(other);
  EXPECT_DOUBLE_EQ(total.kW, 1);
  EXPECT_DOUBLE_EQ(total.kWafterPER, 2);
  ASSERT_EQ(total.hashRateCoinTHs.count("ETH"), 1u);  // a coin that reached 0 stays
  EXPECT_DOUBLE_EQ(total.hashRateCoinTHs["ETH"], 0);

  Mining empty;
  // Subtracting from an empty record inserts the coin with a negative rate.
  empty.subtract(record(0, 0, {{"XMR", 2}}));
  EXPECT_DOUBLE_EQ(empty.hashRateCoinTHs["XMR"], -2);
}

TEST(Mining, ResetKeepsTargetAndMinedStartNewGameClearsAll) {
  Mining m = record(3, 4, {{"BTC", 1}});
  m.miningTarget = "BTC";
  m.mined["BTC"] = 0.5;
  // reset clears the rates and the power values but keeps the target and the mined amounts;
  // startNewGame clears those two as well.
  m.reset();
  EXPECT_TRUE(m.hashRateCoinTHs.empty());
  EXPECT_EQ(m.kW, 0);
  EXPECT_EQ(m.kWafterPER, 0);
  EXPECT_EQ(m.miningTarget, "BTC");
  EXPECT_EQ(m.mined.at("BTC"), 0.5);
  m.startNewGame();
  EXPECT_TRUE(m.miningTarget.empty());
  EXPECT_TRUE(m.mined.empty());
}

TEST(Mining, SaveAndLoadRoundTripBitForBit) {
  // 1/3 and 0.1/0.87 have no exact decimal form, so the exact EXPECT_EQ checks below demand that
  // every bit survives the save.
  Mining m = record(0.1, 0.1 / 0.87, {{"BTC", 1.0 / 3}, {"ETH", 0}});
  m.miningTarget = "ETH";
  m.mined["BTC"] = 1e-9;
  std::unique_ptr<Storage> node(m.save());
  ASSERT_EQ(node->objects.count("hashRateCoinTHs"), 1u);
  EXPECT_EQ(node->objects["hashRateCoinTHs"]->items.size(), 2u);
  // Entries are written in map key order, which puts BTC before ETH.
  EXPECT_EQ(node->objects["hashRateCoinTHs"]->items[0]->getString("coin"), "BTC");  // key order

  Mining loaded;
  loaded.load(node.get());
  EXPECT_EQ(loaded.miningTarget, "ETH");
  EXPECT_EQ(loaded.hashRateCoinTHs, m.hashRateCoinTHs);  // the rate of 0 comes back as an entry
  EXPECT_EQ(loaded.mined, m.mined);
  EXPECT_EQ(loaded.kW, m.kW);
  EXPECT_EQ(loaded.kWafterPER, m.kWafterPER);
}

TEST(Mining, EveryKeyOfTheTableRoundTrips) {
  Mining m;
  int n = 0;
  // Through each member pointer, every save field gets a distinct value fitted to its type: the
  // string "coin<n>", the double 1/(n+2), or n cast to the type. Then each key must be present in
  // the node and load back equal.
  for (const SaveField<Mining>& field : Mining::saveFields()) {
    ++n;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(m.*member)>;
          if constexpr (std::is_same_v<Value, std::string>) m.*member = "coin" + std::to_string(n);
          else if constexpr (std::is_same_v<Value, double>) m.*member = 1.0 / (n + 2);
          else m.*member = static_cast<Value>(n);
        },
        field.member);
  }
  std::unique_ptr<Storage> node(m.save());
  Mining loaded;
  loaded.load(node.get());
  for (const SaveField<Mining>& field : Mining::saveFields()) {
    EXPECT_EQ(node->values.count(field.key), 1u) << field.key;
    EXPECT_TRUE(std::visit([&](auto member) { return loaded.*member == m.*member; }, field.member)) << field.key;
  }
}

TEST(Mining, LoadEdgeCases) {
  Mining m = record(1, 1, {{"BTC", 1}});
  m.load(nullptr);
  EXPECT_EQ(m.kW, 1);  // a null node changes nothing

  Mining empty;
  std::unique_ptr<Storage> node(empty.save());
  // Empty maps are still saved, as lists with no items.
  EXPECT_TRUE(node->objects["mined"]->items.empty());
  Mining loaded;
  loaded.load(node.get());
  EXPECT_TRUE(loaded.hashRateCoinTHs.empty());
  EXPECT_TRUE(loaded.mined.empty());

  // No lists, no power values, the translated workload name and an unreadable rate.
  Storage bare;
  bare.setString("miningTarget", translate("Web server"));
  Mining fromBare = record(7, 7, {});
  // Load turns the translated name back into "Web server". The missing power values reset kW to 0
  // rather than keeping 7, and the absent list leaves the rates empty.
  fromBare.load(&bare);
  EXPECT_EQ(fromBare.miningTarget, "Web server");
  EXPECT_EQ(fromBare.kW, 0);
  EXPECT_TRUE(fromBare.hashRateCoinTHs.empty());

  Storage withList;
  Storage* rates = withList.getObject("hashRateCoinTHs", true);
  Storage* entry = rates->items.add();
  entry->setString("coin", translate("Database server"));
  entry->setString("rate", "garbage");
  Mining fromList;
  fromList.load(&withList);
  // The coin name is turned back from its translation, and the unreadable rate loads as 0.
  EXPECT_EQ(fromList.hashRateCoinTHs, (std::map<std::string, double>{{"Database server", 0}}));
}
