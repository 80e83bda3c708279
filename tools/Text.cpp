// Label rendering through SDL_ttf, with a cache of opened sizes.
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <utility>

namespace {
const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Opened fonts keyed by point size and weight; a failed open is stored as null too, so it is not
// retried until textShutdown clears the map.
std::map<std::pair<int, bool>, TTF_Font*> fonts;
bool ready = false;

TTF_Font* font(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, size);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  fonts[key] = f;
  return f;
}

// Takes ownership of s and frees it. Converts to RGBA32 byte order and copies row by row because
// the surface pitch may exceed width * 4; returns an empty Image on any failure.
Image fromSurface(SDL_Surface* s) {
  Image out;
  if (!s) return out;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return out;
  out = Image(c->w, c->h);
  SDL_LockSurface(c);
  for (int y = 0; y < c->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch;
    std::copy(row, row + c->w * 4, out.px.begin() + static_cast<ptrdiff_t>(y) * c->w * 4);
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return out;
}
}  // namespace

bool textInit() {
  if (ready) return true;
  if (TTF_Init() != 0) return false;
  // Both weights must open at 12 pt for text to count as ready; otherwise every render call
  // returns an empty image.
  ready = font(12, false) != nullptr && font(12, true) != nullptr;
  return ready;
}

void textShutdown() {
  for (auto& [k, f] : fonts)
    if (f) TTF_CloseFont(f);
  fonts.clear();
  // TTF_Quit runs only when SDL_ttf is initialised, so shutdown after a failed init or a second
  // shutdown does nothing more.
  if (TTF_WasInit()) TTF_Quit();
  ready = false;
}

Image renderText(const std::string& text, int pointSize, bool bold, Rgba colour) {
  if (!ready || text.empty()) return Image();
  TTF_Font* f = font(pointSize, bold);
  if (!f) return Image();
  SDL_Color c{colour.r, colour.g, colour.b, 255};
  Image img = fromSurface(TTF_RenderUTF8_Blended(f, text.c_str(), c));
  // Text is rendered opaque, then the colour's alpha scales each pixel's alpha: with alpha 170,
  // 255 becomes 170.
  if (colour.a != 255)
    for (size_t i = 3; i < img.px.size(); i += 4) img.px[i] = static_cast<uint8_t>(img.px[i] * colour.a / 255);
  return img;
}

void drawTextCentred(Image& img, const std::string& text, int pointSize, bool bold, Rgba colour, float cx, float cy,
                     bool shadow) {
  Image t = renderText(text, pointSize, bold, colour);
  if (t.w == 0) return;
  int x = static_cast<int>(std::lround(cx - t.w / 2.0f)), y = static_cast<int>(std::lround(cy - t.h / 2.0f));
  // The shadow is a second render in translucent black, one pixel down and right, drawn first so
  // the text covers it.
  if (shadow) blit(img, renderText(text, pointSize, bold, rgb(0, 0, 0, 170)), x + 1, y + 1);
  blit(img, t, x, y);
}

void drawTextAt(Image& img, const std::string& text, int pointSize, bool bold, Rgba colour, int x, int y) {
  blit(img, renderText(text, pointSize, bold, colour), x, y);
}

Image renderMarkGlyph(const std::string& ch, int capHeight, bool bold) {
  if (!ready) return Image(std::max(1, capHeight / 2), capHeight);
  // Assumes capitals are 0.73 of the point size: a cap height of 11 asks for size 15.
  int size = static_cast<int>(std::lround(capHeight / 0.73));
  TTF_Font* f = font(size, bold);
  if (!f) return Image(std::max(1, capHeight / 2), capHeight);
  Image g = renderText(ch, size, bold, rgb(255, 255, 255));
  int ascent = TTF_FontAscent(f);
  // The band from the cap line to the baseline; the box of a blank glyph keeps its advance.
  int top = ascent - capHeight;
  Image out(std::max(1, g.w), capHeight);
  for (int y = 0; y < capHeight; ++y)
    for (int x = 0; x < g.w; ++x) out.set(x, y, g.get(x, top + y));
  Box b = opaqueBounds(out);
  if (b.w == 0) return out;
  // Keep one column of spacing on neither side: the label code adds its own spacing.
  return crop(out, b.x, 0, b.w, capHeight);
}
