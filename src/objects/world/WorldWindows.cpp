// The game screen's host verbs for its windows, and the table rows of the windows still handled by the World.
#include "objects/world/WorldWindows.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/shop/Shop.h"
#include "objects/view/ShopDraw.h"
#include "objects/world/World.h"

namespace {

// Dimming of the screen behind the phone and the shop.
enum DimAlpha : int { dimPhone = 80, dimShop = 130 };

}  // namespace

void WorldWindowHost::openWindow(int window, SDL_Point at) {
  TRACE("WorldWindowHost::openWindow");
  (void)at;
  if (window == windowShop) world.onButtonShop();
  if (window == windowGarage) world.onButtonGarage();
  if (window == windowCoinMarket) world.onButtonCoinmarket();
  if (window == windowPause) world.onButtonSettings(true);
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

void WorldWindowHost::showFacility(Facility* facility) {
  TRACE("WorldWindowHost::showFacility");
  // What the hand holds stays there (an item from the floor goes back to the garage first).
  world.setCurrentFacility(facility, false);
  if (world.camera && facility) World::centerFacilityCamera(world.camera, *facility);
}

void WorldWindowHost::openPreferences(Person* person, bool newGame, SDL_Point at) { world.openPreferences(person, at, newGame); }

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

// --- the shop ---

bool ShopWindowRow::isOpen() const {
  Shop* shop = world.globalState.shop.get();
  return shop && shop->isVisible();
}

int ShopWindowRow::drawInFront(Camera* camera, SDL_Point, float dt, WindowContext& context) {
  int ops = dimBehindWindow(camera, context.assets, dimShop);
  return ops + world.drawShop(camera, world.globalState.shop.get(), dt);
}

bool ShopWindowRow::onPointer(SDL_Point position, int button, WindowContext&) { return world.onMouseActionShop(position, button); }

bool ShopWindowRow::onEscape(WindowContext& context) {
  Shop* shop = world.globalState.shop.get();
  if (world.manipulatedObject.item) {
    // The first Escape only lets go of what the pointer holds; the shop stays open.
    world.manipulatedObject.reset();
    if (context.assets) context.assets->playSoundReleaseObject();
    return true;
  }
  if (shop->mode == shopReplaceHardware) context.host.resumeSpeed(resumeFromPause);
  if (context.assets) context.assets->playSoundWindowClose(false);
  shop->close();
  world.manipulatedObject.reset();
  return true;
}

bool ShopWindowRow::onWheel(int, int pixels, WindowContext&) {
  Shop* shop = world.globalState.shop.get();
  if (!shop || !shop->isMouseInside()) return false;
  ScrollBar& bar = world.shopScreenWidgets().panelOf(*shop).scroll;
  if (bar.visible) bar.scroll(pixels);
  return true;
}

void ShopWindowRow::closeForScreens() {
  if (world.globalState.shop) world.globalState.shop->close();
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
