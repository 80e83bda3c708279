// The Workshop queries of the mod loader, through the Steam client's UGC interface (none without a client).
#include "core/mods/ModSteam.h"

#include "platform/steam/SteamClient.h"

namespace modsteam {

uint32_t getNumSubscribedItems() {
  // Without a client interface every query here answers 0 or false, as if nothing were subscribed.
  ISteamUGC* ugc = SteamUGC();
  return ugc ? ugc->GetNumSubscribedItems() : 0;
}

uint32_t getSubscribedItems(uint64_t* ids, uint32_t capacity) {
  ISteamUGC* ugc = SteamUGC();
  return ugc ? ugc->GetSubscribedItems(ids, capacity) : 0;
}

uint32_t getItemState(uint64_t id) {
  ISteamUGC* ugc = SteamUGC();
  return ugc ? ugc->GetItemState(id) : 0;
}

bool getItemInstallInfo(uint64_t id, std::string& folder) {
  ISteamUGC* ugc = SteamUGC();
  if (!ugc) return false;
  char buffer[4096] = {0};
  uint64_t sizeOnDisk = 0;
  uint32_t timeStamp = 0;
  if (!ugc->GetItemInstallInfo(id, &sizeOnDisk, buffer, sizeof(buffer), &timeStamp)) return false;
  // The last byte is forced to a terminator even if the client filled the whole buffer.
  buffer[sizeof(buffer) - 1] = '\0';
  folder = buffer;
  return true;
}

bool isUsableItemState(uint32_t state) {
  // For example state 5 (subscribed and installed) is usable, while 13 adds kItemNeedsUpdate and
  // is refused.
  const uint32_t required = kItemSubscribed | kItemInstalled;
  const uint32_t refused = kItemNeedsUpdate | kItemDownloading | kItemDownloadPending;
  return (state & required) == required && (state & refused) == 0;
}

}  // namespace modsteam
