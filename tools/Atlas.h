// Collects named pictures for one atlas page, packs them and writes the page PNG and its .atlas file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

class AtlasBuilder {
public:
  explicit AtlasBuilder(std::string pageName) : page(std::move(pageName)) {}

  // An untrimmed region: offset 0, 0 and orig = size.
  void add(const std::string& name, const Image& img);
  // A region trimmed to its opaque pixels, with orig and offset (from the bottom-left) kept.
  // An empty picture becomes a 1 x 1 transparent region, which the figure code treats as absent.
  void addTrimmed(const std::string& name, const Image& full);
  // Another name for the rectangle of an existing region.
  void alias(const std::string& name, const std::string& existing);
  bool has(const std::string& name) const { return index.count(name) > 0; }
  size_t regionCount() const { return regions.size(); }
  // A region's picture and its trim (offset from the bottom-left of the untrimmed orig size), for previews.
  struct View {
    const Image* img = nullptr;
    int offsetX = 0, offsetY = 0, origW = 0, origH = 0;
  };
  View find(const std::string& name) const;
  // Packs every picture and writes <dir>/<page> and <dir>/<atlasName>.atlas; false on a write error.
  bool write(const std::string& dir, const std::string& atlasName, int pageWidth) const;

private:
  struct Region {
    std::string name;
    int image = 0;
    int offsetX = 0, offsetY = 0, origW = 0, origH = 0;
  };
  int intern(const Image& img);
  // Adds the region, or replaces the one already under its name (keeping that one's place).
  void put(const Region& r);
  std::string page;
  std::vector<Image> images;
  std::multimap<uint64_t, int> byHash;
  std::vector<Region> regions;
  std::map<std::string, size_t> index;
};

// Writes an RGBA image as PNG; false on failure.
bool savePng(const Image& img, const std::string& path);
