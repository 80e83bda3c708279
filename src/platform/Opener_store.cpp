// The store page: its address is one of our settings, opened with the desktop opener.
#include "platform/Opener.h"

#include "core/Settings.h"
#include "core/Trace.h"

#include <string>

const char* const kDefaultStorePageAddress = "https://store.tessaroq.example/varnhollow/";

void openSteamStorePage() {
  TRACE("openSteamStorePage");
  std::string address = getSettings()->getString("storePageAddress", std::string());
  openFolder(address.empty() ? kDefaultStorePageAddress : address);
}
