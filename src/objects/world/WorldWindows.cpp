// The game screen's host verbs for its windows, and opening the software screen for an item.
#include "objects/world/WorldWindows.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/world/World.h"

void WorldWindowHost::openWindow(int window, SDL_Point at) {
  TRACE("WorldWindowHost::openWindow");
  (void)at;
  if (window == windowShop) world.onButtonShop();
  if (window == windowGarage) world.onButtonGarage();
  if (window == windowCoinMarket) world.onButtonCoinmarket();
  if (window == windowPause) world.onButtonSettings(true);
  if (window == windowBankruptcy) world.bankruptcyTimer = 1.0f;
  if (window == windowFacility) world.openFacilityWindow(world.globalState.getCurrentFacility(), at);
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

void WorldWindowHost::itemMenu(Item* item, Item* parent, int origin, std::optional<SDL_Point> at) {
  world.popContextMenuForItem(item, parent, origin);
  if (!at) return;
  world.contextMenu.x = at->x;
  world.contextMenu.y = at->y;
}

void WorldWindowHost::openSkillWindow(int mode, int required, Person* person, SDL_Point at) {
  world.skillUI.show(&world.globalState, world.assets, at, mode, required, person);
}

void WorldWindowHost::relocationMenu(Person* person) { world.popContextFacilityList(person); }

void WorldWindowHost::openPreferences(Person* person, bool newGame, SDL_Point at) { world.openPreferences(person, at, newGame); }

void WorldWindowHost::showFacility(Facility* facility) {
  TRACE("WorldWindowHost::showFacility");
  // What the hand holds stays there (an item from the floor goes back to the garage first).
  world.setCurrentFacility(facility, false);
  if (world.camera && facility) World::centerFacilityCamera(world.camera, *facility);
}

std::string WorldWindowHost::tryResearch(Person* person, int skill, bool apply) {
  return world.tryResearch(person, skill, apply ? 1 : 0);
}

void WorldWindowHost::openFacilityWindow(Facility* facility, SDL_Point at) { world.openFacilityWindow(facility, at); }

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

void WorldWindowHost::deviceMenu(int menu, const SoftwareRow* row, const Object* type) {
  TRACE("WorldWindowHost::deviceMenu");
  if (menu == deviceMenuOverclock)
    world.popContextOverclock(row, type);
  else if (row)
    world.popContextCoin(*row);
  else
    world.popContextCoinMulti(type);
}

void WorldWindowHost::setSpeed(int index) { world.onButtonSpeed(index); }

void WorldWindowHost::showPerson(Person* person) {
  TRACE("WorldWindowHost::showPerson");
  world.closeScreens();
  world.showHiringFor({person}, world.camera ? world.camera->getMousePosition() : SDL_Point{0, 0});
}

void WorldWindowHost::showItem(Facility* facility, Item* wanted) {
  TRACE("WorldWindowHost::showItem");
  Camera* camera = world.camera;
  AssetManager* assets = world.assets;
  Item* item = nullptr;
  for (Item* floorItem : facility->items)
    if (floorItem == wanted) item = floorItem;
  if (!item || !item->type()) return;
  world.closeScreens();
  world.setCurrentFacility(facility, true);
  world.centerOnTile(item->posX, item->posY);
  bool asic = false;
  Item* worn = World::findWornOutItem(*item, world.globalState.datum, asic);
  const int subType = item->type()->subtype;
  const SDL_Point centre = camera ? SDL_Point{camera->renderWidth / 2, camera->renderHeight / 2} : SDL_Point{0, 0};
  if (item->type()->type == itHeap) {
    if (!worn) return;
    if (worn->isComponent()) {
      std::vector<Item*> path;
      if (!item->findDescendant(worn, path)) return;
      for (Item* step : path) {
        if (step->type() && step->type()->subtype == stPC) {
          world.openSoftwareScreen(step, item, centre);
          return;
        }
      }
      return;
    }
    if (assets) assets->playSoundPopContextMenu();
    world.popContextMenuForItem(worn, item, originFacility);
    return;
  }
  if ((subType == stPC || subType == stRack) && !asic && item->getPowered() != 0) {
    world.openSoftwareScreen(item, nullptr, centre);
    return;
  }
  if (assets) assets->playSoundPopContextMenu();
  world.popContextMenuForItem(item, nullptr, originFacility);
}

// --- the software screen ---

void World::openSoftwareScreen(Item* item, Item* parent, SDL_Point menuPosition) {
  TRACE("World::openSoftwareScreen");
  software.savedMenuX = menuPosition.x;
  software.savedMenuY = menuPosition.y;
  const SDL_Point pointer = camera ? camera->getMousePosition() : SDL_Point{0, 0};
  software.setItem(item, parent, assets, pointer);
}
