// The game screen's host verbs for its windows: every window opens here, through the one open request; and the
// worn-out item walk an alert's item is shown by.
#include "objects/world/WorldWindows.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/context/GoalIds.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/world/World.h"

// Each case ends in its own return, so control falls out of the switch only for a window value
// that no case names. That case is logged rather than ignored.
void WorldWindowHost::open(const OpenRequest& request) {
  TRACE("WorldWindowHost::open");
  const SDL_Point at = request.at;
  GlobalState& company = world.globalState;
  AssetManager* assets = world.assets;
  switch (request.window) {
    case windowShop:
      if (assets) assets->playSoundWindowOpen();
      // A missing shop still lets the goal complete and clears the held object. Only the shop's
      // own screen is skipped.
      if (company.shop) company.shop->showBuildAndCart();
      company.completeChallengeIfActive(goalOpenShop);
      world.manipulatedObject.reset();
      return;
    case windowGarage:
      if (assets) assets->playSoundWindowOpen();
      // The garage opens on its build-and-cart view and then drops the build screen. The coin
      // market is closed whether or not a garage exists.
      if (company.garage) {
        company.garage->showBuildAndCart();
        company.garage->closeBuildScreen();
      }
      world.coinMarketUI.close();
      return;
    case windowCoinMarket:
      if (assets) assets->playSoundWindowOpen();
      world.coinMarketUI.show(&company, assets);
      return;
    // Hiring and employees play no open sound here, unlike the windows above. The persons list
    // reaches the HR window as the request carried it.
    case windowHiring: world.hrUI.show(&company, assets, at, false); return;
    case windowEmployees: world.hrUI.showPersons(&company, assets, at, request.persons); return;
    case windowMarketing:
      if (assets) assets->playSoundWindowOpen();
      world.marketingUI.show(&company, assets, at);
      return;
    case windowGoals:
      if (assets) assets->playSoundWindowOpen();
      world.scenarioGoalsUI.show(&company, assets, at);
      // The goals window sets this flag every time it opens, not only the first time.
      world.goalsOpened = true;
      return;
    case windowRealEstate: world.realEstateUI.show(&company, assets, at, world.registry); return;
    case windowAutopilot: world.autopilotUI.show(&company, assets, &world.autopilot, at); return;
    case windowPause: openPause(request); return;
    // Nothing is drawn at this point. Bankruptcy only arms the world's timer at 1.0.
    case windowBankruptcy: world.bankruptcyTimer = 1.0f; return;
    // A request without a facility falls back to the current one. openFacility still checks that
    // the facility is owned before showing anything.
    case windowFacility: openFacility(request.facility ? request.facility : company.getCurrentFacility(), at); return;
    case windowSkills:
      world.skillUI.show(&world.globalState, world.assets, at, request.skillMode, request.requiredId, request.person);
      return;
    case windowPreferences:
      // Preferences need a person. Without one the request does nothing.
      if (request.person) world.preferencesUI.show(&company, assets, at, request.person, request.newGame);
      return;
    case windowPerson: showPerson(request.person); return;
    case windowItem: showItem(request.facility, request.item); return;
    case windowFacilityView: showFacility(request.facility); return;
    case windowItemMenu: itemMenu(request); return;
    case windowDeviceMenu: deviceMenu(request); return;
    case windowRelocationMenu: world.popContextFacilityList(request.person); return;
    case windowPhone: openPhone(request.phoneScreen, request.phoneEvent); return;
    case windowSoftware: openSoftware(request.item, request.parent, at); return;
  }
  gAppLog.log("ERROR: a window asked to open an unknown window " + std::to_string(request.window));
}

bool WorldWindowHost::closeScreens() { return world.closeScreens(); }

void WorldWindowHost::floatingText(SDL_Point at, const std::string& text, const std::string& font) {
  FloatingText label(at, font);
  label.text = text;
  world.floatingTexts.push_back(std::move(label));
}

void WorldWindowHost::requireSkill(int skill, int button) { world.requireSkill(skill, button); }

void WorldWindowHost::resumeSpeed(ResumeFrom from) {
  // The speed restored is the one saved by openPhone or by openPause, depending on where the
  // resume comes from.
  world.resume(from == resumeFromPhone ? world.speeds.speedBeforePhone : world.speeds.speedBeforePause);
}

// Only a failed save gives a nonzero result, and that result is the slot number. For example, slot
// 3 failing to save returns 3, while success, slot 0 or a missing slot all return 0. saveNow
// always quick-saves and returns 0.
int WorldWindowHost::save(SaveMoment moment) {
  TRACE("WorldWindowHost::save");
  if (moment == saveNow) {
    world.quickSave();
    return 0;
  }
  if (world.saveSlot >= 1 && world.hasSaveSlot() && !world.save(false)) return world.saveSlot;
  return 0;
}

void WorldWindowHost::itemMenu(const OpenRequest& request) {
  world.popContextMenuForItem(request.item, request.parent, request.origin);
  // An unplaced request leaves the menu wherever popContextMenuForItem put it. A placed one moves
  // it to the request's point.
  if (!request.placed) return;
  world.contextMenu.x = request.at.x;
  world.contextMenu.y = request.at.y;
}

void WorldWindowHost::showFacility(Facility* facility) {
  TRACE("WorldWindowHost::showFacility");
  // What the hand holds stays there (an item from the floor goes back to the garage first).
  world.setCurrentFacility(facility, false);
  // The camera is centred only when both a camera and a facility exist. The facility is set as
  // current even when it is null.
  if (world.camera && facility) World::centerFacilityCamera(world.camera, *facility);
}

std::string WorldWindowHost::tryResearch(Person* person, int skill, bool apply) {
  // The bool reaches World::tryResearch as 1 or 0.
  return world.tryResearch(person, skill, apply ? 1 : 0);
}

ManipulatedObject& WorldWindowHost::heldObject() { return world.manipulatedObject; }

int WorldWindowHost::drawItemPicture(Camera* camera, Item* item, const SDL_Rect& box) {
  return world.drawItemInRect(camera, item, box, shopPictureMode);
}

int WorldWindowHost::drawItemSlots(Camera* camera, int x, int y, Item* item, SDL_Point pointer) {
  // The pointer argument is a local copy, so its address is valid only for the length of this
  // call.
  return world.drawSlots(camera, x, y, item, SDL_Color{255, 255, 255, 255}, &pointer);
}

ReplacementContext WorldWindowHost::replacementContext() {
  World& screen = world;
  // Both hooks capture the World by reference, so the returned context is usable only while that
  // World lives.
  ReplacementContext context = makeReplacementContext(screen.globalState, screen.registry);
  // A sold item tree is about to be deleted: the context menu, the software screen and the hand let go of it.
  context.letGo = [&screen](Item* gone) {
    // An item counts as within when it is the sold item itself or anything below it. A null item
    // never counts.
    auto within = [gone](const Item* item) {
      std::vector<Item*> path;
      return item && (item == gone || gone->findDescendant(item, path));
    };
    if (within(screen.contextMenu.getTargetItem())) screen.contextMenu.forgetItem(screen.contextMenu.getTargetItem());
    if (within(screen.contextMenu.getTargetSubItem())) screen.contextMenu.forgetItem(screen.contextMenu.getTargetSubItem());
    if (within(screen.contextMenu.partUnderMouse)) screen.contextMenu.partUnderMouse = nullptr;
    // The software screen's rows name the parts of its PC: it closes when the PC or any part of it goes.
    auto holds = [gone](Item* shown) {
      std::vector<Item*> path;
      // This is the reverse of within: it is true when the sold item lies below the shown item.
      // For example, selling a PC's card closes a screen showing that PC.
      return shown && shown->findDescendant(gone, path);
    };
    // Both the tile item and the opened item are tested, and a screen that is already closed is
    // left alone.
    for (Item* shown : {screen.software.getItemOnTile(), screen.software.getOpenedItem()})
      if (screen.software.isOpen() && (within(shown) || holds(shown))) screen.software.close();
    if (within(screen.manipulatedObject.item)) screen.manipulatedObject.reset();
    // Job marks are keyed by item, and every mark on a deleted item is dropped from the facility
    // frame.
    std::erase_if(screen.facilityFrame.jobMarks, [&](const auto& mark) { return within(mark.first); });
  };
  context.floorTileRefusal = [&screen](Facility& facility, int x, int y, Item& tile) {
    // canPlaceFloorTile's indoor flags are written into throwaway locals. Only its return value
    // becomes the refusal.
    bool indoorFloor = false;
    bool tileIndoor = false;
    return screen.canPlaceFloorTile(&facility, x, y, &tile, indoorFloor, tileIndoor);
  };
  return context;
}

void WorldWindowHost::storeHeldObject(bool turn) {
  TRACE("WorldWindowHost::storeHeldObject");
  // Turning rotates the held object and keeps it in the hand. Otherwise it goes to the garage.
  if (turn) {
    world.manipulatedObject.rotate(world.registry, true);
    return;
  }
  world.dropManipulatedIntoGarage(world.manipulatedObject.get());
}

void WorldWindowHost::deviceMenu(const OpenRequest& request) {
  TRACE("WorldWindowHost::deviceMenu");
  // An overclock menu takes both row and type. Otherwise a present row opens a single-coin menu
  // and a null row opens the multi-coin menu for the type.
  if (request.deviceMenu == deviceMenuOverclock)
    world.popContextOverclock(request.row, request.type);
  else if (request.row)
    world.popContextCoin(*request.row);
  else
    world.popContextCoinMulti(request.type);
}

void WorldWindowHost::setSpeed(int index) { world.onButtonSpeed(index); }

void WorldWindowHost::showPerson(Person* person) {
  TRACE("WorldWindowHost::showPerson");
  // Screens are closed first, and the employees window then opens at the mouse with a one-person
  // list. Without a camera it opens at (0, 0).
  world.closeScreens();
  open({.window = windowEmployees, .at = world.camera ? world.camera->getMousePosition() : SDL_Point{0, 0}, .persons = {person}});
}

void WorldWindowHost::showItem(Facility* facility, Item* wanted) {
  TRACE("WorldWindowHost::showItem");
  Camera* camera = world.camera;
  AssetManager* assets = world.assets;
  Item* item = nullptr;
  if (!facility) return;
  // The wanted pointer is used only if it really lies on this facility's floor. A pointer found
  // nowhere in items ends the call before any screen changes.
  for (Item* floorItem : facility->items)
    if (floorItem == wanted) item = floorItem;
  if (!item || !item->type()) return;
  world.closeScreens();
  // Unlike showFacility, this passes true to setCurrentFacility.
  world.setCurrentFacility(facility, true);
  world.centerOnTile(item->posX, item->posY);
  bool asic = false;
  // asic must start false because findWornOutItem only ever sets it to true.
  Item* worn = World::findWornOutItem(*item, world.globalState.datum, asic);
  const int subType = item->type()->subtype;
  const SDL_Point centre = camera ? SDL_Point{camera->renderWidth / 2, camera->renderHeight / 2} : SDL_Point{0, 0};
  // For a heap, screens are already closed and the view centred even when nothing is worn. A worn
  // component opens the software screen on the first PC along the path to it, with the heap as
  // parent. A worn non-component gets its own context menu instead.
  if (item->type()->type == itHeap) {
    if (!worn) return;
    if (worn->isComponent()) {
      std::vector<Item*> path;
      if (!item->findDescendant(worn, path)) return;
      for (Item* step : path) {
        if (step->type() && step->type()->subtype == stPC) {
          openSoftware(step, item, centre);
          return;
        }
      }
      return;
    }
    if (assets) assets->playSoundPopContextMenu();
    world.popContextMenuForItem(worn, item, originFacility);
    return;
  }
  // A powered PC or rack opens software at screen centre unless a worn ASIC was found. Every other
  // item gets a context menu.
  if ((subType == stPC || subType == stRack) && !asic && item->getPowered() != 0) {
    openSoftware(item, nullptr, centre);
    return;
  }
  if (assets) assets->playSoundPopContextMenu();
  world.popContextMenuForItem(item, nullptr, originFacility);
}

// Every visited item whose wear is at least 1 replaces the previous result, so the last worn item
// visited wins. For example, wear 1.0 counts as worn and 0.99 does not. asic becomes true if any
// worn item is an ASIC.
Item* World::findWornOutItem(Item& root, double now, bool& asic) {
  TRACE("World::findWornOutItem");
  Item* worn = nullptr;
  root.recursiveIterate([&worn, &asic, now](Item& item) {
    if (item.getCurrentWear(now) >= 1) {
      worn = &item;
      if (item.type() && item.type()->subtype == stASIC) asic = true;
    }
    return true;
  });
  return worn;
}

void WorldWindowHost::openSoftware(Item* item, Item* parent, SDL_Point menuPosition) {
  TRACE("WorldWindowHost::openSoftware");
  Software& software = world.software;
  // The menu position is stored before setItem, which receives only the mouse position.
  software.savedMenuX = menuPosition.x;
  software.savedMenuY = menuPosition.y;
  const SDL_Point pointer = world.camera ? world.camera->getMousePosition() : SDL_Point{0, 0};
  software.setItem(item, parent, world.assets, world.globalState.datum, pointer);
}

void WorldWindowHost::openPause(const OpenRequest& request) {
  TRACE("WorldWindowHost::openPause");
  // The current speed is saved before dropping to 0, so resumeSpeed with resumeFromPause can
  // restore it.
  world.speeds.speedBeforePause = static_cast<int32_t>(world.globalState.clock.speed);
  world.onButtonSpeed(0);
  if (!request.quiet && world.assets) world.assets->playSoundWindowOpen();
  // The save button's state comes from whether a save slot exists when the window opens.
  world.pauseWindow.show(&world.globalState, world.assets, request.at, world.hasSaveSlot());
}

void WorldWindowHost::openPhone(int screen, int kind) {
  TRACE("WorldWindowHost::openPhone");
  // phoneEventAlways is never muted. A muted kind opens the phone only when pop-out is on, and
  // then it leaves the screen unchanged and does not slow time.
  const bool muted = kind != phoneEventAlways && world.autopilot.mutedAlertKinds.count(kind) > 0;
  if (!world.autopilot.phonePopOut && muted) return;
  world.contextMenu.close();
  // The phone comes up in front: the skills window, which would stand before it, goes.
  world.skillUI.close();
  world.phone.show(&world.globalState, world.assets);
  if (!muted) world.phone.setScreen(screen);
  // The speed is recorded even for muted alerts. For example, speed 3 is saved as 3 and, unless
  // muted, dropped to 1, while speed 1 or below is left as it is.
  world.speeds.speedBeforePhone = static_cast<int32_t>(world.globalState.clock.speed);
  if (!muted && world.globalState.clock.speed > 1) world.onButtonSpeed(1);
}

void WorldWindowHost::openFacility(Facility* facility, SDL_Point at) {
  TRACE("WorldWindowHost::openFacility");
  // A facility that getSafeFacility does not return opens no window and plays no sound.
  Facility* owned = world.globalState.getSafeFacility(facility);
  if (!owned) return;
  if (world.assets) world.assets->playSoundWindowOpen();
  world.facilityUI.show(&world.globalState, world.assets, at, owned, world.facilityTaskHooks());
}
