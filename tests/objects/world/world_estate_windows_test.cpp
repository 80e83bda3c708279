// The real-estate, autopilot and preferences windows driven through the game's dispatch: opened from the side
// panel (never the market in Africa), an offer rented or bought and named, the autopilot's warning and
// choices (and what a muted kind does to the phone), the currency, rate and look refusals of the preferences.
#include <gtest/gtest.h>

#include <string>

#include "WorldPointerSupport.h"
#include "core/anim/Sprite.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Appearance.h"
#include "objects/persons/Person.h"

namespace world_estate_windows_test {

// The tests arm a window's pointer state as its drawing would leave it; window.resetMouse() stands for a new frame.
class EstateWindows : public world_test::PointerTest {
protected:
  bool click(int button) { return world.onMouseAction(SDL_Point{100, 100}, button); }
  // Clicks the side panel's add-facility control, then clears the hover so later passes do not
  // reopen the market.
  void openMarket() {
    world.facilityList.addFacilityHovered = true;
    EXPECT_TRUE(click(hintLeftClick));
    world.facilityList.addFacilityHovered = false;
  }
  std::vector<std::unique_ptr<Facility>>& offers() { return world.globalState.buildings.realEstateOffers; }
  // Goes through the entry's own Return key handling, the same path a typed name or value takes.
  void accept(const std::string& text) {
    world.textInput.text = text;
    world.textInput.onKeyDown(SDLK_RETURN);
  }
};

// In Africa the click neither opens the window nor creates offers. In North America it creates 37
// to 40 offers and puts the window in front, where Escape closes it.
TEST_F(EstateWindows, AddFacilityOpensTheMarketButNeverInAfrica) {
  world.globalState.scenario.region.id = regionAfrica;
  openMarket();
  EXPECT_FALSE(world.realEstateUI.isVisible());
  EXPECT_TRUE(offers().empty());
  world.globalState.scenario.region.id = regionNorthAmerica;
  openMarket();
  ASSERT_TRUE(world.realEstateUI.isVisible());
  EXPECT_GE(offers().size(), 37u);
  EXPECT_LE(offers().size(), 40u);
  EXPECT_EQ(world.frontWindow(), &world.realEstateUI);
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.realEstateUI.isVisible());
}

TEST_F(EstateWindows, RentingAndBuyingChargeTheirPriceShowThePlaceAndAskForItsName) {
  world.globalState.setMoneyUSD(50000000);
  world.globalState.setExchangeRate(1);
  openMarket();
  struct Case {
    bool buy;
    const char* verb;
    const char* name;
  };
  for (const Case& c : {Case{false, "Rent facility", "North hall"}, Case{true, "Buy facility", "South hall"}}) {
    SCOPED_TRACE(c.verb);
    // Taking an offer closes the window, as checked below, so the second case opens it again.
    if (!world.realEstateUI.isVisible()) world.realEstateUI.show(&world.globalState, world.assets, {300, 300}, world.registry);
    Facility* offer = offers()[3].get();
    // Buying charges the building's value and renting charges its rent. The hint says the first
    // month is paid at once.
    const double price = c.buy ? offer->building.valueUSD : offer->building.rentUSD;
    const double cash = world.globalState.getCashUSD();
    (c.buy ? world.realEstateUI.offerUnderBuy : world.realEstateUI.offerUnderRent) = offer;
    EXPECT_TRUE(click(hintHover));
    EXPECT_EQ(verb(hintLeftButton), c.verb);
    EXPECT_EQ(hints().message, c.buy ? "" : "First month is paid immediately.");
    EXPECT_TRUE(click(hintLeftClick));
    // Cash falls by exactly that price, within a cent. The place joins the end of the facility
    // list and becomes the current one.
    EXPECT_NEAR(world.globalState.getCashUSD(), cash - price, 0.01);
    EXPECT_EQ(world.globalState.buildings.facilities.back().get(), offer);
    EXPECT_EQ(world.globalState.getCurrentFacility(), offer) << "the place taken is shown";
    EXPECT_EQ(offer->building.isPlayerRenting, !c.buy);
    EXPECT_FALSE(world.realEstateUI.isVisible());
    // The window then asks for a name prefilled with "Mine", and Return stores the typed name.
    ASSERT_TRUE(world.textInput.active);
    EXPECT_EQ(world.textInput.prompt, "Enter a new name:");
    EXPECT_EQ(world.textInput.text, "Mine");
    accept(c.name);
    EXPECT_EQ(offer->building.name, c.name);
  }
}

// Cash one below the value is refused and the window stays open. Cash equal to the value is
// accepted and leaves about 0.
TEST_F(EstateWindows, AnOfferAboveTheCashIsRefusedAndAPriceEqualToItIsTaken) {
  world.globalState.setExchangeRate(1);
  openMarket();
  Facility* offer = offers()[1].get();
  world.globalState.setMoneyUSD(offer->building.valueUSD - 1);
  world.realEstateUI.offerUnderBuy = offer;
  // The offer is armed again before each pass the helper sends.
  expectRefusal("Not enough money.", [&](int button) {
    world.realEstateUI.offerUnderBuy = offer;
    return click(button);
  });
  EXPECT_TRUE(world.realEstateUI.isVisible());
  world.globalState.setMoneyUSD(offer->building.valueUSD);
  world.realEstateUI.offerUnderBuy = offer;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.getCurrentFacility(), offer);
  EXPECT_NEAR(world.globalState.getCashUSD(), 0, 0.01);
}

// The warning page comes first. "Go back" closes the window and keeps the warning, while the
// hovered acknowledgement offers "Show settings" and its click leaves the page.
TEST_F(EstateWindows, TheAutopilotWarnsFirstUntilPassedForTheWorldsLife) {
  world.facilityList.autopilotHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  world.facilityList.autopilotHovered = false;
  AutopilotUI& window = world.autopilotUI;
  ASSERT_TRUE(window.isVisible());
  EXPECT_TRUE(window.warningPage);
  window.resetMouse();
  window.goBackHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(window.isVisible()) << "\"Go back\" closes";
  window.show(&world.globalState, world.assets, &world.autopilot, {10, 10});
  EXPECT_TRUE(window.warningPage) << "and the warning shows again";
  window.resetMouse();
  window.knowHovered = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Show settings");
  window.resetMouse();
  window.knowHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(window.warningPage);
  // Starting a new game keeps warningPage off, because the window's state outlives the game. The
  // autopilot choices return to the defaults checked below.
  startGame(0);
  window.show(&world.globalState, world.assets, &world.autopilot, {10, 10});
  EXPECT_FALSE(window.warningPage) << "a new game does not bring the warning back";
  // The new game's defaults.
  EXPECT_TRUE(world.autopilot.mutedAlertKinds.empty());
  EXPECT_EQ(world.autopilot.autopilotBills, 0);
  EXPECT_TRUE(world.autopilot.phonePopOut);
}

TEST_F(EstateWindows, TheAutopilotsRowsChangeTheWorldsChoices) {
  AutopilotUI& window = world.autopilotUI;
  window.warningPage = false;
  window.show(&world.globalState, world.assets, &world.autopilot, {10, 10});
  // Arms one action row, clicks it and returns autopilotBills, so each check reads the value after
  // one click.
  auto clickAction = [&](int action) {
    window.resetMouse();
    window.hoveredAction = action;
    EXPECT_TRUE(click(hintLeftClick));
    return world.autopilot.autopilotBills;
  };
  // From the default 0, the sell-coins row gives 2, then 1, then 2 again. The pay-bills row sets
  // 0.
  EXPECT_EQ(clickAction(autopilotActionSellCoins), 2);
  EXPECT_EQ(clickAction(autopilotActionSellCoins), 1);
  EXPECT_EQ(clickAction(autopilotActionSellCoins), 2);
  EXPECT_EQ(clickAction(autopilotActionPayBills), 0);
  window.resetMouse();
  // An alert-kind row offers "Toggle setting", and its click adds phoneEventMessages to
  // mutedAlertKinds.
  window.hoveredAlertKind = phoneEventMessages;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Toggle setting");
  window.resetMouse();
  window.hoveredAlertKind = phoneEventMessages;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.autopilot.mutedAlertKinds.count(phoneEventMessages), 1u);
  window.resetMouse();
  // The phone row's click turns phonePopOut off.
  window.phoneRowHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(world.autopilot.phonePopOut);
  window.close();

  // A muted kind no longer slows the game down; with the phone row checked it leaves the phone closed too.
  world.phone.visible = false;
  // A muted kind leaves the speed at 3600. The phone stays closed unless phonePopOut is on.
  world.globalState.clock.speed = 3600;
  world.showPhone(screenContacts, phoneEventMessages);
  EXPECT_FALSE(world.phone.visible);
  EXPECT_EQ(world.globalState.clock.speed, 3600);
  world.autopilot.phonePopOut = true;
  world.showPhone(screenContacts, phoneEventMessages);
  EXPECT_TRUE(world.phone.visible) << "the phone still comes up, on its current screen";
  EXPECT_EQ(world.globalState.clock.speed, 3600);
  // An unmuted kind drops the speed to 1.
  world.phone.visible = false;
  world.showPhone(screenContacts, phoneEventShopItems);
  EXPECT_EQ(world.globalState.clock.speed, 1) << "a kind not muted slows the game to real time";
}

TEST_F(EstateWindows, PreferencesCurrencyRateAndTheCustomRow) {
  Person* founder = world.globalState.findFounder();
  ASSERT_NE(founder, nullptr);
  // The window is opened through windowHost for the founder and becomes the front window.
  world.windowHost.open({.window = windowPreferences, .at = SDL_Point{100, 100}, .person = founder});
  PreferencesUI& window = world.preferencesUI;
  ASSERT_TRUE(window.isOpen());
  EXPECT_EQ(world.frontWindow(), &window);
  window.resetMouse();
  window.currencyHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_TRUE(window.currencyListOpen);
  window.resetMouse();
  window.hoveredCurrency = 4;  // European Union
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(window.currencyListOpen);
  EXPECT_EQ(world.globalState.finance.playerCurrency, "EUR");
  // Choosing the fifth row sets the currency code to "EUR" and the rate to exactly 0.9.
  EXPECT_EQ(world.globalState.finance.exchangeRate, 0.9);
  window.resetMouse();
  // The custom row opens an entry of at most 4 characters. It changes only the currency code and
  // keeps the rate.
  window.hoveredCurrency = currencyCustomRow;
  EXPECT_TRUE(click(hintLeftClick));
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.maxLength, 4);
  accept("CAD");
  EXPECT_EQ(world.globalState.finance.playerCurrency, "CAD");
  EXPECT_EQ(world.globalState.finance.exchangeRate, 0.9) << "the custom row keeps the rate";
  window.resetMouse();
  // The rate entry is prefilled with five decimals. Its validate refuses 0.1 as too low, and
  // Return stores 1.3.
  window.exchangeRateHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.text, "0.90000");
  EXPECT_EQ(world.textInput.validate("0.1"), "Value too low.");
  accept("1.3");
  EXPECT_EQ(world.globalState.finance.exchangeRate, 1.3);
  window.resetMouse();
  // A click on the area row sets the player's metric to "m²".
  window.areaHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.profile.playerMetric, "m²");
  window.resetMouse();
  window.doneHovered = true;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(window.isOpen());
}

TEST_F(EstateWindows, InGameAnEmployeesLookNeedsAWardrobeAndShowsOnlyClothes) {
  // A 4×4 room with a building and no wardrobe, holding one employee built from a random human
  // sprite.
  Facility& room = *world.globalState.addFacility();
  room.setSize(4, 4, 6);
  room.addBuilding(0, 0, 4, 4, 3);
  auto made = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
  made->name = "Ana";
  auto figure = std::make_unique<Sprite>(nullptr);
  figure->loadRandomHuman(true);
  made->setSprite(std::move(figure));
  Person* employee = room.addPerson(std::move(made));
  ASSERT_EQ(room.items.getSubTypeCount(stWardrobe), 0) << "a room without a wardrobe";
  world.windowHost.open({.window = windowPreferences, .at = SDL_Point{100, 100}, .person = employee});
  PreferencesUI& window = world.preferencesUI;
  // Rows up to appearanceEyes are body rows and are hidden for this employee. Every later row is
  // shown.
  for (int row = 0; row < appearanceRowCount; row++) {
    const bool body = row <= appearanceEyes;
    EXPECT_EQ(window.rowShown(row), !body) << kAppearanceRows[row].label;
  }
  // The shirt layer is kept so the refused arrow can be shown to leave it unchanged.
  const int shirt = employee->sprite->layers[LAYER_SHIRT];
  // Without a wardrobe, each pass on a clothing arrow is refused with "Wardrobe required".
  expectRefusal("Wardrobe required", [&](int button) {
    window.resetMouse();
    window.hoveredArrow = appearanceTops + 1;
    return click(button);
  });
  EXPECT_EQ(employee->sprite->layers[LAYER_SHIRT], shirt);
  window.resetMouse();
  // For an employee the random button offers clothing only.
  window.setRandomHovered = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Set random clothing");
  // At a new game the founder changes freely.
  world.windowHost.open({.window = windowPreferences, .at = SDL_Point{100, 100}, .person = world.globalState.findFounder(), .newGame = true});
  for (int row = 0; row < appearanceRowCount; row++) EXPECT_TRUE(window.rowShown(row) || row == appearanceBottoms);
  window.resetMouse();
  window.setRandomHovered = true;
  EXPECT_TRUE(click(hintHover));
  // The random button's verb changes to creating a whole human.
  EXPECT_EQ(verb(hintLeftButton), "Create random human");
  window.resetMouse();
  // Here the arrow click is taken, and it sets the window's pulse to kPulse.
  window.hoveredArrow = appearanceTops + 1;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(window.pulse, PreferencesUI::kPulse);
}

}  // namespace world_estate_windows_test
