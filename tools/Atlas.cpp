// Shelf packing of atlas pictures, the .atlas description writer and PNG output through SDL_image.
#include "Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

static uint64_t hashImage(const Image& img) {
  // A byte-wise xor-and-multiply hash over every pixel byte; width and height are folded into the
  // seed, so the same bytes in differently shaped images hash apart.
  uint64_t h = 1469598103934665603ull ^ (static_cast<uint64_t>(img.w) << 32) ^ static_cast<uint64_t>(img.h);
  for (uint8_t b : img.px) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

int AtlasBuilder::intern(const Image& img) {
  uint64_t h = hashImage(img);
  // Equal hashes are only candidates; the full image comparison decides, so a hash collision
  // cannot merge two different pictures.
  auto range = byHash.equal_range(h);
  for (auto it = range.first; it != range.second; ++it)
    if (images[it->second] == img) return it->second;
  // Identical pictures share one image id and are packed onto the page only once.
  images.push_back(img);
  int id = static_cast<int>(images.size()) - 1;
  byHash.emplace(h, id);
  return id;
}

void AtlasBuilder::add(const std::string& name, const Image& img) {
  put(Region{name, intern(img), 0, 0, img.w, img.h});
}

void AtlasBuilder::addTrimmed(const std::string& name, const Image& full) {
  Box b = opaqueBounds(full);
  Region r;
  r.name = name;
  r.origW = full.w;
  r.origH = full.h;
  // A fully transparent picture has an empty opaque box and becomes a 1 x 1 blank image with zero
  // offsets.
  if (b.w == 0) {
    r.image = intern(Image(1, 1));
  } else {
    r.image = intern(crop(full, b.x, b.y, b.w, b.h));
    r.offsetX = b.x;
    // The offset is counted from the bottom-left. Example: a 96-high frame whose opaque box starts
    // at row 10 and is 80 tall gives offsetY = 96 - 90 = 6.
    r.offsetY = full.h - (b.y + b.h);
  }
  put(r);
}

void AtlasBuilder::alias(const std::string& name, const std::string& existing) {
  // Copies the whole region, image id and trim included; at() throws std::out_of_range when the
  // existing name is unknown.
  Region r = regions.at(index.at(existing));
  r.name = name;
  put(r);
}

AtlasBuilder::View AtlasBuilder::find(const std::string& name) const {
  auto it = index.find(name);
  if (it == index.end()) return {};
  const Region& r = regions[it->second];
  return View{&images[r.image], r.offsetX, r.offsetY, r.origW, r.origH};
}

void AtlasBuilder::put(const Region& r) {
  auto it = index.find(r.name);
  if (it != index.end()) {
    regions[it->second] = r;
    return;
  }
  index[r.name] = regions.size();
  regions.push_back(r);
}

bool AtlasBuilder::write(const std::string& dir, const std::string& atlasName, int pageWidth) const {
  // Tallest pictures first; ties keep their insertion order so the layout never changes run to run.
  std::vector<int> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first means the first picture on each shelf sets its height, so the rest fit under it.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return images[a].h > images[b].h; });
  const int pad = 1;
  std::vector<int> posX(images.size()), posY(images.size());
  int x = pad, y = pad, shelf = 0;
  for (int id : order) {
    const Image& img = images[id];
    // Pictures are laid left to right with a 1-pixel gap; one that would pass the right edge
    // starts a new shelf below the tallest picture of the current one.
    if (x + img.w + pad > pageWidth) {
      x = pad;
      y += shelf + pad;
      shelf = 0;
    }
    posX[id] = x;
    posY[id] = y;
    x += img.w + pad;
    shelf = std::max(shelf, img.h);
  }
  // Height rounded up to a multiple of 4. Example: last shelf at y = 100 and 30 tall gives 131,
  // rounded to 132.
  int pageHeight = (y + shelf + pad + 3) / 4 * 4;
  Image pageImg(pageWidth, pageHeight);
  // Positions belong to image ids, so several region names sharing one picture all point at the
  // same rectangle.
  for (size_t id = 0; id < images.size(); ++id) copyInto(pageImg, images[id], posX[id], posY[id]);
  // The page PNG is written before the description, and a failure there stops before the .atlas
  // file is created.
  if (!savePng(pageImg, dir + "/" + page)) return false;

  FILE* f = std::fopen((dir + "/" + atlasName + ".atlas").c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "%s\nsize: %d, %d\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: none\n", page.c_str(),
               pageWidth, pageHeight);
  // Regions are written in insertion order, each with its image's packed position and size and its
  // own trim data.
  for (const Region& r : regions) {
    const Image& img = images[r.image];
    std::fprintf(f, "%s\n  rotate: false\n  xy: %d, %d\n  size: %d, %d\n  orig: %d, %d\n  offset: %d, %d\n  index: -1\n",
                 r.name.c_str(), posX[r.image], posY[r.image], img.w, img.h, r.origW, r.origH, r.offsetX, r.offsetY);
  }
  return std::fclose(f) == 0;
}

bool savePng(const Image& img, const std::string& path) {
  // The surface wraps the image's own pixel buffer rather than a copy, so the Image must outlive
  // the surface; the const_cast only satisfies SDL's non-const parameter.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.px.data()), img.w, img.h, 32, img.w * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
  return rc == 0;
}
