// The Workshop queries of the mod loader, routed to the Steam client (or its stand-in).
#pragma once

#include <cstdint>
#include <string>

namespace modsteam {

constexpr uint32_t kItemSubscribed = 1;
constexpr uint32_t kItemInstalled = 4;
constexpr uint32_t kItemNeedsUpdate = 8;
constexpr uint32_t kItemDownloading = 16;
constexpr uint32_t kItemDownloadPending = 32;

uint32_t getNumSubscribedItems();
// Fills up to capacity subscribed item ids; the number filled.
uint32_t getSubscribedItems(uint64_t* ids, uint32_t capacity);
uint32_t getItemState(uint64_t id);
// The item's install folder (read through a 4096-byte buffer); false when unknown.
bool getItemInstallInfo(uint64_t id, std::string& folder);

// Subscribed and installed, and neither waiting for an update nor downloading.
bool isUsableItemState(uint32_t state);

}  // namespace modsteam
