// The drifting tiled background of full-screen pages and the game view.
#pragma once

#include <string>

class AssetManager;
class Camera;

// Pixels per second the background drifts.
constexpr float kTilesDriftPerSecond = 70.0f;
// The offset the game view's background "menu2.png" is held at: that picture does not drift.
constexpr float kFixedTilesOffset = 50.0f;

// Fills the camera's render area with copies of the image at its own size. One process-wide offset grows
// by 70 x dt pixels a call and wraps at the image width - 1; columns start at minus the offset, rows at
// h x offset / w - w, so the pattern drifts diagonally. Returns the number of copies.
int drawTiles(Camera* camera, AssetManager* assets, float dt, const std::string& image);
// Back to no drift (screenshots start from a known frame).
void resetTilesOffset();
// The offset the next call starts from.
float tilesOffset();
