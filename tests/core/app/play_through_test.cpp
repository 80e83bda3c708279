// A new player's first month of a North America game, driven only by SDL events pushed into the real frame
// loop: the main menu, the father's first messages, one PC bought, built and placed, its system installed and
// set to mine, the month run at top speed and its bills paid from the phone, the coins sold, the game saved
// from the pause menu and continued. Each step writes a screen shot to <build>/screen-shots/ and checks what a
// player would see.
#include "core/app/PlayThroughRig.h"

#include "core/Paths.h"
#include "core/menu/Menu.h"
#include "objects/coins/Coin.h"
#include "objects/items/Backlog.h"
#include "../../objects/shop/ShopCounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class PlayThrough : public PlayThroughRig {};

TEST_F(PlayThrough, ANewNorthAmericaCompanyLivesThroughItsFirstMonth) {
  // Every frame lasts the longest time the loop allows, on every machine.
  useSteppedClock(40);

  // 1. The main menu: the phone's typing set to instant in the gameplay settings, then "Play", North America.
  frames(3);
  shot("play_01_menu");
  clickMenuItem("Settings");
  clickMenuItem("Gameplay");
  clickMenuItem("Phone message typing");
  EXPECT_LT(assets->phoneMessageTypingDelay, 1.0f);
  clickMenuItem(backText());
  clickMenuItem(backText());
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world().screenMode, 1);
  clickScenario(regionNorthAmerica, false);
  ASSERT_EQ(world().screenMode, 0);
  EXPECT_FALSE(world().globalState.profile.playerSecret.empty());
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(today().month(), 10);
  EXPECT_EQ(today().year(), 2010);

  // 2. The phone shows the father's first message; every reply is answered, and the start-up cash comes.
  ASSERT_TRUE(world().isPhoneShown());
  ASSERT_EQ(phone().screen, screenMessages);
  ASSERT_FALSE(world().globalState.scenario.contacts.empty());
  PhoneContact& pops = *world().globalState.scenario.contacts.front();
  ASSERT_EQ(phone().currentContact, &pops);
  const double startCash = cash();
  shot("play_02_first_message");
  const int replies = answerConversation(pops);
  EXPECT_GE(replies, 7) << "the father's first thread asks for a reply seven times on the first replies' path";
  for (int i = 0; i < 100 && !contactTyping(pops) && phone().scrollBar.pos() < phone().scrollBar.maxPosition; i++) frames(1);
  shot("play_03_messages_answered");
  EXPECT_FALSE(playerToAnswer(pops));
  EXPECT_FALSE(contactTyping(pops));
  EXPECT_DOUBLE_EQ(cash(), startCash + 2000) << "the father's start-up cash";
  EXPECT_EQ(pops.getNumberOfUnreadMessages(), 0);
  closePhone();
  moveTo(kNowhere);
  shot("play_04_first_room");

  // 3. The shop: the parts of one PC into the cart, paid; built on the garage's build screen; placed.
  const double beforeShopping = cash();
  clickHud("Shop");
  ASSERT_TRUE(shop().isVisible());
  const std::vector<const Object*> parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
  ASSERT_EQ(parts.size(), 7u) << "no PC can be bought";
  buyParts(parts);
  shot("play_05_bought");
  ASSERT_FALSE(shop().isVisible());
  ASSERT_TRUE(garage().isVisible());
  EXPECT_LT(cash(), beforeShopping);
  EXPECT_EQ(itemsIn(garage()), static_cast<int>(parts.size()));

  for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
  Item* pc = buildPc(parts);
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(pc->getChildrenCount(), static_cast<int>(parts.size()) - 1);
  EXPECT_TRUE(garage().build.isComplete(world().globalState.datum).empty()) << garage().build.isComplete(world().globalState.datum);
  shot("play_06_built");

  clickAt(findPoint(shop_points::sideBottom(garage()), 10, [this] { return hover(garage()).build.itemSquareHovered; }));
  ASSERT_EQ(world().manipulatedObject.get(), pc);
  ASSERT_TRUE(placeHeld(*room)) << "no place for the PC in the first room";
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);
  EXPECT_EQ(room->getTileAt(pc->posX, pc->posY)->items[slotFloor], pc);
  EXPECT_TRUE(awaitsSetUp(*room, *pc)) << "the founder goes to set it up";
  closeGarage();
  EXPECT_FALSE(garage().isVisible());
  moveTo(kNowhere);
  shot("play_07_placed");

  // 4. Once set up, the PC is started from its menu, its drive gets a system from the software screen, and
  //    its processor is set to mine.
  ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *pc); }, 400)) << "the PC is never set up";
  key(SDLK_SPACE);
  ASSERT_TRUE(openMenuOf(*pc));
  ASSERT_TRUE(clickMenuEntry(menuEntry("Start it up"))) << "no way to start the PC";
  frames(1);
  EXPECT_NE(pc->getPowered(), 0) << pc->canPowerUpPC(world().globalState.datum);
  if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
  ASSERT_TRUE(openMenuOf(*pc));
  ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
  ASSERT_TRUE(world().software.isOpen()) << world().mouseHints.message;
  settleSoftware();
  Item* drive = world().software.installTarget.drive;
  ASSERT_NE(drive, nullptr) << "a PC with one empty drive opens on the system choice";
  shot("play_08_system_choice");
  const double beforeLicence = cash();
  clickAt(softwareOption(0));
  EXPECT_EQ(drive->customData["os"], "WinOS") << world().mouseHints.message;
  EXPECT_DOUBLE_EQ(cash(), beforeLicence - 120) << "the system's licence";
  key(SDLK_ESCAPE);
  ASSERT_FALSE(world().software.isOpen());
  ASSERT_TRUE(runUntil(
      [&] {
        BacklogEntry* job = drive->backlog.get(jobInstallWinOS);
        return job == nullptr || job->spent >= job->req;
      },
      600))
      << "the system is never installed";
  key(SDLK_SPACE);

  Item* cpu = pc->hasComponent(itCPU, world().globalState.datum);
  ASSERT_NE(cpu, nullptr);
  ASSERT_TRUE(openMenuOf(*pc));
  ASSERT_TRUE(clickMenuEntry(menuEntry("Software and mining")));
  settleSoftware();
  ASSERT_NO_FATAL_FAILURE(chooseTarget(*cpu, "Bitcoin"));
  EXPECT_EQ(cpu->mining.miningTarget, "BTC");
  moveTo(kNowhere);
  frames(2);
  shot("play_09_mining");
  key(SDLK_ESCAPE);
  ASSERT_FALSE(world().software.isOpen());

  // 5. Top speed to the month's end: the phone opens on the bills, and "Pay now" pays them.
  ASSERT_TRUE(runUntil([&] { return today().month() == 11 && world().isPhoneShown() && phone().screen == screenBills; }, 4000))
      << "the month never ends; it is " << today().day() << "." << today().month();
  EXPECT_FALSE(world().globalState.finance.lastMonthPaid);
  const double bills = world().globalState.getLocalMonthCost();
  EXPECT_GT(bills, 0);
  for (int i = 0; i < 30 && phone().openProgress > 0; i++) frames(1);
  frames(1);
  shot("play_10_bills");
  const double beforeBills = cash();
  ASSERT_GT(phone().payButton.w, 0) << "no Pay now button";
  clickAt(centreOf(phone().payButton));
  EXPECT_TRUE(world().globalState.finance.lastMonthPaid);
  EXPECT_NEAR(cash(), beforeBills - bills, 0.01);
  frames(1);
  EXPECT_EQ(phone().payButton.w, 0) << "paid bills show PAID";
  shot("play_11_paid");
  closePhone();
  key(SDLK_SPACE);

  // 6. The coin market: the mined Bitcoin sold, all of it.
  Coin* bitcoin = world().globalState.coinMarket.getCoin("BTC");
  ASSERT_NE(bitcoin, nullptr);
  EXPECT_GT(bitcoin->wallet, 0) << "a month of mining";
  clickHud("Coins");
  ASSERT_TRUE(world().coinMarketUI.isVisible());
  frames(30);
  ASSERT_NE(world().coinMarketUI.getCurrentCoin(), nullptr);
  EXPECT_EQ(world().coinMarketUI.getCurrentCoin()->ticker, "BTC");
  const SDL_Rect box = world().coinMarketUI.exchangeBox;
  const SDL_Point sell = findAlong(pointsNear(box, {box.x + box.w * 3 / 4, box.y + box.h - 15}, 6),
                                   [this] { return world().coinMarketUI.hover.sellOption; });
  ASSERT_GE(sell.x, 0) << "no Sell option";
  const double beforeSale = cash();
  const double held = bitcoin->wallet;
  press(SDL_BUTTON_RIGHT, sell);
  EXPECT_EQ(bitcoin->wallet, 0) << world().mouseHints.message;
  EXPECT_GT(cash(), beforeSale);
  shot("play_12_sold");
  EXPECT_GT(held, 0);
  key(SDLK_ESCAPE);

  // 7. "Save and exit" from the pause menu; "Play" lists the slot, which continues the company.
  frames(2);
  const double savedCash = cash();
  const double savedAt = world().globalState.datum;
  openPauseMenu();
  shot("play_13_pause");
  clickAt(pauseMenuButton(true, false));
  ASSERT_EQ(main->current, &main->menu);
  ASSERT_TRUE(std::filesystem::exists(getSavePath(1)));
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->menu) << "with a saved game, Play lists the slots";
  shot("play_14_slots");
  ASSERT_FALSE(main->menu.getCurrentMenu().empty());
  clickMenuItem(main->menu.getCurrentMenu()[0]->plainText);
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world().globalState.loadError, "");
  // The continued game has run a frame or two since.
  EXPECT_NEAR(world().globalState.datum, savedAt, 1.0);
  EXPECT_EQ(cash(), savedCash);
  EXPECT_TRUE(world().globalState.finance.lastMonthPaid);
  Facility* loaded = world().globalState.getCurrentFacility();
  ASSERT_NE(loaded, nullptr);
  int mining = 0;
  for (Item* item : loaded->items) {
    if (!item->type() || item->type()->type != itCaseFrame || item->getPowered() == 0) continue;
    Item* processor = item->hasComponent(itCPU, world().globalState.datum);
    if (processor && processor->mining.miningTarget == "BTC") mining++;
  }
  EXPECT_EQ(mining, 1) << "the PC mines in the loaded room";
  frames(2);
  moveTo(kNowhere);
  shot("play_15_continued");
}

}  // namespace
