// The game screen's host verbs for its windows, the table row of the shop (still handled by the World) and
// opening the software screen for an item.
#include "objects/world/WorldWindows.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/view/ShopDraw.h"
#include "objects/world/World.h"

namespace {

// Dimming of the screen behind the shop.
enum DimAlpha : int { dimShop = 130 };

}  // namespace

void WorldWindowHost::openWindow(int window, SDL_Point at) {
  TRACE("WorldWindowHost::openWindow");
  (void)at;
  if (window == windowShop) world.onButtonShop();
  if (window == windowGarage) world.onButtonGarage();
  if (window == windowCoinMarket) world.onButtonCoinmarket();
  if (window == windowPause) world.onButtonSettings(true);
  if (window == windowBankruptcy) world.bankruptcyTimer = 1.0f;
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

void WorldWindowHost::itemMenuAt(Item* item, Item* parent, int origin, SDL_Point at) {
  world.popContextMenuForItem(item, parent, origin);
  world.contextMenu.x = at.x;
  world.contextMenu.y = at.y;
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

int WorldWindowHost::drawItem(Camera* camera, Item* item, const SDL_Rect& rect, int mode) {
  return world.drawItemInRect(camera, item, rect, mode);
}

void WorldWindowHost::setSpeed(int index) { world.onButtonSpeed(index); }

void WorldWindowHost::showPerson(Person* person) {
  TRACE("WorldWindowHost::showPerson");
  world.closeScreens();
  // Until the hiring window is built: what it would show, and where.
  HiringWindowStandIn& hiring = world.hiringWindow;
  hiring.visible = true;
  hiring.mode = 0;
  hiring.at = world.camera ? world.camera->getMousePosition() : SDL_Point{0, 0};
  hiring.shown.clear();
  hiring.shown.push_back(person);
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

// --- the software screen (its own row of the table) ---

void World::openSoftwareScreen(Item* item, Item* parent, SDL_Point menuPosition) {
  TRACE("World::openSoftwareScreen");
  software.savedMenuX = menuPosition.x;
  software.savedMenuY = menuPosition.y;
  const SDL_Point pointer = camera ? camera->getMousePosition() : SDL_Point{0, 0};
  software.setItem(item, parent, assets, pointer);
}
