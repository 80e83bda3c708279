// Glyph atlas: renders each glyph once in white and packs it on 512 x 512 shelf-packed pages.
#include "core/gfx/Font.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Utf8Text.h"

#include <utf8.h>

#include <algorithm>
#include <sstream>

int gFontTextureCount = 0;

const char* const kFontAtlasPreset =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,;:-_'=@!#$%&()/<>\\?+*\xC2\xB0\xE2\x97\x84";

FontAtlas::FontAtlas(SDL_Renderer* renderer_, TTF_Font* own, TTF_Font* preset)
    : FontAtlas(renderer_, own, preset, nullptr) {}

FontAtlas::FontAtlas(SDL_Renderer* renderer_, TTF_Font* own, TTF_Font* preset, std::vector<std::string>* heldLog_)
    : renderer(renderer_), heldLog(heldLog_) {
  TRACE("FontAtlas::FontAtlas");
  baseline = std::max(own ? TTF_FontAscent(own) : 0, preset ? TTF_FontAscent(preset) : 0);
  // A missing preset handle renders the preset characters from the atlas's own handle.
  font = preset ? preset : own;
  addString(kFontAtlasPreset);
  font = own;
}

void FontAtlas::finishPreset(TTF_Font* preset) {
  TRACE("FontAtlas::finishPreset");
  heldLog = nullptr;
  if (!presetPending) return;
  presetPending = false;
  TTF_Font* own = font;
  font = preset ? preset : own;
  addString(kFontAtlasPreset);
  font = own;
}

void FontAtlas::report(const std::string& line) {
  if (heldLog)
    heldLog->push_back(line);
  else
    gAppLog.log(line);
}

FontAtlas::~FontAtlas() {
  TRACE("FontAtlas::~FontAtlas");
  for (SDL_Texture* t : archivedPages) SDL_DestroyTexture(t);
  if (pageTexture) SDL_DestroyTexture(pageTexture);
  if (surface) SDL_FreeSurface(surface);
  for (auto& entry : glyphs) delete entry.second;
  for (Glyph* g : retired) delete g;
}

void FontAtlas::addString(const char* preset) {
  utf8ToCodepoints(preset, [this](const std::string& cluster) {
    if (!presetPending && !findGlyph(cluster)) addGlyphToSurface(cluster);
  });
}

Glyph* FontAtlas::findGlyph(const std::string& text) {
  auto it = glyphs.find(text);
  return it == glyphs.end() ? nullptr : it->second;
}

Glyph* FontAtlas::getGlyphWithoutTexture(const std::string& text) {
  Glyph* g = findGlyph(text);
  return g ? g : addGlyphToSurface(text);
}

bool FontAtlas::createSurface(SDL_Surface* g) {
  const SDL_PixelFormat* f = g->format;
  surface = SDL_CreateRGBSurface(0, pageWidth, pageHeight, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (!surface) {
    report("ERROR: Cannot create font atlas surface.");
    return false;
  }
  // A new surface comes cleared to transparent black.
  return true;
}

void FontAtlas::archiveTexture() {
  TRACE("FontAtlas::archiveTexture");
  uploadSurfaceToTexture();
  if (pageTexture) archivedPages.push_back(pageTexture);
  pageTexture = nullptr;
  pageGlyphs.clear();
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  cursorX = cursorY = lastWidth = shelfHeight = 0;
}

Glyph* FontAtlas::addGlyphToSurface(const std::string& text) {
  TRACE("FontAtlas::addGlyphToSurface");
  SDL_Surface* g = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (!g) {
    std::ostringstream line;
    line << "ERROR: Cannot create surface for glyph: " << text << "  , len = " << text.size();
    try {
      auto it = text.begin();
      uint32_t cp = utf8::next(it, text.end());
      line << "  , codepoint = " << cp;
    } catch (...) {
    }
    report(line.str());
    return nullptr;
  }
  if (!surface && !createSurface(g)) {
    SDL_FreeSurface(g);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
  if (cursorX + lastWidth + g->w > pageWidth) {
    cursorX = 0;
    cursorY += shelfHeight;
    lastWidth = 0;
    shelfHeight = 0;
  }
  if (cursorY + g->h > pageHeight) {
    if (heldLog) {
      // Archiving uploads the page through the renderer, which only the main thread may use.
      presetPending = true;
      SDL_FreeSurface(g);
      return nullptr;
    }
    archiveTexture();
  }
  SDL_Rect dst{cursorX + lastWidth, cursorY, g->w, g->h};
  SDL_BlitSurface(g, nullptr, surface, &dst);
  dirty = true;
  cursorX += lastWidth;
  lastWidth = g->w;
  if (g->h > shelfHeight) shelfHeight = g->h;
  SDL_FreeSurface(g);
  Glyph* glyph = new Glyph{nullptr, SDL_Rect{cursorX, cursorY, lastWidth, shelfHeight}, TTF_FontAscent(font)};
  auto it = glyphs.find(text);
  if (it != glyphs.end()) {
    // Texts laid out earlier may still point to the old glyph: keep it alive until the atlas goes.
    retired.push_back(it->second);
    it->second = glyph;
  } else {
    glyphs.emplace(text, glyph);
  }
  pageGlyphs.insert(glyph);
  return glyph;
}

void FontAtlas::uploadTexture() {
  if (dirty) uploadSurfaceToTexture();
}

bool FontAtlas::refreshPageTexture() {
  TRACE("FontAtlas::refreshPageTexture");
  Uint32 format = 0;
  if (SDL_QueryTexture(pageTexture, &format, nullptr, nullptr, nullptr) != 0) return false;
  // The texture took the pixel format the renderer chose for the page: the page is converted to it first, as
  // the texture's creation converted it.
  SDL_Surface* converted = nullptr;
  if (format != surface->format->format) {
    converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!converted) return false;
  }
  const SDL_Surface* source = converted ? converted : surface;
  const bool done = SDL_UpdateTexture(pageTexture, nullptr, source->pixels, source->pitch) == 0;
  if (converted) SDL_FreeSurface(converted);
  return done;
}

SDL_Texture* FontAtlas::uploadSurfaceToTexture() {
  TRACE("FontAtlas::uploadSurfaceToTexture");
  dirty = false;
  if (pageGlyphs.empty()) return nullptr;
  if (pageTexture) {
    // The page keeps its texture while it fills: a glyph's texture stays valid for the atlas's life, also where
    // a caller keeps it past the frame (the hint bar's laid-out action row does).
    if (!refreshPageTexture()) {
      report(std::string("ERROR: Cannot update font texture: ") + SDL_GetError());
      return pageTexture;
    }
  } else {
    gFontTextureCount += 1;
    gAppLog << "INFO: new font texture. Total VRAM usage by fonts = " << gFontTextureCount << "MB.";
    gAppLog.commitLine();
    pageTexture = SDL_CreateTextureFromSurface(renderer, surface);
  }
  uploads += 1;
  for (Glyph* g : pageGlyphs) g->texture = pageTexture;
  return pageTexture;
}
