// The Asia scenario played through pushed SDL events only: the partner's deal on the phone, the exchange's
// funds deposited from the goals window, and on the long road (in legs, each continuing the save the one before
// kept) the web application researched, the database and web server workloads mined, customer support staffed,
// the exchange earning, the market-share objective, and the support desk grown to its half of the market.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/scenarios/AsauHands.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/Coin.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

namespace asia_scenario_test {

// The challenge types of the exchange story, as the goals list shows them.
enum AsiaGoal : int {
  asiaDealLargest = 75,
  asiaLaunch = 76,
  asiaWebApp = 77,
  asiaDatabase = 78,
  asiaWebServer = 79,
  asiaDeposit = 80,
  asiaSupport = 81,
  asiaObjective = 82,
  asiaHalfMarket = 83,
};

// The saves the legs of the long run keep, and which leg continues which.
const char* const kAsiaLaunchSave = "asia_launch";
const char* const kAsiaSupportSave = "asia_support";
const char* const kAsiaMobileSave = "asia_mobile";
struct AsiaLeg {
  const char* test;
  const char* continues;
};
const AsiaLeg kAsiaLegs[] = {
    {"DISABLED_MobileApp", kAsiaLaunchSave},
    {"DISABLED_Support", kAsiaMobileSave},
};

// The share the objective asks for, and the market the exchange's parts reach at their full size.
constexpr double kAsiaHalfMarket = 0.5;
constexpr double kAsiaFullPart = 0.95;
// Employees doing support for the full part; the fewest for half the market is the next whole person.
constexpr double kAsiaSupportForFullPart = 30;
const int kAsiaSupportStaff = static_cast<int>(std::ceil(kAsiaHalfMarket * kAsiaSupportForFullPart / kAsiaFullPart));

class AsiaScenario : public PlayThroughRig {
protected:
  // A leg of the long run starts on the save the leg before it kept, as the same player on the same machine.
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const AsiaLeg& leg : kAsiaLegs)
      if (test == leg.test) restoreKeptSave(leg.continues);
    PlayThroughRig::SetUp();
  }

  PhoneContact& chao() { return *company().scenario.contacts.front(); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  // The main menu: the phone's typing set to instant in the gameplay settings, "Play", and Asia on the map (a
  // player who has earned its unlock). The phone stays open on the partner's first message.
  void startAsia() {
    ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionAsia));
  }

  // Answers the partner's first thread with the first reply each time: the largest deal comes first.
  void takeTheLargestDeal() {
    cashBeforeDeal = cash();
    ASSERT_TRUE(world().isPhoneShown());
    ASSERT_EQ(phone().currentContact, &chao());
    answerConversation(chao());
    for (int i = 0; i < 200 && contactTyping(chao()); i++) frames(1);
    ASSERT_FALSE(playerToAnswer(chao()));
    shot("asia_02_deal");
    ASSERT_NO_FATAL_FAILURE(closePhone());
  }

  void openGoals() { ASSERT_TRUE(hands::openGoals(*this)); }
  void depositFiat(double amount) { ASSERT_TRUE(hands::depositFiat(*this, amount)) << world().mouseHints.message; }
  void closeGoals() { ASSERT_TRUE(hands::closeGoals(*this)); }

  // The opening: the deal and the first goal of the exchange (its liquidity) completed.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start Asia from the selection screen", [this] { startAsia(); },
         [this] { return company().scenario.region.id == regionAsia && world().isPhoneShown() && chao().name == "Chao"; },
         "asia_01_start"},
        {"Answer Chao, taking the largest deal ($90000 for a 60% share)", [this] { takeTheLargestDeal(); },
         [this] {
           return running(asiaDealLargest) && running(asiaLaunch) && running(asiaWebApp) && running(asiaDatabase) &&
                  running(asiaWebServer) && running(asiaDeposit) && running(asiaSupport) &&
                  company().finance.exchangeWeiCut == 0.6 && cash() == cashBeforeDeal + 90000;
         },
         ""},
        {"Open the goals window: the exchange panel asks for funds", [this] { openGoals(); },
         [this] { return goals().shownBody == goalsBodyExchange && goals().depositButtonText == "Deposit funds"; },
         "asia_03_goals_exchange"},
        {"Deposit $50000 of the cash into the exchange",
         [this] { depositFiat(50000); },
         [this] {
           return company().finance.exchangeDepositUSD == 50000 && cash() == cashBeforeDeal + 40000 && goals().portfolioEdit;
         },
         "asia_04_deposited"},
        {"Close the window and let the game run: the liquidity goal ends",
         [this] {
           closeGoals();
           runUntil([this] { return !running(asiaDeposit); }, 200);
           key(SDLK_SPACE);
         },
         [this] { return !running(asiaDeposit) && running(asiaLaunch); }, "asia_05_funds_goal_done"},
    };
  }

  // --- the long road ---
  Facility* room() { return company().getCurrentFacility(); }
  Person& founder() { return *company().buildings.founder; }
  // The workstation of the room and the PC on it (null when there is none yet).
  Item* desk() {
    for (Item* item : room()->items)
      if (item->type() && item->type()->subtype == stDesk) return item;
    return nullptr;
  }
  Item* deskPc() {
    Item* d = desk();
    if (!d) return nullptr;
    for (Item* child : d->contents)
      if (child->type() && child->type()->type == itCaseFrame) return child;
    return nullptr;
  }
  Item* part(int itemType) {
    Item* pc = deskPc();
    if (!pc) return nullptr;
    Item* found = nullptr;
    pc->recursiveIterate([&found, itemType](Item& item) {
      if (!found && item.type() && item.type()->type == itemType) found = &item;
      return true;
    });
    return found;
  }
  bool pcWorks() {
    Item* pc = deskPc();
    if (!pc || pc->getPowered() == 0) return false;
    Item* drive = part(itHDD);
    return drive && drive->customData["os"] == "LinuxOS" && !drive->backlog.get(jobInstallLinux);
  }

  void buyAndPlaceDesk() {
    asau_hands::pause(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    ASSERT_NO_FATAL_FAILURE(asau_hands::buyFromShop(*this, topTabFurniture, "desk"));
    ASSERT_NE(asau_hands::placeFromGarage(*this, *room(), topTabFurniture, "desk"), nullptr) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    ASSERT_TRUE(runUntil([this] { return !awaitsSetUp(*room(), *desk()); }, 600)) << "the desk is never set up";
  }
  void pcOntoDesk() {
    Item* pc = asau_hands::buyBuildPcOntoDesk(*this, *room(), *desk());
    ASSERT_NE(pc, nullptr) << world().mouseHints.message;
    ASSERT_EQ(deskPc(), pc);
    ASSERT_NO_FATAL_FAILURE(asau_hands::startAndInstall(*this, *room(), *desk(), *pc, asau_hands::kManualLinux));
  }
  // Chao calls once the exchange earns; the phone opens on him by itself.
  void runUntilTheExchangeEarns() {
    ASSERT_TRUE(asau_hands::runPayingBills(*this, [this] { return !running(asiaLaunch); }, 20000))
        << "the exchange never earns; share " << company().getMarketShare().total;
    for (int i = 0; i < 100 && !(world().isPhoneShown() && phone().openProgress == 0); i++) frames(1);
    ASSERT_TRUE(world().isPhoneShown());
    ASSERT_EQ(phone().currentContact, &chao());
  }
  void answerChaosSecondCall() {
    answerConversation(chao());
    for (int i = 0; i < 200 && contactTyping(chao()); i++) frames(1);
    shot("asia_10_second_call");
    ASSERT_NO_FATAL_FAILURE(closePhone());
    // The objective is handed at the next running frame.
    asau_hands::runPayingBills(*this, [this] { return running(asiaObjective); }, 20);
    key(SDLK_SPACE);
  }
  void saveAndContinue() {
    asau_hands::pause(*this);
    savedAt = company().datum;
    ASSERT_NO_FATAL_FAILURE(saveExitAndContinue());
  }
  void lowerTheFee() { ASSERT_TRUE(hands::setExchangeFee(*this, 1)); }

  // From the opening's end to the market-share objective: the workstation, the web application, the workloads,
  // customer support, the exchange earning, the partner's second call; saved and continued; the fee lowered.
  ScenarioPlanTable launchPlan() {
    return {
        {"Buy a desk and place it in the room", [this] { buyAndPlaceDesk(); }, [this] { return desk() != nullptr; }, ""},
        {"Buy and build a PC, put it onto the desk, start it and install Linux", [this] { pcOntoDesk(); },
         [this] { return pcWorks(); }, "asia_06_workstation"},
        {"Set Mei Mei's research target to the website", [this] {
           ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techWebsiteBasic)); },
         [this] { return founder().currentResearch == techWebsiteBasic; }, ""},
        {"Run until the website is developed: the database and web server workloads come to the market",
         [this] { asau_hands::runPayingBills(*this, [this] { return company().companyHasTech(techWebsiteBasic); }, 20000); },
         [this] {
           return !running(asiaWebApp) && company().coinMarket.getCoinByNick("DBsim") &&
                  company().coinMarket.getCoinByNick("WEBsim");
         },
         "asia_07_website"},
        {"Dedicate the PC's drive to the databases and its processor to the web server",
         [this] {
           asau_hands::runPayingBills(*this, [this] { return company().coinMarket.getCoinByNick("WEBsim")->active; }, 200);
           ASSERT_NO_FATAL_FAILURE(asau_hands::setTarget(*this, *desk(), *part(itHDD), "Database server"));
           ASSERT_NO_FATAL_FAILURE(asau_hands::setTarget(*this, *desk(), *part(itCPU), "Web server"));
           asau_hands::runPayingBills(*this, [this] { return !running(asiaDatabase) && !running(asiaWebServer); }, 20);
           key(SDLK_SPACE);
         },
         [this] { return !running(asiaDatabase) && !running(asiaWebServer); }, ""},
        {"Set her research target to customer support", [this] { ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techSupport)); },
         [this] { return founder().currentResearch == techSupport; }, ""},
        {"Run until the exchange earns: the launch goal ends and Chao calls", [this] { runUntilTheExchangeEarns(); },
         [this] { return !running(asiaSupport) && !running(asiaLaunch); }, "asia_09_chao_calls"},
        {"Answer Chao: the 50% market share objective", [this] { answerChaosSecondCall(); },
         [this] { return running(asiaObjective) && running(asiaHalfMarket); }, ""},
        {"Save and exit from the pause menu, continue from the main menu", [this] { saveAndContinue(); },
         [this] {
           return company().scenario.region.id == regionAsia && running(asiaObjective) &&
                  company().finance.exchangeDepositUSD == 50000 && pcWorks() && founder().currentResearch == techSupport;
         },
         ""},
        {"Lower the transaction fee to 1% in the goals window", [this] { lowerTheFee(); },
         [this] { return company().finance.conversionFee == 0.01; }, "asia_11_fee_lowered"},
        {"Close the window and run a month: the exchange earns", [this] {
           closeGoals();
           cashBeforeMonth = cash();
           const double until = company().datum + 30 * 86400.0;
           asau_hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 6000);
           key(SDLK_SPACE);
         },
         [this] { return running(asiaObjective) && company().getMarketShare().total > 0; }, ""},
        {"Open the goals window: the market share and what limits it", [this] { openGoals(); },
         [this] { return goals().shownBody == goalsBodyExchange; }, "asia_12_market_share"},
        {"Close it, save and exit from the pause menu: the save is kept for the next leg",
         [this] {
           closeGoals();
           ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(kAsiaLaunchSave));
         },
         [this] { return main->current == &main->menu && std::filesystem::exists(keptSavePath(kAsiaLaunchSave)); }, ""},
    };
  }

  // --- the support leg ---
  int supportStaff() {
    int count = 0;
    for (Person* person : hands::employees(*this)) count += person->currentResearch == techSupport;
    return count;
  }
  // More than five people need someone with basic management (one manager leads up to ten more); then anyone
  // the job market lists, search after search, until the company has enough people for the support desk.
  void hireTheSupportDesk() {
    ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
    for (int search = 0; search < 8; search++) {
      const int missing = kAsiaSupportStaff - static_cast<int>(hands::employees(*this).size());
      if (missing <= 0) break;
      hands::hire(*this, {}, missing);
    }
    ASSERT_GE(static_cast<int>(hands::employees(*this).size()), kAsiaSupportStaff) << world().mouseHints.message;
  }
  // The employees list's "Set research for all listed employees", customer support chosen.
  void everyoneToSupport() {
    ASSERT_TRUE(hands::openEmployees(*this));
    const std::string notice = hands::setResearchForAllListed(*this, techSupport);
    if (hands::skillWindow(*this).isOpen()) key(SDLK_ESCAPE);
    if (hands::hiringWindow(*this).isVisible()) key(SDLK_ESCAPE);
    moveTo(kNowhere);
    ASSERT_GE(supportStaff(), kAsiaSupportStaff) << notice;
  }
  void runAMonthPayingWages() {
    cashBeforeMonth = cash();
    const double until = company().datum + 30 * 86400.0;
    ASSERT_TRUE(asau_hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 6000));
    key(SDLK_SPACE);
  }

  // From the mobile application leg's save: the support desk staffed to its half of the market (the wages
  // start only now, when nothing else is left that the company can reach), a month of wages paid.
  ScenarioPlanTable supportPlan() {
    return {
        {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
         [this] {
           return company().scenario.region.id == regionAsia && running(asiaObjective) &&
                  company().finance.conversionFee == 0.01 && company().companyHasTech(techMobileApp) && pcWorks();
         },
         ""},
        {"Hire a manager, then people from the job market until the company has enough for support",
         [this] { hireTheSupportDesk(); },
         [this] { return static_cast<int>(hands::employees(*this).size()) >= kAsiaSupportStaff; }, "asia_14_hired"},
        {"Set everyone's research target to customer support from the employees list", [this] { everyoneToSupport(); },
         [this] { return supportStaff() >= kAsiaSupportStaff && company().getMarketShare().support >= kAsiaHalfMarket; }, ""},
        {"Run a month paying the bills: the wages are paid and the exchange still earns", [this] { runAMonthPayingWages(); },
         [this] { return running(asiaObjective) && company().finance.lastMonthPaid && company().getMarketShare().total > 0; },
         ""},
        {"Open the goals window: support and popularity reach half the market", [this] { openGoals(); },
         [this] {
           const MarketShare share = company().getMarketShare();
           return goals().shownBody == goalsBodyExchange && share.support >= kAsiaHalfMarket && share.fee >= kAsiaHalfMarket;
         },
         "asia_15_support_desk"},
        {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
        {"Close it, save and exit: the save is kept for the next leg",
         [this] {
           closeGoals();
           ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(kAsiaSupportSave));
         },
         [this] { return main->current == &main->menu && std::filesystem::exists(keptSavePath(kAsiaSupportSave)); }, ""},
    };
  }

  // --- the mobile application leg ---
  // Runs, paying the bills, until the application is developed; stops early when a month's bills exceed the cash.
  void runUntilTheAppIsDeveloped() {
    auto broke = [this] { return !company().finance.lastMonthPaid && company().getLocalCash() < company().getLocalMonthCost(); };
    asau_hands::runPayingBills(*this, [this, broke] { return company().companyHasTech(techMobileApp) || broke(); }, 80000);
    // The news of the application opens the phone: closed, and the game paused.
    asau_hands::pause(*this);
    ASSERT_TRUE(company().companyHasTech(techMobileApp))
        << "the mobile application is not developed by " << today().asString() << "; cash " << cash() << ", bills "
        << company().getLocalMonthCost() << ", progress " << founder().getSkillResearchProgress(techMobileApp);
  }

  // From the launch leg's save: the founder develops the mobile application at her workstation, alone (the
  // company pays no wages yet).
  ScenarioPlanTable mobileAppPlan() {
    return {
        {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
         [this] {
           return company().scenario.region.id == regionAsia && running(asiaObjective) &&
                  company().finance.conversionFee == 0.01 && pcWorks();
         },
         ""},
        {"Set Mei Mei's research target to the mobile application",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techMobileApp)); },
         [this] { return founder().currentResearch == techMobileApp; }, ""},
        {"Run, paying the bills, until the mobile application is developed", [this] { runUntilTheAppIsDeveloped(); },
         [this] { return company().companyHasTech(techMobileApp) && running(asiaObjective); }, ""},
        {"Open the goals window: the software part grows by the mobile application", [this] { openGoals(); },
         [this] {
           return goals().shownBody == goalsBodyExchange && std::abs(company().getMarketShare().tech - 0.35) < 1e-9;
         },
         "asia_13_mobile_app"},
        {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
        {"Close it, save and exit: the save is kept for the next leg",
         [this] {
           closeGoals();
           ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(kAsiaMobileSave));
         },
         [this] { return main->current == &main->menu && std::filesystem::exists(keptSavePath(kAsiaMobileSave)); }, ""},
    };
  }

  // What stands between the exchange and half the market, each part against what half of it needs.
  void printTheWalls() {
    const MarketShare share = company().getMarketShare();
    const double webHs = company().getTotalPlayerHRcached("Web server") * 1e12;
    const double databaseTB = company().getTotalPlayerHRcached("Database server");
    std::cout << "[asia] " << GameTime(company().datum).asString() << ": market share " << share.total << "; software "
              << share.tech << ", requests " << share.web << " (" << webHs << " H/s), database " << share.database << " ("
              << databaseTB << " TB), popularity " << share.fee << ", funds " << share.funds << " ("
              << company().getExchangeMarketFundsUSD() << " USD), support " << share.support << " (" << supportStaff()
              << " people); cash " << cash() << ", last month's wages " << company().finance.lastMonthWages << "\n";
  }

  double cashBeforeDeal = 0;
  double cashBeforeMonth = 0;
  double savedAt = 0;
};

TEST_F(AsiaScenario, ThePartnersDealOpensTheExchangeAndItsFundsGoalEnds) {
  runPlan(*this, "asia", openingPlan());
}

// The partner's three deals: the reply picked at his question of the amount, the money he sends, his share of
// the exchange's fee and the goal it hands (listed under the launch).
struct AsiaDeal {
  int reply;
  double money;
  double partnerCut;
  int goal;
};
const AsiaDeal kAsiaDeals[] = {
    {0, 90000, 0.6, 75},
    {1, 50000, 0.4, 74},
    {2, 20000, 0.2, 73},
};

class AsiaDealChoice : public AsiaScenario, public ::testing::WithParamInterface<AsiaDeal> {
protected:
  // Answers the thread with the first reply each time, except at the deal's question (its replies are the
  // amounts), where the deal's reply is clicked.
  void answerWithTheDeal(int reply) {
    PhoneContact& contact = chao();
    for (int guard = 0; guard < 4000; guard++) {
      if (contactTyping(contact) || phone().openProgress > 0 || (playerToAnswer(contact) && phone().drawnOptions.empty())) {
        frames(1);
        continue;
      }
      if (!playerToAnswer(contact)) break;
      const auto& options = contact.history.back()->replies;
      const bool amounts = options.size() == 3 && options.front()->text.rfind("$", 0) == 0;
      const size_t before = contact.history.size();
      clickOption(options.at(amounts ? reply : 0));
      ASSERT_EQ(contact.history.size(), before + 1) << "the reply was not taken: " << world().mouseHints.message;
    }
    for (int i = 0; i < 200 && contactTyping(contact); i++) frames(1);
  }
};

TEST_P(AsiaDealChoice, EachDealPaysItsMoneySetsThePartnersCutAndLaunchesTheExchange) {
  const AsiaDeal deal = GetParam();
  ASSERT_NO_FATAL_FAILURE(startAsia());
  const double before = cash();
  ASSERT_NO_FATAL_FAILURE(answerWithTheDeal(deal.reply));
  EXPECT_FALSE(playerToAnswer(chao()));
  EXPECT_EQ(cash(), before + deal.money);
  EXPECT_EQ(company().finance.exchangeWeiCut, deal.partnerCut);
  int launches = 0;
  for (const auto& c : company().scenario.challenges) {
    launches += c->id == asiaLaunch;
    if (c->id >= 73 && c->id <= 75) {
      EXPECT_EQ(c->id, deal.goal) << "only the chosen deal is handed";
    }
  }
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(running(deal.goal));
  EXPECT_EQ(chao().history.back()->text, "Deal. I hope to see the website online soon.");
}

INSTANTIATE_TEST_SUITE_P(Deals, AsiaDealChoice, ::testing::ValuesIn(kAsiaDeals),
                         [](const ::testing::TestParamInfo<AsiaDeal>& info) { return "Reply" + std::to_string(info.param.reply); });

// The long road in legs (ctest -L long). The first: the exchange launched and earning, the partner's objective
// handed, a save and load on the way, the fee lowered; its save kept.
TEST_F(AsiaScenario, DISABLED_Launch) {
  asau_hands::LogWatch log;
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : launchPlan()) plan.push_back(std::move(step));
  runPlan(*this, "asia", plan);
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
}

// The second leg, from the first one's save: the mobile application developed by the founder.
TEST_F(AsiaScenario, DISABLED_MobileApp) {
  asau_hands::LogWatch log;
  runPlan(*this, "asia", mobileAppPlan());
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
}

// The third leg: the support desk staffed for half the market.
TEST_F(AsiaScenario, DISABLED_Support) {
  asau_hands::LogWatch log;
  runPlan(*this, "asia", supportPlan());
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
}

}  // namespace asia_scenario_test
