// Skill and research gates: the missing-skill refusal on hover and on a click, and the research choice's answers.
#include <gtest/gtest.h>

#include "WorldPlaceSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"

using namespace world_test;

namespace {

// The fixture adds two helpers to the placement world: placing a named person of a given kind in
// the fixture's facility, and checking whether a challenge id is completed.
class WorldGates : public WorldPlaceTest {
protected:
  Person* person(int kind) {
    // The person gets a simulation context built from the world's global state, and the facility
    // then takes ownership of it. The returned pointer is valid only while the facility keeps that
    // person.
    auto made = std::make_unique<Person>(kind, makeSimContext(world.globalState));
    made->name = "Someone";
    return facility->addPerson(std::move(made));
  }
  bool completed(int id) { return world.globalState.scenario.challengeCompleted.count(id) > 0; }
};

}  // namespace

TEST_F(WorldGates, RequiredSkillShowsOnHoverAndAsksOnALeftClick) {
  const std::string expected =
      getRequiredSkillErrorText(skillConstructionExpert) + ". Learn yourself or train employees.";
  struct Case {
    int button;
    float pulse;
    // Every button sets the same emphasised message. Hover and right click leave the pulse at 1
    // and ask for nothing. Only a left click restarts the pulse at kPulseStart and records the
    // skill in requiredSkillShown.
    int asked;
  } cases[] = {{hintHover, 1.0f, skillNone}, {hintRightClick, 1.0f, skillNone}, {hintLeftClick, MouseActionHints::kPulseStart, skillConstructionExpert}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The hints, the pulse and the recorded skill are reset on each pass, so one button's result
    // cannot carry over into the next case.
    world.mouseHints.clear();
    world.mouseHints.pulseScale = 1.0f;
    world.requiredSkillShown = skillNone;
    world.requireSkill(skillConstructionExpert, c.button);
    EXPECT_EQ(world.mouseHints.message, expected);
    EXPECT_TRUE(world.mouseHints.emphasised);
    EXPECT_FLOAT_EQ(world.mouseHints.pulseScale, c.pulse);
    EXPECT_EQ(world.requiredSkillShown, c.asked);
  }
}

TEST_F(WorldGates, ResearchChoices) {
  const std::string ok = "SkillOK";
  struct Case {
    const char* what;
    int kind;
    int skill;
    bool known;   // the person already has the skill
    bool inJail;  // the company is in jail
    const char* answer;
  } cases[] = {
      {"a new skill", personFounder, skillConstructionBasic, false, false, "SkillOK"},
      {"a founder in jail", personFounder, skillConstructionBasic, false, true, "Cannot use computers in prison."},
      {"an employee while the founder is in jail", personEmployee, skillConstructionBasic, false, true, "SkillOK"},
      {"a refusal wins over the jail", personFounder, skillConstructionBasic, true, true, "Already known"},
      {"stopping is always possible", personFounder, skillNone, false, false, "SkillOK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Person* who = person(c.kind);
    // A learned time far above any learning duration makes the skill count as known, so this case
    // expects "Already known".
    if (c.known) who->skills[c.skill] = 1e12;
    // The mask is non-zero only for the jail cases, and it is cleared after the loop so later
    // checks run out of jail. The cases show that jail refuses only the founder, and that a known
    // skill is refused before the jail is looked at.
    world.globalState.scenario.jailMask = c.inJail ? 4 : 0;
    EXPECT_EQ(world.tryResearch(who, c.skill, 0), c.answer);
    EXPECT_EQ(who->currentResearch, 0);  // only asked
  }
  world.globalState.scenario.jailMask = 0;

  // Test subjects and auditors are not research, whatever the person may learn.
  Person* founder = person(personFounder);
  for (int skill : {skillTestSubject, skillAuditor}) {
    const std::string allowed = founder->isAllowedToLearn(skill);
    // The expected answer follows from isAllowedToLearn. When it allows the skill, tryResearch
    // still refuses with "Research not possible."; otherwise tryResearch passes on
    // isAllowedToLearn's own refusal.
    EXPECT_EQ(world.tryResearch(founder, skill, 1), allowed == ok ? "Research not possible." : allowed);
    EXPECT_EQ(founder->currentResearch, 0);
  }
}

TEST_F(WorldGates, ChoosingAndStoppingResearch) {
  Person* founder = facility->addPerson(std::make_unique<Person>(personFounder, makeSimContext(world.globalState)));
  // A bare challenge with id 17 is put in the scenario. The test expects choosing any research to
  // complete it, while 81 completes only with customer support research.
  auto running = std::make_unique<Challenge>();
  running->id = 17;
  world.globalState.scenario.challenges.push_back(std::move(running));

  ASSERT_EQ(world.tryResearch(founder, skillConstructionBasic, 1), "SkillOK");
  EXPECT_EQ(founder->currentResearch, skillConstructionBasic);
  EXPECT_TRUE(completed(17));
  EXPECT_FALSE(completed(81));

  // The customer support step runs only when the founder may learn it, so the test does not depend
  // on the founder's prerequisites.
  if (founder->isAllowedToLearn(techSupport) == "SkillOK") {
    ASSERT_EQ(world.tryResearch(founder, techSupport, 1), "SkillOK");
    EXPECT_EQ(founder->currentResearch, techSupport);
    EXPECT_TRUE(completed(81));
  }

  // Stopping ends the research, releases the person from waiting for an object, completes nothing.
  world.globalState.scenario.challengeCompleted.clear();
  // The founder is first put into waiting for an object to move, so that stopping the research has
  // a wait to release.
  facility->jobs.waitForSomeObjectToMove(founder, "Move it", 1);
  ASSERT_TRUE(facility->jobs.isWaitingForObjectToMove(founder));
  ASSERT_EQ(world.tryResearch(founder, skillNone, 1), "SkillOK");
  EXPECT_EQ(founder->currentResearch, skillNone);
  EXPECT_FALSE(facility->jobs.isWaitingForObjectToMove(founder));
  EXPECT_TRUE(world.globalState.scenario.challengeCompleted.empty());
}
