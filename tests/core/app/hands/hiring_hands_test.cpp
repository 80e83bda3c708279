// The hiring and skills hands driven through the real frame loop: candidates with a skill found and hired, a
// research target set from the employee's card, for every listed employee, and from a click on the founder in
// the room; the hint bar over the candidates after a hire and the wheel.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Hiring.h"
#include "core/gfx/Font.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/SkillChoice.h"

#include <gtest/gtest.h>

namespace hiring_hands_test {

class HiringHands : public HandsRig {};

TEST_F(HiringHands, CandidatesWithASkillAreHiredIntoTheRoomAndGetResearchTargets) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  const size_t before = hands::employees(*this).size();

  // An expert skill is beyond a company without scouting: the card of the missing scouting skill says so.
  ASSERT_TRUE(hands::openCandidates(*this));
  const ::testing::AssertionResult expert = hands::requireSkill(*this, skillHardwareExpert);
  EXPECT_FALSE(expert);
  EXPECT_NE(std::string(expert.message()).find("lacks the skill"), std::string::npos) << expert.message();
  EXPECT_FALSE(world().skillUI.isOpen());
  EXPECT_TRUE(world().hrUI.skillFilter.empty());
  key(SDLK_ESCAPE);

  const std::vector<Person*> hired = hands::hire(*this, {skillHardwareBasic}, 2);
  ASSERT_EQ(hired.size(), 2u) << world().mouseHints.message;
  EXPECT_EQ(hands::employees(*this).size(), before + 2);
  for (Person* person : hired) {
    EXPECT_TRUE(person->hasSkill(skillHardwareBasic)) << person->name;
    EXPECT_EQ(world().globalState.getPersonFacility(person), room);
  }
  EXPECT_FALSE(world().hrUI.isVisible());
  EXPECT_FALSE(world().skillUI.isOpen());

  // A research target from the card: the last entry of the list the hire may learn (the list scrolls to it).
  int far = 0;
  for (int id : listedSkills(world().globalState, skillModeResearchTarget, 0))
    if (hired[0]->isAllowedToLearn(id) == "SkillOK") far = id;
  ASSERT_GT(far, skillHardwareBasic);
  ASSERT_TRUE(hands::setResearchTarget(*this, *hired[0], far));
  EXPECT_FALSE(world().hrUI.isVisible());
  // A target the hire may not learn yet is refused with the game's reason.
  const ::testing::AssertionResult refused = hands::setResearchTarget(*this, *hired[1], techFPGAmining);
  EXPECT_FALSE(refused);
  EXPECT_NE(std::string(refused.message()).find("Missing requirement"), std::string::npos) << refused.message();
  EXPECT_EQ(hired[1]->currentResearch, 0);

  // Every listed employee at once (the founder and the two hires): those who may not learn it are reported.
  ASSERT_TRUE(hands::openEmployees(*this));
  int allowed = 0;
  for (Person* person : hands::employees(*this)) allowed += person->isAllowedToLearn(skillHardwareAdvanced) == "SkillOK";
  ASSERT_GE(allowed, 2);
  const std::string notice = hands::setResearchForAllListed(*this, skillHardwareAdvanced);
  EXPECT_NE(notice.find("Research target set for " + std::to_string(allowed) + " employees."), std::string::npos) << notice;
  if (allowed < 3) {
    EXPECT_NE(notice.find("Failed to set target for 1 employee."), std::string::npos) << notice;
  }
  for (Person* person : hired) EXPECT_EQ(person->currentResearch, skillHardwareAdvanced) << person->name;
  shot("hands_hiring_research_for_all");
  key(SDLK_ESCAPE);
  EXPECT_FALSE(world().hrUI.isVisible());

  // A click on the founder in the room opens the profile; the target is changed from there.
  Person* founder = world().globalState.findFounder();
  ASSERT_NE(founder, nullptr);
  ASSERT_TRUE(hands::openProfileInFacility(*this, *founder));
  ASSERT_GE(hands::hiringRowOf(*this, *founder), 0);
  ASSERT_TRUE(hands::setResearchTarget(*this, *founder, skillScoutingBasic));
  EXPECT_EQ(hired[1]->currentResearch, skillHardwareAdvanced) << "only the founder's target changed";
}

// After a hire in Latin America and four wheel notches over the candidates, the pointer rests on each row shown:
// the hint bar under the window names the candidate and offers "Select", a row it lays out once and keeps. The
// names bring letters the bar's font has not drawn yet; the bar must still draw what a row laid out afresh draws.
TEST_F(HiringHands, TheHintOverTheCandidatesKeepsItsSelectWhileTheirNamesBringNewLetters) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionLatinAmerica));
  ASSERT_TRUE(hands::openCandidates(*this));
  ASSERT_TRUE(hands::searchList(*this));
  ASSERT_EQ(hands::hireListed(*this, 1).size(), 1u) << world().mouseHints.message;
  HRUI& window = hands::hiringWindow(*this);
  for (int notch = 0; notch < 4; notch++) hands::wheel(*this, centreOf(window.listRect), -1);
  // The hire's "Hired" rises and fades first: then nothing else moves in the bar's band.
  ASSERT_TRUE(hands::waitFor(*this, [this] { return world().floatingTexts.empty(); }, 600));
  // After a slow frame the loop draws frames it does not present, without their texts: the frames compared are
  // presented ones.
  const auto untilPresented = [this] {
    for (int i = 0; i < 12 && main->camera.skipFrames != 0; i++) frames(1);
    return main->camera.skipFrames == 0;
  };
  // The bar's action row: the band above its message line, left of the side panel.
  const auto rowBand = [this] {
    std::vector<Uint32> band;
    for (int y = kH - 78; y < kH - 40; y++)
      for (int x = 0; x < kW - World::getUIpanelWidth(); x++)
        band.push_back(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x]);
    return band;
  };
  Font* signFont = assets->getFont("sign");
  ASSERT_NE(signFont, nullptr);
  signFont->complete();
  ASSERT_NE(signFont->atlas, nullptr);
  const FontAtlas& sign = *signFont->atlas;
  int hovered = 0, newLettersUnderAKeptRow = 0;
  for (int index = 0; index < window.listSize(); index++) {
    auto row = window.drawnRows.find(index);
    if (row == window.drawnRows.end()) continue;
    const SDL_Point centre = hands::visibleCentre(row->second, window.listRect);
    if (centre.x < 0) continue;
    const size_t known = sign.glyphs.size();
    const int builds = world().hintBar.row.builds;
    probe(centre);
    ASSERT_TRUE(untilPresented());
    frames(1);
    if (window.hoveredRow != index) continue;
    const std::string name = window.getPersonByIndex(index)->name;
    hovered++;
    EXPECT_EQ(world().mouseHints.titlePart1, name);
    ASSERT_EQ(verb(hintLeftButton), "Select") << name;
    if (sign.glyphs.size() > known && world().hintBar.row.builds == builds) newLettersUnderAKeptRow++;
    const std::vector<Uint32> kept = rowBand();
    world().hintBar.row = HintRow();
    ASSERT_TRUE(untilPresented());
    frames(1);
    EXPECT_TRUE(rowBand() == kept) << name << ": the kept row differs from the row laid out afresh";
  }
  EXPECT_GE(hovered, 4);
  EXPECT_GT(newLettersUnderAKeptRow, 0) << "no name brought a letter new to the bar's font while its row was kept";
}

}  // namespace hiring_hands_test
