// Page notes and statuses as the menu lays them out: inside the window, clear of each other, the list and the
// maker logo; upload statuses wrap and keep file names in their case; the sound page without audio.
#include "core/menu/MenuTestUtil.h"

#include "core/Paths.h"
#include "core/menu/Menu_mods.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& r, int w, int h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

std::string describe(const SDL_Rect& r) {
  return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h) +
         ")";
}

// Every pair of named rectangles is apart, and each lies inside the window.
void expectApartAndInside(const std::vector<std::pair<std::string, SDL_Rect>>& rects, int w, int h) {
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_TRUE(inside(rects[i].second, w, h)) << rects[i].first << " " << describe(rects[i].second);
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_FALSE(intersects(rects[i].second, rects[j].second))
          << rects[i].first << " " << describe(rects[i].second) << " and " << rects[j].first << " "
          << describe(rects[j].second);
  }
}

void writeText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class MenuNotes : public ::testing::Test {
protected:
  void TearDown() override { gDesktopOpener = oldOpener; }
  // Opening folders never starts a program here.
  std::function<int(const std::vector<std::string>&)> oldOpener = gDesktopOpener;
  TempHome home;
};

}  // namespace

// The language page's notes never overlap, whatever the number of languages and the window size.
TEST_F(MenuNotes, LanguagePageNotesStayApartForAnyNumberOfLanguages) {
  const char* codes[] = {"de", "es", "it", "nl", "cs", "da", "fi", "hu", "no", "pt", "ro", "sk", "sv", "tr", "uk"};
  const SDL_Point windows[] = {{1280, 720}, {1280, 768}, {1366, 768}, {1920, 1080}};
  for (int languages : {0, 1, 4, 8, 15}) {
    for (int i = 0; i < languages; ++i) writeText(getUserDir() + codes[i] + ".txt", "");
    for (SDL_Point size : windows) {
      SCOPED_TRACE(std::to_string(languages) + " languages on " + std::to_string(size.x) + "x" + std::to_string(size.y));
      MenuRig rig(size.x, size.y);
      Menu& menu = rig.start();
      menu.currentMenu = 80;
      MenuListLayout list = menu.layoutList(size.x);
      if (list.bottom > size.y) continue;  // the list itself does not fit: nothing to place beside it
      std::vector<MenuNote> notes = menu.layoutPageNotes(size.x, size.y, list);
      ASSERT_GE(notes.size(), 2u);
      std::vector<std::pair<std::string, SDL_Rect>> rects{
          {"list", SDL_Rect{list.x0, list.top, list.labelCol + list.valueW, list.bottom - list.top}},
          {"maker logo", makerLogoRect(size.x, size.y)}};
      for (size_t i = 0; i < notes.size(); ++i) rects.push_back({"note " + std::to_string(i), notes[i].rect});
      expectApartAndInside(rects, size.x, size.y);
      // The rectangles are those of the texts drawn.
      for (const MenuNote& n : notes) EXPECT_EQ(n.rect.w, n.text->width);
    }
  }
}

// Long and multi-line upload statuses wrap inside the page and push the rows apart; the agreement stays below.
TEST_F(MenuNotes, UploadStatusesWrapInsideThePageAndClearTheRows) {
  const std::string mods = getUserDir() + "mods/";
  writeText(mods + "active.txt", "demo\nlong\ngone\n");
  writeText(mods + "demo/commands.txt", "name=Demo\n");
  writeText(mods + "long/commands.txt", "name=Long\n" + std::string(180, 'q') + "=1\n");
  writeText(mods + "gone/commands.txt", "name=Gone\n");
  for (SDL_Point size : {SDL_Point{1280, 720}, SDL_Point{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.x));
    MenuRig rig(size.x, size.y);
    Menu& menu = rig.start();
    std::filesystem::remove_all(mods + "gone");  // removed while the game runs
    menu.currentMenu = MENU_PAGE_MOD_UPLOAD;
    MenuItems& items = menu.menus[MENU_PAGE_MOD_UPLOAD];
    ASSERT_EQ(items.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      menu.currentItem = i;
      menu.selectMenuItem();
    }
    EXPECT_GT(items[1]->valueText.text.size(), 180u);
    // The folder's file keeps its case in the status; the words around it are in small capitals.
    EXPECT_NE(items[2]->valueText.text.find("/commands.txt"), std::string::npos) << items[2]->valueText.text;
    EXPECT_NE(items[2]->valueText.text.find(gTranslator.toSmallCaps("Cannot")), std::string::npos);

    menu.slideOffset = 0;
    menu.draw(&rig.main->camera, 1.0f / 60.0f);  // what the player sees; it also sets the hover rectangle
    MenuListLayout list = menu.layoutList(size.x);
    EXPECT_GT(items[1]->valueText.lines, 1);
    EXPECT_GT(items[2]->valueText.lines, 1);
    std::vector<std::pair<std::string, SDL_Rect>> rects{{"maker logo", makerLogoRect(size.x, size.y)}};
    for (size_t i = 0; i < items.size(); ++i) {
      int y = list.rowTops[i];
      rects.push_back({"label " + std::to_string(i), SDL_Rect{list.x0, y, items[i]->text.width, items[i]->text.height}});
      if (!items[i]->valueText.text.empty())
        rects.push_back({"status " + std::to_string(i), SDL_Rect{list.x0 + list.labelCol, y, items[i]->valueText.width,
                                                                 items[i]->valueText.height}});
    }
    for (const MenuNote& n : menu.layoutPageNotes(size.x, size.y, list)) rects.push_back({"agreement", n.rect});
    expectApartAndInside(rects, size.x, size.y);
    // Only the rows of long statuses grow; the hover test uses the rows as drawn.
    EXPECT_EQ(list.rowTops[1] - list.rowTops[0], list.lineHeight);
    EXPECT_GT(list.rowTops[2] - list.rowTops[1], list.lineHeight);
    EXPECT_EQ(list.rowTops[4] - list.rowTops[3], list.lineHeight);
    for (int row = 0; row < 4; ++row) {
      EXPECT_TRUE(menu.checkMouseOverItem(list.x0 + 5, list.rowTops[row] + 2));
      EXPECT_EQ(menu.currentItem, row);
      EXPECT_TRUE(menu.checkMouseOverItem(list.x0 + 5, list.rowTops[row + 1] - 1));
      EXPECT_EQ(menu.currentItem, row);
    }
    EXPECT_FALSE(menu.checkMouseOverItem(list.x0 + 5, list.bottom + 1));
  }
}

TEST_F(MenuNotes, StatusesKeepNamesOfFilesAndFoldersInTheirCase) {
  struct Case {
    const char* status;
    const char* kept;  // a word that must stay as it is
  };
  const Case cases[] = {{"Empty mod name in commands.txt\n/home/u/mods/x/", "commands.txt"},
                        {"ERROR: Missing preview.png image. Please create one.", "preview.png"},
                        {"Cannot load file\nC:\\mods\\x\\items.txt", "C:\\mods\\x\\items.txt"}};
  for (const Case& c : cases) {
    std::string shown = getUploadStatusShown(c.status);
    EXPECT_NE(shown.find(c.kept), std::string::npos) << shown;
    // The words around the name are in small capitals, the line breaks kept.
    std::string firstWord = std::string(c.status).substr(0, std::string(c.status).find(' '));
    EXPECT_EQ(shown.rfind(gTranslator.toSmallCaps(firstWord) + " ", 0), 0u) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), std::count(c.status, c.status + strlen(c.status), '\n'));
  }
  EXPECT_EQ(getUploadStatusShown("Uploading..."), gTranslator.toSmallCaps("Uploading..."));
  EXPECT_FALSE(namesFileOrFolder("Uploading..."));
  EXPECT_TRUE(namesFileOrFolder("steam.txt"));
}

// Without a sound device the sound page says why, and does not offer the volume keys.
TEST_F(MenuNotes, SoundPageWithoutAudioShowsOnlyTheAudioOffNote) {
  for (bool audio : {false, true}) {
    MenuRig rig(1280, 720);
    Menu& menu = rig.start(audio);
    if (audio && !rig.assets->audioEnabled) continue;  // no dummy device here
    menu.currentMenu = 32;
    MenuListLayout list = menu.layoutList(1280);
    std::vector<MenuNote> notes = menu.layoutPageNotes(1280, 720, list);
    ASSERT_EQ(notes.size(), 1u) << audio;
    bool volumeHint = notes[0].text->text.find("arrow keys") != std::string::npos;
    EXPECT_EQ(volumeHint, audio);
    EXPECT_EQ(notes[0].text->text == audioOffText(), !audio);
  }
}

// When the file browser cannot be started, the mods folder page says so and where the folder is.
TEST_F(MenuNotes, ModsFolderPageSaysWhenTheFolderCouldNotBeOpened) {
  writeText(getUserDir() + "mods/readme.txt", "mods");
  MenuRig rig(1280, 720);
  Menu& menu = rig.start();
  for (int result : {0, -1}) {
    gDesktopOpener = [result](const std::vector<std::string>&) { return result; };
    menu.currentMenu = MENU_PAGE_MODDING;
    menu.currentItem = 1;  // "Create or edit your mods"
    ASSERT_EQ(menu.getCurrentMenuItem()->id, MENU_PAGE_MODS_FOLDER);
    menu.selectMenuItem();
    EXPECT_EQ(menu.currentMenu, MENU_PAGE_MODS_FOLDER);
    menu.slideOffset = 0;
    std::vector<MenuNote> notes = menu.layoutPageNotes(1280, 720, menu.layoutList(1280));
    ASSERT_EQ(notes.size(), 1u);
    const std::string& text = notes[0].text->text;
    EXPECT_EQ(text.find("has opened") != std::string::npos, result == 0) << text;
    EXPECT_EQ(text.find("could not open") != std::string::npos, result != 0) << text;
    EXPECT_NE(text.find(getUserDir() + "mods"), std::string::npos) << text;
  }
}

// "Transfer achievements to Steam" without the client stays on the achievements page and says so.
TEST_F(MenuNotes, AchievementsTransferWithoutSteamTellsThePlayer) {
  MenuRig rig(1280, 720);
  Menu& menu = rig.start();
  rig.main->current = &menu;
  menu.currentMenu = 74;
  menu.currentItem = 1;
  ASSERT_EQ(menu.getCurrentMenuItem()->id, MENU_ACTION_STORE_ACHIEVEMENTS);
  menu.selectMenuItem();
  ASSERT_EQ(menu.currentMenu, MENU_ACTION_STORE_ACHIEVEMENTS);
  EXPECT_TRUE(rig.main->loop());
  EXPECT_EQ(menu.currentMenu, 74);
  EXPECT_EQ(menu.currentItem, 1);
  EXPECT_EQ(menu.getCurrentMenuItem()->valueText.text, gTranslator.toSmallCaps("Not transferred: Steam is not running."));
}
