// The software screen as a row of the World's window table (Software::onEscape, onWheel and the resets; the
// SoftwareWindowRow adapter before): Escape closes it as its close button does, the wheel scrolls the grid.
#include "objects/software/Software.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

bool Software::onEscape(WindowContext& context) {
  TRACE("Software::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  closeScreen(context);
  return true;
}

// The open screen takes the wheel wherever the pointer is (nothing behind it zooms).
bool Software::onWheel(int, int pixels, WindowContext&) {
  if (!isOpen()) return false;
  scrollBar.scroll(pixels);
  return true;
}

void Software::closeForScreens() { close(); }

void Software::resetForNewGame() { close(); }
