// The data generator's entry: writes the whole data folder the game reads, deterministically.
#include <SDL.h>

#include <string>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Generators.h"
#include "Text.h"

// Errors are counted rather than stopping the run; main exits with 1 when any were recorded.
void GenContext::fail(const std::string& what) {
  std::fprintf(stderr, "gamedata: %s\n", what.c_str());
  ++errors;
}

void GenContext::writeText(const std::string& rel, const std::string& text) {
  // Truncates any old file, and binary mode keeps newlines as given.
  std::ofstream f(path(rel), std::ios::binary | std::ios::trunc);
  f << text;
  // Checked after writing, so a failed open and a failed write are both reported.
  if (!f) fail("cannot write " + path(rel));
}

void makeFolders(GenContext& ctx) {
  for (const char* dir : {"gfx/main", "audio/sfx", "lang", "data/names", "mods/demo"}) {
    std::error_code ec;
    // The error_code form reports instead of throwing, and an existing folder is not an error.
    std::filesystem::create_directories(ctx.path(dir), ec);
    if (ec) ctx.fail("cannot create " + ctx.path(dir) + ": " + ec.message());
  }
}

void writeAtlases(GenContext& ctx) {
  const std::string dir = ctx.path("gfx/main");
  AtlasBuilder pack("pack.png"), build("build.png"), people("people.png");
  drawPackPage(pack);
  drawBuildPage(build);
  drawPeoplePage(people);
  // A page that fails to write does not stop the others.
  if (!pack.write(dir, "pack", 2048)) ctx.fail("cannot write the pack page");
  if (!build.write(dir, "build", 2048)) ctx.fail("cannot write the build page");
  if (!people.write(dir, "people", 4096)) ctx.fail("cannot write the people page");
  ctx.writeText("gfx/main/atlas_list.txt", "pack\nbuild\npeople\n");
}

int main(int argc, char** argv) {
  // Contact-sheet mode needs no GenContext, and missing fonts there are only a warning.
  if (argc == 3 && std::string(argv[1]) == "--contact-sheet") {
    if (!textInit()) std::fprintf(stderr, "gamedata: label fonts missing: pictures get no labels\n");
    int rc = writeContactSheet(argv[2]);
    textShutdown();
    return rc;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <name lists folder>\n       %s --contact-sheet <out.png>\n", argv[0], argv[0]);
    return 2;
  }
  GenContext ctx;
  ctx.out = argv[1];
  ctx.namesDir = argv[2];
  // Missing fonts count as an error, so the run exits with 1 even though everything else is still
  // written.
  if (!textInit()) ctx.fail("label fonts missing: pictures get no labels");
  makeFolders(ctx);
  writeAtlases(ctx);
  writeWholeImages(ctx);
  writeCursors(ctx);
  writeSounds(ctx);
  // textInit comes before every picture that draws labels, and textShutdown after the last step.
  copyFonts(ctx);
  writeCoinSeries(ctx);
  writeDataFiles(ctx);
  writeModFiles(ctx);
  textShutdown();
  if (ctx.errors) std::fprintf(stderr, "gamedata: %d error(s)\n", ctx.errors);
  return ctx.errors ? 1 : 0;
}
