// The facility's background pass (outdoor ground, the tile under the pointer, the tile cursor and the held object's
// target) and the tile cursor's side pieces.
#include "objects/world/World.h"

#include <array>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "core/gfx/InterfaceHelpers.h"

namespace {

// Floor pictures of the outdoor ground, looked up once a pass by floor type.
class GroundPictures {
public:
  explicit GroundPictures(AssetManager* assets) : assets(assets) {}
  // Floor types 0 to 15 are looked up once per pass and kept in the array; any other type is
  // looked up on every call.
  AtlasImage* get(int floorType) {
    if (!assets) return nullptr;
    if (floorType < 0 || floorType >= kCached) return assets->getAtlasImage("pack.png", "tiles/" + Tile::getTileGfx(floorType));
    AtlasImage*& picture = cached[static_cast<size_t>(floorType)];
    if (!picture) picture = assets->getAtlasImage("pack.png", "tiles/" + Tile::getTileGfx(floorType));
    return picture;
  }

private:
  static constexpr int kCached = 16;
  AssetManager* assets;
  std::array<AtlasImage*, kCached> cached{};
};

// The side pieces' pictures: side 1 to 4, full and partial.
const char* cursorPieceName(int side, bool partial) {
  switch (side) {
    case cursorUp:
      return "cursor-up";
    case cursorDown:
      return "cursor-down";
    case cursorLeft:
      return partial ? "cursor-left-partial" : "cursor-left";
    case cursorRight:
      return partial ? "cursor-right-partial" : "cursor-right";
    default:
      return nullptr;
  }
}

}  // namespace

// Clears the tile cursor's position, the held object's position and the selection, then draws
// outdoor ground in view. The first tile, scanning column by column, whose shape contains the
// pointer decides the cursor. The cursor covers the footprint of the item that overrides it, or
// the held object's footprint, or otherwise just that tile. Returns the number of ground pictures
// drawn.
int World::drawFacilityBackground(Camera* view, float, Facility* facility, Item* held, SDL_Point pointer) {
  TRACE("World::drawFacilityBackground");
  if (!view || !facility) return 0;
  // Cleared first so that, when the pointer is over no tile or over a panel, the cursor stays
  // without a position for this frame.
  globalState.invalidateTileCursorPosition();
  manipulatedObject.invalidatePosition();
  facility->selection = ItemSelector{};
  const bool overPanel = shopWindow.pointerInPanel(globalState.shop.get()) || shopWindow.pointerInPanel(globalState.garage.get());
  const Object* heldType = held ? held->type() : nullptr;
  GroundPictures ground(assets);
  TileCursor& cursor = globalState.tileCursor;
  bool cursorSet = false;
  int ops = 0;
  const int sizeX = facility->getWidth(), sizeY = facility->getHeight();
  for (int x = 0; x < sizeX; x++) {
    for (int y = 0; y < sizeY; y++) {
      Tile* tile = facility->getTileAt(x, y);
      const SDL_Rect rect = getTargetRect(*view, x, y);
      // The ground of tiles outside the view is not drawn (the main pass culls the same way).
      if (!tile->indoor && !view->rectIsOutside(rect)) {
        AtlasImage* picture = ground.get(tile->floorType);
        if (picture && picture->texture) {
          SDL_Rect source{picture->x, picture->y, picture->w, picture->h};
          if (view->drawsPixels()) SDL_RenderCopy(view->renderer, picture->texture, &source, &rect);
          ops++;
        }
      }
      // A pointInTile result of 0 means the pointer is not on this tile. Only the first hit tile
      // is used, and none is used while the pointer is over the shop's or garage's panel.
      if (overPanel || cursorSet || pointInTile(pointer, rect) == 0) continue;
      cursorSet = true;
      facility->selection = tile->getItemToOverrideCursor(held);
      const Item* measured = nullptr;
      int orientation = 0;
      if (facility->selection.item) {
        measured = facility->selection.item;
        cursor.x = measured->posX;
        cursor.y = measured->posY;
        orientation = measured->ori;
      } else if (heldType) {
        measured = held;
        cursor.x = x;
        cursor.y = y;
        orientation = manipulatedObject.rotation;
      } else {
        cursor = TileCursor{x, y, 1, 1};
        continue;
      }
      const Object* type = measured->type();
      if (!type) continue;
      cursor.cols = type->getCols(orientation);
      cursor.rows = type->getRows(orientation);
      // The footprint fits only when its far corner tile exists. For example, a 3 x 2 footprint at
      // (8, 5) needs tile (10, 6). The held object's position records the pointer's tile, not the
      // cursor's corner.
      if (facility->getTileAt(cursor.x + cursor.cols - 1, cursor.y + cursor.rows - 1))
        manipulatedObject.setPosition(x, y);
      else
        globalState.invalidateTileCursorPosition();
    }
  }
  return ops;
}

// Runs for every tile and draws the pieces anchored there. For a 2 x 3 cursor at (2, 3): up at (2,
// 3); left at (3, 3); right at (2, 5). The down piece waits until the call for (4, 6) and draws on
// (3, 5). The partial left comes at (4, 3) and draws on (3, 3); the partial right comes at (2, 6)
// and draws on (2, 5).
int World::drawTileCursor(Camera* view, Facility*, int x, int y) {
  if (!view || !globalState.tileCursorHasPosition()) return 0;
  const TileCursor& c = globalState.tileCursor;
  int ops = 0;
  auto piece = [&](int tileX, int tileY, int side, bool partial) {
    ops += drawTileCursorSection(view, getTargetRect(*view, tileX, tileY), side, partial);
  };
  if (x == c.x && y == c.y) piece(x, y, cursorUp, false);
  if (x - c.cols == c.x && y - c.rows == c.y) piece(x - 1, y - 1, cursorDown, false);
  if (x - c.cols + 1 == c.x && y == c.y) piece(x, y, cursorLeft, false);
  if (x - c.cols == c.x && y == c.y) piece(x - 1, y, cursorLeft, true);
  if (x == c.x && y - c.rows + 1 == c.y) piece(x, y, cursorRight, false);
  if (x == c.x && y - c.rows == c.y) piece(x, y - 1, cursorRight, true);
  return ops;
}

// Only full pieces update the side's recorded picture. A partial piece still overwrites the
// destination, sized from the full piece's recorded source, so the see-through redraw puts the
// full picture there. Returns 1 whether or not anything is drawn.
int World::drawTileCursorSection(Camera* view, const SDL_Rect& rect, int side, bool partial) {
  const char* name = cursorPieceName(side, partial);
  if (!view || !name) return 0;
  AtlasImage* image = assets ? assets->getAtlasImage("pack.png", name) : nullptr;
  CursorSide& record = facilityFrame.cursorSides[side - 1];
  // Zoom is truncated to a whole number, and each offset below is in picture pixels times that
  // factor.
  const int z = static_cast<int>(view->zoom);
  if (!partial && image) {
    record.texture = image->texture;
    record.source = SDL_Rect{image->x, image->y, image->w, image->h};
  }
  const int w = record.source.w, h = record.source.h;
  int x = 0, y = 0;
  switch (side) {
    case cursorUp:
      // Centred on the tile: half the tile width, one zoom step right, minus half the scaled piece
      // width.
      x = rect.x + rect.w / 2 + z - (z * w) / 2;
      y = rect.y - 7 * z;
      break;
    case cursorDown:
      x = rect.x + rect.w / 2 + z - (z * w) / 2;
      y = rect.y + rect.h - 3 * z;
      break;
    case cursorLeft:
      x = rect.x - 10 * z;
      y = rect.y + 3 * z;
      break;
    default:
      x = rect.x + rect.w - 7 * z;
      y = rect.y + 3 * z;
      break;
  }
  record.destination = SDL_Rect{x, y, z * w, z * h};
  if (image && image->texture && view->drawsPixels()) {
    SDL_Rect source{image->x, image->y, image->w, image->h};
    SDL_RenderCopy(view->renderer, image->texture, &source, &record.destination);
  }
  return 1;
}
