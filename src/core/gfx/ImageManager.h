// Texture atlases: the pages listed in "gfx/main/atlas_list.txt" and the named regions of each page.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <map>
#include <string>

struct AtlasImage {
  // 2 for a record read from an atlas; 0 for a record made for a name the atlas lacks.
  int kind = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int offsetX = 0;
  int offsetY = 0;
  int origW = 0;
  int origH = 0;
  SDL_Texture* texture = nullptr;
};

class ImageManager {
public:
  // Reads the atlas list and loads every atlas in it.
  void initData();
  // Reads a list file of atlas names; each name is loaded from folder + name + ".atlas".
  void loadAtlasList(const std::string& listPath, const std::string& folder);
  // Parses "gfx/main/" + name + ".atlas"; false when it cannot be opened or a line is malformed.
  bool loadAtlas(const std::string& name);
  // Parses one atlas file by full path (the same grammar).
  bool loadAtlasFile(const std::string& path);
  // Parses atlas lines from an open stream (the caller closes it).
  bool loadAtlasStream(FILE* f);
  // The record of a region; a missing page or region is inserted as an all-zero record.
  AtlasImage* get(const std::string& page, const std::string& region);

  std::map<std::string, std::map<std::string, AtlasImage>> pages;
};
