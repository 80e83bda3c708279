// The hiring window's requests to the game screen against a recording stand-in host (no game screen linked):
// adding a filter skill, the research target for everyone and the company settings open their windows through
// the open request, naming the window and what it shows.
#include <gtest/gtest.h>

#include <memory>

#include "../RecordingHost.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/windows/hiring/HRUI.h"

namespace hiring_window_requests_test {

class HiringRequests : public ::testing::Test {
protected:
  void SetUp() override {
    // The current state is cleared again in TearDown, so no later test is left pointing at this
    // fixture's company.
    GlobalState::setCurrent(&company);
    Facility* hall = company.addFacility();
    auto founder = std::make_unique<Person>(personFounder, makeSimContext(company));
    founder->name = "Ada";
    // The raw pointer stays valid after the move on the next line, because the hall now owns the
    // founder for the fixture's life.
    boss = founder.get();
    hall->addPerson(std::move(founder));
    window.show(&company, nullptr, SDL_Point{100, 100}, false);
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }
  bool click(HRWidget widget) {
    // Setting hovered directly stands in for a drawn frame, so onPointer acts on that widget; the
    // point 300,200 is what each request's position is checked against.
    window.hovered = widget;
    // The context carries the recording host, so every open request the window makes lands in
    // host.opened.
    WindowContext context{company, nullptr, hints, entry, CompanyEventHooks{}, host, 0};
    return window.onPointer(SDL_Point{300, 200}, hintLeftClick, context);
  }

  GlobalState company;
  ObjectRegistry registry;
  window_test::RecordingHost host{company, registry};
  MouseActionHints hints;
  TextInput entry;
  HRUI window;
  Person* boss = nullptr;
};

TEST_F(HiringRequests, EachButtonOpensItsWindowThroughTheOpenRequest) {
  struct Case {
    const char* what;
    HRWidget widget;
    WindowId window;
    SkillUIMode mode;
    bool founder;
  } cases[] = {
      {"a filter skill", hrAddSkill, windowSkills, skillModeSearchCriteria, false},
      {"research for everyone", hrResearchForAll, windowSkills, skillModeResearchTarget, false},
      {"company settings", hrCompanySettings, windowPreferences, skillModeHidden, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared per case, so the size check of 1 counts only the request made by this click.
    host.opened.clear();
    EXPECT_TRUE(click(c.widget));
    ASSERT_EQ(host.opened.size(), 1u);
    const OpenRequest& request = host.opened.front();
    EXPECT_EQ(request.window, c.window);
    EXPECT_EQ(request.at.x, 300);
    EXPECT_EQ(request.at.y, 200);
    // Only the skills window's mode is checked; the preferences case's mode is never read.
    if (c.window == windowSkills) {
      EXPECT_EQ(request.skillMode, c.mode);
    }
    // Only the company settings request names a person, the founder; both skills requests carry
    // null.
    EXPECT_EQ(request.person, c.founder ? boss : nullptr);
  }
  EXPECT_TRUE(window.isOpen()) << "the hiring window stays under what it opened";
}

}  // namespace hiring_window_requests_test
