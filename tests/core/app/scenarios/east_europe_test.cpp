// The Eastern Europe story played through pushed events only, from the selection screen on: the hacker friend
// talks the player into a coin of its own, the coin is created on the coin market, and (in the long run, in legs
// that each continue the save the leg before kept) Bitcoin is bought with the money to spare, the boss's hacking
// jobs are taken and researched at a desk of the player's own; the blockchain job at a second desk whose PC's cards
// mine the job's 1 MH/s of Litecoin; the coin's mining software, its first million and its seed network; the
// Bitcoin sold at its peak pays the marketing campaigns up to the coin's launch; the friend's three conditions
// (the audit by twenty-four hired auditors in an office of their own, the price doubled, the coin reserve) and the
// win.
#include "core/app/scenarios/EastEuropeLaunch.h"

#include <gtest/gtest.h>

namespace east_europe_run {

// The long run's first part: a desk of the player's own with a PC on it, and the boss's first job taken.
ScenarioPlanTable EastEuropePlayer::deskAndBossPlan() {
  // Each row is a step: its description, the action played through the game's UI, a check lambda
  // (nullptr where there is none) and a screenshot name. runPlan takes the rows in order, so an
  // action may use what an earlier row set, here room, desk and pc.
  return {
      {"Buy a desk and put it in the room",
       [this] {
         // The room is whatever facility is current at this point. Later plans compare the
         // founder's facility and the current facility with this pointer, so it must be set before
         // any of them runs.
         room = company().getCurrentFacility();
         // A fatal gtest assertion inside a lambda returns from that lambda only. The failure is
         // still recorded, and buyAndPlaceDesk is never called on a null room.
         ASSERT_NE(room, nullptr);
         desk = buyAndPlaceDesk(*room);
         ASSERT_NE(desk, nullptr);
       },
       nullptr, "east_europe_06_desk"},
      {"Buy, build and put a PC on the desk",
       [this] {
         // The PC goes on the desk bought one row before. That desk is non-null only when the
         // row's ASSERT passed.
         pc = buyBuildAndPutOnDesk(*desk);
         ASSERT_NE(pc, nullptr);
       },
       nullptr, "east_europe_07_pc_on_desk"},
      {"Buy Bitcoin on the coin market with the money the company can spare (a few dollars a coin in 2012)",
       [this] { ASSERT_NO_FATAL_FAILURE(buySpareBitcoin()); },
       [this] { return company().coinMarket.getCoin("BTC")->wallet >= 1 && cash() >= kCashKeptUSD; },
       "east_europe_07b_bitcoin_kept"},
      {"Wait for the boss's call (2012-10-10) and take his website job",
       [this] {
         // Bills are paid while the game plays on until the boss's contact becomes active. 20000
         // bounds the wait, and the streamed date shows where a time-out stopped.
         ASSERT_TRUE(playPayingBills([this] { return contact(contactBoss).active; }, 20000)) << today().asString();
         // Cash is read before answering, so the difference is what the answer alone paid. The
         // bonus and the money up front together must come to 2000 USD, within a cent.
         const double before = cash();
         EXPECT_GE(answerFromContactList(contact(contactBoss)), 5);
         EXPECT_NEAR(cash() - before, 2000, 0.01) << "the bonus and the money up front";
       },
       [this] { return goalRuns(goalWebsiteHack); }, "east_europe_08_website_job"},
  };
}

// The long run's second part: the PC set up, the boss's first two jobs researched by the founder, a save in the
// middle, the third job taken and its research set up.
ScenarioPlanTable EastEuropePlayer::hackingPlan() {
  // A row counts as done by its check. The website job's check is the company holding
  // techHackWebsite, and the save-and-continue row's check is the boss still active and the own
  // coin present.
  return {
      {"Start the PC on the desk, install its system and mine Bitcoin with it",
       [this] { setUpTheDeskPc(); },
       [this] { return pc->getPowered() != 0; }, "east_europe_09_pc_running"},
      {"Research the website hack; the boss pays the rest and offers the database job",
       [this] { researchTheJob(goalWebsiteHack, techHackWebsite); },
       [this] { return company().companyHasTech(techHackWebsite); }, "east_europe_10_website_hacked"},
      {"Save and exit from the pause menu, then continue the saved company", [this] { saveContinueAndFindDesks(); },
       [this] { return contact(contactBoss).active && ownCoin() != nullptr; }, "east_europe_11_continued"},
      {"Take the database job when the boss calls",
       [this] {
         // The wait ends when bossWrites() turns true. The reply from the contact list takes the
         // job, and the row's check confirms it by the database goal running.
         ASSERT_TRUE(playPayingBills([this] { return bossWrites(); }, 20000)) << today().asString();
         answerFromContactList(contact(contactBoss));
       },
       [this] { return goalRuns(goalDatabaseHack); }, ""},
      {"Research the database hack; the boss pays and offers the blockchain job",
       [this] { researchTheJob(goalDatabaseHack, techHackDatabase); },
       [this] { return company().companyHasTech(techHackDatabase); }, "east_europe_12_database_hacked"},
      {"Take the blockchain job when the boss calls",
       [this] {
         // The blockchain job is taken the same way as the database job. Only the goal the check
         // looks for differs.
         ASSERT_TRUE(playPayingBills([this] { return bossWrites(); }, 20000)) << today().asString();
         answerFromContactList(contact(contactBoss));
       },
       [this] { return goalRuns(goalBlockchainHack); }, ""},
      {"Mine Litecoin on the desk's graphics card (the job hides in its blockchain) and set the founder to research "
       "the blockchain hack",
       [this] {
         // ASSERT_NO_FATAL_FAILURE turns a fatal failure inside the helper into a return from this
         // lambda. The founder's research is then not set when the mining set-up failed.
         ASSERT_NO_FATAL_FAILURE(mineAtTheDesk({itGPU}, "Litecoin"));
         ASSERT_NO_FATAL_FAILURE(setFounderResearch(techHackBlockchain));
         // The desk's LTC entry in hashRateCoinTHs appears only after some game time, so the game
         // runs until it does. This wait is what lets the check below call at("LTC"), which throws
         // on a missing key.
         ASSERT_TRUE(playPayingBills([this] { return desk->mining.hashRateCoinTHs.count("LTC") > 0; }, 200));
       },
       [this] {
         // The && reaches at("LTC") only after the founder's research matches, and the action has
         // already waited for the key to exist.
         return company().findFounder()->currentResearch == techHackBlockchain && desk->mining.hashRateCoinTHs.at("LTC") > 0;
       },
       "east_europe_13_blockchain_job"},
  };
}

// The long run's third part: the blockchain job researched at a second desk, whose PC's graphics cards mine the
// Litecoin hash rate the job asks for (one early card gives about half of it).
ScenarioPlanTable EastEuropePlayer::blockchainPlan() {
  // Every later plan begins with continueTheLeg, which continues the company the previous leg
  // kept. Its check states what that leg must have left behind, so a leg started from the wrong
  // save fails at once.
  return {
      {"Continue the company the last leg saved: the founder is on the blockchain job",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] {
         // The first desk's Litecoin must be above zero yet below kScriptJobMHs. Its card mines,
         // but not enough for the job, which is why the next row builds a second desk.
         return goalRuns(goalBlockchainHack) && company().findFounder()->currentResearch == techHackBlockchain &&
                litecoinAt(*desk) > 0 && litecoinAt(*desk) < kScriptJobMHs;
       },
       "east_europe_14_continued"},
      {"Buy a second desk and a PC with enough graphics cards for 1 MH/s of Script, built in the garage",
       [this] { ASSERT_NO_FATAL_FAILURE(buildTheScriptDesk()); },
       [this] { return scriptPc && cardsIn(*scriptPc) > 1; }, "east_europe_15_script_pc"},
      {"Start the new PC, install its system, and mine Litecoin on all its cards",
       [this] {
         // The new PC is set up like the first, then its GPUs mine Litecoin. The wait ends once
         // this desk alone reaches kScriptJobMHs, and on a time-out the message prints the rate it
         // did reach.
         ASSERT_NO_FATAL_FAILURE(setUpPcOn(*scriptDesk, *scriptPc));
         ASSERT_NO_FATAL_FAILURE(mineOn(*scriptDesk, *scriptPc, {itGPU}, "Litecoin"));
         ASSERT_TRUE(playPayingBills([this] { return litecoinAt(*scriptDesk) >= kScriptJobMHs; }, 200))
             << litecoinAt(*scriptDesk) << " MH/s of Script at the new desk";
       },
       [this] { return litecoinAt(*scriptDesk) >= kScriptJobMHs; }, "east_europe_16_script_mining"},
      {"Research the blockchain hack there: the job ends and the boss goes quiet",
       [this] {
         // datum is in game seconds, so the difference divided by 86400 is game days. For example,
         // datum advancing 2,592,000 seconds prints 30 days.
         const double from = company().datum;
         // The wait ends when the blockchain goal stops running. On failure the message gives the
         // date, the tech's progress and the founder's current research, which tells a stalled
         // research from a slow one.
         ASSERT_TRUE(playPayingBills([this] { return !goalRuns(goalBlockchainHack); }, 20000))
             << "the blockchain hack is never researched; " << today().asString() << ", progress "
             << company().getCompanyTechProgress(techHackBlockchain) << ", founder doing "
             << company().findFounder()->currentResearch;
         std::cout << "blockchain hack researched in " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return company().companyHasTech(techHackBlockchain) && !bossWrites(); }, "east_europe_17_blockchain_hacked"},
      {"The police come for the hacker: the message closed, sixty days in prison at top speed",
       [this] {
         // The arrest shows as a message box within a bound of 400. Its title, the jail flag and a
         // screenshot are all taken before the box is closed.
         ASSERT_TRUE(playPayingBills([this] { return world().messageBox.isVisible(); }, 400)) << "no arrest";
         EXPECT_EQ(world().messageBox.title, "You have been arrested");
         EXPECT_TRUE(company().isInJail());
         shot("east_europe_18_arrested");
         ASSERT_TRUE(hands::closeMessageBox(*this));
         // The time in prison is measured from the box's closing until isInJail turns false.
         const double from = company().datum;
         ASSERT_TRUE(playPayingBills([this] { return !company().isInJail(); }, 20000)) << today().asString();
         std::cout << "released after " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return !company().isInJail() && founderFacility() && founderFacility()->building.isJail; }, ""},
      {"The founder relocated home from the prison in the hiring window",
       [this] { ASSERT_NO_FATAL_FAILURE(relocateFounderHome()); },
       [this] { return founderFacility() == room && company().getCurrentFacility() == room; }, "east_europe_19_home_again"},
      {"The goals window still shows the coin's steps ahead",
       [this] {
         // shotGoals returns the goals body text, which is compared with goalsBodyNotYet. The
         // goals window is expected to be closed after it.
         EXPECT_EQ(hands::shotGoals(*this, "east_europe_20_goals_window"), goalsBodyNotYet);
         EXPECT_FALSE(world().scenarioGoalsUI.isVisible());
       },
       [this] { return goalsRun({goalLaunchCoin, goalMiningSoftware, goalSeedNetwork, goalMineOffering, goalSpreadAwareness}); },
       ""},
  };
}

// The long run's fourth part: the founder, a programming expert, on the coin's mining software at the desks.
ScenarioPlanTable EastEuropePlayer::miningSoftwarePlan() {
  // The continued save must already hold the blockchain tech, the second desk and a running
  // mining-software goal.
  return {
      {"Continue the company the last leg saved", [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return company().companyHasTech(techHackBlockchain) && scriptDesk && goalRuns(goalMiningSoftware); },
       ""},
      {"Set the founder to research the mining software in the skills window",
       [this] { ASSERT_NO_FATAL_FAILURE(setFounderResearch(techCustomCoin)); },
       [this] { return company().findFounder()->currentResearch == techCustomCoin; }, "east_europe_21_mining_software"},
      {"Play four months at top speed, the bills paid: the research goes on",
       [this] {
         // Both the start date and the start progress are taken before playing, so the rate below
         // covers only these 120 days.
         const double from = company().datum;
         const double before = company().getCompanyTechProgress(techCustomCoin);
         // 120 * 86400.0 is 120 game days in seconds, four months of thirty days. The double
         // literal keeps the product in floating point.
         ASSERT_TRUE(playPayingBills([&] { return company().datum - from >= 120 * 86400.0; }, 40000)) << today().asString();
         const double days = (company().datum - from) / 86400;
         // The company's progress is the done part of the research.
         const double done = company().getCompanyTechProgress(techCustomCoin);
         // Progress is a fraction. Multiplied by the research's learning duration it becomes
         // researcher-seconds, which are then divided by days. For example, progress going from
         // 0.10 to 0.13 with a duration of 1,200,000 over 120 days gives 0.03 × 1,200,000 / 120 =
         // 300 a day. The printed remainder divides by max(1, softwarePerDay), so a stalled
         // research prints a finite number.
         softwarePerDay = (done - before) * getLearningDuration(techCustomCoin) / days;
         std::cout << "mining software: " << softwarePerDay << " researcher-seconds a game day, " << done * 100
                   << "% of " << getLearningDuration(techCustomCoin) << " done; at this pace "
                   << (1 - done) * getLearningDuration(techCustomCoin) / std::max(1.0, softwarePerDay) << " game days more\n";
       },
       [this] { return softwarePerDay > 0 && company().findFounder()->currentResearch == techCustomCoin; },
       "east_europe_22_four_months_on"},
  };
}

// The long run's fifth part: the company's own coin, whose software now exists, mined on every device at both
// desks; alone on its network before the launch, the company gets the whole reward of each block. Meanwhile the
// Bitcoin bought in 2012 is sold near its peak of December 2017, and it pays the marketing campaigns that bring
// the coin towards its launch price, one every 90 days.
ScenarioPlanTable EastEuropeRun::ownCoinMiningPlan() {
  // The continued save must hold the mining-software tech, that goal ended and the own coin
  // active.
  return {
      {"Continue the company the last leg saved: the mining software is researched",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return company().companyHasTech(techCustomCoin) && !goalRuns(goalMiningSoftware) && ownCoin() && ownCoin()->active; },
       ""},
      {"Mine the own coin with the processors and cards of both desks",
       [this] {
         // Both desks mine the default ticker, which the enabled test below expects to be the own
         // coin's ticker. The wait ends on the first coin mined.
         ASSERT_NO_FATAL_FAILURE(mineOn(*desk, *pc, {itCPU, itGPU}, CoinUI::kDefaultTicker));
         ASSERT_NO_FATAL_FAILURE(mineOn(*scriptDesk, *scriptPc, {itCPU, itGPU}, CoinUI::kDefaultTicker));
         ASSERT_TRUE(playPayingBills([this] { return ownCoin()->totalMined > 0; }, 2000));
       },
       [this] { return ownCoin()->totalMined > 0; }, "east_europe_23_own_coin_mined"},
      {"Play on to Bitcoin's peak of December 2017 and sell all of it on the coin market",
       [this] {
         // 200000 bounds the long play to the peak date. There the game is paused, so the price
         // read and the sale fall on the same moment.
         ASSERT_TRUE(playPayingBills([this] { return company().datum >= bitcoinPeak(); }, 200000)) << today().asString();
         hands::pause(*this);
         // The wallet and the price are read before sellAll, because the sale empties the wallet.
         // The check then expects zero Bitcoin and over a million USD in cash.
         const double coins = bitcoin().wallet;
         const double price = bitcoin().getPrice(company().datum);
         ASSERT_TRUE(hands::sellAll(*this, "BTC"));
         shot("east_europe_24a_bitcoin_sold");
         hands::closeCoinMarket(*this);
         std::cout << coins << " Bitcoin sold at " << price << " USD on " << today().asString() << "; cash " << cash() << " USD\n";
       },
       [this] { return bitcoin().wallet == 0 && cash() > 1000000; }, ""},
      {"The first campaign on the own coin: Hype up to a dollar and ten cents, Start campaign; the news opens the "
       "phone in front of the window, Escape steps it back first",
       [this] { EXPECT_GT(runCampaign("east_europe_24b_marketing"), 1); },
       [this] { return campaigns == 1 && ownCoin()->campaign > company().datum && ownCoin()->getUncheckedPrice(company().datum) > 1; },
       ""},
      {"Play on until a million coins are mined for the initial offering, a campaign every 90 days",
       [this] {
         // playCampaigning plays on while campaigning towards priceTargetUSD. It stops when the
         // offering goal ends, and the launch goal must still be running then.
         const double from = company().datum;
         ASSERT_TRUE(playCampaigning([this] { return !goalRuns(goalMineOffering); }, priceTargetUSD(), 200000))
             << ownCoin()->totalMined << " coins";
         std::cout << "a million coins in " << (company().datum - from) / 86400 << " game days\n";
       },
       [this] { return ownCoin()->totalMined >= 1000000 && !goalRuns(goalMineOffering) && goalRuns(goalLaunchCoin); },
       "east_europe_24_a_million_coins"},
      {"The coin market shows the launch's conditions: the price and the network's hash rate are missing",
       [this] { ASSERT_NO_FATAL_FAILURE(showOwnCoinOnTheMarket("east_europe_25_coin_market")); },
       [this] {
         // canLaunchCoin reports each launch condition. Here the technology and the mined amount
         // hold, the price does not, and the hash rate is left unchecked.
         const CoinLaunchChecklist launch = company().canLaunchCoin(*ownCoin());
         return launch.ownsTechnology && launch.minedEnough && !launch.priceReached;
       },
       ""},
  };
}

// The long run's sixth part: the network the launch asks for (30 GH/s of SHA-256d on the own coin), which one
// mining machine of these years gives many times over; the marketing window waits for the next campaign.
ScenarioPlanTable EastEuropeRun::seedNetworkPlan() {
  // The check also needs the seed-network goal still running, so this plan starts before any miner
  // exists.
  return {
      {"Continue the company the last leg saved: a million coins mined",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return ownCoin() && ownCoin()->totalMined >= 1000000 && goalRuns(goalSeedNetwork); }, ""},
      {"Buy the best SHA-256d miner the cash allows and put it on the floor",
       [this] {
         // The best affordable ASIC is looked up with the shop open, and its SHA-256d rate is
         // printed in MH/s. Null means the cash buys none, and the message gives the cash and the
         // date.
         ASSERT_TRUE(hands::openShop(*this));
         asic = bestAffordableAsic();
         ASSERT_NE(asic, nullptr) << "no miner for " << cash() << " on " << today().asString();
         std::cout << "miner: " << asic->name << ", " << asic->hashRate.at("SHA-256d") << " MH/s\n";
         key(SDLK_ESCAPE);
         ASSERT_TRUE(hands::buy(*this, {{asic, 1}}));
         // On a free tile in the open floor, with free tiles all round: the founder walks up to it.
         const auto free = [this](int x, int y) {
           // A tile counts as free only when it exists and holds nothing in its floor slot. A null
           // tile counts as taken.
           const Tile* tile = room->getTileAt(x, y);
           return tile && !tile->items[slotFloor];
         };
         // The scan runs from the bottom-right inward: y from height-3 and x from width-3, both
         // down to 2, so every neighbour tested (x±1, y±1) keeps at least one tile from the edge.
         // The tile and six of its neighbours must be free. The !miner in both conditions stops
         // the scan at the first placement that returns a miner, and a null return scans on. For
         // example, a room 10 wide and 8 high tries (7,5) first, then (6,5).
         for (int y = room->getHeight() - 3; y > 1 && !miner; y--)
           for (int x = room->getWidth() - 3; x > 1 && !miner; x--)
             if (free(x, y) && free(x - 1, y) && free(x + 1, y) && free(x, y - 1) && free(x, y + 1) && free(x + 1, y + 1) &&
                 free(x - 1, y - 1))
               miner = hands::placeFromGarageAt(*this, *asic, x, y);
         ASSERT_NE(miner, nullptr) << world().mouseHints.message;
         // The miner must be set up within a bound of 600. On a time-out, its position, whether it
         // is among the room's items, each employee's error and job, and a screenshot are output
         // before the assertion fails.
         const bool setUp = runUntil([this] { return !awaitsSetUp(*room, *miner); }, 600);
         if (!setUp) {
           std::cout << "miner at " << miner->posX << "," << miner->posY << " on the floor: "
                     << (std::find(room->items.begin(), room->items.end(), miner) != room->items.end()) << "\n";
           for (Person* person : hands::employees(*this)) std::cout << "  " << person->name << ": " << person->error << " doing " << person->currentJobType << "\n";
           shot("east_europe_miner_not_set_up");
         }
         ASSERT_TRUE(setUp) << "the miner is never set up";
       },
       [this] { return miner != nullptr; }, "east_europe_26_miner"},
      {"The facility window: every ASIC set to mine the own coin",
       [this] {
         // The game is paused while the facility window sets the own coin's ticker on the ASIC
         // rows. The messages it reports are printed.
         hands::pause(*this);
         ASSERT_TRUE(hands::openFacilityWindow(*this, *room));
         std::string messages;
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowASIC, CoinUI::kDefaultTicker, &messages));
         std::cout << "facility window: " << messages << "\n";
         hands::closeFacilityWindow(*this);
         // The game then plays until the seed-network goal ends. A time-out prints the player's
         // cached hash rate on the own coin.
         ASSERT_TRUE(playPayingBills([this] { return !goalRuns(goalSeedNetwork); }, 2000))
             << company().getTotalPlayerHRcached(CoinUI::kDefaultTicker) << " TH/s on the own coin";
       },
       [this] { return !goalRuns(goalSeedNetwork); }, "east_europe_27_seed_network"},
      {"The coin market: the network is there, the price is missing", [this] { ASSERT_NO_FATAL_FAILURE(showOwnCoinOnTheMarket("east_europe_28_coin_market")); },
       [this] {
         // Now the hash rate must be reached as well, while the price is still missing.
         const CoinLaunchChecklist launch = company().canLaunchCoin(*ownCoin());
         return launch.ownsTechnology && launch.minedEnough && launch.hashRateReached && !launch.priceReached;
       },
       ""},
      {"The marketing window: the own coin's row tells the day of the next campaign",
       [this] {
         // The game is paused, so the campaign date the notice is compared with cannot move
         // meanwhile.
         hands::pause(*this);
         clickHud("Marketing");
         frames(30);
         ASSERT_TRUE(world().marketingUI.isVisible());
         // Every notice is printed, so a failing comparison below can be read against all tickers'
         // notices.
         for (const auto& [ticker, notice] : world().marketingUI.notices) std::cout << "  marketing notice " << ticker << ": " << notice << "\n";
         // The pointer is moved off to kNowhere before the shot.
         moveTo(kNowhere);
         shot("east_europe_29_marketing");
         // ownCoin()->campaign holds the time the next campaign opens, formatted through GameTime.
         // The check then expects no campaign open and the window closed by the Escape.
         EXPECT_EQ(world().marketingUI.notices[ownCoin()->ticker],
                   "Next campaign available on: " + GameTime(ownCoin()->campaign).asString());
         key(SDLK_ESCAPE);
       },
       [this] { return !campaignOpen() && !world().marketingUI.isVisible(); }, ""},
  };
}

// The long run's seventh part: the campaigns every 90 days that bring the own coin to its launch price; the launch,
// and the friend's three conditions.
ScenarioPlanTable EastEuropeRun::launchPlan() {
  // The continued save must show the seed network done, a price above one dollar and more than
  // 100,000 USD in cash.
  return {
      {"Continue the company the last leg saved: the seed network runs, the campaigns have begun",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return !goalRuns(goalSeedNetwork) && ownCoin()->getUncheckedPrice(company().datum) > 1 && cash() > 100000; }, ""},
      {"A campaign every 90 days until the price reaches the launch target",
       [this] {
         // The same playCampaigning as for the million coins, now stopping on the price itself,
         // with a bound of 60000. All four launch conditions must then hold.
         ASSERT_TRUE(playCampaigning([this] { return ownPrice() >= priceTargetUSD(); }, priceTargetUSD(), 60000))
             << ownPrice() << " USD on " << today().asString();
       },
       [this] {
         const CoinLaunchChecklist launch = company().canLaunchCoin(*ownCoin());
         return launch.ownsTechnology && launch.minedEnough && launch.hashRateReached && launch.priceReached;
       },
       ""},
      {"Launch the coin to the public on the coin market",
       [this] {
         // The coin is launched with the game paused, and five frames pass before the shot.
         hands::pause(*this);
         ASSERT_TRUE(hands::launchOwnCoin(*this));
         frames(5);
         shot("east_europe_32_launched");
         hands::closeCoinMarket(*this);
       },
       [this] { return ownCoin()->isTradeable(); }, ""},
      {"Play on: the launch goal ends and the friend writes at once; answer him",
       [this] {
         // Both conditions are waited for in one predicate: the launch goal ending is not enough,
         // the friend must have written too.
         ASSERT_TRUE(playPayingBills([this] { return !goalRuns(goalLaunchCoin) && friendWrites(); }, 400)) << today().asString();
         EXPECT_GE(answerFromContactList(contact(contactFriend)), 3);
       },
       [this] { return !goalRuns(goalLaunchCoin) && !playerToAnswer(contact(contactFriend)); }, ""},
      {"A day later the friend brings the government's three conditions: the price doubled, a coin reserve, an audit",
       [this] {
         // The friend's next message brings the conditions. After answering it, the four goals
         // must all be running.
         ASSERT_TRUE(playPayingBills([this] { return friendWrites(); }, 1000)) << today().asString();
         EXPECT_GE(answerFromContactList(contact(contactFriend)), 5);
       },
       [this] { return goalsRun({goalPublicConfidence, goalCoinReserve, goalDoublePrice, goalAudit}); }, ""},
      {"The goals window: the Eastern Europe panel, all three objectives incomplete",
       [this] { EXPECT_EQ(showGoals("east_europe_33_goals"), goalsBodyEastEurope); },
       [this] { return !company().companyHasTech(techAudit) && company().finance.donationsUSD == 0; }, ""},
  };
}

// The long run's eighth part: an office rented for the audit, two managers and twenty-four of the auditors the
// government put on the job market, in three work shifts at eight deluxe workstations.
ScenarioPlanTable EastEuropeRun::officePlan() {
  // The continued save must show the public-confidence and audit goals running and the own coin
  // tradeable.
  return {
      {"Continue the company the last leg saved: the three conditions are handed",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return goalsRun({goalPublicConfidence, goalAudit}) && ownCoin()->isTradeable(); }, ""},
      {"Rent an office large enough for the workstations and go there",
       [this] {
         // The first offer with at least kOfficeTiles indoor tiles is rented. Null means nothing
         // was rented, and the mouse hint is printed to tell why.
         Facility* rented = hands::rentFacility(*this, [](const Facility& offer) { return offer.building.indoorTiles >= kOfficeTiles; });
         ASSERT_NE(rented, nullptr) << world().mouseHints.message;
         ASSERT_TRUE(hands::goToFacility(*this, *rented));
         std::cout << "office " << rented->building.name << ": " << rented->getWidth() << " by " << rented->getHeight() << ", "
                   << rented->building.indoorTiles << " tiles indoors; cash " << cash() << " USD\n";
       },
       [this] { return office() && company().getCurrentFacility() == office(); }, ""},
      {"Hire two managers, then twenty-four auditors from the job market",
       [this] {
         // hire returns the people hired, so comparing sizes catches a partial hire. For example,
         // a market holding only 20 auditors would yield 20 against 24.
         ASSERT_EQ(hands::hire(*this, {skillManagementB}, kManagers).size(), size_t(kManagers)) << world().mouseHints.message;
         ASSERT_EQ(hands::hire(*this, {skillAuditor}, kAuditors).size(), size_t(kAuditors)) << world().mouseHints.message;
       },
       [this] { return static_cast<int>(auditors().size()) == kAuditors; }, "east_europe_34_auditors"},
      {"Spread the auditors over the three work shifts on their cards",
       [this] {
         const std::vector<Person*> staff = auditors();
         // Shift i is 1 + i % kShifts, so shifts count from 1. With three shifts, auditors 0, 1, 2
         // and 3 get shifts 1, 2, 3 and 1, and twenty-four auditors give eight a shift, one for
         // each of the eight workstations. setShift is called only where the card differs.
         for (size_t i = 0; i < staff.size(); i++)
           if (staff[i]->shift != 1 + static_cast<int>(i) % kShifts) {
             ASSERT_TRUE(hands::setShift(*this, *staff[i], 1 + static_cast<int>(i) % kShifts));
           }
       },
       nullptr, ""},
      {"Buy eight deluxe workstations and place them in the office", [this] { ASSERT_NO_FATAL_FAILURE(placeWorkstations()); },
       [this] { return static_cast<int>(officeDesks().size()) == kWorkstations; }, "east_europe_35_workstations"},
      {"On each workstation a PC, started from the workstation's menu",
       [this] {
         // For each office desk, the view first brings its tile to the right of the panels. Only
         // then is the PC put on the desk and started from the desk's menu.
         for (Item* desk : officeDesks()) {
           ASSERT_TRUE(hands::viewTileRightOfPanels(*this, desk->posX, desk->posY));
           Item* newPc = hands::putNewPcOnDesk(*this, *desk);
           ASSERT_NE(newPc, nullptr) << world().mouseHints.message;
           ASSERT_TRUE(hands::startDeskComputer(*this, *office(), *desk, *newPc));
         }
       },
       nullptr, ""},
      {"The facility window installs WinOS on every computer of the office",
       [this] {
         // installOSOnAll reports into messages, which are streamed only when it fails.
         ASSERT_TRUE(hands::openFacilityWindow(*this, *office()));
         std::string messages;
         ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
         hands::closeFacilityWindow(*this);
       },
       nullptr, ""},
      {"Every auditor's research target: the company audit",
       [this] {
         // Only auditors not already on the audit get the target set. The check then re-reads
         // every auditor.
         for (Person* auditor : auditors())
           if (auditor->currentResearch != techAudit) {
             ASSERT_TRUE(hands::setResearchTarget(*this, *auditor, techAudit));
           }
       },
       [this] {
         for (Person* auditor : auditors())
           if (auditor->currentResearch != techAudit) return false;
         return true;
       },
       ""},
      {"A week at top speed: the auditors audit at the workstations in their shifts",
       [this] {
         // A week is 7 × 86400 game seconds, and the rate printed is progress per game day. For
         // example, 0.014 gained over 7 days prints 0.2% a day.
         const double from = company().datum;
         const double before = company().getCompanyTechProgress(techAudit);
         ASSERT_TRUE(playPayingBills([&] { return company().datum >= from + 7 * 86400.0; }, 4000)) << today().asString();
         const double perDay = (company().getCompanyTechProgress(techAudit) - before) / ((company().datum - from) / 86400);
         std::cout << "audit: " << perDay * 100 << "% a game day, " << company().getCompanyTechProgress(techAudit) * 100
                   << "% done; cash " << cash() << " USD\n";
         shot("east_europe_36_auditing");
       },
       [this] { return company().getCompanyTechProgress(techAudit) > 0; }, ""},
  };
}

// The long run's ninth part: the audit researched, a campaign whenever one is open and the price has fallen
// towards twice the launch target.
ScenarioPlanTable EastEuropeRun::auditPlan() {
  // The continued save must show the audit goal running with progress above zero.
  return {
      {"Continue the company the last leg saved: the auditors are at work",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return goalRuns(goalAudit) && company().getCompanyTechProgress(techAudit) > 0; }, ""},
      {"Play on until the audit is done, the own coin's price kept up by campaigns",
       [this] {
         // The price aimed for here is kPriceKeptFactor times the launch target. The wait ends
         // once the company holds the audit tech.
         ASSERT_TRUE(playCampaigning([this] { return company().companyHasTech(techAudit); }, kPriceKeptFactor * priceTargetUSD(), 200000))
             << today().asString() << ", audit at " << company().getCompanyTechProgress(techAudit) * 100 << "%";
       },
       [this] { return company().companyHasTech(techAudit) && !goalRuns(goalAudit); }, ""},
      {"The goals window: the audit complete", [this] { EXPECT_EQ(showGoals("east_europe_37_audited"), goalsBodyEastEurope); },
       nullptr, ""},
  };
}

// The long run's last part: the coin reserve given on the goals panel while the price stands at twice its launch
// target and the audit is done: the win.
ScenarioPlanTable EastEuropeRun::winPlan() {
  // The continued save must hold the audit and at least kReserveCoins own coins for the donation.
  return {
      {"Continue the company the last leg saved: the audit is done",
       [this] { ASSERT_NO_FATAL_FAILURE(continueTheLeg()); },
       [this] { return company().companyHasTech(techAudit) && ownCoin()->wallet >= kReserveCoins; }, ""},
      {"A campaign whenever one is open, until the price stands at twice the launch target",
       [this] {
         // Campaigns go on until the price is twice the launch target. The game is then paused, so
         // the price holds while the donation is made.
         ASSERT_TRUE(playCampaigning([this] { return ownPrice() >= 2 * priceTargetUSD(); }, 2 * priceTargetUSD(), 60000))
             << ownPrice() << " USD on " << today().asString();
         hands::pause(*this);
       },
       [this] { return ownPrice() >= 2 * priceTargetUSD() && !goalRuns(goalDoublePrice); }, ""},
      {"Give two million of the own coins to the reserve on the goals panel: the scenario is won",
       [this] {
         // The achievement must be absent before the donation, so the check's hasAchievement shows
         // that this leg earned it.
         ASSERT_FALSE(achievementStore->hasAchievement("EE"));
         ASSERT_TRUE(hands::donate(*this, kReserveCoins));
         hands::closeGoals(*this);
         // After the goals panel closes, the pause window must appear and then show its content,
         // before the pointer moves off and the shot is taken.
         ASSERT_TRUE(runUntil([this] { return world().pauseWindow.isVisible(); }, 600)) << today().asString();
         ASSERT_TRUE(hands::waitFor(*this, [this] { return world().pauseWindow.contentShown(); }, 120));
         moveTo(kNowhere);
         shot("east_europe_38_won");
       },
       [this] {
         // The win takes three things at once: the completion timer running, the achievement
         // stored and the pause window on its scenario-complete page.
         return company().scenario.scenarioCompleteTimer > 0 && achievementStore->hasAchievement("EE") &&
                world().pauseWindow.page() == PausePage::scenarioComplete;
       },
       ""},
  };
}

// The legs end with "Save and exit", the slot kept for the next leg.
TEST_F(EastEuropeRun, DISABLED_ToTheBlockchainJob) {
  // Tests named DISABLED_ run only when gtest is asked for disabled tests. Each leg continues the
  // save the leg before kept, so they must run in file order. This leg alone starts from the
  // opening plan, with the desk and hacking rows copied onto its end.
  keepTheLog();
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : deskAndBossPlan()) plan.push_back(step);
  for (PlanStep& step : hackingPlan()) plan.push_back(step);
  runPlan(*this, "east_europe", plan);
  // Every error line in the game's log adds its own failure.
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << phoneTally.billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  // A refused bill payment fails the leg.
  EXPECT_EQ(phoneTally.paymentsRefused, 0) << "the bills were not paid";
  // A recorded failure ends the test here, so a failed leg keeps no save for the next one.
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("ToTheBlockchainJob"));
}

TEST_F(EastEuropeRun, DISABLED_TheBlockchainHack) {
  runPlan(*this, "east_europe", blockchainPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << phoneTally.billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  EXPECT_EQ(phoneTally.paymentsRefused, 0) << "the bills were not paid";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheBlockchainHack"));
}

TEST_F(EastEuropeRun, DISABLED_TheMiningSoftware) {
  runPlan(*this, "east_europe", miningSoftwarePlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: bills paid " << phoneTally.billsPaid << " times, cash " << cash() << ", " << today().asString() << "\n";
  EXPECT_EQ(phoneTally.paymentsRefused, 0) << "the bills were not paid";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftware"));
}

// The mining software is the founder's alone (the programming experts of the job market need an expert
// scout to be found): some four game years, played in two legs.
TEST_F(EastEuropeRun, DISABLED_TheMiningSoftwareHalfway) {
  ASSERT_NO_FATAL_FAILURE(continueTheLeg());
  ASSERT_EQ(company().findFounder()->currentResearch, techCustomCoin);
  // makeTime's result is cast to double for the comparison with datum.
  const double until = static_cast<double>(makeTime(2015, 9, 1, 0, 0, 0));
  // The founder researches until 2015-09-01, which is only the midpoint of the mining software's
  // two legs.
  ASSERT_NO_FATAL_FAILURE(playOnResearching([&] { return company().datum >= until; }, "to 2015-09-01"));
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  EXPECT_EQ(company().findFounder()->currentResearch, techCustomCoin);
  shot("east_europe_22b_halfway");
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftwareHalfway"));
}

TEST_F(EastEuropeRun, DISABLED_TheMiningSoftwareResearched) {
  ASSERT_NO_FATAL_FAILURE(continueTheLeg());
  // The second half plays until the mining-software goal ends, and then the company must hold the
  // tech.
  ASSERT_NO_FATAL_FAILURE(playOnResearching([this] { return !goalRuns(goalMiningSoftware); }, "the mining software researched"));
  EXPECT_TRUE(company().companyHasTech(techCustomCoin));
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  shot("east_europe_22c_software_researched");
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheMiningSoftwareResearched"));
}

TEST_F(EastEuropeRun, DISABLED_AMillionCoins) {
  runPlan(*this, "east_europe", ownCoinMiningPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("AMillionCoins"));
}

TEST_F(EastEuropeRun, DISABLED_TheSeedNetwork) {
  runPlan(*this, "east_europe", seedNetworkPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: cash " << cash() << ", " << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheSeedNetwork"));
}

TEST_F(EastEuropeRun, DISABLED_TheLaunch) {
  runPlan(*this, "east_europe", launchPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: " << campaigns << " campaigns for " << campaignsUSD << " USD; cash " << cash() << ", "
            << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheLaunch"));
}

TEST_F(EastEuropeRun, DISABLED_TheOffice) {
  runPlan(*this, "east_europe", officePlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheOffice"));
}

TEST_F(EastEuropeRun, DISABLED_TheAudit) {
  runPlan(*this, "east_europe", auditPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe: " << campaigns << " campaigns for " << campaignsUSD << " USD; cash " << cash() << ", "
            << today().asString() << "\n";
  ASSERT_FALSE(HasFailure());
  saveExitAndKeep(keptName("TheAudit"));
}

// The win: the achievement and the scenario-complete window.
TEST_F(EastEuropeRun, DISABLED_TheWin) {
  // The last leg keeps no save.
  runPlan(*this, "east_europe", winPlan());
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "Eastern Europe won on " << today().asString() << "; cash " << cash() << " USD\n";
}

// This test is not disabled and runs only the opening plan. The own coin must exist with the
// default ticker, and techCustomCoin must be among the scenario's skills.
TEST_F(EastEuropeRun, TheFriendsCoinIsCreatedOnTheCoinMarket) {
  keepTheLog();
  const ScenarioPlanTable plan = openingPlan();
  runPlan(*this, "east_europe", plan);
  for (const std::string& line : errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  EXPECT_EQ(ownCoin()->ticker, CoinUI::kDefaultTicker);
  EXPECT_TRUE(company().knowledge.scenarioSkills.count(techCustomCoin)) << "the coin's mining software can be researched";
}

}  // namespace east_europe_run
