// The main menu's mod pages: listed mods and their states, folder and Workshop pages, uploads, typed text.
#include "core/Paths.h"
#include "core/Translator.h"
#include "core/menu/Menu.h"
#include "core/menu/MenuTypedText.h"
#include "core/menu/Menu_mods.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "core/mods/Workshop.h"
#include "platform/Opener.h"
#include "platform/steam/SteamClient.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a user mods folder whose active.txt lists four mods in page order: "demo"
// with id file 123, "mine" with a preview image, "uploaded" with id 4711, and "zero" whose id file
// holds 0. Desktop opens are recorded in opened instead of being run.
class MenuMods : public ::testing::Test {
protected:
  void SetUp() override {
    // Turned off for each test and set back to true in TearDown.
    modsvc::gDevTraces = false;
    user = modsvc::userDir();
    oldOpener = gDesktopOpener;
    gDesktopOpener = [this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return 0;
    };
    write("active.txt", "demo\nmine\nuploaded\nzero\n");
    write("demo/commands.txt", "name=Demo\ndescription=Example\n");
    write("demo/steam.txt", "123");
    write("mine/commands.txt", "name=Mine\ndescription=Mine too\n");
    write("mine/preview.png", "png");
    write("uploaded/commands.txt", "name=Up\n");
    write("uploaded/steam.txt", "4711");
    write("zero/commands.txt", "name=Zero\n");
    write("zero/steam.txt", "0");
    // A wall clock fixed at 0 makes the completion status read as the epoch, 1970-01-01 00:00:00.
    workshop.wallClock = [] { return 0.0; };
  }
  void TearDown() override {
    gDesktopOpener = oldOpener;
    modsvc::gDevTraces = true;
  }
  void write(const std::string& relative, const std::string& text) { modtest::writeFile(user + "mods/" + relative, text); }
  std::string shown(const std::string& text) { return gTranslator.toSmallCaps(text); }
  // Selects the item whose plain text is given on the current page.
  MenuItem* select(const std::string& plain) {
    // Selects the first match on the current page and makes it currentItem. It returns null,
    // leaving the selection unchanged, when no item's plain text matches.
    auto& items = menu.getCurrentMenu();
    for (size_t i = 0; i < items.size(); i += 1)
      if (items[i]->plainText == plain) {
        menu.currentItem = static_cast<int>(i);
        return items[i];
      }
    return nullptr;
  }

  // Declared first, so the temporary home is built before the menu, loader and workshop and
  // destroyed after them.
  modtest::TempUserHome home;
  std::string user;
  Menu menu;
  ModLoader loader;
  Workshop workshop;
  std::function<int(const std::vector<std::string>&)> oldOpener;
  std::vector<std::string> opened;
};

TEST_F(MenuMods, PagesListTheLocalModsWithTheirStates) {
  ASSERT_TRUE(gTranslator.languageCode.empty());
  addModdingPages(menu, loader);
  ASSERT_NE(menu.getMenuItem(1, 16), nullptr);
  std::vector<int> ids;
  for (MenuItem* item : menu.menus[16]) ids.push_back(item->id);
  // The modding page holds items 19, 17, 18 and 21, then a back item to the main page 1. Page 17
  // holds only a way back to 16.
  EXPECT_EQ(ids, (std::vector<int>{19, 17, 18, 21, 1}));
  ASSERT_EQ(menu.menus[17].size(), 1u);
  EXPECT_EQ(menu.menus[17][0]->id, 16);

  const auto& page = menu.menus[18];
  ASSERT_EQ(page.size(), 5u);
  // "demo" counts as the example mod whatever its id file says. An id file holding 0 counts as not
  // uploaded.
  const std::pair<const char*, const char*> rows[] = {
      {"demo", "Demo (example mod)"},  // even with an id file
      {"mine", "Mine (not uploaded to Steam)"},
      {"uploaded", "Up (Steam ID: 4711)"},
      {"zero", "Zero (not uploaded to Steam)"},
  };
  for (size_t i = 0; i < 4; i += 1) {
    EXPECT_EQ(page[i]->id, 20);
    EXPECT_EQ(page[i]->plainText, rows[i].first);
    EXPECT_EQ(page[i]->valueText.text, shown(rows[i].second));
  }
  EXPECT_EQ(page[4]->id, 16);
  EXPECT_TRUE(page[4]->back);
}

TEST_F(MenuMods, NoModsLeavesOnlyTheBackItem) {
  // A comment line alone lists no mods, so the upload page keeps only its back item.
  write("active.txt", "# nothing\n");
  addModdingPages(menu, loader);
  ASSERT_EQ(menu.menus[18].size(), 1u);
  EXPECT_TRUE(menu.menus[18][0]->back);
}

TEST_F(MenuMods, UploadFromThePageShowsTheStatusUntilComplete) {
  // Points the Steam layer at a folder inside the temporary home before SteamAPI_Init.
  setenv("VARNHOLLOW_STEAM_LOCAL", (home.root.string() + "/steam").c_str(), 1);
  ASSERT_TRUE(SteamAPI_Init());
  addModdingPages(menu, loader);
  menu.currentMenu = 18;
  bool handled = false;

  MenuItem* demo = select("demo");
  EXPECT_TRUE(runModMenuAction(menu, workshop, loader, 20, handled));
  EXPECT_TRUE(handled);
  EXPECT_EQ(demo->valueText.text,
            shown("ERROR: Cannot upload example mod. Please create your own mod in a different directory."));

  MenuItem* mine = select("mine");
  EXPECT_TRUE(runModMenuAction(menu, workshop, loader, 20, handled));
  EXPECT_EQ(mine->valueText.text, shown("Creating item..."));
  // Each RunCallbacks, followed by updateWorkshopStatus, moves the row one stage on: creating,
  // then uploading, then complete.
  SteamAPI_RunCallbacks();
  updateWorkshopStatus(menu, workshop);
  EXPECT_EQ(mine->valueText.text, shown("Item created. Uploading data..."));
  SteamAPI_RunCallbacks();
  updateWorkshopStatus(menu, workshop);
  // After the second callback round, the status reads complete only after two status updates.
  updateWorkshopStatus(menu, workshop);
  EXPECT_EQ(mine->valueText.text, shown("Update complete 1970-01-01 00:00:00"));
  // Rows without an upload keep the value the page was built with; the back item never changes.
  EXPECT_EQ(select("zero")->valueText.text, shown("Zero (not uploaded to Steam)"));
  EXPECT_EQ(menu.menus[18].back()->valueText.text, "");

  SteamAPI_Shutdown();
  unsetenv("VARNHOLLOW_STEAM_LOCAL");
}

TEST_F(MenuMods, FolderAndWorkshopPagesOpenOutsideTheGame) {
  // Without readme.txt, the data directory's mods folder is opened and modsFolderReady stays
  // false. Once the file exists, the user's mods folder is opened and the flag is set.
  openModsFolder(menu);
  EXPECT_FALSE(menu.modsFolderReady);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], getDataDir("mods"));
  write("readme.txt", "mods");
  openModsFolder(menu);
  EXPECT_TRUE(menu.modsFolderReady);
  EXPECT_EQ(opened[1], user + "mods");

  bool handled = false;
  // Code 19 opens the workshop page and returns true. Code 21 opens the agreement and returns
  // false. Code 22 returns true but leaves handled false.
  EXPECT_TRUE(runModMenuAction(menu, workshop, loader, 19, handled));
  EXPECT_NE(opened.back().find("/app/2417730/workshop/"), std::string::npos) << opened.back();
  // The terms page opens in the browser without the overlay, and the program then ends.
  EXPECT_FALSE(runModMenuAction(menu, workshop, loader, 21, handled));
  EXPECT_NE(opened.back().find("/sharedfiles/workshoplegalagreement"), std::string::npos);
  EXPECT_TRUE(runModMenuAction(menu, workshop, loader, 22, handled));
  EXPECT_FALSE(handled);

  // The text for the unready folder names both folders, each set off by blank lines, and has no
  // "[SRC]" marker.
  std::string missing = getModsFolderText(false);
  EXPECT_NE(missing.find("\n\n" + getDataDir("mods") + "\n\n"), std::string::npos);
  EXPECT_NE(missing.find("\n\n" + user + "mods\n\n"), std::string::npos);
  EXPECT_EQ(missing.find("[SRC]"), std::string::npos);
  std::string ready = getModsFolderText(true);
  EXPECT_NE(ready.find("readme.txt file for details.\n\n" + user + "mods\n\n"), std::string::npos);
}

// The limit is nine bytes: "1920" plus "12345" fills it, so "6" is refused. Seven bytes leave room
// for one two-byte "é" but not a second, and 100000 nines are cut to nine with false returned.
TEST(MenuTypedText, TypedValuesStopAtTheLimit) {
  std::string typed;
  EXPECT_TRUE(appendTypedText(typed, "1920"));
  EXPECT_TRUE(appendTypedText(typed, "12345"));
  EXPECT_EQ(typed, "192012345");
  EXPECT_FALSE(appendTypedText(typed, "6"));
  EXPECT_EQ(typed.size(), kMenuTypedTextLimit);
  std::string wide = "1234567";
  EXPECT_FALSE(appendTypedText(wide, "\u00e9\u00e9"));  // one two-byte letter fits, the second does not
  EXPECT_EQ(wide, "1234567\u00e9");
  std::string flood;
  EXPECT_FALSE(appendTypedText(flood, std::string(100000, '9')));
  EXPECT_EQ(flood, std::string(kMenuTypedTextLimit, '9'));
}

}  // namespace
