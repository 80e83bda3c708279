// Workshop upload end to end against the local Steam client: creation, "steam.txt", update, refusals.
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModSteam.h"
#include "core/mods/ModTestSupport.h"
#include "core/mods/Workshop.h"
#include "platform/Opener.h"
#include "platform/steam/SteamClient.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Drives Workshop uploads through startModUpload against a local Steam client whose folder lies
// inside a temporary home. Each answer is delivered by calling SteamAPI_RunCallbacks: first the
// creation answer, then the upload answer. The fixture fixes the Workshop clock so completion
// texts can be predicted. It also swaps the global desktop opener for one that only records the
// page it was asked to open. Before each test it writes four mods (demo; mine with an item and a
// coin; bare without preview.png; nameless without a name line) and loads the local active list.
// Progress is read back from workshop.uploads, each mod's steam.txt and the item folders under the
// client's workshop directory.
class WorkshopUploadTest : public ::testing::Test {
protected:
  // The steps build on each other: the steam folder variable is set before SteamAPI_Init, and
  // every mod file is written before loadActiveModList reads the list.
  void SetUp() override {
    // Traces are off while the test runs; TearDown sets the flag back to true.
    modsvc::gDevTraces = false;
    user = modsvc::userDir();
    steamFolder = home.root.string() + "/steam/";
    setenv("VARNHOLLOW_STEAM_LOCAL", steamFolder.c_str(), 1);
    ASSERT_TRUE(SteamAPI_Init());
    // 86400 * 365 seconds is one non-leap year after the epoch, and 3661 = 3600 + 60 + 1, which is
    // where the 01:01:01 in every "Update complete" text comes from.
    workshop.wallClock = [] { return 86400.0 * 365 + 3661; };  // 1971-01-01 01:01:01 UTC
    // The previous opener is kept for TearDown. The replacement stores only argv.back(), the page
    // to open, and returns 0 as a success.
    oldOpener = gDesktopOpener;
    gDesktopOpener = [this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return 0;
    };
    // active.txt sets the order of the local mods; the listing test relies on demo coming first
    // among them.
    write("active.txt", "demo\nmine\nbare\nnameless\n");
    write("demo/commands.txt", "name=Demo\ndescription=Example\n");
    write("demo/preview.png", "png");
    write("mine/commands.txt", "name=Mine\ndescription=My rig mod\nitem=rig\ncoin=MYC\n");
    write("mine/rig.txt", "name=Rig\nsubtype=stRack\n");
    write("mine/MYC.txt", "name=My coin\n");
    write("mine/preview.png", "png");
    write("bare/commands.txt", "name=Bare\ndescription=No preview\n");
    write("nameless/commands.txt", "description=No name\n");
    write("nameless/preview.png", "png");
    // false loads only local mods; the Workshop listing is checked with separate loaders that pass
    // true.
    ASSERT_TRUE(loader.loadActiveModList(false));
  }
  // Undoes SetUp: the client is shut down before its folder variable is removed, and the opener
  // and trace flag are restored so later tests see them unchanged.
  void TearDown() override {
    SteamAPI_Shutdown();
    unsetenv("VARNHOLLOW_STEAM_LOCAL");
    gDesktopOpener = oldOpener;
    modsvc::gDevTraces = true;
  }
  // Paths are relative to the user's mods folder, so "mine/rig.txt" is written to user +
  // "mods/mine/rig.txt".
  void write(const std::string& relative, const std::string& text) { modtest::writeFile(user + "mods/" + relative, text); }
  std::string steamTxt(const std::string& mod) { return modtest::readFile(user + "mods/" + mod + "/steam.txt"); }
  // Counts subfolders of the client's workshop directory, one per created item. When the directory
  // does not exist, the count is 0.
  int itemFolders() {
    int count = 0;
    if (fs::is_directory(steamFolder + "workshop"))
      for (const auto& entry : fs::directory_iterator(steamFolder + "workshop")) count += entry.is_directory() ? 1 : 0;
    return count;
  }

  modtest::TempUserHome home;
  std::string user;
  std::string steamFolder;
  ModLoader loader;
  Workshop workshop;
  std::function<int(const std::vector<std::string>&)> oldOpener;
  // Pages handed to the opener, in call order; an empty list means nothing was opened.
  std::vector<std::string> opened;
};

// steam.txt reads "0" until the creation answer arrives and then holds the new id. The second
// answer finishes the upload into the item's content folder.
TEST_F(WorkshopUploadTest, FirstUploadCreatesWritesTheIdAndUploads) {
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Creating item...");
  EXPECT_TRUE(workshop.uploads["mine"].busy);
  EXPECT_EQ(steamTxt("mine"), "0");
  // Pressed again while the request runs: nothing more is sent.
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Already working. Please wait...");

  // Here one call delivers only the creation answer; the upload answer needs the second call
  // below.
  SteamAPI_RunCallbacks();  // the creation answer
  WorkshopUpload& entry = workshop.uploads["mine"];
  EXPECT_EQ(entry.status, "Item created. Uploading data...");
  EXPECT_TRUE(entry.busy);
  ASSERT_NE(entry.itemId, 0u);
  EXPECT_EQ(steamTxt("mine"), std::to_string(entry.itemId));
  EXPECT_EQ(itemFolders(), 1);

  SteamAPI_RunCallbacks();  // the upload answer
  EXPECT_EQ(entry.status, "Update complete 1971-01-01 01:01:01");
  EXPECT_FALSE(entry.busy);
  const std::string item = steamFolder + "workshop/" + std::to_string(entry.itemId) + "/";
  std::string itemText = modtest::readFile(item + "item.txt");
  EXPECT_NE(itemText.find("title=Mine"), std::string::npos) << itemText;
  EXPECT_NE(itemText.find("description=My rig mod"), std::string::npos);
  EXPECT_NE(itemText.find("tags=Coin,Rack"), std::string::npos);  // default tags and the coin tag
  EXPECT_TRUE(fs::exists(item + "content/rig.txt"));
  // No legal agreement was asked for, so no page is opened.
  EXPECT_TRUE(opened.empty());

  // The next upload updates the same item: no second item is created.
  uint64_t id = entry.itemId;
  // With a nonzero id already known, the start skips creation, so a single RunCallbacks finishes
  // the update.
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Updating item...");
  SteamAPI_RunCallbacks();
  EXPECT_EQ(entry.status, "Update complete 1971-01-01 01:01:01");
  EXPECT_EQ(entry.itemId, id);
  EXPECT_EQ(itemFolders(), 1);

  // The uploaded item is now a subscribed, installed Workshop mod.
  ModLoader withWorkshop;
  // true adds installed Workshop items. The uploaded item comes first, and its path is the
  // client's content folder, not the mod's own folder.
  ASSERT_TRUE(withWorkshop.loadActiveModList(true));
  ASSERT_NE(withWorkshop.findSteamMod(id), nullptr);
  EXPECT_EQ(withWorkshop.mods.front().workshopId, id);
  EXPECT_EQ(withWorkshop.mods.front().name, "Mine");
  EXPECT_EQ(withWorkshop.mods.front().path, item + "content/");
}

// Each refusal returns its error text at once: no steam.txt is written and no item folder appears.
// demo is refused as the example mod even though it has preview.png.
TEST_F(WorkshopUploadTest, RefusalsSendNothing) {
  EXPECT_EQ(startModUpload(loader, workshop, "demo"),
            "ERROR: Cannot upload example mod. Please create your own mod in a different directory.");
  EXPECT_FALSE(fs::exists(user + "mods/demo/steam.txt"));
  EXPECT_EQ(startModUpload(loader, workshop, "bare"), "ERROR: Missing preview.png image. Please create one.");
  EXPECT_FALSE(fs::exists(user + "mods/bare/steam.txt"));
  EXPECT_FALSE(workshop.uploads["bare"].busy);
  EXPECT_EQ(startModUpload(loader, workshop, "unknown"), "ERROR: cannot find mod.");
  // A mod whose commands.txt fails to load is refused with the loader's error text, followed by
  // the file's path on the next line.
  write("broken/commands.txt", "name=Broken\nbogus=1\n");
  // The active list is replaced, so only broken is loaded on the next call.
  write("active.txt", "broken\n");
  ASSERT_TRUE(loader.loadActiveModList(false));
  EXPECT_EQ(startModUpload(loader, workshop, "broken"), "Unknown command bogus\n" + user + "mods/broken/commands.txt");
  EXPECT_EQ(itemFolders(), 0);
}

TEST_F(WorkshopUploadTest, MissingNameStopsTheUploadAfterCreation) {
  // The name and description are checked only after the creation answer arrives, so the start
  // itself still reports "Creating item...".
  EXPECT_EQ(startModUpload(loader, workshop, "nameless"), "Creating item...");
  SteamAPI_RunCallbacks();
  EXPECT_EQ(workshop.uploads["nameless"].status, "ERROR: Name or description missing in commands.txt");
  EXPECT_FALSE(workshop.uploads["nameless"].busy);
}

// When steam.txt cannot be written after creation, the new id is still kept in the entry in
// memory. The retry then writes it and updates the same item instead of creating another.
TEST_F(WorkshopUploadTest, AFailedIdWriteAfterCreationStopsAndNeverCreatesTwice) {
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Creating item...");
  // "steam.txt" cannot be written any more (a folder in its place).
  fs::remove(user + "mods/mine/steam.txt");
  fs::create_directory(user + "mods/mine/steam.txt");
  SteamAPI_RunCallbacks();
  WorkshopUpload& entry = workshop.uploads["mine"];
  EXPECT_EQ(entry.status, "ERROR: Cannot create steam.txt file. See game log for details.");
  EXPECT_FALSE(entry.busy);
  uint64_t id = entry.itemId;
  ASSERT_NE(id, 0u);
  // A further callback run adds no item: the count stays at one.
  SteamAPI_RunCallbacks();
  EXPECT_EQ(itemFolders(), 1);

  // Once the file can be written again, the retry records the same item and uploads to it.
  fs::remove(user + "mods/mine/steam.txt");
  // steam.txt was just removed, so the retry's "Updating item..." rests on the id kept in memory,
  // which it then writes to the file.
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Updating item...");
  EXPECT_EQ(steamTxt("mine"), std::to_string(id));
  SteamAPI_RunCallbacks();
  EXPECT_EQ(entry.status, "Update complete 1971-01-01 01:01:01");
  EXPECT_EQ(itemFolders(), 1);
}

// Calls the answer handlers directly with hand-built results so the codes can be chosen. A true
// second argument gives "Steam I/O error" whatever the code is.
TEST_F(WorkshopUploadTest, AnswersAndTheirTexts) {
  // Answers are matched to uploads by item id, so "a" is given id 77 and marked busy.
  workshop.uploads["a"].busy = true;
  workshop.uploads["a"].itemId = 77;
  SubmitItemUpdateResult_t update;
  update.publishedFileId = 77;
  update.result = 16;
  // Code 16 yields "Update failed:" followed directly by its table text, with no space after the
  // colon.
  workshop.OnUpdateItem(update, false);
  EXPECT_EQ(workshop.uploads["a"].status, "Update failed:Operation timed out. Please try again.");
  EXPECT_FALSE(workshop.uploads["a"].busy);
  workshop.OnUpdateItem(update, true);
  EXPECT_EQ(workshop.uploads["a"].status, "Steam I/O error");
  update.result = 1;
  update.userNeedsToAcceptWorkshopLegalAgreement = true;
  workshop.OnUpdateItem(update, false);
  EXPECT_EQ(workshop.uploads["a"].status, "Update complete 1971-01-01 01:01:01");
  ASSERT_EQ(opened.size(), 1u);  // the overlay is off: the browser shows the item page
  EXPECT_NE(opened[0].find("/sharedfiles/filedetails/?id=77"), std::string::npos);
  update.publishedFileId = 5;  // no mod has that item: nothing changes
  update.result = 2;
  workshop.OnUpdateItem(update, false);
  EXPECT_EQ(workshop.uploads["a"].status, "Update complete 1971-01-01 01:01:01");

  // A creation answer with code 2 reports "OK" behind the colon.
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Creating item...");
  CreateItemResult_t created;
  created.result = 2;
  // The pending creation request is cancelled, so only the hand-built answer is handled for this
  // upload.
  workshop.createResult.cancel();
  workshop.OnCreateItem(created, false);
  EXPECT_EQ(workshop.uploads["mine"].status, "Create failed:OK");
  EXPECT_FALSE(workshop.uploads["mine"].busy);

  // A creation that asks for the legal agreement opens the item page once the upload was started.
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "Creating item...");
  workshop.createResult.cancel();
  created.result = 1;
  created.publishedFileId = 555;  // unknown to the client: the upload cannot start
  created.userNeedsToAcceptWorkshopLegalAgreement = true;
  workshop.OnCreateItem(created, false);
  EXPECT_EQ(workshop.uploads["mine"].status, "ERROR: Invalid Steam API handle. Please try again.");
  // The id is written to steam.txt before the upload is tried, so it stays recorded even though
  // the start fails.
  EXPECT_EQ(steamTxt("mine"), "555");
  // The page opens despite the failed start; it is the second entry because the update answer
  // above opened the first.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[1].find("?id=555"), std::string::npos);

  // Code-to-text pairs for error2string; both 1 and 2 give "OK".
  const std::pair<int, const char*> texts[] = {
      {8, "Invalid data."},
      {9, "Uploaded file could not be found."},
      {14, "Item with that name already exists."},
      {15, "Cannot save title and description. Access denied."},
      {16, "Operation timed out. Please try again."},
      {17, "Cannot upload due to VAC or Game ban."},
      {20, "Workshop server problem. Please try again."},
      {21, "Not logged into Steam"},
      {24, "User restricted or banned. Contact Steam support."},
      {25, "User Steam Cloud quota exceeded."},
      {29, "File already uploaded. Please refresh."},
      {44, "Temporary lock because recent password or email change."},
      {1, "OK"},
      {2, "OK"},
  };
  for (const auto& [code, text] : texts) EXPECT_EQ(Workshop::error2string(code), text) << code;
}

// With the client shut down, the start fails at once, the entry is not busy, and steam.txt keeps
// "0".
TEST_F(WorkshopUploadTest, WithoutTheClientTheHandleIsInvalid) {
  SteamAPI_Shutdown();
  EXPECT_EQ(startModUpload(loader, workshop, "mine"), "ERROR: Invalid Steam API handle. Please try again.");
  EXPECT_FALSE(workshop.uploads["mine"].busy);
  EXPECT_EQ(steamTxt("mine"), "0");  // the next upload creates again
}

TEST_F(WorkshopUploadTest, SubscriptionsAreListedFirstWhenInstalled) {
  // Each item is a folder named by its id. content/commands.txt makes it installed, and a file
  // named "unsubscribed" marks it as no longer subscribed.
  auto makeItem = [this](const std::string& id, bool content, bool unsubscribed) {
    const std::string folder = steamFolder + "workshop/" + id + "/";
    fs::create_directories(folder);
    if (content) modtest::writeFile(folder + "content/commands.txt", "name=Sub " + id + "\nitem=x\n");
    if (content) modtest::writeFile(folder + "content/x.txt", "hashes=h.csv\n");
    if (unsubscribed) modtest::writeFile(folder + "unsubscribed", "");
  };
  makeItem("501", true, false);
  makeItem("502", false, false);  // subscribed, not installed
  makeItem("503", true, true);    // installed, no longer subscribed
  ModLoader withWorkshop;
  ASSERT_TRUE(withWorkshop.loadActiveModList(true));
  // Five mods: the single usable item 501 plus the four local mods; 502 and 503 are left out.
  ASSERT_EQ(withWorkshop.mods.size(), 5u);
  const ModInfo& first = withWorkshop.mods.front();
  EXPECT_EQ(first.workshopId, 501u);
  // A Workshop mod has an empty dir; it is known by workshopId and its content path.
  EXPECT_EQ(first.dir, "");
  EXPECT_EQ(first.name, "Sub 501");
  EXPECT_EQ(first.path, steamFolder + "workshop/501/content/");
  EXPECT_EQ(withWorkshop.findSteamMod(502), nullptr);
  EXPECT_EQ(withWorkshop.findSteamMod(503), nullptr);
  EXPECT_EQ(std::next(withWorkshop.mods.begin())->dir, "demo");
  // A Workshop mod's file keys hold its install folder.
  ModInfo& sub = withWorkshop.mods.front();
  ASSERT_TRUE(withWorkshop.loadMod(sub)) << withWorkshop.error;
  // The file key "hashes=h.csv" is resolved against the install folder, giving first.path +
  // "h.csv".
  EXPECT_EQ(*withWorkshop.items["x"].find("hashes"), first.path + "h.csv");
  // Without the Workshop only the local mods are listed.
  ModLoader localOnly;
  ASSERT_TRUE(localOnly.loadActiveModList(false));
  EXPECT_EQ(localOnly.mods.size(), 4u);
}

// Each listed state value must map to the paired flag; of these, only 5 and 7 are usable.
TEST(WorkshopItemState, OnlySubscribedAndInstalledItemsAreUsed) {
  const std::pair<uint32_t, bool> states[] = {{5, true}, {7, true}, {1, false}, {4, false},
                                              {13, false}, {21, false}, {37, false}, {0, false}};
  for (const auto& [state, usable] : states) EXPECT_EQ(modsteam::isUsableItemState(state), usable) << state;
}

}  // namespace
