// Bevelled button painting: fill, outline, bevel lines, the plus sign and the label.
#include "objects/widgets/ButtonDraw3D.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/WidgetSounds.h"

namespace {
// Leaves the colour alone when there is no camera or renderer.
void setDrawColor(Camera* camera, const SDL_Color& c) {
  if (camera && camera->renderer) SDL_SetRenderDrawColor(camera->renderer, c.r, c.g, c.b, c.a);
}
}  // namespace

// Gets a plan first, then paints fill and outline on the visible part, with bevel lines clipped
// one by one. The count covers bevel lines, the plus and the label; the fill and the outline are
// not counted.
int ButtonDraw3D::draw(int x, int y, int w, int h, CachedText* label, bool* hovered) {
  TRACE("ButtonDraw3D::draw");
  const SDL_Rect rect{x, y, w, h};
  const BevelPlan p = plan(rect, label ? label->width : 0, label ? label->height : 0, hovered);
  if (!p.drawn) return 0;
  // The hover sound plays once per entry, as plan decided, before painting.
  if (p.hoverHook) playWidgetSound(WidgetSound::ButtonHover);
  int count = 0;
  if (showFace && camera && camera->renderer) {
    setDrawColor(camera, p.fill);
    SDL_RenderFillRect(camera->renderer, &p.visible);
    setDrawColor(camera, SDL_Color{0, 0, 0, 255});
    SDL_RenderDrawRect(camera->renderer, &p.visible);
    setDrawColor(camera, edgeColor);
    // Pressed puts the light edge along the bottom and right; raised puts it along the top and
    // left.
    if (pressed) {
      count += drawLine(x, y + h - 1, x + w - 1, y + h - 1);
      count += drawLine(x + w - 1, y, x + w - 1, y + h - 1);
    } else {
      count += drawLine(x, y, x + w - 2, y);
      count += drawLine(x, y, x, y + h - 2);
    }
    // The 24 px plus sits 8 px in from the left and is centred vertically.
    if (icon == 1) count += drawPlus(x + 8, y + (h - 24) / 2);
  }
  // The label is drawn even when showFace is off.
  if (label) count += label->draw(p.label.x, p.label.y);
  return count;
}

int ButtonDraw3D::drawLine(int x1, int y1, int x2, int y2) {
  // A line becomes a one-pixel-thick rect so it can be clipped with SDL_IntersectRect. Example:
  // (10,20)-(10,40) becomes {10,20,1,20}. It returns 0 when clipped away and 1 otherwise, even
  // without a renderer.
  SDL_Rect line{x1, y1, x2 - x1, y2 - y1};
  if (x1 == x2) line.w = 1;
  if (y1 == y2) line.h = 1;
  SDL_Rect v;
  if (!SDL_IntersectRect(&line, &clipRect, &v)) return 0;
  if (!camera || !camera->renderer) return 1;
  if (y1 == y2 && x1 != x2) {
    SDL_RenderDrawLine(camera->renderer, v.x, v.y, v.x + v.w, v.y);
  } else if (x1 == x2) {
    SDL_RenderDrawLine(camera->renderer, v.x, v.y, v.x, v.y + v.h);
  } else {
    SDL_RenderDrawLine(camera->renderer, v.x, v.y, v.x + v.w, v.y + v.h);
  }
  return 1;
}

void ButtonDraw3D::setIconColor() { setDrawColor(camera, iconColor()); }

int ButtonDraw3D::drawPlus(int x, int y) {
  // Always counts 7, the number of render calls below, whether or not anything is drawn.
  if (!camera || !camera->renderer) return 7;
  SDL_Renderer* r = camera->renderer;
  setIconColor();
  // Two 8 px bars, 22 px long, cross to make the plus inside a 24 px square.
  const SDL_Rect bars[2] = {{x + 1, y + 8, 22, 8}, {x + 8, y + 1, 8, 22}};
  SDL_RenderFillRects(r, bars, 2);
  setDrawColor(camera, edgeColor);
  // The light outline runs along the lower and right sides of the plus, and the dark one along the
  // upper and left sides.
  const SDL_Point light[5] = {{x + 7, y + 23}, {x + 16, y + 23}, {x + 16, y + 16}, {x + 23, y + 16}, {x + 23, y + 7}};
  SDL_RenderDrawLines(r, light, 5);
  SDL_RenderDrawLine(r, x, y + 16, x + 6, y + 16);
  SDL_RenderDrawLine(r, x + 16, y + 1, x + 16, y + 6);
  setDrawColor(camera, SDL_Color{0, 0, 0, 255});
  const SDL_Point dark[5] = {{x + 16, y}, {x + 7, y}, {x + 7, y + 7}, {x, y + 7}, {x, y + 15}};
  SDL_RenderDrawLines(r, dark, 5);
  SDL_RenderDrawLine(r, x + 7, y + 16, x + 7, y + 22);
  SDL_RenderDrawLine(r, x + 16, y + 7, x + 22, y + 7);
  return 7;
}
