// The save-slot pages: each slot's label from the header of its save file, and pages 6 and 7 built from them.
#include "core/menu/Menu.h"

#include "core/Paths.h"
#include "core/SaveSlotFile.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"

std::pair<bool, std::string> getSaveSlotLabel(int slot) {
  TRACE("getSaveSlotLabel");
  std::string header;
  std::string number = slot > 0 ? " " + std::to_string(slot) : std::string();
  switch (readSaveSlotFile(getSavePath(slot), header)) {
    case SaveSlotKind::Labelled:
      return {false, header};
    case SaveSlotKind::Missing:
    case SaveSlotKind::Deleted:
      return {true, translate("Empty save slot") + number};
    case SaveSlotKind::Damaged:
      break;
  }
  // A file that is there but holds no label is no free slot: a new game's first save would destroy what
  // might still be recovered. It is listed as damaged (the autosave too), and deleting it stays the
  // player's choice.
  return {false, translate("Damaged save slot", "a save file that cannot be read") + number};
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
