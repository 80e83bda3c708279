// The scenario goals window drawn for real on a software canvas: the body each region shows, the progress bar,
// the Africa, exchange, fee, virus and Eastern Europe panels driven as the game screen hands them the pointer,
// the mends (no coin yet, owned figure texts, a tall window) and the reference screenshots of the Asia and Africa
// panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/ExchangeRules.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"
#include "objects/windows/goals/GoalsWindowTestRig.h"

using namespace goals_window_test;
using screen_shots::expectMatchesReference;

namespace {

// Fixture for every window test below; it adds nothing to GoalsWindowRig, so each test starts its
// own region, runs its own challenges and opens the window itself.
class GoalsWindow : public GoalsWindowRig {};

// One row of the region table: the challenges to run, the scenario skills to grant and whether a
// custom coin exists, against the body and technology card the window must report once it has
// opened.
struct BodyCase {
  const char* name;
  int region;
  std::vector<int> running;
  std::vector<int> scenarioSkills;
  bool ownCoin;
  GoalsBody body;
  int technology;
};

// North America is started once; each case then only rewrites scenario.region.id, so the game's
// contents stay those of that start while the window chooses its body from the region id alone.
TEST_F(GoalsWindow, EachRegionShowsItsBody) {
  startRegion(regionNorthAmerica);
  const BodyCase cases[] = {
      {"NA before", regionNorthAmerica, {}, {}, false, goalsBodyNotYet, 0},
      {"NA objective", regionNorthAmerica, {goalNorthAmerica}, {}, false, goalsBodyTechCard, techTachyonAntiphone},
      {"LA", regionLatinAmerica, {goalLatinAmerica}, {}, false, goalsBodyTechCard, techAntidrug},
      {"WE", regionWestEurope, {goalQuantumFinal}, {}, false, goalsBodyTechCard, techQuantumAI},
      {"ME", regionMiddleEast, {goalMiddleEast}, {}, false, goalsBodyTechCard, techHumanTesting},
      {"Asia", regionAsia, {}, {}, false, goalsBodyExchange, 0},
      {"free play", regionCustom, {}, {}, false, goalsBodyExchange, 0},
      {"Africa before", regionAfrica, {}, {}, false, goalsBodyNotYet, 0},
      {"Africa", regionAfrica, {goalAfrica}, {}, false, goalsBodyAfrica, 0},
      {"EE before", regionEastEurope, {}, {}, true, goalsBodyNotYet, 0},
      {"EE without a coin", regionEastEurope, {goalPublicConfidence}, {}, false, goalsBodyNotYet, 0},
      {"EE", regionEastEurope, {goalPublicConfidence}, {}, true, goalsBodyEastEurope, 0},
      {"AU vaccine first", regionAustralasia, {goalAustralia}, {}, false, goalsBodyTechCard, techVirusVaccine},
      {"AU nothing yet", regionAustralasia, {}, {}, false, goalsBodyNotYet, 0},
      {"AU analysis", regionAustralasia, {goalAustralia}, {techVirusAnalysis}, false, goalsBodyVirus, 0},
      {"AU vaccine", regionAustralasia, {goalAustralia}, {techVirusAnalysis, techVirusVaccine}, false, goalsBodyTechCard, techVirusVaccine},
      {"unknown region", 42, {}, {}, false, goalsBodySandbox, 0},
  };
  // Each case first undoes what an earlier one may have set (challenges, the two virus skills,
  // custom coins), so a case sees only what its own row adds.
  for (const BodyCase& test : cases) {
    SCOPED_TRACE(test.name);
    state().scenario.challenges.clear();
    for (int type : test.running) run(type);
    // Only these two skills are erased because they are the only ones any row inserts.
    state().knowledge.scenarioSkills.erase(techVirusAnalysis);
    state().knowledge.scenarioSkills.erase(techVirusVaccine);
    for (int skill : test.scenarioSkills) state().knowledge.scenarioSkills.insert(skill);
    // Custom coins are removed so that "EE without a coin" really has none; only rows with ownCoin
    // add one back, dated one before the present datum.
    std::erase_if(state().coinMarket.coins, [](const Coin& coin) { return coin.isCustomCoin(); });
    if (test.ownCoin) {
      Coin* coin = state().coinMarket.addCoin("OWN", "Own coin", "SHA-256", "OWN", state().datum - 1, false);
      coin->source = "BTC";
    }
    // The region is set after the challenges and before open(), so the body is chosen from this
    // row's region when the window opens.
    state().scenario.region.id = test.region;
    open();
    EXPECT_EQ(window().shownBody, test.body);
    EXPECT_EQ(window().shownTechnology, test.technology);
    // Closed so that the next row's open() shows the window afresh and plays its zoom again.
    window().close();
  }
}

// Worked figures for a 200-wide bar: 0 and negatives fill nothing, 1e-9 still gets one pixel,
// 0.475 is half of the 0.95 ceiling and so fills 98 of 196, and 0.95 or more fills all 196.
TEST(GoalsProgressBar, FillsToNinetyFivePerCentAndAtLeastOnePixel) {
  struct Case {
    double value;
    int fill;
  };
  // A 200-wide bar has 196 pixels inside.
  for (const Case& test : {Case{0, 0}, Case{-1, 0}, Case{1e-9, 1}, Case{0.475, 98}, Case{0.95, 196}, Case{2.0, 196}}) {
    SCOPED_TRACE(test.value);
    EXPECT_EQ(progressFillWidth(200, test.value), test.fill);
  }
}

// Remembered 0 takes the measured width; a wider measure (110 over 100) is taken at once; 10
// pixels narrower keeps 110; only 11 narrower (111 to 100) narrows to 100.
TEST(GoalsPortfolioColumn, NarrowsOnlyWhenElevenPixelsShorter) {
  struct Case {
    int remembered, measured, result;
  };
  for (const Case& test : {Case{0, 50, 50}, Case{100, 110, 110}, Case{110, 100, 110}, Case{111, 100, 100}}) {
    SCOPED_TRACE(std::to_string(test.remembered) + " " + std::to_string(test.measured));
    EXPECT_EQ(rememberColumnWidth(test.remembered, test.measured), test.result);
  }
}

// The bar at x 100, 200 wide, has its inside from x 102; 0.475 fills 98 columns, 102 to 199, so
// column 199 is the last fill and column 200 is background.
TEST_F(GoalsWindow, ADrawnBarFillsItsInside) {
  startRegion(regionNorthAmerica);
  open();
  // Cleared to black first so that the only coloured pixels read back are the bar's own.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  drawProgressBar(camera.get(), SDL_Rect{100, 100, 200, 20}, 0.475);
  SDL_RenderPresent(renderer);
  auto pixel = [this](int x, int y) {
    // Pitch is in bytes; dividing by 4 turns it into 32-bit pixels per row.
    Uint32 value = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return SDL_Color{r, g, b, a};
  };
  EXPECT_EQ(pixel(102 + 97, 110).g, 180) << "the last filled column";
  EXPECT_EQ(pixel(102 + 98, 110).g, 22) << "the background after it";
}

TEST_F(GoalsWindow, AfricaDonationsAreCheckedAgainstTheCash) {
  startRegion(regionAfrica);
  run(51);
  // A rate of 1 makes local cash and USD the same figure, so 5000 is both the cash and the
  // donation ceiling.
  state().finance.exchangeRate = 1;
  state().setMoneyUSD(5000);
  open();
  EXPECT_EQ(window().shownBody, goalsBodyAfrica);
  EXPECT_EQ(window().shownStatus, (std::vector<std::string>{"incomplete", "incomplete"}));
  // find returns (-1, -1) when the donate button was not drawn or the pointer over its middle does
  // not light it; the ASSERT stops the test there.
  const SDL_Point donate = find("donate", [this] { return window().hover.donate; });
  ASSERT_NE(donate.x, -1);
  struct Case {
    double amount;
    std::string message;
    double cashAfter;
  };
  // The cases run in order on the same cash: a cent over the cash and a negative amount are
  // refused with their messages, zero takes nothing and says nothing, and exactly 5000 empties the
  // cash, which is why donationsUSD ends at 5000.
  for (const Case& test : {Case{5000.01, "Not enough money.", 5000}, Case{-3, "Positive value required.", 5000},
                           Case{0, "", 5000}, Case{5000, "", 0}}) {
    SCOPED_TRACE(test.amount);
    window().enteredAmount = test.amount;
    // Cleared before each click so that an expected empty message proves the click set none.
    hints.message.clear();
    clickAt(donate);
    EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Donate");
    EXPECT_EQ(hints.message, test.message);
    EXPECT_NEAR(state().getLocalCash(), test.cashAfter, 1e-9);
  }
  EXPECT_EQ(window().enteredAmount, 0) << "a donation empties the field";
  EXPECT_NEAR(state().finance.donationsUSD, 5000, 1e-9);
  // The amount field takes a typed number.
  const SDL_Point field = find("amountField", [this] { return window().hover.amountField; });
  ASSERT_NE(field.x, -1);
  clickAt(field);
  ASSERT_TRUE(textInput.active);
  // onAccept hands over the text as accepted, skipping the entry's own checks that save() applies
  // below.
  textInput.onAccept("1234.5");
  textInput.stop();
  EXPECT_EQ(window().enteredAmount, 1234.5);
  // The whole text is the number: letters after the digits stay in the entry with the reason; a decimal comma
  // is a decimal mark.
  clickAt(field);
  ASSERT_TRUE(textInput.active);
  // save() on a refused text keeps the entry open with its status message and leaves the last
  // accepted amount, 1234.5, in place.
  textInput.text = "5abc";
  textInput.save();
  EXPECT_TRUE(textInput.active) << "5abc accepted";
  EXPECT_EQ(textInput.statusMessage(), "Not a number.");
  EXPECT_EQ(window().enteredAmount, 1234.5);
  // Here a comma reads as a decimal mark; the portfolio's total cell instead refuses "1,000" as
  // unclear.
  textInput.text = "1,5";
  textInput.save();
  EXPECT_FALSE(textInput.active);
  EXPECT_EQ(window().enteredAmount, 1.5);
}

TEST_F(GoalsWindow, AfricaPanelReferenceScreenshot) {
  startRegion(regionAfrica);
  run(51);
  state().finance.exchangeRate = 1;
  // Ten dollars over the current target, so the second status reads satisfactory while the first
  // stays incomplete.
  state().finance.donationsUSD = state().getCurrentDonationTargetUSD() + 10;
  open();
  frameAt(kNowhere);
  EXPECT_EQ(window().shownStatus, (std::vector<std::string>{"incomplete", "satisfactory"}));
  // The panel keeps at least 5 pixels from the canvas top.
  EXPECT_GE(window().panel.y, 5);
  expectMatchesReference(surface, "goals-africa");
}

TEST_F(GoalsWindow, TheExchangeShowsItsFiguresCappedAndNoPartnerInFreePlay) {
  startRegion(regionAsia);
  open();
  EXPECT_EQ(window().depositButtonText, "Deposit funds");
  EXPECT_TRUE(window().partnerLinesShown);
  ASSERT_EQ(window().shownRatios.size(), 7u);
  // A fee of 0 makes popularity 1.05: shown as 95 %.
  state().finance.conversionFee = 0;
  frameAt(kNowhere);
  EXPECT_DOUBLE_EQ(window().shownRatios[5], 0.95);
  // The fee is put back before the free-play check so that only the region changes between frames.
  state().finance.conversionFee = 0.06;
  state().scenario.region.id = regionCustom;
  frameAt(kNowhere);
  EXPECT_FALSE(window().partnerLinesShown);
  state().scenario.region.id = regionAsia;
  // Any deposit turns the deposit button into "Edit portfolio" and gives the funds ratio, the
  // seventh, a value above zero.
  state().finance.exchangeDepositUSD = 10;
  frameAt(kNowhere);
  EXPECT_EQ(window().depositButtonText, "Edit portfolio");
  EXPECT_GT(window().shownRatios[6], 0) << "funds";
}

TEST_F(GoalsWindow, PortfolioCellsTakeTypedTotals) {
  startRegion(regionAsia);
  state().finance.exchangeRate = 1;
  state().setMoneyUSD(1000);
  open();
  const SDL_Point deposit = find("deposit", [this] { return window().hover.deposit; });
  ASSERT_NE(deposit.x, -1);
  // The deposit button opens the portfolio editor; the following frame lays out its cells before
  // find looks for the fiat value cell.
  clickAt(deposit);
  EXPECT_TRUE(window().portfolioEdit);
  frameAt(kNowhere);
  const SDL_Point fiat = find("value:***fiat***", [this] { return window().hover.valueCell == ScenarioGoalsUI::kFiatKey; });
  ASSERT_NE(fiat.x, -1);
  clickAt(fiat);
  ASSERT_TRUE(textInput.active);
  EXPECT_EQ(textInput.prompt, "Total amount to be used by exchange:");
  EXPECT_TRUE(textInput.hasLeftButton);
  // The left button, Set MAX, fills in cash plus what is already deposited: 1000 + 0.
  textInput.onLeftButton(textInput);
  EXPECT_EQ(textInput.text, "1000.00") << "Set MAX: cash plus deposit";
  // "1,000" could be a thousand or one, so it is refused and no money moves.
  textInput.text = "1,000";
  textInput.save();
  EXPECT_TRUE(textInput.active) << "a thousand or one: refused, nothing deposited";
  EXPECT_EQ(textInput.statusMessage(), "Unclear number. Write it as 1234.56");
  EXPECT_NEAR(state().finance.exchangeDepositUSD, 0, 1e-9);
  // Accepting 400 moves it from cash to the deposit: 1000 - 400 leaves 600.
  textInput.onAccept("400");
  textInput.stop();
  EXPECT_NEAR(state().getLocalCash(), 600, 1e-9);
  EXPECT_NEAR(state().finance.exchangeDepositUSD, 400, 1e-9);
  // The total row never highlights.
  frameAt(kNowhere);
  for (const PortfolioRow& row : window().portfolio) {
    if (row.total) {
      EXPECT_FALSE(row.nameHovered || row.valueHovered);
    }
  }
}

TEST_F(GoalsWindow, FeeOptionsChangeOnceAndThenRefuseUntilTheirDate) {
  startRegion(regionAsia);
  open();
  const SDL_Point setFee = find("setFee", [this] { return window().hover.setFee; });
  ASSERT_NE(setFee.x, -1);
  clickAt(setFee);
  ASSERT_TRUE(window().feeOptionsOpen);
  frameAt(kNowhere);
  EXPECT_EQ(window().shownBody, goalsBodyFeeOptions);
  // Finds option k by its "fee:k" widget and checks that hovering there lights that option.
  auto option = [this](int k) { return find("fee:" + std::to_string(k), [this, k] { return window().hover.feeOption == k; }); };
  const SDL_Point three = option(3);
  ASSERT_NE(three.x, -1);
  // The first change is accepted: the fee becomes 0.03 and the options close.
  clickAt(three);
  EXPECT_DOUBLE_EQ(state().finance.conversionFee, 0.03);
  EXPECT_FALSE(window().feeOptionsOpen);
  // Reopened and a different option tried: it is refused with the date message, the fee stays 0.03
  // and the options stay open.
  clickAt(setFee);
  frameAt(kNowhere);
  const SDL_Point five = option(5);
  ASSERT_NE(five.x, -1);
  clickAt(five);
  EXPECT_DOUBLE_EQ(state().finance.conversionFee, 0.03);
  EXPECT_TRUE(window().feeOptionsOpen);
  // rfind with position 0 only matches at the start, so this checks that the message begins with
  // that text.
  EXPECT_EQ(hints.message.rfind("Cannot be changed until ", 0), 0u);
  clickAt(option(3));
  EXPECT_FALSE(window().feeOptionsOpen) << "the present fee closes the options";
}

TEST_F(GoalsWindow, AsiaExchangePanelReferenceScreenshot) {
  startRegion(regionAsia);
  state().finance.exchangeWeiCut = 0.4;
  state().finance.exchangeDepositUSD = 250000;
  // Setting the website skill's time to its full learning duration counts it as learned for the
  // picture.
  state().getCompanyTech()[techWebsiteBasic] = getLearningDuration(techWebsiteBasic);
  open();
  frameAt(kNowhere);
  expectMatchesReference(surface, "goals-asia-exchange");
}

TEST_F(GoalsWindow, FreezersFillTheirRowAndThePercentageIsNotCapped) {
  startRegion(regionAustralasia);
  run(88);
  state().knowledge.scenarioSkills.insert(techVirusAnalysis);
  Facility& facility = *state().buildings.facilities.front();
  Object* freezer = registry.get("freezer");
  ASSERT_NE(freezer, nullptr);
  std::vector<std::unique_ptr<Item>> owned;
  // The 250 freezers are owned here; the facility's list only gets raw pointers to them, which is
  // why they are taken out again at the end before this vector frees them.
  for (int i = 0; i < 250; i++) owned.push_back(std::make_unique<Item>(freezer));
  // The start facility's own refrigerators are taken away first, so the counts are the test's alone.
  std::vector<std::pair<Facility*, Item*>> own;
  for (const auto& building : state().buildings.facilities)
    for (Item* item : building->items)
      if (item->type() && item->type()->subtype == stFreezer) own.emplace_back(building.get(), item);
  for (auto [building, item] : own) building->items.remove(item);
  open();
  int placed = 0;
  // placed carries over between counts, so each count adds only the freezers still missing; 250
  // gives 1.25, showing the ratio is not capped at 1.
  for (int count : {0, 190, 200, 250}) {
    SCOPED_TRACE(count);
    for (; placed < count; placed++) facility.items.push_back(owned[placed].get());
    frameAt(kNowhere);
    ASSERT_EQ(window().shownRatios.size(), 3u);
    EXPECT_DOUBLE_EQ(window().shownRatios[0], count / 200.0);
  }
  // 190 of 200 is 0.95 of the goal; scaled by the 0.95 ceiling that fills 95 % of a 300 bar's 296
  // inside, 281 pixels.
  EXPECT_EQ(progressFillWidth(300, 190 / 200.0 * 0.95), static_cast<int>(296 * 0.95));
  // Everyone stands in the collected row, the chemists who are also biologists in the analysed row too.
  size_t people = 0;
  for (const auto& building : state().buildings.facilities)
    for (const auto& person : building->people)
      people += 1 + (person->hasSkill(skillChemAdvanced) && person->hasSkill(skillBiologyExpert) ? 1 : 0);
  EXPECT_EQ(window().drawnFigures.size(), people);
  writePng(surface, shotPath("goals-australia-virus"));
  // The test's freezers leave the facility before `owned` frees them, and the start facility's own
  // freezers are returned.
  for (int i = 0; i < placed; i++) facility.items.remove(owned[i].get());
  for (auto [building, item] : own) building->items.push_back(item);
}

TEST_F(GoalsWindow, EastEuropeOffersTheMissingReserveAndTakesTheWallet) {
  startRegion(regionEastEurope);
  run(69);
  Coin* coin = state().coinMarket.addCoin("OWN", "Own coin", "SHA-256", "OWN", state().datum - 1, false);
  coin->source = "BTC";
  coin->wallet = 1000;
  // The price is set exactly at the confidence price, which the second status reports as
  // satisfactory.
  setPrice(*coin, confidencePriceUSD(*coin));
  state().finance.donationsUSD = 1000;
  open();
  // With 1,000 already donated the field opens prefilled with 1,999,000.
  EXPECT_EQ(window().enteredAmount, 1999000) << "the missing reserve";
  EXPECT_EQ(window().shownStatus, (std::vector<std::string>{"incomplete", "satisfactory", "incomplete"}));
  writePng(surface, shotPath("goals-east-europe"));
  const SDL_Point donate = find("donate", [this] { return window().hover.donate; });
  ASSERT_NE(donate.x, -1);
  // One coin more than the wallet holds is refused and the wallet stays at 1000; exactly the
  // wallet is then taken whole.
  window().enteredAmount = 1001;
  clickAt(donate);
  EXPECT_EQ(hints.message, "Insufficient amount");
  EXPECT_EQ(coin->wallet, 1000);
  window().enteredAmount = 1000;
  clickAt(donate);
  EXPECT_EQ(coin->wallet, 0);
  EXPECT_EQ(state().finance.donationsUSD, 2000);
  EXPECT_EQ(window().enteredAmount, 0);
  // With the donations at 2,000,000 and the price one cent under the confidence price, the second
  // status falls to incomplete and the third becomes complete.
  state().finance.donationsUSD = 2000000;
  setPrice(*coin, confidencePriceUSD(*coin) - 0.01);
  frameAt(kNowhere);
  EXPECT_EQ(window().shownStatus, (std::vector<std::string>{"incomplete", "incomplete", "complete"}));
}

TEST_F(GoalsWindow, AMovingPriceLeavesTheTextCachesFlat) {
  startRegion(regionAsia);
  Coin* coin = nullptr;
  for (Coin& c : state().coinMarket.coins)
    if (c.isShownInMarket() && c.active) {
      coin = &c;
      break;
    }
  ASSERT_NE(coin, nullptr);
  coin->exchangeDeposit = 3;
  open();
  // Counts cached texts over five fonts; a font whose collection getCachedTexts does not return
  // adds nothing.
  auto cached = [this] {
    size_t n = 0;
    for (const char* name : {"thin16silver", "contextMenu", "thin16gold", "thin12", "twentyone1"})
      if (CachedTextCollection* texts = assets->getCachedTexts(name, true)) n += texts->texts.size();
    return n;
  };
  setPrice(*coin, 1);
  frameAt(kNowhere);
  const size_t before = cached();
  // A thousand frames, each with a new price 0.37 higher; the cache counts must end where they
  // began.
  for (int frame = 0; frame < 1000; frame++) {
    setPrice(*coin, 1 + frame * 0.37);
    ASSERT_EQ(window().draw() >= 0, true);
  }
  EXPECT_EQ(cached(), before);
}

TEST_F(GoalsWindow, ATallWindowKeepsItsHeadingAndCloseButtonOnScreen) {
  startRegion(regionAsia);
  // Sixty active coins make the panel taller than the canvas, kHeight, so the test checks that the
  // heading and close button stay at least 5 pixels from the top.
  for (int i = 0; i < 60; i++) {
    Coin* coin = state().coinMarket.addCoin("T" + std::to_string(i), "Coin", "SHA-256", "T" + std::to_string(i), state().datum - 1, false);
    coin->active = true;
  }
  open();
  frameAt(kNowhere);
  ASSERT_GT(window().panel.h, kHeight);
  EXPECT_GE(window().panel.y, 5);
  EXPECT_GE(window().closeButton.y, 5);
}

TEST_F(GoalsWindow, ANewPlayerTakesADealOpensTheGoalsDepositsAndSetsAFee) {
  startRegion(regionAsia);
  state().finance.exchangeRate = 1;
  // The partner's conversation, read to the first deal.
  PhoneContact& partner = *state().scenario.contacts.front();
  // Follows the first reply each step, at most 200 steps, and hands every line not from the player
  // to showContactLine, which is how the deal starts a challenge.
  for (int guard = 0; guard < 200 && !partner.history.back()->replies.empty(); guard++) {
    PhoneMessage* next = partner.history.back()->replies.front();
    partner.history.push_back(next);
    if (!next->fromPlayer) showContactLine(state(), partner, *next);
  }
  ASSERT_FALSE(state().scenario.challenges.empty());
  const double cash = state().getLocalCash();
  window().show(&state(), assets.get(), SDL_Point{640, 360});
  ASSERT_TRUE(window().isVisible());
  for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  // The point found is used unchecked; if the button is not found the click lands at (-1, -1) and
  // the later checks fail.
  clickAt(find("deposit", [this] { return window().hover.deposit; }));
  frameAt(kNowhere);
  clickAt(find("value:***fiat***", [this] { return window().hover.valueCell == ScenarioGoalsUI::kFiatKey; }));
  ASSERT_TRUE(textInput.active);
  textInput.onAccept("5000");
  textInput.stop();
  // The accepted 5000 leaves the cash, within 1e-6.
  EXPECT_NEAR(state().getLocalCash(), cash - 5000, 1e-6);
  // Reopened, the panel shows its figures again and the fee button opens the options.
  window().close();
  window().show(&state(), assets.get(), SDL_Point{640, 360});
  for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  EXPECT_EQ(window().depositButtonText, "Edit portfolio");
  clickAt(find("setFee", [this] { return window().hover.setFee; }));
  frameAt(kNowhere);
  clickAt(find("fee:3", [this] { return window().hover.feeOption == 3; }));
  EXPECT_DOUBLE_EQ(state().finance.conversionFee, 0.03);
  // The exchange earns from the next running frame on.
  EXPECT_EQ(state().scenario.challengeCompleted.count(goalDeposit), 1u);
}

}  // namespace
