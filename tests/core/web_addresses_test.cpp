// Web page addresses come from the settings, with our own defaults and no trailing slash on hosts.
#include "core/Settings.h"
#include "core/Storage.h"
#include "core/WebAddresses.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

TEST(WebAddresses, DefaultsAreOursAndSettingsOverrideThem) {
  Storage* settings = getSettings();
  // Empty settings fall back to the built-in defaults, and every key is cleared first so leftovers
  // from other tests cannot override them.
  for (const char* key : {"storeHostAddress", "makerSiteAddress", "communityHostAddress"}) settings->setString(key, "");
  EXPECT_EQ(storeHost(), "https://store.tessaroq.example");
  EXPECT_EQ(makerSiteHost(), "https://www.tessaroq.example");
  EXPECT_EQ(communityHost(), "https://community.tessaroq.example");
  settings->setString("storeHostAddress", "https://shop.example.org//");
  // Every trailing slash is stripped from a configured host, not only the last one.
  EXPECT_EQ(storeHost(), "https://shop.example.org");
  settings->setString("storeHostAddress", "");
}

TEST(StorePage, OpensTheAddressFromTheSettings) {
  std::vector<std::vector<std::string>> calls;
  auto saved = gDesktopOpener;
  // The recording opener replaces the desktop opener and is put back before any ASSERT can end the
  // test.
  gDesktopOpener = [&](const std::vector<std::string>& argv) {
    calls.push_back(argv);
    return 0;
  };
  Storage* settings = getSettings();
  settings->setString("storePageAddress", "");
  openSteamStorePage();
  settings->setString("storePageAddress", "https://shop.example/app/42 ; rm x");
  openSteamStorePage();
  gDesktopOpener = saved;
  resetSettings();  // the next reader gets the settings file as it was

  ASSERT_EQ(calls.size(), 2u);
  // An empty storePageAddress opens kDefaultStorePageAddress. A configured address is passed as
  // one argv element, spaces and semicolon included.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", kDefaultStorePageAddress}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", "https://shop.example/app/42 ; rm x"}));
}
