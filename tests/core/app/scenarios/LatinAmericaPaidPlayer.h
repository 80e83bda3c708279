// The Latin America player who pays the detective every year: the bank's loan and the coin trades that fund him,
// the laboratory of chemists in three work shifts at deluxe workstations, their studies, the storage workstations
// of the research and the cure; the legs and their plans are latin_america_paid_test.cpp.
#pragma once

#include "core/app/hands/CoinMarket.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Phone.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Shop.h"
#include "core/app/hands/Skills.h"
#include "core/app/hands/Studies.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/LatinAmericaRun.h"

#include "objects/catalogue/Skill.h"
#include "objects/coins/CoinMarket.h"
#include "objects/facility/Tile.h"
#include "objects/windows/SettingsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace latin_america_test {

// The detective's demand of the year (US dollars): 50000 in 2017, then 50000 more every year.
inline double demandOfYear(int year) { return kFirstDemandUSD * (year - 2016); }

// What the player keeps in hand for the month's bills while his money is in coins.
constexpr double kReserveUSD = 25000;
// The laboratory: its least floor, the workstations, the chemists in three work shifts.
constexpr int kLabTiles = 100;
constexpr int kShifts = 3;
constexpr int kDesks = 10;
// Managers for the staff (one for every ten employees) and the chemists the market offers at first: the advanced
// ones and those with basic chemistry (a basic scout finds both).
constexpr int kManagers = 4;
constexpr int kAdvancedChemists = 10;
constexpr int kBasicChemists = 10;
constexpr int kChemistsWanted = 30;
// What a chemist learns or researches, in order: advanced chemistry, Chemistry Expert, then the substance analysis
// and the anti-drug drug once the story has opened them.
const std::vector<int> kChemistCourse = {skillChemAdvanced, skillChemExpert, techSubstanceAnalysis, techAntidrug};
// The research's storage: 4 TB solid-state drives (the largest sold before 2020), thirty for the 120 TB of
// molecular simulation and one for the system; the quiet case's bays hold 38 of them.
constexpr const char* kStorageDriveKey = "ssd-4TB";
constexpr int kStorageGB = 120000;
constexpr int kStorageDrives = 31;

// The coin trades of the run: on the day, at ten (when the day's price is set), the coin bought with the cash
// above the reserve or all of it sold. The dates are those of the coins' published price histories: each buy lies
// before a rise, each sale at its top.
struct CoinTrade {
  int year, month, day;
  const char* ticker;
  bool buy;
};
const CoinTrade kCoinTrades[] = {
    {2018, 2, 5, "ETH", false},  {2018, 2, 26, "LTC", true},  {2018, 3, 14, "LTC", false},  {2018, 3, 19, "ETH", true},
    {2018, 3, 28, "ETH", false}, {2018, 4, 21, "LTC", true},  {2018, 5, 11, "LTC", false},  {2018, 5, 14, "XMR", true},
    {2018, 5, 19, "XMR", false}, {2018, 5, 20, "BTC", true},  {2018, 6, 8, "BTC", false},   {2018, 6, 23, "XMR", true},
    {2018, 7, 17, "XMR", false}, {2018, 8, 2, "BTC", true},   {2018, 8, 10, "BTC", false},  {2018, 8, 12, "LTC", true},
    {2018, 8, 19, "LTC", false}, {2018, 9, 12, "XMR", true},  {2018, 9, 28, "XMR", false},  {2018, 9, 30, "LTC", true},
    {2018, 10, 6, "LTC", false}, {2018, 10, 24, "ETH", true}, {2018, 11, 2, "ETH", false},  {2018, 12, 20, "LTC", true},
    {2019, 6, 26, "LTC", false},
};

class LatinAmericaPaidPlayer : public LatinAmericaRun {
protected:
  Facility* lab = nullptr;

  // --- the company ---
  // The chemists: the employees who brought chemistry.
  std::vector<Person*> chemistsNow() {
    std::vector<Person*> found;
    for (Person* person : hands::employees(*this))
      if (!person->isFounder() && person->hasSkill(skillChemBasic)) found.push_back(person);
    return found;
  }
  int knowing(int skill) {
    int count = 0;
    for (Person* person : chemistsNow()) count += person->hasSkill(skill) ? 1 : 0;
    return count;
  }
  // The molecular simulation's hash rate (TH/s, one per TB) the workstation's PC gives.
  double storageOf(Item& desk) {
    const std::string coin = company().coinMarket.getCoinForAlgo("Msim");
    auto rate = desk.mining.hashRateCoinTHs.find(coin);
    return rate == desk.mining.hashRateCoinTHs.end() ? 0 : rate->second;
  }
  int storageDesks() {
    int count = 0;
    if (lab)
      for (Item* desk : hands::desksIn(*lab)) count += storageOf(*desk) >= 120 ? 1 : 0;
    return count;
  }
  double researchShare(int tech) { return company().getCompanyTechProgress(tech); }
  // How far the chemists are with the skill on average (those who know it count whole).
  double studyShare(int skill) {
    const std::vector<Person*> staff = chemistsNow();
    if (staff.empty()) return 0;
    double sum = 0;
    for (Person* chemist : staff) sum += std::min(1.0, chemist->getSkillResearchProgress(skill) / getLearningDuration(skill));
    return sum / static_cast<double>(staff.size());
  }
  // The leg's start: the kept save continued; the start room and the laboratory found again.
  void continueLeg() {
    ASSERT_NO_FATAL_FAILURE(continueKeptSave());
    room = nullptr;
    lab = nullptr;
    for (const auto& facility : company().buildings.facilities) {
      if (facility->building.isJail) continue;
      if (!room)
        room = facility.get();
      else if (!lab)
        lab = facility.get();
    }
    ASSERT_NE(room, nullptr);
  }

  // --- the coins ---
  Coin& coin(const std::string& ticker) { return *company().coinMarket.getCoin(ticker); }
  double held(const std::string& ticker) { return coin(ticker).wallet; }
  double priceOf(const std::string& ticker) { return coin(ticker).getPrice(company().datum); }
  // The coins held, valued at today's price less the fee.
  double coinsWorthUSD() {
    double worth = 0;
    for (const char* ticker : {"ETH", "XMR", "LTC", "BTC"})
      worth += held(ticker) * priceOf(ticker) / (1 + company().finance.conversionFee);
    return worth;
  }
  // The coin bought with the cash above the reserve, in trades of at most the market's limit (the fee included).
  void buyWithCash(const std::string& ticker, double reserveUSD) {
    hands::pause(*this);
    ASSERT_TRUE(hands::openCoinMarket(*this)) << "the coin market does not open";
    for (int trade = 0; trade < 10; trade++) {
      const double unit = priceOf(ticker) * (1 + company().finance.conversionFee) * 1.01;
      const double coins = std::floor((cash() - reserveUSD) / unit * 100) / 100;
      if (coins * unit < 100) break;
      ASSERT_TRUE(hands::trade(*this, ticker, true, std::min(coins, CoinMarketUI::kMaxTradeCoins)));
    }
    hands::closeCoinMarket(*this);
    std::cout << "[latin_america] " << today().asString() << ": " << held(ticker) << " " << ticker << " held at "
              << priceOf(ticker) << ", cash " << cash() << std::endl;
  }
  // The coin sold until the cash reaches the amount (all of it when the holding is worth less).
  void sellFor(const std::string& ticker, double wantedUSD) {
    if (cash() >= wantedUSD || held(ticker) <= 0) return;
    hands::pause(*this);
    ASSERT_TRUE(hands::openCoinMarket(*this)) << "the coin market does not open";
    for (int trade = 0; trade < 10 && cash() < wantedUSD && held(ticker) > 0; trade++) {
      const double coins = std::ceil((wantedUSD - cash()) / priceOf(ticker) * (1 + company().finance.conversionFee) * 1.01 * 100) / 100;
      if (coins >= held(ticker) * 0.999) {
        ASSERT_TRUE(hands::sellAll(*this, ticker));
      } else {
        ASSERT_TRUE(hands::trade(*this, ticker, false, std::min(coins, CoinMarketUI::kMaxTradeCoins)));
      }
    }
    hands::closeCoinMarket(*this);
    std::cout << "[latin_america] " << today().asString() << ": " << ticker << " sold at " << priceOf(ticker) << ", "
              << held(ticker) << " left, cash " << cash() << std::endl;
  }
  void sellAllOf(const std::string& ticker) { ASSERT_NO_FATAL_FAILURE(sellFor(ticker, 1e15)); }
  // The coin the player holds now (the one he sells to pay), or empty.
  std::string coinHeld() {
    for (const char* ticker : {"ETH", "XMR", "LTC", "BTC"})
      if (held(ticker) * priceOf(ticker) > 100) return ticker;
    return {};
  }

  // --- the bank ---
  // The phone's eBank: opened from the home screen, the button (found over the display until the drawing marks it
  // hovered) clicked. The phone is closed after.
  bool clickBankButton(bool Phone::*hover) {
    hands::pause(*this);
    if (!world().isPhoneShown()) clickHud("Phone");
    hands::waitFor(*this, [&] { return phone().openProgress <= 0; }, 60);
    for (int i = 0; i < 4 && phone().screen != screenHome && phone().screen != screenBank; i++) key(SDLK_ESCAPE);
    if (phone().screen == screenHome) hands::clickPhoneApp(*this, screenBank);
    frames(2);
    bool clicked = false;
    if (phone().screen == screenBank) {
      const SDL_Rect area = phone().screenRect;
      const SDL_Point at = findAlong(pointsNear(area, centreOf(area), 10), [&] { return phone().*hover; });
      if (at.x >= 0) {
        press(SDL_BUTTON_LEFT, at);
        clicked = true;
      }
    }
    closePhone();
    return clicked;
  }
  // The largest loan the bank offers (the amount field starts at it) signed.
  void takeLoan() {
    ASSERT_EQ(company().finance.loan, 0);
    ASSERT_TRUE(clickBankButton(&Phone::signHover)) << "no Sign contract button";
    ASSERT_GT(company().finance.loan, 0) << world().mouseHints.message;
  }
  // The loan paid back at once ("Repay fully"), the coins sold first for it when the cash falls short.
  void repayLoan() {
    const double owed = company().finance.loan;
    if (owed <= 0) return;
    if (cash() < owed + kReserveUSD && !coinHeld().empty()) {
      ASSERT_NO_FATAL_FAILURE(sellFor(coinHeld(), owed + kReserveUSD));
    }
    ASSERT_TRUE(clickBankButton(&Phone::repayHover)) << "no Repay fully button";
    ASSERT_EQ(company().finance.loan, 0) << world().mouseHints.message;
  }

  // --- the detective ---
  // The detective's demand waits for the player: his thread has come (its lines show once his conversation is
  // open), and he is not paid this year.
  bool detectiveWaits() {
    PhoneContact& detective = contact(contactDetective);
    return detective.active && (playerToAnswer(detective) || contactTyping(detective)) &&
           company().scenario.ramirezPaidYear < today().year();
  }
  // His conversation opened, answered up to the payment; the coins sold when the cash does not reach it; paid.
  // His thanks follow at once, and the next year's larger demand is set.
  void payTheDetective() {
    PhoneContact& detective = contact(contactDetective);
    ASSERT_TRUE(hands::openConversation(*this, detective)) << "the detective's conversation does not open";
    answerWithoutPaying(detective);
    PhoneMessage* pay = demand();
    ASSERT_NE(pay, nullptr) << "no payment offered";
    const double amount = pay->cash;
    if (cash() < amount + kReserveUSD && !coinHeld().empty()) {
      closePhone();
      ASSERT_NO_FATAL_FAILURE(sellFor(coinHeld(), amount + kReserveUSD));
      ASSERT_TRUE(hands::openConversation(*this, detective));
    }
    const double before = cash();
    clickOption(pay);
    EXPECT_NEAR(cash(), before - amount, 0.01) << "the demand was not paid: " << world().mouseHints.message;
    for (int i = 0; i < 200 && (contactTyping(detective) || detective.history.back()->fromPlayer); i++) frames(1);
    std::cout << "[latin_america] " << today().asString() << ": the detective paid " << amount << ", cash " << cash() << std::endl;
    closePhone();
  }

  // --- the chemists' studies ---
  // What the chemist learns or researches next (kChemistCourse).
  int nextStudy(const Person& chemist) { return hands::nextStudy(company(), chemist, kChemistCourse); }
  bool chemistIdle() {
    for (Person* chemist : chemistsNow())
      if (chemist->currentResearch == skillNone && nextStudy(*chemist) != skillNone) return true;
    return false;
  }
  // Each chemist without a study set to the next one in the skills window.
  void tendStudies() {
    ASSERT_TRUE(hands::tendStudies(*this, chemistsNow(), [this](const Person& chemist) { return nextStudy(chemist); }));
  }

  // --- the laboratory ---
  // count deluxe workstations bought and placed in the laboratory at free places; the workstations placed.
  std::vector<Item*> placeDesks(int count) {
    std::vector<Item*> placed;
    const Object* desk = hands::shopTypeByKey(*this, "desk");
    EXPECT_NE(desk, nullptr);
    if (!desk || !hands::buy(*this, {{desk, count}})) return placed;
    for (const SDL_Point at : hands::deskPlaces(*lab)) {
      if (static_cast<int>(placed.size()) == count) break;
      if (!hands::viewTileRightOfPanels(*this, at.x, at.y)) continue;
      if (Item* item = hands::placeFromGarageAt(*this, *desk, at.x, at.y)) placed.push_back(item);
    }
    return placed;
  }
  // A PC of the founder's shopping list on the workstation, set up by the staff there and started from the
  // workstation's menu.
  void pcOnto(Item& desk) {
    ASSERT_TRUE(hands::viewTileRightOfPanels(*this, desk.posX, desk.posY));
    Item* pc = hands::putNewPcOnDesk(*this, desk);
    ASSERT_NE(pc, nullptr) << "no PC on the workstation at " << desk.posX << "," << desk.posY << ": " << world().mouseHints.message;
    ASSERT_TRUE(hands::startDeskComputer(*this, *lab, desk, *pc)) << "the workstation's PC does not start";
  }
  // The parts of a research PC: the founder's shopping list without the graphics card, with the storage's
  // solid-state drives for its drive and the strongest power supply that fits its case.
  std::vector<const Object*> storagePcParts() {
    if (!hands::openShop(*this)) return {};
    const Object* drive = hands::shopTypeByKey(*this, kStorageDriveKey);
    const std::vector<const Object*> list = shop_points::pcShoppingList(shop(), kSystemRamGB);
    if (!drive || list.size() != 7u) return {};
    // The quiet case: its two drive bays hold the thirty-one drives.
    const Object* quietCase = hands::shopTypeByKey(*this, "caseBlack");
    if (!quietCase) return {};
    std::vector<const Object*> parts;
    for (const Object* part : list) {
      if (part->type == itGPU) continue;
      parts.push_back(part->type == itHDD ? drive : part->type == itCaseFrame ? quietCase : part);
    }
    for (Item* item : shop().getItems(topTabComponents, itPSU - itCaseFrame))
      for (const Object*& part : parts)
        if (part->type == itPSU && shop_points::fitsInto(*item->object, {parts[0]}) && item->object->capacity > part->capacity) part = item->object;
    parts.insert(parts.end(), kStorageDrives - 1, drive);
    return parts;
  }
  // A research PC bought in one purchase, built in the garage with every drive in a free bay, put onto the
  // workstation and started.
  void storagePcOnto(Item& desk) {
    ASSERT_TRUE(hands::viewTileRightOfPanels(*this, desk.posX, desk.posY));
    const std::vector<const Object*> parts = storagePcParts();
    ASSERT_FALSE(parts.empty()) << "the shop lacks a part of the research PC";
    std::string why;
    Item* pc = hands::buildOntoDesk(*this, parts, desk, why);
    ASSERT_NE(pc, nullptr) << why;
    EXPECT_GE(pc->getTotalHDDspaceGB(), kStorageGB);
    ASSERT_TRUE(hands::startDeskComputer(*this, *lab, desk, *pc)) << "the workstation's PC does not start";
  }
  // Every computer of the laboratory gets WinOS from the facility window; the staff there installs it.
  void installWindowsInLab() {
    hands::pause(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, *lab));
    std::string messages;
    ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
    hands::closeFacilityWindow(*this);
  }
  // Every drive of the laboratory set to the molecular simulation in the facility window.
  void simulateInLab() {
    hands::pause(*this);
    ASSERT_TRUE(hands::openFacilityWindow(*this, *lab));
    std::string messages;
    ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowStorage, "MSIM", &messages)) << messages;
    std::cout << "[latin_america] the molecular simulation set in the laboratory: " << messages << std::endl;
    hands::closeFacilityWindow(*this);
  }
  // The chemists spread over the three work shifts (the nth to shift n mod 3 + 1) on their hiring cards.
  void spreadShifts() {
    const std::vector<Person*> staff = chemistsNow();
    for (size_t i = 0; i < staff.size(); i++) {
      const int shift = 1 + static_cast<int>(i) % kShifts;
      if (staff[i]->shift != shift) {
        ASSERT_TRUE(hands::setShift(*this, *staff[i], shift));
      }
    }
  }

  // Chemists the scout would list now: those on the job market, and the ones back on it from the other
  // companies (a hired candidate's place is filled again months later), read without touching the market.
  int chemistsOnTheMarket() {
    const int scouting = company().getScoutingSkillLevel();
    int count = 0;
    for (const auto& person : company().workforce.workforceMarket)
      count += person->workforceMarketLevel <= scouting && person->hasSkill(skillChemBasic) ? 1 : 0;
    for (const auto& away : company().workforce.hired)
      count += away.hireDate < company().datum && away.person && away.person->workforceMarketLevel <= scouting &&
                       away.person->hasSkill(skillChemBasic)
                   ? 1
                   : 0;
    return count;
  }
  // The chemists back on the market hired into the laboratory up to the staff wanted, each put on the work shift
  // with the fewest chemists and set to study.
  void hireReturningChemists() {
    const int wanted = kChemistsWanted - static_cast<int>(chemistsNow().size());
    if (wanted <= 0 || chemistsOnTheMarket() == 0) return;
    hands::putPhoneAway(*this);
    ASSERT_TRUE(hands::goToFacility(*this, *lab));
    const std::vector<Person*> hired = hands::hire(*this, {skillChemBasic}, wanted);
    for (Person* chemist : hired) {
      int counts[kShifts + 1] = {};
      for (Person* other : chemistsNow())
        if (other != chemist && other->shift >= 1 && other->shift <= kShifts) counts[other->shift]++;
      int shift = 1;
      for (int s = 2; s <= kShifts; s++)
        if (counts[s] < counts[shift]) shift = s;
      if (chemist->shift != shift) {
        ASSERT_TRUE(hands::setShift(*this, *chemist, shift));
      }
    }
    std::cout << "[latin_america] " << today().asString() << ": " << hired.size() << " chemists hired back from the market, "
              << chemistsNow().size() << " now" << std::endl;
    ASSERT_NO_FATAL_FAILURE(tendStudies());
  }

  // --- the year at top speed ---
  // Top speed until done: the bills paid where the phone shows them, the rest of the phone stepped back; the
  // detective paid when his demand comes, the doctor's threads answered, each chemist's next study set when one
  // ends, and the coins held sold when the cash falls below the reserve. False when the frames ran out.
  bool play(const std::function<bool()>& done, int maxFrames) {
    PhoneContact& doctor = contact(contactDoctor);
    for (int i = 0; i < maxFrames; i++) {
      if (done()) {
        // Escape would close the scenario-complete page the win opens (it stands before the phone).
        if (!world().pauseWindow.isVisible()) hands::putPhoneAway(*this);
        return true;
      }
      if (::testing::Test::HasFatalFailure()) return false;
      const bool phoneSettled = !world().isPhoneShown() || (phone().openProgress <= 0 && phone().closeProgress == 0);
      if (phoneSettled && detectiveWaits()) {
        payTheDetective();
        continue;
      }
      if (phoneSettled && doctor.active && (playerToAnswer(doctor) || contactTyping(doctor))) {
        if (hands::openConversation(*this, doctor)) answerConversation(doctor);
        for (int t = 0; t < 100 && contactTyping(doctor); t++) frames(1);
        closePhone();
        continue;
      }
      if (phoneSettled && chemistIdle()) {
        tendStudies();
        continue;
      }
      const double bills = hands::billsDue(*this);
      if (phoneSettled && cash() < std::max(kReserveUSD / 3, bills + 1000) && !coinHeld().empty()) {
        hands::putPhoneAway(*this);
        sellFor(coinHeld(), kReserveUSD + bills);
        continue;
      }
      if (world().isPhoneShown()) {
        if (phone().screen == screenBills && phone().payButton.w > 0 && phone().openProgress <= 0 && hands::billsDue(*this) > 0 && hands::billsDue(*this) < cash()) {
          clickAt(centreOf(phone().payButton));
          continue;
        }
        if (phone().closeProgress == 0 && phone().openProgress <= 0) pushKey(SDLK_ESCAPE);
      } else if (company().clock.speed < 28800) {
        pushKey(SDLK_4);
      }
      frames(1);
    }
    const bool reached = done();
    hands::putPhoneAway(*this);
    return reached;
  }
  // The next trade of the calendar not made yet (its day not passed), or null.
  const CoinTrade* nextTrade() {
    for (const CoinTrade& trade : kCoinTrades) {
      const double at = static_cast<double>(makeTime(trade.year, trade.month, trade.day, 10, 0, 0));
      if (company().datum < at + 86400) {
        const bool done = trade.buy ? held(trade.ticker) * priceOf(trade.ticker) > 1000 : held(trade.ticker) < 0.01;
        if (!done) return &trade;
      }
    }
    return nullptr;
  }
  // Month after month at top speed to the date (at noon): the calendar's trades made on their days, and at each
  // month's start the chemists back on the market hired and a line of the books printed. False when the date is
  // not reached.
  bool playMonthsTo(int year, int month, int day) {
    const double until = static_cast<double>(makeTime(year, month, day, 12, 0, 0));
    while (company().datum < until) {
      const GameTime now = today();
      const int nextYear = now.month() == 12 ? now.year() + 1 : now.year();
      const int nextMonth = now.month() == 12 ? 1 : now.month() + 1;
      double stop = std::min(until, static_cast<double>(makeTime(nextYear, nextMonth, 1, 12, 0, 0)));
      const CoinTrade* trade = nextTrade();
      const double tradeAt = trade ? static_cast<double>(makeTime(trade->year, trade->month, trade->day, 10, 0, 0)) : 0;
      if (trade && tradeAt < stop) stop = std::max(tradeAt, company().datum);
      if (!play([&] { return company().datum >= stop; }, 40000)) return false;
      if (trade && company().datum >= tradeAt) {
        if (trade->buy) {
          buyWithCash(trade->ticker, kReserveUSD);
        } else {
          sellAllOf(trade->ticker);
        }
        if (::testing::Test::HasFatalFailure()) return false;
        continue;
      }
      hireReturningChemists();
      if (::testing::Test::HasFatalFailure()) return false;
      report("month");
    }
    return true;
  }
  // One line of the books: cash, coins, loan, staff and their studies.
  void report(const std::string& when) {
    std::ostringstream out;
    out << "[latin_america] " << when << " " << today().asString() << ": cash " << cash() << ", coins " << coinsWorthUSD() << " ("
        << coinHeld() << "), loan " << company().finance.loan << ", chemists " << chemistsNow().size() << " knowing 105/106 "
        << knowing(skillChemAdvanced) << "/" << knowing(skillChemExpert) << " (Chemistry Expert at " << studyShare(skillChemExpert) * 100
        << "% on average), 204 " << researchShare(techSubstanceAnalysis) * 100
        << "%, 205 " << researchShare(techAntidrug) * 100 << "%, last month's wages " << company().finance.lastMonthWages;
    std::cout << out.str() << std::endl;
  }
};

}  // namespace latin_america_test
