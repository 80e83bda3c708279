// The framed windows' usual drawing in front and Escape.
#include "objects/windows/FramedWindow.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

// A closed window draws nothing, not even the dimming layer.
int FramedWindow::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("FramedWindow::drawInFront");
  if (!isOpen()) return 0;
  return drawFramedWindow(*this, view, pointer, dt, context.assets, kDimAlpha);
}

// The close sound plays without the button click, and only when assets exist, which they do not in
// headless tests.
bool FramedWindow::onEscape(WindowContext& context) {
  TRACE("FramedWindow::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}
