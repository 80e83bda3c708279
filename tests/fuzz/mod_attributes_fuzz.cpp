// Fuzzer: random mod folders (commands.txt and attribute files) through the mod loader and the item definitions.
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "objects/catalogue/Object.h"
#include "objects/mods/ModObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const std::string& modFolder() {
  static const std::string folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("varnhollow-mod-fuzz-" + std::to_string(getpid())) / "mod";
    std::filesystem::create_directories(path);
    // The folder goes when the fuzzer ends.
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(
          std::filesystem::temp_directory_path() / ("varnhollow-mod-fuzz-" + std::to_string(getpid())), error);
    });
    return path.string() + "/";
  }();
  return folder;
}

void writeFile(const std::string& path, const std::string& text) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

// The input is split at NUL bytes into "commands.txt" and the attribute files "rig.txt", "a.txt",
// "b.txt" and "C.txt", so commands, includes between the files and coin files are all reached.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  modsvc::gDevTraces = false;
  static const char* names[] = {"commands.txt", "rig.txt", "a.txt", "b.txt", "C.txt"};
  const std::string& folder = modFolder();
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  for (const char* name : names) {
    size_t end = input.find('\0', start);
    std::string part = start <= input.size() ? input.substr(start, end == std::string::npos ? std::string::npos : end - start) : "";
    if (std::string(name) == "commands.txt") part = "name=F\nitem=rig\ncoin=C\n" + part;
    writeFile(folder + name, part);
    start = end == std::string::npos ? input.size() + 1 : end + 1;
  }
  ModLoader loader;
  ModInfo mod;
  mod.path = folder;
  loader.loadMod(mod);
  // Whatever was read stays inside the folder: every stored file key holds the folder in front.
  for (const auto& [id, list] : loader.items)
    for (const auto& [key, value] : list.pairs)
      if (ModLoader::isFileBasedAttribute(key) && value.compare(0, folder.size(), folder) != 0) __builtin_trap();
  // Every merged item becomes a type and every coin is checked, with pictures that always load.
  static char pictureBytes[1];
  ModObjectContext context;
  context.loadPicture = [](const std::string& path, SDL_Texture*& texture, int& width, int& height) {
    if (path.empty()) return false;
    texture = reinterpret_cast<SDL_Texture*>(pictureBytes);
    width = 8;
    height = 8;
    return true;
  };
  for (const auto& [id, list] : loader.items) {
    Object object;
    createObjectFromMod(context, object, list);
  }
  for (const auto& [ticker, list] : loader.coins) checkModCoin(ticker, list);
  ModAttributes list;
  loader.parseAttributeLine(mod, list, folder + "rig.txt", input.substr(0, 999));
  return 0;
}
