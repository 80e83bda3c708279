// Steam client stand-in: start and shut-down, the once-a-frame callback pump, user, stats, overlay and Workshop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Without the client (the default) SteamAPI_Init fails and every accessor below returns null.
// With VARNHOLLOW_STEAM_LOCAL naming a folder, a local client keeps the user's stats and the
// Workshop items in that folder and answers through the same callbacks and call results, one frame
// later (on the next SteamAPI_RunCallbacks).

using SteamAPICall_t = uint64_t;
using UGCUpdateHandle_t = uint64_t;
using PublishedFileId_t = uint64_t;
using AppId_t = uint32_t;

constexpr SteamAPICall_t kSteamAPICallInvalid = 0;
constexpr UGCUpdateHandle_t kUGCUpdateHandleInvalid = 0;

// Result codes the game reads.
enum SteamResult : int {
  kSteamResultOK = 1,
  kSteamResultFail = 2,
  kSteamResultInvalidParam = 8,
  kSteamResultFileNotFound = 9,
};

// Workshop item state bits.
enum SteamItemState : uint32_t {
  kItemStateSubscribed = 1,
  kItemStateInstalled = 4,
  kItemStateNeedsUpdate = 8,
  kItemStateDownloading = 16,
  kItemStateDownloadPending = 32,
};

// Callback payloads; the id of each is its kCallbackId.
struct UserStatsReceived_t {
  static constexpr int kCallbackId = 1101;
  uint64_t gameId = 0;
  int result = 0;
};
struct UserStatsStored_t {
  static constexpr int kCallbackId = 1102;
  uint64_t gameId = 0;
  int result = 0;
};
struct UserAchievementStored_t {
  static constexpr int kCallbackId = 1103;
  uint64_t gameId = 0;
  std::string achievementName;
};
struct CreateItemResult_t {
  static constexpr int kCallbackId = 3403;
  int result = 0;
  PublishedFileId_t publishedFileId = 0;
  bool userNeedsToAcceptWorkshopLegalAgreement = false;
};
struct SubmitItemUpdateResult_t {
  static constexpr int kCallbackId = 3404;
  int result = 0;
  bool userNeedsToAcceptWorkshopLegalAgreement = false;
  PublishedFileId_t publishedFileId = 0;
  // The local client's own: entries of the content folder it left out (symbolic links, pipes, devices),
  // as paths relative to the folder.
  std::vector<std::string> skippedEntries;
};

// Starts the client; false when no client runs (the default on this platform).
bool SteamAPI_Init();
void SteamAPI_Shutdown();
// Delivers every callback and call result queued before this call.
void SteamAPI_RunCallbacks();
bool steamIsRunning();

class ISteamUser {
public:
  bool BLoggedOn();
  uint64_t GetSteamID();
};

class ISteamApps {
public:
  // The game language chosen in the client ("english", "french", ...).
  const char* GetCurrentGameLanguage();
};

class ISteamUserStats {
public:
  // Answers with UserStatsReceived_t.
  bool RequestCurrentStats();
  bool GetAchievement(const char* name, bool* achieved);
  bool SetAchievement(const char* name);
  bool ClearAchievement(const char* name);
  // Writes the stats; answers with UserStatsStored_t and one UserAchievementStored_t per newly set one.
  bool StoreStats();
};

class ISteamUtils {
public:
  AppId_t GetAppID();
  bool IsOverlayEnabled();
};

class ISteamFriends {
public:
  void ActivateGameOverlayToWebPage(const char* url, int mode = 0);
};

class ISteamUGC {
public:
  // fileType 0 = community item. Answers with CreateItemResult_t; 0 when not sent.
  SteamAPICall_t CreateItem(AppId_t appId, int fileType);
  UGCUpdateHandle_t StartItemUpdate(AppId_t appId, PublishedFileId_t item);
  bool SetItemTitle(UGCUpdateHandle_t handle, const char* title);
  bool SetItemDescription(UGCUpdateHandle_t handle, const char* description);
  bool SetItemTags(UGCUpdateHandle_t handle, const std::vector<std::string>& tags);
  bool SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder);
  bool SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile);
  // Answers with SubmitItemUpdateResult_t; 0 when not sent.
  SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t handle, const char* changeNote);
  uint32_t GetNumSubscribedItems();
  uint32_t GetSubscribedItems(PublishedFileId_t* items, uint32_t capacity);
  uint32_t GetItemState(PublishedFileId_t item);
  bool GetItemInstallInfo(PublishedFileId_t item, uint64_t* sizeOnDisk, char* folder, uint32_t folderSize,
                          uint32_t* timeStamp);
};

// Interface accessors; null while the client is not running.
ISteamUser* SteamUser();
ISteamApps* SteamApps();
ISteamUserStats* SteamUserStats();
ISteamUtils* SteamUtils();
ISteamFriends* SteamFriends();
ISteamUGC* SteamUGC();

// Low-level registration; the SteamCallback and SteamCallResult classes below wrap it.
using SteamRawHandler = std::function<void(const void* payload, bool ioFailure)>;
int SteamAPI_RegisterCallback(int callbackId, SteamRawHandler handler);
void SteamAPI_UnregisterCallback(int registration);
int SteamAPI_RegisterCallResult(SteamAPICall_t call, SteamRawHandler handler);
void SteamAPI_UnregisterCallResult(int registration);

// A callback bound for its lifetime: every answer of type T arriving in SteamAPI_RunCallbacks.
template <typename T>
class SteamCallback {
public:
  explicit SteamCallback(std::function<void(const T&)> handler) {
    registration = SteamAPI_RegisterCallback(T::kCallbackId, [handler](const void* payload, bool) {
      handler(*static_cast<const T*>(payload));
    });
  }
  ~SteamCallback() { unregister(); }
  SteamCallback(const SteamCallback&) = delete;
  SteamCallback& operator=(const SteamCallback&) = delete;
  void unregister() {
    if (registration != 0) SteamAPI_UnregisterCallback(registration);
    registration = 0;
  }
  bool isRegistered() const { return registration != 0; }

private:
  int registration = 0;
};

// The answer of one asynchronous call; taking a new call drops a pending one.
template <typename T>
class SteamCallResult {
public:
  SteamCallResult() = default;
  ~SteamCallResult() { cancel(); }
  SteamCallResult(const SteamCallResult&) = delete;
  SteamCallResult& operator=(const SteamCallResult&) = delete;
  void set(SteamAPICall_t call, std::function<void(const T&, bool ioFailure)> handler) {
    cancel();
    if (call == kSteamAPICallInvalid) return;
    int* slot = &registration;
    registration = SteamAPI_RegisterCallResult(call, [handler, slot](const void* payload, bool ioFailure) {
      *slot = 0;  // a call result comes once
      handler(*static_cast<const T*>(payload), ioFailure);
    });
  }
  void cancel() {
    if (registration != 0) SteamAPI_UnregisterCallResult(registration);
    registration = 0;
  }
  bool isActive() const { return registration != 0; }

private:
  int registration = 0;
};

// Local mode: the folder in use (empty when the client is not running), for tests and tools.
std::string steamLocalFolder();
// Last web page the overlay was asked to open (local mode keeps it; the overlay itself is off).
std::string steamLocalLastOverlayUrl();
