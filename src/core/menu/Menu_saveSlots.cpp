// The save-slot pages: each slot's label from the header of its save file, and pages 6 and 7 built from them.
#include "core/menu/Menu.h"

#include "core/Paths.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "platform/Files.h"

std::pair<bool, std::string> getSaveSlotLabel(int slot) {
  TRACE("getSaveSlotLabel");
  std::string path = getSavePath(slot);
  std::string header;
  bool read = false;
  FileRefusal why = FileRefusal::None;
  if (FILE* f = openRegularFile(path, "rb", fileLimits::kSave, &why)) {
    Storage node;
    read = node.readString(f, header);
    std::fclose(f);
  }
  if (read && !header.empty()) return {false, header};
  // A file that is there but cannot be read is no free slot: a new game's first save would destroy what
  // might still be recovered. It is listed as damaged, and deleting it stays the player's choice.
  if (!read && why != FileRefusal::Missing)
    return {false, translate("Damaged save slot", "a save file that cannot be read") + " " + std::to_string(slot)};
  return {true, translate("Empty save slot") + " " + std::to_string(slot)};
}

void Menu::updateSaveSlots() {
  TRACE("Menu::updateSaveSlots");
  dropPage(6);
  dropPage(7);
  int count = 0;
  for (int n = 1; n <= 9; ++n) {
    auto [empty, label] = getSaveSlotLabel(n);
    if (empty) {
      addMenu(MENU_PAGE_PLAY, MENU_ACTION_NEW_GAME, label, "");
      addMenu(MENU_PAGE_DELETE_SAVES, MENU_ACTION_DELETE_SLOT, "-", "");
    } else {
      ++count;
      addMenu(MENU_PAGE_PLAY, MENU_ACTION_LOAD_SLOT, label, "");
      addMenu(MENU_PAGE_DELETE_SAVES, MENU_ACTION_DELETE_SLOT, translate("Delete:", "delete save file") + " " + label, "");
    }
  }
  auto [autosaveEmpty, autosaveLabel] = getSaveSlotLabel(-1);
  if (!autosaveEmpty) {
    ++count;
    addMenu(MENU_PAGE_PLAY, MENU_ACTION_LOAD_AUTOSAVE,
            translate("Autosave:", "game save slot for automatic saving") + " " + autosaveLabel, "");
    addMenu(MENU_PAGE_DELETE_SAVES, MENU_ACTION_DELETE_AUTOSAVE, translate("Delete autosave:", "delete save file") + " " + autosaveLabel,
            "");
  }
  if (count > 0) addMenu(MENU_PAGE_PLAY, MENU_PAGE_DELETE_SAVES, translate("Delete saves", "delete saved games"), "");
  addMenu(MENU_PAGE_DELETE_SAVES, MENU_PAGE_PLAY, backText(), "")->back = true;
  addMenu(MENU_PAGE_PLAY, MENU_PAGE_MAIN, backText(), "")->back = true;
  if (count == 0) dropPage(6);
}
