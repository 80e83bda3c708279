// The list frame the scrolling screens share: the view below the title, the crop, the content height and the bar.
#include "objects/phone/Phone.h"

#include <SDL.h>

#include "core/Trace.h"
#include "core/gfx/Camera.h"

namespace {

// The strip right of a list that holds its scroll bar.
constexpr int kScrollBarStrip = 17;

}  // namespace

SDL_Rect Phone::listView(int top) const {
  return SDL_Rect{screenRect.x, top, screenRect.w - kScrollBarStrip, screenRect.y + screenRect.h - top};
}

int Phone::beginList(const SDL_Rect& view) {
  TRACE("Phone::beginList");
  if (camera) camera->setCropRect(&view);
  scrollBar.resetMouse();
  if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT))) scrollBar.dragging = false;
  return view.y - scrollBar.pos();
}

int Phone::endList(const SDL_Rect& view, int endY, int extra) {
  TRACE("Phone::endList");
  contentHeight = endY - (view.y - scrollBar.pos()) + extra;
  scrollBar.maxPosition = contentHeight - view.h;
  checkScrollToBottom(view.h);
  if (!camera) return 0;
  camera->setCropRect(nullptr);
  return drawScrollBar(*camera, view.x + view.w, view.y - 1, contentHeight, view.h + 6, scrollBar, mouseX, mouseY);
}
