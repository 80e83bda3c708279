// Pointer events pushed into SDL's queue, as the frame loop receives them from a player.
#pragma once

#include <SDL.h>

// A motion event (type SDL_MOUSEMOTION) or a left button event (SDL_MOUSEBUTTONDOWN or UP) at the point.
inline void pushMouse(Uint32 type, SDL_Point at) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = at.x;
    e.motion.y = at.y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = at.x;
    e.button.y = at.y;
  }
  SDL_PushEvent(&e);
}
