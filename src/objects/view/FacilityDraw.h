// The walls and the floor of the facility's indoor tiles: full or low walls, wall feet, the lit or coloured floor and object placeholders.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "objects/view/ViewState.h"

class AssetManager;
class Camera;
class Facility;
class Tile;
struct AtlasImage;

// One wall piece of the "BaseRoom" picture: its source rectangle at zoom 1, offsets from the region's corner.
struct WallPiece {
  int x;
  int y;
  int w;
  int h;
};

// The pieces of "BaseRoom", one row a piece.
enum WallPieceKind : int {
  pieceFullBackLeft,
  pieceFullBackRight,
  pieceFullCorner,
  pieceFullLeftEnd,
  pieceFullRightEnd,
  pieceLowBackLeft,
  pieceLowBackLeftNear,  // tilesAbove 1
  pieceLowBackRight,
  pieceLowBackRightNear,  // tilesAbove 1
  pieceLowLeftEnd,
  pieceLowRightEnd,
  pieceFootFrontLeft,
  pieceFootFrontRight,
  kWallPieces
};

inline constexpr WallPiece kWallPieceTable[kWallPieces] = {
    {14, 12, 24, 159},   // full back-left wall
    {86, 12, 24, 159},   // full back-right wall
    {38, 0, 48, 159},    // full corner (both back walls)
    {0, 24, 14, 176},    // full left end
    {110, 24, 14, 176},  // full right end
    {56, 193, 24, 18},   // low back-left wall
    {62, 193, 24, 15},   // low back-left wall, indoor tile straight behind
    {45, 159, 24, 18},   // low back-right wall
    {39, 159, 24, 15},   // low back-right wall, indoor tile straight behind
    {39, 177, 14, 34},   // low left end
    {72, 159, 14, 34},   // low right end
    {12, 171, 24, 40},   // front-left wall foot
    {88, 171, 24, 40},   // front-right wall foot
};

// Display layer groups the facility view reads.
enum FacilityLayerGroup : int32_t { layerFloorColouring = 11, layerObjects = 12, layerPeople = 13, layerWalls = 14 };

// Floor colouring kinds of the floor layer.
enum FloorColouring : int32_t { floorLit = 0, floorTemperature = 1, floorDust = 2, floorNoise = 3 };

// "tilesAbove" when an indoor tile lies diagonally behind, or the walls layer asks for low walls.
constexpr int32_t kTilesAboveLow = 10;
// How far straight back the wall test looks for an indoor tile.
constexpr int kTilesAboveReach = 5;

// Made once per facility drawing; the pictures it uses are looked up once and kept for the frame.
class FacilityDraw {
public:
  FacilityDraw(Facility* facility, AssetManager* assets, Camera* camera, const DisplayLayers& layers);

  // The walls, wall feet, floor and placeholder of an indoor tile; returns the copies made.
  int drawWallsAndFloor(int x, int y, Tile* tile, const SDL_Rect& rect);
  void computeTiles(int x, int y);
  int drawWithTilesAbove(int x, int y, Tile* tile, const SDL_Rect& rect);
  int drawWithoutTilesAbove(int x, int y, Tile* tile, const SDL_Rect& rect);

  const DisplayLayers& layers;
  Facility* facility;  // not owned
  Camera* camera;      // not owned
  int32_t zoom;
  AtlasImage* baseRoom;  // not owned; the asset manager's record
  AssetManager* assets;  // not owned
  bool leftWallDrawn = false;
  bool rightWallDrawn = false;
  int32_t tilesAbove = 0;
  // The climate of the company's region, for the temperature colouring (the default region's until set).
  double climate = 0.5;

private:
  // Copies one piece of baseRoom to (x, y) at the zoom; 1 when copied.
  int copyPiece(int piece, int x, int y);
  int copyPieceSized(int piece, int x, int y, int h);
  // Copies a picture into the rectangle; 1 when copied.
  int copyInto(AtlasImage* image, const SDL_Rect& rect);
  bool isIndoorAt(int x, int y) const;
  AtlasImage* floorPicture(int floorType);
  AtlasImage* placeholder(int bits);

  static constexpr int kFloorTypes = 16;
  std::array<AtlasImage*, kFloorTypes> floorPictures{};
  AtlasImage* otherFloor = nullptr;
  AtlasImage* plainTile = nullptr;
  std::array<AtlasImage*, 16> placeholders{};
};
