// Addresses of the web pages the game opens, read from the settings with our own defaults.
#include "core/WebAddresses.h"

#include "core/Settings.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "platform/Opener.h"

const char* const kDefaultStorePageAddress = "https://store.tessaroq.example/varnhollow/";

namespace {
// An empty setting gives the fallback. Trailing slashes are stripped so a caller can append a path
// that starts with '/': "x//" becomes "x". A setting made only of slashes becomes empty, not the
// fallback.
std::string hostSetting(const char* key, const char* fallback) {
  std::string host = getSettings()->getString(key, std::string());
  if (host.empty()) return fallback;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}
}  // namespace

std::string storeHost() {
  TRACE("storeHost");
  return hostSetting("storeHostAddress", "https://store.tessaroq.example");
}

std::string makerSiteHost() {
  TRACE("makerSiteHost");
  return hostSetting("makerSiteAddress", "https://www.tessaroq.example");
}

std::string communityHost() {
  TRACE("communityHost");
  return hostSetting("communityHostAddress", "https://community.tessaroq.example");
}

void openSteamStorePage() {
  TRACE("openSteamStorePage");
  std::string address = getSettings()->getString("storePageAddress", std::string());
  // Unlike the host settings, the page address is passed on as stored, trailing slash included.
  openFolder(address.empty() ? kDefaultStorePageAddress : address);
}
