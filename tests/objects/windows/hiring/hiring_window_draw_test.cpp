// The hiring window drawn for real: the HR button's list at once and the search's reveal, the candidates'
// scouting tip, the research-for-all button from two persons on, long names, and the employee card's
// reference picture.
#include <gtest/gtest.h>

#include "objects/windows/hiring/HiringWindowRig.h"

using namespace hiring_window_test;

namespace {

// Fixture for the drawing tests; everything comes from HiringWindowRig, including the seeded
// random source.
class HiringWindowDraw : public HiringWindowRig {};

TEST_F(HiringWindowDraw, TheHRButtonListsEveryoneAtOnceAndASearchRevealsThemOverAMoment) {
  employee("Ada Stone");
  employee("Bo Vale");
  openHR();
  ASSERT_TRUE(hr().isVisible());
  EXPECT_FALSE(hr().candidatesMode);
  EXPECT_TRUE(hr().filterCollapsed);
  // Two employees plus the founder make three rows.
  EXPECT_EQ(hr().listSize(), 3) << "the founder and both employees";
  EXPECT_EQ(hr().rowsLaidOut, 3) << "every row at once, no reveal";
  EXPECT_EQ(hr().selectedRow, -1);

  // Unfold the filter and search: the same list again, revealed over 0.8 s.
  click(findOnHiring(hrFilter));
  EXPECT_FALSE(hr().filterCollapsed);
  click(findOnHiring(hrSearch));
  EXPECT_FLOAT_EQ(hr().searchDuration, 0.8f);
  // A zero-length frame starts the reveal with at most the first row laid out.
  frameAt(kNowhere, 0.0f);
  EXPECT_LE(hr().rowsLaidOut, 1) << "the search starts with the first row";
  // Two half-second frames pass the 0.8 s search, so the time left stops at 0 and all three rows
  // are laid out.
  frameAt(kNowhere, 0.5f);
  frameAt(kNowhere, 0.5f);
  EXPECT_EQ(hr().searchTimeLeft, 0.0f);
  EXPECT_EQ(hr().rowsLaidOut, 3);
}

TEST_F(HiringWindowDraw, ResearchForAllShowsFromTwoListedPersonsAndLongNamesWrap) {
  showEmployees({founder()});
  // onHiringColumn walks the left column's middle every 4 pixels, frame by frame, until the button
  // lights.
  EXPECT_FALSE(onHiringColumn(hrResearchForAll)) << "one listed person: no research-for-all button";

  Person& longName = employee("Maximiliana Theodora Wilhelmina Konstantinopoulou-Vanderbilt of the Northern Ridge Estates");
  showEmployees({founder(), &longName});
  EXPECT_TRUE(onHiringColumn(hrResearchForAll)) << "two listed persons";
  EXPECT_GT(hr().cachedRowHeight(longName), hr().cachedRowHeight(*founder())) << "the long name wraps into a taller row";
  // The list may be at most 420 plus 32 pixels wide however long a name is.
  EXPECT_LE(hr().listRect.w, 420 + 32) << "names alone widen the list to at most 420";
}

TEST_F(HiringWindowDraw, CandidatesWithoutScoutingShowTheTipAndOnlyOpenCandidates) {
  hr().show(&state(), assets.get(), SDL_Point{300, 300}, true);
  settle();
  EXPECT_TRUE(hr().candidatesMode);
  EXPECT_EQ(state().getScoutingSkillLevel(), 0);
  click(findOnHiring(hrSearch));
  // Without scouting the candidate search lasts 3.2 s; the 40 frames of 0.1 s below cover it.
  EXPECT_FLOAT_EQ(hr().searchDuration, 3.2f);
  for (int i = 0; i < 40; i++) frameAt(kNowhere, 0.1f);
  ASSERT_GT(hr().listSize(), 0);
  for (Person* p : hr().listedPersons()) EXPECT_EQ(p->workforceMarketLevel, 0);
  writePng(surface, shotPath("hiring-candidates"));
}

TEST_F(HiringWindowDraw, TheEmployeeCardWithItsTasksMatchesItsReference) {
  Person& ana = employee("Ana Ridge", {skillHardwareBasic, skillLinuxUser, skillManagementB}, false);
  ana.currentResearch = skillHardwareAdvanced;
  // A quarter of the learning duration puts the research a quarter of the way done on the card.
  ana.skills[skillHardwareAdvanced] = getLearningDuration(skillHardwareAdvanced) / 4;
  showEmployees({&ana, founder()});
  // Two frames are drawn before the picture is compared.
  frameAt(kNowhere);
  frameAt(kNowhere);
  expectMatchesReference(surface, "hiring_employee_card");
}

}  // namespace
