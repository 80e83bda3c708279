// The parts of the data generator: each writes one share of the data folder.
#pragma once

#include <string>

#include "Atlas.h"

struct GenContext {
  std::string out;       // the data folder (the build folder, beside the program)
  std::string namesDir;  // the committed region name lists
  int errors = 0;
  void fail(const std::string& what);
  std::string path(const std::string& rel) const { return out + "/" + rel; }
  // Writes a text file with LF line ends; counts an error on failure.
  void writeText(const std::string& rel, const std::string& text);
};

void makeFolders(GenContext& ctx);
void writeCoinSeries(GenContext& ctx);
void writeDataFiles(GenContext& ctx);  // names, shop list, translations
void writeModFiles(GenContext& ctx);
void copyFonts(GenContext& ctx);
void writeSounds(GenContext& ctx);
void drawPackPage(AtlasBuilder& atlas);
void drawBuildPage(AtlasBuilder& atlas);
void drawPeoplePage(AtlasBuilder& atlas);
void writeWholeImages(GenContext& ctx);
void writeCursors(GenContext& ctx);
void writeAtlases(GenContext& ctx);
// Renders the room view's pictures (a furnished room, floor colouring, each picture) into one PNG.
int writeContactSheet(const std::string& outPng);
