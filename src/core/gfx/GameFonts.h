// The game's fonts and named text styles, loaded by the program and by anything that draws its screens.
#pragma once

class AssetManager;
class Camera;

// Loads every font at the asset manager's font scale and registers every text style drawn through the camera.
void loadGameFonts(AssetManager* assets, Camera* camera);
// The same, but the fonts are completed as they are first used (AssetManager::deferFont): the program
// registers them before its first menu frame and starts the fonts that frame did not need right after it
// (AssetManager::startDeferredFonts).
void registerGameFonts(AssetManager* assets, Camera* camera);
// Starts building the fonts the first menu frame draws with, ahead of need (the start-up does this while
// the atlas page decodes).
void prepareGameFonts(AssetManager* assets);
