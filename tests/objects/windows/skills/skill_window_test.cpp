// The skills and research window drawn for real: the technology card's reference picture, the progress bar's
// fill, the status block left out for customer support, the notice's single row, and the confirm button's
// colour and presence by mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../WindowCanvasRig.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/windows/skills/SkillUI.h"

using namespace window_test;

namespace {

// Drives a real SkillUI frame by frame on the shared canvas rig, then reads back the values its
// drawing records, such as confirmDrawn, progressFillDrawn, drawnConfirm, listContentHeight and
// hoveredListId.
class SkillWindow : public InFrontWindowRig<SkillUI> {
protected:
  void SetUp() override {
    // The fixed seed keeps randomly drawn figures the same between runs, which the reference
    // picture comparison needs.
    gRandom.seedFrom(4242u);
    InFrontWindowRig::SetUp();
    state().finance.exchangeRate = 1;
    state().setMoneyUSD(100000);
  }
  SkillUI& skills() { return window(); }
  // An employee of the current facility with those skills and a fixed figure.
  Person& employee(const std::string& name, std::initializer_list<int> skillIds = {}, bool male = true) {
    auto person = std::make_unique<Person>(personEmployee);
    person->name = name;
    person->isMale = male;
    person->hourlyWageGross = 14;
    for (int skill : skillIds) person->addSkill(skill);
    auto figure = std::make_unique<Sprite>(assets.get());
    figure->loadRandomHuman(male);
    person->setSprite(std::move(figure));
    // The person joins the current facility at the game's present time, and the reference returned
    // is to the spawned person.
    return *state().getCurrentFacility()->spawnPerson(std::move(person), state().datum);
  }
  // One frame of the window and the hover pass, with the pointer at the point, as the game screen makes them.
  int frameAt(SDL_Point pointer, float dt = 0.016f) {
    const int ops = InFrontWindowRig::frameAt(pointer, dt);
    // The hover pass runs after the drawing, so it sees this frame's layout; a closed window gets
    // no hover pass.
    if (skills().isOpen()) act(pointer, hintHover);
    return ops;
  }
  void open(int mode, int required = 0, Person* person = nullptr) {
    skills().show(&state(), assets.get(), SDL_Point{400, 300}, mode, required, person);
    // Six frames of 0.15 s give the window 0.9 s to open before any test looks at it.
    for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  }
  void select(int id) {
    // The selection is set directly, and the frame after it refreshes what the drawing records for
    // the new card.
    skills().selectedId = id;
    frameAt(kNowhere);
  }
  void click(SDL_Point at) {
    // The hover frame comes first so the window knows what lies under the pointer when the left
    // click arrives.
    frameAt(at);
    act(at, hintLeftClick);
  }
  // Walks the area until the drawing reports what is looked for.
  SDL_Point find(const SDL_Rect& area, const std::function<bool()>& found, int step = 6) {
    // Scans rows, then columns, from the area's top-left corner, drawing one frame per probe; it
    // returns the first point where found holds, or {-1, -1} with a failure if there is none.
    for (int y = area.y; y < area.y + area.h; y += step)
      for (int x = area.x; x < area.x + area.w; x += step) {
        frameAt({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found on the panel";
    return {-1, -1};
  }
};

TEST_F(SkillWindow, ATechnologyCardMatchesItsReference) {
  employee("Ana Ridge", {skillHardwareBasic}, false).currentResearch = techFPGAmining;
  // 30% of the learning time is done, which the card draws as 73 filled pixels.
  state().getCompanyTech()[techFPGAmining] = getLearningDuration(techFPGAmining) * 0.3;
  open(skillModeResearchTarget);
  select(techFPGAmining);
  EXPECT_TRUE(skills().confirmDrawn);
  EXPECT_EQ(skills().progressFillDrawn, 73);
  // A frame with the pointer away from the window keeps hover highlights out of the compared
  // picture.
  frameAt(kNowhere);
  expectMatchesReference(surface, "skills_technology_card");
}

TEST_F(SkillWindow, TheProgressBarFillsOnePixelForAnyProgressAndNoneForNone) {
  open(skillModeResearchTarget);
  // 0.4% progress is still drawn as one pixel; a value of -1 below means the status block was not
  // drawn at all.
  state().getCompanyTech()[techASICmining] = getLearningDuration(techASICmining) * 0.004;
  select(techASICmining);
  EXPECT_EQ(skills().progressFillDrawn, 1);
  select(techGPUmining);
  EXPECT_EQ(skills().progressFillDrawn, 0);
  state().knowledge.scenarioSkills.insert(techSupport);
  select(techSupport);
  EXPECT_EQ(skills().progressFillDrawn, -1) << "customer support has no status block";
  select(skillHardwareBasic);
  EXPECT_EQ(skills().progressFillDrawn, -1) << "nor has a personal skill";
}

TEST_F(SkillWindow, TheNoticeListsOneRowAndTheConfirmButtonFollowsTheMode) {
  open(skillModeMissingRequirement, techGPUmining);
  frameAt(kNowhere);
  // Bounds of 1 to 59 pixels tell a single row apart from an empty list or a list of two rows.
  const int oneRow = skills().listContentHeight;
  EXPECT_GT(oneRow, 0);
  EXPECT_LT(oneRow, 60) << "exactly one row";
  EXPECT_TRUE(skills().confirmDrawn) << "the introduction offers Don't show again";
  const SDL_Rect onTheIntroduction = skills().drawnConfirm;
  select(skillHardwareBasic);
  EXPECT_TRUE(skills().confirmDrawn) << "the button stays on any card of the notice";
  frameAt(kNowhere);
  const SDL_Rect onACard = skills().drawnConfirm;
  // Height is left out of the comparison.
  EXPECT_TRUE(onACard.x == onTheIntroduction.x && onACard.y == onTheIntroduction.y && onACard.w == onTheIntroduction.w)
      << "Don't show again keeps its place: " << onTheIntroduction.x << "," << onTheIntroduction.y << " then " << onACard.x
      << "," << onACard.y;
  skills().close();

  open(skillModeSearchCriteria);
  select(techGPUmining);
  EXPECT_FALSE(skills().confirmDrawn) << "a technology reached in a skill search has no button";
  skills().close();

  open(skillModeRequiredSkill);
  select(skillHardwareBasic);
  EXPECT_TRUE(skills().confirmDrawn);
  EXPECT_FALSE(skills().confirmRed);
  select(skillHardwareAdvanced);
  EXPECT_TRUE(skills().confirmRed) << "tier 2 at scouting 0";
  skills().close();

  state().knowledge.scenarioSkills.insert(skillTestSubject);
  Person& novice = employee("Novice");
  // Research target mode is opened here for a person who holds no skills, and the button's colour
  // below is checked against that person.
  open(skillModeResearchTarget, 0, &novice);
  select(skillTestSubject);
  EXPECT_FALSE(skills().confirmDrawn) << "test subjects are not researched";
  select(skillHardwareExpert);
  EXPECT_TRUE(skills().confirmRed) << "the novice may not start an expert skill";
  select(skillHardwareBasic);
  EXPECT_FALSE(skills().confirmRed);
  writePng(surface, shotPath("skills-research-person"));
}

TEST_F(SkillWindow, ClickingARowOrALinkSelectsIt) {
  open(skillModeResearchTarget);
  const SDL_Rect list = skills().listRect;
  // Probes a one-pixel-wide column 40 pixels into the list every 4 pixels down, until the hover
  // pass reports the basic hardware row.
  const SDL_Point row = find(SDL_Rect{list.x + 40, list.y, 1, list.h},
                             [this] { return skills().hoveredListId == skillHardwareBasic; }, 4);
  click(row);
  EXPECT_EQ(skills().selectedId, skillHardwareBasic);
  frameAt(kNowhere);
  writePng(surface, shotPath("skills-hardware-card"));
}

}  // namespace
