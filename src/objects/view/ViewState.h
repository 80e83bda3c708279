// What the world's drawing keeps between its own steps: display layers, the facility pass's per-frame marks and the hint bar's words.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "objects/view/MouseActionHints.h"

class Item;
class Person;
struct SDL_Texture;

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

// The facility pass's per-frame state, rebuilt at the start of every facility drawing.
struct FacilityFrame {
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
