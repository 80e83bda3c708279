// The Eastern Europe player from the seed network to the win: the Bitcoin kept since 2012 sold near its peak, the
// own coin hyped in a marketing campaign every 90 days up to its launch price and launched, the friend's three
// conditions (a doubled price, an audit by hired auditors, a coin reserve), the auditors' office, and the reserve
// given on the goals panel.
#pragma once

#include "core/app/hands/Goals.h"
#include "core/app/hands/RealEstate.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Studies.h"
#include "core/app/scenarios/EastEuropeRun.h"

#include "objects/company/MarketingCampaign.h"

namespace east_europe_run {

class EastEuropeRun : public EastEuropePlayer {
protected:
  // The last leg looks for the scenario's achievement in the player's store.
  void SetUp() override {
    EastEuropePlayer::SetUp();
    useAchievementStore();
  }

  // The auditors' office: eight deluxe workstations (two by two tiles, +50% research) for twenty-four auditors in
  // three work shifts, and two managers (one for every ten employees).
  static constexpr int kShifts = 3;
  static constexpr int kWorkstations = 8;
  static constexpr int kAuditors = kWorkstations * kShifts;
  static constexpr int kManagers = 2;
  static constexpr int kOfficeTiles = 120;
  static constexpr double kReserveCoins = 2000000;
  // While the audit runs, a campaign is started whenever one is open and the price is below this many times the
  // launch target (the goal asks for twice).
  static constexpr double kPriceKeptFactor = 2.4;
  // Bitcoin's peak of December 2017, where the coins bought in 2012 are sold.
  static double bitcoinPeak() { return static_cast<double>(makeTime(2017, 12, 17, 10, 0, 0)); }

  double priceTargetUSD() { return ownCoin()->getInitialPriceTargetUSD(); }
  double ownPrice() { return ownCoin()->getPrice(company().datum); }
  Coin& bitcoin() { return *company().coinMarket.getCoin("BTC"); }
  bool campaignOpen() { return campaignBlockAt(*ownCoin(), company().datum) == CampaignBlock::none; }
  bool friendWrites() { return contactTyping(contact(contactFriend)) || playerToAnswer(contact(contactFriend)); }

  ScenarioPlanTable ownCoinMiningPlan();
  ScenarioPlanTable seedNetworkPlan();
  ScenarioPlanTable launchPlan();
  ScenarioPlanTable officePlan();
  ScenarioPlanTable auditPlan();
  ScenarioPlanTable winPlan();

  // --- the marketing window ---
  // A point over the own coin's button whose ticker the window's drawing leaves in the field: the own coin's row
  // is the list's last, searched from the panel's bottom up, each line from the right; the place found last is
  // tried first.
  SDL_Point ownCoinButton(std::string MarketingUI::*underPointer) {
    MarketingUI& marketing = world().marketingUI;
    const auto over = [&] { return marketing.*underPointer == ownCoin()->ticker; };
    SDL_Point& known = knownButtons[underPointer == &MarketingUI::coinUnderStart ? 1 : 0];
    if (known.x >= 0) {
      probe(known);
      if (over()) return known;
    }
    std::vector<SDL_Point> along;
    const SDL_Rect panel = marketing.panel;
    for (int y = panel.y + panel.h - 4; y > panel.y; y -= 8)
      for (int x = panel.x + panel.w - 8; x > panel.x + panel.w / 4; x -= 12) along.push_back({x, y});
    known = findAlong(along, over);
    return known;
  }
  SDL_Point knownButtons[2] = {{-1, -1}, {-1, -1}};

  // One campaign on the own coin: the marketing window from the HUD, "Hype up" as far as one campaign may go with
  // the company's marketing grade (a dollar and ten cents without a marketer), "Start campaign". The campaign's
  // news opens the phone in front of the window, and Escape steps back the phone first, then closes the window.
  // The price change bought, in US dollars.
  double runCampaign(const std::string& shotName = std::string()) {
    hands::pause(*this);
    if (world().isPhoneShown()) closePhone();
    MarketingUI& marketing = world().marketingUI;
    clickHud("Marketing");
    frames(30);
    EXPECT_TRUE(marketing.isVisible());
    Coin& coin = *ownCoin();
    EXPECT_TRUE(campaignOpen()) << "the next campaign comes on " << GameTime(coin.campaign).asString();
    for (int step = 0; step < 40; step++) {
      const double plan = marketing.plannedChange(coin.ticker);
      if (!checkHypeStep(false, plan, marketing.planCostUSD(coin), marketingLevel(company())).allowed()) break;
      const SDL_Point up = ownCoinButton(&MarketingUI::coinUnderHypeUp);
      if (up.x < 0) {
        ADD_FAILURE() << "no Hype up on the own coin's row";
        break;
      }
      press(SDL_BUTTON_LEFT, up);
      if (marketing.plannedChange(coin.ticker) == plan) break;
    }
    const double plan = marketing.plannedChange(coin.ticker);
    const double costUSD = marketing.planCostUSD(coin);
    EXPECT_LE(costUSD, cash()) << "the campaign costs more than the company has";
    if (!shotName.empty()) shot(shotName);
    const double cashBefore = cash();
    const SDL_Point start = ownCoinButton(&MarketingUI::coinUnderStart);
    EXPECT_GE(start.x, 0) << "no Start campaign on the own coin's row";
    if (start.x >= 0) press(SDL_BUTTON_LEFT, start);
    frames(2);
    const bool started = coin.campaign > company().datum;
    EXPECT_TRUE(started) << "the campaign did not start: " << world().mouseHints.message;
    campaigns += started ? 1 : 0;
    campaignsUSD += started ? cashBefore - cash() : 0;
    // The news is in front: the first Escape is the phone's; the window waits behind it.
    for (int i = 0; i < 60 && !world().isPhoneShown(); i++) frames(1);
    EXPECT_TRUE(world().isPhoneShown()) << "the campaign's news does not open the phone";
    bool windowStayed = true;
    for (int i = 0; i < 300 && world().isPhoneShown(); i++) {
      if (phone().openProgress == 0 && phone().closeProgress == 0) pushKey(SDLK_ESCAPE);
      frames(1);
      windowStayed = windowStayed && marketing.isVisible();
    }
    EXPECT_FALSE(world().isPhoneShown());
    EXPECT_TRUE(windowStayed) << "Escape closed the marketing window behind the phone";
    key(SDLK_ESCAPE);
    EXPECT_FALSE(marketing.isVisible());
    moveTo(kNowhere);
    std::cout << "campaign " << campaigns << " on " << today().asString() << ": +" << plan << " USD for " << costUSD
              << " USD; price " << ownPrice() << " USD, cash " << cash() << " USD\n";
    return started ? plan : 0;
  }
  int campaigns = 0;
  double campaignsUSD = 0;

  // Top speed (the bills paid) until the condition holds, a campaign started whenever the next one is open and
  // the price is below the floor given; false when the frames ran out.
  bool playCampaigning(const std::function<bool()>& done, double priceFloorUSD, int maxFrames) {
    int left = maxFrames;
    while (left > 0) {
      if (done()) return true;
      if (campaignOpen() && ownPrice() < priceFloorUSD) {
        runCampaign();
        if (HasFailure()) return false;
        continue;
      }
      int used = 0;
      playPayingBills(
          [&] {
            used++;
            return done() || (campaignOpen() && ownPrice() < priceFloorUSD);
          },
          std::min(left, 20000));
      left -= used;
    }
    return done();
  }

  // --- the goals window ---
  // The Eastern Europe panel's three columns, their statuses read as the panel drew them.
  GoalsBody showGoals(const std::string& shotName) {
    if (world().isPhoneShown()) closePhone();
    hands::pause(*this);
    const GoalsBody shown = hands::shotGoals(*this, shotName);
    std::cout << "goals on " << today().asString() << ": audit " << company().getCompanyTechProgress(techAudit) * 100
              << "%, price " << ownPrice() << " USD, reserve " << company().finance.donationsUSD << ", coins "
              << ownCoin()->wallet << "\n";
    return shown;
  }

  // --- the office ---
  // The facility the auditors work in (the last the company took), null before.
  Facility* office() {
    const auto& all = company().buildings.facilities;
    return all.size() > 1 && all.back().get() != room && !all.back()->building.isJail ? all.back().get() : nullptr;
  }
  std::vector<Item*> officeDesks() {
    std::vector<Item*> found;
    if (office())
      for (Item* item : office()->items)
        if (item->type() && item->type()->subtype == stDesk) found.push_back(item);
    return found;
  }
  std::vector<Person*> auditors() { return hands::employeesWith(*this, skillAuditor); }
  // The deluxe workstations (two by two tiles) placed row by row where the floor is indoors and free with an aisle
  // of one tile all round them (where the auditors walk), away from the door.
  void placeWorkstations() {
    Facility& there = *office();
    const Object* desk = hands::shopTypeByKey(*this, "desk");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(hands::buy(*this, {{desk, kWorkstations}}));
    const GridLocation door = there.getDoorCoordinate();
    const auto indoors = [&](int x, int y, bool free) {
      const Tile* tile = there.getTileAt(x, y);
      return tile && tile->indoor && (!free || tile->isWalkable());
    };
    // The desk's tiles and the ring before it free (the aisle to the workstations placed before), the ring after
    // it indoors (the aisle the next one leaves free).
    const auto fits = [&](int x, int y) {
      if (door.x >= x - 2 && door.x <= x + 3 && door.y >= y - 2 && door.y <= y + 3) return false;
      for (int i = -1; i <= 2; i++)
        for (int j = -1; j <= 2; j++)
          if (!indoors(x + i, y + j, i < 2 && j < 2)) return false;
      return true;
    };
    int placed = 0;
    for (int y = 1; y + 1 < there.getHeight() && placed < kWorkstations; y++)
      for (int x = 1; x + 1 < there.getWidth() && placed < kWorkstations; x++) {
        if (!fits(x, y) || !hands::viewTileRightOfPanels(*this, x, y)) continue;
        if (hands::placeFromGarageAt(*this, *desk, x, y)) {
          placed++;
        } else {
          std::cout << "  no workstation at " << x << "," << y << ": " << world().mouseHints.message << "\n";
        }
      }
    ASSERT_EQ(placed, kWorkstations) << "in a room of " << there.getWidth() << " by " << there.getHeight();
  }
};

}  // namespace east_europe_run
