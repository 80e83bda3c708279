// Texture atlases: the pages listed in "gfx/main/atlas_list.txt" and the named regions of each page.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

class Prefetch;

// Regions by page name, then by region name.
using AtlasPages = std::map<std::string, std::map<std::string, AtlasImage>>;

// The atlases of a list read ahead of need, with no log (a worker thread may read it).
struct AtlasListRead {
  // The atlas names of the list, in its order.
  std::vector<std::string> names;
  AtlasPages pages;
  // False when the list or one of its atlases could not be opened or parsed.
  bool complete = false;
};

// Reads a list file of atlas names and every atlas in it, logging nothing.
AtlasListRead readAtlasListQuietly(const std::string& listPath, const std::string& folder);

class ImageManager {
public:
  // The game's atlas list and the folder of its atlases.
  static std::string mainListPath();
  static std::string mainFolder();
  // Reads the atlas list and loads every atlas in it; takes the atlases the prefetch read ahead when it has
  // them complete (logging the same lines as reading them here).
  void initData(Prefetch* prefetch = nullptr);
  // Takes over atlases read ahead, logging each atlas name as the list load does; false (nothing taken)
  // when the read was not complete.
  bool adoptAtlasList(AtlasListRead&& read);
  // Reads a list file of atlas names; each name is loaded from folder + name + ".atlas".
  void loadAtlasList(const std::string& listPath, const std::string& folder);
  // Parses "gfx/main/" + name + ".atlas"; false when it cannot be opened or a line is malformed.
  bool loadAtlas(const std::string& name);
  // Parses one atlas file by full path (the same grammar).
  bool loadAtlasFile(const std::string& path);
  // Parses atlas lines from an open stream (the caller closes it).
  bool loadAtlasStream(FILE* f);
  // The grammar of loadAtlasStream into the given pages, with no log: false at a malformed line, which goes
  // to badLine; the records before it stay.
  static bool parseAtlasStream(FILE* f, AtlasPages& pages, std::string& badLine);
  // The record of a region; a missing page or region is inserted as an all-zero record.
  AtlasImage* get(const std::string& page, const std::string& region);

  AtlasPages pages;
};
