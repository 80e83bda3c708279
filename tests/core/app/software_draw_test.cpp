// The software screen drawn on a software canvas: the zoom holds the content back, then the pages leave the hover
// flags the pointer handling reads.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <optional>

#include "core/GameTime.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "core/gfx/Camera.h"
#include "core/menu/MenuTestUtil.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/software/Software.h"
#include "objects/world/World.h"

namespace {

class SoftwareDraw : public ::testing::Test {
protected:
  // The 1280x800 rig, the world's seed and gRandom.seedFrom(11) fix the random state, so the
  // sprite choice and the panel layout repeat from run to run.
  SoftwareDraw() : rig(1280, 800), world(4242u) {
    rig.start(false);
    gRandom.seedFrom(11);
    world.init(rig.assets.get(), nullptr);
    // The world draws through the rig's main camera, the same one camera() returns and the tests
    // pass to drawInFront.
    world.camera = &camera();
    world.globalState.startNewGame(static_cast<double>(makeTime(2020, 1, 19, 10, 0, 0)), world.registry);
    facility = world.globalState.addFacility();
    facility->setSize(10, 10, 6);
    facility->addBuilding(0, 0, 10, 10, 3);
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    person->name = "Ada Shot";
    person->skills[skillWindowsUser] = getLearningDuration(skillWindowsUser);
    auto figure = std::make_unique<Sprite>(rig.assets.get());
    figure->loadRandomHuman(true);
    person->setSprite(std::move(figure));
    facility->addPerson(std::move(person));
    world.globalState.setCurrentFacility(facility, true);
    world.screenMode = 0;
    pc = world.setupObject(facility, "caseBlack", 0, 4, 4, 0);
    // The contents container's push_back hands back the added item, which lets the board take its
    // CPU and RAM and lets the fixture keep the drive.
    auto add = [this](Item& parent, const char* key) {
      return parent.contents.push_back(std::make_unique<Item>(world.registry.get(key)));
    };
    Item* board = add(*pc, "mboard-atx4-9-2");
    add(*board, "cpu-7-12gen");
    add(*board, "ram-ddr4-16gb");
    drive = add(*pc, "ssd-1TB");
    add(*pc, "psu-700-80-18");
    // Powered up only after every part is in place, so the computer starts with its board, CPU,
    // RAM, drive and power supply.
    pc->powerUp(true, true, world.globalState.datum);
  }
  Camera& camera() { return rig.main->camera; }
  // What the World hands its windows for one call.
  WindowContext& context() {
    // emplace replaces the previous context on each call; the optional keeps the value alive while
    // drawInFront holds it by reference, until the next context() call.
    heldContext.emplace(world.windowContext());
    return *heldContext;
  }
  std::optional<WindowContext> heldContext;

  // Draws frames until the panel has zoomed open.
  void drawOpen(SDL_Point pointer) {
    // At 0.05 s a frame, 120 frames allow up to 6 s for the zoom, and the loop stops as soon as it
    // has finished; the last call then draws the open panel once with no time step and the given
    // pointer, which sets the hover flags.
    for (int i = 0; i < 120 && !world.software.zoom.finished(); i++) world.software.drawInFront(&camera(), pointer, 0.05f, context());
    ASSERT_TRUE(world.software.zoom.finished());
    world.software.drawInFront(&camera(), pointer, 0.0f, context());
  }
  void shot(const std::string& name) {
    // create_directories makes the folder on the first shot and does nothing once it exists.
    const std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
    std::filesystem::create_directories(dir);
    IMG_SavePNG(rig.surface, (dir + name + ".png").c_str());
  }

  // Declared before rig and world, so the temporary home is built before them and torn down after
  // them.
  TempHome home;
  MenuRig rig;
  World world;
  Facility* facility = nullptr;
  Item* pc = nullptr;
  Item* drive = nullptr;
};

TEST_F(SoftwareDraw, ChoiceOptionsAndCancelAreHoverableOnceOpen) {
  world.windowHost.open({.window = windowSoftware, .at = SDL_Point{0, 0}, .item = pc});
  ASSERT_TRUE(world.software.installTarget.isSet());
  // While the zoom runs, the content is not drawn and nothing can be hovered.
  world.software.drawInFront(&camera(), {0, 0}, 0.0f, context());
  EXPECT_FALSE(world.software.zoom.finished());
  drawOpen({0, 0});
  shot("software-os-choice");

  // The first option's box starts left of the centre and below the status line: probe the grid of the panel for it.
  bool found[swButtonCount] = {};
  const SDL_Rect p = world.software.panel;
  // The probes start 50 px below the panel top and step 16 px both ways.
  for (int y = p.y + 50; y < p.y + p.h; y += 16)
    for (int x = p.x; x < p.x + p.w; x += 16) {
      world.software.drawInFront(&camera(), {x, y}, 0.0f, context());
      for (int f = 0; f < swButtonCount; f++) found[f] = found[f] || world.software.buttonHover[f];
    }
  // The choice page shows four install options and Cancel; the install page's buttons and Add
  // storage must not appear on it.
  for (int f : {swInstall0, swInstall1, swInstall2, swInstall3, swCancelOS}) EXPECT_TRUE(found[f]) << f;
  for (int f : {swAbortInstall, swCloseInstall, swAddStorage}) EXPECT_FALSE(found[f]) << f;
}

TEST_F(SoftwareDraw, InstallPageOffersAbortAndClose) {
  world.windowHost.open({.window = windowSoftware, .at = SDL_Point{0, 0}, .item = pc});
  // checkOSinstall must accept option 0 before the install starts; on failure the hint bar's
  // message is printed.
  ASSERT_TRUE(world.software.checkOSinstall(0, 0, context())) << world.mouseHints.message;
  world.software.startOSinstall(0, context());
  // A spent amount of 300 on the drive's install job makes the page draw an install already under
  // way.
  drive->backlog.get(jobInstallWinOS)->spent = 300;
  drawOpen({0, 0});
  shot("software-install");
  EXPECT_NE(world.software.getComputers().front()->installingDrive, nullptr);
  bool abort = false, close = false;
  const SDL_Rect p = world.software.panel;
  // Both loops stop as soon as Abort and Close have each been hovered once.
  for (int y = p.y + 50; y < p.y + p.h && !(abort && close); y += 16)
    for (int x = p.x; x < p.x + p.w && !(abort && close); x += 16) {
      world.software.drawInFront(&camera(), {x, y}, 0.0f, context());
      abort = abort || world.software.buttonHover[swAbortInstall];
      close = close || world.software.buttonHover[swCloseInstall];
    }
  EXPECT_TRUE(abort);
  EXPECT_TRUE(close);
}

TEST_F(SoftwareDraw, PCWithoutDriveOffersStorage) {
  // With the drive taken out, the computer has no storage and the panel offers Add storage instead
  // of the OS choice.
  pc->contents.take(drive);
  world.windowHost.open({.window = windowSoftware, .at = SDL_Point{0, 0}, .item = pc});
  drawOpen({0, 0});
  EXPECT_FALSE(world.software.buttonHover[swAddStorage]);
  const SDL_Rect p = world.software.panel;
  // The probe sits 24 px below the panel's centre, where the Add storage button is hovered.
  world.software.drawInFront(&camera(), {p.x + p.w / 2, p.y + p.h / 2 + 24}, 0.0f, context());
  shot("software-add-storage");
  EXPECT_TRUE(world.software.buttonHover[swAddStorage]);
}

}  // namespace
