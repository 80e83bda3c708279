// Steam client stand-in: absent by default; the local client answers one frame later and keeps its data.
#include "platform/steam/SteamClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the trailing XXXXXX in place inside the string's own buffer and creates the
// folder. On failure the function returns an empty string.
std::string makeTempFolder(const char* tag) {
  std::string pattern = (fs::temp_directory_path() / (std::string("vh-steam-") + tag + "-XXXXXX")).string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

// Parent folders are created first. The temporary ofstream is closed at the end of the statement,
// so the file is complete before any later line reads it.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Reads the whole file, newlines included. A missing file gives an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets a fresh folder and points VARNHOLLOW_STEAM_LOCAL at it before calling
// SteamAPI_Init. TearDown shuts the client down before unsetting the variable and deleting the
// folder, so every test starts uninitialised against an empty folder.
class SteamLocal : public ::testing::Test {
protected:
  void SetUp() override {
    folder = makeTempFolder("local");
    setenv("VARNHOLLOW_STEAM_LOCAL", folder.c_str(), 1);
  }
  void TearDown() override {
    SteamAPI_Shutdown();
    unsetenv("VARNHOLLOW_STEAM_LOCAL");
    fs::remove_all(folder);
  }
  std::string folder;
};

}  // namespace

TEST(SteamClient, WithoutTheClientNothingStartsAndNothingAnswers) {
  // With the variable unset, initialisation fails, every interface accessor returns nullptr, and
  // the pump delivers nothing to registered callbacks.
  unsetenv("VARNHOLLOW_STEAM_LOCAL");
  EXPECT_FALSE(SteamAPI_Init());
  EXPECT_FALSE(steamIsRunning());
  EXPECT_EQ(SteamUser(), nullptr);
  EXPECT_EQ(SteamUserStats(), nullptr);
  EXPECT_EQ(SteamApps(), nullptr);
  EXPECT_EQ(SteamUtils(), nullptr);
  EXPECT_EQ(SteamFriends(), nullptr);
  EXPECT_EQ(SteamUGC(), nullptr);
  int calls = 0;
  SteamCallback<UserStatsReceived_t> cb([&](const UserStatsReceived_t&) { ++calls; });
  SteamAPI_RunCallbacks();
  EXPECT_EQ(calls, 0);
}

TEST_F(SteamLocal, UserLanguageAndAppIdComeFromTheFolder) {
  // The trailing newlines are not part of the values read back: the language compares equal to
  // "french" exactly.
  writeFile(fs::path(folder) / "user.txt", "76561198000000042\n");
  writeFile(fs::path(folder) / "language.txt", "french\n");
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_EQ(SteamUser()->GetSteamID(), 76561198000000042ULL);
  EXPECT_TRUE(SteamUser()->BLoggedOn());
  EXPECT_STREQ(SteamApps()->GetCurrentGameLanguage(), "french");
  // No file gives the app id, yet it is non-zero.
  EXPECT_NE(SteamUtils()->GetAppID(), 0u);
  EXPECT_FALSE(SteamUtils()->IsOverlayEnabled());
  // The overlay reports itself disabled, but a page request is still recorded, and
  // steamLocalLastOverlayUrl returns it.
  SteamFriends()->ActivateGameOverlayToWebPage("https://example.org/a", 0);
  EXPECT_EQ(steamLocalLastOverlayUrl(), "https://example.org/a");
}

TEST_F(SteamLocal, StatsAnswerOneFrameLaterAndPersistAcrossRuns) {
  // stats.txt lists the achievements already unlocked when the stats arrive: MINER reads true
  // below.
  writeFile(fs::path(folder) / "stats.txt", "MINER\n");
  ASSERT_TRUE(SteamAPI_Init());
  std::vector<UserStatsReceived_t> received;
  std::vector<UserStatsStored_t> stored;
  std::vector<std::string> achievementStored;
  SteamCallback<UserStatsReceived_t> a([&](const UserStatsReceived_t& r) { received.push_back(r); });
  SteamCallback<UserStatsStored_t> b([&](const UserStatsStored_t& r) { stored.push_back(r); });
  SteamCallback<UserAchievementStored_t> c(
      [&](const UserAchievementStored_t& r) { achievementStored.push_back(r.achievementName); });

  bool flag = false;
  EXPECT_FALSE(SteamUserStats()->GetAchievement("MINER", &flag)) << "nothing is readable before the stats arrive";
  ASSERT_TRUE(SteamUserStats()->RequestCurrentStats());
  // The request only queues the answer; the next SteamAPI_RunCallbacks delivers it to every live
  // SteamCallback.
  EXPECT_TRUE(received.empty()) << "the answer comes with the next pump, not at once";
  SteamAPI_RunCallbacks();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].result, kSteamResultOK);
  EXPECT_EQ(received[0].gameId, SteamUtils()->GetAppID());
  ASSERT_TRUE(SteamUserStats()->GetAchievement("MINER", &flag));
  EXPECT_TRUE(flag);
  // RICH is not in stats.txt, yet it is a known name and reads as locked.
  ASSERT_TRUE(SteamUserStats()->GetAchievement("RICH", &flag));
  EXPECT_FALSE(flag);

  ASSERT_TRUE(SteamUserStats()->SetAchievement("RICH"));
  // Both the stored-stats answer and the per-achievement notice wait for the next pump. Only RICH
  // is reported, not the already unlocked MINER.
  ASSERT_TRUE(SteamUserStats()->StoreStats());
  EXPECT_TRUE(stored.empty());
  SteamAPI_RunCallbacks();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].result, kSteamResultOK);
  EXPECT_EQ(achievementStored, std::vector<std::string>{"RICH"});

  // Shutdown and a fresh Init stand for a new run. The folder survives, so the stored RICH is read
  // back once the stats arrive again.
  SteamAPI_Shutdown();
  ASSERT_TRUE(SteamAPI_Init());
  SteamUserStats()->RequestCurrentStats();
  SteamAPI_RunCallbacks();
  ASSERT_TRUE(SteamUserStats()->GetAchievement("RICH", &flag));
  EXPECT_TRUE(flag) << "a stored achievement is there in the next run";
}

TEST_F(SteamLocal, FailuresAndUnknownNamesAreReported) {
  // With achievements.txt present, only the names it lists are known, so NOPE fails for both
  // reading and setting.
  writeFile(fs::path(folder) / "achievements.txt", "MINER\nRICH\n");
  ASSERT_TRUE(SteamAPI_Init());
  int result = 0;
  SteamCallback<UserStatsReceived_t> a([&](const UserStatsReceived_t& r) { result = r.result; });
  SteamUserStats()->RequestCurrentStats();
  SteamAPI_RunCallbacks();
  EXPECT_EQ(result, kSteamResultOK);
  bool flag = true;
  EXPECT_FALSE(SteamUserStats()->GetAchievement("NOPE", &flag));
  EXPECT_FALSE(SteamUserStats()->SetAchievement("NOPE"));

  // The marker is written after Init and still changes the next answer to kSteamResultFail, so it
  // is looked up when a request is made.
  writeFile(fs::path(folder) / "stats-fail", "");
  SteamUserStats()->RequestCurrentStats();
  SteamAPI_RunCallbacks();
  EXPECT_EQ(result, kSteamResultFail);

  // The logged-off marker takes effect at once, without a new Init.
  writeFile(fs::path(folder) / "logged-off", "");
  EXPECT_FALSE(SteamUser()->BLoggedOn());
}

TEST_F(SteamLocal, UnregisteredCallbacksAreNotCalled) {
  ASSERT_TRUE(SteamAPI_Init());
  int calls = 0;
  {
    // The callback unregisters when it goes out of scope. The queued answer then finds no listener
    // at the next pump, even though the request was made while the callback lived.
    SteamCallback<UserStatsReceived_t> cb([&](const UserStatsReceived_t&) { ++calls; });
    SteamUserStats()->RequestCurrentStats();
  }
  SteamAPI_RunCallbacks();
  EXPECT_EQ(calls, 0);
}

TEST_F(SteamLocal, WorkshopCreateUpdateAndSubscribe) {
  ASSERT_TRUE(SteamAPI_Init());
  AppId_t app = SteamUtils()->GetAppID();
  SteamCallResult<CreateItemResult_t> created;
  CreateItemResult_t createAnswer;
  bool createIo = true;
  int createCalls = 0;
  // CreateItem returns a call handle; set binds the handler to it. The result stays active until
  // the pump delivers the answer once, with io false for an answer that arrived without an I/O
  // failure.
  created.set(SteamUGC()->CreateItem(app, 0), [&](const CreateItemResult_t& r, bool io) {
    createAnswer = r;
    createIo = io;
    ++createCalls;
  });
  EXPECT_TRUE(created.isActive());
  EXPECT_EQ(createCalls, 0);
  SteamAPI_RunCallbacks();
  ASSERT_EQ(createCalls, 1);
  EXPECT_FALSE(createIo);
  EXPECT_FALSE(created.isActive()) << "a call result comes once";
  ASSERT_EQ(createAnswer.result, kSteamResultOK);
  ASSERT_NE(createAnswer.publishedFileId, 0u);
  // A second pump does not call the handler again.
  SteamAPI_RunCallbacks();
  EXPECT_EQ(createCalls, 1);

  std::string content = folder + "/src-mod";
  // Content bytes: "name=Test\n" is 10 and "png" is 3, giving the 13 checked below. The preview,
  // outside the content folder, is not counted.
  writeFile(fs::path(content) / "mod.txt", "name=Test\n");
  writeFile(fs::path(content) / "gfx" / "a.png", "png");
  writeFile(fs::path(folder) / "preview.png", "img");
  // An update handle exists only for an item this app created.
  UGCUpdateHandle_t h = SteamUGC()->StartItemUpdate(app, createAnswer.publishedFileId);
  ASSERT_NE(h, kUGCUpdateHandleInvalid);
  EXPECT_TRUE(SteamUGC()->SetItemTitle(h, "My mod"));
  EXPECT_TRUE(SteamUGC()->SetItemDescription(h, "Two\nlines"));
  EXPECT_TRUE(SteamUGC()->SetItemTags(h, {"Hardware", "Coins"}));
  EXPECT_TRUE(SteamUGC()->SetItemContent(h, content.c_str()));
  EXPECT_TRUE(SteamUGC()->SetItemPreview(h, (folder + "/preview.png").c_str()));
  SteamCallResult<SubmitItemUpdateResult_t> submitted;
  SubmitItemUpdateResult_t submitAnswer;
  submitted.set(SteamUGC()->SubmitItemUpdate(h, nullptr),
                [&](const SubmitItemUpdateResult_t& r, bool) { submitAnswer = r; });
  SteamAPI_RunCallbacks();
  EXPECT_EQ(submitAnswer.result, kSteamResultOK);
  EXPECT_EQ(submitAnswer.publishedFileId, createAnswer.publishedFileId);
  // Once submitted, the handle is spent: setters on it fail.
  EXPECT_EQ(SteamUGC()->SetItemTitle(h, "again"), false) << "a submitted update handle is spent";

  ASSERT_EQ(SteamUGC()->GetNumSubscribedItems(), 1u);
  PublishedFileId_t ids[4] = {};
  // The buffer has room for 4 ids; the return value is the number written, 1 here.
  ASSERT_EQ(SteamUGC()->GetSubscribedItems(ids, 4), 1u);
  EXPECT_EQ(ids[0], createAnswer.publishedFileId);
  EXPECT_EQ(SteamUGC()->GetItemState(ids[0]), uint32_t(kItemStateSubscribed | kItemStateInstalled));
  char path[4096];
  uint64_t size = 0;
  uint32_t stamp = 0;
  // The install folder path is copied into the caller's buffer. A 4-byte buffer cannot hold it, so
  // that call returns false.
  ASSERT_TRUE(SteamUGC()->GetItemInstallInfo(ids[0], &size, path, sizeof path, &stamp));
  EXPECT_EQ(readFile(fs::path(path) / "mod.txt"), "name=Test\n");
  EXPECT_TRUE(fs::exists(fs::path(path) / "gfx" / "a.png"));
  EXPECT_EQ(size, 13u);
  char tiny[4];
  EXPECT_FALSE(SteamUGC()->GetItemInstallInfo(ids[0], &size, tiny, sizeof tiny, &stamp));

  // An item marked unsubscribed is not listed; an unknown one has no state.
  writeFile(fs::path(folder) / "workshop" / std::to_string(ids[0]) / "unsubscribed", "");
  // An "unsubscribed" marker inside the item's workshop folder hides it from the subscription
  // list. An id never created has state 0.
  EXPECT_EQ(SteamUGC()->GetNumSubscribedItems(), 0u);
  EXPECT_EQ(SteamUGC()->GetItemState(987654321), 0u);
}

TEST_F(SteamLocal, SubmitWithAMissingContentFolderFailsAndANewCallDropsThePendingOne) {
  ASSERT_TRUE(SteamAPI_Init());
  AppId_t app = SteamUtils()->GetAppID();
  SteamCallResult<CreateItemResult_t> created;
  int first = 0, second = 0;
  PublishedFileId_t item = 0;
  created.set(SteamUGC()->CreateItem(app, 0), [&](const CreateItemResult_t&, bool) { ++first; });
  // Setting the same call result again replaces the pending handler: the first CreateItem's answer
  // reaches nobody, and only the second handler runs.
  created.set(SteamUGC()->CreateItem(app, 0), [&](const CreateItemResult_t& r, bool) {
    ++second;
    item = r.publishedFileId;
  });
  SteamAPI_RunCallbacks();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  UGCUpdateHandle_t h = SteamUGC()->StartItemUpdate(app, item);
  // The missing folder is reported in the submit's answer, as kSteamResultFileNotFound.
  SteamUGC()->SetItemContent(h, (folder + "/does-not-exist").c_str());
  SteamCallResult<SubmitItemUpdateResult_t> submitted;
  int result = 0;
  submitted.set(SteamUGC()->SubmitItemUpdate(h, nullptr), [&](const SubmitItemUpdateResult_t& r, bool) {
    result = r.result;
  });
  SteamAPI_RunCallbacks();
  EXPECT_EQ(result, kSteamResultFileNotFound);
  // An unknown item, or a known item under another app id, gives the invalid handle.
  EXPECT_EQ(SteamUGC()->StartItemUpdate(app, 424242), kUGCUpdateHandleInvalid);
  EXPECT_EQ(SteamUGC()->StartItemUpdate(app + 1, item), kUGCUpdateHandleInvalid);
}

TEST_F(SteamLocal, AnUploadSkipsLinksAndSpecialFilesAndNeverFollowsThem) {
  ASSERT_TRUE(SteamAPI_Init());
  AppId_t app = SteamUtils()->GetAppID();
  SteamCallResult<CreateItemResult_t> created;
  PublishedFileId_t id = 0;
  created.set(SteamUGC()->CreateItem(app, 0), [&](const CreateItemResult_t& r, bool) { id = r.publishedFileId; });
  SteamAPI_RunCallbacks();
  ASSERT_NE(id, 0u);

  std::string content = folder + "/src-mod";
  writeFile(fs::path(content) / "mod.txt", "name=Test\n");
  writeFile(fs::path(content) / "gfx" / "a.png", "png");
  writeFile(fs::path(folder) / "private" / "secret.txt", "secret");
  writeFile(fs::path(folder) / "preview.png", "img");
  // A link to a folder outside the content, a file link to a secret, a link back to the content
  // root (which a follower would recurse into without end) and a FIFO (reading it blocks until a
  // writer opens it).
  fs::create_directory_symlink(folder + "/private", fs::path(content) / "private-link");
  fs::create_symlink(folder + "/private/secret.txt", fs::path(content) / "gfx" / "secret.txt");
  fs::create_directory_symlink(content, fs::path(content) / "loop");
  ASSERT_EQ(mkfifo((content + "/pipe").c_str(), 0600), 0);

  UGCUpdateHandle_t h = SteamUGC()->StartItemUpdate(app, id);
  SteamUGC()->SetItemTitle(h, "My mod");
  SteamUGC()->SetItemContent(h, content.c_str());
  SteamUGC()->SetItemPreview(h, (folder + "/preview.png").c_str());
  SteamCallResult<SubmitItemUpdateResult_t> submitted;
  SubmitItemUpdateResult_t answer;
  submitted.set(SteamUGC()->SubmitItemUpdate(h, nullptr), [&](const SubmitItemUpdateResult_t& r, bool) { answer = r; });
  SteamAPI_RunCallbacks();
  ASSERT_EQ(answer.result, kSteamResultOK);
  // Skipped entries are paths relative to the content root, in no promised order, so they are
  // sorted before comparing.
  std::vector<std::string> skipped = answer.skippedEntries;
  std::sort(skipped.begin(), skipped.end());
  EXPECT_EQ(skipped, (std::vector<std::string>{"gfx/secret.txt", "loop", "pipe", "private-link"}));

  fs::path uploaded = fs::path(folder) / "workshop" / std::to_string(id) / "content";
  EXPECT_EQ(readFile(uploaded / "mod.txt"), "name=Test\n");
  EXPECT_TRUE(fs::exists(uploaded / "gfx" / "a.png"));
  for (const char* left : {"private-link", "gfx/secret.txt", "loop", "pipe"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(uploaded / left))) << left;

  // A later update without content reports nothing skipped (not the last upload's list).
  h = SteamUGC()->StartItemUpdate(app, id);
  SteamUGC()->SetItemTitle(h, "My mod, renamed");
  SubmitItemUpdateResult_t second;
  // Reusing `submitted` replaces its earlier handler.
  submitted.set(SteamUGC()->SubmitItemUpdate(h, nullptr), [&](const SubmitItemUpdateResult_t& r, bool) { second = r; });
  SteamAPI_RunCallbacks();
  EXPECT_EQ(second.result, kSteamResultOK);
  EXPECT_TRUE(second.skippedEntries.empty());
}
