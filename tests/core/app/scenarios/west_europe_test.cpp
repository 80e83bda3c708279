// Western Europe played from the selection screen by pushed events only: the opening (the sister's money and
// the quantum computing goal, the HR manager hired) as an ordinary test, and the long run in legs (label
// "long"): Bitcoin bought at the 2014 dip while the founder researches the logic gates, sold in 2021, FPGA
// experts taught physics, the quantum fabricators in a cold room, the quantum chips, and from the same save the
// loss at the quantum AI's deadline and the win.
#include "core/app/scenarios/WestEuropeRun.h"

#include <gtest/gtest.h>

namespace west_europe_run {

// The opening: the sister's money and the quantum computing goal with its four research and shopping goals,
// then the HR manager's curt thread that ends with her hired, and the goals window.
TEST_F(WestEuropeRun, TheSisterFundsTheCompanyAndTheHrManagerJoins) { runPlan(*this, "west_europe", openingPlan(true)); }

// The long run's first leg: the sister's thread, the founder's workstation and research, the money in Bitcoin.
TEST_F(WestEuropeRun, DISABLED_Founding) {
  // The opening plan is built with false here, while the standalone opening test passes true. The
  // founding steps are appended after it, so this leg starts from the selection screen just as the
  // opening test does.
  ScenarioPlanTable plan = openingPlan(false);
  // The loop runs over the temporary table that foundingPlan() returns, which lives until the loop
  // ends. Each step is moved into the plan rather than copied, since that table is thrown away
  // afterwards.
  for (PlanStep& step : foundingPlan()) plan.push_back(std::move(step));
  // The save step is appended last, so it runs after every earlier step. keptName("Founding")
  // names the save that the next leg continues from.
  plan.push_back({"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Founding"))); }, nullptr, ""});
  // runPlan runs the steps in table order. For each step it runs the action, then the check (when
  // one is given), and takes the screenshot named in the last field when that field is not empty.
  runPlan(*this, "west_europe", plan);
}

// The years of waiting: the founder researches, the bills are paid (a little Bitcoin sold when the cash runs
// short), until mid-2017 and mid-2019.
TEST_F(WestEuropeRun, DISABLED_Waiting2017) {
  // Each later leg follows the same three-part shape: continue the kept game from the main menu,
  // play, then save and keep under its own keptName. The check requires more than 300 Bitcoin
  // still in the wallet after the bills, and the founder still researching the quantum logic
  // gates.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed to July 2017, the bills paid", [this] { ASSERT_NO_FATAL_FAILURE(playTo(dateOf(2017, 7, 1), "waiting")); },
               [this] { return bitcoin().wallet > 300 && founder().currentResearch == techQuantumLogic; }, "west_europe_07_2017"},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Waiting2017"))); }, nullptr, ""},
          });
}
// This leg has the same shape as the one before, to September 2019. Its check asks only that the
// wallet still holds more than 300 Bitcoin.
TEST_F(WestEuropeRun, DISABLED_Waiting2019) {
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed to September 2019, the bills paid", [this] { ASSERT_NO_FATAL_FAILURE(playTo(dateOf(2019, 9, 1), "waiting")); },
               [this] { return bitcoin().wallet > 300; }, "west_europe_08_2019"},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Waiting2019"))); }, nullptr, ""},
          });
}

// To April 2021: the logic gates discovered on the way, the Bitcoin sold near its spring high.
TEST_F(WestEuropeRun, DISABLED_Fortune) {
  // The first check asks only that some Bitcoin is left to sell. The sale step's check then needs
  // an empty wallet and more than 20 million in cash.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed to the 1st of April 2021, the bills paid", [this] { ASSERT_NO_FATAL_FAILURE(playTo(dateOf(2021, 4, 1), "waiting")); },
               [this] { return bitcoin().wallet > 0; }, ""},
              {"Every Bitcoin sold on the coin market",
               [this] {
                 // Cash is read before the sale so that the printed figure is the sale's proceeds
                 // alone. For example, 1,200,000 before and 25,000,000 after prints 23800000.
                 const double before = cash();
                 hands::putPhoneAway(*this);
                 // ASSERT_TRUE leaves the lambda when the sale fails, so no screenshot is taken
                 // and no report is made for a failed sale.
                 ASSERT_TRUE(hands::sellAll(*this, "BTC"));
                 // The screenshot is taken while the coin market is still open, before
                 // closeCoinMarket runs.
                 shot("west_europe_09_bitcoin_sold");
                 hands::closeCoinMarket(*this);
                 // The cast to long long drops the fraction, so the log shows whole dollars.
                 std::cout << "[west europe] the Bitcoin sold for " << static_cast<long long>(cash() - before) << " USD" << std::endl;
                 report("sold");
               },
               [this] { return bitcoin().wallet <= 0 && cash() > 20e6; }, ""},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Fortune"))); }, nullptr, ""},
          });
}

// The scout's thread: the HR manager, a scouting expert, hired from the phone five years late; the laboratory
// rented; the FPGA experts found on the job market and hired there (physicists too while the logic gates are
// still being researched).
TEST_F(WestEuropeRun, DISABLED_Scout) {
  // This leg hires the HR manager through her phone thread, then builds up the laboratory's staff.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Answer the HR manager's waiting thread and hire her",
               [this] {
                 // The check after this step needs exactly one hire made by phone, and the
                 // company's scouting skill level to be expert.
                 answerAndHireHrManager();
                 hands::putPhoneAway(*this);
               },
               [this] { return hiredByPhone == 1 && company().getScoutingSkillLevel() == skillLevelExpert; }, "west_europe_10_hr_manager"},
              {"Rent a laboratory for the experts' workstations",
               [this] {
                 // The room must hold desks for both the FPGA experts and the physicists hired
                 // later in this leg. An offer is accepted only when bandAnchors returns at least
                 // that many anchors for it. When no offer fits, rentRoom gives null and the mouse
                 // hint's message is printed.
                 const int desks = kExperts + physicistsWanted();
                 ASSERT_NE(rentRoom([desks](const Facility& offer) { return static_cast<int>(bandAnchors(offer, 2, 2, 3, desks).size()) >= desks; }, kLabName),
                           nullptr)
                     << world().mouseHints.message;
               },
               [this] { return facilityNamed(kLabName) != nullptr; }, ""},
              {"The HR manager relocated to the laboratory, where she will install the systems",
               [this] {
                 // The loop keeps the last employee who has the scouting expert skill. When there
                 // is none, the pointer stays null and the ASSERT_NE ends the step.
                 Person* anna = nullptr;
                 for (Person* person : hands::employeesWith(*this, skillScoutingExpert)) anna = person;
                 ASSERT_NE(anna, nullptr);
                 // relocateAll returns how many people it moved, so 1 means she alone was moved.
                 EXPECT_EQ(relocateAll({anna}, *facilityNamed(kLabName)), 1);
               },
               nullptr, ""},
              {"Fifteen FPGA experts with room for the physics course hired into the laboratory",
               [this] {
                 // Only FPGA programmers who pass canLearnPhysics are taken. EXPECT_EQ is used
                 // rather than ASSERT, so a short hire is reported and the step's check, which
                 // counts experts(), still runs.
                 const std::vector<Person*> hired = hireInto(*facilityNamed(kLabName), {skillProgrammingFPGA}, kExperts, canLearnPhysics);
                 EXPECT_EQ(static_cast<int>(hired.size()), kExperts) << world().mouseHints.message;
               },
               [this] { return static_cast<int>(experts().size()) == kExperts; }, ""},
              {"Physics experts hired for the logic gates while they are not discovered",
               [this] {
                 // When physicistsWanted() gives zero or less, the step returns before going to
                 // the laboratory and nothing is hired.
                 const int wanted = physicistsWanted();
                 if (wanted <= 0) return;
                 EXPECT_TRUE(hands::goToFacility(*this, *facilityNamed(kLabName)));
                 // The filter rejects anyone with the FPGA skill, so the physicists hired here
                 // stay a separate group from the experts.
                 const std::vector<Person*> hired =
                     hands::hire(*this, {skillPhyExpert}, wanted, [](const Person& person) { return !person.hasSkill(skillProgrammingFPGA); });
                 EXPECT_EQ(static_cast<int>(hired.size()), wanted) << world().mouseHints.message;
                 report("hired");
               },
               nullptr, "west_europe_11_hired"},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Scout"))); }, nullptr, ""},
          });
}

// The laboratory's workstations, a PC with WinOS on each; the physicists on the logic gates, the FPGA experts
// studying physics to its advanced level.
TEST_F(WestEuropeRun, DISABLED_Laboratory) {
  // The screenshot named for the first step is taken after the workstations are in place.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"A Deluxe Workstation for every researcher, a PC on each, WinOS installed by the HR manager",
               [this] {
                 Facility& lab = *facilityNamed(kLabName);
                 ASSERT_TRUE(hands::goToFacility(*this, lab));
                 // One desk goes to each researcher, experts and physicists together.
                 const int desks = static_cast<int>(experts().size() + physicists().size());
                 // workstationsIn calls the lambda once for each desk it places. Each call puts a
                 // new PC on that desk, and the PCs are returned.
                 const std::vector<Item*> pcs = workstationsIn(lab, desks, [this](const Item& desk) { return hands::putNewPcOnDesk(*this, desk); });
                 EXPECT_EQ(static_cast<int>(pcs.size()), desks);
                 report("workstations");
               },
               nullptr, "west_europe_12_laboratory"},
              {"The physicists set to the logic gates",
               [this] { EXPECT_TRUE(company().companyHasTech(techQuantumLogic) || researchAll(physicists(), techQuantumLogic)); }, nullptr, ""},
              {"The FPGA experts study physics to the advanced level",
               [this] {
                 // The courses are listed basic before advanced, with 30000 passed as
                 // studyTheCourse's limit. ASSERT_TRUE ends the step if the study does not finish.
                 ASSERT_TRUE(hands::studyTheCourse(*this, experts(), {skillPhyBasic, skillPhyAdvanced}, 30000));
                 report("physics learnt");
               },
               [this] {
                 // Every expert must hold the advanced physics skill. An empty experts() list
                 // passes this check.
                 for (Person* expert : experts())
                   if (!expert->hasSkill(skillPhyAdvanced)) return false;
                 return true;
               },
               "west_europe_13_physics"},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Laboratory"))); }, nullptr, ""},
          });
}

// The cold room: rented, its floor laid with antistatic carpet by construction workers, the quantum fabricators
// bought with two air conditioners each; the experts relocated there and set to the quantum processor.
TEST_F(WestEuropeRun, DISABLED_ColdRoom) {
  // This leg builds the cold room and sets the experts to the quantum processor.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed until the logic gates are discovered and the shop sells the quantum fabricator",
               [this] {
                 // Play continues until both conditions hold: the logic gates are owned and the
                 // shop offers the quantum fabricator type. The step's check then needs the logic
                 // gates goal to have stopped running.
                 ASSERT_TRUE(play([this] { return company().companyHasTech(techQuantumLogic) && hands::shopTypeByKey(*this, "quantumfab"); }, 40000));
                 report("logic gates");
               },
               [this] { return !running(goalQuantumLogic); }, ""},
              {"Rent the cold room and hire construction workers there",
               [this] {
                 // The band arguments here differ from the laboratory's. At least kExperts anchors
                 // are needed, one for each fabricator placed later in this leg.
                 Facility* room = rentRoom([](const Facility& offer) { return static_cast<int>(bandAnchors(offer, 2, 3, 4, kExperts).size()) >= kExperts; },
                                           kColdRoomName);
                 ASSERT_NE(room, nullptr) << world().mouseHints.message;
                 // The count is cast to size_t so it compares with the vector's size without a
                 // sign mismatch.
                 EXPECT_EQ(hireInto(*room, {skillConstructionBasic}, kBuilders).size(), static_cast<size_t>(kBuilders)) << world().mouseHints.message;
               },
               nullptr, ""},
              {"Antistatic carpet over the whole floor",
               [this] {
                 Facility& room = *facilityNamed(kColdRoomName);
                 ASSERT_TRUE(carpetFloor(room)) << world().mouseHints.message;
                 // The wait needs both the carpet and an empty list of construction jobs in the
                 // room, so the next purchase starts only after the builders are done.
                 ASSERT_TRUE(play([&] { return carpeted(room) && room.jobs.jobsOfType(jobConstruction).empty(); }, 20000)) << "the carpet is never laid";
               },
               nullptr, "west_europe_14_carpet"},
              {"Quantum fabricators and air conditioners bought; the experts relocated to the cold room",
               [this] {
                 const Object* fab = hands::shopTypeByKey(*this, "quantumfab");
                 const Object* cooler = hands::shopTypeByKey(*this, "ac");
                 // Both shop types must be found before anything is bought, because the buy
                 // dereferences neither type otherwise.
                 ASSERT_TRUE(fab && cooler);
                 // One fabricator is bought per expert, plus kAirConditionersPerFabricator coolers
                 // for each. With 15 experts and 2 per fabricator, that is 15 fabricators and 30
                 // air conditioners.
                 ASSERT_TRUE(hands::buy(*this, {{fab, kExperts}, {cooler, kExperts * kAirConditionersPerFabricator}}));
                 EXPECT_EQ(relocateAll(experts(), *facilityNamed(kColdRoomName)), kExperts);
               },
               // Their purchase marks "Buy Quantum Fabricators" done; the goal ends in the next running frame.
               [this] { return company().scenario.challengeCompleted.count(goalQuantumFabricators) > 0; }, ""},
              {"The fabricators placed in bands, their air conditioners under them, all set up and started",
               [this] {
                 Facility& room = *facilityNamed(kColdRoomName);
                 ASSERT_TRUE(hands::goToFacility(*this, room));
                 // placeFabricators is given the shop types for both the fabricator and the
                 // cooler, and returns the fabricators it placed. Anything short of kExperts ends
                 // the step.
                 const std::vector<Item*> fabs = placeFabricators(room, *hands::shopTypeByKey(*this, "quantumfab"), *hands::shopTypeByKey(*this, "ac"), kExperts);
                 ASSERT_EQ(static_cast<int>(fabs.size()), kExperts);
                 // Play runs until no item in the room still awaits set-up. Only then are the air
                 // conditioners started.
                 ASSERT_TRUE(play([&] {
                   return std::none_of(room.items.begin(), room.items.end(), [&](Item* item) { return awaitsSetUp(room, *item); });
                 }, 20000)) << "the set-up never ends";
                 // An AssertionResult is used so that a failed start carries its own message into
                 // the failure output.
                 const ::testing::AssertionResult started = startAirConditioners(room);
                 ASSERT_TRUE(started) << started.message();
               },
               nullptr, "west_europe_15_fabricators"},
              {"A few days for the cold: every fabricator below -40 degrees, its dust below 20%",
               [this] {
                 Facility& room = *facilityNamed(kColdRoomName);
                 const std::vector<Item*> fabs = fabricatorsIn(room);
                 // Both values are refreshed each time play polls the predicate. The failure
                 // message therefore shows the last readings taken.
                 double warmest = 0, dustiest = 0;
                 ASSERT_TRUE(play([&] {
                   coldRoomState(fabs, warmest, dustiest);
                   // The room is cold enough when the warmest fabricator tile is at -40 C or below
                   // and the dustiest is at 0.2 (20%) or below.
                   return warmest <= -40 && dustiest <= 0.2;
                 }, 3000)) << "warmest " << warmest << " C, dustiest " << dustiest;
                 std::cout << "[west europe] cold room: warmest fabricator tile " << warmest << " C, dust " << dustiest << std::endl;
               },
               nullptr, ""},
              {"The experts set to research the quantum processor",
               [this] {
                 EXPECT_TRUE(researchAll(experts(), techQuantumCPU));
                 // The step waits for some progress on the processor, which shows that the experts
                 // really research at the fabricators.
                 ASSERT_TRUE(play([this] { return progress(techQuantumCPU) > 0; }, 3000)) << "nobody researches at the fabricators";
                 report("processor");
               },
               nullptr, "west_europe_16_processor"},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("ColdRoom"))); }, nullptr, ""},
          });
}

// The quantum processor and the quantum GPU researched; the former boss's two threads answered, the second
// handing the quantum AI with its deadline.
TEST_F(WestEuropeRun, DISABLED_Quantum) {
  // This leg researches the processor and the GPU, and ends with the quantum AI goal and its
  // deadline.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed until the quantum processor is discovered (the former boss's congratulations answered)",
               [this] {
                 // The check after this step needs exactly three contacts and the processor goal
                 // to be over.
                 ASSERT_TRUE(hands::playUntil(*this, [this] { return company().companyHasTech(techQuantumCPU); }, 60000));
                 hands::putPhoneAway(*this);
                 report("processor");
               },
               [this] { return company().scenario.contacts.size() == 3u && !running(goalQuantumProcessor); }, ""},
              {"The experts set to research the quantum GPU",
               [this] { EXPECT_TRUE(researchAll(experts(), techQuantumGPU)); }, nullptr, ""},
              {"Top speed until the quantum GPU is discovered and the former boss hands the race for the quantum AI",
               [this] {
                 // The wait needs four things: the GPU owned, a deadline set, and the former boss
                 // neither typing nor awaiting an answer. This way the phone is put away only
                 // after the whole thread is done.
                 ASSERT_TRUE(hands::playUntil(*this, [this] { return company().companyHasTech(techQuantumGPU) && company().scenario.quantumFailDate > 0 && !contactTyping(contact(contactFormerBoss)) && !playerToAnswer(contact(contactFormerBoss)); }, 40000));
                 hands::putPhoneAway(*this);
                 report("GPU");
                 std::cout << "[west europe] the quantum AI's deadline: " << GameTime(company().scenario.quantumFailDate).asString() << std::endl;
               },
               [this] {
                 // EXPECT calls report every goal that is wrong. Returning !HasFailure() makes the
                 // check fail on any failure in the test so far, including ones recorded earlier.
                 EXPECT_FALSE(running(goalQuantumComputing));
                 EXPECT_TRUE(running(goalQuantumAI));
                 EXPECT_TRUE(running(goalQuantumFinal));
                 // The deadline must lie 732 days after today, give or take 3 days, in seconds.
                 // With today at day D, it must fall between D+729 and D+735.
                 EXPECT_NEAR(company().scenario.quantumFailDate - company().datum, 732 * 86400.0, 3 * 86400.0);
                 return !::testing::Test::HasFailure();
               },
               ""},
              {"The goals window: the quantum AI to research", [this] { lookAtGoals("west_europe_17_goal_quantum_ai"); }, nullptr, ""},
              {"Save and exit: the leg ends", [this] { ASSERT_NO_FATAL_FAILURE(saveExitAndKeep(keptName("Quantum"))); }, nullptr, ""},
          });
}

// The loss: nothing more done until the deadline; the game-over screen fills with the former boss's fish.
TEST_F(WestEuropeRun, DISABLED_Loss) {
  // In this leg nothing is done but play. The quantum AI goal is left to fail so the game-over
  // screen appears.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed past the deadline, the bills paid",
               [this] {
                 // The deadline is kept in a fixture member so that the check lambda can compare
                 // the date with it after play has passed it.
                 failDate = company().scenario.quantumFailDate;
                 ASSERT_GT(failDate, 0);
                 // The bound is 80000. On timeout, the failure prints today's date.
                 ASSERT_TRUE(hands::playUntil(*this, [this] { return main->game.gameOver.isActive(); }, 80000)) << today().asString();
                 report("game over");
               },
               [this] {
                 EXPECT_GE(company().datum, failDate);
                 // The game must end within two days of the deadline: between failDate and
                 // failDate + 172800 seconds.
                 EXPECT_LT(company().datum, failDate + 2 * 86400.0);
                 EXPECT_FALSE(company().companyHasTech(techQuantumAI));
                 EXPECT_FALSE(running(goalQuantumFinal)) << "the failed objective is removed";
                 EXPECT_EQ(main->game.gameOver.mode, GameOverScreen::modeScene);
                 EXPECT_EQ(company().clock.speed, 0);
                 return !::testing::Test::HasFailure();
               },
               ""},
              {"The game-over screen after its six seconds: the fish everywhere around the text",
               [this] {
                 // Whether the ending had already finished is read before the click. Both the
                 // click being ignored and the ending still running are then checked.
                 const bool early = main->game.gameOver.isFinished();
                 press(SDL_BUTTON_LEFT, {kW / 2, kH / 2});
                 EXPECT_EQ(main->current, &main->game) << "a click before the ending has run does nothing";
                 EXPECT_FALSE(early);
                 // The loop waits at most 400 frames for the ending to finish. After that, 60 more
                 // frames run and the mouse moves to where the exit hint is read.
                 for (int i = 0; i < 400 && !main->game.gameOver.isFinished(); i++) frames(1);
                 frames(60);
                 moveTo({kW / 2, kH - 40});
               },
               [this] { return main->game.gameOver.isFinished() && verb(hintLeftButton) == "Exit to main menu"; }, "west_europe_18_game_over"},
              {"A click returns to the main menu",
               [this] { press(SDL_BUTTON_LEFT, {kW / 2, kH - 40}); },
               [this] { return main->current == &main->menu; }, ""},
          });
}

// The win: the AI laboratory's workstations with quantum PCs simulating the universe for the quantum AI, the
// FPGA experts researching it; discovered before the deadline: the achievement and the scenario-complete window.
TEST_F(WestEuropeRun, DISABLED_Win) {
  // This leg continues from the same kept save as the loss, this time researching the quantum AI
  // to win.
  runPlan(*this, "west_europe",
          {
              {"Continue the kept game from the main menu", [this] { ASSERT_NO_FATAL_FAILURE(continueKeptSave()); report("continued"); }, nullptr, ""},
              {"Top speed until the shop sells the quantum GPU (a day after its discovery)",
               [this] {
                 // Both the quantum GPU and the quantum CPU must be on sale, because every quantum
                 // PC built below needs both.
                 ASSERT_TRUE(hands::playUntil(*this, [this] { return hands::shopTypeByKey(*this, "quantumGPU") && hands::shopTypeByKey(*this, "quantumCPU"); }, 2000));
                 hands::putPhoneAway(*this);
               },
               nullptr, ""},
              {"Rent the AI laboratory; the HR manager and the experts relocated there",
               [this] {
                 Facility* room = rentRoom([](const Facility& offer) { return static_cast<int>(bandAnchors(offer, 2, 2, 3, kExperts).size()) >= kExperts; },
                                           kAiLabName);
                 ASSERT_NE(room, nullptr) << world().mouseHints.message;
                 // The movers are the experts plus every employee with the scouting expert skill.
                 // A count of kExperts + 1 holds only if there is exactly one such employee.
                 std::vector<Person*> movers = experts();
                 for (Person* person : hands::employeesWith(*this, skillScoutingExpert)) movers.push_back(person);
                 EXPECT_EQ(relocateAll(movers, *room), kExperts + 1);
               },
               nullptr, ""},
              {"A Deluxe Workstation for every expert with a quantum PC on it (three quantum GPUs), WinOS installed",
               [this] {
                 Facility& room = *facilityNamed(kAiLabName);
                 ASSERT_TRUE(hands::goToFacility(*this, room));
                 // The PCs are kept in a fixture member so that later steps and their checks can
                 // read each PC's simulation rate.
                 quantumPcs = workstationsIn(room, kExperts, [this](const Item& desk) { return quantumPcOnto(desk); });
                 ASSERT_EQ(static_cast<int>(quantumPcs.size()), kExperts);
               },
               nullptr, "west_europe_19_ai_laboratory"},
              {"The CPUs and the GPUs set to the universal simulation from the facility window",
               [this] {
                 Facility& room = *facilityNamed(kAiLabName);
                 // Play waits at most 200 for the coin market to name a coin for the Usim
                 // algorithm. That same name is then read as the mining target.
                 ASSERT_TRUE(play([this] { return company().coinMarket.getCoinForAlgo("Usim") != ""; }, 200));
                 const std::string simulator = company().coinMarket.getCoinForAlgo("Usim");
                 // The game is paused before the facility window opens, so the targets are set
                 // while time is stopped.
                 hands::pause(*this);
                 ASSERT_TRUE(hands::openFacilityWindow(*this, room));
                 std::string messages;
                 // The same messages string collects output from both the CPU and the GPU rows, so
                 // either failure shows everything gathered.
                 EXPECT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowCPU, simulator, &messages)) << messages;
                 EXPECT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowGPU, simulator, &messages)) << messages;
                 hands::closeFacilityWindow(*this);
                 // The rate is multiplied by 1000 to print it as GH/s. A rate of 0.012 prints 12
                 // GH/s and passes the check below.
                 for (Item* pc : quantumPcs) std::cout << "  quantum PC " << simulationOf(*pc) * 1000 << " GH/s\n";
               },
               [this] {
                 // Each PC needs a rate of at least 0.01, which is the 10 GH/s the failure message
                 // names.
                 for (Item* pc : quantumPcs) EXPECT_GE(simulationOf(*pc), 0.01) << "the quantum AI needs 10 GH/s at the workstation";
                 return !::testing::Test::HasFailure();
               },
               ""},
              {"The experts set to research the quantum AI",
               [this] {
                 EXPECT_TRUE(researchAll(experts(), techQuantumAI));
                 // The step waits for some progress on the quantum AI, which shows the research
                 // has really started at the workstations.
                 ASSERT_TRUE(play([this] { return progress(techQuantumAI) > 0; }, 3000)) << "nobody researches the quantum AI";
                 report("quantum AI");
               },
               nullptr, "west_europe_20_quantum_ai_research"},
              {"Top speed until the quantum AI is discovered, before the deadline",
               [this] {
                 // The deadline is read before play, so the discovery date is compared with the
                 // deadline as it stood.
                 const double deadline = company().scenario.quantumFailDate;
                 // The wait also stops on game over, so a loss ends the step at once and does not
                 // run on until the 80000 bound.
                 ASSERT_TRUE(hands::playUntil(*this, [this] { return company().companyHasTech(techQuantumAI) || main->game.gameOver.isActive(); }, 80000));
                 report("discovered");
                 EXPECT_LT(company().datum, deadline);
               },
               [this] { return company().companyHasTech(techQuantumAI) && !main->game.gameOver.isActive(); }, ""},
              {"The win: the game paused under the scenario-complete window",
               [this] {
                 // The page shows once the panel has zoomed open, its close button once the countdown has run down.
                 for (int i = 0; i < 600 && !world().pauseWindow.isVisible(); i++) frames(1);
                 // Each wait is bounded at 600 frames. The second wait needs the page content
                 // shown and the countdown below one.
                 for (int i = 0; i < 600 && !(world().pauseWindow.contentShown() && world().pauseWindow.countdown() < 1.0f); i++) frames(1);
                 // The achievement store must hold "EU" once the scenario-complete page is up.
                 EXPECT_TRUE(achievementStore->hasAchievement("EU")) << "the Western Europe achievement";
                 EXPECT_EQ(world().pauseWindow.page(), PausePage::scenarioComplete);
                 EXPECT_EQ(company().clock.speed, 0);
               },
               [this] { return world().pauseWindow.isVisible() && world().pauseWindow.page() == PausePage::scenarioComplete && company().clock.speed == 0; },
               "west_europe_21_won"},
          });
}

}  // namespace west_europe_run
