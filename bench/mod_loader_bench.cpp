// Mod loading cost: a mod of 500 items (with shared includes) read, merged and turned into catalogue types.
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "objects/catalogue/Object.h"
#include "objects/mods/ModObject.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kItems = 500;

// Writes the mod: "commands.txt", one attribute file per item, and two shared include files.
void writeMod(const std::string& folder) {
  // The folder ends in a slash, so file names are appended to it directly.
  std::filesystem::create_directories(folder);
  std::ofstream commands(folder + "commands.txt");
  commands << "name=Bench mod\ndescription=Many items\nalgo=Fast,SHA-256d,2\n";
  // One item= line per item file written below.
  for (int i = 0; i < kItems; i += 1) commands << "item=item" << i << "\n";
  // Every item includes common.txt, which includes pictures.txt, so each item reads two levels of
  // includes.
  std::ofstream(folder + "common.txt") << "type=itGPU\nstacking=stackInside\nsizeColsU=6\nsizeRowsU=6\n"
                                          "include=pictures.txt\n";
  std::ofstream(folder + "pictures.txt") << "animationOff.frames.0.background.0=pic.png\n"
                                            "animationOff.frames.0.foreground.0=pic.png\nrigBuildGfx.0=pic.png\n";
  for (int i = 0; i < kItems; i += 1) {
    std::ofstream item(folder + "item" + std::to_string(i) + ".txt");
    // kW runs from 0.1 to 0.9 by i % 9 + 1, e.g. i=10 gives 0.2; the hash rate is i + 1 and the
    // two prices rise with i.
    item << "name=Item " << i << "\ndescription=A bench item\ninclude=common.txt\nkW=0." << (i % 9 + 1)
         << "\nhashRate.SHA-256d=" << (i + 1) << "\nprice=" << (100 + i) << "\nprice.2016-01-01=" << (90 + i)
         << "\nslot.0=itFAN,0,0,10,10,fan\nfan.0.animation.1=2,10,-4\nmark.0.layers=shop,slot\nmark.0.color.r=10\n"
         << "customData.series=" << i % 7 << "\n";
  }
}

}  // namespace

int main() {
  modsvc::gDevTraces = false;
  // The process id in the folder name keeps concurrent runs apart.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("varnhollow-mod-bench-" + std::to_string(getpid()))).string() + "/";
  writeMod(folder);

  const int rounds = 5;
  double loadMs = 0;
  double defineMs = 0;
  size_t keys = 0;
  // A one-byte static array gives loadPicture a non-null texture pointer that is never drawn.
  static char picture[1];
  ModObjectContext context;
  // Every picture loads as 64 x 64 without reading any file.
  context.loadPicture = [](const std::string&, SDL_Texture*& texture, int& width, int& height) {
    texture = reinterpret_cast<SDL_Texture*>(picture);
    width = 64;
    height = 64;
    return true;
  };
  for (int round = 0; round < rounds; round += 1) {
    // A new loader and mod record each round, so no round reuses the previous one's results.
    ModLoader loader;
    ModInfo mod;
    mod.path = folder;
    Clock::time_point start = Clock::now();
    if (!loader.loadMod(mod)) {
      std::printf("load failed: %s\n", loader.error.c_str());
      return 1;
    }
    loadMs += millisecondsSince(start);
    start = Clock::now();
    for (const auto& [id, list] : loader.items) {
      Object object;
      std::string result = createObjectFromMod(context, object, list);
      if (result != "ok") {
        std::printf("%s: %s\n", id.c_str(), result.c_str());
        return 1;
      }
      // Summed over all rounds and divided by rounds when printed.
      keys += list.size();
    }
    defineMs += millisecondsSince(start);
  }
  std::printf("mod of %d items, %zu keys a round: read and merge %.2f ms, define types %.2f ms (mean of %d)\n", kItems,
              keys / rounds, loadMs / rounds, defineMs / rounds, rounds);
  std::filesystem::remove_all(folder);
  return 0;
}
