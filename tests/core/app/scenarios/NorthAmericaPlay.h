// The North America story's route as a player plays it: the steps of its plan, from the main menu on.
#pragma once

#include "core/app/ScenarioPlan.h"
#include "core/app/scenarios/NorthAmericaRig.h"
#include "objects/context/GoalIds.h"

namespace north_america_play {

// The opening: the father's first thread, the tutorial's PC bought, built, placed and mining, the first
// Bitcoin mined and the father's reward thread read, which hands the Linux and overclocking goals.
inline ScenarioPlanTable openingPlan(NorthAmericaRig& rig) {
  // Each row pairs the step's text with the action to play, a condition on the state it leaves (or
  // nullptr for none) and a name, left empty on some rows.
  return {
      {"Main menu: instant phone typing, Play, North America, the founder's look, the secret",
       [&] { rig.startFromMenu(regionNorthAmerica); },
       [&] {
         // The start is right only on screen mode 0, in the North America region, with exactly two
         // contacts and the date in October 2010.
         return rig.world().screenMode == 0 && rig.company().scenario.region.id == regionNorthAmerica &&
                rig.company().scenario.contacts.size() == 2 && rig.today().year() == 2010 && rig.today().month() == 10;
       },
       "north_america_01_start"},
      {"Pops' first thread answered: the start-up cash and \"Mine one Bitcoin\" with its tutorial steps",
       [&] {
         // The start leaves the phone shown on Pops' thread, so his answers come before anything
         // else is touched.
         ASSERT_TRUE(rig.world().isPhoneShown());
         ASSERT_EQ(rig.phone().currentContact, &rig.pops());
         const double before = rig.cash();
         // At least seven answers are expected, and the cash must grow by exactly the 2000 of
         // start-up money, no more and no less.
         EXPECT_GE(rig.answerConversation(rig.pops()), 7);
         EXPECT_DOUBLE_EQ(rig.cash(), before + 2000) << "the father's start-up cash";
         rig.closePhone();
       },
       [&] { return rig.allRunning({goalMineOneBitcoin, goalOpenShop, goalPcIntoBuild, goalPsuIntoPc, goalHddIntoPc, goalMotherboardIntoPc, goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom, goalInstallWinOS, goalMiningTargetOnCpu}); }, "north_america_02_pops_answered"},
      {"One PC's parts bought in the shop, built in the garage and placed in the room",
       [&] {
         // The room is checked before it is dereferenced for the build below.
         Facility* room = rig.company().getCurrentFacility();
         ASSERT_NE(room, nullptr);
         // The call fills rig.firstPc itself; the check after it is what tells whether the cash
         // reached a whole PC.
         ASSERT_NO_FATAL_FAILURE(rig.buyBuildAndPlacePc(*room, rig.firstPc));
         // Later steps use rig.firstPc for the mining set-up, so a null here must stop the run.
         ASSERT_NE(rig.firstPc, nullptr) << "the cash reaches one PC";
       },
       [&] {
         // The steps' markers; their goals end at the next running frame.
         for (int step : {2, 3, 4, 5, 6, 7, 8, 9})
           if (!rig.company().scenario.challengeCompleted.count(step)) return false;
         // Only when every marker from 2 to 9 is completed does the step count as done; the first
         // missing one returns false.
         return true;
       },
       "north_america_03_pc_placed"},
      {"The PC started, WinOS installed from the software screen, its processor set to mine Bitcoin",
       [&] {
         // The helper reports through the flag, and its own assertions are caught by
         // ASSERT_NO_FATAL_FAILURE so the step stops on them.
         bool mining = false;
         ASSERT_NO_FATAL_FAILURE(rig.setUpMining(*rig.company().getCurrentFacility(), *rig.firstPc, mining));
         ASSERT_TRUE(mining);
       },
       [&] { return rig.company().scenario.challengeCompleted.count(goalInstallWinOS) && rig.company().scenario.challengeCompleted.count(goalMiningTargetOnCpu); },
       "north_america_04_mining"},
      {"Top speed until the first Bitcoin is mined; Pops' reward thread answered: 8000, the Linux and overclocking goals",
       [&] {
         const double before = rig.cash();
         // All five parts must hold at once: the Bitcoin goal ended, both new goals running, and
         // Pops neither waiting for an answer nor typing, so his reward thread is fully read
         // before the cash is compared; the wait ends after 20000 frames.
         ASSERT_TRUE(hands::playUntil(rig, [&] { return !rig.running(goalMineOneBitcoin) && rig.running(goalLearnLinux) && rig.running(goalOverclocking) && !rig.playerToAnswer(rig.pops()) &&
                                                !rig.contactTyping(rig.pops()); },
                                   20000))
             << "running: " << rig.runningList() << " on " << rig.today().asString();
         // With 500 of cash before, at least 6500 is expected: the 8000 reward less up to 2000 of
         // bills.
         EXPECT_GE(rig.cash(), before + 8000 - 2000) << "the father's reward, less the month's bills";
         Coin* bitcoin = rig.company().coinMarket.getCoin("BTC");
         ASSERT_NE(bitcoin, nullptr);
         EXPECT_GE(bitcoin->totalMined, 1);
         // Equality within 1e-9 means no Bitcoin left the wallet since mining began.
         EXPECT_NEAR(bitcoin->wallet, bitcoin->totalMined, 1e-9) << "nothing sold: the wallet holds all that was mined";
       },
       [&] { return rig.noneRunning({goalMineOneBitcoin, goalOpenShop, goalPcIntoBuild, goalPsuIntoPc, goalHddIntoPc, goalMotherboardIntoPc, goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom, goalInstallWinOS, goalMiningTargetOnCpu}) && rig.allRunning({goalCompetence, goalLearnLinux, goalOverclocking, goalBuyWorkstation, goalPcOntoWorkstation, goalSetResearchTarget}); },
       "north_america_05_first_bitcoin"},
  };
}

// Competence: a workstation bought and placed, a second PC built onto it and set up to mine.
inline ScenarioPlanTable workstationPlan(NorthAmericaRig& rig) {
  // The desk bought here is the one the later steps reach through rig.desk.
  return {
      {"A Deluxe Workstation bought in the shop's furniture and placed in the room",
       [&] {
         if (!rig.shop().isVisible()) rig.clickHud("Shop");
         // Only a non-quantum desk named "Deluxe Workstation" matches, so another desk with a
         // similar name is never taken.
         const Object* type = rig.findInShop(topTabFurniture, [](const Object& o) { return o.subtype == stDesk && !o.isQuantum() && o.name == "Deluxe Workstation"; });
         ASSERT_NE(type, nullptr);
         ASSERT_NO_FATAL_FAILURE(rig.buyObject(topTabFurniture, type));
         ASSERT_NO_FATAL_FAILURE(rig.takeFromGarage(topTabFurniture, type));
         // The held object is read right after it leaves the garage, while it is still the
         // manipulated object, and kept for the next step.
         rig.desk = rig.world().manipulatedObject.get();
         Facility& room = *rig.company().getCurrentFacility();
         // Placing fails when the room has no free spot for the desk; the message says so.
         ASSERT_TRUE(rig.placeHeldCentred(room)) << "no place for the workstation";
         rig.closeGarage();
         rig.moveTo(PlayThroughRig::kNowhere);
       },
       [&] { return rig.company().scenario.challengeCompleted.count(goalBuyWorkstation) > 0; }, ""},
      {"A second PC built in the garage and put onto the workstation, set up and mining",
       [&] {
         // The PC comes back held, ready to be put onto the desk.
         rig.deskPc = rig.buildHeldPc();
         ASSERT_NE(rig.deskPc, nullptr);
         ASSERT_TRUE(rig.placeHeldOnto(*rig.desk)) << rig.world().mouseHints.message;
         rig.closeGarage();
         rig.moveTo(PlayThroughRig::kNowhere);
         // The goal's marker is expected at once after placing, with no frames played in between.
         ASSERT_TRUE(rig.company().scenario.challengeCompleted.count(goalPcOntoWorkstation));
         bool mining = false;
         // Unlike the first PC, this one mines through the desk's own set-up, with "Bitcoin" as
         // the target name.
         ASSERT_NO_FATAL_FAILURE(rig.setUpDeskMining(*rig.desk, *rig.deskPc, "Bitcoin", mining));
         ASSERT_TRUE(mining);
       },
       [&] { return hands::playUntil(rig, [&] { return rig.noneRunning({goalBuyWorkstation, goalPcOntoWorkstation}); }, 200); }, "north_america_06_workstation"},
  };
}

// Competence continued: the founder learns Linux and overclocking at the workstation (research targets set in
// the skills window from the founder's card); Pops' follow-ups reward both and hand the leadership goals.
inline ScenarioPlanTable competencePlan(NorthAmericaRig& rig) {
  // Each learn call must finish before the next, so the skills are taken one after another.
  return {
      {"The founder's research: Linux User, then Linux Administration, each set in the skills window and learnt",
       [&] {
         // Linux User is learnt before Linux Administration, as the step's text orders them.
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillLinuxUser, 8000));
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillLinuxUserAdvanced, 20000));
       },
       [&] { return rig.company().scenario.challengeCompleted.count(goalSetResearchTarget) && !rig.running(goalSetResearchTarget) && !rig.running(goalLearnLinux); },
       "north_america_07_linux"},
      {"The founder's research: Basic Computer Hardware, then Basic Overclocking",
       [&] {
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillHardwareBasic, 8000));
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillOverclockBasic, 8000));
       },
       nullptr, ""},
      {"Pops' follow-ups answered: both rewards, and the management and scouting goals under \"Leadership\"",
       [&] {
         // The founder's learning alone does not end the goals; the loop plays until the three
         // leadership goals run and Pops' thread is done, for at most 3000 frames.
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.allRunning({goalLeadership, goalBasicManagement, goalScoutingExpert}) && !rig.playerToAnswer(rig.pops()) && !rig.contactTyping(rig.pops()); }, 3000))
             << "running: " << rig.runningList() << rig.storyState();
       },
       [&] { return rig.noneRunning({goalCompetence, goalLearnLinux, goalOverclocking, goalBuyWorkstation, goalPcOntoWorkstation, goalSetResearchTarget}); }, "north_america_08_leadership"},
      {"The founder's research: Basic Management, Basic Scouting, Advanced Scouting",
       [&] {
         // Management comes first and the two scouting skills after it, the advanced one last.
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillManagementB, 8000));
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillScoutingBasic, 8000));
         ASSERT_NO_FATAL_FAILURE(rig.learn(skillScoutingAdvanced, 20000));
       },
       [&] { return !rig.running(goalBasicManagement); }, ""},
      {"The founder's research target: Scouting Expert (an expert recruiter finds experts in other fields)",
       [&] {
         // The game is brought to a quiet state first so the skills window can be opened from the
         // founder's card.
         ASSERT_TRUE(hands::quiet(rig));
         // Only the target is set here; the learning itself finishes during the physics plan's
         // wait for the scouting expert.
         ASSERT_TRUE(hands::setResearchTarget(rig, *rig.founder(), skillScoutingExpert));
       },
       nullptr, ""},
  };
}

// The future self: top speed to May 2011 while Pops' GPU thread and the tipster's threads are answered; the
// last one hands the research goal, which lists the scenario objective and opens the physics research.
inline ScenarioPlanTable futureSelfPlan(NorthAmericaRig& rig) {
  return {
      {"Top speed to May 2011: the tipster's threads answered (his proof is the player's secret); the last hands the research goal",
       [&] {
         // The wait needs the research goal running and the tipster silent, for at most 30000
         // frames.
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.running(goalDiscoverTelegraph) && !rig.playerToAnswer(rig.tipster()) && !rig.contactTyping(rig.tipster()); }, 30000))
             << "running: " << rig.runningList() << " on " << rig.today().asString();
       },
       [&] {
         GlobalState& company = rig.company();
         // The .at(13) call throws when the tipster has fewer than fourteen messages, which fails
         // the check instead of reading past the end.
         return rig.allRunning({goalNorthAmerica, goalDiscoverTelegraph, goalSuperluminalParticles, goalTachyonicField, goalExpertPhysicists, goalGettingSerious, goalUsimTarget}) && rig.tipster().all.at(13)->wasShown &&
                company.knowledge.scenarioSkills.count(techTachyonAntiphone) && company.coinMarket.getCoinByNick("Usim") != nullptr &&
                rig.today().year() == 2011 && rig.today().month() == 5;
       },
       "north_america_09_future_self"},
      {"The goals window shows the Tachyon Antiphone's card",
       [&] {
         ASSERT_TRUE(hands::quiet(rig));
         // The shot's return value is compared with the kind of body the goals window drew, here
         // the technology card.
         EXPECT_EQ(hands::shotGoals(rig, "north_america_10_goals"), goalsBodyTechCard);
       },
       nullptr, ""},
      {"Saved from the pause menu and continued from the main menu's slot",
       [&] {
         // The goals and the cash are taken before saving so that the continued game can be
         // compared with them.
         const std::string before = rig.runningList();
         const double cash = rig.cash();
         ASSERT_NO_FATAL_FAILURE(rig.saveContinueAndForget());
         EXPECT_EQ(rig.runningList(), before) << "the goals in their order";
         EXPECT_EQ(rig.cash(), cash);
       },
       [&] { return rig.company().scenario.contacts.size() == 2 && rig.desks().size() == 1 && rig.running(goalNorthAmerica); }, "north_america_11_continued"},
  };
}

// The physics: expert physicists hired, each with a workstation whose PC simulates tachyons, and set to research
// the first of the three technologies.
inline ScenarioPlanTable physicsPlan(NorthAmericaRig& rig, int physicists) {
  // Every lambda captures the count by value, since the table outlives this call.
  return {
      {"Top speed until the founder is a scouting expert: \"Leadership\" ends",
       [&rig, physicists] {
         // Founder research can take long: up to 40000 frames before the step fails with the date.
         ASSERT_TRUE(hands::playUntil(rig, [&rig] { return rig.founder()->hasSkill(skillScoutingExpert); }, 40000))
             << "still no scouting expert on " << rig.today().asString();
       },
       [&rig, physicists] { return rig.noneRunning({goalLeadership, goalScoutingExpert}); }, "north_america_12_scouting_expert"},
      {"Expert physicists hired from the job market (Physics Expert required in the hiring window)",
       [&rig, physicists] {
         ASSERT_TRUE(hands::quiet(rig));
         // The count is passed on, and anything short of it is reported with the state of the
         // hiring and skills windows below.
         const std::vector<Person*> hired = hands::hire(rig, {skillPhyExpert}, physicists);
         ASSERT_EQ(static_cast<int>(hired.size()), physicists)
             << rig.world().mouseHints.message << "; Physics Expert in the scenario: " << rig.company().isSkillInScenario(skillPhyExpert)
             << ", offered to require: " << listedSkills(rig.company(), skillModeRequiredSkill, 0).size() << " skills, hiring window "
             << hands::hiringWindow(rig).isVisible() << " candidates " << hands::hiringWindow(rig).candidatesMode << " filter collapsed "
             << hands::hiringWindow(rig).filterCollapsed << " skills window " << hands::skillWindow(rig).isOpen();
       },
       [&rig, physicists] { return static_cast<int>(hands::employeesWith(rig, skillPhyExpert).size()) == physicists; }, ""},
      {"A workstation for each, its PC simulating tachyons (the Universal Simulator as its mining target)",
       [&rig, physicists] {
         // The first failing workstation stops the loop and names its number, counted from 1.
         for (int i = 0; i < physicists; i++) ASSERT_NO_FATAL_FAILURE(rig.addWorkstation("Universal Simulator")) << "workstation " << i + 1;
       },
       [&rig, physicists] { return rig.company().scenario.challengeCompleted.count(goalUsimTarget) && static_cast<int>(rig.desks().size()) == physicists + 1; },
       "north_america_13_workstations"},
      {"Each physicist's research target: Superluminal Particles",
       [&rig, physicists] {
         // Physicists are looked up again by skill, so these are the same people the hiring step
         // counted.
         for (Person* physicist : hands::employeesWith(rig, skillPhyExpert)) {
           // Each target change starts from a quiet state, as one window closes before the next
           // physicist's opens.
           ASSERT_TRUE(hands::quiet(rig));
           ASSERT_TRUE(hands::setResearchTarget(rig, *physicist, techSuperliminalParticles)) << physicist->name;
         }
       },
       nullptr, ""},
  };
}

// The research itself: a month at top speed and the company's progress on the first technology. Not yet in the
// long run: a PC of May 2011 with the quickest processor its motherboard takes simulates fewer than the 500 H/s
// of tachyons a physicist needs at the workstation ("PC needs at least 500 H/s tachyon simulations!").
inline ScenarioPlanTable researchPlan(NorthAmericaRig& rig) {
  // This table is not part of fullPlan below.
  return {
      {"A month at top speed: the company's progress on Superluminal Particles grows",
       [&rig] {
         const double start = rig.company().datum;
         // Thirty days is 2,592,000 seconds of game time, reached within at most 6000 frames.
         ASSERT_TRUE(hands::playUntil(rig, [&] { return rig.company().datum > start + 30 * 86400.0; }, 6000));
         // A technology with no progress yet may have no entry, so the lookup is checked before it
         // is used.
         const auto& tech = rig.company().getCompanyTech();
         const auto found = tech.find(techSuperliminalParticles);
         ASSERT_NE(found, tech.end());
         for (Person* physicist : hands::employeesWith(rig, skillPhyExpert))
           std::cout << "[plan] " << physicist->name << " researches " << physicist->currentResearch << ", at a workstation "
                     << (physicist->currentJobItem != nullptr) << ", warning '" << getWorkSearchWarning(stDesk, physicist->errorCode) << "'\n";
         // Progress is shown as a share of the learning duration: a value of half that duration
         // prints 50 %.
         std::cout << "[plan] Superluminal Particles after a month: " << found->second / getLearningDuration(techSuperliminalParticles) * 100
                   << " %\n";
         EXPECT_GT(found->second, 0);
       },
       nullptr, "north_america_14_research"},
  };
}

// The whole route, step after step, as far as the long run goes.
inline ScenarioPlanTable fullPlan(NorthAmericaRig& rig) {
  // The opening comes first; the other parts are appended in story order.
  ScenarioPlanTable plan = openingPlan(rig);
  // Each part is copied out of the list, and the physics part is built for two physicists.
  for (ScenarioPlanTable part : {workstationPlan(rig), competencePlan(rig), futureSelfPlan(rig), physicsPlan(rig, 2)})
    plan.insert(plan.end(), part.begin(), part.end());
  // The route stops after the physics set-up; the month of research is left out.
  return plan;
}

}  // namespace north_america_play
