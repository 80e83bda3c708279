// The game's achievement table: local flags kept in the settings, pop-up queue and the Steam stats link.
#pragma once

#include "platform/steam/SteamClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Storage;

struct Achievement {
  std::string id;  // Steam API name; key of every lookup
  std::string name;
  std::string bannerTitle;
  std::string bannerText;
  std::string nameSource;
  std::string bannerTitleSource;
  std::string bannerTextSource;
  std::string bannerTextComment;
  std::string requirement;
  std::string requirementSource;
  int popupTimer = 0;  // frames: above 300 waiting, 1..300 showing, 0 idle
};

class AchievementManager {
public:
  static constexpr int kSections = 4;
  static constexpr int kFlagsPerSection = 30;
  static constexpr int kPopupFrames = 300;

  AchievementManager();
  virtual ~AchievementManager();
  AchievementManager(const AchievementManager&) = delete;
  AchievementManager& operator=(const AchievementManager&) = delete;

  void init();
  void add(const std::string& id, const std::string& name, const std::string& bannerTitle,
           const std::string& bannerText, const std::string& bannerTextComment, const std::string& requirement);
  void initSteam(const std::string& steamIdText);
  void translate();
  bool achieve(const std::string& id);
  bool SetAchievement(const std::string& id, int popupFrames);
  bool hasAchievement(const std::string& id) const;
  Achievement* find(const std::string& id);
  Achievement* getPtr(int index);
  void setFlag(int flag, bool on);
  // Takes the flags kept in the settings (a missing section has none).
  void loadFlags(const Storage* settings);
  // Sends every local flag to Steam; true when Steam took them (the outcome is logged either way).
  bool storeAll();

  void OnUserStatsReceived(const UserStatsReceived_t& answer);
  void OnUserStatsStored(const UserStatsStored_t& answer);
  void OnAchievementStored(const UserAchievementStored_t& answer);

  bool popupPending = false;
  std::vector<Achievement> achievements;
  uint32_t data[kSections] = {0, 0, 0, 0};
  // The flags as they were at the start of the running game (the game screen fills both sets).
  uint32_t dataAtGameStart[kSections] = {0, 0, 0, 0};
  std::string steamID;
  uint64_t gameID = 0;
  bool statsReceived = false;

private:
  std::unique_ptr<SteamCallback<UserStatsReceived_t>> statsReceivedCallback;
  std::unique_ptr<SteamCallback<UserStatsStored_t>> statsStoredCallback;
  std::unique_ptr<SteamCallback<UserAchievementStored_t>> achievementStoredCallback;
};
