// Font: opening the plain and outlined handles from memory and making their glyph atlases.
#include "core/gfx/Font.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

// The stream reads the caller's bytes in place, so those bytes must stay alive as long as this
// font, which is why FontFileData is kept alongside the fonts.
Font::Font(const std::string& name_, const std::string& fileName_, const unsigned char* bytes, int length,
           int pointSize_, int outlineWidth_)
    : name(name_), fileName(fileName_), pointSize(pointSize_), outlineWidth(outlineWidth_) {
  TRACE("Font::Font");
  stream = SDL_RWFromConstMem(bytes, length);
  if (!stream) {
    gAppLog << "Font::Font Unable to setup handle for font:" << SDL_GetError();
    gAppLog.commitLine();
    return;
  }
  // A freesrc of 0 leaves the stream open when the handle closes; the destructor closes the stream
  // itself, after the handle.
  handle = TTF_OpenFontRW(stream, 0, pointSize);
  if (!handle) {
    gAppLog << "Font::Font Unable to Load font: %s" << TTF_GetError();
    gAppLog.commitLine();
    return;
  }
  // The outline is a setting of the whole handle, so an outlined font gets a second handle on its
  // own stream over the same bytes, and the plain handle keeps drawing unoutlined glyphs.
  if (outlineWidth > 0) {
    outlineStream = SDL_RWFromConstMem(bytes, length);
    if (!outlineStream) {
      gAppLog << "Font::Font Unable to setup handle for font outline:" << SDL_GetError();
      gAppLog.commitLine();
      return;
    }
    outlineHandle = TTF_OpenFontRW(outlineStream, 0, pointSize);
    // When this open fails, outlineHandle stays null: margin() then returns 0 and createAtlas
    // builds no outline atlas.
    if (outlineHandle) TTF_SetFontOutline(outlineHandle, outlineWidth);
  }
}

Font::~Font() {
  TRACE("Font::~Font");
  // Handles are closed before their streams because the font library still reads from those
  // streams until then.
  if (handle) TTF_CloseFont(handle);
  if (outlineHandle) TTF_CloseFont(outlineHandle);
  if (stream) SDL_RWclose(stream);
  if (outlineStream) SDL_RWclose(outlineStream);
  delete atlas;
  delete outlineAtlas;
}

void Font::createAtlas(SDL_Renderer* renderer, TTF_Font* preset, TTF_Font* presetOutline) {
  TRACE("Font::createAtlas");
  // The null checks make repeated calls do nothing, so an atlas is built once per handle.
  if (!atlas) atlas = new FontAtlas(renderer, handle, preset);
  if (outlineHandle && !outlineAtlas) outlineAtlas = new FontAtlas(renderer, outlineHandle, presetOutline);
}

void Font::createAtlasHeld(SDL_Renderer* renderer, TTF_Font* preset, TTF_Font* presetOutline,
                           std::vector<std::string>* heldLog) {
  TRACE("Font::createAtlasHeld");
  if (!atlas) atlas = new FontAtlas(renderer, handle, preset, heldLog);
  if (outlineHandle && !outlineAtlas) outlineAtlas = new FontAtlas(renderer, outlineHandle, presetOutline, heldLog);
}

// Called on the main thread after createAtlasHeld, with the same preset handles, to render what
// the held build left out.
void Font::finishAtlas(TTF_Font* preset, TTF_Font* presetOutline) {
  TRACE("Font::finishAtlas");
  if (atlas) atlas->finishPreset(preset);
  if (outlineAtlas) outlineAtlas->finishPreset(presetOutline);
}
