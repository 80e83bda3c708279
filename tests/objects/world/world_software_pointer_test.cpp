// The software screen's pointer handling, driven by the hover state its drawing leaves: what each hovered element
// offers in the hint bar and what a left or right click does.
#include <gtest/gtest.h>

#include <functional>

#include "MiningTestSupport.h"
#include "objects/company/CompanySimContext.h"

using namespace mining_test;

namespace {

class SoftwarePointer : public MiningWorld {
protected:
  void SetUp() override {
    MiningWorld::SetUp();
    // Every coin of the market is marked active before each test of this fixture.
    for (Coin& c : world.globalState.coinMarket.coins) c.active = true;
  }
  Software& screen() { return world.software; }
  // One pointer event with the hover state set by prepare (as a frame's drawing would have left it).
  void event(int button, const std::function<void(Software&)>& prepare) {
    world.mouseHints.clear();
    // Clears the hover left by the previous event, so only what `prepare` sets is hovered; the
    // pointer position stays (0, 0) because the hover fields, not the point, pick the target.
    screen().resetMouse();
    prepare(screen());
    screen().onPointer(SDL_Point{0, 0}, button, context());
  }
  // Hover fields hold row indices, so tests find a device's row here; an unlisted device fails the
  // test and gives -1.
  int indexOf(const Item* device) const {
    const auto& rows = world.software.getRows();
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].device == device) return static_cast<int>(i);
    ADD_FAILURE() << "not listed";
    return -1;
  }
  // Keeps the first item of that type met in recursiveIterate's walk, or nullptr when there is
  // none.
  Item* find(Item& root, int itemType) {
    Item* found = nullptr;
    root.recursiveIterate([&](Item& item) {
      if (!found && item.type() && item.type()->type == itemType) found = &item;
      return true;
    });
    return found;
  }
  // An empty string when no verb is offered for that button, so tests can compare against ""
  // without at() throwing.
  std::string leftVerb() const { return world.mouseHints.actionVerbs.count(hintLeftButton) ? world.mouseHints.actionVerbs.at(hintLeftButton) : ""; }
  std::string rightVerb() const {
    return world.mouseHints.actionVerbs.count(hintRightButton) ? world.mouseHints.actionVerbs.at(hintRightButton) : "";
  }
  // A rack of two PCs (the first without a system) and a single PC, each with one GPU.
  Item* twoPCRack() {
    Parts bare;
    // An empty os leaves the first PC without a system; both PCs get one GPU.
    bare.os = "";
    bare.gpus = 1;
    Parts one;
    one.gpus = 1;
    std::vector<std::unique_ptr<Item>> pcs;
    pcs.push_back(buildPC("Bare", bare));
    pcs.push_back(buildPC("Ready", one));
    Item* rack = rackOf(std::move(pcs));
    // setItem builds the screen's rows for the rack, which indexOf then searches.
    world.software.setItem(rack, nullptr, nullptr, world.globalState.datum);
    return rack;
  }
};

}  // namespace

TEST_F(SoftwarePointer, CoinButtonNeedsAWorkingSystemButSetForAllDoesNot) {
  Item* rack = twoPCRack();
  Item* bareGpu = find(*rack->contents[0], itGPU);
  Item* readyGpu = find(*rack->contents[1], itGPU);
  // The grid lists no mining rows for the bare PC, but its GPU is a component of the screen all the same.
  const int bare = indexOf(bareGpu);
  const int ready = indexOf(readyGpu);

  // Hovering the coin button of the bare PC's GPU: left offers the coin choice, and a right-button
  // verb is offered too.
  event(hintHover, [bare](Software& s) { s.hoveredTargetButton = bare; });
  EXPECT_EQ(leftVerb(), "Select which coin to mine");
  EXPECT_EQ(world.mouseHints.titlePart1, bareGpu->name);
  EXPECT_FALSE(rightVerb().empty()) << "the right button sets for all";

  // The left click is refused with the no-OS message and opens no menu.
  event(hintLeftClick, [bare](Software& s) { s.hoveredTargetButton = bare; });
  EXPECT_EQ(world.mouseHints.message, "No OS. Operating system is required.");
  EXPECT_FALSE(world.contextMenu.isVisible());

  // On the PC with a system, the left click opens the coin menu of that GPU.
  event(hintLeftClick, [ready](Software& s) { s.hoveredTargetButton = ready; });
  EXPECT_TRUE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), readyGpu) << "the coin menu of that one part";
  world.contextMenu.close();

  // The right-click reminder is on until the first set-for-all click.
  ASSERT_TRUE(world.software.showSetAllHint);
  // The right click works on the bare PC's GPU too; pictureScale 2 is the for-all menu, 1 the
  // single-part one, as in the overclock cases.
  event(hintRightClick, [bare](Software& s) { s.hoveredTargetButton = bare; });
  EXPECT_TRUE(world.contextMenu.isVisible()) << "for every part of the type, whatever the system";
  EXPECT_EQ(world.contextMenu.pictureScale, 2);
  EXPECT_FALSE(world.software.showSetAllHint) << "the right-click reminder is no longer needed";
}

TEST_F(SoftwarePointer, OverclockButtonNeedsItsSkill) {
  Item* rack = twoPCRack();
  Item* pc = rack->contents[1];
  // setItem is called again after the FPGA is added, so the rows list the new board.
  Item* fpga = add(*pc, "fpga-1");
  world.software.setItem(rack, nullptr, nullptr, world.globalState.datum);
  const int gpu = indexOf(find(*pc, itGPU));
  const int board = indexOf(fpga);
  struct Case {
    const char* what;
    std::vector<int> skills;
    int row;
    int button;
    int required;     // the skill asked for, 0 none
    int pictureScale; // the menu opened, 0 none
  } cases[] = {
      {"GPU without the skill", {}, gpu, hintLeftClick, skillOverclockBasic, 0},
      {"GPU with it", {skillOverclockBasic}, gpu, hintLeftClick, 0, 1},
      {"GPU for all", {skillOverclockBasic}, gpu, hintRightClick, 0, 2},
      {"FPGA with the basic skill only", {skillOverclockBasic}, board, hintLeftClick, skillOverclockingFPGA, 0},
      {"FPGA with its skill", {skillOverclockingFPGA}, board, hintLeftClick, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int skill : {skillOverclockBasic, skillOverclockingFPGA}) founder->skills.erase(skill);
    for (int skill : c.skills) giveSkill(skill);
    // The menu is closed and requiredSkillShown reset, so each case sees only what its own click
    // did.
    world.contextMenu.close();
    world.requiredSkillShown = 0;
    const int row = c.row;
    // The row and its second button are both hovered, as when the pointer rests on that row's
    // overclock button.
    event(c.button, [row](Software& s) {
      s.hoveredRow = row;
      s.hoveredSecondButton = row;
    });
    EXPECT_EQ(leftVerb(), "Overclock settings");
    // A right click never expects a required skill to be shown; a left click expects the case's
    // skill, or 0 when the click is allowed.
    EXPECT_EQ(world.requiredSkillShown, c.button == hintLeftClick ? c.required : 0);
    EXPECT_EQ(world.contextMenu.isVisible(), c.pictureScale != 0);
    if (c.pictureScale) {
      EXPECT_EQ(world.contextMenu.pictureScale, c.pictureScale);
    }
  }
}

TEST_F(SoftwarePointer, DriveRowsSetTheBootDriveOnARightClickAndOpenTheChoiceFromTheirButton) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Solo"));
  Item* pc = rackOf(std::move(pcs))->contents.front();
  // The PC's own drive, which starts as the boot drive (boot "1"); the added drive is the second.
  Item* first = find(*pc, itHDD);
  Item* second = add(*pc, "hdd-2TB");
  world.software.setItem(pc, nullptr, nullptr, world.globalState.datum);
  // The own drive carries a system, so no install target is chosen when the screen opens.
  ASSERT_FALSE(screen().installTarget.isSet());
  const int row = indexOf(second);

  // A left click on the row itself does nothing; the right button is offered.
  event(hintLeftClick, [row](Software& s) { s.hoveredRow = row; });
  EXPECT_EQ(rightVerb(), "Set default");
  EXPECT_EQ(first->customData["boot"], "1");
  EXPECT_FALSE(screen().installTarget.isSet());

  // A right click on the row moves the boot flag to the second drive and clears the first; that
  // drive is empty, so the computer goes to osStateNoBootSystem.
  event(hintRightClick, [row](Software& s) { s.hoveredRow = row; });
  EXPECT_EQ(second->customData["boot"], "1");
  EXPECT_EQ(first->customData["boot"], "");
  EXPECT_EQ(screen().getComputers().front()->drive, second);
  EXPECT_EQ(screen().getComputers().front()->state, osStateNoBootSystem);

  // Its install button: both actions are offered, the left click chooses the drive.
  event(hintLeftClick, [row](Software& s) {
    s.hoveredRow = row;
    s.hoveredSecondButton = row;
  });
  EXPECT_EQ(rightVerb(), "Set default");
  EXPECT_FALSE(leftVerb().empty());
  EXPECT_EQ(screen().installTarget.drive, second);
  EXPECT_EQ(screen().installTarget.computer, screen().getComputers().front().get());

  // Cancel of the choice empties it.
  event(hintLeftClick, [](Software& s) { s.buttonHover[swCancelOS] = true; });
  EXPECT_FALSE(screen().installTarget.isSet());
}

TEST_F(SoftwarePointer, InstallOptionsStartOnlyWhenEveryCheckPasses) {
  std::vector<std::unique_ptr<Item>> pcs;
  Parts parts;
  parts.os = "";
  pcs.push_back(buildPC("Solo", parts));
  Item* pc = rackOf(std::move(pcs))->contents.front();
  Item* drive = find(*pc, itHDD);
  world.software.setItem(pc, nullptr, nullptr, world.globalState.datum);
  ASSERT_EQ(screen().installTarget.drive, drive) << "a single empty drive opens the choice";
  // A technician of the hall, without the system skills yet.
  auto hired = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
  hired->name = "Tech";
  Person* tech = hall->addPerson(std::move(hired));
  // Cleared, so the technician has no skill at all until one is granted below.
  tech->skills.clear();

  // Builds a `prepare` that hovers install button swInstall0 + option; option 3 is unattended
  // Linux.
  auto hoverOption = [](int option) { return [option](Software& s) { s.buttonHover[swInstall0 + option] = true; }; };
  // Without the skill: refused, nothing changes.
  event(hintLeftClick, hoverOption(3));
  EXPECT_EQ(world.mouseHints.titlePart1, drive->name);
  EXPECT_EQ(world.requiredSkillShown, skillLinuxUserExpert);
  EXPECT_EQ(drive->customData["os"], "");
  EXPECT_TRUE(screen().installTarget.isSet());

  // With it: an unattended Linux install starts on the drive, free of charge.
  tech->skills[skillLinuxUserExpert] = getLearningDuration(skillLinuxUserExpert);
  const double cash = world.globalState.getLocalCash();
  event(hintHover, hoverOption(3));
  EXPECT_EQ(leftVerb(), "Install operating system");
  EXPECT_FALSE(world.mouseHints.emphasised);
  event(hintLeftClick, hoverOption(3));
  EXPECT_EQ(drive->customData["os"], "LinuxOS");
  EXPECT_EQ(drive->customData["osInstall"], "auto");
  EXPECT_FALSE(screen().installTarget.isSet()) << "the screen moves on to the progress";
  EXPECT_DOUBLE_EQ(world.globalState.getLocalCash(), cash);
  ASSERT_NE(drive->backlog.get(jobInstallLinux), nullptr);
  // The job's requirement is the unattended install time in minutes times 60.
  EXPECT_DOUBLE_EQ(drive->backlog.get(jobInstallLinux)->req, Software::getInstallTimeMinutes(drive->type()->subtype, true) * 60.0);

  // Abort: the job and the system go.
  event(hintLeftClick, [](Software& s) { s.buttonHover[swAbortInstall] = true; });
  EXPECT_EQ(drive->customData["os"], "");
}

TEST_F(SoftwarePointer, SingleComputerButtonsDoNothingOnARack) {
  Item* rack = twoPCRack();
  Item* bareDrive = find(*rack->contents[0], itHDD);
  // The bare PC's drive is put mid-install of WinOS with 600 of work left, so a working abort
  // would change it.
  bareDrive->customData["os"] = "WinOS";
  bareDrive->backlog.set(jobInstallWinOS, 600);
  world.software.setItem(rack, nullptr, nullptr, world.globalState.datum);
  // On a rack, abort and add storage leave the drive as it is, keep the screen open and offer no
  // verb.
  for (int flag : {swAbortInstall, swAddStorage}) {
    SCOPED_TRACE(flag);
    event(hintLeftClick, [flag](Software& s) { s.buttonHover[flag] = true; });
    EXPECT_TRUE(world.software.isOpen());
    EXPECT_EQ(bareDrive->customData["os"], "WinOS");
    EXPECT_EQ(leftVerb(), "");
  }
}

TEST_F(SoftwarePointer, PageButtonsSortSetAllGoBackScrollAndClose) {
  Item* rack = twoPCRack();
  (void)rack;
  event(hintHover, [](Software& s) { s.buttonHover[swSortByType] = true; });
  EXPECT_EQ(leftVerb(), "Sort");
  EXPECT_EQ(world.mouseHints.message, "Sort list of components based on their type");
  event(hintLeftClick, [](Software& s) { s.buttonHover[swSortByType] = true; });
  EXPECT_FALSE(screen().sortByPC);
  EXPECT_EQ(screen().getItemOnTile(), rack) << "the lists are rebuilt for the same item";
  event(hintLeftClick, [](Software& s) { s.buttonHover[swSortByPC] = true; });
  EXPECT_TRUE(screen().sortByPC);

  event(hintLeftClick, [](Software& s) { s.buttonHover[swSetAll] = true; });
  EXPECT_TRUE(screen().setAllHelpShown);
  event(hintLeftClick, [](Software& s) { s.buttonHover[swGoBackSetAll] = true; });
  EXPECT_FALSE(screen().setAllHelpShown);

  // With an error string set, its go-back button clears it.
  screen().setErrorString("2 items could not be set");
  event(hintHover, [](Software& s) { s.buttonHover[swGoBackError] = true; });
  EXPECT_EQ(leftVerb(), "Go back");
  event(hintLeftClick, [](Software& s) { s.buttonHover[swGoBackError] = true; });
  EXPECT_EQ(screen().getErrorString(), "");

  // The scroll bar under the pointer: the shared scroll hints, a click starts dragging.
  event(hintLeftClick, [](Software& s) { s.scrollBar.mouseTarget = 0; });
  EXPECT_EQ(leftVerb(), "Browse");
  EXPECT_TRUE(screen().scrollBar.dragging);
  screen().scrollBar.dragging = false;

  // The close button closes the screen (the rack's menu comes back).
  event(hintLeftClick, [](Software& s) { s.closeButton.state = BUTTON_HOVER; });
  EXPECT_FALSE(world.software.isOpen());
}
