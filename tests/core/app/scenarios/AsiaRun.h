// The Asia player: the exchange story's goals, the legs in order, and the hands the opening and the long run
// share (the partner's deal, the exchange's deposits and fee, the workstation, the coin trades, the developers'
// office, the staff, the storage servers bought as complete machines and racked); the long run's plans live in
// asia_test.cpp.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Studies.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/AsauHands.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/facility/FacilityStats.h"
#include "objects/coins/Coin.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"
#include "objects/windows/SettingsUI.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace asia_run {

// The long run's legs in order (tests/CMakeLists.txt registers them): each but the first continues the save
// the leg before it kept under its name.
const char* const kAsiaLegs[] = {"Launch", "MobileApp", "Fortune", "Riches", "Peak", "Developers", "Scalable", "Storage"};

// The share the objective asks for, and the market the exchange's parts reach at their full size.
constexpr double kAsiaHalfMarket = 0.5;
constexpr double kAsiaFullPart = 0.95;
// Employees doing support for the full part; the fewest for half the market is the next whole person.
constexpr double kAsiaSupportForFullPart = 30;
const int kAsiaSupportStaff = static_cast<int>(std::ceil(kAsiaHalfMarket * kAsiaSupportForFullPart / kAsiaFullPart));

// The trades of a player who remembers the market's years: Ether bought in its troughs and sold at its peaks,
// each on its day or within the days after it.
struct AsiaTrade {
  int year, month, day;
  const char* ticker;
  bool buy;
};
const AsiaTrade kAsiaTrades[] = {
    {2018, 12, 15, "ETH", true}, {2019, 6, 26, "ETH", false}, {2020, 3, 13, "ETH", true}, {2021, 5, 11, "ETH", false},
    {2021, 7, 20, "ETH", true},  {2021, 11, 10, "ETH", false}, {2022, 6, 18, "ETH", true}, {2024, 3, 12, "ETH", false},
};
constexpr double kTradeWindowSeconds = 20 * 86400.0;

// The funds that give half the market: the target's share at 0.95, with some to spare.
constexpr double kAsiaFundsTargetUSD = 75000000;
constexpr double kAsiaHalfFundsUSD = 40000000;
// Database capacity (TB) for the full part; half the market needs its share of it, with a little to spare.
constexpr double kAsiaDatabaseForFullPart = 300000;
const double kAsiaHalfDatabaseTB = kAsiaHalfMarket * kAsiaDatabaseForFullPart / kAsiaFullPart * 1.01;

// The scalable website is years of work for one person: programming experts and Linux experts hired for an
// office of their own (the servers' hall is too loud to work in) learn the other expertise the website asks of
// its developers, and then build it together. Three more managers lead them (one for every ten employees).
constexpr int kAsiaDevelopers = 16;
constexpr int kAsiaMoreManagers = 3;
const std::vector<int> kAsiaDeveloperCourse = {skillLinuxUser,        skillLinuxUserAdvanced,   skillLinuxUserExpert,
                                               skillProgrammingBasic, skillProgrammingAdvanced, skillProgrammingExpert,
                                               techWebsiteScalable};
// Whether the person can still learn the course's skills he lacks (a person learns at most a dozen).
inline bool roomForTheCourse(const Person& person) {
  int missing = 0;
  for (int skill : kAsiaDeveloperCourse) missing += !Person::isTechnology(skill) && !person.hasSkill(skill);
  return person.countLearnedSkills() + missing <= personMaxLearnedSkills;
}
const char* const kAsiaOfficeName = "Office";
// The founder's studies on the way to the scalable website: the mobile application, Linux Expert (which the
// website asks of its developer), the preinstalled Linux drive (servers that need no installing), the website.
const std::vector<int> kAsiaFounderCourse = {techMobileApp, skillLinuxUserExpert, techPreinstallLinux, techWebsiteScalable};

// Whether the build screen takes the part into a slot of the host (its kind, generation and memory type).
inline bool slotsInto(const Object& part, const Object* host) {
  if (!host) return false;
  for (const ObjectSlot& slot : host->slot)
    if (part.canBeSlottedInto(slot)) return true;
  return false;
}

// Holds a modifier key down (SHIFT: grab the next one; CTRL: fill the rack) or lets it go, as the keyboard does.
inline void modifierKey(PlayThroughRig& rig, SDL_Keycode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  SDL_PushEvent(&e);
  rig.frames(1);
}

class AsiaScenario : public PlayThroughRig {
protected:
  // A leg of the long run starts on the save the leg before it kept, as the same player on the same machine.
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (size_t i = 1; i < std::size(kAsiaLegs); i++)
      if (test == std::string("DISABLED_") + kAsiaLegs[i]) restoreKeptSave(keptName(kAsiaLegs[i - 1]));
    PlayThroughRig::SetUp();
  }
  static std::string keptName(const std::string& leg) { return "asia_" + leg; }
  // The leg's end: the goals window closed, "Save and exit", the save kept under the leg's name.
  void keepLeg(const std::string& leg) {
    if (hands::goalsWindow(*this).isOpen()) {
      ASSERT_TRUE(hands::closeGoals(*this));
    }
    ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName(leg)));
  }
  PlanStep keepStep(const std::string& leg) {
    return {"Save and exit from the pause menu: the save is kept for the next leg", [this, leg] { keepLeg(leg); },
            [this, leg] { return main->current == &main->menu && std::filesystem::exists(keptSavePath(keptName(leg))); },
            ""};
  }

  PhoneContact& chao() { return *company().scenario.contacts.front(); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  // The main menu: the phone's typing set to instant in the gameplay settings, "Play", and Asia on the map (a
  // player who has earned its unlock). The phone stays open on the partner's first message.
  void startAsia() { ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionAsia)); }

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


  // The opening: the deal and the first goal of the exchange (its liquidity) completed.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start Asia from the selection screen", [this] { startAsia(); },
         [this] { return company().scenario.region.id == regionAsia && world().isPhoneShown() && chao().name == "Chao"; },
         "asia_01_start"},
        {"Answer Chao, taking the largest deal ($90000 for a 60% share)", [this] { takeTheLargestDeal(); },
         [this] {
           return running(goalExchangeShare60) && running(goalLaunchExchange) && running(goalWebApp) && running(goalDatabase) &&
                  running(goalWebServer) && running(goalDeposit) && running(goalSupport) &&
                  company().finance.exchangeWeiCut == 0.6 && cash() == cashBeforeDeal + 90000;
         },
         ""},
        {"Open the goals window: the exchange panel asks for funds", [this] { ASSERT_TRUE(hands::openGoals(*this)); },
         [this] { return goals().shownBody == goalsBodyExchange && goals().depositButtonText == "Deposit funds"; },
         "asia_03_goals_exchange"},
        {"Deposit $50000 of the cash into the exchange",
         [this] { ASSERT_TRUE(hands::depositFiat(*this, 50000)) << world().mouseHints.message; },
         [this] {
           return company().finance.exchangeDepositUSD == 50000 && cash() == cashBeforeDeal + 40000 && goals().portfolioEdit;
         },
         "asia_04_deposited"},
        {"Close the window and let the game run: the liquidity goal ends",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           runUntil([this] { return !running(goalDeposit); }, 200);
           key(SDLK_SPACE);
         },
         [this] { return !running(goalDeposit) && running(goalLaunchExchange); }, "asia_05_funds_goal_done"},
    };
  }

  // --- the workstation ---
  Facility* room() { return company().getCurrentFacility(); }
  Person& founder() { return *company().buildings.founder; }
  // The workstation of her room (the company's first facility) and the PC on it (null when there is none yet).
  Facility& home() { return *company().buildings.facilities.front(); }
  Item* desk() {
    for (Item* item : home().items)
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
    hands::putPhoneAway(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    ASSERT_NO_FATAL_FAILURE(asau_hands::buyFromShop(*this, topTabFurniture, "desk"));
    ASSERT_NE(asau_hands::placeFromGarage(*this, *room(), topTabFurniture, "desk"), nullptr) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
    ASSERT_TRUE(runUntil([this] { return !awaitsSetUp(*room(), *desk()); }, 600)) << "the desk is never set up";
  }
  void pcOntoDesk() {
    Item* pc = asau_hands::buyBuildPcOntoDesk(*this, *desk());
    ASSERT_NE(pc, nullptr) << world().mouseHints.message;
    ASSERT_EQ(deskPc(), pc);
    ASSERT_NO_FATAL_FAILURE(asau_hands::startAndInstall(*this, *room(), *desk(), *pc, asau_hands::kManualLinux));
  }
  // Chao calls once the exchange earns; the phone opens on him by itself.
  void runUntilTheExchangeEarns() {
    ASSERT_TRUE(hands::runPayingBills(*this, [this] { return !running(goalLaunchExchange); }, 20000))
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
    hands::runPayingBills(*this, [this] { return running(goalAsiaFinal); }, 20);
    key(SDLK_SPACE);
  }
  void lowerTheFee() { ASSERT_TRUE(hands::setExchangeFee(*this, 1)); }
  // Plays on (the trades made on their days) until the application is developed.
  void runUntilTheAppIsDeveloped() {
    playOn([this] { return company().companyHasTech(techMobileApp); }, 80000);
    ASSERT_TRUE(company().companyHasTech(techMobileApp))
        << "the mobile application is not developed by " << today().asString() << "; cash " << cash() << ", bills "
        << company().getLocalMonthCost() << ", progress " << founder().getSkillResearchProgress(techMobileApp);
  }

  // --- the staff ---
  int supportStaff() {
    int count = 0;
    for (Person* person : hands::employees(*this)) count += person->currentResearch == techSupport;
    return count;
  }
  // A manager for the newcomers (one leads up to ten), then anyone the job market lists, search after search,
  // until the hall has enough people for the support desk; they also set the servers up there.
  int hallStaff() { return static_cast<int>(room()->people.size()); }
  void hireTheSupportDesk() {
    ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
    for (int search = 0; search < 8; search++) {
      const int missing = kAsiaSupportStaff + 1 - hallStaff();
      if (missing <= 0) break;
      hands::hire(*this, {}, missing);
    }
    ASSERT_GT(hallStaff(), kAsiaSupportStaff) << world().mouseHints.message;
  }
  // The employees list's "Set research for all listed employees", customer support chosen; the founder goes
  // back to her own research from her card.
  void everyoneToSupport() {
    const int own = founder().currentResearch;
    ASSERT_TRUE(hands::openEmployees(*this));
    const std::string notice = hands::setResearchForAllListed(*this, techSupport);
    if (hands::skillWindow(*this).isOpen()) key(SDLK_ESCAPE);
    if (hands::hiringWindow(*this).isVisible()) key(SDLK_ESCAPE);
    moveTo(kNowhere);
    if (own != techSupport && own != 0) {
      ASSERT_TRUE(hands::setResearchTarget(*this, founder(), own));
    }
    ASSERT_GE(supportStaff(), kAsiaSupportStaff) << notice;
  }

  // What stands between the exchange and half the market, each part against what half of it needs.
  void printTheWalls() {
    const MarketShare share = company().getMarketShare();
    const double webRate = company().getTotalPlayerHRcached("Web server");
    const double databaseTB = company().getTotalPlayerHRcached("Database server");
    std::cout << "[asia] " << GameTime(company().datum).asString() << ": market share " << share.total << "; software "
              << share.tech << ", requests " << share.web << " (" << webRate << " TH/s), database " << share.database
              << " (" << databaseTB << " TB), popularity " << share.fee << ", funds " << share.funds << " ("
              << company().getExchangeMarketFundsUSD() << " USD), support " << share.support << " (" << supportStaff()
              << " people); cash " << cash() << ", last month's wages " << company().finance.lastMonthWages << "\n";
    Person& her = founder();
    std::cout << "[asia] Mei Mei studies " << her.currentResearch << " ("
              << (her.currentResearch ? her.getSkillResearchProgress(her.currentResearch) : 0) << " s), says '" << her.error
              << "'";
    if (Item* pc = deskPc()) {
      std::cout << "; her PC powered " << pc->getPowered();
      pc->recursiveIterate([this](Item& item) {
        std::cout << "; " << item.name << " wear " << item.getCurrentWear(company().datum);
        return true;
      });
    }
    std::cout << "\n";
  }

  // --- the fortune: the founder's studies and the coin trades while the years go by ---
  // The founder's next study on the way to the scalable website (kAsiaFounderCourse).
  int nextStudy() { return hands::nextStudy(company(), founder(), kAsiaFounderCourse); }
  bool studyEnded() { return founder().currentResearch == 0 && nextStudy() != 0; }
  void studyNext() {
    const int study = nextStudy();
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::setResearchTarget(*this, founder(), study)) << getSkillName(study);
    std::cout << "[asia] " << today().asString() << ": Mei Mei studies " << getSkillName(study) << "\n";
  }
  static double tradeTime(const AsiaTrade& trade) { return static_cast<double>(makeTime(trade.year, trade.month, trade.day, 10, 0, 0)); }
  // The calendar's trade whose day has come and that is still to be made (a purchase while nothing of the coin is
  // held, a sale while some is); null when none.
  const AsiaTrade* dueTrade() {
    const double now = company().datum;
    for (const AsiaTrade& trade : kAsiaTrades) {
      const double at = tradeTime(trade);
      if (now < at || now >= at + kTradeWindowSeconds) continue;
      const Coin* coin = company().coinMarket.getCoin(trade.ticker);
      if (coin && (trade.buy ? coin->wallet <= 0 : coin->wallet > 0)) return &trade;
    }
    return nullptr;
  }
  // Cash kept back from a purchase for the months' bills.
  double reserve() { return std::max(20000.0, 4 * company().getLocalMonthCost()); }
  // The trade made on the coin market: all the cash but the reserve spent, or the whole holding sold.
  void makeTrade(const AsiaTrade& trade) {
    hands::putPhoneAway(*this);
    Coin& coin = *company().coinMarket.getCoin(trade.ticker);
    const double price = coin.getPrice(company().datum);
    if (trade.buy) {
      const double spend = std::floor(cash() - reserve());
      if (spend > 1000) {
        ASSERT_TRUE(hands::buyForCash(*this, trade.ticker, spend));
      }
    } else {
      ASSERT_TRUE(hands::sellAll(*this, trade.ticker));
    }
    hands::closeCoinMarket(*this);
    std::cout << "[asia] " << today().asString() << ": " << (trade.buy ? "bought " : "sold ") << trade.ticker << " at " << price
              << "; holding " << coin.wallet << ", cash " << cash() << "\n";
  }
  // Plays on at top speed, paying the bills, until the condition holds: each trade of the calendar is made on its
  // day, and the founder goes on to her next study when one ends. False when the frames ran out.
  bool playOn(const std::function<bool()>& done, int maxFrames) {
    for (int spent = 0; spent < maxFrames && !done();) {
      if (const AsiaTrade* trade = dueTrade()) {
        makeTrade(*trade);
        if (HasFatalFailure()) return false;
        continue;
      }
      if (studyEnded()) {
        studyNext();
        if (HasFatalFailure()) return false;
        continue;
      }
      hands::runPayingBills(*this, [&] { return done() || dueTrade() || studyEnded(); }, 500);
      spent += 500;
    }
    hands::putPhoneAway(*this);
    return done();
  }
  Coin& ether() { return *company().coinMarket.getCoin("ETH"); }

  // --- her workstation kept working ---
  // The parts of her PC that the room's dust has worn out.
  std::vector<Item*> wornParts() {
    std::vector<Item*> worn;
    if (Item* pc = deskPc())
      pc->recursiveIterate([&](Item& item) {
        if (&item != pc && item.getCurrentWear(company().datum) >= 1) worn.push_back(&item);
        return true;
      });
    return worn;
  }
  // The worn parts replaced as a player does: new ones bought (the shop's kind that fits where the old one sits),
  // the PC opened on the garage's build screen from the desk's menu ("Edit components"), each worn part picked
  // out of its slot and let go over the garage, the new one quick-inserted, "DONE", and the PC started
  // from the desk's menu again. The founder then sets the parts up and goes back to her study.
  void repairWorkstation();

  // The real estate window opened and the offer the chooser picks among those listed then rented under the
  // name: it becomes the company's current facility.
  void rentChosen(const std::function<Facility*()>& choose, const std::string& name, const std::string& what) {
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::openRealEstate(*this));
    Facility* offer = choose();
    ASSERT_NE(offer, nullptr) << "no " << what << " the company can rent";
    ASSERT_TRUE(hands::takeRealEstateOffer(*this, *offer, OfferDeal::rent, name));
    std::cout << "[asia] rented " << what << " of " << room()->getWidth() << " x " << room()->getHeight() << "\n";
  }

  // --- the developers' office ---
  Facility* office() {
    for (const auto& facility : company().buildings.facilities)
      if (facility->building.name == kAsiaOfficeName) return facility.get();
    return nullptr;
  }
  // An office for the developers: of the buildings the company can rent with room for their workstations, the
  // one with the least dusty floor, then the smallest.
  Facility* officeOffer() {
    Facility* best = nullptr;
    auto dust = [](const Facility& f) { return Tile::getTileDustFactor(f.building.initialTileType); };
    for (const auto& offer : company().buildings.realEstateOffers) {
      const Facility& f = *offer;
      if (f.building.thumbnailSize == 0 || !checkTakeOffer(company(), &f, OfferDeal::rent).empty() ||
          hands::deskPlaces(f).size() < static_cast<size_t>(kAsiaDevelopers + 2))
        continue;
      if (!best || dust(f) < dust(*best) || (dust(f) == dust(*best) && f.building.indoorTiles < best->building.indoorTiles))
        best = offer.get();
    }
    return best;
  }
  // The programming and Linux experts working in the office.
  std::vector<Person*> developers() {
    std::vector<Person*> found;
    Facility* at = office();
    for (Person* person : hands::employees(*this))
      if (at && person->facility == at && person != &founder() &&
          (person->hasSkill(skillProgrammingExpert) || person->hasSkill(skillLinuxUserExpert)))
        found.push_back(person);
    return found;
  }
  // The managers first (the hires would be refused without them), then the programming experts and the Linux
  // experts the market lists who can still learn the rest of the course, search after search, up to the office's
  // number.
  void hireTheDevelopers() {
    ASSERT_EQ(hands::hire(*this, {skillManagementB}, kAsiaMoreManagers).size(), static_cast<size_t>(kAsiaMoreManagers))
        << world().mouseHints.message;
    for (int search = 0; search < 4; search++)
      for (int expertise : {skillProgrammingExpert, skillLinuxUserExpert}) {
        const int missing = kAsiaDevelopers - static_cast<int>(developers().size());
        if (missing > 0) hands::hire(*this, {expertise}, missing, roomForTheCourse);
      }
    std::cout << "[asia] " << developers().size() << " developers hired into the office\n";
  }
  // A deluxe workstation for each developer at the office's free places, a PC of the founder's list on each,
  // set up by the staff and started from the workstation's menu.
  void furnishTheOffice() {
    Facility& room = *office();
    const int count = static_cast<int>(developers().size());
    const Object* desk = hands::shopTypeByKey(*this, "desk");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(hands::buy(*this, {{desk, count}}));
    std::vector<Item*> placed;
    for (const SDL_Point at : hands::deskPlaces(room)) {
      if (static_cast<int>(placed.size()) == count) break;
      if (!hands::viewTileRightOfPanels(*this, at.x, at.y)) continue;
      if (Item* item = hands::placeFromGarageAt(*this, *desk, at.x, at.y)) placed.push_back(item);
    }
    ASSERT_EQ(static_cast<int>(placed.size()), count) << world().mouseHints.message;
    // The developers come in at their shift's start and set the workstations up, then the PCs put on them.
    auto setUp = [&] {
      for (Item* workstation : placed) {
        if (awaitsSetUp(room, *workstation)) return false;
        for (Item* pc : workstation->contents)
          if (awaitsSetUp(room, *pc)) return false;
      }
      return true;
    };
    ASSERT_TRUE(hands::runPayingBills(*this, setUp, 20000)) << "the workstations are never set up";
    hands::putPhoneAway(*this);
    std::vector<Item*> pcs;
    for (Item* workstation : placed) {
      ASSERT_TRUE(hands::viewTileRightOfPanels(*this, workstation->posX, workstation->posY));
      Item* pc = hands::putNewPcOnDesk(*this, *workstation);
      ASSERT_NE(pc, nullptr) << "no PC on the workstation at " << workstation->posX << "," << workstation->posY << ": "
                             << world().mouseHints.message;
      pcs.push_back(pc);
    }
    ASSERT_TRUE(hands::runPayingBills(*this, setUp, 20000)) << "the PCs are never set up";
    hands::putPhoneAway(*this);
    for (size_t i = 0; i < pcs.size(); i++) {
      if (hands::startDeskComputer(*this, room, *placed[i], *pcs[i])) continue;
      std::string entries;
      if (openMenuOf(*placed[i]))
        for (const ContextMenuItem& entry : world().contextMenu.entries) entries += " '" + entry.label + "' " + entry.disabledReason;
      FAIL() << "the workstation's PC does not start; its menu:" << entries << "; " << world().mouseHints.message;
    }
  }
  // WinOS on every PC of the office from the facility window; the staff there installs it.
  void installTheOffice() {
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, *office()));
    std::string messages;
    ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
    hands::closeFacilityWindow(*this);
    ASSERT_TRUE(hands::runPayingBills(*this, [this] { return officeInstalled(); }, 6000)) << "the systems are never installed";
    hands::putPhoneAway(*this);
  }
  bool officeInstalled() {
    for (Item* workstation : hands::desksIn(*office()))
      for (Item* pc : workstation->contents)
        if (!hands::hasSystem(*pc)) return false;
    return true;
  }
  // How many developers have begun a study of the course.
  int developersStudying() {
    int count = 0;
    for (Person* person : developers())
      count += person->currentResearch != skillNone && person->getSkillResearchProgress(person->currentResearch) > 0;
    return count;
  }

  // --- the storage servers ---
  // The exchange's storage capacity in TB (every drive set to the databases).
  double databaseTB() { return company().getTotalPlayerHRcached("Database server"); }
  // A hall for the racks: of the buildings (not a plot of land) the company can rent with room for some 300 racks'
  // tiles, the one with the least dusty floor (dust wears the servers out), then the most room.
  Facility* largestOffer() {
    Facility* best = nullptr;
    auto dust = [](const Facility& f) { return Tile::getTileDustFactor(f.building.initialTileType); };
    for (const auto& offer : company().buildings.realEstateOffers) {
      const Facility& f = *offer;
      if (f.building.thumbnailSize == 0 || f.building.indoorTiles < 300 || !checkTakeOffer(company(), &f, OfferDeal::rent).empty())
        continue;
      if (!best || dust(f) < dust(*best) || (dust(f) == dust(*best) && f.building.indoorTiles > best->building.indoorTiles))
        best = offer.get();
    }
    return best;
  }
  // The shop's storage server built on the shop's build screen: the case, the board, processor and memory of the
  // founder's list, a preinstalled Linux drive when the shop has one, then the drive type inserted with SHIFT held
  // until no slot is left, and the power supply that carries it all; then "Add to cart", and the cart line's
  // quantity set to the number of servers. The built server (the cart line's item), or null.
  Item* serverIntoCart(const Object& drive, int servers);
  // Racks stood on the room's floor with SHIFT held (each placement takes the next rack from the garage), in
  // rows with an aisle between them; the racks placed.
  std::vector<Item*> standRacks(Facility& hall, const Object& rack, int count);
  // The servers taken from the garage into the racks with CTRL held (a click fills a rack, shelf boards included);
  // the servers racked.
  int fillRacks(const std::vector<Item*>& racks, const Object& server);
  // Whether an item of the hall still waits to be set up by the staff.
  bool setUpPending() { return hands::awaitsAnySetUp(*room()); }
  const Object* serverType = nullptr;
  int serverCount = 0;
  int rackCount = 0;
  std::vector<Item*> racks;
  int racked = 0;

  // The long run's plans, one per leg (asia_test.cpp).
  ScenarioPlanTable launchPlan();
  ScenarioPlanTable mobileAppPlan();
  ScenarioPlanTable fortunePlan();
  ScenarioPlanTable richesPlan();
  ScenarioPlanTable peakPlan();
  ScenarioPlanTable developersPlan();
  ScenarioPlanTable scalablePlan();
  ScenarioPlanTable storagePlan();

  double cashBeforeDeal = 0;
};

}  // namespace asia_run
