// The Latin America, Western Europe and Eastern Europe stories begun as the game screen begins them: a new game opens
// the phone on the first contact's thread, a player who holds every unlock starts each region from the drawn
// selection screen with a click on its label and reads the first thread to its end, and in Latin America the
// running game brings the detective on 2017-12-06 and his demand is paid with a click.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../phone/PhoneStoryReading.h"
#include "WorldPhoneAppsSupport.h"
#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"
#include "objects/story/Scenario.h"

namespace world_phone_story_regions {
namespace {

using phone_test::PhoneAppsRig;
using phone_test::StoryReading;

double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

class WorldStoryOnPhone : public StoryReading<PhoneAppsRig> {
protected:
  void startRegion(int region) {
    world = std::make_unique<World>(20103u);
    world->achieve = [](const std::string&) { return true; };
    world->camera = camera.get();
    world->init(assets.get(), nullptr);
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == region) {
        world->startNewScenario(*button);
        break;
      }
    state().profile.playerSecret = "Pedro";
    world->screenMode = 0;
    assets->phoneMessageTypingDelay = 0.1f;
  }
  std::vector<int> handedOut(const PhoneContact& giver) {
    std::vector<int> ids;
    for (const auto& record : state().scenario.challenges)
      if (record->giver == &giver) ids.push_back(record->id);
    return ids;
  }
};

TEST_F(WorldStoryOnPhone, TheDoctorHandsOutGoingLegal) {
  startRegion(regionLatinAmerica);
  ASSERT_EQ(phone().currentContact, &contact(0));
  read(contact(0), prefer({}));
  EXPECT_EQ(lastNode(contact(0)), 36);
  EXPECT_EQ(handedOut(contact(0)), std::vector<int>{34});
}

// A player who holds every unlock starts each region from the drawn selection screen with a click on its label,
// and reads the first thread on the phone the world opens; in Latin America the running game brings the
// detective on 2017-12-06 and his demand is paid with a click.
class NewUserStory : public WorldStoryOnPhone {
protected:
  // The game screen's new-game selection over a world in mode 1, as the game screen wires it.
  void startFromSelection(int region) {
    world = std::make_unique<World>(20104u);
    world->achieve = [](const std::string&) { return true; };
    world->achievementQueries.holds = [](const std::string&) { return true; };
    world->camera = camera.get();
    world->init(assets.get(), nullptr);
    world->globalState.reset();
    world->screenMode = 1;
    world->saveSlot = 1;
    assets->phoneMessageTypingDelay = 0.1f;
    selector = std::make_unique<ScenarioSelector>();
    selector->init(assets.get(), world->achievementQueries, nullptr);
    selector->onStart = [this](const ScenarioButton& scenario, const std::set<int>& founderSkills) {
      world->startNewScenario(scenario, founderSkills);
      world->screenMode = 0;
    };
    world->scenarioScreen = selector.get();
    ScenarioButton* wanted = nullptr;
    for (auto& button : selector->scenarios.buttons)
      if (button->region.id == region && !wanted) wanted = button.get();
    ASSERT_NE(wanted, nullptr);
    ASSERT_TRUE(wanted->unlocked);
    selector->draw(camera.get(), kFrame, kNowhere, false);
    ASSERT_GT(wanted->box.w, 0) << "the label was not drawn";
    const SDL_Point label{wanted->box.x + wanted->box.w / 2, wanted->box.y + wanted->box.h / 2};
    selector->draw(camera.get(), kFrame, label, false);
    world->onMouseAction(label, 0);
    world->onMouseAction(label, 1);
    ASSERT_EQ(world->screenMode, 0) << "the click did not start the game";
    ASSERT_EQ(state().scenario.region.id, region);
    world->scenarioScreen = nullptr;
    state().profile.playerSecret = "Pedro";  // what the player types into the secret entry
  }
  void TearDown() override {
    if (world) world->scenarioScreen = nullptr;
    selector.reset();
    WorldStoryOnPhone::TearDown();
  }
  std::unique_ptr<ScenarioSelector> selector;
};

TEST_F(NewUserStory, EachRegionStartsFromTheSelectionScreenAndItsFirstThreadReadsToTheEnd) {
  struct Case {
    int region;
    int lastNode;
    int challenge;
  } cases[] = {{regionLatinAmerica, 36, 34}, {regionWestEurope, 44, 43}, {regionEastEurope, 34, 63}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.region);
    startFromSelection(test.region);
    ASSERT_TRUE(phone().isVisible());
    ASSERT_EQ(phone().currentContact, &contact(0));
    read(contact(0), prefer({}));
    EXPECT_EQ(lastNode(contact(0)), test.lastNode);
    EXPECT_TRUE(listed(test.challenge));
  }
}

TEST_F(NewUserStory, InLatinAmericaTheDetectiveWritesOnDecemberSixthAndIsPaid) {
  startFromSelection(regionLatinAmerica);
  PhoneContact& detective = contact(1);
  state().finance.usd = 1e6;
  state().finance.lastMonthPaid = true;
  // The clock runs up to the morning of December 6th at full speed; he writes once it is past 10:00.
  state().datum = at(2017, 12, 6, 9);
  world->onButtonSpeed(4);
  for (int i = 0; i < 400 && !detective.active; i++) {
    world->update(kFrame);
    world->onButtonSpeed(4);
  }
  ASSERT_TRUE(detective.active);
  EXPECT_GT(state().datum, at(2017, 12, 6, 10));
  EXPECT_LT(state().datum, at(2017, 12, 6, 11));
  world->onButtonSpeed(0);
  const double cash = state().getLocalCash();
  read(detective, prefer({}));
  EXPECT_NEAR(cash - state().getLocalCash(), state().getLocalAmount(50000), 0.011);
  EXPECT_EQ(state().scenario.ramirezPaidYear, 2017);
  ASSERT_EQ(detective.events.size(), 1u);
  EXPECT_EQ(detective.events[0].datum, at(2018, 12, 6, 10));
}

}  // namespace
}  // namespace world_phone_story_regions
