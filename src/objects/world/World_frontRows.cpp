// The message box and the context menu as front rows of the game screen's window table.
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/world/World.h"
#include "objects/world/WorldWindows.h"

namespace {

// Dimming of the screen behind the message box.
constexpr int kMessageBoxDim = 100;

}  // namespace

// The row counts as open exactly while the message box is visible.
bool MessageBoxRow::isOpen() const { return world.messageBox.isVisible(); }

// Dims the screen first, then draws the panel. The contents and the close button are drawn only
// once the zoom animation has finished, so they never show while the box opens. Returns the summed
// draw-operation count.
int MessageBoxRow::drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext&) {
  TRACE("MessageBoxRow::drawInFront");
  MessageBoxUI& box = world.messageBox;
  int ops = world.drawBlackscreen(camera, kMessageBoxDim);
  box.prepare(camera, pointer, dt);
  ops += box.drawMainPanel();
  if (box.zoom.finished()) {
    ops += box.draw();
    ops += box.drawCloseButton();
  }
  return ops;
}

bool MessageBoxRow::onPointer(SDL_Point position, int button, WindowContext&) {
  return world.onMouseActionMessageBox(position, button);
}

bool MessageBoxRow::onEscape(WindowContext& context) {
  if (context.assets) context.assets->playSoundWindowClose(false);
  // The close sound plays before closing, and close()'s result tells the table whether escape was
  // used.
  return world.messageBox.close();
}

void MessageBoxRow::closeForScreens() { world.messageBox.close(); }

void MessageBoxRow::resetForNewGame() { world.messageBox.close(); }

bool ContextMenuRow::isOpen() const { return world.contextMenu.isVisible(); }

int ContextMenuRow::drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext&) {
  return world.drawContextMenu(camera, pointer, dt);
}

bool ContextMenuRow::onPointer(SDL_Point position, int button, WindowContext&) {
  return world.onMouseActionContextMenu(position, button);
}

bool ContextMenuRow::onEscape(WindowContext& context) {
  if (context.assets) context.assets->playSoundWindowClose(false);
  return world.contextMenu.close();
}

void ContextMenuRow::closeForScreens() { world.contextMenu.close(); }

// Starting a new game also resets the menu before closing it; leaving for other screens only
// closes it.
void ContextMenuRow::resetForNewGame() {
  world.contextMenu.reset();
  world.contextMenu.close();
}
