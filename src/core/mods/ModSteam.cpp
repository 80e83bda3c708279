// The Workshop queries of the mod loader: no Steam client, no subscriptions.
#include "core/mods/ModSteam.h"

namespace modsteam {

uint32_t getNumSubscribedItems() { return 0; }
uint32_t getSubscribedItems(uint64_t*, uint32_t) { return 0; }
uint32_t getItemState(uint64_t) { return 0; }
bool getItemInstallInfo(uint64_t, std::string&) { return false; }

}  // namespace modsteam
