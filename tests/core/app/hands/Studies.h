// The studies' hands: what a person learns next of a course, each idle person set to his next study through the
// skills window (the hiring window's "Set target"), and a course studied to its end at top speed.
#pragma once

#include "core/app/hands/Phone.h"
#include "core/app/hands/Skills.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace hands {

// The next skill of the course the person does not know yet, or skillNone when every one is known (a
// technology counts as the person's own research of it).
inline int nextToLearn(const Person& person, const std::vector<int>& course) {
  for (int skill : course)
    if (!person.hasSkill(skill)) return skill;
  return skillNone;
}

// The person's next study of the course for the company: a skill the person lacks, or a technology the story has
// opened that the company does not have yet; skillNone when none is left.
inline int nextStudy(const GlobalState& company, const Person& person, const std::vector<int>& course) {
  for (int id : course)
    if (Person::isTechnology(id) ? company.isSkillInScenario(id) && !company.companyHasTech(id) : !person.hasSkill(id)) return id;
  return skillNone;
}

// Each person who has finished a study (no research target) is set to the next one the chooser names (skillNone:
// nothing more) in the skills window. Fails with the refusal; the number set is added to set.
inline ::testing::AssertionResult tendStudies(PlayThroughRig& rig, const std::vector<Person*>& people,
                                              const std::function<int(const Person&)>& next, int* set = nullptr) {
  for (Person* person : people) {
    if (person->currentResearch != skillNone) continue;
    const int study = next(*person);
    if (study == skillNone) continue;
    // A message or an alert may have opened the phone over the HUD: it is closed first, and a refused attempt is
    // tried once more.
    putPhoneAway(rig);
    if (!setResearchTarget(rig, *person, study)) {
      putPhoneAway(rig);
      if (const ::testing::AssertionResult done = setResearchTarget(rig, *person, study); !done) return done;
    }
    if (set) (*set)++;
  }
  return ::testing::AssertionSuccess();
}
// The same with the next skill of the course each one does not know yet (nextToLearn).
inline ::testing::AssertionResult tendStudies(PlayThroughRig& rig, const std::vector<Person*>& people,
                                              const std::vector<int>& course, int* set = nullptr) {
  return tendStudies(rig, people, [&course](const Person& person) { return nextToLearn(person, course); }, set);
}

// Runs at top speed paying the bills, setting each researcher's next study as one ends, until every researcher
// knows the whole course (or the frames run out). Whether they all know it.
inline bool studyTheCourse(PlayThroughRig& rig, const std::vector<Person*>& researchers, const std::vector<int>& course,
                           int maxFrames, const std::function<bool()>& stopEarly = {}) {
  const auto learnt = [&] {
    for (Person* person : researchers)
      if (nextToLearn(*person, course) != skillNone) return false;
    return true;
  };
  const auto idle = [&] {
    for (Person* person : researchers)
      if (person->currentResearch == skillNone && nextToLearn(*person, course) != skillNone) return true;
    return false;
  };
  int frames = 0;
  while (frames < maxFrames && !learnt()) {
    // At the stop each researcher is left with a study, so that a game saved there goes on at once.
    if (stopEarly && stopEarly()) {
      const ::testing::AssertionResult tended = tendStudies(rig, researchers, course);
      EXPECT_TRUE(tended) << tended.message();
      return false;
    }
    if (idle()) {
      const ::testing::AssertionResult tended = tendStudies(rig, researchers, course);
      EXPECT_TRUE(tended) << tended.message();
      if (!tended) return false;
    }
    const int slice = 200;
    runAtTopSpeed(rig, [&] { return idle() || learnt() || (stopEarly && stopEarly()); }, slice);
    frames += slice;
  }
  return learnt();
}

}  // namespace hands
