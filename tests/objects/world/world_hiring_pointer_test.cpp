// The hiring window through the game's dispatch, headless: hiring, laying off, task moves, shifts, the filter
// and its limits, the lockdown, the cards' lines, research targets for one and for the whole list through the
// skills window, the missing-skill notice, and persons who go while the windows list them (run under ASan:
// a window that kept a person it does not own would read freed memory here).
#include <gtest/gtest.h>

#include "objects/company/CompanySimContext.h"
#include "objects/company/Hiring.h"
#include "WorldPointerSupport.h"

namespace hiring_pointer_test {

using world_test::PointerTest;

class HiringPointer : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    // An exchange rate of 1 makes dollar amounts equal local cash. The lay-off test relies on this
    // when it sets money to costUSD and expects local cash near 0.
    state().finance.exchangeRate = 1;
    state().setMoneyUSD(100000);
  }
  GlobalState& state() { return world.globalState; }
  HRUI& hr() { return world.hrUI; }
  SkillUI& skills() { return world.skillUI; }
  Person* founder() { return state().findFounder(); }
  Person& employee(const std::string& name, std::initializer_list<int> skillIds = {}) {
    // Each employee earns a gross wage of 10 an hour, gets the given skills, and is spawned in the
    // facility at the current game time. The facility owns the person; the reference stays valid
    // until that person is removed.
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state()));
    person->name = name;
    person->hourlyWageGross = 10;
    for (int skill : skillIds) person->addSkill(skill);
    return *facility().spawnPerson(std::move(person), state().datum);
  }
  // Headless frames of the windows in front (no canvas): the zooms end and the cards record what they show.
  void frame(float dt = 1.0f) {
    WindowContext context = world.windowContext();
    // There is no renderer, and the pointer at -1,-1 lies outside every window. Only windows that
    // are shown are stepped.
    if (hr().isVisible()) hr().drawInFront(nullptr, SDL_Point{-1, -1}, dt, context);
    if (skills().isOpen()) skills().drawInFront(nullptr, SDL_Point{-1, -1}, dt, context);
  }
  // A click as the drawing would leave the pointer: the hover is set after the frame.
  bool clickOn(const std::function<void()>& arm, int button = hintLeftClick) {
    // The zero-time frame runs before arm, so the frame's own hover bookkeeping cannot overwrite
    // the field that arm sets. The click then goes through the world's dispatch, as a real one
    // would.
    frame(0);
    arm();
    return world.onMouseAction(SDL_Point{400, 300}, button);
  }
  void openEmployees(const std::vector<Person*>& persons) {
    // The employees window opens through the window host with exactly the given persons. A frame
    // follows so the list and its card are recorded.
    world.windowHost.open({.window = windowEmployees, .at = SDL_Point{100, 100}, .persons = persons});
    frame();
  }
};

TEST_F(HiringPointer, AHireLandsTheCandidateAndItsRowLeaves) {
  hr().show(&state(), world.assets, SDL_Point{100, 100}, true);
  frame();
  hr().activateFilter();
  ASSERT_GT(hr().listSize(), 1);
  Person* candidate = hr().getPersonByIndex(0);
  // Name and sex are copied before the click because the record behind candidate is reused for
  // somebody else once the hire is made.
  const std::string name = candidate->name;
  const bool male = candidate->isMale;
  const int listed = hr().listSize();
  const size_t staff = facility().people.size();
  hr().selectedRow = 0;
  clickOn([&] { hr().hovered = hrContract; });
  EXPECT_EQ(verb(hintLeftButton), "Sign employment contract");
  ASSERT_EQ(facility().people.size(), staff + 1);
  const Person& hired = *facility().people.back();
  EXPECT_EQ(hired.name, name);
  ASSERT_FALSE(world.floatingTexts.empty());
  EXPECT_EQ(world.floatingTexts.back().text, "Hired");
  EXPECT_EQ(hr().listSize(), listed - 1) << "the record, somebody else now, left the list";
  EXPECT_EQ(hr().selectedRow, -1);
  ASSERT_EQ(state().workforce.hired.size(), 1u);
  EXPECT_NE(state().workforce.hired.front().person->isMale, male) << "it comes back as the other sex";
  frame();  // drawn again after the hire: nothing of the record is read
}

TEST_F(HiringPointer, AHireRefusedByTheManagementRatioShowsWhy) {
  // Four employees plus the founder make five. A sixth needs basic management, which this
  // candidate lacks, so the staff stays at five.
  for (int i = 0; i < 4; i++) employee("e" + std::to_string(i));
  hr().show(&state(), world.assets, SDL_Point{100, 100}, true);
  frame();
  hr().activateFilter();
  hr().selectedRow = 0;
  Person* candidate = hr().getPersonByIndex();
  ASSERT_NE(candidate, nullptr);
  ASSERT_FALSE(candidate->hasSkill(skillManagementB));
  // expectRefusal receives the click as a callback taking the button, so the same control can be
  // tried with each button it uses.
  expectRefusal("Basic management skill required to handle more than 5 people.", [&](int button) {
    return clickOn([&] { hr().hovered = hrContract; }, button);
  });
  EXPECT_EQ(facility().people.size(), 5u);
}

TEST_F(HiringPointer, ThePandemicLockdownKeepsTheMarketClosedUntilTheVaccine) {
  state().scenario.region.id = regionAustralasia;
  openEmployees({founder()});
  expectRefusal("Scenario limit. Pandemic lockdown until a vaccine is found.",
                [&](int button) { return clickOn([&] { hr().hovered = hrHireMore; }, button); });
  EXPECT_FALSE(hr().candidatesMode);
  // Setting the vaccine's learned time to its full learning duration marks the technology as known
  // for the company.
  state().getCompanyTech()[techVirusVaccine] = getLearningDuration(techVirusVaccine);
  clickOn([&] { hr().hovered = hrHireMore; });
  EXPECT_TRUE(hr().candidatesMode) << "after the vaccine the market opens";
}

TEST_F(HiringPointer, LayingOffChargesTheCostButNeverTheFounder) {
  Person& worker = employee("Worker");
  worker.timeWorkedSinceLastPay = 7200;
  openEmployees({founder(), &worker});
  // Row 0 is the founder and row 1 the worker, in the order given to openEmployees.
  hr().selectedRow = 0;
  expectRefusal("Cannot fire the founder.", [&](int button) { return clickOn([&] { hr().hovered = hrContract; }, button); });
  hr().selectedRow = 1;
  const LayOffCheck check = checkLayOff(state(), worker);
  state().setMoneyUSD(check.costUSD);  // exactly enough
  clickOn([&] { hr().hovered = hrContract; });
  EXPECT_EQ(verb(hintLeftButton), "Terminate employment contract");
  EXPECT_EQ(facility().people.size(), 1u);
  // The tolerance absorbs floating-point rounding, because the payment equals the whole balance.
  EXPECT_NEAR(state().getLocalCash(), 0, 1e-6);
  EXPECT_EQ(hr().listSize(), 1);
  EXPECT_EQ(hr().selectedRow, -1);
  frame();
}

TEST_F(HiringPointer, TaskArrowsNeedManagementAndSwapWithAnAnimation) {
  Person& worker = employee("Worker");
  openEmployees({&worker});
  // With n tasks, the up arrow of task 0 has nowhere to go. Moving the last task up, for example
  // task 4 of 5, needs the management tier that reasonCannotMove reports in need.up.
  const int n = static_cast<int>(worker.tasks.size());
  expectRefusal("Already at the end", [&](int button) { return clickOn([&] { hr().hoveredUpArrow = 0; }, button); });
  // Without management every move asks for a manager; a left click opens the skills window on it.
  const TaskMoveCheck need = reasonCannotMove(worker, n - 1, n, 0);
  ASSERT_GT(need.up, 0);
  clickOn([&] { hr().hoveredUpArrow = n - 1; });
  // Without a manager, a left click opens the skills window in missing-requirement mode for the
  // management skill of that tier.
  EXPECT_EQ(world.requiredSkillShown, getManagementSkill(need.up));
  EXPECT_EQ(skills().mode, skillModeMissingRequirement);
  skills().close();
  // With an expert manager the last task moves up.
  employee("Boss", {skillManagementExp});
  const std::string last = worker.tasks[static_cast<size_t>(n - 1)].name;
  clickOn([&] { hr().hoveredUpArrow = n - 1; });
  EXPECT_EQ(worker.tasks[static_cast<size_t>(n - 2)].name, last);
  // The swap records the two rows that slide. With n of 5, task 4 moves to 3, so swapUpper is 3
  // and swapLower is 4.
  EXPECT_EQ(hr().swapUpper, n - 2);
  EXPECT_EQ(hr().swapLower, n - 1);
  clickOn([&] { hr().hoveredUpArrow = n - 2; });
  // A zero-time frame does not advance the slide, so the second click arrives while the rows still
  // move and is ignored.
  frame(0);
  EXPECT_EQ(worker.tasks[static_cast<size_t>(n - 2)].name, last) << "no move while the rows slide";
}

TEST_F(HiringPointer, AShiftClickKeepsALongAbsence) {
  Person& worker = employee("Worker");
  openEmployees({&worker});
  // The absence runs 3.5 days past now, and a reference person shows where shift 2 would start.
  // The expected value keeps only the three whole days and adds them to that start.
  worker.stayHomeUntil = state().datum + 3.5 * 86400;
  Person reference(personEmployee);
  reference.shift = 2;
  reference.setShiftStart(state().datum);
  clickOn([&] { hr().hoveredShift = 2; });
  EXPECT_EQ(worker.shift, 2);
  EXPECT_DOUBLE_EQ(worker.stayHomeUntil, reference.stayHomeUntil + 3 * 86400.0);
}

TEST_F(HiringPointer, TheCandidateFilterIsLimitedByScouting) {
  hr().show(&state(), world.assets, SDL_Point{100, 100}, true);
  frame();
  hr().skillFilter = {skillHardwareBasic};
  clickOn([&] { hr().hovered = hrAddSkill; });
  // With scouting at 0 the filter holds one skill, so adding a second asks for advanced scouting
  // and opens the skills window.
  EXPECT_EQ(world.requiredSkillShown, skillScoutingAdvanced) << "scouting 0: one skill, the second needs advanced";
  skills().close();
  // An expert scout raises the limit to three. A full filter of three is then refused, while a
  // filter of one opens the skills window to choose a skill.
  employee("Scout", {skillScoutingExpert});
  hr().skillFilter = {skillHardwareBasic, skillLinuxUser, skillMarketingBasic};
  expectRefusal("Up to 3 allowed. Cannot add more.", [&](int button) { return clickOn([&] { hr().hovered = hrAddSkill; }, button); });
  hr().skillFilter = {skillHardwareBasic};
  clickOn([&] { hr().hovered = hrAddSkill; });
  EXPECT_EQ(skills().mode, skillModeRequiredSkill);
  // The skills window adds a skill the filter lacks, refuses one it holds.
  skills().selectedId = skillHardwareBasic;
  expectRefusal("This skill is already selected.", [&](int button) {
    return clickOn([&] { skills().confirmHovered = true; }, button);
  });
  skills().selectedId = skillLinuxUser;
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_EQ(hr().skillFilter, (std::vector<int>{skillHardwareBasic, skillLinuxUser}));
  EXPECT_FALSE(skills().isOpen());
  // Removing a filter row.
  clickOn([&] { hr().hoveredFilterSkill = skillHardwareBasic; });
  EXPECT_EQ(hr().skillFilter, (std::vector<int>{skillLinuxUser}));
}

TEST_F(HiringPointer, ARequiredSkillBeyondTheScoutingTierAsksForScouting) {
  hr().show(&state(), world.assets, SDL_Point{100, 100}, true);
  frame();
  skills().show(&state(), world.assets, SDL_Point{100, 100}, skillModeRequiredSkill, 0, nullptr);
  frame();
  // At scouting 0 this tier-2 skill asks for basic scouting instead, and nothing is added to the
  // filter.
  skills().selectedId = skillHardwareAdvanced;  // tier 2 at scouting 0
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_EQ(world.requiredSkillShown, skillScoutingBasic);
  EXPECT_TRUE(hr().skillFilter.empty());
}

TEST_F(HiringPointer, TheCardsShowFounderGeniusAndResearchLines) {
  Person& genius = employee("Genius");
  // The 13 ids from skillScoutingBasic onward are all set to their full learning durations, which
  // the card reports as 13 / 13 (genius).
  for (int id = skillScoutingBasic; id < skillScoutingBasic + 13; id++) genius.skills[id] = getLearningDuration(id);
  openEmployees({founder(), &genius});
  hr().selectedRow = 0;
  frame();
  EXPECT_EQ(hr().cardShown.money, "Founder");
  EXPECT_FALSE(hr().cardShown.contract) << "no button on the founder's card";
  hr().selectedRow = 1;
  frame();
  EXPECT_TRUE(hr().cardShown.contract);
  EXPECT_EQ(hr().cardShown.skillCount.rfind("13 / 13 (genius)", 0), 0u) << hr().cardShown.skillCount;

  genius.currentResearch = skillMarketingExpert;
  // The research target is learned in full, and the next frame clears it.
  genius.skills[skillMarketingExpert] = getLearningDuration(skillMarketingExpert);
  frame();
  EXPECT_EQ(genius.currentResearch, 0) << "research at 100 % is cleared";
  EXPECT_EQ(hr().cardShown.research, "No research target");
  genius.currentResearch = techSupport;
  frame();
  EXPECT_EQ(hr().cardShown.research, getSkillName(techSupport)) << "customer support shows no percentage";
}

TEST_F(HiringPointer, AResearchTargetForOneEmployeeThroughTheSkillsWindow) {
  Person& worker = employee("Worker", {skillHardwareBasic});
  openEmployees({&worker});
  // The button for a single employee opens the skills window bound to that person. Confirming sets
  // that person's research and closes both windows.
  clickOn([&] { hr().hovered = hrSetTarget; });
  ASSERT_EQ(skills().mode, skillModeResearchTarget);
  EXPECT_EQ(skills().person(), &worker);
  clickOn([&] { skills().hoveredListId = skillHardwareAdvanced; });
  EXPECT_EQ(skills().selectedId, skillHardwareAdvanced);
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_EQ(worker.currentResearch, skillHardwareAdvanced);
  EXPECT_FALSE(skills().isOpen());
  EXPECT_FALSE(hr().isVisible()) << "one listed employee: the hiring window closes too";
}

TEST_F(HiringPointer, AResearchTargetForTheWholeListReportsSuccessesAndFailures) {
  Person& able = employee("Able", {skillHardwareBasic});
  Person& unable = employee("Unable");
  openEmployees({&able, &unable});
  clickOn([&] { hr().hovered = hrResearchForAll; });
  ASSERT_EQ(skills().mode, skillModeResearchTarget);
  // The whole-list button opens the skills window with no person. Each listed employee is then
  // tried on its own, and the one lacking the basic skill fails.
  EXPECT_EQ(skills().person(), nullptr);
  skills().selectedId = skillHardwareAdvanced;
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_EQ(able.currentResearch, skillHardwareAdvanced);
  EXPECT_EQ(unable.currentResearch, 0);
  EXPECT_EQ(hr().getResearchResult(),
            "Research target set for 1 employee.\n\nFailed to set target for 1 employee.\n"
            "Employees which couldn't be set are marked with a red icon in the list.");
  EXPECT_TRUE(hr().researchFailed(unable));
  EXPECT_FALSE(hr().researchFailed(able));
  EXPECT_TRUE(hr().isVisible());
  // A click on a row brings the cards back.
  clickOn([&] { hr().hoveredRow = 0; });
  EXPECT_TRUE(hr().getResearchResult().empty());
}

TEST_F(HiringPointer, TheMissingSkillNoticeCanBeSwitchedOffForTheWholeWorld) {
  world.requireSkill(skillConstructionExpert, hintLeftClick);
  ASSERT_EQ(skills().mode, skillModeMissingRequirement);
  EXPECT_EQ(skills().requiredId, skillConstructionExpert);
  frame();
  // With nothing selected, the confirm control is the Don't show again button. Clicking it
  // switches the notice off for every skill id, and the setting survives resetUI.
  EXPECT_TRUE(skills().confirmDrawn) << "nothing selected: the introduction and its Don't show again button";
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_FALSE(skills().isOpen());
  world.requireSkill(techGPUmining, hintLeftClick);
  EXPECT_FALSE(skills().isOpen()) << "another id stays hidden too";
  world.resetUI();
  world.requireSkill(techGPUmining, hintLeftClick);
  EXPECT_FALSE(skills().isOpen()) << "a new game in the same world keeps it off";
}

TEST_F(HiringPointer, TheSkillsWindowTakesEscapeAndClicksBeforeTheHiringWindow) {
  Person& worker = employee("Worker");
  openEmployees({&worker});
  clickOn([&] { hr().hovered = hrSetTarget; });
  ASSERT_TRUE(skills().isOpen());
  // While the skills window is open, it takes the click meant for the hiring window below it. Each
  // escape then closes only the window in front.
  clickOn([&] { hr().hovered = hrHireMore; });
  EXPECT_FALSE(hr().candidatesMode) << "the hiring window under it gets nothing";
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(skills().isOpen());
  EXPECT_TRUE(hr().isVisible());
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(hr().isVisible());
}

TEST_F(HiringPointer, ARevealOf250RowsTicksOnEveryNewRowBelow200ThenOnEveryFifth) {
  for (int i = 0; i < 249; i++) employee("e" + std::to_string(i));
  // Together with the person the fixture already holds, the 249 employees make a list of 250. The
  // static reveal counter is reset so earlier tests cannot shift it.
  openEmployees({});
  hr().filterEmployeeList();
  ASSERT_EQ(hr().listSize(), 250);
  hr().searchDuration = 0.8f;
  HRUI::revealedCounter = 0;
  // The revealed count k in a frame whose search time left puts the reveal there.
  auto revealTo = [&](int k) {
    // Setting the time left this way places the reveal at k + 0.5 of 250 rows, with k rows
    // revealed. For k = 200: 0.8 × (1 − 200.5 / 250) = 0.1584 seconds left.
    hr().searchTimeLeft = hr().searchDuration * (1.0f - (static_cast<float>(k) + 0.5f) / 250.0f);
    heard.clear();
    frame(0);
    return count("tik-short.wav");
  };
  std::vector<int> ticked;
  // The reveal moves one row per frame. Below 200 every new row ticks (196 to 199); from 200 on
  // only every fifth row ticks (201, 206, 211).
  for (int k = 196; k <= 212; k++)
    if (revealTo(k) == 1) ticked.push_back(k);
  EXPECT_EQ(ticked, (std::vector<int>{196, 197, 198, 199, 201, 206, 211}));
  EXPECT_EQ(revealTo(212), 0) << "no new row: no tick";
  // No time left means the whole list is shown in one frame, with no reveal and so no tick.
  hr().searchTimeLeft = 0;
  heard.clear();
  frame(0);
  EXPECT_EQ(count("tik-short.wav"), 0) << "a list shown at once never ticks";
}

// --- persons who go while a window lists them ---

TEST_F(HiringPointer, AListedEmployeeRemovedElsewhereLeavesTheListAndTheSelectionFollows) {
  Person& a = employee("A");
  Person& b = employee("B");
  Person& c = employee("C");
  openEmployees({&a, &b, &c});
  hr().selectedRow = 2;
  // The removal happens outside the window. The next frame drops the row and keeps the selection
  // on the same person, now at a lower row.
  state().removePerson(&a);  // gone by another way than the window (a story action, a relocation away, ...)
  frame();
  EXPECT_EQ(hr().listSize(), 2);
  EXPECT_EQ(hr().getPersonByIndex(), &c) << "the selection keeps its person";
  state().removePerson(&c);
  // The selected person is removed with no frame in between. The click itself finds its person
  // gone, clears the selection, and changes nothing.
  clickOn([&] { hr().hovered = hrContract; });
  EXPECT_EQ(hr().selectedRow, -1) << "its person gone, the selection clears";
  EXPECT_EQ(hr().listedPersons(), (std::vector<Person*>{&b}));
}

TEST_F(HiringPointer, ARebuiltMarketEmptiesTheCandidateList) {
  hr().show(&state(), world.assets, SDL_Point{100, 100}, true);
  frame();
  hr().activateFilter();
  ASSERT_GT(hr().listSize(), 0);
  hr().selectedRow = 0;
  // Clearing and refilling the market empties the candidate list on the next frame. A contract
  // click with no selection then hires nobody.
  state().workforce.workforceMarket.clear();
  state().initWorkforceMarket();
  frame();
  EXPECT_EQ(hr().listSize(), 0);
  EXPECT_EQ(hr().selectedRow, -1);
  clickOn([&] { hr().hovered = hrContract; });
  EXPECT_EQ(state().workforce.hired.size(), 0u);
}

TEST_F(HiringPointer, ANewGameEmptiesTheWindows) {
  Person& worker = employee("Worker");
  openEmployees({&worker});
  clickOn([&] { hr().hovered = hrSetTarget; });
  // A new or loaded game starts the world again (as the game screen does).
  world.init(nullptr, nullptr);
  startGame(0);
  EXPECT_FALSE(hr().isVisible());
  EXPECT_EQ(hr().listSize(), 0);
  EXPECT_FALSE(skills().isOpen());
  frame();
}

TEST_F(HiringPointer, TheSkillsWindowsPersonGoneMeanwhileIsNotTouched) {
  Person& worker = employee("Worker", {skillHardwareBasic});
  Person& other = employee("Other");
  openEmployees({&worker, &other});
  clickOn([&] { hr().hovered = hrSetTarget; });
  ASSERT_EQ(skills().person(), &worker);
  // The skills window drops its person on the next frame. Confirming a target afterwards sets
  // nothing and leaves the window open.
  state().removePerson(&worker);
  frame();
  EXPECT_EQ(skills().person(), nullptr);
  skills().selectedId = skillHardwareAdvanced;
  clickOn([&] { skills().confirmHovered = true; });
  EXPECT_TRUE(skills().isOpen()) << "nothing to set: the window stays";
}

TEST_F(HiringPointer, ARenameAcceptedAfterThePersonWentWritesNowhere) {
  Person& worker = employee("Worker");
  openEmployees({&worker});
  // The text input starts with the person's name. Saving after the person is removed closes the
  // input without writing a name.
  clickOn([&] { hr().hovered = hrName; });
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.text, "Worker");
  state().removePerson(&worker);
  world.textInput.text = "Renamed";
  world.textInput.save();
  EXPECT_FALSE(world.textInput.active);
}

}  // namespace hiring_pointer_test
