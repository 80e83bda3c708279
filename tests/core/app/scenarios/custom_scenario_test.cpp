// Free play with a custom scenario, through the real input: the editor opened from the selection screen's
// "Free play", its year and capital typed, a regional slider clicked, the founders' skills chosen (a level with
// its prerequisites, a row cleared with what needs it), the game started on those values, and its first month
// played: a PC bought, built, placed and mining, the bills paid.
#include "core/app/ScenarioPlan.h"
#include "core/app/scenarios/StoryPlayRig.h"

#include "core/GameTime.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/screens/CustomScenario.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace custom_scenario_play {

// Adds to StoryPlayRig the lookup and clicking of the controls that the selector recorded as hit
// areas in its last drawing, and holds the PC that one plan step buys and a later step sets
// mining.
class CustomScenarioRig : public scenario_play::StoryPlayRig {
public:
  ScenarioSelector& selector() { return main->game.selector; }

  // The control of the editor's last drawing, or null.
  const HitArea* control(HitArea::Kind kind, int value = 0) {
    for (const HitArea& area : selector().hitAreas)
      if (area.kind == kind && (kind != HitArea::skill && kind != HitArea::slider ? true : area.value == value)) return &area;
    return nullptr;
  }
  // Clicks a control of the editor where it was drawn.
  void clickControl(HitArea::Kind kind, int value = 0) {
    const HitArea* area = control(kind, value);
    // A failed fatal assertion here returns only from this helper, so the click is skipped rather
    // than made at a null rectangle.
    ASSERT_NE(area, nullptr) << "no control " << kind << " " << value;
    clickAt(centreOf(area->rect));
  }
  // Types the text into the open entry, its old text erased first, and confirms it with Return.
  void typeIntoEntry(const std::string& text) {
    ASSERT_TRUE(selector().entry.active);
    // Twelve Backspaces erase up to twelve characters of old text before the new text arrives as
    // one SDL_TEXTINPUT event.
    for (int i = 0; i < 12; i++) pushKey(SDLK_BACKSPACE);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The copy stops one byte short of the buffer, and e{} zeroed that last byte, so the text
    // stays terminated; longer text is cut.
    std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
    // One frame lets the text event be handled before Return confirms it; the entry must be closed
    // two frames later.
    frames(1);
    pushKey(SDLK_RETURN);
    frames(2);
    ASSERT_FALSE(selector().entry.active);
  }
  // Finds the scenario button for the custom region, or null when there is none.
  ScenarioButton* freePlay() {
    for (auto& button : selector().scenarios.buttons)
      if (button->region.id == regionCustom) return button.get();
    return nullptr;
  }

  // Set by the buying step and read by the mining step, so those steps must run in this order.
  Item* pc = nullptr;
};

// Each row pairs a description, an action, a check (or nullptr) and a name, and runPlan runs them
// in order. Every lambda captures rig by reference, so the rig must outlive the run.
ScenarioPlanTable customScenarioPlan(CustomScenarioRig& rig) {
  return {
      {"Main menu: instant phone typing, Play; Free play (unlocked on this player's machine) opens the editor",
       [&] {
         ASSERT_NO_FATAL_FAILURE(rig.openSelection());
         ScenarioButton* freePlay = rig.freePlay();
         ASSERT_NE(freePlay, nullptr);
         // The button is unlocked by hand, and slideIn is set to 1 with two frames drawn before
         // its box is read for the click.
         freePlay->unlocked = true;
         rig.selector().slideIn = 1;
         rig.frames(2);
         rig.clickAt(PlayThroughRig::centreOf(SDL_Rect{freePlay->box.x, freePlay->box.y, freePlay->box.w, freePlay->box.h}));
         // Draws up to 60 more frames until the editor's start control appears among the hit
         // areas.
         for (int i = 0; i < 60 && !rig.control(HitArea::start); i++) rig.frames(1);
       },
       [&] { return rig.selector().editorOpen && rig.control(HitArea::start) && rig.world().screenMode == 1; },
       "custom_01_editor"},
      {"The starting year typed: 2013",
       [&] {
         rig.clickControl(HitArea::year);
         ASSERT_NO_FATAL_FAILURE(rig.typeIntoEntry("2013"));
       },
       [&] { return GameTime(rig.freePlay()->startTime).year() == 2013 && GameTime(rig.freePlay()->startTime).month() == 10; }, ""},
      {"The starting capital typed: 20000",
       [&] {
         rig.clickControl(HitArea::capital);
         ASSERT_NO_FATAL_FAILURE(rig.typeIntoEntry("20000"));
       },
       [&] { return rig.freePlay()->startMoneyUSD == 20000; }, ""},
      {"The hardware prices' slider clicked at a quarter of its way",
       [&] {
         const HitArea* slider = rig.control(HitArea::slider, rowHardware);
         ASSERT_NE(slider, nullptr);
         // The knob's centre runs from x + knob/2 to x + w - knob/2, so a quarter of that span
         // gives 0.25. For example, w = 200 and knob = 20 give x + 10 + 45 = x + 55.
         const SDL_Point at{slider->rect.x + slider->knob / 2 + (slider->rect.w - slider->knob) / 4, slider->rect.y + slider->rect.h / 2};
         rig.moveTo(at);
         rig.press(SDL_BUTTON_LEFT, at);
       },
       [&] { return std::abs(rig.selector().rowValues[rowHardware] - 0.25) < 0.02; }, ""},
      {"Founder skills: Linux expert (with what it needs), then the hardware row cleared (with what needs it)",
       [&] {
         rig.clickControl(HitArea::skill, skillLinuxUserExpert);
         // Picking the expert level also adds the Linux levels below it, Windows user and hardware
         // basic.
         EXPECT_EQ(rig.selector().founderSkills,
                   (std::set<int>{skillWindowsUser, skillLinuxUser, skillLinuxUserAdvanced, skillLinuxUserExpert, skillHardwareBasic}));
         // The negated id picks the hardware row's clearing control. It removes hardware basic and
         // the Linux expert level that needs it.
         rig.clickControl(HitArea::skill, -skillHardwareBasic);
       },
       [&] { return rig.selector().founderSkills == std::set<int>{skillWindowsUser, skillLinuxUser, skillLinuxUserAdvanced}; },
       "custom_02_edited"},
      {"\"Start a new game\": the founder's look, the game on the edited values",
       [&] {
         rig.clickControl(HitArea::start);
         rig.finishTheFounder();
         rig.closePhone();
         rig.moveTo(PlayThroughRig::kNowhere);
       },
       [&] {
         GlobalState& company = rig.company();
         Person* founder = company.findFounder();
         const Region& region = company.scenario.region;
         return rig.world().screenMode == 0 && region.id == regionCustom && company.scenario.contacts.empty() &&
                rig.today().year() == 2013 && rig.today().month() == 10 && rig.today().day() == 1 && rig.cash() == 20000 &&
                std::abs(region.hardwarePrices - (0.25 * 1.6 + 0.52)) < 0.04 && founder && founder->hasSkill(skillLinuxUserAdvanced) &&
                !founder->hasSkill(skillHardwareBasic) && !founder->hasSkill(skillLinuxUserExpert);
       },
       "custom_03_started"},
      {"One PC bought, built and placed",
       [&] {
         Facility* room = rig.company().getCurrentFacility();
         ASSERT_NE(room, nullptr);
         ASSERT_NO_FATAL_FAILURE(rig.buyBuildAndPlacePc(*room, rig.pc));
         // A null pc means the 20000 of capital did not buy one PC.
         ASSERT_NE(rig.pc, nullptr) << "the capital reaches one PC";
       },
       nullptr, ""},
      {"The PC started, its system installed, its processor mining Bitcoin",
       [&] {
         bool mining = false;
         ASSERT_NO_FATAL_FAILURE(rig.setUpMining(*rig.company().getCurrentFacility(), *rig.pc, mining));
         ASSERT_TRUE(mining);
       },
       nullptr, "custom_04_mining"},
      {"Top speed to the month's end; its bills paid from the phone",
       [&] {
         const double before = rig.cash();
         hands::PhoneTally tally;
         // Plays at top speed, up to a limit of 6000, until the tally counts a paid bill and the
         // phone is closed again.
         ASSERT_TRUE(hands::playUntil(rig, [&] { return tally.billsPaid > 0 && !rig.world().isPhoneShown(); }, 6000, &tally))
             << "the bills never came; " << rig.today().asString();
         EXPECT_LT(rig.cash(), before) << "the bills were paid";
       },
       [&] {
         Coin* bitcoin = rig.company().coinMarket.getCoin("BTC");
         // By November the month's bills must be marked paid, some Bitcoin must have been mined,
         // and no bankruptcy countdown may be running.
         return rig.today().month() == 11 && rig.company().finance.lastMonthPaid && bitcoin && bitcoin->totalMined > 0 &&
                rig.world().bankruptcyTimer == 0;
       },
       "custom_05_month_paid"},
  };
}

// An empty subclass that gives TEST_F its fixture name.
class CustomScenario : public CustomScenarioRig {};

TEST_F(CustomScenario, AFreePlayGameMadeInTheEditorLivesThroughItsFirstMonth) {
  useSteppedClock(40);
  runPlan(*this, "custom_scenario", customScenarioPlan(*this));
}

}  // namespace custom_scenario_play
