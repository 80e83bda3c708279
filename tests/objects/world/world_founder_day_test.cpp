// The founder's days in a new North America game left alone at top speed: awake sixteen hours, then asleep in
// the bedroom's bed, day after day.
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/facility/Facility.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace {

using world_test::WorldTest;

TEST_F(WorldTest, ANewFounderSleepsInTheBedEveryDay) {
  startGame(0);
  Facility* room = nullptr;
  Person* founder = world.globalState.findFounder(&room);
  ASSERT_NE(founder, nullptr);
  ASSERT_NE(room, nullptr);
  const Item* bed = nullptr;
  for (const Item* item : room->items)
    if (item->type() && item->type()->subtype == stBed) bed = item;
  ASSERT_NE(bed, nullptr) << "the first room has a bed";

  world.phone.visible = false;
  world.globalState.clock.speed = 28800;
  const double start = world.globalState.datum;
  double asleep = 0, mostAwake = 0;
  int nights = 0;
  bool wasAsleep = false;
  // Frames of 36 ms at top speed: about 17 game minutes each, for four game days.
  while (world.globalState.datum < start + 4 * 86400) {
    const double before = world.globalState.datum;
    frames(1, 0.036);
    ASSERT_GT(world.globalState.datum, before) << "the game stopped";
    const bool sleeping = founder->currentJobType == jobSleep && founder->sleepTime > 0;
    if (sleeping) {
      asleep += world.globalState.datum - before;
      EXPECT_TRUE(bed->isWithinGrownFootprint(static_cast<int>(founder->x), static_cast<int>(founder->y)))
          << "asleep at " << founder->x << "," << founder->y;
    }
    if (sleeping && !wasAsleep) nights++;
    wasAsleep = sleeping;
    mostAwake = std::max(mostAwake, founder->timeSinceLastRest - founder->sleepTime);
  }
  EXPECT_GE(nights, 3) << "task '" << getTaskDescription(founder->currentJobType) << "', awake "
                       << founder->getAwakeSleepString() << ", error '" << founder->error << "'";
  EXPECT_GT(asleep, 3 * 6 * 3600.0);
  EXPECT_LT(mostAwake, 20 * 3600.0);
}

}  // namespace
