// The game's fonts and named text styles, loaded by the program and by anything that draws its screens.
#pragma once

class AssetManager;
class Camera;

// Loads every font at the asset manager's font scale and registers every text style drawn through the camera.
void loadGameFonts(AssetManager* assets, Camera* camera);
// Starts building the fonts ahead of need (the start-up does this while the atlas page decodes).
void prepareGameFonts(AssetManager* assets);
