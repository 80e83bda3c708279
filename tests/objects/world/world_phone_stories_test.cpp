// The Africa, Middle East, Asia and Australia stories read on the phone as a player reads them: threads
// delivered by the world's frame at their dates, the contacts' lines typed, options clicked through the world's
// pointer handling, with the money, goals, news and frozen threads they bring, and a game saved mid-thread.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WorldPhoneAppsSupport.h"
#include "core/GameTime.h"
#include "core/Paths.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"

namespace {

using phone_test::PhoneAppsRig;

double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PhoneStories : public PhoneAppsRig {
protected:
  // A new game of the region, started as the selection screen starts it; dollars at a rate of 1.
  void start(int region) {
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == region) world->startNewScenario(*button);
    world->screenMode = 0;
    state().finance.playerCurrency = "$";
    state().finance.exchangeRate = 1;
    assets->phoneMessageTypingDelay = 0.1f;
  }
  // Two running frames of the world from just before the date: the first one passes it.
  void deliverAt(double datum) {
    state().datum = datum - 0.01;
    state().clock.speed = 1;
    world->update(0.02);
    world->update(0.02);
    state().clock.speed = 0;
  }
  // Where the phone drew the option, once the pointer there is over it (the list may still glide).
  SDL_Point locate(const PhoneMessage* option) {
    for (int attempt = 0; attempt < 60; attempt++) {
      frame(kNowhere, 0.05f);
      for (const auto& [shown, rect] : phone().drawnOptions) {
        if (shown != option) continue;
        const SDL_Point at{rect.x + rect.w / 2, rect.y + rect.h / 2};
        frame(at, 0);
        if (phone().hoveredOption == option) return at;
      }
    }
    return {-1, -1};
  }
  // Reads the contact's conversation to its end: its lines typed by the phone, the player's options clicked.
  // picks[k] is the option taken at the k-th choice, the first option once they run out; reading stops before
  // choice number `choices` when given.
  void read(PhoneContact& c, const std::vector<size_t>& picks = {}, size_t choices = SIZE_MAX) {
    openConversation(c);
    size_t choice = 0;
    for (int guard = 0; guard < 3000 && !c.history.back()->replies.empty(); guard++) {
      // News opened by a chosen line (the arrest) takes the phone away from the conversation.
      if (phone().screen != screenMessages) openConversation(c);
      const std::vector<PhoneMessage*>& replies = c.history.back()->replies;
      if (!replies.front()->fromPlayer) {
        frame(kNowhere, 0.05f);
        continue;
      }
      if (choice == choices) return;
      const size_t pick = choice < picks.size() ? picks[choice] : 0;
      choice++;
      ASSERT_LT(pick, replies.size());
      PhoneMessage* option = replies[pick];
      const SDL_Point p = locate(option);
      ASSERT_NE(p.y, -1) << "option not on screen: " << option->text;
      phonePointer(p, 1);
      ASSERT_EQ(c.history.back(), option);
    }
    frame();  // the last line's effect runs when it is drawn
  }
  std::vector<int> challengeIds() {
    std::vector<int> ids;
    for (const auto& record : state().scenario.challenges) ids.push_back(record->id);
    return ids;
  }
  bool handedOut(int type) {
    std::vector<int> ids = challengeIds();
    return std::find(ids.begin(), ids.end(), type) != ids.end();
  }
  PhoneMessage* node(PhoneContact& c, size_t number) { return c.all.at(number - 1).get(); }
};

TEST_F(PhoneStories, AfricaTheFriendHandsOutBothGoalsAndTheScammerArrivesOnTheSecondOfJuly) {
  start(regionAfrica);
  ASSERT_EQ(state().scenario.contacts.size(), 2u);
  PhoneContact& azi = contact(0);
  PhoneContact& scammer = contact(1);
  EXPECT_EQ(phone().currentContact, &azi);
  read(azi, {1, 1, 1});
  EXPECT_EQ(azi.history.back(), node(azi, 26));
  // Handing the carbon goal lists the objective and the solar research above it; those two have no giver.
  EXPECT_EQ(challengeIds(), (std::vector<int>{goalAfrica, goalSolar, goalCarbonNegative, goalDonations}));
  for (const auto& record : state().scenario.challenges)
    EXPECT_EQ(record->giver, record->id == goalCarbonNegative || record->id == goalDonations ? &azi : nullptr) << record->id;

  // Not listed before his date; at it, listed with his greeting.
  EXPECT_FALSE(scammer.active);
  deliverAt(at(2016, 7, 2, 10) - 1);
  EXPECT_FALSE(scammer.active);
  deliverAt(at(2016, 7, 2, 10));
  EXPECT_TRUE(scammer.active);
  EXPECT_EQ(scammer.history, std::vector<PhoneMessage*>{node(scammer, 1)});
  EXPECT_EQ(phone().screen, screenContacts);
}

TEST_F(PhoneStories, AfricaEveryWayOutOfTheScamEndsAtTheFarewell) {
  struct Case {
    const char* name;
    size_t share, nameOption;
    std::vector<size_t> outcome;  // the choices after the scammer is unmasked
    double paid;
    bool arrested;
  } cases[] = {
      {"takes the first offer", 0, 0, {0}, 3000, false},
      {"haggles, then takes the second offer", 3, 1, {1, 0}, 15000, false},
      {"takes his last cent", 1, 3, {1, 1, 0}, 62400, false},
      {"reports him", 2, 2, {1, 1, 1}, 0, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    start(regionAfrica);
    PhoneContact& scammer = contact(1);
    deliverAt(at(2016, 7, 2, 10));
    const size_t news = state().feed.news.size();
    const double cash = state().finance.usd;
    // Eleven choices up to his offer of shares, the share, the choice after it when haggled, the name,
    // eight choices to his unmasking, then the outcome.
    std::vector<size_t> picks(11, 0);
    picks.push_back(test.share);
    if (test.share != 0) picks.push_back(0);
    picks.push_back(test.nameOption);
    picks.insert(picks.end(), 8, 0);
    picks.insert(picks.end(), test.outcome.begin(), test.outcome.end());
    read(scammer, picks);
    EXPECT_EQ(scammer.history.back(), node(scammer, 55));
    EXPECT_EQ(state().finance.usd, cash + test.paid);
    EXPECT_TRUE(state().scenario.challenges.empty());
    ASSERT_EQ(state().feed.news.size(), news + (test.arrested ? 1 : 0));
    if (test.arrested) {
      EXPECT_EQ(state().feed.news.back().title, "Internet scammer arrested");
      EXPECT_EQ(state().feed.news.back().image, "phone/boris");
    }
  }
  // The founder's-name option shows the founder's name.
  EXPECT_EQ(node(contact(1), 34)->text, state().findFounder()->name);
}

TEST_F(PhoneStories, MiddleEastTheFatherPaysAndTheDoctorFreezesHisThread) {
  start(regionMiddleEast);
  PhoneContact& father = contact(0);
  PhoneContact& doctor = contact(1);
  const double cash = state().finance.usd;
  read(father);
  EXPECT_EQ(father.history.back(), node(father, 26));
  EXPECT_EQ(state().finance.usd, cash + 250000);
  EXPECT_TRUE(handedOut(57));
  EXPECT_EQ(doctor.active, false);

  // A finished father sees no change at the doctor's call; both goals are marked.
  deliverAt(at(2015, 6, 2, 7));
  EXPECT_TRUE(doctor.active);
  EXPECT_EQ(doctor.history, std::vector<PhoneMessage*>{node(doctor, 1)});
  EXPECT_EQ(father.history.back(), node(father, 26));
  EXPECT_EQ(state().scenario.challengeCompleted.count(goalHeir), 1u);
  EXPECT_EQ(state().scenario.challengeCompleted.count(goalProfitable), 1u);
  read(doctor);
  EXPECT_EQ(doctor.history.back(), node(doctor, 37));
  EXPECT_TRUE(handedOut(53));
}

TEST_F(PhoneStories, MiddleEastAFatherNotReadByTheDoctorsCallNeverPays) {
  start(regionMiddleEast);
  PhoneContact& father = contact(0);
  openConversation(father);
  // Greeted back, then the game runs on to the doctor's call before the father writes again.
  const SDL_Point p = locate(node(father, 2));
  ASSERT_NE(p.y, -1);
  phonePointer(p, 1);
  deliverAt(at(2015, 6, 2, 7));
  EXPECT_TRUE(node(father, 2)->replies.empty());
  EXPECT_EQ(father.getNumberOfUnreadMessages(), 0);
  EXPECT_TRUE(father.events.empty());
  EXPECT_EQ(state().scenario.challengeCompleted.count(goalHeir), 1u);
  EXPECT_EQ(state().scenario.challengeCompleted.count(goalProfitable), 1u);
  openConversation(father);
  for (int i = 0; i < 50; i++) frame(kNowhere, 0.05f);
  EXPECT_EQ(father.history.back(), node(father, 2));
  EXPECT_FALSE(node(father, 22)->wasShown);  // the 250000 never comes
  EXPECT_FALSE(handedOut(57));
}

TEST_F(PhoneStories, AsiaTheDealChosenDecidesTheMoneyAndTheExchangeGoal) {
  struct Case {
    size_t option;
    double paid;
    int goal;
  } cases[] = {{0, 90000, 75}, {1, 50000, 74}, {2, 20000, 73}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.goal);
    start(regionAsia);
    ASSERT_EQ(state().scenario.contacts.size(), 1u);
    PhoneContact& chao = contact(0);
    const double cash = state().finance.usd;
    std::vector<size_t> picks(17, 0);
    picks.push_back(test.option);
    read(chao, picks);
    EXPECT_EQ(chao.history.back(), node(chao, 48));
    EXPECT_EQ(state().finance.usd, cash + test.paid);
    // Exactly one of the three deals' goals.
    EXPECT_TRUE(handedOut(test.goal));
    EXPECT_EQ(handedOut(73) + handedOut(74) + handedOut(75), 1);
  }
}

TEST_F(PhoneStories, AustraliaSandrasThreadEndsOnTheSamplesGoal) {
  start(regionAustralasia);
  ASSERT_EQ(state().scenario.contacts.size(), 1u);
  PhoneContact& sandra = contact(0);
  EXPECT_EQ(sandra.getNumberOfUnreadMessages(), 1);
  read(sandra);
  EXPECT_EQ(sandra.history.back(), sandra.all.back().get());
  EXPECT_EQ(sandra.history.back()->type, msgChallenge);
  EXPECT_TRUE(handedOut(86));
  for (int i = 0; i < 60; i++) frame(kNowhere, 0.05f);
  EXPECT_EQ(sandra.history.back(), sandra.all.back().get());
}

TEST_F(PhoneStories, AGameSavedMidThreadLoadsAndSavesToTheSameBytes) {
  for (int region : {regionMiddleEast, regionAsia, regionAfrica, regionAustralasia}) {
    SCOPED_TRACE(region);
    start(region);
    PhoneContact& first = contact(0);
    // Two choices into the first thread: the rest waits, and a later contact's thread is still scheduled.
    read(first, {}, 2);
    const size_t shown = first.history.size();
    world->saveSlot = 1;
    ASSERT_TRUE(world->save(false));
    const std::string saved = bytesOf(getSavePath(1));
    ASSERT_FALSE(saved.empty());
    auto loaded = std::make_unique<World>(20103u);
    loaded->camera = camera.get();
    loaded->init(assets.get(), nullptr);
    loaded->load(1, nullptr);
    ASSERT_EQ(loaded->globalState.loadError, "");
    world = std::move(loaded);
    EXPECT_EQ(contact(0).history.size(), shown);
    const bool twoContacts = region == regionAfrica || region == regionMiddleEast;
    ASSERT_EQ(state().scenario.contacts.size(), twoContacts ? 2u : 1u);
    if (twoContacts) {
      EXPECT_EQ(contact(1).events.size(), 1u);
    }
    ASSERT_TRUE(world->save(false));
    EXPECT_TRUE(bytesOf(getSavePath(1)) == saved) << "save -> load -> save changed the file";
  }
}

}  // namespace
