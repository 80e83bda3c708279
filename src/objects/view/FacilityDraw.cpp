// The walls and the floor of one indoor tile: which wall pieces stand, how high, and how the floor is coloured.
#include "objects/view/FacilityDraw.h"

#include "core/RectColor.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"

namespace {

// Floor type 14 is the look of floor type 6 under an item.
constexpr int kFloorCarpet = 6;
constexpr int kFloorCarpetUnderItem = 14;

// Where the placeholder picture of a set of joined neighbours sits, in zoom-1 pixels.
int placeholderOffsetX(int bits) {
  // Bits 1 and 2 mark joined neighbours at (+1,0) and (0,-1). Both set (low 6 or 7) gives 0, one
  // of them (2 to 5) gives 4, and neither gives 7. For example, bits 5 has low 5, so the offset is
  // 4.
  int low = bits & 7;
  return low >= 6 ? 0 : low >= 2 ? 4 : 7;
}
// Bits 2 and 3 mark joined neighbours at (0,-1) and (-1,0). Both set (12 and up) gives 0, one of
// them (4 to 11) gives 1, and neither gives 3.
int placeholderOffsetY(int bits) { return bits >= 12 ? 0 : bits >= 4 ? 1 : 3; }

// The neighbours whose slot-0 item joins a placeholder outline, bit k for the k-th offset.
constexpr int kNeighbourOffsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

// Without a camera, zoom is 1; without assets, baseRoom stays null and every draw through it
// returns 0.
FacilityDraw::FacilityDraw(Facility* facility, AssetManager* assets, Camera* camera, const DisplayLayers& layers)
    : layers(layers),
      facility(facility),
      camera(camera),
      zoom(camera ? static_cast<int32_t>(camera->zoom) : 1),
      baseRoom(assets ? assets->getAtlasImage("pack.png", "BaseRoom") : nullptr),
      assets(assets) {}

// A position outside the facility has no tile and counts as not indoor.
bool FacilityDraw::isIndoorAt(int x, int y) const {
  const Tile* tile = facility->getTileAt(x, y);
  return tile && tile->indoor;
}

// Pictures load on first request and are cached per floor type; types outside 0 to kFloorTypes-1
// all go through the single otherFloor slot, which is filled by the first such request.
AtlasImage* FacilityDraw::floorPicture(int floorType) {
  if (!assets) return nullptr;
  if (floorType < 0 || floorType >= kFloorTypes) {
    if (!otherFloor) otherFloor = assets->getAtlasImage("pack.png", "tiles/" + Tile::getTileGfx(floorType));
    return otherFloor;
  }
  AtlasImage*& picture = floorPictures[static_cast<size_t>(floorType)];
  if (!picture) picture = assets->getAtlasImage("pack.png", "tiles/" + Tile::getTileGfx(floorType));
  return picture;
}

AtlasImage* FacilityDraw::placeholder(int bits) {
  if (!assets) return nullptr;
  // The cache is indexed by the low four bits, while the picture name uses the full value.
  AtlasImage*& picture = placeholders[static_cast<size_t>(bits & 15)];
  if (!picture) picture = assets->getAtlasImage("pack.png", "tiles/object" + std::to_string(bits));
  return picture;
}

// Returns 1 when the piece counts as drawn, even when drawsPixels() is false; only a missing
// texture or camera gives 0. The source keeps zoom-1 size and the destination scales it, so a
// 24-wide piece of height 15 becomes 48 by 30 at zoom 2.
int FacilityDraw::copyPieceSized(int piece, int x, int y, int h) {
  if (!baseRoom || !baseRoom->texture || !camera) return 0;
  const WallPiece& p = kWallPieceTable[piece];
  SDL_Rect source{baseRoom->x + p.x, baseRoom->y + p.y, p.w, h};
  SDL_Rect destination{x, y, p.w * zoom, h * zoom};
  if (camera->drawsPixels()) SDL_RenderCopy(camera->renderer, baseRoom->texture, &source, &destination);
  return 1;
}

int FacilityDraw::copyPiece(int piece, int x, int y) { return copyPieceSized(piece, x, y, kWallPieceTable[piece].h); }

// Stretches the whole image into rect, whatever its own size.
int FacilityDraw::copyInto(AtlasImage* image, const SDL_Rect& rect) {
  if (!image || !image->texture || !camera) return 0;
  SDL_Rect source{image->x, image->y, image->w, image->h};
  if (camera->drawsPixels()) SDL_RenderCopy(camera->renderer, image->texture, &source, &rect);
  return 1;
}

// Steps diagonally up and left. The first i whose tile (x-i, y-i) is indoor becomes tilesAbove; an
// indoor tile next to that diagonal gives kTilesAboveLow instead, and either result ends the loop.
// For example, with (x-1, y-1) outdoor and (x-2, y-1) indoor, tilesAbove is set at i=1.
void FacilityDraw::computeTiles(int x, int y) {
  leftWallDrawn = false;
  rightWallDrawn = false;
  tilesAbove = 0;
  for (int i = 1; i <= kTilesAboveReach && tilesAbove == 0; i++) {
    if (isIndoorAt(x - i, y - i))
      tilesAbove = i;
    else if (isIndoorAt(x - i - 1, y - i) || isIndoorAt(x - i, y - i - 1))
      tilesAbove = kTilesAboveLow;
  }
  // A nonzero walls layer forces low walls even where nothing indoor lies above.
  if (layers.get(layerWalls) != 0 && tilesAbove == 0) tilesAbove = kTilesAboveLow;
}

int FacilityDraw::drawWithoutTilesAbove(int x, int y, Tile* tile, const SDL_Rect& rect) {
  const int z = zoom;
  int count = 0;
  const bool backLeft = tile->walls[0] == 1, backRight = tile->walls[1] == 1;
  if (backLeft && backRight) {
    count += copyPiece(pieceFullCorner, rect.x, rect.y - 148 * z);
    leftWallDrawn = rightWallDrawn = true;
  } else if (backLeft) {
    count += copyPiece(pieceFullBackLeft, rect.x, rect.y - 148 * z);
    leftWallDrawn = true;
  } else if (backRight) {
    count += copyPiece(pieceFullBackRight, rect.x + 24 * z, rect.y - 148 * z);
    rightWallDrawn = true;
  }
  // End pieces stand only beside a back wall drawn just above, and only where the diagonal
  // neighbour is not indoor.
  if (leftWallDrawn && tile->walls[3] == 1 && !isIndoorAt(x + 1, y - 1))
    count += copyPiece(pieceFullLeftEnd, rect.x - 14 * z, rect.y - 136 * z);
  if (rightWallDrawn && tile->walls[2] == 1 && !isIndoorAt(x - 1, y + 1))
    count += copyPiece(pieceFullRightEnd, rect.x + 48 * z, rect.y - 136 * z);
  return count;
}

int FacilityDraw::drawWithTilesAbove(int x, int y, Tile* tile, const SDL_Rect& rect) {
  const int z = zoom;
  const bool near = tilesAbove == 1;
  // Directly below an indoor tile (tilesAbove 1), the wall is 15 pixels high and lifted 4;
  // otherwise it is 18 pixels high and lifted 7, both at zoom 1.
  const int height = near ? 15 : 18;
  const int lift = near ? 4 * z : 7 * z;
  int count = 0;
  if (tile->walls[0] == 1) {
    count += copyPieceSized(near ? pieceLowBackLeftNear : pieceLowBackLeft, rect.x, rect.y - lift, height);
    if (tile->walls[3] == 1) count += copyPiece(pieceLowLeftEnd, rect.x - 14 * z, rect.y + 5 * z);
  }
  if (tile->walls[1] == 1) {
    count += copyPieceSized(near ? pieceLowBackRightNear : pieceLowBackRight, rect.x + 24 * z, rect.y - lift, height);
    if (tile->walls[2] == 1 && !isIndoorAt(x - 1, y + 1)) count += copyPiece(pieceLowRightEnd, rect.x + 48 * z, rect.y + 5 * z);
  }
  return count;
}

int FacilityDraw::drawWallsAndFloor(int x, int y, Tile* tile, const SDL_Rect& rect) {
  TRACE("FacilityDraw::drawWallsAndFloor");
  if (!tile || !camera) return 0;
  const int z = zoom;
  SDL_Texture* room = baseRoom ? baseRoom->texture : nullptr;
  // Resets the shared room texture to untinted before any wall piece is drawn.
  if (room) SDL_SetTextureColorMod(room, 255, 255, 255);
  computeTiles(x, y);
  int count = tilesAbove != 0 ? drawWithTilesAbove(x, y, tile, rect) : drawWithoutTilesAbove(x, y, tile, rect);
  if (tile->walls[3] == 1) count += copyPiece(pieceFootFrontLeft, rect.x, rect.y + 12 * z);
  if (tile->walls[2] == 1) count += copyPiece(pieceFootFrontRight, rect.x + 24 * z, rect.y + 12 * z);
  if (room) SDL_SetTextureColorMod(room, 255, 255, 255);
  const Uint8 light = static_cast<Uint8>(tile->getLightAsByte());
  // Walls are still counted when rendering is suppressed, but the floor and placeholder are
  // skipped.
  if (camera->suppressRendering) return count;

  int floorType = tile->floorType;
  // Writes back into the tile, while the local floorType keeps 14 for this draw.
  if (floorType == kFloorCarpetUnderItem)
    tile->floorType = kFloorCarpet;  // a stored 14 is the carpet; 14 is only its look under an item
  else if (floorType == kFloorCarpet && tile->items[slotFloor])
    floorType = kFloorCarpetUnderItem;

  // A nonzero overlayOverride wins over the floor-colouring layer setting.
  const int32_t kind = layers.overlayOverride != 0 ? layers.overlayOverride : layers.get(layerFloorColouring);
  AtlasImage* floor = nullptr;
  SDL_Color colour{255, 255, 255, 255};
  switch (kind) {
    case floorLit:
      floor = floorPicture(floorType);
      colour = SDL_Color{light, light, light, 255};
      break;
    case floorTemperature:
      getTemperatureColor(tile->getTemperature(climate, true), colour);
      break;
    case floorDust:
      getNoiseColor(facility->getTileDust(x, y), colour);
      break;
    case floorNoise:
      getNoiseColor(tile->getNoise(), colour);
      break;
    default:
      break;
  }
  // Kinds numbered from floorTemperature through floorNoise draw the plain tile picture tinted
  // with the computed colour instead of the floor picture.
  if (kind >= floorTemperature && kind <= floorNoise) {
    if (!plainTile && assets) plainTile = assets->getAtlasImage("pack.png", "tiles/tile");
    floor = plainTile;
  }
  if (floor && floor->texture) {
    SDL_SetTextureColorMod(floor->texture, colour.r, colour.g, colour.b);
    count += copyInto(floor, rect);
    // Restores white so that the tint does not carry over to later draws of the same shared
    // texture.
    SDL_SetTextureColorMod(floor->texture, 255, 255, 255);
  }

  Item* standing = tile->items[slotFloor];
  if (layers.get(layerObjects) == 1 && standing) {
    int bits = 0;
    // Sets a bit for each neighbour holding the same item pointer. For example, an item that also
    // covers (x+1, y) sets bit 1, so bits is 2, the X offset is 4 and the Y offset is 3.
    for (int k = 0; k < 4; k++) {
      const Tile* next = facility->getTileAt(x + kNeighbourOffsets[k][0], y + kNeighbourOffsets[k][1]);
      if (next && next->items[slotFloor] == standing) bits |= 1 << k;
    }
    AtlasImage* picture = placeholder(bits);
    if (picture && picture->texture) {
      SDL_Rect target{rect.x + placeholderOffsetX(bits) * z, rect.y + placeholderOffsetY(bits) * z, z * picture->w, z * picture->h};
      count += copyInto(picture, target);
    }
  }
  return count;
}
