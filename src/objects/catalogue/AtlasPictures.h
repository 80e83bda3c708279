// Picture lookups backed by the atlas pages: the asset manager's (with textures) or a bare atlas index.
#pragma once

#include "objects/catalogue/PictureLookup.h"

class AssetManager;
class ImageManager;

// Regions with their page textures, as the running game draws them.
PictureLookup atlasPictures(AssetManager& assets);
// Regions with their rectangles but no textures (tools, tests, benchmarks).
PictureLookup atlasPictures(ImageManager& atlases);
