// Achievements: granting, the pop-up queue, the flags in the settings and the link with the local Steam client.
#include "core/menu/AchievementManager.h"

#include "core/app/TempHome.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reads the whole file into one string. A missing file yields an empty string, because the stream
// reads nothing.
std::string achievementsReadAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A local Steam client in a folder of its own, shut down at the end.
class LocalSteam {
public:
  // Creates the client's folder under the test home and points the local-client environment
  // variable at it. SteamAPI_Init in the test then answers from files written there.
  explicit LocalSteam(const std::string& base) : folder(base + "/steam") {
    fs::create_directories(folder);
    setenv("VARNHOLLOW_STEAM_LOCAL", folder.c_str(), 1);
  }
  // Shuts the API down and clears the variable, so later tests start without a client.
  ~LocalSteam() {
    SteamAPI_Shutdown();
    unsetenv("VARNHOLLOW_STEAM_LOCAL");
  }
  // The files written here (stats.txt, user.txt, achievements.txt, logged-off) set what the client
  // reports.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }
  std::string folder;
};

}  // namespace

// Valid indices run from 0 to 16. getPtr gives null at 17 and at -1, and find gives null for an
// unknown id.
TEST(AchievementManager, TableHoldsSeventeenRowsAndTranslatesFromItsSources) {
  AchievementManager m;
  ASSERT_EQ(m.achievements.size(), 17u);
  EXPECT_EQ(m.getPtr(0)->id, "MINER");
  EXPECT_EQ(m.getPtr(15)->id, "NATINT");
  EXPECT_EQ(m.getPtr(15)->bannerTitle, "ACHIEVEMENT UNLOCKED");
  EXPECT_EQ(m.getPtr(16)->bannerText, "Free play mode");
  EXPECT_EQ(m.getPtr(17), nullptr);
  EXPECT_EQ(m.getPtr(-1), nullptr);
  EXPECT_EQ(m.find("NOPE"), nullptr);
  m.translate();
  EXPECT_EQ(m.find("AU")->name, "Panacea");
}

// NATINT is index 15, so its grant sets bit 15 of section 0: 1 << 15 = 32768.
TEST(AchievementManager, GrantSetsFlagTimerAndSettingsOnce) {
  TempHome home;
  AchievementManager m;
  EXPECT_TRUE(m.achieve("NATINT"));
  EXPECT_TRUE(m.hasAchievement("NATINT"));
  EXPECT_EQ(m.data[0], 32768u);
  EXPECT_EQ(m.data[1] | m.data[2] | m.data[3], 0u);
  EXPECT_EQ(m.find("NATINT")->popupTimer, 300);
  EXPECT_TRUE(m.popupPending);

  // Setting the timer to 17 shows whether a repeated grant resets it.
  m.find("NATINT")->popupTimer = 17;
  EXPECT_FALSE(m.achieve("NATINT")) << "already granted";
  EXPECT_EQ(m.find("NATINT")->popupTimer, 17) << "a second grant leaves the timer alone";
  EXPECT_FALSE(m.achieve(""));
  EXPECT_FALSE(m.SetAchievement("NOPE", 300));
  EXPECT_FALSE(m.hasAchievement("NOPE"));

  // The restart reads the settings file again, which proves the grant was written out and not only
  // held in memory.
  home.restart();  // a new run reads the flags back from the settings file
  EXPECT_EQ(getSettings()->getInt("achievements0", 0), 32768);
}

TEST(AchievementManager, AllSeventeenFillSectionZero) {
  TempHome home;
  AchievementManager m;
  // Loops over a copy of the table, so the ids come from a snapshot while achieve changes the
  // entries.
  for (const Achievement& a : std::vector<Achievement>(m.achievements)) m.achieve(a.id);
  // Seventeen achievements take bits 0 to 16, so the full mask is 2^17 - 1 = 131071.
  EXPECT_EQ(m.data[0], 131071u);
  EXPECT_EQ(getSettings()->getInt("achievements0", 0), 131071);
}

// Each grant's timer is 300 more than the latest running timer, giving 300, 600 and 900. With
// MINER already at 120, SOLAR gets 120 + 300 = 420.
TEST(AchievementManager, PopupsQueueBehindEachOther) {
  TempHome home;
  AchievementManager m;
  m.achieve("MINER");
  m.achieve("RICH");
  m.achieve("KING");
  EXPECT_EQ(m.find("MINER")->popupTimer, 300);
  EXPECT_EQ(m.find("RICH")->popupTimer, 600);
  EXPECT_EQ(m.find("KING")->popupTimer, 900);

  AchievementManager n;
  n.find("MINER")->popupTimer = 120;
  n.achieve("SOLAR");
  EXPECT_EQ(n.find("SOLAR")->popupTimer, 420);
}

// Flag 30 maps to bit 0 of section 1. The stored value is updated from its own 4, not from memory:
// 4 | 1 = 5, and clearing the flag gives 4 again.
TEST(AchievementManager, SetFlagUpdatesSettingsFromTheirOwnValueAndRefusesOutOfBounds) {
  TempHome home;
  getSettings()->setInt("achievements1", 4);  // a flag of section 1 that memory does not hold
  AchievementManager m;
  m.setFlag(30, true);
  EXPECT_EQ(m.data[1], 1u);
  EXPECT_EQ(getSettings()->getInt("achievements1", 0), 5);
  m.setFlag(30, false);
  EXPECT_EQ(m.data[1], 0u);
  EXPECT_EQ(getSettings()->getInt("achievements1", 0), 4);
  // Flag 120 is refused, so no achievements4 entry is written.
  m.setFlag(120, true);
  EXPECT_EQ(getSettings()->getString("achievements4", "missing"), "missing");
}

// MINER (bit 0) is held only locally and RICH comes from the client. After the stats callback both
// are set and the stored mask is 1 | 2 = 3. MINER reaches the client only through storeAll.
TEST(AchievementManager, LocalSteamMergesItsAchievementsAndReceivesGrants) {
  TempHome home;
  LocalSteam steam(home.home);
  steam.write("stats.txt", "RICH\n");
  steam.write("user.txt", "76561198000000007\n");
  AchievementManager m;
  m.data[0] = 1;  // MINER held locally only
  ASSERT_TRUE(SteamAPI_Init());
  // The request is answered only inside SteamAPI_RunCallbacks, so statsReceived is still false
  // here.
  m.initSteam(std::to_string(SteamUser()->GetSteamID()));
  EXPECT_FALSE(m.statsReceived);
  SteamAPI_RunCallbacks();
  ASSERT_TRUE(m.statsReceived);
  EXPECT_TRUE(m.hasAchievement("MINER"));
  EXPECT_TRUE(m.hasAchievement("RICH"));
  EXPECT_EQ(getSettings()->getString("steamID"), "76561198000000007");
  EXPECT_EQ(getSettings()->getInt("achievements0", 0), 3);
  EXPECT_EQ(achievementsReadAll(steam.folder + "/stats.txt"), "RICH\n") << "a local-only flag is not sent by itself";

  // Once stats have arrived, SetAchievement forwards the grant and returns true. The client file
  // lists its ids in sorted order.
  EXPECT_TRUE(m.SetAchievement("KING", 300)) << "after the stats answer a grant goes to Steam";
  EXPECT_EQ(achievementsReadAll(steam.folder + "/stats.txt"), "KING\nRICH\n");
  m.storeAll();
  EXPECT_EQ(achievementsReadAll(steam.folder + "/stats.txt"), "KING\nMINER\nRICH\n");
}

// The stored steamID "111" differs from the client's user, so the local mask 3 is replaced by the
// client's set. That set is ICO alone, which is 64, and the new user id is stored.
TEST(AchievementManager, AnotherSteamUserReplacesTheLocalFlags) {
  TempHome home;
  LocalSteam steam(home.home);
  steam.write("stats.txt", "ICO\n");
  getSettings()->setString("steamID", "111");
  getSettings()->setInt("achievements0", 3);
  AchievementManager m;
  m.data[0] = 3;
  ASSERT_TRUE(SteamAPI_Init());
  m.initSteam(std::to_string(SteamUser()->GetSteamID()));
  SteamAPI_RunCallbacks();
  EXPECT_FALSE(m.hasAchievement("MINER"));
  EXPECT_TRUE(m.hasAchievement("ICO"));
  EXPECT_EQ(m.data[0], 64u);
  EXPECT_EQ(getSettings()->getInt("achievements0", 0), 64);
  EXPECT_EQ(getSettings()->getString("steamID"), std::to_string(SteamUser()->GetSteamID()));
}

// The client knows only MINER, so the stats read fails. The callback still sets statsReceived, but
// no steamID is saved.
TEST(AchievementManager, WithoutStatsNothingGoesToSteamAndAFailedReadSavesNothing) {
  TempHome home;
  LocalSteam steam(home.home);
  steam.write("achievements.txt", "MINER\n");  // the client does not know the other sixteen
  AchievementManager m;
  ASSERT_TRUE(SteamAPI_Init());
  // Before any stats answer, SetAchievement returns false, yet the flag is still set locally.
  EXPECT_FALSE(m.SetAchievement("RICH", 0)) << "no stats answer yet: the grant stays local";
  EXPECT_TRUE(m.hasAchievement("RICH"));
  m.initSteam(std::to_string(SteamUser()->GetSteamID()));
  SteamAPI_RunCallbacks();
  EXPECT_TRUE(m.statsReceived);
  EXPECT_EQ(getSettings()->getString("steamID", "none"), "none") << "a failed read stores nothing";

  // A different game id is ignored.
  AchievementManager other;
  // A callback carrying another gameId is ignored and leaves statsReceived false.
  other.gameID = 1;
  UserStatsReceived_t foreign;
  foreign.gameId = 2;
  foreign.result = kSteamResultOK;
  other.OnUserStatsReceived(foreign);
  EXPECT_FALSE(other.statsReceived);
}

// With the client reporting logged off, initSteam sends no request, so no callback arrives.
TEST(AchievementManager, LoggedOffUserSendsNoRequest) {
  TempHome home;
  LocalSteam steam(home.home);
  steam.write("logged-off", "");
  AchievementManager m;
  ASSERT_TRUE(SteamAPI_Init());
  m.initSteam("5");
  SteamAPI_RunCallbacks();
  EXPECT_FALSE(m.statsReceived);
}
