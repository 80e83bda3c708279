// The selection screen without a window: locks, controller moves, the free-play text, clicks and the editor's rules.
#include "objects/screens/ScenarioSelector.h"
#include "objects/screens/DetailsPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/Translator.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/Skill.h"

namespace {

AchievementQueries holding(std::set<std::string>* held) {
  AchievementQueries q;
  q.holds = [held](const std::string& id) { return held->count(id) != 0; };
  q.requirementText = [](const std::string& id) { return id == "MINER" ? std::string("Mine a coin") : std::string(); };
  return q;
}

ScenarioButton* byRegion(ScenarioSelector& s, int region) {
  for (auto& b : s.scenarios.buttons)
    if (b->region.id == region) return b.get();
  return nullptr;
}

class Selector : public ::testing::Test {
protected:
  void SetUp() override {
    selector.init(nullptr, holding(&held), nullptr);
    selector.playSound = [this](const std::string& name) { sounds.push_back(name); };
    selector.onStart = [this](const ScenarioButton& b, const std::set<int>& skills) {
      started.push_back(&b);
      startedSkills = skills;
    };
    selector.moveMouse = [this](int x, int y) { moves.push_back(SDL_Point{x, y}); };
    // Boxes as a draw would leave them: each region at its own place.
    for (auto& b : selector.scenarios.buttons) b->box = {b->region.id * 100, 50, 80, 30};
  }
  void hover(int region) {
    for (auto& b : selector.scenarios.buttons) b->hovered = b->region.id == region;
  }

  std::set<std::string> held;
  ScenarioSelector selector;
  std::vector<std::string> sounds;
  std::vector<const ScenarioButton*> started;
  std::set<int> startedSkills;
  std::vector<SDL_Point> moves;
};

TEST_F(Selector, LocksFollowHeldAchievementsAndNeverReturn) {
  // Nothing held: only North America is open.
  std::map<int, bool> open;
  for (auto& b : selector.scenarios.buttons) open[b->region.id] = b->unlocked;
  EXPECT_EQ(open, (std::map<int, bool>{{0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false},
                                       {7, false}, {8, false}}));
  EXPECT_EQ(byRegion(selector, regionWestEurope)->lockText, "To unlock: Mine a coin");
  EXPECT_EQ(byRegion(selector, regionEastEurope)->lockText, "");

  // Earned during a game: the next new game re-tests the locks; the editor is closed again.
  held = {"MINER", "SHIFT"};
  selector.editorOpen = true;
  selector.init(nullptr, holding(&held), nullptr);
  EXPECT_FALSE(selector.editorOpen);
  EXPECT_TRUE(byRegion(selector, regionWestEurope)->unlocked);
  EXPECT_TRUE(byRegion(selector, regionCustom)->unlocked);
  EXPECT_FALSE(byRegion(selector, regionEastEurope)->unlocked);
  held.clear();
  selector.init(nullptr, holding(&held), nullptr);
  EXPECT_TRUE(byRegion(selector, regionWestEurope)->unlocked);
  EXPECT_EQ(selector.scenarios.buttons.size(), 9u);
}

TEST_F(Selector, ControllerNavigationTable) {
  // From each region: right, left, down, up; -1 moves nothing.
  const int table[9][4] = {{2, -1, 1, -1}, {6, 0, 6, 2}, {3, 0, 6, -1}, {5, 2, 4, -1}, {5, 6, 8, 3},
                           {7, 4, 7, 3},   {4, 1, 8, 2}, {-1, 8, -1, 5}, {7, 6, 7, 4}};
  const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int from = 0; from < 9; from++) {
    for (int d = 0; d < 4; d++) {
      moves.clear();
      hover(from);
      selector.selectNextScenarioButton(dirs[d][0], dirs[d][1]);
      int expected = table[from][d];
      if (expected < 0) {
        EXPECT_TRUE(moves.empty()) << "from " << from << " dir " << d;
        continue;
      }
      ASSERT_EQ(moves.size(), 1u) << "from " << from << " dir " << d;
      // The pointer lands inside the target's lower-right corner.
      EXPECT_EQ(moves[0].x, expected * 100 + 80 - 12) << "from " << from << " dir " << d;
      EXPECT_EQ(moves[0].y, 50 + 30 - 15);
    }
  }
  // Nothing under the pointer: any direction goes to North America, and the move is told on standard output.
  hover(-1);
  moves.clear();
  testing::internal::CaptureStdout();
  selector.selectNextScenarioButton(0, -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Moving mouse pointer to ", 0), 0u);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, 0 + 80 - 12);
}

TEST_F(Selector, ControllerInputs) {
  hover(regionAsia);
  // The four direction families, and no move at all while the editor is open.
  for (int code : {4, 14, 22}) {
    moves.clear();
    EXPECT_TRUE(selector.onControllerInput(code, {0, 0}));
    ASSERT_EQ(moves.size(), 1u) << code;
    EXPECT_EQ(moves[0].x, regionAustralasia * 100 + 68);
  }
  selector.editorOpen = true;
  moves.clear();
  for (int code : {1, 2, 3, 4, 13, 16, 21, 24}) EXPECT_TRUE(selector.onControllerInput(code, {0, 0}));
  EXPECT_TRUE(moves.empty());
  // Back and Escape leave the screen, unless they close an open entry.
  EXPECT_FALSE(selector.onControllerInput(6, {0, 0}));
  EXPECT_FALSE(selector.onControllerInput(20, {0, 0}));
  selector.entry.start("?", TextTarget(), "ok", "");
  EXPECT_TRUE(selector.onControllerInput(20, {0, 0}));
  EXPECT_FALSE(selector.entry.active);
}

TEST(SelectorFreePlay, DescriptionListsModsOrTellsWhyNot) {
  modtest::TempUserHome home;
  std::string user = modsvc::userDir();
  ModLoader loader;
  const std::string head = "Endless mode, without a story\n\nActive mods:\n";
  EXPECT_EQ(ScenarioSelector::freePlayDescription(&loader), head + "(no mods detected)");
  EXPECT_EQ(ScenarioSelector::freePlayDescription(nullptr), head + "(no mods detected)");

  modtest::writeFile(user + "mods/active.txt", "alpha\nbeta\n");
  modtest::writeFile(user + "mods/alpha/commands.txt", "name=Alpha\n");
  modtest::writeFile(user + "mods/beta/commands.txt", "name=Beta Coins\n");
  EXPECT_EQ(ScenarioSelector::freePlayDescription(&loader), head + "* Alpha (local)\n* Beta Coins (local)\n");

  modtest::writeFile(user + "mods/beta/commands.txt", "name=\n");
  std::string failed = ScenarioSelector::freePlayDescription(&loader);
  EXPECT_EQ(failed.rfind(head + "(failed to load mods)\n\nEmpty mod name in commands.txt\n", 0), 0u) << failed;

  // The free-play button takes the text at every init.
  ScenarioSelector selector;
  selector.init(nullptr, AchievementQueries(), &loader);
  EXPECT_EQ(selector.scenarios.freePlay->description, failed);
}

TEST_F(Selector, ClicksOnScenarioButtons) {
  // The hover pass names the scenario; nothing under the pointer does nothing.
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerLeft));
  EXPECT_TRUE(sounds.empty());
  hover(regionWestEurope);
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerHover));
  EXPECT_EQ(selector.hints.title, byRegion(selector, regionWestEurope)->name);
  EXPECT_EQ(selector.hints.leftAction, "Start scenario");
  EXPECT_EQ(selector.hints.message, "Locked. To unlock: Mine a coin");
  EXPECT_FALSE(selector.hints.pulse);
  // A click on the locked one pulses and refuses.
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerLeft));
  EXPECT_TRUE(selector.hints.pulse);
  EXPECT_EQ(sounds, std::vector<std::string>{"disabled"});
  EXPECT_TRUE(started.empty());
  // An open one starts.
  hover(regionNorthAmerica);
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerLeft));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->region.id, regionNorthAmerica);
  EXPECT_EQ(sounds.back(), "major");
  // The close button: its hover is taken, a click leaves the screen.
  selector.closeHovered = true;
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerHover));
  EXPECT_EQ(selector.hints.leftAction, "Close");
  EXPECT_FALSE(selector.onMouseAction({0, 0}, pointerLeft));
  EXPECT_FALSE(selector.onMouseAction({0, 0}, pointerRight));
}

TEST_F(Selector, EditorDefaultsGiveTheFreePlayRegion) {
  held = {"SHIFT"};
  selector.init(nullptr, holding(&held), nullptr);
  hover(regionCustom);
  selector.founderSkills = {19, 20};
  EXPECT_TRUE(selector.onMouseAction({300, 200}, pointerLeft));
  ASSERT_TRUE(selector.editorOpen);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(sounds, (std::vector<std::string>{"major", "windowOpen"}));
  EXPECT_EQ(selector.founderSkills, std::set<int>{17});
  EXPECT_EQ(selector.editorRect.w, 500);
  const double expectedRows[] = {0, 1.0, 0.3, 0.4, 1.0, 1.0, 0.4, 0.5};
  for (int r = rowWages; r < kScenarioRows; r++) EXPECT_NEAR(selector.rowValues[r], expectedRows[r], 1e-9) << r;

  selector.startHovered = true;
  EXPECT_TRUE(selector.onMouseAction({0, 0}, pointerLeft));
  ASSERT_EQ(started.size(), 1u);
  const Region& region = started[0]->region;
  EXPECT_EQ(region.id, regionCustom);
  EXPECT_NEAR(region.wages, 12.0, 1e-9);
  EXPECT_NEAR(region.hardwarePrices, 1.0, 1e-9);
  EXPECT_NEAR(region.realEstate, 132.0, 1e-9);
  EXPECT_NEAR(region.mediaReach, 1.0, 1e-9);
  EXPECT_EQ(region.experts, 20);
  EXPECT_NEAR(region.government, 0.4, 1e-9);
  EXPECT_NEAR(region.climate, 0.5, 1e-9);
  EXPECT_EQ(startedSkills, std::set<int>{17});
  // The next opening places the sliders by the display scaling of the written values.
  selector.openEditor({0, 0});
  EXPECT_NEAR(selector.rowValues[rowHardware], 0.5, 1e-9);
}

TEST(CustomRegion, SlidersAreClampedAndExpertsTruncated) {
  Region region;
  double values[kScenarioRows] = {0, 0, 0, 0, 0, 0.5, 0, 0};
  writeCustomRegion(region, values);
  EXPECT_EQ(region.experts, 10);
  EXPECT_NEAR(region.wages, 0.2, 1e-9);
  EXPECT_NEAR(region.mediaReach, 0.1, 1e-9);
  values[rowExperts] = 0.049;
  writeCustomRegion(region, values);
  EXPECT_EQ(region.experts, 0);
  // Values from outside 0..1 never take a region past its range.
  double wild[kScenarioRows] = {0, 7, -3, 2, 1e300, -1e300, 4, -0.5};
  writeCustomRegion(region, wild);
  EXPECT_NEAR(region.wages, 12.0, 1e-9);
  EXPECT_NEAR(region.hardwarePrices, 0.52, 1e-9);
  EXPECT_NEAR(region.realEstate, 300.0, 1e-9);
  EXPECT_NEAR(region.mediaReach, 1.0, 1e-9);
  EXPECT_EQ(region.experts, 0);
  EXPECT_NEAR(region.government, 1.0, 1e-9);
  EXPECT_NEAR(region.climate, 0.0, 1e-9);
}

TEST_F(Selector, SliderHoverAndClick) {
  selector.editorOpen = true;
  selector.hoveredRow = rowGovernment;
  selector.hoveredValue = 0.25;
  selector.onMouseAction({0, 0}, pointerHover);
  EXPECT_EQ(selector.hints.leftAction, "Change value");
  EXPECT_EQ(selector.hints.leftSubText, "click and drag");
  EXPECT_EQ(selector.hints.message, "Chance of crypto getting banned or taxed");
  EXPECT_NE(selector.rowValues[rowGovernment], 0.25);
  selector.onMouseAction({0, 0}, pointerLeft);
  EXPECT_EQ(selector.rowValues[rowGovernment], 0.25);
}

bool needsSkill(int id, int skill) {
  std::vector<int> list;
  getSkillPrerequisites(id, list);
  return std::find(list.begin(), list.end(), skill) != list.end();
}

TEST_F(Selector, SkillsAddPrerequisitesAndClearDependents) {
  selector.editorOpen = true;
  selector.founderSkills.clear();
  selector.hoveredSkill = 19;  // WinOS expert
  selector.onMouseAction({0, 0}, pointerLeft);
  std::vector<int> required;
  getSkillPrerequisites(19, required);
  EXPECT_TRUE(selector.founderSkills.count(19) && selector.founderSkills.count(18) && selector.founderSkills.count(17));
  for (int p : required) EXPECT_TRUE(selector.founderSkills.count(p)) << p;

  // FPGA's clear button takes 35 and 36 and what needs them, nothing of WinOS.
  selector.hoveredSkill = 36;
  selector.onMouseAction({0, 0}, pointerLeft);
  selector.hoveredSkill = 35;
  selector.onMouseAction({0, 0}, pointerLeft);
  ASSERT_TRUE(selector.founderSkills.count(35) && selector.founderSkills.count(36));
  selector.hoveredSkill = -35;
  selector.onMouseAction({0, 0}, pointerLeft);
  EXPECT_FALSE(selector.founderSkills.count(35) || selector.founderSkills.count(36) || selector.founderSkills.count(37));
  EXPECT_TRUE(selector.founderSkills.count(19));

  // WinOS's clear button takes 17, 18, 19 and everything that needs one of them.
  std::set<int> before = selector.founderSkills;
  selector.hoveredSkill = -17;
  selector.onMouseAction({0, 0}, pointerLeft);
  for (int id : {17, 18, 19}) EXPECT_FALSE(selector.founderSkills.count(id));
  for (int id : selector.founderSkills)
    for (int gone : {17, 18, 19}) EXPECT_FALSE(needsSkill(id, gone)) << id << " needs " << gone;
  // A founder may end with no skill at all.
  for (int base : {11, 14, 20, 23, 26, 29, 32, 37, 35}) clearSkillRow(selector.founderSkills, base);
  EXPECT_TRUE(selector.founderSkills.empty());
  EXPECT_EQ(skillBaseName(35), "FPGA");
  EXPECT_EQ(skillBaseName(12), "ERROR: Unknown skill name");
}

TEST(CustomTyping, YearAndCapitalRanges) {
  struct Case {
    const char* text;
    bool accepted;
    int year;
  };
  const Case years[] = {{"2030.9", true, 2030}, {"2010", true, 2010}, {"2030", true, 2030}, {"2031", false, 0},
                        {"2009", false, 0},     {"abc", false, 0},    {"", false, 0},       {"1e300", false, 0},
                        {"-1e300", false, 0},   {"99999999999", false, 0}, {"nan", false, 0}, {"inf", false, 0}};
  for (const Case& c : years) {
    double time = -1;
    EXPECT_EQ(startTimeFromText(c.text, time), c.accepted) << c.text;
    if (!c.accepted) {
      EXPECT_EQ(time, -1) << c.text;
      continue;
    }
    GameTime t(time);
    EXPECT_EQ(t.year(), c.year);
    EXPECT_EQ(t.month(), 10);
    EXPECT_EQ(t.day(), 1);
    EXPECT_EQ(t.hour(), 9);
  }
  struct Money {
    const char* text;
    bool accepted;
    double value;
  };
  const Money capitals[] = {{"10000000000", true, 1e10}, {"0", true, 0},        {"5000.5", true, 5000.5},
                            {"10000000001", false, 0},   {"-1", false, 0},      {"1e400", true, 0},
                            {"abc", true, 0}};
  for (const Money& c : capitals) {
    double value = -1;
    EXPECT_EQ(capitalFromText(c.text, value), c.accepted) << c.text;
    EXPECT_EQ(value, c.accepted ? c.value : -1) << c.text;
  }
  EXPECT_EQ(capitalLabel(5000), "$ 5,000");
  EXPECT_EQ(capitalLabel(1234567.8), "$ 1,234,568");
}

TEST_F(Selector, TypedYearReachesTheFreePlayButton) {
  selector.editorOpen = true;
  ScenarioButton* custom = selector.getCustomScenarioButton();
  double before = custom->startTime;
  selector.yearHovered = true;
  selector.onMouseAction({0, 0}, pointerLeft);
  ASSERT_TRUE(selector.entry.active);
  EXPECT_EQ(selector.entry.text, "2010");
  EXPECT_EQ(selector.entry.prompt, "Enter year between 2010 and 2030:");
  selector.entry.text = "2031";
  selector.onKeyDown(SDLK_RETURN);
  EXPECT_FALSE(selector.entry.active);
  EXPECT_EQ(custom->startTime, before);
  selector.onMouseAction({0, 0}, pointerLeft);
  selector.entry.text.clear();
  selector.onTextInput("2030.9");
  selector.onKeyDown(SDLK_RETURN);
  EXPECT_EQ(GameTime(custom->startTime).year(), 2030);

  selector.yearHovered = false;
  selector.capitalHovered = true;
  selector.onMouseAction({0, 0}, pointerLeft);
  EXPECT_EQ(selector.entry.text, "");
  selector.onTextInput("250000");
  selector.onKeyDown(SDLK_RETURN);
  EXPECT_EQ(custom->startMoneyUSD, 250000);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "click"), 3);
}

}  // namespace

namespace {

TEST_F(Selector, AClickIsTestedWhereItHappensNotWhereTheLastDrawSawThePointer) {
  // The last draw saw the pointer on North America; the click comes over the locked Western Europe.
  hover(regionNorthAmerica);
  for (size_t i = 0; i < selector.scenarios.buttons.size(); i++) {
    const auto& box = selector.scenarios.buttons[i]->box;
    selector.hitAreas.push_back({HitArea::scenario, static_cast<int>(i), SDL_Rect{box.x, box.y, box.w, box.h}, 0});
  }
  EXPECT_TRUE(selector.onMouseAction({regionWestEurope * 100 + 5, 55}, pointerLeft));
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(selector.hints.pulse);
  EXPECT_TRUE(byRegion(selector, regionWestEurope)->hovered);
  // A slider's value comes from the click's own position.
  selector.editorOpen = true;
  selector.hitAreas = {{HitArea::slider, rowClimate, SDL_Rect{100, 100, 200, 20}, 20}};
  EXPECT_TRUE(selector.onMouseAction({110 + 90, 105}, pointerLeft));
  EXPECT_NEAR(selector.rowValues[rowClimate], 0.5, 1e-9);
}

}  // namespace

TEST(SelectorDetails, ThePanelTakesAPlaceThatHidesNoButton) {
  // A 1000 x 600 map; the panel is 300 x 200 and first wants the lower-left corner (margin 8, backdrop pad 6).
  const SDL_Rect map{0, 0, 1000, 600};
  const SDL_Rect first{2, 398, 300, 200};
  const SDL_Rect lowerLeftButton{40, 480, 80, 30}, lowerRightButton{800, 480, 80, 30}, upperLeftButton{40, 60, 80, 30};
  const SDL_Rect middleButton{450, 300, 80, 30}, closeButton{950, 5, 40, 40};
  struct Case {
    const char* what;
    SDL_Rect described;
    std::vector<SDL_Rect> buttons;
    SDL_Point expected;
  };
  const Case cases[] = {
      {"lower left is free", middleButton, {middleButton, upperLeftButton}, {2, 398}},
      {"the described button is there: lower right", lowerLeftButton, {lowerLeftButton, middleButton}, {698, 398}},
      // Latin America hovered with the Middle East in the lower-right corner: an upper corner takes the panel.
      {"both lower corners hold buttons", lowerLeftButton, {lowerLeftButton, lowerRightButton}, {2, 2}},
      // Every corner hides a button or the close button: the lowest place between them that hides none.
      {"every corner is taken", lowerLeftButton, {lowerLeftButton, lowerRightButton, upperLeftButton, closeButton}, {122, 398}},
      // Every place hides as much: the first that leaves the described button free.
      {"no place is free", lowerLeftButton, {lowerLeftButton, SDL_Rect{0, 0, 1000, 600}}, {698, 398}},
  };
  for (const Case& c : cases) {
    long hidden = -1;
    const SDL_Point at = placeDetailsPanel(map, map, first, 2, {c.described}, c.buttons, &hidden);
    EXPECT_EQ(at.x, c.expected.x) << c.what;
    EXPECT_EQ(at.y, c.expected.y) << c.what;
    // What the place hides is told: nothing, but where no place is free.
    EXPECT_EQ(hidden == 0, std::string(c.what) != "no place is free") << c.what << " hides " << hidden;
  }
}

TEST(SelectorDetails, OnACrowdedMapThePanelReachesPastTheMapRatherThanHideAButton) {
  // A 1000 x 600 map at (40, 50) on a 1080 x 660 screen; the panel is 300 x 260. A row of buttons leaves 218
  // pixels above it on the map, 268 on the screen; the three buttons below leave no gap of 300 pixels.
  const SDL_Rect map{40, 50, 1000, 600}, screen{0, 0, 1080, 660};
  const SDL_Rect first{42, 388, 300, 260};
  const SDL_Rect described{80, 400, 80, 30};
  const std::vector<SDL_Rect> buttons{described, {400, 400, 80, 30}, {760, 400, 80, 30}, {60, 270, 960, 30}};
  const SDL_Point onTheMap = placeDetailsPanel(map, map, first, 2, {described}, buttons);
  const SDL_Rect hidingOne{onTheMap.x, onTheMap.y, first.w, first.h};
  bool hides = false;
  for (const SDL_Rect& button : buttons) hides = hides || SDL_HasIntersection(&hidingOne, &button);
  EXPECT_TRUE(hides) << "no place on the map alone is free";
  const SDL_Point at = placeDetailsPanel(map, screen, first, 2, {described}, buttons);
  EXPECT_EQ(at.x, 2);
  EXPECT_EQ(at.y, 6);
  // The close button is never hidden, even where it is all a place would hide.
  const SDL_Rect close{2, 2, 40, 40};
  const SDL_Point besideClose = placeDetailsPanel(map, screen, first, 2, {described, close}, buttons);
  const SDL_Rect panel{besideClose.x, besideClose.y, first.w, first.h};
  EXPECT_FALSE(SDL_HasIntersection(&panel, &close));
  EXPECT_FALSE(SDL_HasIntersection(&panel, &described));
}
