// Camera: mouse mapping, world positions, clipped copies and boxes, lines, and the per-frame pan and shake.
#include "core/gfx/Camera.h"

#include "core/Trace.h"

#include <cmath>
#include <cstdlib>

// The window size starts equal to the render size until it is set otherwise.
Camera::Camera(SDL_Renderer* renderer_, int w, int h)
    : renderer(renderer_), renderWidth(w), renderHeight(h), windowWidth(w), windowHeight(h) {}

// This stops pan and shake and returns view and zoom to their defaults; the renderer, window,
// render sizes and skipFrames are left as they are.
void Camera::reset() {
  TRACE("Camera::reset");
  shakeOffsetX = shakeOffsetY = 0;
  shakeAmplitude = 0.0f;
  shakeAngle = 0.0f;
  regularShake = true;
  panning = false;
  constantSpeed = false;
  targetX = targetY = 0;
  zoom = defaultZoom;
  viewX = viewY = 0;
  cropEnabled = false;
}

SDL_Point Camera::windowToRender(int mx, int my, float sx, float sy) const {
  if (sx == 0.0f || sy == 0.0f) return SDL_Point{mx, my};
  // The position is divided by the renderer scale and half the letterbox margin is removed. With
  // window 1280, render 640 and scale 1.5, the bar is (853.33 - 640) / 2 = 106.67, so window x 300
  // maps to 200 - 106.67, truncated to 93.
  float x = std::trunc(float(mx) / sx) - (float(windowWidth) / sx - float(renderWidth)) * 0.5f;
  float y = std::trunc(float(my) / sy) - (float(windowHeight) / sy - float(renderHeight)) * 0.5f;
  return SDL_Point{int(x), int(y)};
}

SDL_Point Camera::getMousePosition(Uint32* buttons) const {
  TRACE("Camera::getMousePosition");
  int mx = 0, my = 0;
  Uint32 mask = SDL_GetMouseState(&mx, &my);
  if (buttons) *buttons = mask;
  float sx = 0.0f, sy = 0.0f;
  // Without a renderer the scale stays 0, so the window position comes back unchanged.
  if (renderer) SDL_RenderGetScale(renderer, &sx, &sy);
  return windowToRender(mx, my, sx, sy);
}

bool Camera::isNearEdge(SDL_Point m, Uint32 buttons, SDL_Point& direction) const {
  // No edge is reported while the button of mask bit 2 (SDL's middle-button mask) is held.
  if (buttons & 2u) return false;
  bool set = false;
  // The edge margin is 10 pixels, and y is reversed: the top edge gives +1 and the bottom -1. An
  // axis that is not near an edge leaves its component of direction as the caller set it.
  if (m.x < 10) {
    direction.x = -1;
    set = true;
  } else if (m.x > renderWidth - 10) {
    direction.x = 1;
    set = true;
  }
  if (m.y < 10) {
    direction.y = 1;
    set = true;
  } else if (m.y > renderHeight - 10) {
    direction.y = -1;
    set = true;
  }
  return set;
}

bool Camera::isMouseNearEdge(SDL_Point& direction) const {
  TRACE("Camera::isMouseNearEdge");
  Uint32 buttons = 0;
  SDL_Point m = getMousePosition(&buttons);
  return isNearEdge(m, buttons, direction);
}

void Camera::moveMouseTo(int x, int y) {
  TRACE("Camera::moveMouseTo");
  if (window) SDL_WarpMouseInWindow(window, x, y);
}

SDL_Point Camera::screen2world(int x, int y) const {
  TRACE("Camera::screen2world");
  if (zoom == 0.0f) return SDL_Point{x, y};
  // With zoom 2 and viewX 100, screen x 50 maps to world x 125.
  return SDL_Point{int(float(x) / zoom + float(viewX)), int(float(y) / zoom + float(viewY))};
}

void Camera::alignToZoomedPixel() {
  TRACE("Camera::alignToZoomedPixel");
  // Zoom is truncated, so 2.5 snaps to multiples of 2. At zoom 3, viewX 10 becomes 9, and -10
  // becomes -9 because % keeps the sign.
  int z = int(zoom);
  if (z > 1) {
    viewX -= viewX % z;
    viewY -= viewY % z;
  }
}

bool Camera::rectIsOutside(const SDL_Rect& r) const {
  // A rectangle that only touches an edge still counts as inside.
  return r.x > renderWidth || r.y > renderHeight || r.x + r.w < 0 || r.y + r.h < 0;
}

void Camera::setCropRect(const SDL_Rect* rect) {
  TRACE("Camera::setCropRect");
  if (rect) {
    // The rectangle is copied, and a null rectangle turns cropping off.
    cropRect = *rect;
    cropEnabled = true;
  } else {
    cropEnabled = false;
  }
}

// A frame that is not presented (skipFrames above 0) copies no pixels, but reports and captures the copy as
// if made: the drawing learns from it where things lie.
bool Camera::renderCropped(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  if (suppressRendering) return false;
  if (!cropEnabled) {
    if (skipFrames == 0) SDL_RenderCopy(renderer, texture, src, dst);
    // Without cropping, the capture takes each rectangle only when one is given; a null rectangle
    // keeps the previous capture's value.
    if (copyCapture) {
      copyCapture->texture = texture;
      if (src) copyCapture->src = *src;
      if (dst) copyCapture->dst = *dst;
    }
    return true;
  }
  // Cropping needs both rectangles, each with a nonzero size, because they are divided by below.
  if (!src || !dst) return false;
  if (src->w == 0 || src->h == 0 || dst->w == 0 || dst->h == 0) return false;
  SDL_Rect c;
  if (!SDL_IntersectRect(dst, &cropRect, &c)) return false;
  SDL_Rect s;
  // The source shrinks in proportion to the clipped destination. With src 32x32 at 0,0, dst 64x64
  // at 100,100 and a crop starting at x 120, this gives c.x 120, c.w 44, s.x = 32 * 20 / 64 = 10
  // and s.w = 32 * 44 / 64 = 22.
  s.x = src->w * (c.x - dst->x) / dst->w + src->x;
  s.y = src->h * (c.y - dst->y) / dst->h + src->y;
  s.w = src->w * c.w / dst->w;
  s.h = src->h * c.h / dst->h;
  if (copyCapture) {
    copyCapture->texture = texture;
    copyCapture->src = s;
    copyCapture->dst = c;
  }
  if (skipFrames == 0) SDL_RenderCopy(renderer, texture, &s, &c);
  return true;
}

bool Camera::renderCroppedBox(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  TRACE("Camera::renderCroppedBox");
  // The draw colour is set even when the box falls outside the crop and nothing is filled.
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  if (cropEnabled) {
    SDL_Rect c;
    if (!SDL_IntersectRect(&rect, &cropRect, &c)) return false;
    SDL_RenderFillRect(renderer, &c);
    return true;
  }
  SDL_RenderFillRect(renderer, &rect);
  return true;
}

void Camera::setColor(SDL_Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

void Camera::drawBox(const SDL_Rect& rect) {
  TRACE("Camera::drawBox");
  // This form always draws in the fixed colour, while the point form uses whatever colour is
  // currently set.
  SDL_SetRenderDrawColor(renderer, 255, 202, 0, 255);
  drawBox(SDL_Point{rect.x, rect.y}, SDL_Point{rect.x + rect.w, rect.y + rect.h});
}

void Camera::drawBox(SDL_Point a, SDL_Point b) {
  if (suppressRendering || skipFrames != 0) return;
  SDL_RenderDrawLine(renderer, a.x, a.y, b.x, a.y);
  SDL_RenderDrawLine(renderer, b.x, a.y, b.x, b.y);
  SDL_RenderDrawLine(renderer, b.x, b.y, a.x, b.y);
  SDL_RenderDrawLine(renderer, a.x, b.y, a.x, a.y);
}

void Camera::drawLine(SDL_Point a, SDL_Point b) {
  if (suppressRendering || skipFrames != 0) return;
  SDL_RenderDrawLine(renderer, a.x, a.y, b.x, b.y);
}

void Camera::drawCursor(SDL_Point p) {
  TRACE("Camera::drawCursor");
  if (suppressRendering || skipFrames != 0) return;
  SDL_SetRenderDrawColor(renderer, 255, 202, 0, 255);
  // This draws a cross one world pixel long on each axis, centred on p relative to the view and
  // scaled by zoom.
  float dx = float(p.x - viewX), dy = float(p.y - viewY);
  SDL_RenderDrawLine(renderer, int((dx - 0.5f) * zoom), int(dy * zoom), int((dx + 0.5f) * zoom), int(dy * zoom));
  SDL_RenderDrawLine(renderer, int(dx * zoom), int((dy - 0.5f) * zoom), int(dx * zoom), int((dy + 0.5f) * zoom));
}

void Camera::update() {
  TRACE("Camera::update");
  if (panning) {
    float stepX, stepY;
    if (constantSpeed) {
      stepX = velocityX;
      stepY = velocityY;
    } else {
      // In an eased pan, each frame moves 3.7% of the remaining distance, so panning to target
      // 1000 from 0 takes a first step of 37.
      stepX = float(targetX - viewX) * 0.037f;
      stepY = float(targetY - viewY) * 0.037f;
    }
    // A step smaller than 0.04 is raised to 0.04 with its sign, and a zero step becomes +0.04.
    if (std::fabs(stepX) < 0.04f) stepX = stepX < 0.0f ? -0.04f : 0.04f;
    if (std::fabs(stepY) < 0.04f) stepY = stepY < 0.0f ? -0.04f : 0.04f;
    viewX = int(float(viewX) + stepX);
    viewY = int(float(viewY) + stepY);
    // At constant speed, an overshoot is clamped onto the target and panning stops once both axes
    // reach it; the eased pan leaves panning set.
    if (constantSpeed) {
      if ((stepX < 0.0f && viewX < targetX) || (stepX > 0.0f && viewX > targetX)) viewX = targetX;
      if ((stepY < 0.0f && viewY < targetY) || (stepY > 0.0f && viewY > targetY)) viewY = targetY;
      if (viewX == targetX && viewY == targetY) panning = false;
    } else {
      if (std::abs(targetX - viewX) < 0.05) viewX = targetX;
      if (std::abs(targetY - viewY) < 0.05) viewY = targetY;
    }
  }
  if (shakeAmplitude > 0.01f) {
    // The amplitude decays by 5% a frame. The angle turns by 180 degrees for a regular shake, or
    // by 150 to 209 degrees at random otherwise.
    shakeAmplitude *= 0.95f;
    float degrees = shakeAngle * 57.29578f;
    degrees += regularShake ? 180.0f : 150.0f + float(std::rand() % 60);
    shakeAngle = degrees * 0.017453292f;
    int nx = int(std::cos(shakeAngle) * shakeAmplitude);
    int ny = int(std::sin(shakeAngle) * shakeAmplitude);
    // Only the change in offset is added, so the view keeps its pan position underneath the shake.
    viewX += nx - shakeOffsetX;
    viewY += ny - shakeOffsetY;
    shakeOffsetX = nx;
    shakeOffsetY = ny;
  } else if (shakeAmplitude > 0.0f) {
    // Once the amplitude falls to 0.01 or less, the last offset is taken back out of the view and
    // shaking stops.
    viewX -= shakeOffsetX;
    viewY -= shakeOffsetY;
    shakeOffsetX = shakeOffsetY = 0;
    shakeAmplitude = 0.0f;
  }
}
