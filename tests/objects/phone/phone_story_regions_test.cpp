// The Latin America, Western Europe and Eastern Europe stories read on the drawn phone of a started company, as a
// player reads them: lines typed frame by frame, plain answers picked, payments and hires clicked through the
// phone's pointer handling; what each branch pays, takes, hands out and hires; the detective's payment option's
// picture.
#include <set>
#include <string>
#include <vector>

#include "PhoneCanvasRig.h"
#include "PhoneStoryReading.h"
#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"
#include "support/ScreenShots.h"

namespace {

using phone_test::PhoneCanvasRig;
using phone_test::StoryReading;

double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

class StoryOnPhone : public StoryReading<PhoneCanvasRig> {
protected:
  // A new game of the region as the game starts it, the secret answered; lines typed fast.
  void startRegion(int region) {
    restartCompany(region);
    state().profile.playerSecret = "Pedro";
    assets->phoneMessageTypingDelay = 0.1f;
  }
  // Game time just past a thread's date, and the delivery of the due threads (one a call), each opening the phone
  // on the contact list as the game screen opens it.
  void deliverAt(double datum, int calls = 1) {
    state().datum = datum;
    for (int i = 0; i < calls; i++)
      if (deliverDueThread(*company)) openPhone(screenContacts);
  }
  double paid(double usd) { return GlobalState::getNiceLocalAmount(state().getLocalAmount(usd)); }
  std::vector<int> handedOut(const PhoneContact& giver) {
    std::vector<int> ids;
    for (const auto& record : state().scenario.challenges)
      if (record->giver == &giver) ids.push_back(record->id);
    return ids;
  }
  size_t people() { return state().buildings.facilities.front()->people.size(); }
};

TEST_F(StoryOnPhone, TheDetectiveWritesOnDecemberSixthAndEachPaymentBringsNextYearsDemand) {
  startRegion(regionLatinAmerica);
  PhoneContact& detective = contact(1);
  deliverAt(at(2017, 12, 6, 10));
  EXPECT_FALSE(detective.active);
  deliverAt(at(2017, 12, 6, 10) + 1);
  ASSERT_TRUE(detective.active);
  state().finance.usd = 1e7;

  struct Year {
    int year;
    double demand;
  } years[] = {{2017, 50000}, {2018, 100000}, {2019, 150000}};
  for (const Year& y : years) {
    SCOPED_TRACE(y.year);
    if (y.year > 2017) {
      deliverAt(at(y.year, 12, 6, 10));
      ASSERT_EQ(detective.events.size(), 1u);  // not before its moment
      deliverAt(at(y.year, 12, 6, 10) + 1);
      ASSERT_TRUE(detective.events.empty());
    }
    const double cash = state().getLocalCash();
    read(detective, prefer({}));
    EXPECT_NEAR(cash - state().getLocalCash(), state().getLocalAmount(y.demand), 0.011);
    EXPECT_EQ(state().scenario.ramirezPaidYear, y.year);
    // The thanks came at once, and the next demand waits for December 6th of next year.
    EXPECT_EQ(detective.history.back()->text, "Gracias, amigo. Feliz Navidad!");
    ASSERT_EQ(detective.events.size(), 1u);
    EXPECT_EQ(detective.events[0].datum, at(y.year + 1, 12, 6, 10));
    EXPECT_EQ(detective.events[0].firstMessage->replies.front()->cash, 50000.0 * (y.year - 2015));
  }
}

TEST_F(StoryOnPhone, TheScammerTakesEveryFeeForNothingAndEveryRefusalEndsTheThread) {
  struct Case {
    const char* what;
    std::set<int> choices;
    double taken;
  } cases[] = {
      {"pays everything", {54, 74, 80, 85}, 20043000},
      {"no deal", {56}, 0},
      {"no money, then no deal", {55, 60}, 0},
      {"no money, then pays the tax, then wants it back", {55, 59, 75}, 153000},
      {"pays the tax, then wants it back", {54, 75}, 153000},
      {"pays twice, then wants it back", {54, 74, 81}, 1683000},
      {"pays three times, then wants it back", {54, 74, 80, 86}, 7803000},
      {"haggles and gives a fake name", {38, 46, 54, 74, 80, 85}, 20043000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    startRegion(regionLatinAmerica);
    state().finance.playerCurrency = "$";
    state().finance.exchangeRate = 1;
    state().finance.usd = 3e7;
    PhoneContact& scammer = contact(2);
    contact(1).events.clear();
    deliverAt(at(2018, 3, 25, 10));
    EXPECT_FALSE(scammer.active);
    deliverAt(at(2018, 3, 25, 10) + 1);
    ASSERT_TRUE(scammer.active);
    read(scammer, prefer(test.choices));
    EXPECT_EQ(lastNode(scammer), 57);
    EXPECT_EQ(3e7 - state().finance.usd, test.taken);
    EXPECT_TRUE(scammer.events.empty());
  }
}

TEST_F(StoryOnPhone, TheSisterInvestsAndHandsOutQuantumComputing) {
  startRegion(regionWestEurope);
  const double cash = state().getLocalCash();
  read(contact(0), prefer({}));
  EXPECT_EQ(lastNode(contact(0)), 44);
  EXPECT_NEAR(state().getLocalCash() - cash, paid(50000), 0.011);
  // Quantum computing keeps no giver (its end opens no conversation): it is listed with its four goals.
  EXPECT_TRUE(listed(43));
  EXPECT_TRUE(handedOut(contact(0)).empty());
}

TEST_F(StoryOnPhone, HiringAnnaAddsExactlyOneExpertAtTheDoorAndTurningHerDownNone) {
  for (int choice : {19, 20}) {
    SCOPED_TRACE(choice);
    startRegion(regionWestEurope);
    PhoneContact& anna = contact(1);
    deliverAt(at(2014, 10, 10, 10));
    EXPECT_FALSE(anna.active);
    deliverAt(at(2014, 10, 10, 10) + 1);
    ASSERT_TRUE(anna.active);
    Facility& home = *state().buildings.facilities.front();
    const size_t before = people();
    read(anna, prefer({choice}));
    EXPECT_EQ(lastNode(anna), 23);
    if (choice == 20) {
      EXPECT_EQ(people(), before);
      continue;
    }
    ASSERT_EQ(people(), before + 1);
    const Person& hired = *home.people.back();
    EXPECT_EQ(hired.name, "Anna Finn");
    EXPECT_FALSE(hired.isMale);
    for (int skill : {17, 16, 13}) EXPECT_TRUE(hired.hasSkill(skill)) << skill;
    EXPECT_EQ(hired.hourlyWageGross, 30.0);
    const GridLocation door = home.isDoorCoordinateValid() ? home.getDoorCoordinate()
                                                           : GridLocation{home.getWidth() - 1, home.getHeight() - 1};
    EXPECT_EQ(hired.x, door.x);
    EXPECT_EQ(hired.y, door.y);
  }
}

TEST_F(StoryOnPhone, TheHackerFriendHandsOutTheCoinLaunch) {
  startRegion(regionEastEurope);
  read(contact(0), prefer({}));
  EXPECT_EQ(lastNode(contact(0)), 34);
  EXPECT_EQ(handedOut(contact(0)), std::vector<int>{63});
}

TEST_F(StoryOnPhone, TheBossPaysHisBonusOnEveryPathAndTheJobOnlyWhenTaken) {
  for (int choice : {16, 17}) {
    SCOPED_TRACE(choice);
    startRegion(regionEastEurope);
    PhoneContact& boss = contact(1);
    deliverAt(at(2012, 10, 10, 10));
    EXPECT_FALSE(boss.active);
    deliverAt(at(2012, 10, 10, 10) + 1);
    ASSERT_TRUE(boss.active);
    const double cash = state().getLocalCash();
    read(boss, prefer({6, choice}));
    EXPECT_EQ(lastNode(boss), 21);
    EXPECT_NEAR(state().getLocalCash() - cash, paid(1000) * (choice == 16 ? 2 : 1), 0.011);
    EXPECT_EQ(handedOut(boss), choice == 16 ? std::vector<int>{60} : std::vector<int>{});
  }
}

// The detective's first demand with its payment option offered, drawn on the phone.
class DetectiveShot : public StoryOnPhone {
protected:
  void drawScene() {
    startRegion(regionLatinAmerica);
    state().finance.usd = 1e6;
    deliverAt(at(2017, 12, 6, 10) + 1);
    PhoneContact& detective = contact(1);
    openConversation(detective);
    for (int guard = 0; guard < 2000 && !phone().isOptionOffered(detective.all[17].get()); guard++) {
      frame(kNowhere, 0.05f);
      PhoneMessage* last = detective.history.back();
      if (!last->replies.empty() && last->replies.front()->type != msgPayment && phone().isOptionOffered(last->replies.front()))
        phone().replyToMessage(last->replies.front());
    }
    ASSERT_TRUE(phone().isOptionOffered(detective.all[17].get()));
    settle();
    const SDL_Point over = find([&] { return phone().hoveredOption == detective.all[17].get(); });
    ASSERT_NE(over.y, -1);
    frame(over, 0);
  }
};

TEST_F(DetectiveShot, MatchesTheReference) {
  drawScene();
  screen_shots::writePng(surface, screen_shots::shotPath("phone_detective_payment"));
  screen_shots::expectMatchesReference(surface, "phone_detective_payment");
}

// Run on demand after a deliberate change of the phone or of the generated art: writes the reference.
TEST_F(DetectiveShot, DISABLED_WriteReference) {
  drawScene();
  screen_shots::writePng(surface, screen_shots::referencePath("phone_detective_payment"));
}

}  // namespace
