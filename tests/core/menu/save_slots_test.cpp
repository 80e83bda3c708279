// Save-slot labels from the headers of fixture saves, and the play and delete pages built from them.
#include "core/menu/Menu.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/Translator.h"
#include "core/app/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Checks how getSaveSlotLabel reads save files into a (free, label) pair and how
// Menu::updateSaveSlots turns those pairs into the play page, menus[6], and the delete page,
// menus[7]. Each test creates a TempHome first, then copies fixture saves into slot paths with
// putSave or writes raw bytes there. It then either asks for labels directly or rebuilds the menu
// and reads it back through pageTexts and pageIds. Slot -1 is the autosave. Numbered slot n shows
// at index n-1 on both pages: slot 3 at index 2, slot 4 at index 3, slot 2 at index 1.
void putSave(const std::string& fixture, int slot) {
  fs::copy_file(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/" + fixture, getSavePath(slot),
                fs::copy_options::overwrite_existing);
}

// Collects the plainText of every item on one page, in menu order, so a whole page can be compared
// or indexed by slot position.
std::vector<std::string> pageTexts(Menu& menu, int page) {
  std::vector<std::string> texts;
  for (MenuItem* item : menu.menus[page]) texts.push_back(item->plainText);
  return texts;
}

// Action ids of a page in item order. The tests compare them with a whole expected vector, so a
// shifted or extra item also fails.
std::vector<int> pageIds(Menu& menu, int page) {
  std::vector<int> ids;
  for (MenuItem* item : menu.menus[page]) ids.push_back(item->id);
  return ids;
}

// Slot numbers in the text start at 1: emptySlot(1) is the label of the first position, index 0.
std::string emptySlot(int n) { return "Empty save slot " + std::to_string(n); }

}  // namespace

// Loads the slot-3 fixture directly so that the label test below compares against a save whose
// header and company name are known.
TEST(SaveSlots, TheFixtureIsACompleteSaveTree) {
  Storage tree;
  ASSERT_TRUE(tree.loadFile(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/slot3.storage", true));
  EXPECT_EQ(tree.header(), "2031-04-01 Hashy Mining Co");
  EXPECT_EQ(tree.getString("companyName"), "Hashy Mining Co");
}

TEST(SaveSlots, LabelsComeFromTheHeaderOnly) {
  TempHome home;
  putSave("slot3.storage", 3);
  putSave("autosave.storage", -1);
  putSave("slot5-empty-header.storage", 5);
  putSave("slot6-too-long.storage", 6);
  putSave("slot7-short.storage", 7);
  EXPECT_EQ(getSaveSlotLabel(3), std::make_pair(false, std::string("2031-04-01 Hashy Mining Co")));
  EXPECT_EQ(getSaveSlotLabel(-1), std::make_pair(false, std::string("2032-12-01 Blockwerk")));
  // Slot 1 was never written, so it is the only free slot here: first is true and the text comes
  // from emptySlot.
  EXPECT_EQ(getSaveSlotLabel(1), std::make_pair(true, emptySlot(1)));
  // A file that is there but holds no label, or cannot be read, is listed as damaged, never as a free slot.
  EXPECT_EQ(getSaveSlotLabel(5), std::make_pair(false, std::string("Damaged save slot 5")));
  EXPECT_EQ(getSaveSlotLabel(6), std::make_pair(false, std::string("Damaged save slot 6")));
  // Reading slot 6 leaves its reason as the newest log line, because that fixture holds a string
  // past the 4095-byte limit.
  EXPECT_EQ(gAppLog.lines[gAppLog.getLastIndex()], "ERROR: FOUND STRING LONGER THAN 4095 bytes");
  EXPECT_EQ(getSaveSlotLabel(7), std::make_pair(false, std::string("Damaged save slot 7")));
}

// With no save at all, the delete page is still built: nine "-" placeholders and a tenth back item
// with id 6.
TEST(SaveSlots, NoSaveAtAllLeavesNoPlayPage) {
  TempHome home;
  Menu menu;
  menu.updateSaveSlots();
  EXPECT_EQ(menu.menus.count(6), 0u);
  ASSERT_EQ(menu.menus[7].size(), 10u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(menu.menus[7][i]->plainText, "-");
  EXPECT_EQ(menu.menus[7][9]->id, 6);
  EXPECT_TRUE(menu.menus[7][9]->back);
}

TEST(SaveSlots, OneSavedSlotKeepsItsPositionOnBothPages) {
  TempHome home;
  putSave("slot3.storage", 3);
  Menu menu;
  menu.updateSaveSlots();
  // Without a full rebuild, the second call would grow the pages past the 11 and 10 items asserted
  // below.
  menu.updateSaveSlots();  // a rebuild leaves exactly what the files give
  std::vector<std::string> play = pageTexts(menu, 6);
  ASSERT_EQ(play.size(), 11u);
  EXPECT_EQ(play[0], emptySlot(1));
  EXPECT_EQ(play[2], "2031-04-01 Hashy Mining Co");
  EXPECT_EQ(play[9], "Delete saves");
  EXPECT_EQ(play[10], "\u25C4 back");
  // Free slots carry id 8 and saved slot 3 carries 9. Then come "Delete saves" with 7 and back
  // with 1.
  EXPECT_EQ(pageIds(menu, 6), (std::vector<int>{8, 8, 9, 8, 8, 8, 8, 8, 8, 7, 1}));
  std::vector<std::string> del = pageTexts(menu, 7);
  ASSERT_EQ(del.size(), 10u);
  // A free slot has nothing to delete, so the delete page shows "-" in its place. The saved slot
  // gets the "Delete: " prefix.
  EXPECT_EQ(del[0], "-");
  EXPECT_EQ(del[2], "Delete: 2031-04-01 Hashy Mining Co");
  EXPECT_EQ(pageIds(menu, 7), (std::vector<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 6}));
}

// The autosave adds a twelfth item at index 9, ahead of "Delete saves", with id 11. Its delete row
// uses id 12.
TEST(SaveSlots, OnlyTheAutosave) {
  TempHome home;
  putSave("autosave.storage", -1);
  Menu menu;
  menu.updateSaveSlots();
  std::vector<std::string> play = pageTexts(menu, 6);
  ASSERT_EQ(play.size(), 12u);
  // The "Autosave: " prefix comes from the menu; getSaveSlotLabel(-1) returns the bare header, as
  // the label test shows.
  EXPECT_EQ(play[9], "Autosave: 2032-12-01 Blockwerk");
  EXPECT_EQ(menu.menus[6][9]->id, 11);
  EXPECT_EQ(play[10], "Delete saves");
  EXPECT_EQ(pageTexts(menu, 7)[9], "Delete autosave: 2032-12-01 Blockwerk");
  EXPECT_EQ(menu.menus[7][9]->id, 12);
}

TEST(SaveSlots, AnEmptySaveTreeCountsAsEmpty) {
  TempHome home;
  Storage empty;
  ASSERT_TRUE(empty.saveToFile(getSavePath(2)));
  EXPECT_TRUE(getSaveSlotLabel(2).first);
}

TEST(SaveSlots, OnlyAMissingOrDeletedFileIsAFreeSlot) {
  // A new game's first save replaces the slot's file: only a slot with nothing in it may be offered.
  TempHome home;
  struct Case {
    const char* name;
    std::string bytes;
    bool empty;
  };
  // The first case names these five bytes as what Delete writes. The other cases add a byte, cut
  // one, or use other all-zero or header-like byte runs.
  const std::string deleted("\0\0\0\0\x63", 5);
  const Case cases[] = {
      {"what Delete writes", deleted, true},
      {"4 KB of zeros", std::string(4096, '\0'), false},
      {"a zeroed header length before a tree", std::string(4, '\0') + std::string("\x01\x01\0\0\0a\x01\0\0\0" "1\x63", 12), false},
      {"the deleted tree and one byte more", deleted + '\0', false},
      {"the deleted tree cut short", deleted.substr(0, 4), false},
      {"an empty file", "", false},
      {"five zeros", std::string(5, '\0'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same bytes go to numbered slot 4 and to the autosave, so both kinds of path are judged
    // alike.
    for (int slot : {4, -1}) {
      std::ofstream(getSavePath(slot), std::ios::binary) << c.bytes;
      auto [empty, label] = getSaveSlotLabel(slot);
      EXPECT_EQ(empty, c.empty);
      // Only slot 4's label is checked when the file is free. The autosave's label is checked only
      // when it is damaged.
      if (slot == 4) {
        EXPECT_EQ(label, c.empty ? emptySlot(4) : "Damaged save slot 4");
      } else if (!c.empty) {
        EXPECT_EQ(label, "Damaged save slot") << "the autosave has no slot number";
      }
    }
  }
  // A gigabyte of zeros (sparse on disk) is damaged too, and read no further than its header.
  {
    std::ofstream big(getSavePath(8), std::ios::binary);
  }
  // 1024 * 1024 * 1024 - 1 = 1073741823 zero bytes.
  std::filesystem::resize_file(getSavePath(8), 1024ull * 1024 * 1024 - 1);
  EXPECT_EQ(getSaveSlotLabel(8), std::make_pair(false, std::string("Damaged save slot 8")));
  // Removing the file leaves slot 4 (last written with five zeros) and the autosave as the only
  // files for the menu built below.
  fs::remove(getSavePath(8));

  // A damaged autosave is listed, so that it can be seen and deleted.
  std::ofstream(getSavePath(-1), std::ios::binary) << std::string(4096, '\0');
  Menu menu;
  menu.updateSaveSlots();
  std::vector<std::string> play = pageTexts(menu, 6);
  ASSERT_GE(play.size(), 10u);
  // Slot 4 still holds the last case's five zeros, so it appears damaged at index 3.
  EXPECT_EQ(play[3], "Damaged save slot 4");
  EXPECT_EQ(play[9], "Autosave: Damaged save slot");
  EXPECT_EQ(pageTexts(menu, 7)[9], "Delete autosave: Damaged save slot");
}

TEST(SaveSlots, ADamagedSlotIsNeverOfferedForANewGame) {
  TempHome home;
  putSave("slot7-short.storage", 2);
  Menu menu;
  menu.updateSaveSlots();
  std::vector<std::string> play = pageTexts(menu, 6);
  ASSERT_GE(play.size(), 2u);
  EXPECT_EQ(play[1], "Damaged save slot 2");
  // Slot 2 is damaged, not free, so it gets the load action instead of id 8, which free slots
  // carry.
  EXPECT_EQ(pageIds(menu, 6)[1], MENU_ACTION_LOAD_SLOT) << "loading shows why; a new game never writes over it";
  EXPECT_EQ(pageTexts(menu, 7)[1], "Delete: Damaged save slot 2");
}
