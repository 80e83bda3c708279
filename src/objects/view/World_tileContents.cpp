// One floor item (or the held object) drawn for one of its tiles: which tile draws it, crop, light, see-through.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/items/Item.h"
#include "objects/view/ObjectDraw.h"

namespace {

// Tint for the held object, which is drawn when lit is false; a lit item starts from the tile's
// grey level instead.
constexpr SDL_Color kHeldColour{0, 255, 0, 255};
// Alpha of an item that hides the tile cursor, and of the job marks made while it is drawn.
constexpr Uint8 kSeeThroughItemAlpha = 80;
// Written into facilityFrame.seeThroughAlpha only for the one drawObject call that follows;
// drawTileContents puts it back to 255 afterwards.
constexpr int kSeeThroughMarkAlpha = 50;

}  // namespace

// Tests the item's drawn area against rect. It checks the type's background picture box first. For
// types whose height is based on subitems, it then checks each child's picture. It returns false
// for a null item or type, or for an orientation outside 0..3. Example: c=2, r=1, Z=1, origin
// (100,200), image.h 60, offset.y 10 gives d=50 and drawn {52, 174, 72, 50}.
bool World::itemInRect(const Camera& view, const Item* item, int orientation, const SDL_Rect& rect, SDL_Point origin) {
  TRACE("World::itemInRect");
  const Object* type = item ? item->type() : nullptr;
  if (!type || orientation < 0 || orientation > 3) return false;
  // The zoom is cut to an int, so a fractional zoom is treated as the whole number below it.
  const int Z = static_cast<int>(view.zoom);
  const ImageRef& image = type->gfx.background(orientation);
  if (image.hasPicture()) {
    const int c = type->getCols(orientation), r = type->getRows(orientation);
    // Height of the picture above the type's vertical offset, scaled by zoom; the box reaches that
    // far up from the footprint's lower corner.
    const int d = Z * (image.h - type->offset[orientation].y);
    const SDL_Rect drawn{origin.x - 24 * c * Z, (12 * c + 12 * r - 12) * Z + origin.y - d, 24 * Z * (c + r), d};
    if (SDL_HasIntersection(&drawn, &rect)) return true;
  }
  if (type->isHeightBasedOnSubitems()) {
    for (const Item* child : item->contents) {
      const Object* t = child->type();
      if (!t || !t->gfx.background(orientation).hasPicture()) continue;
      const ImageRef& picture = t->gfx.background(orientation);
      const ObjectPoint o = t->offset[orientation];
      // Each child sits by its own position: a unit of posY moves it 2 px right, a unit of posX
      // moves it 2 px left, each of posX and posY moves it 1 px down, and a unit of posH raises it
      // 2 px, all times the zoom.
      const SDL_Rect drawn{Z * (o.x + 2 * child->posY - 2 * child->posX - 24) + origin.x,
                           Z * (o.y + 12 - 2 * child->posH + child->posX + child->posY - picture.h) + origin.y, Z * picture.w,
                           Z * picture.h};
      if (SDL_HasIntersection(&drawn, &rect)) return true;
    }
  }
  return false;
}

// Draws one piece of the item for the tile at column c, row r of its footprint, cropped to that
// tile's strip, and returns drawObject's count. It returns 0 when nothing is drawn: a missing view
// or type, an orientation outside 0..3, or an inner tile.
int World::drawTileContents(Camera* view, Item* item, Tile* tile, int orientation, int c, int r, const SDL_Rect& rect, bool lit,
                            const std::vector<Person*>& persons) {
  TRACE("World::drawTileContents");
  const Object* type = item ? item->type() : nullptr;
  if (!view || !type || orientation < 0 || orientation > 3) return 0;
  const int cols = type->getCols(orientation), rows = type->getRows(orientation);
  const bool onWall = type->stacking == stackItOnWall;
  // Only tiles on the last column or last row draw a piece; wall items draw on every tile.
  // Example: a 2x2 item returns 0 for tile (0,0).
  if (c != cols - 1 && r != rows - 1 && !onWall) return 0;
  const int z = static_cast<int>(view->zoom);

  SDL_Color colour = kHeldColour;
  if (lit) {
    // Grey level from the tile's light byte, or full brightness when there is no tile.
    const Uint8 light = static_cast<Uint8>(tile ? 255 * tile->getLightAsByte() / 255 : 255);
    colour = SDL_Color{light, light, light, 255};
  }
  // Moves from this tile's rect back to the item's reference point. Example: c=1, r=0, z=1 gives
  // anchor (rect.x + 48, rect.y).
  const SDL_Point anchor{rect.x + (c - r + 1) * 24 * z, rect.y - (c + r - 1) * 12 * z};

  // An item standing between the viewer and the tile cursor turns see-through where it covers it.
  if (lit && globalState.tileCursorHasPosition()) {
    const int u = item->posX, v = item->posY;
    const TileCursor& cursor = globalState.tileCursor;
    const int tx = cursor.x, ty = cursor.y, tw = cursor.cols, th = cursor.rows;
    // Only a cursor at a smaller x whose y is before the item's far row end, or at a smaller y
    // whose x is before the far column end, goes on to the pixel test; other cursor positions keep
    // the item opaque.
    if ((tx < u && ty < v + rows) || (ty < v && tx < u + cols)) {
      // The cursor's screen box, placed from the anchor by the offset between the cursor's and the
      // item's grid positions, and sized by the cursor's cols plus rows.
      const SDL_Rect cursorRect{anchor.x + (u + ty - tw - tx - v) * 24 * z, anchor.y + ((tx + ty - u - v) * 12 - 12) * z,
                                (tw + th) * 24 * z, (tw + th) * 12 * z};
      if (itemInRect(*view, item, orientation, cursorRect, anchor)) {
        colour.a = kSeeThroughItemAlpha;
        // Marks drawn inside this drawObject call pick this alpha up; the value is reset to 255
        // once drawObject returns.
        facilityFrame.seeThroughAlpha = kSeeThroughMarkAlpha;
      }
    }
  }

  // Only the tile's column strip, everything above the tile's bottom edge.
  SDL_Rect crop{rect.x, 0, rect.w, rect.y + rect.h};
  bool lastRow = r == rows - 1, lastCol = c == cols - 1;
  // Wall items choose their edge from the orientation: an odd orientation counts as last row but
  // not last column, an even one as last column but not last row.
  if (onWall) {
    lastRow = orientation % 2 == 1;
    lastCol = !lastRow;
  }
  // Not the last row keeps the left half. Last row but not last column keeps the right half, whose
  // width w - w/2 takes the odd pixel. Only the corner tile keeps the full width. Example: w=97
  // gives a left half of 48 px and a right half of 49 px starting at x+48.
  if (!lastRow) {
    crop.w = rect.w / 2;
  } else if (!lastCol) {
    crop.x = rect.x + rect.w / 2;
    crop.w = rect.w - rect.w / 2;
  }

  InsidePerson inside;
  // A person is drawn inside only with the corner tile's piece, so it appears once per item.
  const bool withPerson = lastRow && lastCol && type->canDrawPersonInside() && !persons.empty() && persons.front();
  if (withPerson) inside = InsidePerson{persons.front(), rect};

  // The crop is set just around drawObject and cleared right after, so later draws on this camera
  // are not clipped to the tile.
  view->setCropRect(&crop);
  const int count = drawObject(view, item, anchor, orientation, colour, lit ? drawOnTile : drawHeldOnTile, withPerson ? &inside : nullptr);
  view->setCropRect(nullptr);
  facilityFrame.seeThroughAlpha = 255;
  return count;
}
