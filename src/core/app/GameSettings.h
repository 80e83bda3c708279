// The game settings the asset manager carries, copied from the settings tree at every configuration cycle.
#pragma once

class AssetManager;
class Storage;

void loadGameSettings(AssetManager* assets, Storage* settings);
