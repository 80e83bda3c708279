// The facility pass: every visible tile back to front with its walls, floor, cursor, items, people and the held object.
#include "objects/world/World.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/view/FacilityDraw.h"
#include "objects/view/HeldObjectDrawGuard.h"

namespace {

// Tiles this far below the view's top edge (at zoom 1) may still reach into it with their walls and items.
constexpr float kCullingMargin = 200.0f;
// A person in the working pose is drawn by the object it works at.
constexpr int kSittingPose = 3;
// The unplaceable held object follows the pointer in red, drawn in the pointer mode of the object drawing.
constexpr SDL_Color kRefusedColour{255, 0, 0, 255};
constexpr int kPointerDrawMode = 2;
// The cursor's sides are drawn again this see-through over the objects in front of them.
constexpr Uint8 kCursorSeeThroughAlpha = 96;
// The information mark sits this far right of and below the pointer.
constexpr int kInfoMarkOffset = 30;

// Half-open ranges: a cursor at (3, 4) with 2 columns and 1 row covers columns 3 and 4 of row 4
// only.
bool insideCursor(const TileCursor& cursor, int column, int row) {
  return column >= cursor.x && column < cursor.x + cursor.cols && row >= cursor.y && row < cursor.y + cursor.rows;
}

}  // namespace

// Reads the pointer and buttons from the camera, then runs the full pass with them.
int World::drawFacility(Camera* view, float dt, Facility* facility) {
  if (!view || !facility) return 0;
  Uint32 buttons = 0;
  SDL_Point pointer = view->getMousePosition(&buttons);
  return drawFacility(view, dt, facility, pointer, buttons);
}

// For each job of the given type, finds the chain of items from the floor item at the job's tile
// down to the job's item. It marks the first case frame along that chain, nearest the floor, with
// the job's item. A later job under the same frame replaces the earlier mark. x = -1 stays until
// the item's picture is drawn this frame.
void World::markInstallJobs(Facility* facility, int jobType) {
  TRACE("World::markInstallJobs");
  if (!facility) return;
  std::vector<Item*> path;
  for (Job* job : facility->jobs.jobsOfType(jobType)) {
    const Tile* tile = facility->getTileAt(job->location.x, job->location.y);
    if (!tile || !tile->items[slotFloor] || !job->item) continue;
    path.clear();
    if (!tile->items[slotFloor]->findDescendant(job->item, path)) continue;
    // path holds the ancestors nearest first; the chain runs from the floor item down to the order's item.
    std::reverse(path.begin(), path.end());
    path.push_back(job->item);
    for (Item* link : path) {
      const Object* type = link->type();
      if (type && type->type == itCaseFrame) {
        facilityFrame.jobMarks[link] = JobMark{SDL_Rect{-1, 0, 0, 0}, 255, job->item};
        break;
      }
    }
  }
}

// Order matters: it resets the per-frame state, marks install jobs, places persons, moves the
// camera, then runs the background pass, which sets the tile cursor and selection read below. It
// then draws tiles column by column, then the cursor edges past the grid, the refused held object,
// the see-through cursor sides and, last, the overlays on top.
int World::drawFacility(Camera* view, float dt, Facility* facility, SDL_Point pointer, Uint32 buttons) {
  TRACE("World::drawFacility");
  if (!view || !facility) return 0;
  FacilityFrame& frame = facilityFrame;
  // These resets must come before markInstallJobs, which fills jobMarks again.
  frame.seeThroughAlpha = 255;
  frame.jobMarks.clear();
  frame.overlayQueue.clear();
  frame.layerNumbers.clear();
  markInstallJobs(facility, jobInstallWinOS);
  markInstallJobs(facility, jobInstallLinux);

  std::multimap<GridLocation, Person*> tilePersons;
  markPersonTiles(tilePersons, facility, dt);
  globalState.personsUnderCursor.clear();
  SDL_Point edge{0, 0};
  // Without an edge hit the scroll direction is zero, so the camera only keeps its own motion.
  if (!view->isNearEdge(pointer, buttons, edge)) edge = SDL_Point{0, 0};
  updateFacilityCamera(*view, dt, *facility, assets ? assets->edgeScroll : 0, edge);

  Item* held = manipulatedObject.get();
  const Object* heldType = held ? held->type() : nullptr;
  const int rotation = manipulatedObject.rotation;
  int ops = drawFacilityBackground(view, dt, facility, held, pointer);
  PlacementCheck check;
  if (held) check = canPlaceObject(facility, manipulatedObject.getSelector(), manipulatedObject.tileX, manipulatedObject.tileY);

  FacilityDraw walls(facility, assets, view, displayLayers);
  walls.climate = globalState.scenario.region.climate;
  // 0 is the shown value of the objects and people groups; any other choice hides them or draws
  // them otherwise.
  const bool showObjects = displayLayers.get(layerObjects) == 0;
  const bool showPeople = displayLayers.get(layerPeople) == 0;
  // Scaled by zoom: at zoom 2 a tile up to 400 pixels below the top edge is still drawn, since its
  // rectangle is stretched that far upward for the test.
  const int margin = static_cast<int>(kCullingMargin * view->zoom);
  const TileCursor& cursor = globalState.tileCursor;
  bool infoMark = false;
  std::vector<Person*> persons;
  const int sizeX = facility->getWidth(), sizeY = facility->getHeight();
  for (int x = 0; x < sizeX; x++) {
    for (int y = 0; y < sizeY; y++) {
      const SDL_Rect rect = getTargetRect(*view, x, y);
      if (view->rectIsOutside(SDL_Rect{rect.x, rect.y - margin, rect.w, rect.h + margin})) continue;
      Tile* tile = facility->getTileAt(x, y);
      // Outdoor ground was already drawn by the background pass; only indoor tiles get walls,
      // floor and numbers.
      if (tile->indoor) {
        ops += walls.drawWallsAndFloor(x, y, tile, rect);
        addLayerNumber(facility, tile, rect, x, y);
      }
      // Drawing the cursor pieces per tile lets later tiles' walls and items cover them; the
      // see-through redraw below shows them again.
      ops += drawTileCursor(view, facility, x, y);

      persons.clear();
      auto [first, last] = tilePersons.equal_range(GridLocation{x, y});
      for (auto it = first; it != last; ++it) persons.push_back(it->second);

      // Slots run from slotWallOdd down to slotFloor, so the floor item is drawn last. The held
      // item is skipped here and drawn at its target instead.
      for (int slot = slotWallOdd; slot >= slotFloor; slot--) {
        Item* item = tile->items[slot];
        if (!item || !item->type() || item == held) continue;
        HeldObjectDrawGuard guard(manipulatedObject, check, item, globalState.isTileCursorAt(item->posX, item->posY));
        if (showObjects) ops += drawTileContents(view, item, tile, item->ori, x - item->posX, y - item->posY, rect, true, persons);
      }

      // A negative count becomes its magnitude and any other becomes 0, then each person here adds
      // 1. For example, -2 with three persons ends at 5, and 4 with three persons ends at 3.
      tile->personCount = static_cast<int16_t>(tile->personCount < 0 ? -tile->personCount : 0);
      for (Person* person : persons) {
        tile->personCount++;
        // Persons in the sitting pose are left to the object they work at.
        if (showPeople && person->sprite && person->sprite->animation != kSittingPose)
          ops += drawPerson(view, facility, person, rect, 0, tile->indoor);
        if (globalState.tileCursorHasPosition()) {
          // Both the floor and the ceiling of the position are tested, so a person at (2.5, 3.0)
          // counts when tile (2, 3) or tile (3, 3) is under the cursor.
          const bool under = insideCursor(cursor, static_cast<int>(person->x), static_cast<int>(person->y)) ||
                             insideCursor(cursor, static_cast<int>(std::ceil(person->x)), static_cast<int>(std::ceil(person->y)));
          if (under) globalState.personsUnderCursor.add(globalState, person);
        }
      }

      // An allowed placement with no target is previewed tile by tile inside the held object's
      // footprint, at height 0. Its real height is restored straight after.
      if (check.allowed && !check.target && heldType) {
        const int dx = x - manipulatedObject.tileX, dy = y - manipulatedObject.tileY;
        if (dx >= 0 && dy >= 0 && dx < heldType->getCols(rotation) && dy < heldType->getRows(rotation)) {
          const int16_t height = held->posH;
          held->posH = 0;
          ops += drawTileContents(view, held, tile, rotation, dx, dy, rect, false, persons);
          held->posH = height;
          // The information mark shows only while an indoor floor type below floorFirstOutdoor is
          // held over an indoor tile.
          if (heldType->subtype == stFloorTile && heldType->capacity < floorFirstOutdoor && tile->indoor) infoMark = true;
        }
      }
    }
  }

  // Pieces anchored one past the last row or column (the down piece and the partial sides) never
  // meet a tile of the loop, so these calls reach them. x runs to sizeX to include the far corner.
  for (int i = 0; i <= sizeX; i++) ops += drawTileCursor(view, facility, i, sizeY);
  for (int i = 0; i < sizeY; i++) ops += drawTileCursor(view, facility, sizeX, i);

  Shop* shop = globalState.shop.get();
  // A held object that cannot go here follows the pointer in red, except while the shop is open.
  if (held && !check.allowed && !(shop && shop->isVisible())) {
    const int16_t height = held->posH;
    held->posH = 0;
    ops += drawObject(view, held, pointer, rotation, kRefusedColour, kPointerDrawMode, nullptr);
    held->posH = height;
  }

  if (globalState.tileCursorHasPosition()) {
    // Redraws each side piece recorded this pass over everything in front of it, with the
    // see-through alpha. The alpha is set back to 255 afterwards because the texture is an atlas
    // shared with other pictures. A side is counted even when no pixels are drawn.
    for (const CursorSide& side : frame.cursorSides) {
      if (!side.texture) continue;
      ops++;
      if (!view->drawsPixels()) continue;
      SDL_SetTextureAlphaMod(side.texture, kCursorSeeThroughAlpha);
      SDL_SetTextureColorMod(side.texture, 255, 255, 255);
      SDL_RenderCopy(view->renderer, side.texture, &side.source, &side.destination);
      SDL_SetTextureAlphaMod(side.texture, 255);
    }
  }

  // Drawn after every tile so that progress icons, queued person overlays, numbers and the
  // information mark sit above all the tile contents.
  ops += drawFacilityProgressIcons(view);
  if (showPeople) ops += drawOverlayQueue(view);
  ops += drawLayerNumbers(view);
  if (infoMark && assets) {
    AtlasImage* mark = assets->getAtlasImage("build.png", "mouse-inf");
    if (mark && mark->texture) {
      SDL_Rect source{mark->x, mark->y, mark->w, mark->h};
      SDL_Rect destination{pointer.x + kInfoMarkOffset, pointer.y + kInfoMarkOffset, mark->w, mark->h};
      if (view->renderCropped(mark->texture, &source, &destination)) ops++;
    }
  }
  return ops;
}
