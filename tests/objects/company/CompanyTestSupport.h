// Shared by the company state tests: a seeded state registered as the running one, and staff builders.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace company_test {

constexpr double kDay = 86400.0;
constexpr uint32_t kSeed = 20140101u;

// Local (TZ pinned by the test runner) time of a calendar moment.
inline double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return static_cast<double>(makeTime(year, month, day, hour, minute, second));
}

// A company state with a fixed seed, registered as the running one for the length of a test.
class CompanyTest : public ::testing::Test {
protected:
  CompanyTest() : state(kSeed) {}
  void SetUp() override {
    GlobalState::setCurrent(&state);
    state.datum = at(2016, 3, 10, 12);
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  // A person of that kind with those skills (and their prerequisites), working in the facility.
  Person& staff(Facility& facility, const std::string& name, std::initializer_list<int> skills = {},
                int kind = personEmployee) {
    auto person = std::make_unique<Person>(kind);
    person->name = name;
    for (int skill : skills) person->addSkill(skill);
    return *facility.addPerson(std::move(person));
  }

  // A fixed seed: the company's draws (a hired or loaded employee's basic skill, ...) never follow the clock.
  GlobalState state{20240u};
};

}  // namespace company_test
