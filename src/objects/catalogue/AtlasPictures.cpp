// Turns atlas region records into the catalogue's ImageRef, and the registry's start from the asset manager.
#include "objects/catalogue/AtlasPictures.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/ImageManager.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace {

// A region that was not found still comes back with its page and region names and a zero
// rectangle, so hasPicture() is false while isNamed() stays true.
ImageRef toImageRef(const AtlasImage* region, const std::string& page, const std::string& name) {
  ImageRef image;
  image.page = page;
  image.region = name;
  if (!region) return image;
  image.texture = region->texture;
  image.x = region->x;
  image.y = region->y;
  image.w = region->w;
  image.h = region->h;
  return image;
}

}  // namespace

// The lambda holds the asset manager by reference, so the manager must outlive every copy of the
// returned lookup.
PictureLookup atlasPictures(AssetManager& assets) {
  return [&assets](const std::string& page, const std::string& name) {
    return toImageRef(assets.getAtlasImage(page, name), page, name);
  };
}

PictureLookup atlasPictures(ImageManager& atlases) {
  return [&atlases](const std::string& page, const std::string& name) {
    // A missing page and a missing region both go through toImageRef with null, giving the same
    // named but empty picture.
    auto p = atlases.pages.find(page);
    if (p == atlases.pages.end()) return toImageRef(nullptr, page, name);
    auto r = p->second.find(name);
    return toImageRef(r == p->second.end() ? nullptr : &r->second, page, name);
  };
}

void ObjectRegistry::init(AssetManager& assets) {
  TRACE("ObjectRegistry::init");
  init(atlasPictures(assets));
}
