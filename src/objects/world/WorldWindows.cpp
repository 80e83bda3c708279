// The game screen's host verbs for its windows, and the table rows of the windows still handled by the World.
#include "objects/world/WorldWindows.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/shop/Shop.h"
#include "objects/view/ShopDraw.h"
#include "objects/world/World.h"

namespace {

// Dimming of the screen behind the phone.
enum DimAlpha : int { dimPhone = 80 };

}  // namespace

void WorldWindowHost::openWindow(int window, SDL_Point at) {
  TRACE("WorldWindowHost::openWindow");
  (void)at;
  if (window == windowShop) world.onButtonShop();
  if (window == windowGarage) world.onButtonGarage();
  if (window == windowCoinMarket) world.onButtonCoinmarket();
  if (window == windowPause) world.onButtonSettings(true);
  if (window == windowFacility) {
    // The facility window on the current facility; until it is built its stand-in records the opening.
    world.facilityWindow.facility = world.globalState.getCurrentFacility();
    world.facilityWindow.at = at;
    gAppLog.log("until the facility window is built: it would show the current facility");
  }
}

bool WorldWindowHost::closeScreens() { return world.closeScreens(); }

void WorldWindowHost::floatingText(SDL_Point at, const std::string& text, const std::string& font) {
  FloatingText label(at, font);
  label.text = text;
  world.floatingTexts.push_back(std::move(label));
}

void WorldWindowHost::requireSkill(int skill, int button) { world.requireSkill(skill, button); }

void WorldWindowHost::resumeSpeed(int from) {
  world.resume(from == resumeFromPhone ? world.speeds.speedBeforePhone : world.speeds.speedBeforePause);
}

void WorldWindowHost::quickSave() { world.quickSave(); }

int WorldWindowHost::saveBeforeExit() {
  TRACE("WorldWindowHost::saveBeforeExit");
  if (world.saveSlot >= 1 && world.hasSaveSlot() && !world.save(false)) return world.saveSlot;
  return 0;
}

void WorldWindowHost::itemMenu(Item* item, Item* parent, int origin) { world.popContextMenuForItem(item, parent, origin); }

ManipulatedObject& WorldWindowHost::heldObject() { return world.manipulatedObject; }

int WorldWindowHost::drawItemPicture(Camera* camera, Item* item, const SDL_Rect& box, int mode) {
  return world.drawItemInRect(camera, item, box, mode);
}

int WorldWindowHost::drawItemSlots(Camera* camera, int x, int y, Item* item, SDL_Point pointer) {
  return world.drawSlots(camera, x, y, item, SDL_Color{255, 255, 255, 255}, &pointer);
}

ReplacementContext WorldWindowHost::replacementContext() {
  World& screen = world;
  ReplacementContext context{screen.globalState, screen.registry, *screen.globalState.garage, nullptr, nullptr};
  // A sold item tree is about to be deleted: the context menu, the software screen and the hand let go of it.
  context.letGo = [&screen](Item* gone) {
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
      return shown && shown->findDescendant(gone, path);
    };
    for (Item* shown : {screen.software.getItemOnTile(), screen.software.getOpenedItem()})
      if (screen.software.isOpen() && (within(shown) || holds(shown))) screen.software.close();
    if (within(screen.manipulatedObject.item)) screen.manipulatedObject.reset();
    std::erase_if(screen.facilityFrame.jobMarks, [&](const auto& mark) { return within(mark.first); });
  };
  context.floorTileRefusal = [&screen](Facility& facility, int x, int y, Item& tile) {
    bool indoorFloor = false;
    bool tileIndoor = false;
    return screen.canPlaceFloorTile(&facility, x, y, &tile, indoorFloor, tileIndoor);
  };
  return context;
}

void WorldWindowHost::storeHeldObject(bool turn) {
  TRACE("WorldWindowHost::storeHeldObject");
  if (turn) {
    world.manipulatedObject.rotate(world.registry, true);
    return;
  }
  world.dropManipulatedIntoGarage(world.manipulatedObject.get());
}

// --- the phone ---

bool PhoneWindowRow::isOpen() const { return world.isPhoneShown(); }

int PhoneWindowRow::drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) {
  int ops = dimBehindWindow(camera, context.assets, dimPhone);
  world.phone.prepare(camera, pointer, dt);
  ops += world.phone.drawMainPanel();
  ops += world.phone.drawCloseButton();
  return ops;
}

bool PhoneWindowRow::onPointer(SDL_Point position, int button, WindowContext&) { return world.onMouseActionPhone(position, button); }

bool PhoneWindowRow::onEscape(WindowContext& context) {
  if (context.assets) context.assets->playSoundButtonCancel();
  if (world.phone.closeCurrentScreen()) {
    if (context.assets) context.assets->playSoundWindowClose(false);
    context.host.resumeSpeed(resumeFromPhone);
  }
  return true;
}

bool PhoneWindowRow::onWheel(int, int pixels, WindowContext&) {
  Phone& phone = world.phone;
  if (!isOpen() || !phone.isMouseInside() || !phone.screenIsScrollable()) return false;
  if (phone.viewportCanScroll())
    phone.scrollBar.scroll(pixels);
  else
    phone.scrollBar.resetPosition();
  return true;
}

void PhoneWindowRow::closeForScreens() {
  // Back through the phone's screens until it starts closing (a conversation takes three steps).
  if (isOpen())
    for (int step = 0; step < 3; step++)
      if (world.phone.closeCurrentScreen()) break;
}

void PhoneWindowRow::resetForNewGame() {
  world.phone.visible = false;
  world.phone.currentContact = nullptr;
}

// --- the software screen ---

bool SoftwareWindowRow::isOpen() const { return world.software.isOpen(); }

int SoftwareWindowRow::drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext&) {
  return world.drawSoftwareUI(camera, pointer, dt);
}

bool SoftwareWindowRow::onPointer(SDL_Point position, int button, WindowContext&) {
  return world.onMouseActionSoftware(position, button);
}

bool SoftwareWindowRow::onEscape(WindowContext& context) {
  if (context.assets) context.assets->playSoundWindowClose(false);
  world.closeSoftwareScreen();
  return true;
}

bool SoftwareWindowRow::onWheel(int, int pixels, WindowContext&) {
  if (!isOpen() || !world.software.pointerInsideGrid) return false;
  world.software.scrollBar.scroll(pixels);
  return true;
}

void SoftwareWindowRow::closeForScreens() { world.software.close(); }

void SoftwareWindowRow::resetForNewGame() { world.software.close(); }
