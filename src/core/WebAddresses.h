// Addresses of the web pages the game opens; each is a setting of ours with a default, never a built-in of another product.
#pragma once

#include <string>

// The web store ("storeHostAddress"): the maker's catalogue page lives under it.
std::string storeHost();
// The maker's own site ("makerSiteAddress"): the translation page lives under it.
std::string makerSiteHost();
// The community site that shows Workshop pages outside the overlay ("communityHostAddress").
std::string communityHost();

// Opens the game's store page with the desktop opener: the address stored under the settings key
// "storePageAddress", or kDefaultStorePageAddress when none is stored.
void openSteamStorePage();

// The store page address used when the settings hold none.
extern const char* const kDefaultStorePageAddress;
