// Test helper: saves a tree over and over (one generation number in every node) until it is killed.
#include "core/Settings.h"
#include "core/Storage.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int kItems = 2000;

// The tree is built once with a few megabytes of fixed text; only the generation numbers change, so
// nearly all the time goes into saving.
void fill(Storage& tree, int generation) {
  if (tree.items.size() != kItems) {
    tree.clear();
    for (int i = 0; i < kItems; ++i) {
      Storage* item = tree.items.add();
      item->setInt("i", i);
      item->setString("text", std::string(2000, static_cast<char>('a' + i % 26)));
    }
  }
  tree.setHeader("generation " + std::to_string(generation));
  tree.setInt("generation", generation);
  tree.setInt("items", kItems);
  for (int i = 0; i < kItems; ++i) tree.items[i]->setInt("g", generation);
}
}  // namespace

// "storage_save_loop file <path>" saves with Storage::saveToFile; "storage_save_loop settings" saves the
// settings tree with saveSettings into the per-user folder that the environment names.
int main(int argc, char** argv) {
  bool settings = argc >= 2 && std::strcmp(argv[1], "settings") == 0;
  if (!settings && !(argc >= 3 && std::strcmp(argv[1], "file") == 0)) {
    std::fprintf(stderr, "usage: storage_save_loop file <path> | settings\n");
    return 2;
  }
  Storage own;
  Storage* tree = settings ? getSettings() : &own;
  for (int generation = 1;; ++generation) {
    fill(*tree, generation);
    bool ok = settings ? saveSettings(tree) : tree->saveToFile(argv[2]);
    if (!ok) return 1;
  }
}
