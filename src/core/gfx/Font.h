// A TrueType font at one size (plain and outlined handles) and its glyph atlases of 512 x 512 pages.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

// A glyph's page texture, its rectangle in the page and where its baseline lies in that rectangle. A page keeps
// one texture from its first upload to the atlas's end, so a glyph's texture, once set, never changes.
struct Glyph {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{0, 0, 0, 0};
  // Pixels from the top of the rectangle down to the baseline: the ascent of the font that rendered it.
  int ascent = 0;
};

// The bytes of one font file, kept as long as the fonts made from it.
struct FontFileData {
  std::string contents;
  // Read, opened by the font library and able to draw a letter; only such a file makes fonts.
  bool usable = false;
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(contents.data()); }
  int size() const { return static_cast<int>(contents.size()); }
};

// Page textures created as new pages over the whole run.
extern int gFontTextureCount;

// The preset characters every atlas renders first, from the preset handle.
extern const char* const kFontAtlasPreset;

class FontAtlas {
public:
  FontAtlas(SDL_Renderer* renderer, TTF_Font* own, TTF_Font* preset);
  // Built away from the main thread: what it has to report goes to heldLog, and the preset stops before a
  // page would have to be uploaded; finishPreset completes it on the main thread.
  FontAtlas(SDL_Renderer* renderer, TTF_Font* own, TTF_Font* preset, std::vector<std::string>* heldLog);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  Glyph* findGlyph(const std::string& text);
  Glyph* getGlyphWithoutTexture(const std::string& text);
  Glyph* addGlyphToSurface(const std::string& text);
  // Renders the preset characters a held build left out (none when it completed) and ends the holding.
  void finishPreset(TTF_Font* preset);
  void uploadTexture();
  SDL_Texture* uploadSurfaceToTexture();
  // Total of pages (archived and current) this atlas holds.
  int pageCount() const { return int(archivedPages.size()) + (pageTexture || !pageGlyphs.empty() ? 1 : 0); }
  // Uploads made so far (a bench counts them per frame).
  int uploads = 0;

  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  // The baseline of a line of this atlas's glyphs, below the line's top: the larger ascent of the own and
  // the preset font, so that glyphs of both sit on one baseline.
  int baseline = 0;
  int pageWidth = 512;
  int pageHeight = 512;
  std::map<std::string, Glyph*> glyphs;
  std::set<Glyph*> pageGlyphs;
  SDL_Surface* surface = nullptr;
  SDL_Texture* pageTexture = nullptr;
  std::list<SDL_Texture*> archivedPages;
  bool dirty = false;
  int cursorX = 0;
  int cursorY = 0;
  int lastWidth = 0;
  int shelfHeight = 0;
  // Glyphs replaced by a later render of the same text; freed with the atlas.
  std::vector<Glyph*> retired;

private:
  void addString(const char* preset);
  void report(const std::string& line);
  // Set while the atlas is built away from the main thread.
  std::vector<std::string>* heldLog = nullptr;
  // A held build reached a full page: the preset characters from there on wait for finishPreset.
  bool presetPending = false;
  bool createSurface(SDL_Surface* glyphSurface);
  // Writes the page's pixels into its texture, which stays the same object; false when that failed.
  bool refreshPageTexture();
  void archiveTexture();
};

class Font {
public:
  Font(const std::string& name, const std::string& fileName, const unsigned char* bytes, int length, int pointSize,
       int outlineWidth);
  virtual ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  void createAtlas(SDL_Renderer* renderer, TTF_Font* preset, TTF_Font* presetOutline);
  // The same away from the main thread (see FontAtlas's held build); finishAtlas completes it on the main
  // thread with the same preset handles.
  void createAtlasHeld(SDL_Renderer* renderer, TTF_Font* preset, TTF_Font* presetOutline,
                       std::vector<std::string>* heldLog);
  void finishAtlas(TTF_Font* preset, TTF_Font* presetOutline);
  // The line margin of its texts: the outline width when there is an outlined handle, else 0.
  int margin() const { return outlineHandle ? outlineWidth : 0; }
  // A font can be handed out before its glyph atlases are built (see AssetManager::deferFont): until then
  // a worker may be using its handles and writing its atlases, and `completion` is set. complete() (main
  // thread only) waits for that worker, or builds them right here, and finishes them; everything that reads
  // the atlases or uses the handles calls it first. Does nothing for a font that is complete.
  void complete() {
    if (!completion) return;
    std::function<void()> finish = std::move(completion);
    completion = nullptr;
    finish();
  }
  bool isComplete() const { return !completion; }
  std::function<void()> completion;

  std::string name;
  std::string fileName;
  int pointSize = 0;
  int outlineWidth = 0;
  SDL_RWops* stream = nullptr;
  SDL_RWops* outlineStream = nullptr;
  TTF_Font* handle = nullptr;
  TTF_Font* outlineHandle = nullptr;
  FontAtlas* atlas = nullptr;
  FontAtlas* outlineAtlas = nullptr;
};
