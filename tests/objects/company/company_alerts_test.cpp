// Alerts in date order, the hospitalised, exhausted and research alerts with their effects, and the phone badge.
#include "objects/company/CompanyTestSupport.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

namespace company_test {
namespace {

// Collects the dates in feed order, so comparing against a sorted list checks where insertAlert
// placed each alert.
std::vector<double> datesOf(const GlobalState& state) {
  std::vector<double> dates;
  for (const Alert& alert : state.feed.alerts) dates.push_back(alert.datum);
  return dates;
}

TEST_F(CompanyTest, AlertsAreKeptInDateOrderEqualDatesInInsertionOrder) {
  struct Case {
    std::vector<double> inserted;
    std::vector<double> sorted;
  };
  // The cases cover reversed input, duplicate dates and an empty feed.
  const Case cases[] = {
      {{5, 3, 4}, {3, 4, 5}},
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 2, 1}, {1, 2, 3}},
      {{2, 2, 1, 2}, {1, 2, 2, 2}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // The fixture's state lives across loop iterations, so each case starts from an empty feed.
    state.feed.alerts.clear();
    for (double date : c.inserted) {
      Alert alert;
      alert.datum = date;
      state.insertAlert(alert);
    }
    EXPECT_EQ(datesOf(state), c.sorted);
  }
  // Another alert dated 4 goes after the first 4; equal dates keep their order of insertion.
  state.feed.alerts.clear();
  const char* titles[] = {"five", "three", "four", "second four", "first three"};
  const double dates[] = {5, 3, 4, 4, 3};
  for (int i = 0; i < 5; i++) {
    Alert alert;
    alert.datum = dates[i];
    alert.title = titles[i];
    state.insertAlert(alert);
  }
  std::vector<std::string> order;
  for (const Alert& alert : state.feed.alerts) order.push_back(alert.title);
  // "first three" was inserted last yet lands right after "three": a new alert goes after every
  // alert whose date is not later than its own.
  EXPECT_EQ(order, (std::vector<std::string>{"three", "first three", "four", "second four", "five"}));
}

// The bill is 100 times the regional wage (12 gives 1200, 1.5 gives 150), and the text shows it
// converted at the exchange rate (1200 x 0.9 = 1080 €). 1036801 s is just over 12 days without
// rest, matching the text, and 1209600 s is the two weeks at home.
TEST_F(CompanyTest, HospitalAlertBillsTheCompanyAndSendsTheEmployeeHome) {
  struct Case {
    const char* currency;
    double rate;
    double wages;
    int kind;
    bool male;
    double bill;
    const char* amountText;
    bool coversPay;
  };
  const Case cases[] = {
      {"$", 1, 12.0, personEmployee, true, 1200, "$ 1,200.00", true},
      {"€", 0.9, 12.0, personEmployee, false, 1200, "€ 1,080.00", true},
      {"$", 1, 1.5, personFounder, true, 150, "$ 150.00", false},
  };
  for (const Case& c : cases) {
    // Resetting per case keeps the previous case's bill, alert and facility from leaking into this
    // one.
    state.reset();
    state.finance.playerCurrency = c.currency;
    state.finance.exchangeRate = c.rate;
    state.scenario.region.wages = c.wages;
    Facility& home = *state.addFacility();
    Person& person = staff(home, "Dana Reyes", {}, c.kind);
    person.isMale = c.male;
    person.timeWorkedSinceLastPay = 3600;
    person.timeSinceLastRest = 1036801;
    person.sleepTime = 7;
    person.x = 2;
    person.y = 3;

    state.alertPersonHospitalized(&home, &person);
    ASSERT_EQ(state.feed.alerts.size(), 1u);
    const Alert& alert = state.feed.alerts[0];
    EXPECT_EQ(alert.type, alertPersonEvent);
    EXPECT_EQ(alert.severity, severitySerious);
    EXPECT_EQ(alert.title, "Dana Reyes");
    EXPECT_EQ(alert.person, &person);
    EXPECT_EQ(alert.datum, state.datum);
    // The stored bill stays in dollars (1200 in the euro case too); only the text is converted.
    EXPECT_DOUBLE_EQ(state.finance.hospitalBills, c.bill);
    std::string expected = std::string("Dana Reyes was hospitalized after going 12 days without sleep. The hospital bill of ") +
                           c.amountText + " has been added to this month's wages. The recovery will take 2 weeks.";
    if (c.coversPay)
      expected += " Your company will also cover employee's missed paycheck due to inability to work for those 2 weeks.";
    EXPECT_EQ(alert.text, expected);
    // Only an employee gets the missed paycheck covered: 403200 s (112 working hours) is added to
    // the time worked, while the founder's stays at 3600.
    EXPECT_EQ(person.timeWorkedSinceLastPay, c.coversPay ? 3600 + 403200 : 3600);
    EXPECT_EQ(person.stayHomeUntil, state.datum + 1209600);
    EXPECT_EQ(person.sleepTime, 0);
    EXPECT_EQ(person.timeSinceLastRest, 0);
    // No door in this facility: the person stays where it stood.
    EXPECT_EQ(person.x, 2);
    EXPECT_EQ(person.y, 3);

    // A second hospitalisation while the first alert is listed changes nothing at all.
    person.timeSinceLastRest = 5;
    state.alertPersonHospitalized(&home, &person);
    EXPECT_EQ(state.feed.alerts.size(), 1u);
    EXPECT_DOUBLE_EQ(state.finance.hospitalBills, c.bill);
    EXPECT_EQ(person.timeSinceLastRest, 5);
  }
}

TEST_F(CompanyTest, HospitalisedPersonLeavesByTheDoor) {
  Facility& home = *state.addFacility();
  // The facility needs a size so that tile (4, 0) exists to hold the door item.
  home.setSize(6, 6, 6);
  std::unique_ptr<Item> door(items_test::make("doorGlass"));
  // The door item sits in the tile's even wall slot, which is where the door check looks for it.
  home.getTileAt(4, 0)->items[slotWallEven] = door.get();
  Person& person = staff(home, "Kai");
  person.x = 2;
  person.y = 2;
  // A door coordinate without a door on its tile moves nobody.
  home.door = FacilityDoor{1, 1};
  state.alertPersonHospitalized(&home, &person);
  EXPECT_EQ(person.x, 2);
  state.feed.alerts.clear();
  home.door = FacilityDoor{4, 0};
  state.alertPersonHospitalized(&home, &person);
  EXPECT_EQ(person.x, 4);
  EXPECT_EQ(person.y, 0);
  // The tile holds a raw pointer to the door, so it is cleared before the unique_ptr frees the
  // item at the end of the test.
  home.getTileAt(4, 0)->items[slotWallEven] = nullptr;
}

TEST_F(CompanyTest, HospitalBillIsPaidWithTheMonthsWages) {
  Facility& home = *state.addFacility();
  Person& person = staff(home, "Ola");
  person.hourlyWageGross = 10;
  // One second before the month ends, so the two-second update crosses into June and pays the
  // month's wages.
  state.datum = at(2016, 5, 31, 23, 59, 59);
  state.alertPersonHospitalized(&home, &person);
  EXPECT_TRUE(state.update(2));
  // The bill and the two covered weeks (403200 s at 10 USD an hour); at most the two seconds of the step besides.
  EXPECT_NEAR(state.finance.lastMonthWages, 1200 + 1120, 10 * 2 / 3600.0 + 1e-9);
  EXPECT_EQ(state.finance.hospitalBills, 0);
  EXPECT_EQ(person.timeWorkedSinceLastPay, 0);
}

// Any listed person event for the same person, even an informational one from a day earlier,
// suppresses the hospitalisation entirely: no alert, no bill, no stay at home.
TEST_F(CompanyTest, AnOpenPersonEventBlocksTheHospitalAlert) {
  Facility& home = *state.addFacility();
  Person& founder = staff(home, "Founder", {}, personFounder);
  Alert released;
  released.type = alertPersonEvent;
  released.severity = severityInformation;
  released.person = &founder;
  released.datum = state.datum - kDay;
  state.insertAlert(released);
  state.alertPersonHospitalized(&home, &founder);
  EXPECT_EQ(state.feed.alerts.size(), 1u);
  EXPECT_EQ(state.finance.hospitalBills, 0);
  EXPECT_EQ(founder.stayHomeUntil, 0);
}

TEST_F(CompanyTest, ExhaustedAlertOncePerPerson) {
  Facility& home = *state.addFacility();
  Person& ann = staff(home, "Ann");
  Person& eve = staff(home, "Eve");
  eve.isMale = false;
  // The repeated call for Ann adds nothing; Eve still gets her own alert.
  state.alertPersonTired(&home, &ann);
  state.alertPersonTired(&home, &ann);
  state.alertPersonTired(&home, &eve);
  ASSERT_EQ(state.feed.alerts.size(), 2u);
  EXPECT_EQ(state.feed.alerts[0].text, "Ann hasn't slept in a week and is totally exhausted.");
  EXPECT_EQ(state.feed.alerts[0].type, alertExhausted);
  EXPECT_EQ(state.feed.alerts[0].severity, severityWarning);
  EXPECT_EQ(state.feed.alerts[1].title, "Eve");
  EXPECT_EQ(state.finance.hospitalBills, 0);
}

// The chemists challenge completes only when the twelfth expert finishes research. The count is
// checked before each new skill, so it equals the number of earlier chemists.
TEST_F(CompanyTest, ResearchAlertCountsChemistsForTheirChallenge) {
  state.scenario.challenges.push_back(Challenge::createByType(goalChemists));
  Facility& lab = *state.addFacility();
  std::vector<Person*> chemists;
  for (int i = 0; i < 12; i++) chemists.push_back(&staff(lab, "Chemist " + std::to_string(i)));
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(state.getExpertCount(skillChemExpert), i);
    chemists[i]->addSkill(skillChemExpert);
    // The alert call, not the skill itself, is what triggers the challenge check.
    state.alertPersonResearchComplete(&lab, chemists[i], skillChemExpert);
    EXPECT_EQ(state.scenario.challengeCompleted.count(goalChemists) > 0, i == 11) << "chemist " << i + 1;
  }
  ASSERT_EQ(state.feed.alerts.size(), 12u);
  EXPECT_EQ(state.feed.alerts[0].text, "Researched: " + getSkillName(skillChemExpert));
  EXPECT_EQ(state.feed.alerts[0].skill, skillChemExpert);
  EXPECT_EQ(state.feed.alerts[0].type, alertResearchComplete);
  // The same skill again for the same person raises nothing; another skill does.
  state.alertPersonResearchComplete(&lab, chemists[0], skillChemExpert);
  EXPECT_EQ(state.feed.alerts.size(), 12u);
  state.alertPersonResearchComplete(&lab, chemists[0], skillChemBasic);
  EXPECT_EQ(state.feed.alerts.size(), 13u);
}

// The badge sums unread contacts (typing and options, 2), unread news (1) and an unpaid last month
// (1) into 4; paying the month drops it to 3.
TEST_F(CompanyTest, PhoneBadgeCountsUnreadContactsBillsAndNews) {
  for (int i = 0; i < 3; i++) state.scenario.contacts.push_back(std::make_unique<PhoneContact>());
  // Unread: a line about to be typed, options waiting (counted once); read: a conversation at its end.
  PhoneContact& typing = *state.scenario.contacts[0];
  // A contact whose history ends at its last line counts as read, as "done" does here.
  typing.history.push_back(typing.npc_start("hello"));
  typing.npc("next");
  PhoneContact& options = *state.scenario.contacts[1];
  options.history.push_back(options.npc_start("a"));
  // Two waiting player options still make one unread contact.
  options.plyr("b");
  options.plyr("c");
  PhoneContact& done = *state.scenario.contacts[2];
  done.history.push_back(done.npc_start("old"));
  state.finance.lastMonthPaid = false;
  // News marked read is excluded from the unread news count.
  state.feed.news.emplace_back(1, "read");
  state.feed.news.back().read = true;
  state.feed.news.emplace_back(2, "unread");
  EXPECT_EQ(state.getTotalUnread(), 2);
  EXPECT_EQ(state.getUnreadNewsCount(), 1);
  EXPECT_EQ(state.getPillNumber(), 4);
  state.finance.lastMonthPaid = true;
  EXPECT_EQ(state.getPillNumber(), 3);
}

}  // namespace
}  // namespace company_test
