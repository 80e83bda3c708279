// The drifting tiled background of full-screen pages.
#pragma once

#include <string>

class AssetManager;
class Camera;

// Fills the camera's render area with copies of the image, shifted by a process-wide offset that grows by
// 70 x dt pixels a call and wraps at the image width - 1; the number of copies.
int drawTiles(Camera* camera, AssetManager* assets, float dt, const std::string& image);
// Back to no drift (screenshots start from a known frame).
void resetTilesOffset();
