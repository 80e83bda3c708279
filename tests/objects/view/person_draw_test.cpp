// People in the view: figure placement, head icons and bars, the job vocabulary and the employee panel's texts.
#include "ViewTestSupport.h"

#include "core/anim/Sprite.h"
#include "core/TextUtil.h"
#include "objects/company/CompanySimContext.h"
#include "objects/persons/Person.h"
#include "objects/view/PersonInfoPanel.h"
#include "objects/view/PersonPlacement.h"
#include "objects/persons/TaskVocabulary.h"

namespace {

using view_test::ViewTest;

// The tile's centre is (100 + 24, 200 + 12). Each half step of fraction moves the point by a
// quarter of the tile's width and height. The two shifts add up: at (2.5, 3.5) the +12 and −12 in
// x cancel and the −6 and −6 in y give 200.
TEST(PersonPlacement, FractionsMoveTheFigureTowardsTheTileBehind) {
  const SDL_Rect tile{100, 200, 48, 24};  // centre (124, 212)
  struct Case {
    double x, y;
    float zoom;
    bool indoor;
    int px, py;
  };
  // The outdoor offset scales with zoom: 8 pixels at zoom 1 gives 220, and 8 × 2.5 = 20 gives 232.
  const Case cases[] = {
      {3.0, 4.0, 1, true, 124, 212},    // a whole position: the tile's centre
      {2.5, 4.0, 1, true, 136, 206},    // half a tile along x: a quarter width right, a quarter height up
      {3.0, 3.5, 1, true, 112, 206},    // along y: a quarter width left, a quarter height up
      {2.5, 3.5, 1, true, 124, 200},
      {3.0, 4.0, 1, false, 124, 220},   // outdoors: 8 zoomed pixels lower
      {3.0, 4.0, 2.5f, false, 124, 232},
  };
  for (const Case& c : cases) {
    const SDL_Point p = personPoint(c.x, c.y, tile, c.zoom, c.indoor);
    EXPECT_EQ(p.x, c.px) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.py) << c.x << "," << c.y;
  }
}

// Job types 0 to 8 have their own words, with type 5 shown as "-". Type 9 and a negative type both
// fall to the error text and the "underconM" icon.
TEST(TaskVocabulary, EveryJobTypeHasWordsAndAnIcon) {
  struct Case {
    int jobType;
    const char* description;
    const char* icon;
  };
  const Case cases[] = {
      {0, "Set up moved objects", "underconH"}, {1, "Set up hardware components", "underconM"},
      {2, "Install WinOS", "underconW"},         {3, "Install Linux", "underconS"},
      {4, "Construction", "underconC"},          {5, "-", "underconM"},
      {6, "Sleeping", "underconZ"},              {7, "Going home", "underconG"},
      {8, "Research and development", "underconR"}, {9, "ERROR: task description missing", "underconM"},
      {-1, "ERROR: task description missing", "underconM"},
  };
  // The description and the icon are checked separately for each job type.
  for (const Case& c : cases) {
    EXPECT_EQ(getTaskDescription(c.jobType), c.description) << c.jobType;
    EXPECT_EQ(getTaskIcon(c.jobType), c.icon) << c.jobType;
  }
}

// Fixture with an 8 × 8 single-floor facility set as current, a fixed clock value, and a named
// desk item for people to work at.
class PersonDraw : public ViewTest {
protected:
  void SetUp() override {
    ViewTest::SetUp();
    if (IsSkipped()) return;
    facility = world.globalState.addFacility();
    facility->setSize(8, 8, 1);
    world.globalState.setCurrentFacility(facility, false);
    // Fixed clock value; the tests for people who are away set stayHomeUntil relative to it.
    world.globalState.datum = 1000000;
    desk = make("desk");
    desk->name = "Desk #1";
  }
  // Makes an employee with a sprite and moves ownership into the facility. The returned pointer
  // belongs to the facility.
  Person* addPerson(const std::string& name, double x, double y) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    person->name = name;
    person->x = x;
    person->y = y;
    auto figure = std::make_unique<Sprite>(assets.get());
    figure->loadAmericaNorth();
    person->setSprite(std::move(figure));
    return facility->addPerson(std::move(person));
  }
  // Adds a job on the item at tile (2, 2) to the facility's job list and assigns it to the person,
  // so the person now has a current job.
  Job* giveJob(Person* person, int type, Item* item) {
    Job* job = facility->jobs.add(Job(type, item, GridLocation{2, 2}));
    job->assign(person, facility->jobs);
    return job;
  }

  Facility* facility = nullptr;
  std::unique_ptr<Item> desk;
  // The tile's centre x is 296 + 48 / 2 = 320, the point that the head icon is centred on.
  const SDL_Rect tile{296, 250, 48, 24};
};

TEST_F(PersonDraw, HeadIconsAndBarsGoToTheOverlayQueue) {
  Person* worker = addPerson("Ann", 2, 2);
  // 10 of the 40 needed units are spent, so the bar is a quarter full.
  desk->backlog.set(jobSetUpHardware, 40);
  desk->backlog.get(jobSetUpHardware)->spent = 10;
  giveJob(worker, jobSetUpHardware, desk.get());
  auto& queue = world.facilityFrame.overlayQueue;
  queue.clear();
  EXPECT_GT(world.drawPerson(camera.get(), facility, worker, tile, 0.1f, true), 0);
  // Drawing the person itself returns pieces, while the head icon and bar are only queued for the
  // overlay pass.
  ASSERT_EQ(queue.size(), 4u);  // the job icon and the three rectangles of its bar
  AtlasImage* icon = assets->getAtlasImage("pack.png", "underconM");
  EXPECT_EQ(queue[0].texture, icon->texture);
  // The icon is centred horizontally on the tile's centre x.
  EXPECT_EQ(queue[0].destination.x, static_cast<int>(320 - icon->w * 0.5));
  EXPECT_EQ(queue[1].texture, nullptr);
  EXPECT_EQ(queue[1].destination.w, 43);
  // 41 × 0.25 = 10.25, stored as 10.
  EXPECT_EQ(queue[3].destination.w, 10);  // 41 x a quarter done
  EXPECT_EQ(queue[3].colour.g, 245);

  // Nothing needed: the icon without a bar. Walking: no icon at all.
  desk->backlog.get(jobSetUpHardware)->req = 0;
  queue.clear();
  world.drawPerson(camera.get(), facility, worker, tile, 0.1f, true);
  EXPECT_EQ(queue.size(), 1u);
  // A non-zero walk direction makes the person count as walking. The figure is still drawn, but no
  // icon is queued.
  worker->walkDirection = GridLocation{1, 0};
  queue.clear();
  EXPECT_GT(world.drawPerson(camera.get(), facility, worker, tile, 0.1f, true), 0);
  EXPECT_TRUE(queue.empty());
}

// A sleeper draws nothing of the figure yet still advances the sprite's draw counter by the frame
// time. A person who stays home until a later time is neither drawn nor queued.
TEST_F(PersonDraw, SleepersKeepTheirClockButAreNotDrawnAndTheAwayAreNotThere) {
  Person* sleeper = addPerson("Ben", 2, 2);
  std::unique_ptr<Item> bed = make("bed");
  giveJob(sleeper, jobSleep, bed.get());
  auto& queue = world.facilityFrame.overlayQueue;
  queue.clear();
  // The counter is read before the draw so that the advance of exactly 0.25 can be checked.
  const float before = sleeper->sprite->getDrawCounter();
  EXPECT_EQ(world.drawPerson(camera.get(), facility, sleeper, tile, 0.25f, true), 0);
  EXPECT_FLOAT_EQ(sleeper->sprite->getDrawCounter(), before + 0.25f);
  EXPECT_EQ(queue.size(), 4u);  // the sleep icon and its bar stay over the bed
  Person* away = addPerson("Cid", 3, 3);
  // 60 past the current clock value, so the person is still away when drawn.
  away->stayHomeUntil = world.globalState.datum + 60;
  queue.clear();
  EXPECT_EQ(world.drawPerson(camera.get(), facility, away, tile, 0.25f, true), 0);
  EXPECT_TRUE(queue.empty());
}

TEST_F(PersonDraw, WaitingPersonShowsTheRedBubble) {
  Person* waiting = addPerson("Dee", 2, 2);
  // Waiting for an object to move, with the "too noisy" status, gives the person one red bubble
  // from the build atlas.
  facility->jobs.waitForSomeObjectToMove(waiting, "Too noisy", statusTooNoisy);
  auto& queue = world.facilityFrame.overlayQueue;
  queue.clear();
  world.drawPerson(camera.get(), facility, waiting, tile, 0, true);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].texture, assets->getAtlasImage("build.png", "crveni-bubble")->texture);
}

// The cases run in order and each set-up builds on the state the previous one left. "nothing
// needed" changes the desk backlog made by "setting up", the research bonus case reuses the job
// from "customer support", and "waiting" unassigns that job.
TEST_F(PersonDraw, PanelTextsDescribeWhatThePersonDoes) {
  Person* p = addPerson("Eve", 2, 2);
  struct Case {
    const char* what;
    std::function<void()> setUp;
    const char* task;
    const char* target;
    const char* progress;
  };
  std::unique_ptr<Item> bed = make("bed");
  bed->name = "Bed #1";
  const Case cases[] = {
      {"idle", [] {}, "none", "-", "-"},
      {"setting up", [&] {
         desk->backlog.set(jobSetUpHardware, 40);
         desk->backlog.get(jobSetUpHardware)->spent = 30;
         // 30 of 40 spent gives "75.00%", and the remaining 10 shows as "00:00:10".
         giveJob(p, jobSetUpHardware, desk.get());
       },
       "Set up hardware components", "Desk #1", "75.00%  Remaining: 00:00:10"},
      {"nothing needed", [&] { desk->backlog.get(jobSetUpHardware)->req = 0; }, "Set up hardware components", "Desk #1", "-"},
      {"customer support", [&] {
         // Research value 223 gives "Customer support" with continuous progress, and 101 later
         // gives a "Research: " task.
         p->currentResearch = 223;
         giveJob(p, jobResearch, desk.get());
       },
       "Customer support", "Desk #1", "continuous"},
      {"research at a desk with a bonus", [&] { p->currentResearch = 101; }, nullptr, "Desk #1 (+50%)", nullptr},
      {"waiting", [&] {
         // The current job is unassigned and its item cleared before the person waits, so the
         // target reads "-" while the task still names Install Linux.
         facility->jobs.getCurrentJob(p)->assign(nullptr, facility->jobs);
         p->currentJobItem = nullptr;
         p->currentJobType = jobInstallLinux;
         facility->jobs.waitForSomeObjectToMove(p, "Too noisy", statusTooNoisy);
       },
       "Install Linux", "-", "-"},
  };
  for (const Case& c : cases) {
    c.setUp();
    const PersonInfoTexts texts = describePerson(world.globalState, *facility, *p);
    // A null task checks only the "Research: " prefix and the remaining-time form of the progress
    // text.
    if (c.task) {
      EXPECT_EQ(texts.task, c.task) << c.what;
    } else {
      EXPECT_EQ(texts.task.rfind("Research: ", 0), 0u) << texts.task;
      EXPECT_NE(texts.progress.find("%  Remaining: "), std::string::npos) << texts.progress;
    }
    EXPECT_EQ(texts.target, c.target) << c.what;
    if (c.progress) {
      EXPECT_EQ(texts.progress, c.progress) << c.what;
    }
    // While the person is present the sleep line is never "-".
    EXPECT_NE(texts.sleep, "-") << c.what;
  }
  // Away: shift workers have gone home, others recover; no sleep cycle.
  p->stayHomeUntil = world.globalState.datum + 773;
  PersonInfoTexts away = describePerson(world.globalState, *facility, *p);
  EXPECT_EQ(away.task, "Gone home");
  EXPECT_EQ(away.progress, "Shift starts in 00:12:53");
  EXPECT_EQ(away.sleep, "-");
  p->type = personFounder;
  away = describePerson(world.globalState, *facility, *p);
  // The founder's text depends on worksInShifts, so either outcome of that check is accepted.
  EXPECT_EQ(away.task, p->worksInShifts() ? "Gone home" : "Recovering");
}

// Four people stand on the same tile and one of them has a warning. The panels are drawn as
// stacked boxes, and the warning sets the layer override.
TEST_F(PersonDraw, PanelsStackDownAndAWarningSwitchesTheFloorColouring) {
  std::vector<Person*> people;
  for (int i = 0; i < 4; i++) people.push_back(addPerson("P" + std::to_string(i), 2, 2));
  facility->jobs.waitForSomeObjectToMove(people[0], "Too noisy here", statusTooNoisy);
  // All four go into the list under the cursor, which the panel drawing reads.
  for (Person* p : people) world.globalState.personsUnderCursor.add(world.globalState, p);
  ASSERT_EQ(world.globalState.personsUnderCursor.size(), 4u);
  // The fill and outline of each box, the table's texts, the warning's mark and text.
  const int count = world.drawPersonInfo(camera.get(), SDL_Point{10, 5}, facility);
  EXPECT_GE(count, 4 * 2);
  // Override value 3 is the one the warning sets here; clearing the list below brings it back to
  // 0.
  EXPECT_EQ(world.displayLayers.overlayOverride, 3);
  // Each box starts 5 pixels below the one before, until the view's bottom: a short view shows fewer.
  const SDL_Color fill{67, 61, 37, 255};
  int boxes = 0;
  bool inside = false;
  // Column x = 30 is scanned for the outline colour. Each box's outline forms one vertical run,
  // and the 5-pixel gaps between stacked boxes break the runs apart. Each run therefore counts one
  // box.
  for (int y = 0; y < kH; y++) {
    const SDL_Color c = pixel(31, y);
    const bool isFill = c.r == fill.r && c.g == fill.g && c.b == fill.b;
    const SDL_Color o = pixel(30, y);
    const bool isOutline = o.r == 134 && o.g == 111 && o.b == 27;
    if (isOutline && !inside) {
      boxes++;
      inside = true;
    } else if (!isOutline) {
      inside = false;
    }
    (void)isFill;
  }
  // At least two boxes, not four, because the view's height may cut off the lower panels.
  EXPECT_GE(boxes, 2);
  saveShot("person_panels");
  // Leaving the tile: the next panel drawing resets the override.
  world.globalState.personsUnderCursor.clear();
  world.drawPersonInfo(camera.get(), SDL_Point{10, 5}, facility);
  EXPECT_EQ(world.displayLayers.overlayOverride, 0);
}

}  // namespace
