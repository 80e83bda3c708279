// The F1 debug overlay: the newest log lines, or a measuring box between a captured point and the mouse.
#include "core/app/Main.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Font.h"

#include <SDL_ttf.h>

// Mode 1 rebuilds the log text only when the log has changed, then draws it every frame. Mode 2
// shows a measuring box from the captured point to the mouse. Any other mode, or a missing text or
// camera, draws nothing.
void updateDebugOverlay(DebugCapture& capture, Camera* camera, CachedText* overlayText) {
  if (!overlayText || !camera) return;
  if (capture.mode == 1) {
    if (gAppLog.changed) {
      gAppLog.changed = false;
      // The line height is measured once per process with the overlay's font; it is completed
      // first so its handle exists, and 14 is used when measuring gives nothing.
      static int lineHeight = 0;
      if (lineHeight == 0 && overlayText->font) overlayText->font->complete();
      if (lineHeight == 0 && overlayText->font && overlayText->font->handle)
        TTF_SizeText(overlayText->font->handle, "Shy", nullptr, &lineHeight);
      if (lineHeight <= 0) lineHeight = 14;
      std::string text;
      int sum = 0;
      // Walks from the newest line to older ones, prepending each, so the oldest line shown is on
      // top. It stops before overflowing: with a render height of 100 and a line height of 14,
      // seven lines fit (98) and the eighth would reach 112.
      for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i); i = gAppLog.getPreviousIndex(i)) {
        sum += lineHeight;
        if (sum > camera->renderHeight) break;
        text = text.empty() ? gAppLog.lines[i] : gAppLog.lines[i] + "\n" + text;
      }
      overlayText->setTextWrapped(text, 1000);
    }
    // Wrapping can make the text taller than the line count suggests; such text is moved up so
    // that its bottom meets the bottom of the screen.
    int y = overlayText->height > camera->renderHeight ? camera->renderHeight - overlayText->height : 1;
    overlayText->draw(1, y);
  } else if (capture.mode == 2) {
    SDL_Point m = camera->getMousePosition();
    // Shows the mouse position and its offset from the captured point: captured (10,20) with the
    // mouse at (50,80) reads "(50,80) 40, 60".
    overlayText->setText("(" + std::to_string(m.x) + "," + std::to_string(m.y) + ") " +
                         std::to_string(m.x - capture.capturedX) + ", " + std::to_string(m.y - capture.capturedY));
    overlayText->draw(1, 1);
    // The box and cursors are drawn in world coordinates, so both screen points are converted
    // first.
    SDL_Point a = camera->screen2world(capture.capturedX, capture.capturedY);
    SDL_Point b = camera->screen2world(m.x, m.y);
    camera->drawBox(a, b);
    camera->drawCursor(a);
    camera->drawCursor(b);
  }
}
