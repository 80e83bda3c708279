// What the world's drawing keeps between its own steps: display layers, the facility pass's per-frame marks and the hint bar's words.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "objects/widgets/MouseActionHints.h"

class Item;
class Person;
struct SDL_Texture;

// HUD button groups: the speeds by index, the window buttons, and the display layers.
enum HudGroup : int32_t {
  hudGroupSpeed0 = 0, hudGroupSpeed4 = 4, hudGroupMain = 5, hudGroupPhone = 6, hudGroupTarget = 7, hudGroupWindowsLast = 8,
  hudGroupZoom = 9, hudGroupNumbers = 10, hudGroupFloor = 11, hudGroupObjects = 12, hudGroupPeople = 13, hudGroupWalls = 14,
};

// Layer values: numbers and floor colouring (groups 10, 11), objects (12), people (13), walls (14); 0 the default.
enum LayerValue : int32_t {
  layerNone = 0, layerTemperature = 1, layerDust = 2, layerNoise = 3,
  layerObjectsShown = 0, layerObjectsPlaceholders = 1, layerObjectsHidden = 2,
  layerPeopleShown = 0, layerPeopleHidden = 1,
  layerWallsBackground = 0, layerWallsHidden = 1,
};

// The HUD's layer choices: a missing group reads as 0.
struct DisplayLayers {
  float panelTimer = 0;                // while above 0 the layer buttons show expanded
  std::map<int32_t, int32_t> selected;  // layer group -> chosen value
  int32_t overlayOverride = 0;         // when not 0, replaces the chosen number overlay
  int32_t get(int32_t group) const {
    auto it = selected.find(group);
    return it == selected.end() ? 0 : it->second;
  }
};

// Where an item with pending work was drawn this frame, for its progress icon.
struct JobMark {
  SDL_Rect rect{-1, 0, 0, 0};  // x = -1 while no picture of the item was drawn this frame
  int32_t alpha = 255;
  Item* jobItem = nullptr;  // not owned
};

// A picture or a filled rectangle the person drawing queues for after the tiles.
struct OverlayEntry {
  SDL_Texture* texture = nullptr;  // not owned; null: a filled rectangle of colour
  SDL_Rect source{0, 0, 0, 0};
  SDL_Rect destination{0, 0, 0, 0};
  SDL_Color colour{255, 255, 255, 255};
};

// A number printed over a tile by the numbers overlay.
struct LayerNumber {
  int32_t x = 0;
  int32_t y = 0;
  int32_t value = 0;
};

// One side piece of the tile cursor as last drawn: the full piece's picture and where it went.
struct CursorSide {
  SDL_Texture* texture = nullptr;  // not owned; null until the side is first drawn
  SDL_Rect source{0, 0, 0, 0};
  SDL_Rect destination{0, 0, 0, 0};
};

// The tile cursor's sides by number: 1 up, 2 down, 3 left, 4 right.
enum CursorSideKind : int { cursorUp = 1, cursorDown = 2, cursorLeft = 3, cursorRight = 4 };

// The facility pass's per-frame state, rebuilt at the start of every facility drawing (the cursor sides
// keep their last picture from frame to frame).
struct FacilityFrame {
  CursorSide cursorSides[4];  // by side number - 1
  std::map<Item*, JobMark> jobMarks;  // keys not owned
  int32_t seeThroughAlpha = 255;      // 50 while an item that hides the tile cursor is drawn
  std::vector<OverlayEntry> overlayQueue;
  std::vector<LayerNumber> layerNumbers;
};

// A person drawn inside an object (a chair, a desk): the person and the rectangle to draw it in.
struct InsidePerson {
  Person* person = nullptr;  // not owned
  SDL_Rect rect{0, 0, 0, 0};
};
