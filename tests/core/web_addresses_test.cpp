// Web page hosts come from the settings, with our own defaults and no trailing slash.
#include "core/Settings.h"
#include "core/Storage.h"
#include "platform/WebAddresses.h"

#include <gtest/gtest.h>

TEST(WebAddresses, DefaultsAreOursAndSettingsOverrideThem) {
  Storage* settings = getSettings();
  for (const char* key : {"storeHostAddress", "makerSiteAddress", "communityHostAddress"}) settings->setString(key, "");
  EXPECT_EQ(storeHost(), "https://store.tessaroq.example");
  EXPECT_EQ(makerSiteHost(), "https://www.tessaroq.example");
  EXPECT_EQ(communityHost(), "https://community.tessaroq.example");
  settings->setString("storeHostAddress", "https://shop.example.org//");
  EXPECT_EQ(storeHost(), "https://shop.example.org");
  settings->setString("storeHostAddress", "");
}
