// Drawing the world screen asks of the widgets: the dimming layer and the text-input dialog (the World forwards to these).
#pragma once

#include <SDL.h>

class AssetManager;
class Camera;
class TextInput;

// Sizes the dialog's layout needs, measured from the text collection.
struct TextInputMeasures {
  int promptWidth = 0, promptHeight = 0;
  int fieldTextWidth = 0, fieldTextHeight = 0;  // the text with its cursor, wrapped at the wrap width
  bool textEmpty = true;
  int acceptWidth = 0, acceptHeight = 0;
  bool hasLeftButton = false;
  int leftWidth = 0;
  bool hasStatus = false;
  int statusWidth = 0;
  bool hasImage = false;
  int imageWidth = 0, imageHeight = 0;
};

struct TextInputLayout {
  SDL_Rect dialog{0, 0, 0, 0};
  SDL_Point prompt{0, 0};
  SDL_Rect field{0, 0, 0, 0};
  SDL_Rect accept{0, 0, 0, 0};
  SDL_Rect left{0, 0, 0, 0};
  SDL_Point image{0, 0};
  SDL_Point warning{0, 0};  // top-left of the warning sign under the field
};

// Width the entered text wraps at for a prompt of the given width: at least 320.
int textInputWrapWidth(int promptWidth);
TextInputLayout layoutTextInput(const TextInputMeasures& m, int renderWidth, int renderHeight);

// Stretches the "whiteBox" region of "pack.png" over the render target in black at the given alpha; returns 1.
int drawBlackscreen(Camera& camera, AssetManager* assets, int alpha);
// The text-input dialog over a dimmed screen; sets the input's hover flags; returns the render operations.
int drawTextInput(TextInput& input, Camera& camera, AssetManager* assets, SDL_Point mouse);
