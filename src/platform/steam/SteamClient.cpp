// Steam client stand-in: the callback pump, and the local client that keeps stats and Workshop items in a folder.
#include "platform/steam/SteamClient.h"

#include "platform/steam/SteamLocalStore.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

namespace {

// An answer waiting for the next SteamAPI_RunCallbacks: either a broadcast callback or a call result.
struct PendingAnswer {
  // Broadcast answers reach every registration whose callbackId matches this; call results match
  // by call instead, though this is still filled.
  int callbackId = 0;
  SteamAPICall_t call = kSteamAPICallInvalid;  // not 0 for a call result
  // make_shared<T> gives the void pointer T's own deleter, so the typed answer is destroyed
  // properly; handlers get only the raw pointer, valid during their call.
  std::shared_ptr<void> payload;
  bool ioFailure = false;
};

struct CallbackRegistration {
  int callbackId = 0;
  SteamRawHandler handler;
};

struct CallResultRegistration {
  SteamAPICall_t call = kSteamAPICallInvalid;
  SteamRawHandler handler;
};

// All shared state of the local client, reached only through state().
struct SteamState {
  bool running = false;
  SteamLocalStore store;
  std::deque<PendingAnswer> queue;
  std::map<int, CallbackRegistration> callbacks;  // by registration number, in order of registration
  // Keyed by registration number, not by call, so delivery finds a call's handler by scanning the
  // map.
  std::map<int, CallResultRegistration> callResults;
  // One counter for both maps, starting at 1, so numbers never repeat across them and 0 stays free
  // to mean "not registered" in the wrapper classes.
  int nextRegistration = 1;
  // Starts at 1 and is never reset, even by SteamAPI_Shutdown, so a call id is never
  // kSteamAPICallInvalid and never reused.
  SteamAPICall_t nextCall = 1;
  std::string overlayUrl;
  std::string language;
};

// Built on first use, so any function here may run before or without SteamAPI_Init.
SteamState& state() {
  static SteamState s;
  return s;
}

template <typename T>
void queueCallback(const T& answer) {
  PendingAnswer pending;
  pending.callbackId = T::kCallbackId;
  pending.payload = std::make_shared<T>(answer);
  state().queue.push_back(std::move(pending));
}

// Like queueCallback, but tagged with a fresh call id that the caller returns for
// SteamCallResult::set to register against.
template <typename T>
SteamAPICall_t queueCallResult(const T& answer) {
  PendingAnswer pending;
  pending.callbackId = T::kCallbackId;
  SteamAPICall_t call = state().nextCall++;
  pending.call = call;
  pending.payload = std::make_shared<T>(answer);
  state().queue.push_back(std::move(pending));
  return call;
}

// These objects hold nothing themselves; every method reads and writes state().
ISteamUser userInterface;
ISteamApps appsInterface;
ISteamUserStats statsInterface;
ISteamUtils utilsInterface;
ISteamFriends friendsInterface;
ISteamUGC ugcInterface;

}  // namespace

// Calling again while running succeeds without reopening; the language is read from the store once
// here and kept.
bool SteamAPI_Init() {
  SteamState& s = state();
  if (s.running) return true;
  const char* folder = std::getenv("VARNHOLLOW_STEAM_LOCAL");
  if (!folder || !*folder) return false;
  if (!s.store.open(folder)) return false;
  s.running = true;
  s.language = s.store.language();
  return true;
}

// Registrations survive shutdown; only undelivered answers are dropped, and the language string is
// kept.
void SteamAPI_Shutdown() {
  SteamState& s = state();
  s.running = false;
  s.queue.clear();
  s.store.close();
  s.overlayUrl.clear();
}

bool steamIsRunning() { return state().running; }

void SteamAPI_RunCallbacks() {
  SteamState& s = state();
  // Only what was queued before this call: answers queued by the handlers come next frame.
  std::deque<PendingAnswer> due;
  due.swap(s.queue);
  for (PendingAnswer& answer : due) {
    if (answer.call != kSteamAPICallInvalid) {
      // An answer whose call has no registration is dropped; only the first matching registration
      // gets it.
      for (auto it = s.callResults.begin(); it != s.callResults.end(); ++it) {
        if (it->second.call != answer.call) continue;
        // Moved out and erased before the call, so the handler may register a new call result, and
        // SteamCallResult's own slot reset agrees with the map.
        SteamRawHandler handler = std::move(it->second.handler);
        s.callResults.erase(it);
        handler(answer.payload.get(), answer.ioFailure);
        break;
      }
      continue;
    }
    // Copy the registration numbers first: a handler may unregister itself or others.
    std::vector<int> ids;
    for (const auto& [id, reg] : s.callbacks)
      if (reg.callbackId == answer.callbackId) ids.push_back(id);
    for (int id : ids) {
      // A handler earlier in this loop may have unregistered this one; it is then skipped.
      auto it = s.callbacks.find(id);
      if (it == s.callbacks.end()) continue;
      // A copy, not a reference: a handler that unregisters itself would otherwise destroy the
      // std::function while it runs.
      SteamRawHandler handler = it->second.handler;
      handler(answer.payload.get(), answer.ioFailure);
    }
  }
}

int SteamAPI_RegisterCallback(int callbackId, SteamRawHandler handler) {
  SteamState& s = state();
  int id = s.nextRegistration++;
  s.callbacks[id] = CallbackRegistration{callbackId, std::move(handler)};
  return id;
}

// An unknown or already removed number is ignored.
void SteamAPI_UnregisterCallback(int registration) { state().callbacks.erase(registration); }

int SteamAPI_RegisterCallResult(SteamAPICall_t call, SteamRawHandler handler) {
  SteamState& s = state();
  int id = s.nextRegistration++;
  s.callResults[id] = CallResultRegistration{call, std::move(handler)};
  return id;
}

void SteamAPI_UnregisterCallResult(int registration) { state().callResults.erase(registration); }

ISteamUser* SteamUser() { return state().running ? &userInterface : nullptr; }
ISteamApps* SteamApps() { return state().running ? &appsInterface : nullptr; }
ISteamUserStats* SteamUserStats() { return state().running ? &statsInterface : nullptr; }
ISteamUtils* SteamUtils() { return state().running ? &utilsInterface : nullptr; }
ISteamFriends* SteamFriends() { return state().running ? &friendsInterface : nullptr; }
ISteamUGC* SteamUGC() { return state().running ? &ugcInterface : nullptr; }

std::string steamLocalFolder() { return state().running ? state().store.folder() : std::string(); }
std::string steamLocalLastOverlayUrl() { return state().overlayUrl; }

// ---- user, apps, utils, friends

bool ISteamUser::BLoggedOn() { return state().running && state().store.loggedOn(); }
uint64_t ISteamUser::GetSteamID() { return state().running ? state().store.userId() : 0; }

// The pointer is into the kept string, valid until the next SteamAPI_Init reassigns it.
const char* ISteamApps::GetCurrentGameLanguage() { return state().language.c_str(); }

// Answers even when the client is not running.
AppId_t ISteamUtils::GetAppID() { return SteamLocalStore::kAppId; }
bool ISteamUtils::IsOverlayEnabled() { return false; }

void ISteamFriends::ActivateGameOverlayToWebPage(const char* url, int) {
  state().overlayUrl = url ? url : "";
}

// ---- user stats

bool ISteamUserStats::RequestCurrentStats() {
  SteamState& s = state();
  // Stats load at once; only the answer waits for the next pump, and a failed load still returns
  // true with kSteamResultFail in the answer.
  if (!s.running) return false;
  UserStatsReceived_t answer;
  answer.gameId = SteamLocalStore::kAppId;
  answer.result = s.store.loadStats() ? kSteamResultOK : kSteamResultFail;
  queueCallback(answer);
  return true;
}

bool ISteamUserStats::GetAchievement(const char* name, bool* achieved) {
  SteamState& s = state();
  // Every achievement call needs RequestCurrentStats to have loaded stats first and the name to be
  // known to the store.
  if (!s.running || !name || !s.store.statsLoaded() || !s.store.knowsAchievement(name)) return false;
  if (achieved) *achieved = s.store.achieved(name);
  return true;
}

bool ISteamUserStats::SetAchievement(const char* name) {
  SteamState& s = state();
  if (!s.running || !name || !s.store.statsLoaded() || !s.store.knowsAchievement(name)) return false;
  // Held by the store until StoreStats writes it.
  s.store.setAchieved(name, true);
  return true;
}

bool ISteamUserStats::ClearAchievement(const char* name) {
  SteamState& s = state();
  if (!s.running || !name || !s.store.statsLoaded() || !s.store.knowsAchievement(name)) return false;
  s.store.setAchieved(name, false);
  return true;
}

bool ISteamUserStats::StoreStats() {
  SteamState& s = state();
  if (!s.running || !s.store.statsLoaded()) return false;
  std::vector<std::string> newlySet;
  bool ok = s.store.saveStats(newlySet);
  // Per-achievement answers are queued ahead of UserStatsStored_t, so one pump delivers them in
  // that order.
  for (const std::string& name : newlySet) {
    UserAchievementStored_t stored;
    stored.gameId = SteamLocalStore::kAppId;
    stored.achievementName = name;
    queueCallback(stored);
  }
  UserStatsStored_t answer;
  answer.gameId = SteamLocalStore::kAppId;
  answer.result = ok ? kSteamResultOK : kSteamResultFail;
  queueCallback(answer);
  return ok;
}

// ---- Workshop

SteamAPICall_t ISteamUGC::CreateItem(AppId_t appId, int fileType) {
  SteamState& s = state();
  if (!s.running) return kSteamAPICallInvalid;
  CreateItemResult_t answer;
  // Bad arguments still get a call result carrying kSteamResultInvalidParam instead of returning
  // 0.
  if (appId != SteamLocalStore::kAppId || fileType != 0) {
    answer.result = kSteamResultInvalidParam;
  } else {
    answer.publishedFileId = s.store.createItem();
    // The store reports a failed creation as item id 0.
    answer.result = answer.publishedFileId != 0 ? kSteamResultOK : kSteamResultFail;
  }
  return queueCallResult(answer);
}

UGCUpdateHandle_t ISteamUGC::StartItemUpdate(AppId_t appId, PublishedFileId_t item) {
  SteamState& s = state();
  if (!s.running || appId != SteamLocalStore::kAppId) return kUGCUpdateHandleInvalid;
  return s.store.startUpdate(item);
}

bool ISteamUGC::SetItemTitle(UGCUpdateHandle_t handle, const char* title) {
  // The setters do not check that the client is running; an unknown handle gets null from the
  // store and false here.
  SteamItemUpdate* u = state().store.update(handle);
  if (!u || !title) return false;
  u->title = title;
  u->hasTitle = true;
  return true;
}

bool ISteamUGC::SetItemDescription(UGCUpdateHandle_t handle, const char* description) {
  SteamItemUpdate* u = state().store.update(handle);
  if (!u || !description) return false;
  u->description = description;
  u->hasDescription = true;
  return true;
}

bool ISteamUGC::SetItemTags(UGCUpdateHandle_t handle, const std::vector<std::string>& tags) {
  SteamItemUpdate* u = state().store.update(handle);
  if (!u) return false;
  u->tags = tags;
  u->hasTags = true;
  return true;
}

bool ISteamUGC::SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder) {
  SteamItemUpdate* u = state().store.update(handle);
  if (!u || !contentFolder) return false;
  u->contentFolder = contentFolder;
  return true;
}

bool ISteamUGC::SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile) {
  SteamItemUpdate* u = state().store.update(handle);
  if (!u || !previewFile) return false;
  u->previewFile = previewFile;
  return true;
}

SteamAPICall_t ISteamUGC::SubmitItemUpdate(UGCUpdateHandle_t handle, const char* changeNote) {
  SteamState& s = state();
  if (!s.running) return kSteamAPICallInvalid;
  SteamItemUpdate* u = s.store.update(handle);
  if (!u) return kSteamAPICallInvalid;
  if (changeNote) u->changeNote = changeNote;
  SubmitItemUpdateResult_t answer;
  // Taken from the update before submitUpdate, which is passed only the handle.
  answer.publishedFileId = u->item;
  answer.result = s.store.submitUpdate(handle);
  // Read right after submitUpdate, so the list belongs to this submission.
  answer.skippedEntries = s.store.skippedByLastUpload();
  return queueCallResult(answer);
}

uint32_t ISteamUGC::GetNumSubscribedItems() {
  return state().running ? static_cast<uint32_t>(state().store.subscribedItems().size()) : 0;
}

// Copies at most capacity ids and returns how many; with capacity 0 nothing is written and 0 is
// returned.
uint32_t ISteamUGC::GetSubscribedItems(PublishedFileId_t* items, uint32_t capacity) {
  if (!state().running || !items) return 0;
  std::vector<PublishedFileId_t> all = state().store.subscribedItems();
  uint32_t n = 0;
  for (; n < capacity && n < all.size(); ++n) items[n] = all[n];
  return n;
}

uint32_t ISteamUGC::GetItemState(PublishedFileId_t item) {
  return state().running ? state().store.itemState(item) : 0;
}

bool ISteamUGC::GetItemInstallInfo(PublishedFileId_t item, uint64_t* sizeOnDisk, char* folder, uint32_t folderSize,
                                   uint32_t* timeStamp) {
  if (!state().running) return false;
  std::string path;
  uint64_t size = 0;
  uint32_t stamp = 0;
  if (!state().store.installInfo(item, path, size, stamp)) return false;
  if (sizeOnDisk) *sizeOnDisk = size;
  if (timeStamp) *timeStamp = stamp;
  if (folder && folderSize > 0) {
    // The path needs room for its terminator: "mods/12" takes 8 units, so folderSize 7 fails,
    // after size and stamp were already written; a null folder or size 0 skips the path and still
    // returns true.
    if (path.size() + 1 > folderSize) return false;
    std::memcpy(folder, path.c_str(), path.size() + 1);
  }
  return true;
}
