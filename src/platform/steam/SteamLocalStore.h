// The local Steam client's files: user, language, achievement stats and Workshop items kept in one folder.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// A pending Workshop item update, from StartItemUpdate to SubmitItemUpdate.
struct SteamItemUpdate {
  uint64_t item = 0;
  std::string title, description, contentFolder, previewFile, changeNote;
  std::vector<std::string> tags;
  bool hasTitle = false, hasDescription = false, hasTags = false;
};

// Folder layout (every file optional):
//   user.txt            the user's 64-bit id in decimal (default 76561190000000001)
//   language.txt        the client's game language (default "english")
//   logged-off          present: the user is not logged on (stats requests are not sent)
//   stats-fail          present: a stats request answers with a failure
//   achievements.txt    names the client knows, one a line; absent: every name is known
//   stats.txt           achieved names, one a line
//   workshop/next-id.txt, workshop/<id>/item.txt (key=value lines), workshop/<id>/content/, workshop/<id>/preview
//   An item folder holding a file "unsubscribed" is listed but not subscribed.
class SteamLocalStore {
public:
  static constexpr uint32_t kAppId = 2417730;

  bool open(const std::string& folder);
  void close();
  const std::string& folder() const { return root; }

  uint64_t userId() const { return user; }
  bool loggedOn() const;
  std::string language() const;

  bool loadStats();
  bool statsLoaded() const { return statsAreLoaded; }
  bool knowsAchievement(const std::string& name) const;
  bool achieved(const std::string& name) const { return achievedNow.count(name) != 0; }
  void setAchieved(const std::string& name, bool on);
  // Writes stats.txt; fills the names set since the last store.
  bool saveStats(std::vector<std::string>& newlySet);

  uint64_t createItem();
  uint64_t startUpdate(uint64_t item);
  SteamItemUpdate* update(uint64_t handle);
  // Applies and forgets the update; returns a result code (1 success). The content is copied without
  // following symbolic links; what was left out is in skippedByLastUpload.
  int submitUpdate(uint64_t handle);
  const std::vector<std::string>& skippedByLastUpload() const { return lastSkipped; }
  std::vector<uint64_t> subscribedItems() const;
  uint32_t itemState(uint64_t item) const;
  bool installInfo(uint64_t item, std::string& folderOut, uint64_t& sizeOut, uint32_t& stampOut) const;

  // Reads an item's item.txt as key=value pairs (empty when missing).
  std::map<std::string, std::string> readItem(uint64_t item) const;

private:
  std::vector<std::string> lastSkipped;
  std::string itemFolder(uint64_t item) const;
  bool writeItem(uint64_t item, const std::map<std::string, std::string>& values) const;

  std::string root;  // ends with '/'
  uint64_t user = 0;
  bool statsAreLoaded = false;
  std::set<std::string> known;  // empty: every name is known
  std::set<std::string> achievedStored;
  std::set<std::string> achievedNow;
  std::map<uint64_t, SteamItemUpdate> updates;
  uint64_t nextUpdateHandle = 1;
};
