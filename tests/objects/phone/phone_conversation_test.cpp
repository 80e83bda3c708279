// One conversation on the phone, drawn frame by frame: the typing waits, the lines' one-time effects (run by the
// drawing, once), the offline note, the texts filled in and the offered options.
#include <algorithm>
#include <string>

#include "PhoneCanvasRig.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"

namespace {

using phone_test::PhoneCanvasRig;

class PhoneConversation : public PhoneCanvasRig {
protected:
  // Frames of dt until the line is the last of the history; the seconds that took (10 s at most).
  float secondsUntilShown(PhoneContact& c, const PhoneMessage* line, float dt = 0.01f) {
    float t = 0;
    while (c.history.back() != line && t < 10) {
      frame(kNowhere, dt);
      t += dt;
    }
    return t;
  }
};

TEST_F(PhoneConversation, TheContactsNextLineWaitsByTheDelaySettingAndItsLength) {
  struct Case {
    float delay;
    size_t bytes;
    float wait;
  } cases[] = {
      {2.0f, 40, 2.0f}, {2.0f, 41, 2.05f}, {2.0f, 100, 5.0f}, {2.0f, 300, 5.0f}, {0.5f, 100, 0.5f}, {0.1f, 41, 0.1f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << test.delay << ", " << test.bytes << " bytes");
    assets->phoneMessageTypingDelay = test.delay;
    PhoneContact& c = addContact("Tess");
    PhoneMessage* question = c.npc_start("Ready?");
    c.history.push_back(question);
    PhoneMessage* answer = c.reply(question, "Yes.");
    PhoneMessage* next = c.npc(std::string(test.bytes, 'x'));
    openConversation(c);
    frame();
    phone().replyToMessage(answer);
    // The player's own line shows at once; the contact's answer waits.
    EXPECT_EQ(c.history.back(), answer);
    EXPECT_NEAR(secondsUntilShown(c, next), test.wait, 0.015f);
  }
}

TEST_F(PhoneConversation, TypingRunsOnlyWhileTheConversationIsOnScreen) {
  assets->phoneMessageTypingDelay = 2.0f;
  PhoneContact& c = addContact("Tess");
  PhoneMessage* first = c.npc_start("One.");
  c.history.push_back(first);
  PhoneMessage* second = c.npc("Two.");
  PhoneMessage* third = c.npc("Three.");
  openConversation(c);
  // The timer starts at 0: a line waiting when the program starts shows on the first frame its conversation is open.
  frame();
  ASSERT_EQ(c.history.back(), second);
  EXPECT_EQ(soundCount("ui_menu_popup_01.wav"), 1);
  for (int i = 0; i < 50; i++) frame(kNowhere, 0.02f);
  // On the contact list for a long while: nothing is typed, and the timer stands.
  phone().setScreen(screenContacts);
  for (int i = 0; i < 500; i++) frame(kNowhere, 0.02f);
  EXPECT_EQ(c.history.back(), second);
  phone().setScreen(screenMessages);
  EXPECT_NEAR(secondsUntilShown(c, third), 1.0f, 0.015f);
  EXPECT_EQ(soundCount("ui_menu_popup_01.wav"), 2);
}

TEST_F(PhoneConversation, AThreadIntoAnEmptyHistoryShowsAtOnceAndItsNextLineIsTyped) {
  assets->phoneMessageTypingDelay = 2.0f;
  PhoneContact& c = addContact("Tess");
  PhoneMessage* first = c.npc_start("Surprise.");
  PhoneMessage* second = c.npc("More to come.");
  c.linkConversation(first);
  openConversation(c);
  phone().typingTimer = 2.0f;
  frame();
  ASSERT_EQ(c.history.size(), 1u);
  EXPECT_EQ(c.history[0], first);
  EXPECT_EQ(soundCount("ui_menu_popup_01.wav"), 0);
  ASSERT_NE(phone().noteText, nullptr);
  EXPECT_EQ(phone().noteText->text, "Tess is typing...");
  EXPECT_NEAR(secondsUntilShown(c, second), 2.0f, 0.03f);
  EXPECT_EQ(soundCount("ui_menu_popup_01.wav"), 1);
}

TEST_F(PhoneConversation, AMoneyLinePaysOnceWhenFirstDrawnRoundedUpToAHundred) {
  struct Case {
    const char* currency;
    double rate;
    double usd;
    double paidLocal;
    const char* text;
  } cases[] = {
      {"$", 1.0, 150, 200, "Tess sent you $ 200.00."},
      // 3080 rounds up to 3100; shown as paid, not as a dollar amount converted back (which gives 3,099.99).
      {"EUR", 0.7, 4400, 3100, "Tess sent you EUR 3,100.00."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    state().finance.playerCurrency = test.currency;
    state().finance.exchangeRate = test.rate;
    PhoneContact& c = addContact("Tess");
    PhoneMessage* hello = c.npc_start("Here you go.");
    c.history.push_back(hello);
    PhoneMessage* gift = c.money(hello, test.usd);
    gift->reminderDate = state().datum + 86400;
    gift->reminderText = "Spend it wisely.";
    const size_t alerts = state().feed.alerts.size();
    openConversation(c);
    phone().typingTimer = 0;
    const double before = state().getLocalCash();
    for (int i = 0; i < 30; i++) frame();
    ASSERT_EQ(c.history.back(), gift);
    EXPECT_NEAR(state().getLocalCash() - before, test.paidLocal, 0.011);
    EXPECT_EQ(gift->text, test.text);
    EXPECT_TRUE(gift->wasShown);
    ASSERT_EQ(state().feed.alerts.size(), alerts + 1);
    // Closed and opened again: drawn anew, paid and reminded no more.
    phone().setScreen(screenContacts);
    frame();
    openConversation(c);
    for (int i = 0; i < 30; i++) frame();
    EXPECT_NEAR(state().getLocalCash() - before, test.paidLocal, 0.011);
    EXPECT_EQ(state().feed.alerts.size(), alerts + 1);
  }
}

TEST_F(PhoneConversation, AFinishedConversationShowsTheOfflineNoteAfterTwoSecondsUntilAThreadArrives) {
  PhoneContact& c = addContact("Tess");
  c.history.push_back(c.npc_start("Bye."));
  openConversation(c);
  for (int i = 0; i < 95; i++) frame(kNowhere, 0.02f);
  EXPECT_LT(c.offlineTime, 2.0f);
  EXPECT_TRUE(!phone().noteText || phone().noteText->text != "Tess is offline");
  for (int i = 0; i < 10; i++) frame(kNowhere, 0.02f);
  ASSERT_NE(phone().noteText, nullptr);
  EXPECT_EQ(phone().noteText->text, "Tess is offline");
  phone().typingTimer = 1.0f;
  c.linkConversation(c.npc_start("Wait, one more thing."));
  frame();
  EXPECT_EQ(c.offlineTime, 0.0f);
  EXPECT_EQ(phone().noteText->text, "Tess is typing...");
}

TEST_F(PhoneConversation, OptionsAreOfferedWithTheirTextsFilledInAndReportedUnderThePointer) {
  state().finance.playerCurrency = "$";
  state().finance.exchangeRate = 1;
  PhoneContact& c = addContact("Tess");
  PhoneMessage* ask = c.npc_start("Who are you, and will you pay?");
  c.history.push_back(ask);
  PhoneMessage* name = c.plyr("[NAME]");
  name->type = msgFounderName;
  PhoneMessage* pay = c.payment(ask, 100);
  openConversation(c);
  settle();
  EXPECT_EQ(name->text, "Joe Miner");
  EXPECT_EQ(pay->text, "Send $ 100.00 to Tess.");
  EXPECT_TRUE(phone().isOptionOffered(name));
  EXPECT_TRUE(phone().isOptionOffered(pay));
  EXPECT_FALSE(phone().isOptionOffered(ask));

  const SDL_Point overName = find([&] { return phone().hoveredOption == name; });
  const SDL_Point overPay = find([&] { return phone().hoveredOption == pay; });
  ASSERT_NE(overName.y, -1);
  ASSERT_NE(overPay.y, -1);
  EXPECT_LT(overName.y, overPay.y);
  frame(kNowhere);
  EXPECT_EQ(phone().hoveredOption, nullptr);

  // Once one is chosen neither is offered any more.
  phone().replyToMessage(name);
  EXPECT_FALSE(phone().isOptionOffered(name));
  EXPECT_FALSE(phone().isOptionOffered(pay));
}

TEST_F(PhoneConversation, WithoutAContactTheConversationFallsBackToTheContactList) {
  settle();
  phone().setScreen(screenMessages);
  phone().currentContact = nullptr;
  frame();
  EXPECT_EQ(phone().screen, screenContacts);
}

}  // namespace
