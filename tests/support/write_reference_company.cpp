// Writes the reference company's save file: builds the company, saves it into slot 1 and copies it where asked.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Paths.h"
#include "objects/world/World.h"
#include "support/ReferenceCompany.h"
#include "core/mods/ModLoader.h"

// With no argument, builds the company from kSeed, saves it into slot kSlot and prints that save's
// path; with one argument it also copies the save there and prints the copy's path instead. Exits
// 2 for more than one argument, and 1 when the build, the save or the copy fails.
int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: write_reference_company [copy-to-path]\n");
    return 2;
  }
  ModLoader loader;
  World world(reference_company::kSeed);
  // The loader must reach the world before init() and build; it is declared before the world, so
  // it is destroyed after it.
  world.modLoaderForTests = &loader;
  world.init(nullptr, nullptr);
  std::string error;
  if (!reference_company::build(world, &error)) {
    std::fprintf(stderr, "write_reference_company: the company could not be built: %s\n", error.c_str());
    return 1;
  }
  if (!world.save(false)) {
    std::fprintf(stderr, "write_reference_company: the save failed (see the log)\n");
    return 1;
  }
  std::string saved = getSavePath(reference_company::kSlot);
  if (argc == 2) {
    std::error_code failure;
    // overwrite_existing lets a rerun replace an earlier copy, and the error_code overload reports
    // a failure instead of throwing.
    std::filesystem::copy_file(saved, argv[1], std::filesystem::copy_options::overwrite_existing, failure);
    if (failure) {
      std::fprintf(stderr, "write_reference_company: cannot copy %s to %s: %s\n", saved.c_str(), argv[1],
                   failure.message().c_str());
      return 1;
    }
    saved = argv[1];
  }
  std::printf("%s\n", saved.c_str());
  return 0;
}
