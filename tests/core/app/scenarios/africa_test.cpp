// The Africa scenario played from the selection screen through pushed events only: the friend's thread that hands
// the carbon and community goals, the goals window's Africa panel and a donation made on it; in the long run's legs
// the solar research, the banker's money, Ether ASICs powered by panels, the Ether sold and donated to the win.
// Shots go to <build>/screen-shots/africa_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "core/menu/AchievementManager.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/coins/CoinMarket.h"
#include "objects/company/GlobalState.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"
#include "objects/story/Region.h"
#include "objects/facility/FacilityStats.h"
#include "objects/windows/SettingsUI.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace africa_run {

using namespace story_phone_hands;

constexpr double kStartCash = 10000;
constexpr double kFirstDonation = 2500;

class AfricaRun : public PlayThroughRig {
protected:
  PhoneContact& azi() { return *world().globalState.scenario.contacts.at(0); }
  bool runs(int type) { return challengeRuns(*this, type); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  ScenarioPlanTable openingPlan() {
    return {
        {"Start Africa from the selection screen",
         [this] {
           useSteppedClock(40);
           frames(3);
           setFastTyping(*this);
           startRegion(*this, regionAfrica);
         },
         [this] { return world().isPhoneShown() && phone().currentContact == &azi() && world().globalState.getLocalCash() == kStartCash; },
         ""},
        {"Answer Azi's thread: the carbon goal and the community goal",
         [this] { EXPECT_EQ(readToTheEnd(*this, azi()), 9); },
         [this] {
           return runs(goalCarbonNegative) && runs(goalDonations) && runs(goalAfrica) && runs(goalSolar) &&
                  world().globalState.isSkillInScenario(techSolarBasic) && world().globalState.isSkillInScenario(skillPhyBasic);
         },
         "africa_01_azi"},
        {"The goals window: the Africa panel, both objectives incomplete",
         [this] {
           closePhone();
           ASSERT_TRUE(hands::openGoals(*this));
         },
         [this] {
           return goals().isOpen() && goals().shownBody == goalsBodyAfrica &&
                  goals().shownStatus == std::vector<std::string>{"incomplete", "incomplete"};
         },
         "africa_02_goals"},
        {"Donate from the panel: the amount typed in its field, then Donate",
         [this] { ASSERT_TRUE(hands::donate(*this, kFirstDonation)); },
         [this] {
           return world().globalState.finance.donationsUSD == kFirstDonation &&
                  world().globalState.getLocalCash() == kStartCash - kFirstDonation && goals().enteredAmount == 0;
         },
         "africa_03_donated"},
    };
  }
};

// The rest of the story as far as the run goes: a physicist, a workstation in the hut, the solar research, the
// panels on the ground and the power balance below zero.
class AfricaFullRun : public AfricaRun {
protected:
  static constexpr int kPanels = 6;
  Facility& room() { return *world().globalState.getCurrentFacility(); }
  const Object* type(const char* key) { return world().registry.get(key); }
  // The banker's 62318 dollars, credited rounded up to a whole hundred.
  static constexpr double kBankersLastCent = 62400;
  PhoneContact& banker() { return *world().globalState.scenario.contacts.at(1); }
  double cashBeforeBanker = 0;
  Person* physicist = nullptr;
  Item* desk = nullptr;
  hands::PhoneTally paidTally;

  // Top speed paying the bills (hands::runPayingBills); a phone the last frame left open (an alert) is closed once
  // the condition holds, so that the windows can be used next.
  bool playPayingBills(const std::function<bool()>& done, int maxFrames) {
    const bool reached = hands::runPayingBills(*this, done, maxFrames, &paidTally);
    if (reached && world().isPhoneShown()) closePhone();
    return reached;
  }

  // The parts of a PC bought, built in the garage and the PC put on the desk, as the first month's play-through
  // builds one but placed on the workstation instead of the floor.
  void buildPcOntoDesk() {
    hands::pause(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    // The shop shows the tab of the last purchase (the desk's); the components tab is chosen again.
    Item* pc = nullptr;
    ASSERT_NO_FATAL_FAILURE(buildPcIntoHand(pc));
    ASSERT_TRUE(hands::placeHeldInto(*this, *desk, hands::HeldAim::liftedTiles)) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
  }

  ScenarioPlanTable solarPlan() {
    return {
        {"Hire a physicist from the open candidates",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           const std::vector<Person*> hired = hands::hire(*this, {skillPhyBasic}, 1);
           ASSERT_EQ(hired.size(), 1u) << world().mouseHints.message;
           physicist = hired.front();
         },
         nullptr,
         ""},
        {"A standard workstation bought and placed in the hut",
         [this] {
           ASSERT_TRUE(hands::buy(*this, {{type("deskred"), 1}}));
           desk = hands::placeFromGarage(*this, room(), *type("deskred"));
           ASSERT_NE(desk, nullptr) << world().mouseHints.message;
           ASSERT_TRUE(playPayingBills([this] { return !awaitsSetUp(room(), *desk); }, 600));
         },
         nullptr,
         ""},
        {"A PC bought in parts, built in the garage and put on the workstation",
         [this] { ASSERT_NO_FATAL_FAILURE(buildPcOntoDesk()); },
         [this] { return desk->contents.size() == 1; },
         "africa_04_workstation"},
        {"The PC started up from the desk's menu and its system installed from the facility window",
         [this] {
           ASSERT_TRUE(playPayingBills([this] { return !awaitsSetUp(room(), *desk->contents.front()); }, 600));
           hands::pause(*this);
           ASSERT_TRUE(openMenuOf(*desk));
           ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
           frames(1);
           if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
           moveTo(kNowhere);
           ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
           std::string messages;
           ASSERT_TRUE(hands::installOSOnAll(*this, false, &messages)) << messages;
           hands::closeFacilityWindow(*this);
         },
         [this] { return desk->contents.front()->getPowered() != 0; },
         ""},
        {"The physicist researches solar panels",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, *physicist, techSolarBasic)); },
         nullptr,
         ""},
        {"Run until solar panels are discovered: 'Research solar panel technology' ends, the panels come to the shop",
         [this] {
           ASSERT_TRUE(playPayingBills([this] { return !runs(goalSolar); }, 8000))
               << "not discovered by " << today().asString() << ", progress "
               << world().globalState.getCompanyTechProgress(techSolarBasic) << ", " << physicist->error;
         },
         [this] { return world().globalState.companyHasTech(techSolarBasic) && runs(goalAfrica); },
         "africa_05_solar"},
        {"Buy solar panels and place them on the ground around the hut",
         [this] {
           ASSERT_TRUE(hands::buy(*this, {{type("solar0"), kPanels}}));
           for (int i = 0; i < kPanels; i++) ASSERT_NE(hands::placeFromGarage(*this, room(), *type("solar0")), nullptr) << i;
         },
         nullptr,
         "africa_06_panels"},
        {"Save from the pause menu and continue the slot from the main menu",
         [this] {
           frames(2);
           ASSERT_TRUE(hands::saveAndContinue(*this));
         },
         [this] { return runs(goalAfrica) && world().globalState.companyHasTech(techSolarBasic); },
         ""},
        {"Run until the power balance is below zero: carbon negative",
         [this] {
           ASSERT_TRUE(playPayingBills([this] { return isCarbonNegative(world().globalState); }, 8000))
               << "still " << world().globalState.getCurrentPowerBill() + world().globalState.finance.totalPower << " on "
               << today().asString();
         },
         nullptr,
         ""},
        {"The goals window: carbon negative satisfactory, the community still incomplete",
         [this] {
           ASSERT_TRUE(hands::openGoals(*this));
           moveTo(kNowhere);
         },
         [this] { return goals().shownStatus == std::vector<std::string>{"satisfactory", "incomplete"}; },
         "africa_07_carbon_negative"},
        {"Run to the banker's first message (2016-07-02)",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           ASSERT_TRUE(playPayingBills([this] { return banker().active; }, 4000)) << today().asString();
         },
         [this] { return today().month() == 7 && today().day() == 2 && world().globalState.scenario.contacts.size() == 2; },
         ""},
        {"Answer the banker: unmask him, refuse twice, take his last cent",
         [this] {
           cashBeforeBanker = world().globalState.getLocalCash();
           ASSERT_TRUE(hands::openConversation(*this, banker()));
           // The refusals (options 59 and 64) and the last offer taken (66).
           answerPreferring(*this, banker(), {banker().all.at(58).get(), banker().all.at(63).get(), banker().all.at(65).get()});
         },
         [this] {
           return world().globalState.getLocalCash() == cashBeforeBanker + kBankersLastCent && banker().all.at(67)->wasShown &&
                  !playerToAnswer(banker());
         },
         "africa_08_banker"},
        {"Keep the banker's money for the mining hardware: the community still far from the target",
         [this] {
           closePhone();
           ASSERT_TRUE(hands::openGoals(*this));
           moveTo(kNowhere);
         },
         [this] {
           return world().globalState.finance.donationsUSD == kFirstDonation &&
                  goals().shownStatus == std::vector<std::string>{"satisfactory", "incomplete"};
         },
         "africa_09_banker_money_kept"},
    };
  }
};

// The mining that pays for the community: Ether ASICs in the hut from the day the shop sells them, panels on the
// ground to keep the power balance below zero, the Ether kept until its price has risen, then sold and donated.
// Each leg of the long run continues the save the leg before it kept.
class AfricaLegs : public AfricaFullRun {
protected:
  static constexpr int kAsics = 2;
  // Two ASICs draw 2 x 6 kW / 0.94 = 12.8 kW; with the six panels of the first leg, 40 panels give 16 kW.
  static constexpr int kMorePanels = 34;
  static constexpr const char* kAsicKey = "asic-ETH-3";
  // The hut is the 5 x 5 tiles at the grid's corner, its door at (0, 2); the ASICs stand in an enclosed cabinet
  // (half the dust: the hut's wooden floor wears a bare ASIC out within a year) in its free corner, its air side
  // free. The panels (3 x 2 tiles) stand in rows from the left edge, each row below an aisle, and the last column
  // of the grid links the aisles (panels packed edge to edge leave the founder no way to set them up).
  static constexpr std::pair<int, int> kRackTile{3, 4};
  static constexpr int kPanelRows[] = {7, 10, 13, 16};
  // The Ether is sold once it is worth this much more than the gap between the donations and the target (the
  // market pays a few percent below its price).
  static constexpr double kMargin = 1.15;

  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::vector<std::pair<std::string, std::string>> previous{
        {"DISABLED_EtherAsics", "SolarAndTheBanker"}, {"DISABLED_MiningToTheTarget", "EtherAsics"}, {"DISABLED_TheWin", "MiningToTheTarget"}};
    for (const auto& [leg, before] : previous)
      if (name == leg) {
        ASSERT_NO_FATAL_FAILURE(restoreKeptSave(before));
      }
    AfricaFullRun::SetUp();
    useAchievementStore();
  }

  Coin& ether() { return *world().globalState.coinMarket.getCoin("ETH"); }
  double gapUSD() { return world().globalState.getCurrentDonationTargetUSD() - world().globalState.finance.donationsUSD; }
  double etherWorthUSD() { return ether().wallet * ether().getPrice(world().globalState.datum); }
  // Every item of the room, its floor items and what they hold.
  void eachItem(const std::function<bool(Item&)>& visit) { hands::eachItem(room(), visit); }
  std::vector<Item*> asics() {
    std::vector<Item*> found;
    eachItem([&](Item& item) {
      if (item.type() && item.type()->subtype == stASIC) found.push_back(&item);
      return true;
    });
    return found;
  }
  int panels() {
    int n = 0;
    eachItem([&](Item& item) {
      n += item.type() == type("solar0");
      return true;
    });
    return n;
  }
  double etherRateTH() { return world().globalState.getTotalPlayerHR("ETH"); }
  // The part of the view right of the garage's panel, clear of the hint bar and the side panel.
  static SDL_Rect viewMiddle() {
    const int right = kW - World::getUIpanelWidth();
    return {right / 2, kH / 6, right / 2 - 80, kH / 2};
  }
  bool tileInView(int x, int y) {
    const SDL_Point at = tileCentre(x, y);
    const SDL_Rect view = viewMiddle();
    return SDL_PointInRect(&at, &view);
  }
  // One drag of the view with the middle button held, by (dx, dy) pixels.
  void dragView(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_MMASK;
    e.motion.x = kW / 3;
    e.motion.y = kH / 2;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    SDL_PushEvent(&e);
    frames(1);
  }
  // Drags the view (the middle button held, as a player pans) until the tile lies in the view's middle part.
  bool showTile(int x, int y) {
    for (int turn = 0; turn < 4 && !tileInView(x, y); turn++) {
      const SDL_Rect view = viewMiddle();
      const SDL_Point at = tileCentre(x, y);
      const int dx = view.x + view.w / 2 - at.x, dy = view.y + view.h / 2 - at.y;
      dragView(dx, 0);
      // A drag that moved the tile the wrong way along an axis is undone and made the other way.
      if (std::abs(tileCentre(x, y).x - (view.x + view.w / 2)) > std::abs(dx)) dragView(-2 * dx, 0);
      dragView(0, dy);
      if (std::abs(tileCentre(x, y).y - (view.y + view.h / 2)) > std::abs(dy)) dragView(0, -2 * dy);
    }
    return tileInView(x, y);
  }

  ScenarioPlanTable asicPlan() {
    return {
        {"Continue the company from the main menu",
         [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
         [this] { return runs(goalAfrica) && isCarbonNegative(world().globalState); },
         ""},
        {"Run to the day the shop sells the Ether ASIC of the third generation (2016-07-17)",
         [this] {
           ASSERT_TRUE(playPayingBills([this] { return hands::shopTypeByKey(*this, kAsicKey) != nullptr; }, 4000))
               << today().asString();
         },
         [this] { return today().year() == 2016 && today().month() == 7; },
         ""},
        {"Buy two Ether ASICs, an enclosed cabinet for them and the panels to power them with the banker's money",
         [this] {
           const double cash = world().globalState.getLocalCash();
           ASSERT_TRUE(hands::buy(*this, {{type(kAsicKey), kAsics}, {type("rack2x1x45U"), 1}, {type("solar0"), kMorePanels}}));
           EXPECT_LT(world().globalState.getLocalCash(), cash - kAsics * 10000.0);
         },
         [this] { return hands::inGarage(*this, *type(kAsicKey)) == kAsics && hands::inGarage(*this, *type("solar0")) == kMorePanels; },
         ""},
        {"The cabinet in the hut's free corner, the ASICs into it, the panels in rows on the ground, an aisle above "
         "each row; the founder sets them up",
         [this] {
           Item* rack = hands::placeFromGarageAt(*this, *type("rack2x1x45U"), kRackTile.first, kRackTile.second);
           ASSERT_NE(rack, nullptr) << world().mouseHints.message;
           for (int i = 0; i < kAsics; i++) ASSERT_TRUE(hands::putIntoRackFromGarage(*this, *rack, *type(kAsicKey))) << i << " " << world().mouseHints.message;
           int placed = 0;
           for (int y : kPanelRows)
             for (int x = 0; x + 3 <= room().getWidth() - 1 && placed < kMorePanels; x += 3, placed++) {
               ASSERT_TRUE(showTile(x + 1, y)) << x << "," << y;
               ASSERT_NE(hands::placeFromGarageAt(*this, *type("solar0"), x, y), nullptr) << x << "," << y << " " << world().mouseHints.message;
             }
           ASSERT_TRUE(showTile(2, 2));
           ASSERT_EQ(placed, kMorePanels);
           ASSERT_TRUE(playPayingBills([this] { return !hands::awaitsAnySetUp(room()); }, 3000)) << today().asString();
         },
         [this] { return asics().size() == static_cast<size_t>(kAsics) && panels() == kPanels + kMorePanels; },
         "africa_10_asics_and_panels"},
        {"Set every ASIC to mine Ether from the facility window",
         [this] {
           hands::pause(*this);
           ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
           std::string messages;
           ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, "ETH", &messages)) << messages;
           hands::closeFacilityWindow(*this);
         },
         [this] { return etherRateTH() > kAsics * 0.003; },
         ""},
        {"A week of mining: Ether in the wallet, the power balance still below zero",
         [this] {
           const double from = world().globalState.datum;
           ASSERT_TRUE(playPayingBills([this, from] { return world().globalState.datum > from + 7 * 86400.0; }, 4000));
           for (Item* asic : asics())
             std::cout << "[africa] ASIC at " << asic->heatFromTileC << " C, dust " << asic->dustFromTile01 << ", wears out "
                       << GameTime(asic->getWearOutDate()).asString() << "\n";
         },
         [this] {
           const double runEnds = static_cast<double>(makeTime(2018, 1, 1, 0, 0, 0));
           const std::vector<Item*> miners = asics();
           return ether().wallet > 100 && isCarbonNegative(world().globalState) &&
                  std::all_of(miners.begin(), miners.end(), [&](Item* asic) { return asic->getWearOutDate() > runEnds; });
         },
         ""},
    };
  }

  ScenarioPlanTable miningPlan() {
    return {
        {"Continue the company from the main menu",
         [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
         [this] { return etherRateTH() > 0 && ether().wallet > 0; },
         ""},
        {"Mine to the new year: the goals window shows the power balance still negative",
         [this] {
           ASSERT_TRUE(playPayingBills([this] { return today().year() == 2017; }, 40000)) << today().asString();
           ASSERT_TRUE(hands::openGoals(*this));
           moveTo(kNowhere);
         },
         [this] { return goals().shownStatus == std::vector<std::string>{"satisfactory", "incomplete"}; },
         "africa_11_new_year"},
        {"Mine until the Ether held is worth more than the community still needs",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           ASSERT_TRUE(playPayingBills([this] { return etherWorthUSD() > kMargin * gapUSD(); }, 60000))
               << today().asString() << ": " << ether().wallet << " ETH worth " << etherWorthUSD() << " against " << gapUSD();
         },
         [this] { return isCarbonNegative(world().globalState) && asics().size() == static_cast<size_t>(kAsics); },
         ""},
    };
  }

  ScenarioPlanTable winPlan() {
    return {
        {"Continue the company from the main menu",
         [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
         [this] { return etherWorthUSD() > gapUSD(); },
         ""},
        {"Sell all the Ether on the coin market",
         [this] {
           hands::pause(*this);
           ASSERT_TRUE(hands::openCoinMarket(*this));
           ASSERT_TRUE(hands::sellAll(*this, "ETH"));
           hands::closeCoinMarket(*this);
         },
         [this] { return world().globalState.getLocalCash() > gapUSD(); },
         "africa_12_ether_sold"},
        {"Donate what the community still needs on the goals panel: the scenario is won",
         [this] {
           ASSERT_FALSE(achievementStore->hasAchievement("AFRICA"));
           // What is missing, rounded up to a thousand with a day's growth of the target to spare, within the cash.
           const double gift = std::min(std::floor(world().globalState.getLocalCash()), std::ceil(gapUSD() / 1000) * 1000 + 3000);
           ASSERT_TRUE(hands::donate(*this, gift)) << "cash " << world().globalState.getLocalCash() << ", gap " << gapUSD();
           ASSERT_TRUE(playPayingBills([this] { return world().pauseWindow.isVisible(); }, 400));
           // The window's zoom ends before its page is drawn.
           ASSERT_TRUE(hands::waitFor(*this, [this] { return world().pauseWindow.contentShown(); }, 120));
         },
         [this] {
           return world().globalState.scenario.scenarioCompleteTimer > 0 && achievementStore->hasAchievement("AFRICA") &&
                  world().pauseWindow.page() == PausePage::scenarioComplete;
         },
         "africa_13_won"},
    };
  }
};

TEST_F(AfricaLegs, DISABLED_SolarAndTheBanker) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : solarPlan()) plan.push_back(std::move(step));
  runPlan(*this, "africa_solar", plan);
  ASSERT_TRUE(hands::closeGoals(*this));
  if (!HasFailure()) saveExitAndKeep("SolarAndTheBanker");
}

TEST_F(AfricaLegs, DISABLED_EtherAsics) {
  runPlan(*this, "africa_asics", asicPlan());
  if (!HasFailure()) saveExitAndKeep("EtherAsics");
}

TEST_F(AfricaLegs, DISABLED_MiningToTheTarget) {
  runPlan(*this, "africa_mining", miningPlan());
  ASSERT_TRUE(hands::closeGoals(*this));
  if (!HasFailure()) saveExitAndKeep("MiningToTheTarget");
}

TEST_F(AfricaLegs, DISABLED_TheWin) { runPlan(*this, "africa_win", winPlan()); }

TEST_F(AfricaRun, AziHandsTheGoalsAndTheGoalsPanelTakesADonation) {
  runPlan(*this, "africa", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(goals().isOpen());
  // The target keeps growing: a thousandth of it is far from enough.
  EXPECT_LT(world().globalState.finance.donationsUSD, world().globalState.getCurrentDonationTargetUSD());
}

}  // namespace africa_run
