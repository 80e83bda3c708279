// Until the five-in-a-row game is built: its screen shows the app's title, and back returns home.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/CachedText.h"

namespace {

// The title's distance below the display's top.
constexpr int kTitleY = 38;

}  // namespace

int Phone::drawScreenGame() {
  TRACE("Phone::drawScreenGame");
  CachedText* title = collectionText("contextMenu", translate("xoGame", "Phone application name. Keep it short."));
  if (!title) return 0;
  return title->draw(screenRect.x + screenRect.w / 2 - title->width / 2, screenRect.y + kTitleY);
}

void Phone::restartGame() { TRACE("Phone::restartGame"); }

void Phone::placeTile(int) { TRACE("Phone::placeTile"); }
