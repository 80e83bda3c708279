// The red count badge drawn beside icons (phone alerts, the shop's "Recent items" tab).
#pragma once

class AssetManager;
class Camera;

// Draws the badge ("phone/pillRed" of "pack.png") with the number centred on it in "twentyone0", its
// top-left corner at (x, y); returns the render operations (0 without the picture).
int drawPill(int x, int y, Camera& camera, AssetManager* assets, int number);
