// The skills and research window drawn for real: the technology card's reference picture, the progress bar's
// fill, the status block left out for customer support, the notice's single row, and the confirm button's
// colour and presence by mode.
#include <gtest/gtest.h>

#include "objects/windows/hiring/HiringWindowRig.h"

using namespace hiring_window_test;

namespace {

class SkillWindow : public HiringWindowRig {
protected:
  void open(int mode, int required = 0, Person* person = nullptr) {
    skills().show(&state(), world->assets, SDL_Point{400, 300}, mode, required, person);
    settle();
  }
  void select(int id) {
    skills().selectedId = id;
    frameAt(kNowhere);
  }
};

TEST_F(SkillWindow, ATechnologyCardMatchesItsReference) {
  employee("Ana Ridge", {skillHardwareBasic}, false).currentResearch = techFPGAmining;
  state().getCompanyTech()[techFPGAmining] = getLearningDuration(techFPGAmining) * 0.3;
  open(skillModeResearchTarget);
  select(techFPGAmining);
  EXPECT_TRUE(skills().confirmDrawn);
  EXPECT_EQ(skills().progressFillDrawn, 73);
  frameAt(kNowhere);
  expectMatchesReference(surface, "skills_technology_card");
}

TEST_F(SkillWindow, TheProgressBarFillsOnePixelForAnyProgressAndNoneForNone) {
  open(skillModeResearchTarget);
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
  const int oneRow = skills().listContentHeight;
  EXPECT_GT(oneRow, 0);
  EXPECT_LT(oneRow, 60) << "exactly one row";
  EXPECT_TRUE(skills().confirmDrawn) << "the introduction offers Don't show again";
  const SDL_Rect onTheIntroduction = skills().drawnConfirm;
  select(skillHardwareBasic);
  EXPECT_TRUE(skills().confirmDrawn) << "the button stays on any card of the notice";
  frameAt(kNowhere);
  const SDL_Rect onACard = skills().drawnConfirm;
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
  const SDL_Point row = find(SDL_Rect{list.x + 40, list.y, 1, list.h},
                             [this] { return skills().hoveredListId == skillHardwareBasic; }, 4);
  click(row);
  EXPECT_EQ(skills().selectedId, skillHardwareBasic);
  frameAt(kNowhere);
  writePng(surface, shotPath("skills-hardware-card"));
}

}  // namespace
