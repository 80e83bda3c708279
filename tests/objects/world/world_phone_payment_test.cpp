// Money leaving through the pointer handling of the World's phone: a payment reply (refused in the hint bar when
// the cash is short, paid once however often clicked, and not again after the World saves and loads the game) and
// the month's bills, whose payment resumes the speed that ran before.
#include "WorldPhoneAppsSupport.h"
#include "objects/company/GlobalState.h"

namespace {

using phone_test::PhoneAppsRig;

class PhonePayment : public PhoneAppsRig {
protected:
  void SetUp() override {
    PhoneAppsRig::SetUp();
    state().finance.playerCurrency = "$";
    state().finance.exchangeRate = 1;
  }
  bool event(SDL_Point p, int button) { return phonePointer(p, button); }
};

TEST_F(PhonePayment, APaymentReplyWaitsForTheCashAndIsPaidOnceAlsoAcrossASaveAndALoad) {
  state().finance.usd = 50;
  PhoneContact& c = addContact("Tess");
  PhoneMessage* ask = c.npc_start("Pay me.");
  c.history.push_back(ask);
  PhoneMessage* pay = c.payment(ask, 100);
  c.npc("Thanks.");
  openConversation(c);
  settle();
  const SDL_Point overPay = find([&] { return phone().hoveredOption == pay; });
  ASSERT_NE(overPay.y, -1);

  // Short of cash: refused with the reason, the conversation waits.
  world->mouseHints.clear();
  EXPECT_TRUE(event(overPay, 0));
  EXPECT_EQ(world->mouseHints.message, "Not enough money.");
  EXPECT_TRUE(event(overPay, 1));
  EXPECT_EQ(c.history.back(), ask);
  EXPECT_EQ(state().finance.usd, 50);

  // Two clicks before the next frame pay once.
  state().finance.usd = 500;
  frame(overPay, 0);
  EXPECT_TRUE(event(overPay, 1));
  EXPECT_TRUE(event(overPay, 1));
  EXPECT_EQ(state().finance.usd, 400);
  ASSERT_EQ(c.history.size(), 2u);
  EXPECT_EQ(c.history.back(), pay);
  frame();
  EXPECT_EQ(pay->text, "Sent $ 100.00.");

  world->saveSlot = 1;
  ASSERT_TRUE(world->save(false));
  auto loaded = std::make_unique<World>(20102u);
  loaded->camera = camera.get();
  loaded->init(assets.get(), nullptr);
  loaded->load(1, nullptr);
  ASSERT_EQ(loaded->globalState.loadError, "");
  world = std::move(loaded);
  PhoneContact& again = *state().scenario.contacts.back();
  openConversation(again);
  for (int i = 0; i < 200; i++) frame(overPay);
  EXPECT_EQ(state().finance.usd, 400);
  EXPECT_EQ(again.history.size(), 3u);
  EXPECT_EQ(again.history[1]->text, "Sent $ 100.00.");
  EXPECT_EQ(phone().hoveredOption, nullptr);
}

TEST_F(PhonePayment, PayNowPaysTheMonthOnceAndThenAnswersAlreadyPaid) {
  CompanyFinance& f = state().finance;
  f.usd = 1000;
  f.lastMonthRent = 300;
  f.lastMonthPower = 100;
  f.lastMonthPaid = false;
  world->onButtonSpeed(0);
  world->showPhone(screenBills, 0);
  settle();
  const SDL_Point overPay = find([&] { return phone().payHover; });
  ASSERT_NE(overPay.y, -1);
  EXPECT_TRUE(event(overPay, 1));
  EXPECT_TRUE(f.lastMonthPaid);
  EXPECT_EQ(f.usd, 600);
  EXPECT_EQ(state().clock.speed, 1);
  // A second click before the next frame finds the month paid.
  world->mouseHints.clear();
  EXPECT_TRUE(event(overPay, 1));
  EXPECT_EQ(world->mouseHints.message, "Already paid.");
  EXPECT_EQ(f.usd, 600);
  // Drawn again, the button is gone.
  EXPECT_EQ(find([&] { return phone().payHover; }).y, -1);
}

}  // namespace
