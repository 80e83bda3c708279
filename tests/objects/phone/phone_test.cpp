// The phone without a window: opening and closing times, back navigation, tips, the scroll requests and badges.
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/company/GlobalState.h"
#include "objects/phone/Phone.h"
#include "objects/story/Scenario.h"
#include "objects/story/ScenarioStart.h"

namespace {

// One frame at sixty per second: frames(24) advances the phone by 0.4 s and frames(30) by 0.5 s,
// which the timing test counts against.
constexpr float kFrame = 1.0f / 60;

// A new North America game's company, started as the game starts it without a window, and its phone.
class PhoneTest : public ::testing::Test {
protected:
  // The company is made current before it is reset and started, and each scenario button of region
  // 0 starts on it with names-only pictures and no window. TearDown clears the current state only
  // while it still points at this company, so no pointer to the destroyed member remains.
  void SetUp() override {
    company.seedRandom(20101u);
    GlobalState::setCurrent(&company);
    company.reset();
    registry.init(namesOnlyPictures());
    ScenarioSet scenarios;
    scenarios.loadButtons(AchievementQueries{});
    for (auto& button : scenarios.buttons)
      if (button->region.id == 0) startScenarioGame(company, *button, registry, nullptr);
    company.profile.playerSecret = "a rig in the attic";
  }
  void TearDown() override {
    if (GlobalState::get() == &company) GlobalState::setCurrent(nullptr);
  }
  Phone& phone() { return shown; }
  // Each frame is prepared with no renderer, the pointer at the origin and one kFrame step.
  void frames(int count) {
    for (int i = 0; i < count; i++) phone().prepare(nullptr, SDL_Point{0, 0}, kFrame);
  }

  modtest::TempUserHome home;
  GlobalState company;
  ObjectRegistry registry;
  Phone shown;
};

// Opening starts at 1 and falls to 0. After 23 frames (0.383 s) it is still above 0, and after 25
// (0.417 s) it is exactly 0. Closing needs 31 frames (0.517 s) to hide the phone, and
// closeProgress then rests at 2.
TEST_F(PhoneTest, OpensInFourTenthsAndClosesInHalfASecond) {
  phone().show(&company, nullptr);
  EXPECT_TRUE(phone().isVisible());
  EXPECT_EQ(phone().openProgress, 1.0f);
  frames(23);
  EXPECT_GT(phone().openProgress, 0.0f) << "still rising after 23 frames";
  frames(2);
  EXPECT_EQ(phone().openProgress, 0.0f) << "up after 0.4 s";

  EXPECT_TRUE(phone().closeCurrentScreen());
  EXPECT_EQ(phone().closeProgress, 1.0f);
  frames(29);
  EXPECT_TRUE(phone().isVisible()) << "still sinking after 29 frames";
  frames(2);
  EXPECT_FALSE(phone().isVisible()) << "gone after 0.5 s";
  EXPECT_EQ(phone().closeProgress, 2.0f);

  // Opened again during its closing animation it opens normally.
  phone().show(&company, nullptr);
  frames(10);
  EXPECT_TRUE(phone().closeCurrentScreen());
  frames(5);
  // Five frames into the closing animation, show resets closeProgress to 0 instead of letting it
  // finish.
  phone().show(&company, nullptr);
  EXPECT_EQ(phone().closeProgress, 0.0f);
  frames(60);
  EXPECT_TRUE(phone().isVisible());
  EXPECT_EQ(phone().openProgress, 0.0f);
}

TEST_F(PhoneTest, BackGoesFromAConversationToTheContactsThenHomeThenCloses) {
  phone().show(&company, nullptr);
  phone().setScreen(screenMessages);
  phone().setCurrentContact(company.scenario.contacts.front().get());
  // Each back step returns false while the phone stays up: conversation to contacts, then contacts
  // to home. Only back from home returns true and closes the phone.
  EXPECT_FALSE(phone().closeCurrentScreen());
  EXPECT_EQ(phone().screen, screenContacts);
  EXPECT_FALSE(phone().closeCurrentScreen());
  EXPECT_EQ(phone().screen, screenHome);
  EXPECT_TRUE(phone().closeCurrentScreen());
  // Every other app goes straight back to home rather than through the contacts.
  for (int app : {screenBank, screenGame, screenNews, screenBills, screenAlerts}) {
    phone().show(&company, nullptr);
    phone().setScreen(app);
    EXPECT_FALSE(phone().closeCurrentScreen()) << app;
    EXPECT_EQ(phone().screen, screenHome) << app;
  }
}

TEST_F(PhoneTest, EveryOpeningStartsHomeWithANewTipAndNoContact) {
  // The fixed seed makes the 40 random tip draws repeatable. Each opening must still change the
  // index, and more than 5 distinct tips must appear.
  gRandom.seedFrom(5);
  std::set<int> seen;
  for (int i = 0; i < 40; i++) {
    phone().setScreen(screenMessages);
    phone().currentContact = company.scenario.contacts.front().get();
    const int before = phone().tipIndex;
    phone().show(&company, nullptr);
    EXPECT_NE(phone().tipIndex, before);
    EXPECT_EQ(phone().screen, screenHome);
    EXPECT_EQ(phone().currentContact, nullptr);
    seen.insert(phone().tipIndex);
  }
  EXPECT_GT(seen.size(), 5u) << "the tips are drawn at random";
  EXPECT_EQ(phone().tips.size(), 11u);
  EXPECT_EQ(phone().tips.front(), "Keep dust level low and your hardware will last longer.");

  // With one tip, neither an opening nor "Next" changes it.
  phone().tips.resize(1);
  phone().tipIndex = 0;
  phone().show(&company, nullptr);
  phone().nextTip();
  EXPECT_EQ(phone().tipIndex, 0);
  // With more, "Next" goes round.
  phone().tips = {"a", "b", "c"};
  // Index 2 of three tips wraps to 0.
  phone().tipIndex = 2;
  phone().nextTip();
  EXPECT_EQ(phone().tipIndex, 0);
}

TEST_F(PhoneTest, ListsAskToOpenAtTheirEndAndJumpOnlyWhenTaller) {
  struct {
    int screen;
    bool requests;
  } cases[] = {{screenNews, true}, {screenAlerts, true}, {screenBank, false}, {screenHome, false}};
  for (const auto& c : cases) {
    // The position is set to 40 first, so the test can see that only news and alerts reset it to 0
    // when they request a jump to the end.
    phone().scrollRequest = scrollRequestNone;
    phone().scrollBar.position = 40;
    phone().setScreen(c.screen);
    EXPECT_EQ(phone().scrollRequest == scrollRequestJumpToEnd, c.requests) << c.screen;
    EXPECT_EQ(phone().scrollBar.pos() == 0, c.requests) << c.screen;
  }
  // Taller content jumps to the end; shorter stays at the top; either way the request is done.
  phone().scrollBar.resetPosition();
  phone().scrollRequest = scrollRequestJumpToEnd;
  // Content 900 is taller than the 400 passed in, so the bar jumps straight to maxPosition 500
  // with no transition.
  phone().contentHeight = 900;
  phone().scrollBar.maxPosition = 500;
  phone().checkScrollToBottom(400);
  EXPECT_EQ(phone().scrollBar.pos(), 500);
  EXPECT_EQ(phone().scrollBar.transition, 0.0f);
  EXPECT_EQ(phone().scrollRequest, scrollRequestNone);

  phone().scrollBar.resetPosition();
  // A glide request reaches the same end, but through a transition above 0.
  phone().scrollRequest = scrollRequestGlideToEnd;
  phone().checkScrollToBottom(400);
  EXPECT_EQ(phone().scrollBar.pos(), 500);
  EXPECT_GT(phone().scrollBar.transition, 0.0f) << "request 1 glides";

  phone().scrollBar.resetPosition();
  phone().scrollRequest = scrollRequestJumpToEnd;
  // Content 300 fits in 400, so the bar stays at 0, yet the request is still cleared.
  phone().contentHeight = 300;
  phone().checkScrollToBottom(400);
  EXPECT_EQ(phone().scrollBar.pos(), 0);
  EXPECT_EQ(phone().scrollRequest, scrollRequestNone);
}

TEST_F(PhoneTest, BadgesCountUnreadNewsMessagesUnpaidBillsAndNewAlerts) {
  phone().show(&company, nullptr);
  GlobalState& state = company;
  state.feed.news.clear();
  // Of the two news items only the first stays unread, so the news badge is 1. An unpaid last
  // month gives the bills badge 1, and the alerts badge mirrors alertCount.
  state.feed.news.emplace_back(state.datum, "one");
  state.feed.news.emplace_back(state.datum, "two");
  state.feed.news.back().read = true;
  state.finance.lastMonthPaid = false;
  phone().alertCount = 3;
  EXPECT_EQ(phone().badgeCount(screenNews), 1);
  EXPECT_EQ(phone().badgeCount(screenBills), 1);
  EXPECT_EQ(phone().badgeCount(screenAlerts), 3);
  EXPECT_EQ(phone().badgeCount(screenContacts), state.getTotalUnread());
  EXPECT_EQ(phone().badgeCount(screenBank), 0);
  EXPECT_EQ(phone().badgeCount(screenGame), 0);
  state.finance.lastMonthPaid = true;
  EXPECT_EQ(phone().badgeCount(screenBills), 0);
}

TEST_F(PhoneTest, OpeningOffersTheLargestLoan) {
  // With maxUSD 12000, opening offers the local amount of 24000 dollars, twice that maximum.
  company.finance.maxUSD = 12000;
  phone().show(&company, nullptr);
  EXPECT_DOUBLE_EQ(phone().loanAmount, company.getLocalAmount(24000));
}

}  // namespace
