// The interface's colours, named once: the panel blues, the light text, the gold labels, the progress bars and
// the green buttons that the windows, the phone, the menus and the game view share.
#pragma once

#include <SDL.h>

namespace palette {

// The panels' blues, darkest first: lists, wells, scroll tracks and menus; title bars and rows; window panels and
// hovered rows. The boxes of the facility and goals windows sit between the first two; the coin market's edges
// are a lighter blue.
constexpr SDL_Color kDarkBlue{21, 38, 49, 255};
constexpr SDL_Color kBoxBlue{31, 48, 59, 255};
constexpr SDL_Color kMediumBlue{39, 72, 90, 255};
constexpr SDL_Color kLightBlue{61, 112, 146, 255};
constexpr SDL_Color kEdgeBlue{70, 117, 154, 255};

// Texts on the dark panels, and the gold of labels, amounts and highlights.
constexpr SDL_Color kLightText{250, 250, 230, 255};
constexpr SDL_Color kGold{255, 215, 0, 255};

// A component's strip or picture square (the shop, the software screen, the context info).
constexpr SDL_Color kComponentPurple{96, 90, 124, 255};

// Progress bars: the empty track, the fill; the near-black frame and well around bars and icons.
constexpr SDL_Color kBarTrack{22, 22, 22, 255};
constexpr SDL_Color kBarFill{100, 180, 20, 255};
constexpr SDL_Color kBarFrame{20, 20, 20, 255};
constexpr SDL_Color kWellGrey{30, 30, 30, 255};

// The green buttons: face, face under the pointer, edge.
constexpr SDL_Color kGreenFace{0, 120, 0, 255};
constexpr SDL_Color kGreenHover{0, 170, 0, 255};
constexpr SDL_Color kGreenEdge{0, 220, 0, 255};

}  // namespace palette
