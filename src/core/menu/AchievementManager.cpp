// The game's achievement table: granting, local flags in the settings, the pop-up queue and Steam stats.
#include "core/menu/AchievementManager.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Settings key of one flag section; section 0 is stored under "achievements0".
std::string sectionKey(int section) { return "achievements" + std::to_string(section); }

}  // namespace

AchievementManager::AchievementManager() {
  TRACE("AchievementManager::AchievementManager");
  // Each Steam callback calls back into this object; the destructor resets all three before
  // clearing the table.
  statsReceivedCallback = std::make_unique<SteamCallback<UserStatsReceived_t>>(
      [this](const UserStatsReceived_t& a) { OnUserStatsReceived(a); });
  statsStoredCallback = std::make_unique<SteamCallback<UserStatsStored_t>>(
      [this](const UserStatsStored_t& a) { OnUserStatsStored(a); });
  achievementStoredCallback = std::make_unique<SteamCallback<UserAchievementStored_t>>(
      [this](const UserAchievementStored_t& a) { OnAchievementStored(a); });
  init();
}

AchievementManager::~AchievementManager() {
  TRACE("AchievementManager::~AchievementManager");
  achievementStoredCallback.reset();
  statsStoredCallback.reset();
  statsReceivedCallback.reset();
  achievements.clear();
}

void AchievementManager::init() {
  TRACE("AchievementManager::init");
  // One row a line: id, name, banner title, banner text, its translator's comment, requirement.
  add("MINER", "Miner", "SCENARIO UNLOCKED", "Western Europe", "region", "Mine 1000 Bitcoin");
  add("RICH", "Millionaire", "SCENARIO UNLOCKED", "Latin America", "region", "Have one million USD or equivalent in other currency");
  add("KING", "King of Ethereum", "SCENARIO UNLOCKED", "Africa", "region", "Earn 5 million USD in Latin America scenario");
  add("BOSON", "Quantum Computing", "SCENARIO UNLOCKED", "Eastern Europe", "region", "Discover quantum processor");
  add("SOLAR", "Green Mining", "SCENARIO UNLOCKED", "Middle East", "region", "Research solar power");
  add("SERUM", "Elixir of Life", "SCENARIO UNLOCKED", "Asia", "region", "Develop anti-aging serum");
  add("ICO", "Initial Coin Offering", "SCENARIO UNLOCKED", "Australasia", "region", "Launch your own crypto currency in Eastern Europe scenario");
  add("NA", "History Repeats", "SCENARIO COMPLETE", "North America", "region", "Send messages to your past self");
  add("LA", "Chemist", "SCENARIO COMPLETE", "Latin America", "region", "Find a cure for addiction");
  add("EU", "Quantum Logic", "SCENARIO COMPLETE", "Western Europe", "region", "Use quantum computers to create artificial intelligence");
  add("EE", "Crypto Equality", "SCENARIO COMPLETE", "Eastern Europe", "region", "Make your coin a legal tender");
  add("ME", "Immortal", "SCENARIO COMPLETE", "Middle East", "region", "Discover anti-aging pill");
  add("AFRICA", "Solar Power", "SCENARIO COMPLETE", "Africa", "region", "Carbon negative mining");
  add("ASIA", "Coin Exchange", "SCENARIO COMPLETE", "Asia", "region", "Run your own coin exchange market");
  add("AU", "Panacea", "SCENARIO COMPLETE", "Australasia", "region", "Develop a vaccine for all viruses");
  add("NATINT", "Natural Intelligence", "ACHIEVEMENT UNLOCKED", "Natural Intelligence", "achievement", "Win 3 times in XO phone game");
  add("SHIFT", "Optimal play", "SCENARIO UNLOCKED", "Free play mode", "", "Use the SHIFT key to place multiple objects in a rack");
}

void AchievementManager::add(const std::string& id, const std::string& name, const std::string& bannerTitle,
                             const std::string& bannerText, const std::string& bannerTextComment,
                             const std::string& requirement) {
  Achievement a;
  a.id = id;
  // The translatable fields keep their untranslated text in the Source fields, which translate
  // reads from.
  a.name = a.nameSource = name;
  a.bannerTitle = a.bannerTitleSource = bannerTitle;
  a.bannerText = a.bannerTextSource = bannerText;
  a.bannerTextComment = bannerTextComment;
  a.requirement = a.requirementSource = requirement;
  achievements.push_back(a);
}

void AchievementManager::initSteam(const std::string& steamIdText) {
  TRACE("AchievementManager::initSteam");
  gAppLog.log("* * * Requesting achievement stats:");
  // Without Steam utilities the game id stays 0; stats are requested only for a logged-on user,
  // and the answer arrives through OnUserStatsReceived.
  gameID = SteamUtils() ? SteamUtils()->GetAppID() : 0;
  steamID = steamIdText;
  if (SteamUserStats() && SteamUser() && SteamUser()->BLoggedOn()) SteamUserStats()->RequestCurrentStats();
}

void AchievementManager::translate() {
  TRACE("AchievementManager::translate");
  for (Achievement& a : achievements) {
    // Each pass starts from the source text, so repeated calls never translate an already
    // translated string.
    a.name = ::translate(a.nameSource, "achievement");
    a.bannerTitle = ::translate(a.bannerTitleSource, "");
    a.bannerText = ::translate(a.bannerTextSource, a.bannerTextComment);
    a.requirement = ::translate(a.requirementSource, "achievement requirement");
  }
}

bool AchievementManager::achieve(const std::string& id) {
  TRACE("AchievementManager::achieve");
  // An empty id or a flag already set returns false without touching the banner queue or Steam.
  if (id.empty() || hasAchievement(id)) return false;
  SetAchievement(id, kPopupFrames);
  return true;
}

bool AchievementManager::SetAchievement(const std::string& id, int t) {
  TRACE("AchievementManager::SetAchievement");
  gAppLog << "Setting achievement: " << id;
  gAppLog.commitLine();
  // A positive t is pushed past every other pending banner: with timers 30 and 80 running, t
  // becomes at least 80 + kPopupFrames. A zero t sets the flag with no banner.
  if (t > 0) {
    // Queue behind every banner still waiting or showing.
    for (const Achievement& a : achievements)
      if (a.id != id && a.popupTimer > 0) t = std::max(t, a.popupTimer + kPopupFrames);
  }
  int flag = -1;
  for (size_t i = 0; i < achievements.size(); ++i)
    if (achievements[i].id == id) {
      flag = static_cast<int>(i);
      break;
    }
  if (flag < 0) {
    gAppLog.log("ERROR: achievement flag not found.");
    return false;
  }
  if (t != 0) {
    achievements[flag].popupTimer = t;
    popupPending = true;
  }
  // The local flag and the settings are written before Steam is checked, so the achievement is
  // kept even when Steam is not ready; storeAll can send it later.
  setFlag(flag, true);
  if (!statsReceived || !SteamUserStats()) {
    gAppLog.log("ERROR: achievement not saved to steam - flag not initialized.");
    return false;
  }
  gAppLog.log("Saving achievement to Steam...");
  SteamUserStats()->SetAchievement(id.c_str());
  bool ok = SteamUserStats()->StoreStats();
  gAppLog.log(ok ? "Achievement saved to Steam." : "ERROR: achievement not saved to Steam");
  return ok;
}

bool AchievementManager::hasAchievement(const std::string& id) const {
  for (size_t n = 0; n < achievements.size(); ++n) {
    // Rows past the capacity of data always read as not achieved.
    if (achievements[n].id != id || n >= static_cast<size_t>(kSections * kFlagsPerSection)) continue;
    return (data[n / kFlagsPerSection] >> (n % kFlagsPerSection)) & 1u;
  }
  return false;
}

Achievement* AchievementManager::find(const std::string& id) {
  for (Achievement& a : achievements)
    if (a.id == id) return &a;
  return nullptr;
}

Achievement* AchievementManager::getPtr(int index) {
  // Indexes out of range, negative ones included, give null.
  if (index < 0 || index >= static_cast<int>(achievements.size())) return nullptr;
  return &achievements[index];
}

void AchievementManager::setFlag(int n, bool on) {
  TRACE("AchievementManager::setFlag");
  int s = n / kFlagsPerSection;
  // A negative n is caught here by itself, because n / kFlagsPerSection rounds toward zero and can
  // give section 0.
  if (n < 0 || s >= kSections) {
    gAppLog << "ERROR: achievement flag out of bounds: " << s << ", i = " << n;
    gAppLog.commitLine();
    return;
  }
  uint32_t b = 1u << (n % kFlagsPerSection);
  // Clearing touches the bit only when it is set; setting twice changes nothing.
  if (on) data[s] |= b;
  else if (data[s] & b) data[s] &= ~b;
  gAppLog << "data[" << s << "] = " << data[s];
  gAppLog.commitLine();

  Storage* settings = getSettings();
  // The stored section is changed bit by bit rather than overwritten with data, so its other bits
  // keep whatever the settings held.
  uint32_t c = static_cast<uint32_t>(settings->getInt(sectionKey(s), 0));
  gAppLog << "ACH: current = " << c << ", v & current = " << (b & c);
  gAppLog.commitLine();
  if (on) c |= b;
  else if (c & b) c &= ~b;
  gAppLog << "ACH: setting section " << s << " to " << c;
  gAppLog.commitLine();
  settings->setInt(sectionKey(s), static_cast<int>(c));
  saveSettings(settings);
}

void AchievementManager::loadFlags(const Storage* settings) {
  TRACE("AchievementManager::loadFlags");
  for (int s = 0; s < kSections; ++s) {
    std::string text = settings->getString(sectionKey(s), "");
    // A missing or empty key gives 0; strtoul reads the leading digits and gives 0 when there are
    // none.
    data[s] = text.empty() ? 0u : static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
  }
}

bool AchievementManager::storeAll() {
  TRACE("AchievementManager::storeAll");
  if (!statsReceived || !SteamUserStats()) {
    gAppLog.log("ERROR: achievement not saved to steam - flag not initialized.");
    return false;
  }
  gAppLog.log("Saving achievements to Steam...");
  for (const Achievement& a : achievements)
    if (hasAchievement(a.id)) SteamUserStats()->SetAchievement(a.id.c_str());
  // Every locally held flag is sent again, then stored with one StoreStats call.
  bool ok = SteamUserStats()->StoreStats();
  gAppLog.log(ok ? "Achievements saved to Steam." : "ERROR: achievements not saved to Steam");
  return ok;
}

void AchievementManager::OnUserStatsReceived(const UserStatsReceived_t& answer) {
  TRACE("AchievementManager::OnUserStatsReceived");
  if (answer.gameId != gameID) return;
  if (answer.result != kSteamResultOK) {
    gAppLog << "RequestStats - failed, " << answer.result;
    gAppLog.commitLine();
    return;
  }
  gAppLog.log("Received stats and achievements from Steam");
  // statsReceived is set before the merge, so SetAchievement and storeAll talk to Steam from here
  // on even when a fetch below fails.
  statsReceived = true;
  Storage* settings = getSettings();
  std::string stored = settings->getString("steamID", "");
  // Flags are cleared only when both ids are known and differ; with no stored id the local flags
  // are kept.
  if (!steamID.empty() && !stored.empty() && steamID != stored) {
    // Another Steam user than the one whose flags were kept.
    gAppLog << "CLEAR ACHIEVEMENTS: OLD STEAM ID = " << stored << ", CURRENT = " << steamID;
    gAppLog.commitLine();
    for (uint32_t& section : data) section = 0;
  }
  bool failed = false;
  for (size_t n = 0; n < achievements.size(); ++n) {
    bool achieved = false;
    const std::string& id = achievements[n].id;
    if (SteamUserStats() && SteamUserStats()->GetAchievement(id.c_str(), &achieved)) {
      gAppLog << "ACHIEVEMENT: " << id << " = " << (achieved ? 1 : 0);
      gAppLog.commitLine();
      // Steam's flags are ORed into the local ones, so a flag set while Steam stats were not yet
      // received survives the merge.
      if (achieved && n < static_cast<size_t>(kSections * kFlagsPerSection))
        data[n / kFlagsPerSection] |= 1u << (n % kFlagsPerSection);
    } else {
      gAppLog << "ERROR: retrieving achievement " << id << " failed!";
      gAppLog.commitLine();
      failed = true;
    }
  }
  // After a failed fetch the merged flags stay in memory, but neither the Steam id nor the
  // sections are written to the settings.
  if (failed) return;
  settings->setString("steamID", steamID);
  // Sections are written as decimal text, the form loadFlags reads back.
  for (int s = 0; s < kSections; ++s) settings->setString(sectionKey(s), std::to_string(data[s]));
  saveSettings(settings);
  gAppLog << "Saved achievements to local storage. SteamID = " << steamID;
  gAppLog.commitLine();
}

void AchievementManager::OnUserStatsStored(const UserStatsStored_t& answer) {
  // Answers for another app id are ignored, as in the other two handlers.
  if (answer.gameId != gameID) return;
  // Only logs; a failed store leaves the local flags as they are.
  if (answer.result == kSteamResultOK) {
    gAppLog.log("Stored stats for Steam");
  } else {
    gAppLog << "StatsStored - failed, " << answer.result;
    gAppLog.commitLine();
  }
}

void AchievementManager::OnAchievementStored(const UserAchievementStored_t& answer) {
  if (answer.gameId != gameID) return;
  gAppLog.log("Stored Achievement for Steam");
}
