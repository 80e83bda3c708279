// The store page opens the address kept in the settings, or our default when none is stored.
#include "core/Settings.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

TEST(StorePage, OpensTheAddressFromTheSettings) {
  std::vector<std::vector<std::string>> calls;
  auto saved = desktopOpener;
  desktopOpener = [&](const std::vector<std::string>& argv) {
    calls.push_back(argv);
    return 0;
  };
  Storage* settings = getSettings();
  settings->setString("storePageAddress", "");
  openSteamStorePage();
  settings->setString("storePageAddress", "https://shop.example/app/42 ; rm x");
  openSteamStorePage();
  desktopOpener = saved;
  resetSettings();  // the next reader gets the settings file as it was

  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", kDefaultStorePageAddress}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", "https://shop.example/app/42 ; rm x"}));
}
