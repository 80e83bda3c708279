// The facility window's hands through the real frame loop: a PC bought, built and placed in North America's
// first room, then from the room's menu in the side panel "Software and mining": WinOS installed on every
// computer, and once installed, every processor set to mine Bitcoin.
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/HandsRig.h"

#include "objects/items/Backlog.h"

#include <gtest/gtest.h>

namespace facility_hands_test {

class FacilityHands : public HandsRig {};

TEST_F(FacilityHands, TheFacilityWindowInstallsASystemAndSetsAMiningTargetOnEveryDevice) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  Item* pc = nullptr;
  ASSERT_NO_FATAL_FAILURE(buyBuildAndPlacePc(*room, pc));
  ASSERT_NE(pc, nullptr);
  ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *pc); }, 600)) << "the PC is never set up";
  hands::pause(*this);

  ASSERT_TRUE(hands::openFacilityWindow(*this, *room));
  std::string messages;
  ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages));
  Item* drive = pc->hasComponent(itHDD, world().globalState.datum);
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(drive->customData["os"], "WinOS") << messages;
  EXPECT_TRUE(world().facilityUI.task.isDone() && world().facilityUI.task.kind == taskNone) << "Go back ends the task";
  hands::closeFacilityWindow(*this);
  ASSERT_TRUE(runUntil(
      [&] {
        BacklogEntry* job = drive->backlog.get(jobInstallWinOS);
        return job == nullptr || job->spent >= job->req;
      },
      1200))
      << "the system is never installed";
  hands::pause(*this);

  ASSERT_TRUE(hands::openFacilityWindow(*this, *room));
  ASSERT_TRUE(hands::setMiningTargetOnAll(*this, facilityRowCPU, "BTC", &messages));
  Item* cpu = pc->hasComponent(itCPU, world().globalState.datum);
  ASSERT_NE(cpu, nullptr);
  EXPECT_EQ(cpu->mining.miningTarget, "BTC") << messages;
  shot("hands_facility_window");
  hands::closeFacilityWindow(*this);
  EXPECT_FALSE(world().facilityUI.isOpen());
}

}  // namespace facility_hands_test
