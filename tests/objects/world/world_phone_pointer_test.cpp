// The pointer over the phone: close and back, tips and apps, the loan, the bills, payment replies and the alerts' buttons.
#include <cmath>
#include <limits>

#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

// A started North America game with the phone open on the home screen (its secret answered).
class PhonePointer : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.profile.playerSecret = "a rig in the attic";
    world.showPhone(screenHome, 0);
    // Clears the hover state left over from showing the phone, so each test sets only the hover
    // field it wants the click to act on.
    phone().resetMouse();
  }
  Phone& phone() { return world.phone; }
  GlobalState& state() { return world.globalState; }
  // A hover pass, then the same event as a left click; the hints are those of the click.
  bool click() {
    // The point is fixed. The tests pick the target by setting the phone's hover fields before the
    // call.
    world.onMouseAction(SDL_Point{5, 5}, hintHover);
    return world.onMouseAction(SDL_Point{5, 5}, hintLeftClick);
  }
  bool hover() { return world.onMouseAction(SDL_Point{5, 5}, hintHover); }
  const std::string& message() const { return world.mouseHints.message; }
  // Gives an empty string when no verb is set for the left button.
  std::string leftVerb() const {
    auto it = world.mouseHints.actionVerbs.find(hintLeftButton);
    return it == world.mouseHints.actionVerbs.end() ? std::string() : it->second;
  }
};

TEST_F(PhonePointer, CloseButtonGoesBackAndClosingResumesTheSavedSpeed) {
  // Speed button 3 is the speed restored at the end. It is read back through kGameSpeeds[3].
  world.onButtonSpeed(3);
  world.showPhone(screenBills, 5);
  EXPECT_EQ(state().clock.speed, 1) << "a month's end slows the game down";
  phone().closeButton.state = BUTTON_HOVER;
  EXPECT_TRUE(hover());
  EXPECT_EQ(leftVerb(), "Close");
  // On any screen but home, the close button first goes back to home and does not start closing.
  EXPECT_TRUE(click());
  EXPECT_EQ(phone().screen, screenHome);
  EXPECT_EQ(phone().closeProgress, 0.0f);
  EXPECT_EQ(state().clock.speed, 1) << "going back resumes nothing";
  phone().hoveredApp = screenNews;  // the close button wins over anything under it
  EXPECT_TRUE(click());
  // On home, the same button starts closing (closeProgress 1) and restores the speed saved when
  // the phone opened.
  EXPECT_EQ(phone().closeProgress, 1.0f);
  EXPECT_EQ(state().clock.speed, kGameSpeeds[3]);
}

TEST_F(PhonePointer, EscapeActsLikeTheCloseButtonAndCloseScreensClosesFromAConversation) {
  world.showPhone(screenMessages, 0);
  phone().setCurrentContact(state().scenario.contacts.front().get());
  // Escape walks back one step at a time: conversation, then contact list, then home, then
  // closing.
  EXPECT_TRUE(world.esc());
  EXPECT_EQ(phone().screen, screenContacts);
  EXPECT_TRUE(world.esc());
  EXPECT_EQ(phone().screen, screenHome);
  EXPECT_TRUE(world.esc());
  EXPECT_EQ(phone().closeProgress, 1.0f);

  world.showPhone(screenMessages, 0);
  // closeScreens skips those steps and starts closing straight from the conversation.
  world.closeScreens();
  EXPECT_EQ(phone().closeProgress, 1.0f) << "the phone starts closing";
}

TEST_F(PhonePointer, HomeScreenOpensAppsAndCyclesTips) {
  // Both an app and the tip link are hovered. The app wins: the verb is "Open app" and the alerts
  // screen opens.
  phone().hoveredApp = screenAlerts;
  phone().nextTipHover = true;
  EXPECT_TRUE(click());
  EXPECT_EQ(leftVerb(), "Open app");
  EXPECT_EQ(phone().screen, screenAlerts);
  // The alerts app opens asking to scroll to the end of its list.
  EXPECT_EQ(phone().scrollRequest, scrollRequestJumpToEnd);

  phone().setScreen(screenHome);
  // -1 means no app is under the pointer, so the click goes to the tip link.
  phone().hoveredApp = -1;
  phone().tipIndex = 10;
  EXPECT_TRUE(click());
  EXPECT_EQ(leftVerb(), "Next tip");
  EXPECT_EQ(phone().tipIndex, 0) << "after the last tip comes the first";
}

TEST_F(PhonePointer, EveryEventIsTakenWhileThePhoneShows) {
  // A point far from the phone on the screen is still taken for every button, and it leaves the
  // phone's screen unchanged.
  for (int button : {hintHover, hintLeftClick, hintRightClick}) EXPECT_TRUE(world.onMouseAction(SDL_Point{1200, 700}, button));
  EXPECT_EQ(phone().screen, screenHome);
}

TEST_F(PhonePointer, LoanIsTakenWithinTheLimitOnlyOnceAndReturnedWithEnoughCash) {
  phone().setScreen(screenBank);
  // With maxUSD at 10000, the limit this test expects is 20000 USD.
  state().finance.maxUSD = 10000;
  state().finance.loan = 0;
  // The loan amount is typed in local currency, while finance.loan is kept in USD.
  const double limit = state().getLocalAmount(20000);
  const double cash = state().getLocalCash();

  phone().signHover = true;
  // One unit over the limit is refused, with a message naming the limit in local currency.
  phone().loanAmount = limit + 1;
  click();
  EXPECT_EQ(leftVerb(), "Take the loan");
  EXPECT_EQ(message(), "Maximum loan amount is: " + state().getLocalAmountAsString(20000));
  EXPECT_EQ(state().finance.loan, 0);

  // An amount that is no number above 0 is refused with a message.
  for (double bad : {0.0, -50.0, std::numeric_limits<double>::quiet_NaN()}) {
    phone().loanAmount = bad;
    click();
    EXPECT_FALSE(message().empty()) << bad;
    EXPECT_EQ(state().finance.loan, 0) << bad;
    EXPECT_DOUBLE_EQ(state().getLocalCash(), cash) << bad;
  }

  // Exactly the limit is accepted: the cash grows by the limit and the loan records 20000 USD.
  phone().loanAmount = limit;
  click();
  EXPECT_TRUE(message().empty());
  EXPECT_NEAR(state().getLocalCash(), cash + limit, 0.01);
  EXPECT_NEAR(state().finance.loan, 20000, 0.01);

  // A second loan while one is outstanding: nothing, and no message.
  phone().loanAmount = 100;
  click();
  EXPECT_EQ(leftVerb(), "Take the loan");
  EXPECT_TRUE(message().empty());
  EXPECT_NEAR(state().finance.loan, 20000, 0.01);

  phone().signHover = false;
  phone().repayHover = true;
  // Cash is drained to zero, so the return below is refused.
  state().addMoney(-state().getLocalCash());
  click();
  EXPECT_EQ(leftVerb(), "Return loan");
  EXPECT_EQ(message(), "Not enough money.");
  EXPECT_NEAR(state().finance.loan, 20000, 0.01);
  // With 25000 added, returning the 20000 loan leaves 5000 in cash.
  state().addMoney(state().getLocalAmount(25000));
  click();
  EXPECT_EQ(state().finance.loan, 0);
  EXPECT_NEAR(state().getLocalCash(), state().getLocalAmount(5000), 0.02);
}

TEST_F(PhonePointer, LoanAmountEntryKeepsOnlyAFiniteAmountAboveZero) {
  struct {
    const char* typed;
    double kept;  // 7: refused
  } cases[] = {{"1500", 1500}, {"0", 7},   {"-20", 7},  {"abc", 7},      {"nan", 7},
               {"inf", 7},     {"1e400", 7}, {"5abc", 7}, {"2,5", 2.5}, {"1,000", 7}};
  // Each case resets the amount to 7 first, so a refused entry shows up as 7 left unchanged.
  for (const auto& c : cases) {
    phone().loanAmount = 7;
    // Cases traced: "2,5" reads the comma as a decimal point and keeps 2.5. "1,000", "5abc",
    // "1e400" (which overflows a double), "inf" and "nan" are refused.
    world.phone.acceptLoanAmount(c.typed);
    EXPECT_EQ(phone().loanAmount, c.kept) << c.typed;
  }
  phone().setScreen(screenBank);
  phone().amountHover = true;
  // Hovering the amount and clicking opens the text entry with the phone's validation and accept
  // handlers.
  click();
  EXPECT_EQ(leftVerb(), "Change amount");
  ASSERT_TRUE(world.textInput.active);
  // validate returns an empty string for acceptable text and a message for anything else.
  EXPECT_FALSE(world.textInput.validate("-3").empty());
  EXPECT_EQ(world.textInput.validate("250abc"), "Not a number.");
  EXPECT_TRUE(world.textInput.validate("250").empty());
  // onAccept stores the accepted amount in the phone's loanAmount.
  world.textInput.onAccept("250");
  EXPECT_EQ(phone().loanAmount, 250);
}

TEST_F(PhonePointer, BillsArePaidOnceWithEnoughCashAndRestartAStoppedGame) {
  phone().setScreen(screenBills);
  phone().payHover = true;
  auto& finance = state().finance;
  // Only the rent is billed, so the month's total is 800.
  finance.lastMonthRent = 800;
  finance.lastMonthPower = finance.lastMonthWages = finance.lastMonthLoan = 0;

  finance.lastMonthPaid = false;
  // With zero cash, the bill of 800 is refused.
  state().addMoney(-state().getLocalCash());
  click();
  EXPECT_EQ(message(), "Not enough money.");
  EXPECT_FALSE(finance.lastMonthPaid);

  // Enough for the bills twice over: once paid, the cash still covers the month, and a second click only says so.
  state().addMoney(state().getLocalAmount(2000));
  // The game is stopped here. Paying the bills starts it again at speed 1.
  world.onButtonSpeed(0);
  click();
  EXPECT_TRUE(finance.lastMonthPaid);
  // 2000 minus the 800 bill leaves 1200.
  EXPECT_NEAR(state().getLocalCash(), state().getLocalAmount(1200), 0.02);
  EXPECT_EQ(state().clock.speed, 1);

  click();
  EXPECT_EQ(message(), "Already paid.");
  EXPECT_NEAR(state().getLocalCash(), state().getLocalAmount(1200), 0.02);
  // The cash test comes first, even after paying.
  finance.lastMonthRent = 5000;
  // A 5000 rent is more than the 1200 in cash, so the cash check refuses it even though the month
  // is marked paid.
  click();
  EXPECT_EQ(message(), "Not enough money.");
  finance.lastMonthRent = 0;
  finance.lastMonthPaid = false;
  // With a zero total, the click reports the month as already paid even though the flag was
  // cleared.
  click();
  EXPECT_EQ(message(), "Already paid.") << "nothing to pay";

  phone().payHover = false;
  phone().bankruptcyHover = true;
  // The bankruptcy button only starts the bankruptcy timer, at 1.
  click();
  EXPECT_EQ(leftVerb(), "End the game");
  EXPECT_EQ(world.bankruptcyTimer, 1.0f);
}

TEST_F(PhonePointer, PaymentReplyIsSentOnlyWhenAffordable) {
  // A payment the conversation offers now (a click only chooses an offered option).
  PhoneContact& contact = *state().scenario.contacts.front();
  // The ask is put into the history so that its payment option is on offer.
  PhoneMessage* ask = contact.npc_start("Pay me.");
  contact.history.push_back(ask);
  PhoneMessage& option = *contact.payment(ask, 300);
  option.text = "Here you go.";
  phone().setScreen(screenMessages);
  phone().currentContact = &contact;
  phone().hoveredOption = &option;
  // Cash is set to exactly 100 in local currency, which is less than the 300 asked.
  state().addMoney(-state().getLocalCash() + state().getLocalAmount(100));
  click();
  EXPECT_EQ(leftVerb(), "Send money");
  EXPECT_EQ(message(), "Not enough money.");
  // A refused payment leaves the option's text unchanged.
  EXPECT_EQ(option.text, "Here you go.");
  EXPECT_NEAR(state().getLocalCash(), state().getLocalAmount(100), 0.01);

  // 100 plus 400 gives 500. Paying 300 leaves 200.
  state().addMoney(state().getLocalAmount(400));
  click();
  EXPECT_NEAR(state().getLocalCash(), state().getLocalAmount(200), 0.02);
  // rfind with position 0 checks that the text starts with "Sent ".
  EXPECT_EQ(option.text.rfind("Sent ", 0), 0u) << option.text;
  EXPECT_NE(option.text.find("300.00"), std::string::npos) << option.text;

  PhoneMessage reply(true, "Sure.");
  phone().hoveredOption = &reply;
  // A plain reply is only hovered here, just to read its verb.
  hover();
  EXPECT_EQ(leftVerb(), "Reply");
}

TEST_F(PhonePointer, ContactRowOpensItsConversation) {
  PhoneContact* contact = state().scenario.contacts.front().get();
  phone().setScreen(screenContacts);
  phone().hoveredContact = contact;
  // Clicking a contact row puts the contact's name in the hint title and opens that contact's
  // conversation.
  click();
  EXPECT_EQ(world.mouseHints.titlePart1, contact->name);
  EXPECT_EQ(leftVerb(), "View messages");
  EXPECT_EQ(phone().screen, screenMessages);
  EXPECT_EQ(phone().currentContact, contact);
}

// The alerts' buttons: each type opens what it points at; gone targets only mark the alert opened.
class PhoneAlertButton : public PhonePointer {
protected:
  void SetUp() override {
    PhonePointer::SetUp();
    // The current facility must exist and have at least one person. The ASSERTs stop the test
    // before any alert is built without them.
    facility = state().getCurrentFacility();
    ASSERT_NE(facility, nullptr);
    ASSERT_FALSE(facility->people.empty());
    phone().setScreen(screenAlerts);
  }
  // Replaces the feed with this single alert, dated 10 earlier and already seen, and hovers its
  // index 0. The returned reference is only good until the next call clears the list.
  Alert& addAlert(int type) {
    Alert alert;
    alert.type = type;
    alert.facility = facility;
    alert.datum = state().datum - 10;
    alert.status = alertSeen;
    state().feed.alerts.clear();
    state().feed.alerts.push_back(alert);
    phone().hoveredAlert = 0;
    return state().feed.alerts.front();
  }
  Facility* facility = nullptr;
};

TEST_F(PhoneAlertButton, PersonAlertsOpenTheHiringWindowWithThatPerson) {
  for (int type : {alertResearchComplete, alertPersonEvent, alertExhausted}) {
    // Each round reopens the alerts screen and closes the hiring window, so each type is checked
    // from the same start.
    world.showPhone(screenAlerts, 0);
    world.hrUI.close();
    Alert& alert = addAlert(type);
    alert.person = facility->people.front().get();
    click();
    EXPECT_EQ(leftVerb(), "Open") << type;
    EXPECT_EQ(state().feed.alerts.front().status, alertOpened) << type;
    EXPECT_TRUE(world.hrUI.isVisible()) << type;
    EXPECT_FALSE(world.hrUI.candidatesMode) << type;
    // The hiring window lists only the alert's person, and that person is selected.
    ASSERT_EQ(world.hrUI.listSize(), 1) << type;
    EXPECT_EQ(world.hrUI.getPersonByIndex(), facility->people.front().get()) << "listed and selected: " << type;
    EXPECT_EQ(phone().closeProgress, 1.0f) << "the phone closes: " << type;
  }
}

TEST_F(PhoneAlertButton, GoneTargetsOnlyMarkTheAlertOpened) {
  // This person belongs to no facility, which stands for a person who is gone.
  Person stranger(personEmployee);
  struct {
    const char* what;
    int type;
    bool facilityGone;
    Person* person;
  } cases[] = {
      {"facility gone", alertPersonEvent, true, nullptr},
      {"person gone", alertPersonEvent, false, &stranger},
      {"item gone", alertWornOut, false, nullptr},
  };
  for (const auto& c : cases) {
    world.showPhone(screenAlerts, 0);
    world.hrUI.close();
    Alert& alert = addAlert(c.type);
    // In the "item gone" case, the alert's item stays as the new Alert left it.
    alert.person = c.person;
    if (c.facilityGone) alert.facility = nullptr;
    click();
    EXPECT_EQ(state().feed.alerts.front().status, alertOpened) << c.what;
    EXPECT_FALSE(world.hrUI.isVisible()) << c.what;
    EXPECT_FALSE(world.contextMenu.isVisible()) << c.what;
    // None of these cases opens a window, and the phone stays open.
    EXPECT_EQ(phone().closeProgress, 0.0f) << "the phone stays: " << c.what;
  }
}

TEST_F(PhoneAlertButton, ReminderOpensTheMarketAndAClickedAlertRepeats) {
  addAlert(alertReminder);
  click();
  EXPECT_EQ(state().feed.alerts.front().status, alertOpened);
  // The reminder's action closes the phone.
  EXPECT_EQ(phone().closeProgress, 1.0f);
  world.showPhone(screenAlerts, 0);
  phone().hoveredAlert = 0;
  // The alert is already marked opened, yet clicking it runs its action again.
  click();
  EXPECT_EQ(phone().closeProgress, 1.0f) << "clicking an opened alert again repeats its action";
  // An index past the list does nothing.
  world.showPhone(screenAlerts, 0);
  // With a one-entry list, index 3 matches no alert, so the phone stays open.
  phone().hoveredAlert = 3;
  click();
  EXPECT_EQ(phone().closeProgress, 0.0f);
}

TEST_F(PhoneAlertButton, ItemAlertOpensTheSoftwareScreenOfAPoweredRigElseItsMenu) {
  Item* pc = world.setupObject(facility, "rack2x1x45U", 0, 3, 3, 0);
  ASSERT_NE(pc, nullptr);
  // The placed object must be a rack for the item alert to choose between the software screen and
  // the menu.
  ASSERT_EQ(pc->type()->subtype, stRack);
  struct {
    const char* what;
    double powered;
    bool software;
  } cases[] = {{"powered", 1, true}, {"powered down", 0, false}};
  for (const auto& c : cases) {
    world.showPhone(screenAlerts, 0);
    world.software.close();
    world.contextMenu.close();
    // powered is 1 or 0. A powered rack opens the software screen on it; a powered-down one opens
    // the context menu instead.
    pc->powered = c.powered;
    Alert& alert = addAlert(alertWornOut);
    alert.item = pc;
    click();
    EXPECT_EQ(world.software.getItemOnTile() == pc, c.software) << c.what;
    EXPECT_EQ(world.contextMenu.isVisible(), !c.software) << c.what;
    // Neither action moves the view away from the alert's facility.
    EXPECT_EQ(state().getCurrentFacility(), facility) << c.what;
  }
}

}  // namespace
