// The periodic news: technologies made public, shop releases (one or several), coins that start and crash once.
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/story/PhoneContact.h"
#include "objects/shop/Shop.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::at;
using world_test::WorldTest;

class WorldEvents : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    // The feed is emptied after startGame, so any news from the start itself is not counted and
    // the tests can expect exact sizes such as 1u and 2u.
    world.globalState.feed.news.clear();
  }
  // back() on an empty feed is undefined, so every caller asserts the feed size first.
  const NewsItem& lastNews() const { return world.globalState.feed.news.back(); }
};

TEST_F(WorldEvents, TechnologyBecomesPublicOnItsDateOnce) {
  // The technology is removed from both sets so that companyHasTech at the end can only be true
  // because the public date passed.
  world.globalState.knowledge.discoveredTechnologies.erase(techGPUmining);
  world.globalState.knowledge.companyTechnologies.erase(techGPUmining);
  // The date is set exactly to the public date to test the boundary: equal is not enough, and only
  // one more day releases it.
  world.globalState.datum = getTechnologyPublicDate(techGPUmining);
  world.updateTechnologies();
  EXPECT_TRUE(world.globalState.feed.news.empty()) << "not strictly after the date yet";
  world.globalState.datum += 1;
  world.updateTechnologies();
  ASSERT_EQ(world.globalState.feed.news.size(), 1u);
  EXPECT_EQ(lastNews().title, getSkillName(techGPUmining));
  EXPECT_EQ(lastNews().text, getSkillName(techGPUmining) + " technology is now globally available for public use.");
  EXPECT_EQ(lastNews().image, "underconR");
  EXPECT_TRUE(world.globalState.companyHasTech(techGPUmining));
  EXPECT_EQ(world.phone.screen, 2);
  // A second update with the technology already public adds nothing, so the announcement is made
  // only once.
  world.updateTechnologies();
  EXPECT_EQ(world.globalState.feed.news.size(), 1u);
}

TEST_F(WorldEvents, ShopReleasesGiveOneNewsEntrySingularOrPlural) {
  Shop& shop = *world.globalState.shop;
  double now = world.globalState.datum;
  // Pending releases are cleared so the final size check counts only the item scheduled for the
  // future.
  shop.activationRequired.clear();
  shop.schedule(now - 5, "bed");
  world.updateShop();
  ASSERT_EQ(world.globalState.feed.news.size(), 1u);
  EXPECT_EQ(lastNews().title, "New shop item");
  EXPECT_EQ(lastNews().text, world.registry.get("bed")->name + " is available for purchase.");
  EXPECT_EQ(lastNews().atlas, "pack.png");
  EXPECT_EQ(lastNews().image, "buttons/shop-press");

  // Two items are now due and one is far ahead: both due ones come out in a single plural entry,
  // named in scheduled order and joined by ", ", with a different atlas and image from the
  // singular entry.
  shop.schedule(now - 3, "bed");
  shop.schedule(now - 2, "cpu-5-6gen");
  shop.schedule(now + 1000, "wardrobe");
  world.updateShop();
  ASSERT_EQ(world.globalState.feed.news.size(), 2u);
  EXPECT_EQ(lastNews().title, "2 new items");
  EXPECT_EQ(lastNews().text,
            "New items are available for purchase: " + world.registry.get("bed")->name + ", " + world.registry.get("cpu-5-6gen")->name);
  EXPECT_EQ(lastNews().atlas, "build.png");
  EXPECT_EQ(lastNews().image, "icons/cpu");
  EXPECT_EQ(shop.activationRequired.size(), 1u) << "the later item waits";
}

TEST_F(WorldEvents, ACoinStartsOnceAndCrashesOnce) {
  double now = world.globalState.datum;
  // The coin's start date lies 10 before now, so the first update should start it.
  Coin* coin = world.globalState.coinMarket.addCoin("TST", "Testcoin", "SHA-256d", "TST", now - 10, false);
  ASSERT_NE(coin, nullptr);
  // Both price points carry the same value, one long before now and one long after, and the test
  // expects a "Price crash" entry from them.
  coin->prices.addValue(now - 100, -5);
  coin->prices.addValue(now + 1e7, -5);
  size_t before = world.globalState.feed.news.size();
  // The updates are run three times, so the expected list of exactly two titles shows that the
  // start and the crash are each reported once and not on every update.
  for (int i = 0; i < 3; i++) world.updateCoins();
  std::vector<std::string> titles;
  // Only entries added after `before` are collected, which leaves out any news already in the
  // feed.
  for (size_t i = before; i < world.globalState.feed.news.size(); i++) titles.push_back(world.globalState.feed.news[i].title);
  EXPECT_EQ(titles, (std::vector<std::string>{"New mining option", "Price crash"}));
  EXPECT_TRUE(coin->active);
  EXPECT_TRUE(coin->hasCrashedNews);
  EXPECT_NE(world.globalState.feed.news[before].text.find("Testcoin (TST) is available for mining using the SHA-256d algorithm."),
            std::string::npos);
}

TEST_F(WorldEvents, PrisonEndsWithAnAlertAndTheJailIsMadeOnce) {
  Facility* jail = world.getJail();
  // A second call returns the same pointer, so the jail facility is made only once.
  EXPECT_EQ(world.getJail(), jail);
  world.arrestPlayer(1, 100, "arrested");
  EXPECT_TRUE(world.globalState.isInJail());
  EXPECT_EQ(world.globalState.getCurrentFacility(), jail);
  EXPECT_TRUE(world.messageBox.isVisible());
  // Alerts are cleared after the arrest, so the one alert checked below is the one made on
  // release.
  world.globalState.feed.alerts.clear();
  // Advancing by 101 takes the date past the 100 passed to arrestPlayer.
  world.globalState.datum += 101;
  world.updatePrison();
  EXPECT_FALSE(world.globalState.isInJail());
  ASSERT_EQ(world.globalState.feed.alerts.size(), 1u);
  EXPECT_EQ(world.globalState.feed.alerts[0].title, world.globalState.buildings.founder->name);
  EXPECT_EQ(world.globalState.scenario.jailMask & 1, 1) << "the story arrest is remembered";
}

TEST_F(WorldEvents, MoneyNewsAndTheSisterNeedsTheSecondContact) {
  size_t floating = world.floatingTexts.size();
  double cash = world.globalState.getLocalCash();
  // A zero amount adds no floating text.
  world.addMoney(0);
  EXPECT_EQ(world.floatingTexts.size(), floating);
  world.addMoney(-12.5);
  EXPECT_EQ(world.globalState.getLocalCash(), cash - 12.5);
  ASSERT_EQ(world.floatingTexts.size(), floating + 1);
  // The amount is written after the currency and a space with two decimals, so -12.5 shows as
  // "-12.50".
  EXPECT_EQ(world.floatingTexts.back().text, world.globalState.finance.playerCurrency + " -12.50");

  PhoneMessage sister(false, "I am coming over");
  sister.special = 2;
  // Only the first contact is kept, so the reply special below has no second contact to bring in.
  world.globalState.scenario.contacts.resize(1);
  size_t people = world.globalState.buildings.facilities.front()->people.size();
  applyReplySpecial(world.globalState, sister, world.assets, world.eventHooks());
  EXPECT_EQ(world.globalState.buildings.facilities.front()->people.size(), people) << "no second contact: nobody joins";
}

}  // namespace
