// The facility menus: leaving, selling and buying out in local currency, the jail's menu, renaming, the employee
// list and the relocation destinations.
#include <gtest/gtest.h>

#include "MiningTestSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/shop/Shop.h"

using namespace mining_test;

namespace {

// The fixture uses "$" at a rate of 1, with a fixed power bill of 0.1 × 255 = 25.50 USD; the
// currency cases multiply this by their rate, so a rate of 2 gives 51.00.
class FacilityMenus : public MiningWorld {
protected:
  void SetUp() override {
    MiningWorld::SetUp();
    GlobalState& state = world.globalState;
    state.finance.playerCurrency = "$";
    state.setExchangeRate(1);
    hall->meter.kWhPriceUSD = 0.1;
    hall->meter.kWhThisMonth = 255;  // 25.50 of power
  }
  void rent(double rentUSD) {
    hall->building.isPlayerRenting = true;
    hall->building.rentUSD = rentUSD;
  }
  Person* hire(Facility* where) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    person->name = "Ana";
    // The returned pointer belongs to the facility that spawnedPerson added the person to.
    return where->spawnPerson(std::move(person), world.globalState.datum);
  }
};

}  // namespace

TEST_F(FacilityMenus, LeaveEntryAmountsAndReasons) {
  struct Case {
    const char* what;
    bool rented;
    double rentUSD;
    double valueUSD;
    double rate;  // player's currency per USD
    double cashUSD;
    const char* label;
    const char* side;
    const char* reason;
    const char* hint;
  } cases[] = {
      {"rent and power paid from cash", true, 400, 15000, 1, 1000, "Cancel rent", "$ 425.50", "",
       "Unpaid rent + electric power = 400.00 + 25.50"},
      {"too little cash to pay them", true, 400, 15000, 1, 425, "Cancel rent", "$ 425.50",
       "Unpaid rent + electric power = 400.00 + 25.50", ""},
      {"in another currency", true, 400, 15000, 2, 1000, "Cancel rent", "$ 851.00", "",
       "Unpaid rent + electric power = 800.00 + 51.00"},
      {"an owned building sells for its value less 200 and the power", false, 0, 1200, 1, 0, "Sell", "$ 974.50", "",
       "Market value - unpaid electric power = 1,000.00 - 25.50"},
      {"worth less than the power, paid by cash", false, 0, 210, 1, 100, "Sell", "$ -15.50", "", ""},
      {"worth less than the power, cash short", false, 0, 210, 1, 10, "Sell", "$ -15.50",
       "Market value - unpaid electric power = 10.00 - 25.50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hall->building.isPlayerRenting = c.rented;
    hall->building.rentUSD = c.rentUSD;
    hall->building.valueUSD = c.valueUSD;
    world.globalState.setExchangeRate(c.rate);
    world.globalState.setMoneyUSD(c.cashUSD);
    // The menu is rebuilt for each case because its texts are worked out when it opens.
    world.popContextFacility(hall);
    EXPECT_EQ(world.contextMenuTexts.title, "Hall");
    ContextMenuItem* leave = entry(c.label);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->sideText, c.side);
    EXPECT_EQ(leave->disabledReason, c.reason);
    EXPECT_EQ(leave->hoverMessage, c.hint);
  }
}

TEST_F(FacilityMenus, PeopleAndItemsKeepTheBuilding) {
  rent(400);
  world.globalState.setMoneyUSD(100000);
  Item* rack = world.setupObject(hall, "rack2x1x45U", 0, 3, 3, 0);
  world.popContextFacility(hall);
  EXPECT_EQ(entry("Cancel rent")->disabledReason, "Remove all items first");
  Person* person = hire(hall);
  world.popContextFacility(hall);
  // The rack is still there, yet the people reason is the one shown, so people are checked before
  // items.
  EXPECT_EQ(entry("Cancel rent")->disabledReason, "Relocate all people first!");
  hall->removePerson(person);
  std::unique_ptr<Item> gone = hall->removeItem(rack);
  world.popContextFacility(hall);
  EXPECT_EQ(entry("Cancel rent")->disabledReason, "");

  // A person who arrives while the menu is open keeps the building at the click too.
  MenuCallback leave = entry("Cancel rent")->onLeftClick;
  hire(hall);
  const size_t before = world.globalState.buildings.facilities.size();
  // The click returns true, but the facility count stays the same, so the checks are made again at
  // click time.
  EXPECT_TRUE(leave(world));
  EXPECT_EQ(world.globalState.buildings.facilities.size(), before);
}

TEST_F(FacilityMenus, CancellingTheRentPaysAndRemovesTheFacilityAndEmptiesTheHands) {
  rent(400);
  world.globalState.setMoneyUSD(1000);
  Facility* start = world.globalState.buildings.facilities.front().get();
  ASSERT_NE(start, hall);
  world.hoveredFacility = hall;
  Item* held = world.setupObject(start, "rack2x1x45U", 0, 1, 1, 0);
  world.manipulatedObject.item = held;
  world.popContextFacility(hall);
  EXPECT_TRUE(click("Cancel rent"));
  // 425.50 of unpaid rent and power is paid from the 1000 in cash.
  EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), 1000 - 425.5);
  for (const auto& f : world.globalState.buildings.facilities) EXPECT_NE(f.get(), hall);
  // The held item belonged to another facility, yet cancelling the rent still empties the hand and
  // clears the hovered facility.
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
  EXPECT_EQ(world.hoveredFacility, nullptr);
  EXPECT_EQ(world.globalState.getCurrentFacility(), start);
  // The facility was removed, so the fixture pointer is cleared and no longer points at it.
  hall = nullptr;
}

TEST_F(FacilityMenus, BuyingOutARentedBuilding) {
  rent(400);
  hall->building.valueUSD = 10000;
  // The price is 12000 for a building valued 10000, plus the unpaid rent of 400 and the 25.50 of
  // power; one cent less is refused.
  const double price = 12000 + 400 + 25.5;
  world.globalState.setMoneyUSD(price - 0.01);
  world.popContextFacility(hall);
  EXPECT_EQ(entry("Buy out")->sideText, "$ 12,425.50");
  EXPECT_EQ(entry("Buy out")->disabledReason, "Not enough money.");

  world.globalState.setMoneyUSD(price);
  world.popContextFacility(hall);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Cancel rent", "Buy out", "Replace hardware", "Software and mining", "Rename",
                                                "Employees", "Cancel"}));
  EXPECT_TRUE(click("Buy out"));
  EXPECT_FALSE(hall->building.isPlayerRenting);
  // Paying exactly the price leaves the cash at zero.
  EXPECT_NEAR(world.globalState.getCashUSD(), 0, 1e-9);
  world.popContextFacility(hall);
  // Once the building is owned, Sell replaces both Cancel rent and Buy out.
  EXPECT_EQ(labels(), (std::vector<std::string>{"Sell", "Replace hardware", "Software and mining", "Rename", "Employees", "Cancel"}));
}

TEST_F(FacilityMenus, TheJailOffersOnlyRenameEmployeesAndCancel) {
  hall->building.isJail = true;
  world.popContextFacility(hall);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Rename", "Employees", "Cancel"}));
}

TEST_F(FacilityMenus, WindowsOpenedFromTheMenu) {
  Person* ana = hire(hall);
  world.popContextFacility(hall);
  EXPECT_TRUE(click("Employees"));
  EXPECT_TRUE(world.hrUI.isVisible());
  EXPECT_FALSE(world.hrUI.candidatesMode);
  // The window lists only this facility's staff, not candidates, and the first row is selected.
  EXPECT_EQ(world.hrUI.listedPersons(), (std::vector<Person*>{ana}));
  EXPECT_EQ(world.hrUI.selectedRow, 0);
  world.hrUI.close();

  world.globalState.clock.speed = 60;
  world.popContextFacility(hall);
  world.manipulatedObject.tileX = 4;
  EXPECT_TRUE(click("Replace hardware"));
  // Replace hardware saves the running speed of 60, pauses the clock and sets tileX back to −1.
  EXPECT_EQ(world.speeds.speedBeforePause, 60);
  EXPECT_EQ(world.globalState.clock.speed, 0);
  EXPECT_EQ(world.globalState.shop->mode, shopReplaceHardware);
  EXPECT_EQ(world.manipulatedObject.tileX, -1);

  world.popContextFacility(hall);
  EXPECT_TRUE(click("Software and mining"));
  EXPECT_TRUE(world.facilityUI.isVisible());
  EXPECT_EQ(world.facilityUI.facility(), hall);
}

TEST_F(FacilityMenus, RenamingRefusesAnEmptyName) {
  world.popContextFacility(hall);
  EXPECT_TRUE(click("Rename"));
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.text, "Hall");
  // Names must be between 1 and 70 characters; saving an empty name leaves the input open and the
  // building name unchanged.
  EXPECT_EQ(world.textInput.minLength, 1);
  EXPECT_EQ(world.textInput.maxLength, 70);
  world.textInput.text = "";
  world.textInput.save();
  EXPECT_TRUE(world.textInput.active) << "an empty name is refused";
  EXPECT_EQ(hall->building.name, "Hall");
  world.textInput.text = "Server hall";
  world.textInput.save();
  EXPECT_FALSE(world.textInput.active);
  EXPECT_EQ(hall->building.name, "Server hall");

  // A building removed while its rename is typed is not written to.
  world.popContextFacility(hall);
  EXPECT_TRUE(click("Rename"));
  // The facility is removed while its rename is still being typed; saving afterwards closes the
  // input without writing to the facility.
  world.removeFacility(hall);
  hall = nullptr;
  world.textInput.text = "Gone";
  world.textInput.save();
  EXPECT_FALSE(world.textInput.active);
}

TEST_F(FacilityMenus, RelocationDestinations) {
  GlobalState& state = world.globalState;
  Facility* start = state.buildings.facilities.front().get();
  Facility* jail = state.addFacility();
  jail->building.name = "Jail";
  jail->building.isJail = true;
  jail->setSize(6, 6, 6);
  Person* ana = hire(hall);

  world.popContextFacilityList(ana);
  EXPECT_EQ(world.contextMenuTexts.title, "Select destination");
  EXPECT_EQ(world.contextMenu.footer, "") << "only the founder gets the key hint";
  // The jail exists but is not offered as a destination, and the person's own facility is listed
  // but disabled.
  EXPECT_EQ(labels(), (std::vector<std::string>{start->building.name, "Hall", "Cancel"}));
  EXPECT_EQ(entry("Hall")->disabledReason, "The person is already there.");
  EXPECT_EQ(entry(start->building.name)->disabledReason, "");

  ASSERT_TRUE(ana->worksInShifts());
  EXPECT_EQ(entry("Hall")->hoverMessage, "Moving can take a day or two. Check shift schedule after the transfer.");
  world.hrUI.show(&state, nullptr, SDL_Point{0, 0}, false);
  EXPECT_TRUE(click(start->building.name));
  EXPECT_EQ(state.getPersonFacility(ana), start);
  EXPECT_EQ(state.getCurrentFacility(), start);
  // Moving a shift worker keeps the hiring window open and makes the destination the current
  // facility.
  EXPECT_TRUE(world.hrUI.isVisible()) << "relocating a shift worker keeps the hiring window";

  ASSERT_FALSE(founder->worksInShifts());
  ASSERT_EQ(state.getPersonFacility(founder), start);
  world.popContextFacilityList(founder);
  EXPECT_EQ(world.contextMenu.footer,
            "Hint: you can press R on keyboard to relocate founder into the current room");
  EXPECT_EQ(entry("Hall")->hoverMessage, "");
  EXPECT_TRUE(click("Hall"));
  EXPECT_EQ(state.getPersonFacility(founder), hall);
  EXPECT_EQ(state.getCurrentFacility(), hall);
  EXPECT_FALSE(world.hrUI.isVisible()) << "relocating anybody else closes it";

  // In jail nobody leaves the jail through this menu.
  std::unique_ptr<Person> moving = start->removePerson(ana);
  Person* prisoner = jail->spawnPerson(std::move(moving), state.datum);
  // With the person in the jail facility and this jailMask value, the Hall entry is disabled, and
  // calling its callback directly also returns false without moving anybody.
  state.scenario.jailMask = 4;
  world.popContextFacilityList(prisoner);
  EXPECT_EQ(entry("Hall")->disabledReason, "Cannot move when in prison.");
  MenuCallback go = entry("Hall")->onLeftClick;
  EXPECT_FALSE(go(world));
  EXPECT_EQ(state.getPersonFacility(prisoner), jail);
}

TEST_F(FacilityMenus, RemovingAFacilityLetsGoOfItsItemsShownElsewhere) {
  Item* door = world.setupObject(hall, "doorGlass", 0, 0, 5, 0);
  ASSERT_NE(door, nullptr);
  // A door does not count as a player item, so the building can still be removed.
  ASSERT_FALSE(hall->hasPlayerItems()) << "a door does not keep the building";
  world.contextMenu.setItem(door, nullptr, world.softwareItemsAlive, [](const Item& item) { return item.name; });
  ContextMenuItem close;
  close.label = "Close";
  world.contextMenu.addItem(close);
  show(door);
  world.removeFacility(hall);
  hall = nullptr;
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), nullptr);
  // Removing the facility closes the menu that pointed at its door and clears the door from both
  // the menu target and the software view.
  EXPECT_EQ(world.software.getItemOnTile(), nullptr);
}
