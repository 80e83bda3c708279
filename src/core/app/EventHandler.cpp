// The screen interface's one ordinary operation: drawing the mouse cursor the screen asks for.
#include "core/app/EventHandler.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

// A linear search of the table; an unknown shape falls back to the first entry, the pointer.
CursorImage getCursorImage(int shape) {
  // shape, image, hot spot x, hot spot y
  static const struct {
    int shape;
    CursorImage image;
  } kCursors[] = {
      {CURSOR_POINTER, {"cursor-pointer.png", 0, 1}},
      {CURSOR_HAND, {"cursor-hand.png", 15, 11}},
      {CURSOR_GRAB, {"cursor-grab.png", 10, 2}},
      {CURSOR_FINGER, {"cursor-finger.png", 7, 1}},
      {CURSOR_FINGER_CLICKED, {"cursor-finger-clicked.png", 7, 0}},
      {CURSOR_LEFT, {"cursor-left.png", 1, 9}},
      {CURSOR_RIGHT, {"cursor-right.png", 10, 9}},
      {CURSOR_UP, {"cursor-up.png", 9, 1}},
      {CURSOR_DOWN, {"cursor-down.png", 9, 10}},
      {CURSOR_WIN, {"cursor-win.png", 7, 1}},
  };
  for (const auto& c : kCursors)
    if (c.shape == shape) return c.image;
  return kCursors[0].image;
}

// Returns 0 and draws nothing when there is no asset manager, the cursor size is 0, the shape is
// CURSOR_NONE, there is no camera, or the image is missing.
int EventHandler::drawCursor(AssetManager* assets, Camera* camera, float) {
  TRACE("EventHandler::drawCursor");
  int shape = getCursorShape();
  int size = assets ? assets->cursorSize : 0;
  if (shape == CURSOR_NONE || size == 0 || !camera) return 0;
  CursorImage image = getCursorImage(shape);
  Texture* texture = assets->getTexture(image.image);
  if (!texture || !texture->texture) return 0;
  SDL_Point mouse = camera->getMousePosition();
  // The image and its hot spot are both scaled by the cursor size, so the hot spot lands on the
  // mouse. The hand at size 2 with the mouse at (100,100) is drawn from (100-30, 100-22) =
  // (70,78).
  SDL_Rect dst{mouse.x - image.hotX * size, mouse.y - image.hotY * size, texture->getWidth() * size,
               texture->getHeight() * size};
  SDL_RenderCopy(camera->renderer, texture->texture, nullptr, &dst);
  return 1;
}
