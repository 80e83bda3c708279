// The Asia scenario played through pushed SDL events only: the partner's deal on the phone, the exchange's
// funds deposited from the goals window (default run), and the long run's plans in legs, each continuing the
// save the one before kept (the player and its hands: AsiaRun.h).
#include "core/app/scenarios/AsiaRun.h"
#include "objects/context/GoalIds.h"

namespace asia_run {

// From the opening's end to the market-share objective: the workstation, the web application, the workloads,
// customer support, the exchange earning, the partner's second call; saved and continued; the fee lowered.
ScenarioPlanTable AsiaScenario::launchPlan() {
  return {
      {"Buy a desk and place it in the room", [this] { buyAndPlaceDesk(); }, [this] { return desk() != nullptr; }, ""},
      {"Buy and build a PC, put it onto the desk, start it and install Linux", [this] { pcOntoDesk(); },
       [this] { return pcWorks(); }, "asia_06_workstation"},
      {"Set Mei Mei's research target to the website", [this] {
         ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techWebsiteBasic)); },
       [this] { return founder().currentResearch == techWebsiteBasic; }, ""},
      {"Run until the website is developed: the database and web server workloads come to the market",
       [this] { hands::runPayingBills(*this, [this] { return company().companyHasTech(techWebsiteBasic); }, 20000); },
       [this] {
         return !running(goalWebApp) && company().coinMarket.getCoinByNick("DBsim") &&
                company().coinMarket.getCoinByNick("WEBsim");
       },
       "asia_07_website"},
      {"Dedicate the PC's drive to the databases and its processor to the web server",
       [this] {
         hands::runPayingBills(*this, [this] { return company().coinMarket.getCoinByNick("WEBsim")->active; }, 200);
         ASSERT_NO_FATAL_FAILURE(asau_hands::setTarget(*this, *desk(), *part(itHDD), "Database server"));
         ASSERT_NO_FATAL_FAILURE(asau_hands::setTarget(*this, *desk(), *part(itCPU), "Web server"));
         hands::runPayingBills(*this, [this] { return !running(goalDatabase) && !running(goalWebServer); }, 20);
         key(SDLK_SPACE);
       },
       [this] { return !running(goalDatabase) && !running(goalWebServer); }, ""},
      {"Set her research target to customer support", [this] { ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techSupport)); },
       [this] { return founder().currentResearch == techSupport; }, ""},
      {"Run until the exchange earns: the launch goal ends and Chao calls", [this] { runUntilTheExchangeEarns(); },
       [this] { return !running(goalSupport) && !running(goalLaunchExchange); }, "asia_09_chao_calls"},
      {"Answer Chao: the 50% market share objective", [this] { answerChaosSecondCall(); },
       [this] { return running(goalAsiaFinal) && running(goalHalfMarket); }, ""},
      {"Save and exit from the pause menu, continue from the main menu", [this] {
         hands::putPhoneAway(*this);
         ASSERT_TRUE(hands::saveAndContinue(*this));
       },
       [this] {
         return company().scenario.region.id == regionAsia && running(goalAsiaFinal) &&
                company().finance.exchangeDepositUSD == 50000 && pcWorks() && founder().currentResearch == techSupport;
       },
       ""},
      {"Lower the transaction fee to 1% in the goals window", [this] { lowerTheFee(); },
       [this] { return company().finance.conversionFee == 0.01; }, "asia_11_fee_lowered"},
      {"Close the window and run a month: the exchange earns", [this] {
         ASSERT_TRUE(hands::closeGoals(*this));
         const double until = company().datum + 30 * 86400.0;
         hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 6000);
         key(SDLK_SPACE);
       },
       [this] { return running(goalAsiaFinal) && company().getMarketShare().total > 0; }, ""},
      {"Open the goals window: the market share and what limits it", [this] { ASSERT_TRUE(hands::openGoals(*this)); },
       [this] { return goals().shownBody == goalsBodyExchange; }, "asia_12_market_share"},
      {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
      keepStep("Launch"),
  };
}

// From the launch leg's save: the exchange's cash taken back for trading, and the founder develops the mobile
// application at her workstation, alone (the company pays no wages yet).
ScenarioPlanTable AsiaScenario::mobileAppPlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] {
         return company().scenario.region.id == regionAsia && running(goalAsiaFinal) &&
                company().finance.conversionFee == 0.01 && pcWorks();
       },
       ""},
      {"Take the exchange's fiat back into the cash for trading, on the goals window (a total of 0)",
       [this] { ASSERT_TRUE(hands::depositFiat(*this, 0)) << world().mouseHints.message; },
       [this] { return company().finance.exchangeDepositUSD == 0; }, ""},
      {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
      {"Set Mei Mei's research target to the mobile application",
       [this] { ASSERT_TRUE(hands::setResearchTarget(*this, founder(), techMobileApp)); },
       [this] { return founder().currentResearch == techMobileApp; }, ""},
      {"Play on until the mobile application is developed (the Ether bought in December 2018)",
       [this] { runUntilTheAppIsDeveloped(); },
       [this] { return company().companyHasTech(techMobileApp) && running(goalAsiaFinal); }, ""},
      {"Open the goals window: the software part grows by the mobile application",
       [this] { ASSERT_TRUE(hands::openGoals(*this)); },
       [this] {
         return goals().shownBody == goalsBodyExchange && std::abs(company().getMarketShare().tech - 0.35) < 1e-9;
       },
       "asia_13_mobile_app"},
      {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
      {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
      keepStep("MobileApp"),
  };
}

// From the mobile application leg's save: the founder on her way to the scalable website, and the Ether trades
// of 2019 and 2020.
ScenarioPlanTable AsiaScenario::fortunePlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return running(goalAsiaFinal) && company().companyHasTech(techMobileApp); }, ""},
      {"Play to June 2020: Mei Mei studies, the Ether is sold at its 2019 peak and bought in the 2020 crash",
       [this] {
         ASSERT_TRUE(hands::playToDate(*this, hands::dateAt(2020, 6, 1, 10),
                                       [this](const auto& reached) { return playOn(reached, 120000); }))
             << "stopped at " << today().asString();
       },
       [this] { return ether().wallet > 0 || cash() > 200000; }, "asia_16_fortune"},
      {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
      keepStep("Fortune"),
  };
}

// The Ether of 2021 and 2022: sold at the May peak, bought again in July, sold in November, bought in June 2022.
ScenarioPlanTable AsiaScenario::richesPlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return running(goalAsiaFinal); }, ""},
      {"Play to August 2022, trading on the calendar's days", [this] {
         ASSERT_TRUE(hands::playToDate(*this, hands::dateAt(2022, 8, 1, 10),
                                       [this](const auto& reached) { return playOn(reached, 120000); }))
             << "stopped at " << today().asString();
       },
       [this] { return ether().wallet > 0; }, "asia_17_riches"},
      {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
      keepStep("Riches"),
  };
}

// The Ether held to its 2024 peak and sold: the company's fortune.
ScenarioPlanTable AsiaScenario::peakPlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return running(goalAsiaFinal) && ether().wallet > 0; }, ""},
      {"Play to April 2024: the Ether is sold in March", [this] {
         ASSERT_TRUE(hands::playToDate(*this, hands::dateAt(2024, 4, 1, 10),
                                       [this](const auto& reached) { return playOn(reached, 120000); }))
             << "stopped at " << today().asString();
       },
       [this] { return ether().wallet == 0 && cash() > kAsiaHalfFundsUSD; }, "asia_18_peak"},
      {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
      keepStep("Peak"),
  };
}

// From the peak's save: an office rented for the developers of the scalable website, managers and programming
// and Linux experts hired into it, their workstations, and their course set: the expertise each lacks, then the
// website; and the founder's workstation repaired.
ScenarioPlanTable AsiaScenario::developersPlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return running(goalAsiaFinal) && company().buildings.facilities.size() == 1; }, ""},
      {"Rent an office for the developers in the real estate window: the company's current facility",
       [this] { rentChosen([this] { return officeOffer(); }, kAsiaOfficeName, "an office"); },
       [this] { return office() && room() == office(); }, ""},
      {"Hire three managers, then programming and Linux experts who can still learn the rest of the course",
       [this] { hireTheDevelopers(); },
       [this] { return developers().size() >= static_cast<size_t>(kAsiaDevelopers) * 3 / 4; }, "asia_19_developers"},
      {"A deluxe workstation and a PC for each developer", [this] { furnishTheOffice(); },
       [this] { return hands::desksIn(*office()).size() == developers().size(); }, ""},
      {"The research bonuses: a plant, a refrigerator, a bookcase and a painting",
       [this] {
         for (const char* key : {"plant", "freezer", "bookcase", "pictureRed"})
           EXPECT_TRUE(hands::furnish(*this, *office(), key)) << key << ": " << world().mouseHints.message;
       },
       [this] { return office()->getResearchBonus() > 0.25; }, ""},
      {"WinOS on every PC of the office from the facility window", [this] { installTheOffice(); },
       [this] { return officeInstalled(); }, ""},
      {"Each developer set to study the expertise he lacks on the way to the website; two days at top speed",
       [this] {
         const ::testing::AssertionResult set = hands::tendStudies(*this, developers(), kAsiaDeveloperCourse);
         ASSERT_TRUE(set) << set.message();
         const double until = company().datum + 2 * 86400.0;
         ASSERT_TRUE(hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 3000));
         hands::putPhoneAway(*this);
       },
       [this] { return developersStudying() == static_cast<int>(developers().size()); }, "asia_20_office"},
      {"Last, once the office's PCs are built (the worn part goes into the garage), replace the parts of her workstation that the dust wore out, and start it again",
       [this] {
         if (!wornParts().empty()) repairWorkstation();
       },
       [this] { return wornParts().empty() && deskPc()->getPowered() > 0; }, "asia_21_repaired"},
      keepStep("Developers"),
  };
}

// The developers' course to its end: the scalable website, the software's part of the market at its full size.
ScenarioPlanTable AsiaScenario::scalablePlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] { return running(goalAsiaFinal) && office() && !developers().empty(); }, ""},
      {"Play on, each developer going on to the course's next study, until the scalable website is developed",
       [this] {
         hands::studyTheCourse(*this, developers(), kAsiaDeveloperCourse, 200000,
                                           [this] { return company().companyHasTech(techWebsiteScalable); });
         ASSERT_TRUE(company().companyHasTech(techWebsiteScalable))
             << "progress " << company().getCompanyTechProgress(techWebsiteScalable) << " by " << today().asString();
         std::cout << "[asia] " << today().asString() << ": the scalable website is developed\n";
       },
       [this] { return company().getMarketShare().tech >= kAsiaHalfMarket; }, ""},
      {"Open the goals window: the software at its full part", [this] { ASSERT_TRUE(hands::openGoals(*this)); },
       [this] { return goals().shownBody == goalsBodyExchange; }, "asia_22_scalable"},
      {"Read what still limits the share (printed)", [this] { printTheWalls(); }, nullptr, ""},
      keepStep("Scalable"),
  };
}

// From the scalable website's save: a hall rented for the servers, the support desk hired into it (its people
// also set the servers up), half the market's funds deposited, the servers built once on the shop's build screen
// and bought as complete machines, racked, their drives set to the databases: half the market, and the win.
ScenarioPlanTable AsiaScenario::storagePlan() {
  return {
      {"Continue the kept save from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); },
       [this] {
         return running(goalAsiaFinal) && company().finance.conversionFee == 0.01 && cash() > kAsiaHalfFundsUSD &&
                company().companyHasTech(techWebsiteScalable);
       },
       ""},
      {"Rent the largest hall the real estate window offers: the company's current facility",
       [this] { rentChosen([this] { return largestOffer(); }, "Servers", "a hall"); },
       [this] { return company().buildings.facilities.size() == 3 && room() == company().buildings.facilities.back().get(); },
       "asia_23_hall"},
      {"Hire a manager, then people from the job market into the hall until the company has enough for support",
       [this] { hireTheSupportDesk(); },
       [this] { return hallStaff() > kAsiaSupportStaff; }, "asia_24_hired"},
      {"Set everyone's research target to customer support from the employees list", [this] { everyoneToSupport(); },
       [this] { return supportStaff() >= kAsiaSupportStaff && company().getMarketShare().support >= kAsiaHalfMarket; }, ""},
      {"Deposit the funds for half the market on the goals window",
       [this] { ASSERT_TRUE(hands::depositFiat(*this, kAsiaHalfFundsUSD)) << world().mouseHints.message; },
       [this] { return company().getMarketShare().funds >= kAsiaHalfMarket; }, "asia_25_funds"},
      {"Close the goals window", [this] { ASSERT_TRUE(hands::closeGoals(*this)); }, nullptr, ""},
      {"Build a storage server on the shop's build screen and buy as many as half the market's database needs",
       [this] {
         const Object* drive = hands::shopTypeByKey(*this, "ssd-8TB");
         ASSERT_NE(drive, nullptr);
         Item* server = serverIntoCart(*drive, 1);
         ASSERT_NE(server, nullptr) << world().mouseHints.message;
         serverType = server->object;
         const double perServer = server->getTotalHDDspaceGB() / 1000.0;
         // As many as the databases need, and as the web server needs processors.
         Item* cpu = server->hasComponent(itCPU, company().datum);
         ASSERT_NE(cpu, nullptr);
         const double perServerWeb = cpu->object->hashRate.at("Exchange") / 1000000.0;
         const double webNeed = kAsiaHalfMarket / (kAsiaFullPart * 2000000) * 1.01 - company().getTotalPlayerHRcached("Web server");
         serverCount = static_cast<int>(std::max(std::ceil((kAsiaHalfDatabaseTB - databaseTB()) / perServer), std::ceil(webNeed / perServerWeb)));
         std::cout << "[asia] " << serverCount << " servers of " << perServer << " TB and " << perServerWeb << " TH/s of web server, "
                   << server->getFullPriceUSD() << " USD each\n";
         ASSERT_TRUE(hands::setCartQuantity(*this, static_cast<int>(cart().getLines().size()) - 1, serverCount));
         ASSERT_TRUE(hands::purchaseCart(*this));
         for (int i = 0; i < 60 && !garage().arrivals.empty(); i++) frames(1);
         closeGarage();
       },
       [this] { return serverType && hands::inGarage(*this, *serverType) >= serverCount; }, "asia_26_servers_bought"},
      {"Buy the racks and their shelf boards (three levels of four servers a rack)",
       [this] {
         rackCount = serverCount / 12 + 2;
         ASSERT_TRUE(hands::buy(*this, {{hands::shopTypeByKey(*this, "frame2x1x45U"), rackCount},
                                        {hands::shopTypeByKey(*this, "shelf2x1"), rackCount * 3}}));
       },
       nullptr, ""},
      {"Stand the racks in rows in the hall, SHIFT held",
       [this] {
         racks = standRacks(*room(), *world().registry.get("frame2x1x45U"), rackCount);
         std::cout << "[asia] " << racks.size() << " racks stood\n";
       },
       [this] { return racks.size() * 12 >= static_cast<size_t>(serverCount); }, "asia_27_racks"},
      {"Fill the racks with the servers, CTRL held", [this] { racked = fillRacks(racks, *serverType); },
       [this] { return racked >= serverCount; }, "asia_28_racked"},
      {"Run until the staff has set everything up", [this] {
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return !setUpPending(); }, 20000));
         hands::putPhoneAway(*this);
       },
       nullptr, ""},
      {"Set every drive of the hall to the databases and every processor to the web server in the facility window",
       [this] {
         ASSERT_TRUE(hands::openFacilityWindow(*this, *room()));
         std::string said;
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowStorage, "Database server", &said)) << said;
         ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowCPU, "Web server", &said)) << said;
         hands::closeFacilityWindow(*this);
       },
       nullptr, ""},
      {"Run: the drives serve the databases, every part of the exchange reaches half the market, the scenario is won",
       [this] {
         ASSERT_TRUE(hands::runPayingBills(*this, [this] { return world().pauseWindow.isVisible(); }, 3000))
             << "market share " << company().getMarketShare().total;
         ASSERT_TRUE(hands::waitFor(*this, [this] { return world().pauseWindow.contentShown(); }, 120));
         printTheWalls();
       },
       [this] {
         return company().getMarketShare().total >= kAsiaHalfMarket && company().scenario.scenarioCompleteTimer > 0 &&
                world().pauseWindow.page() == PausePage::scenarioComplete;
       },
       "asia_29_won"},
  };
}

// --- the storage servers' hands ---
namespace {

// How many items of the type the tree holds.
int countOf(Item& tree, const Object& type) {
  int count = 0;
  tree.recursiveIterate([&count, &type](Item& item) {
    count += item.object == &type;
    return true;
  });
  return count;
}

}  // namespace

Item* AsiaScenario::serverIntoCart(const Object& drive, int servers) {
  using namespace shop_points;
  if (!hands::openShop(*this)) return nullptr;
  Shop& store = shop();
  const std::vector<const Object*> list = pcShoppingList(store, 1);
  if (list.size() != 7u) return nullptr;
  // The processor that serves the most web requests, with a board that takes it and fits the case, and memory
  // for that board.
  const Object* cpu = nullptr;
  const Object* board = nullptr;
  for (Item* offered : store.getItems(topTabComponents, itCPU - itCaseFrame)) {
    const Object& type = *offered->object;
    auto rate = type.hashRate.find("Exchange");
    if (rate == type.hashRate.end() || (cpu && rate->second <= cpu->hashRate.at("Exchange"))) continue;
    const Object* fits = hands::findShopType(*this, [&](const Object& b) {
      return b.type == itMotherboard && slotsInto(b, list[0]) && slotsInto(type, &b);
    });
    if (fits) {
      cpu = &type;
      board = fits;
    }
  }
  if (!cpu) return nullptr;
  const Object* ram = hands::findShopType(*this, [&](const Object& r) { return r.type == itRAM && r.capacity >= 1 && slotsInto(r, board); });
  if (!ram) return nullptr;
  // The case taken from the shop and dropped on the build screen (its tab chosen first).
  if (!hands::takeFromPanel(*this, store, *list[0])) return nullptr;
  if (!store.build.isActiveTab(buildTabBuild)) {
    const SDL_Rect header = sideHeader(store);
    std::vector<SDL_Point> along;
    for (int x = header.x + 5; x < header.x + header.w; x += 10) along.push_back({x, header.y + header.h / 2});
    const SDL_Point tab = findAlong(along, [&] { return hover(store).build.hoveredTab == buildTabBuild; });
    if (tab.x < 0) return nullptr;
    press(SDL_BUTTON_LEFT, tab);
  }
  clickAt({sidePanel(store).x + 200, sidePanel(store).y + 250});
  Item* server = store.build.getCurrentItem();
  if (!server || world().manipulatedObject.get()) return nullptr;
  // A part taken from the shop and quick-inserted (a right click over the screen) up to most times, SHIFT held
  // while more are to come; a copy still in the hand goes back over the shop's grid. The parts that went in.
  const SDL_Point over{sidePanel(store).x + 5, sidePanel(store).y + 60};
  auto insert = [&](const Object& part, int most) {
    const int before = countOf(*store.build.getCurrentItem(), part);
    if (!hands::takeFromPanel(*this, store, part)) return 0;
    moveTo(over);
    if (most > 1) modifierKey(*this, SDLK_LSHIFT, true);
    for (int i = 0; i < most && world().manipulatedObject.get(); i++) {
      const int had = countOf(*store.build.getCurrentItem(), part);
      press(SDL_BUTTON_RIGHT, over);
      if (countOf(*store.build.getCurrentItem(), part) == had) break;
    }
    if (most > 1) modifierKey(*this, SDLK_LSHIFT, false);
    if (world().manipulatedObject.get()) clickAt(cell(store, 7));
    return countOf(*store.build.getCurrentItem(), part) - before;
  };
  for (const Object* part : {board, cpu, ram})
    if (insert(*part, 1) != 1) return nullptr;
  if (const Object* ready = hands::shopTypeByKey(*this, "ssd-preinstall-linux")) insert(*ready, 1);
  const int drives = insert(drive, 80);
  std::cout << "[asia] a server holds " << drives << " of " << drive.name << "\n";
  if (drives < 1) return nullptr;
  // The smallest power supply that carries the server.
  const int need = store.build.getCurrentItem()->maxPowerNeedW();
  const Object* psu = hands::findShopType(*this, [&](const Object& type) {
    return type.type == itPSU && type.capacity >= need + 50 && slotsInto(type, list[0]);
  });
  if (!psu || insert(*psu, 1) != 1) return nullptr;
  server = store.build.getCurrentItem();
  if (!store.build.isComplete(company().datum).empty()) {
    ADD_FAILURE() << "the server is not complete: " << store.build.isComplete(company().datum);
    return nullptr;
  }
  // "Add to cart", then the line's quantity.
  const SDL_Point add = findPoint(sideBottom(store), 10, [&] { return hover(store).build.actionButtonHovered; });
  if (add.x < 0) return nullptr;
  press(SDL_BUTTON_LEFT, add);
  const auto& lines = cart().getLines();
  if (lines.empty() || !store.build.isActiveTab(buildTabCart)) return nullptr;
  const int line = static_cast<int>(lines.size()) - 1;
  if (servers > 1 && !hands::setCartQuantity(*this, line, servers)) return nullptr;
  return lines.back()->getItem();
}

std::vector<Item*> AsiaScenario::standRacks(Facility& hall, const Object& rack, int count) {
  std::vector<Item*> placed;
  hands::putPhoneAway(*this);
  if (!hands::openGarage(*this) || !hands::takeFromPanel(*this, garage(), rack)) return placed;
  // The garage closed by its close button (the rack stays in the hand): the whole hall shows.
  closeGarage();
  modifierKey(*this, SDLK_LSHIFT, true);
  // Rows of racks end to end, an aisle between each two rows and round the walls.
  for (int y = 1; y + 1 < hall.getHeight() && static_cast<int>(placed.size()) < count; y += 2)
    for (int x = 1; x + 2 < hall.getWidth() && static_cast<int>(placed.size()) < count; x += 2) {
      Item* held = world().manipulatedObject.get();
      if (!held) break;
      asau_hands::bringIntoView(*this, x, y);
      hands::placeHeldAt(*this, x, y);
      if (std::find(hall.items.begin(), hall.items.end(), held) != hall.items.end()) placed.push_back(held);
    }
  modifierKey(*this, SDLK_LSHIFT, false);
  if (world().manipulatedObject.get()) key(SDLK_ESCAPE);
  closeGarage();
  moveTo(kNowhere);
  return placed;
}

int AsiaScenario::fillRacks(const std::vector<Item*>& racks, const Object& server) {
  auto racked = [&] {
    int count = 0;
    for (Item* rack : racks) count += countOf(*rack, server);
    return count;
  };
  hands::putPhoneAway(*this);
  if (!hands::openGarage(*this) || !hands::takeFromPanel(*this, garage(), server)) return 0;
  closeGarage();
  modifierKey(*this, SDLK_LCTRL, true);
  // The pointer over the rack's tiles and the tall frame above them until the game offers to place the held
  // server into this rack (one standing in front may hide part of it), then a click.
  auto intoRack = [&](Item& rack) {
    for (int dx = 0; dx < 2; dx++) {
      asau_hands::bringIntoView(*this, rack.posX + dx, rack.posY);
      const SDL_Rect tile = World::getTargetRect(main->camera, rack.posX + dx, rack.posY);
      std::vector<SDL_Point> around;
      for (int dy = tile.h / 2; dy >= -3 * tile.h; dy -= std::max(2, tile.h / 6))
        for (int sx = -tile.w / 3; sx <= tile.w / 3; sx += std::max(2, tile.w / 6))
          around.push_back({tile.x + tile.w / 2 + sx, tile.y + tile.h / 2 + dy});
      const SDL_Point at = findAlong(around, [&] {
        return verb(hintLeftButton) == "Place object" && !world().mouseHints.emphasised && world().placementTarget == &rack;
      });
      if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth()) continue;
      press(SDL_BUTTON_LEFT, at);
      return;
    }
  };
  for (int pass = 0; pass < 2; pass++)
    for (Item* rack : racks) {
      if (!world().manipulatedObject.get()) break;
      if (countOf(*rack, server) == 0) intoRack(*rack);
    }
  modifierKey(*this, SDLK_LCTRL, false);
  if (world().manipulatedObject.get()) key(SDLK_ESCAPE);
  closeGarage();
  moveTo(kNowhere);
  std::cout << "[asia] servers a rack:";
  for (Item* rack : racks) std::cout << " " << countOf(*rack, server);
  std::cout << "; left in the garage " << hands::inGarage(*this, server) << "\n";
  return racked();
}

void AsiaScenario::repairWorkstation() {
  const std::vector<Item*> worn = wornParts();
  Item* pc = deskPc();
  ASSERT_NE(pc, nullptr);
  // What each worn part sits in, and the shop's part of its kind that fits there (the same one when sold).
  std::vector<std::pair<Item*, const Object*>> swaps;
  std::vector<std::pair<const Object*, int>> order;
  for (Item* part : worn) {
    Item* holder = pc;
    pc->recursiveIterate([&](Item& item) {
      if (std::find(item.contents.begin(), item.contents.end(), part) != item.contents.end()) holder = &item;
      return true;
    });
    const Object* fresh = hands::findShopType(*this, [&](const Object& type) { return &type == part->object; });
    if (!fresh)
      fresh = hands::findShopType(*this, [&](const Object& type) {
        return type.type == part->object->type && slotsInto(type, holder->object);
      });
    ASSERT_NE(fresh, nullptr) << "the shop has nothing to replace " << part->name;
    swaps.push_back({part, fresh});
    order.push_back({fresh, 1});
  }
  ASSERT_TRUE(hands::buy(*this, order));
  ASSERT_TRUE(hands::goToFacility(*this, home()));
  hands::putPhoneAway(*this);
  ASSERT_TRUE(asau_hands::openMenuOn(*this, *desk()));
  // The desk's menu: a right click on the computer in its picture opens the computer's own menu.
  ContextMenu& menu = world().contextMenu;
  for (const PicturePart& drawnPart : menu.pictureParts) {
    if (drawnPart.item != pc || menuEntry("Edit components") >= 0) continue;
    std::vector<SDL_Point> points;
    for (int y = drawnPart.drawn.y + 2; y < drawnPart.drawn.y + drawnPart.drawn.h; y += 4)
      for (int x = drawnPart.drawn.x + 2; x < drawnPart.drawn.x + drawnPart.drawn.w; x += 4) points.push_back({x, y});
    const SDL_Point at = findAlong(points, [&] { return menu.partUnderMouse == pc; });
    if (at.x >= 0) press(SDL_BUTTON_RIGHT, at);
    break;
  }
  const int edit = menuEntry("Edit components");
  ASSERT_GE(edit, 0) << "the desk's menu has no Edit components";
  ASSERT_TRUE(world().contextMenu.entries[static_cast<size_t>(edit)].disabledReason.empty())
      << world().contextMenu.entries[static_cast<size_t>(edit)].disabledReason;
  ASSERT_TRUE(clickMenuEntry(edit));
  frames(2);
  BuildPC& build = garage().build;
  ASSERT_EQ(build.getCurrentItem(), pc) << "the PC is not on the garage's build screen";
  for (const auto& [part, fresh] : swaps) {
    // The worn part picked from its slot: the pointer over the build screen, from its middle outwards, until the
    // hint names the part.
    const std::string named = part->getNameAndWear(company().datum);
    const SDL_Rect area = shop_points::sidePanel(garage());
    const SDL_Point at = findAlong(pointsNear(area, centreOf(area), 8), [&] { return world().mouseHints.titlePart3 == named; });
    ASSERT_GE(at.x, 0) << "the worn " << part->name << " never lay under the pointer";
    press(SDL_BUTTON_LEFT, at);
    ASSERT_EQ(world().manipulatedObject.get(), part);
    // Let go over the garage's grid: it goes into the garage.
    clickAt(shop_points::cell(garage(), 7));
    ASSERT_EQ(world().manipulatedObject.get(), nullptr) << world().mouseHints.message;
    ASSERT_NE(hands::takeFromPanel(*this, garage(), *fresh), nullptr) << fresh->name;
    const SDL_Point over{shop_points::sidePanel(garage()).x + 5, shop_points::sidePanel(garage()).y + 60};
    moveTo(over);
    press(SDL_BUTTON_RIGHT, over);
    ASSERT_EQ(world().manipulatedObject.get(), nullptr) << fresh->name << ": " << world().mouseHints.message;
  }
  ASSERT_TRUE(build.isComplete(company().datum).empty()) << build.isComplete(company().datum);
  const SDL_Point done = findPoint(shop_points::sideBottom(garage()), 10, [&] { return hover(garage()).build.actionButtonHovered; });
  ASSERT_GE(done.x, 0);
  press(SDL_BUTTON_LEFT, done);
  closeGarage();
  ASSERT_TRUE(asau_hands::openMenuOn(*this, *desk()));
  ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
  frames(1);
  asau_hands::closeMenu(*this);
  ASSERT_TRUE(wornParts().empty());
  std::cout << "[asia] " << today().asString() << ": her PC repaired (" << worn.size() << " parts), powered " << pc->getPowered() << "\n";
}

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
    launches += c->id == goalLaunchExchange;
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

// The legs after the first, each from the save of the leg before it (the order: kAsiaLegs).
void runLeg(AsiaScenario& run, const ScenarioPlanTable& plan) {
  asau_hands::LogWatch log;
  runPlan(run, "asia", plan);
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
}
TEST_F(AsiaScenario, DISABLED_MobileApp) { runLeg(*this, mobileAppPlan()); }
TEST_F(AsiaScenario, DISABLED_Fortune) { runLeg(*this, fortunePlan()); }
TEST_F(AsiaScenario, DISABLED_Riches) { runLeg(*this, richesPlan()); }
TEST_F(AsiaScenario, DISABLED_Peak) { runLeg(*this, peakPlan()); }
TEST_F(AsiaScenario, DISABLED_Developers) { runLeg(*this, developersPlan()); }
TEST_F(AsiaScenario, DISABLED_Scalable) { runLeg(*this, scalablePlan()); }
TEST_F(AsiaScenario, DISABLED_Storage) { runLeg(*this, storagePlan()); }

}  // namespace asia_run
