// What the hint bar and the heat line keep between frames: their texts and the laid-out action row.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/view/ViewState.h"

class CachedText;
class CachedTextCollection;
class Font;

// One action of the laid-out row: its pieces (entries[first] on, count of them), its pen x and width at row
// coordinates (icon, verb and details, without the gap before it) and its height.
struct HintAction {
  size_t first = 0;
  size_t count = 0;
  int x = 0;
  int width = 0;
  int height = 0;
};

// The action row as it was last laid out, with what it was built from: it is rebuilt only when one of these
// changes, and drawn from the kept pieces otherwise (the same pictures and the same render count).
struct HintRow {
  std::map<int32_t, std::string> verbs;
  std::map<int32_t, std::string> details;
  const CachedTextCollection* sign = nullptr;
  const Font* signFont = nullptr;
  const CachedTextCollection* thin12 = nullptr;
  const Font* thin12Font = nullptr;
  std::vector<SDL_Texture*> iconTextures;  // per input code 1..7, as the atlas gave them
  bool valid = false;

  std::vector<OverlayEntry> entries;  // at row coordinates: x from 0, y from the row's top
  std::vector<HintAction> actions;    // in row order; a line of the bar breaks only between two of them
  int width = 0;                      // of the row as one line
  int height = 0;  // from the row's top to the lowest piece's bottom
  int builds = 0;  // how many times the row was laid out (tests check the cache)
};

// Where the last frame drew the bar's lines, in screen pixels (an empty rectangle: not drawn); the tests read them.
struct HintBarPlaces {
  SDL_Rect title{0, 0, 0, 0};
  SDL_Rect message{0, 0, 0, 0};
  std::vector<SDL_Rect> rowLines;  // the action row's lines, top to bottom
};

struct HintBarTexts {
  HintBarTexts();
  ~HintBarTexts();
  HintBarTexts(const HintBarTexts&) = delete;
  HintBarTexts& operator=(const HintBarTexts&) = delete;

  // The hint bar's title parts and the heat line: made on first use, owned here.
  std::unique_ptr<CachedText> title1;
  std::unique_ptr<CachedText> title2;
  std::unique_ptr<CachedText> title3;
  std::unique_ptr<CachedText> titleRest;  // the words of a title part that carry on to the title's next line
  std::unique_ptr<CachedText> heat;
  HintRow row;
  HintBarPlaces places;
  // The areas the window in front covers this frame (the shop's or the garage's panels): the title keeps off them.
  std::vector<SDL_Rect> covered;
  // The top bar's cash text, whose height places the heat line; not owned, null while the top bar has none.
  const CachedText* cashText = nullptr;
  // Milliseconds for the heat recomputation's budget; SDL's tick count unless a test sets its own.
  std::function<uint32_t()> heatTicks;
};
