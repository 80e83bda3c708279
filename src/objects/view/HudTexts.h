// The top bar's and the facility list's laid-out texts with the inputs each was built from, and the list's layout.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/gfx/CachedText.h"

class AssetManager;
class Facility;

// What a facility row shows: the texts are laid out again only when one of these changes.
struct FacilityRowInputs {
  std::string name;
  int people = 0;
  bool jail = false;
  double kWafterPER = 0;
  double kWhPriceUSD = 0;
  std::map<std::string, double> hashRates;
  std::string currency;
  double exchangeRate = 0;
  bool operator==(const FacilityRowInputs&) const = default;
};

struct FacilityRowTexts {
  bool laidOut = false;
  bool hovered = false;  // the row's hover flag (its address tells the bevelled buttons' hover sound apart)
  FacilityRowInputs inputs;
  std::unique_ptr<CachedText> title;
  std::unique_ptr<CachedText> details;
};

// One coin of the top bar: its ticker and its price text, laid out again when the shown price changes.
struct CoinPriceTexts {
  std::string ticker;
  bool laidOut = false;
  bool started = false;
  double price = 0;
  std::string currency;
  double exchangeRate = 0;
  std::unique_ptr<CachedText> tickerText;
  std::unique_ptr<CachedText> priceText;
};

// A text with the key of what it shows: rebuilt when the key changes.
struct KeyedText {
  bool laidOut = false;
  std::string key;
  std::unique_ptr<CachedText> text;
};

struct HudTexts {
  KeyedText date;
  KeyedText cash;
  std::vector<CoinPriceTexts> coins;  // in the coin market's order, workloads left out
  KeyedText facilitiesTitle;
  KeyedText autopilotLabel;
  KeyedText addFacilityLabel;
  std::map<const Facility*, FacilityRowTexts> facilityRows;  // keys not owned
  // The width of "2010-12-31 23:59:59" in the date's font, measured once.
  int dateReferenceWidth = -1;
  // Texts laid out anew since the world started (the cache's tests read it).
  int layouts = 0;
};

// The facility list's layout and what the pointer was over in the last drawn frame.
struct FacilityListLayout {
  SDL_Rect list{0, 0, 0, 0};
  int contentHeight = 0;  // of the last drawn frame: the scroll bar and the row width lag one frame
  bool pointerInList = false;
  bool addFacilityHovered = false;
  bool autopilotHovered = false;
  // Where the last frame drew the buttons and each facility's row (clipped by the list): the pointer's places.
  SDL_Rect addFacilityButton{0, 0, 0, 0};
  std::map<const Facility*, SDL_Rect> rows;
};

// A text of its own styled like the collection's texts; null without the collection.
std::unique_ptr<CachedText> newStyledText(AssetManager* assets, const char* collection);
// Makes the text on first use and lays it out again (counting layouts) only when the key differs from the
// one it was built for; build makes the text. False without the collection.
bool refreshText(KeyedText& keyed, AssetManager* assets, const char* collection, const std::string& key,
                 const std::function<std::string()>& build, int& layouts);
