// Asset manager: font files read once, fonts with their atlases (preset Latin from a second file), text collections.
#include "core/gfx/AssetManager.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/Paths.h"
#include "platform/Files.h"

#include <cstdio>
#include <iostream>

namespace {

// True when the font library opens the bytes and draws a letter from them.
bool fontDrawsALetter(const FontFileData& data) {
  // Wraps the cached bytes without copying them; the 1 passed to TTF_OpenFontRW hands the stream
  // to the font library to close.
  SDL_RWops* stream = SDL_RWFromConstMem(data.bytes(), data.size());
  if (!stream) return false;
  // The point size only matters for the test render below.
  TTF_Font* font = TTF_OpenFontRW(stream, 1, 16);
  if (!font) return false;
  bool drawn = false;
  // A font that opens but renders "A" as nothing, or with zero width or height, counts as not
  // usable.
  if (SDL_Surface* letter = TTF_RenderUTF8_Blended(font, "A", SDL_Color{255, 255, 255, 255})) {
    drawn = letter->w > 0 && letter->h > 0;
    SDL_FreeSurface(letter);
  }
  TTF_CloseFont(font);
  return drawn;
}

}  // namespace

// Each file name is read at most once. The record is created before reading, so a failed read is
// cached too: later calls get the same empty record back without reading or logging again.
FontFileData* AssetManager::readFontFile(const std::string& fileName) {
  TRACE("AssetManager::readFontFile");
  auto it = fontFiles.find(fileName);
  if (it != fontFiles.end()) return &it->second;
  // operator[] inserts a default record, so every early return below hands back that record with
  // empty contents.
  FontFileData& data = fontFiles[fileName];
  std::string path = getDataDir(fileName);
  FileRefusal why = FileRefusal::None;
  int error = 0;
  if (!readRegularFile(path, fileLimits::kFont, data.contents, &why, &error)) {
    gAppLog << "I/O ERROR: Cannot open font file: " << path;
    gAppLog.commitLine();
    // A missing file gets only the first line; any other refusal adds the reason from
    // describeRefusal.
    if (why != FileRefusal::Missing) {
      gAppLog << "I/O ERROR: The font file is " << describeRefusal(why, error) << ": " << path;
      gAppLog.commitLine();
    }
    return &data;
  }
  // Zero bytes are reported here and never passed to fontDrawsALetter.
  if (data.contents.empty()) {
    gAppLog << "I/O ERROR: The font file is empty: " << path;
    gAppLog.commitLine();
    return &data;
  }
  data.usable = fontDrawsALetter(data);
  if (!data.usable) {
    gAppLog << "I/O ERROR: The font file is damaged (" << TTF_GetError() << "): " << path;
    gAppLog.commitLine();
    // Clearing the bytes makes size() 0, which loadFont, prepareFont, deferFont and
    // createFontAtlas all treat as no file.
    data.contents.clear();
  }
  return &data;
}

// Returns the name unchanged unless it is one of fontFallbacks and unusable; then the first other
// usable fallback in list order wins. With fallbacks {A, B}, a damaged A and a good B, asking for
// A gives B. If none is usable the original name comes back, so the later load fails and logs
// there.
std::string AssetManager::usableFontFile(const std::string& fileName) {
  TRACE("AssetManager::usableFontFile");
  // Only the Latin files stand in for each other; a missing language file is reported by loadFont.
  bool replaceable = false;
  for (const std::string& fallback : fontFallbacks) replaceable = replaceable || fileName == fallback;
  if (!replaceable || readFontFile(fileName)->usable) return fileName;
  for (const std::string& fallback : fontFallbacks) {
    if (fileName == fallback || !readFontFile(fallback)->usable) continue;
    // insert().second is true only the first time, so each substituted name is logged once.
    if (fontFallbacksLogged.insert(fileName).second) {
      gAppLog << "FONT: using " << fallback << " in place of " << fileName;
      gAppLog.commitLine();
    }
    return fallback;
  }
  return fileName;
}

// Tries, in order, an already built font, a matching background build from prepareFont, then a
// build on this thread. Returns nullptr when the file has no usable bytes, the handle does not
// open or the ASCII file cannot be read; nothing is cached then, so a later call tries again.
Font* AssetManager::loadFont(const std::string& name, const std::string& fileName_, int size, int outline) {
  TRACE("AssetManager::loadFont");
  std::string fileName, asciiFile;
  // Names are resolved before any lookup, so the comparison with a prepared font uses the
  // substituted file names.
  resolveFontFiles(fileName_, fileName, asciiFile);
  auto it = fonts.find(name);
  if (it != fonts.end()) {
    it->second->complete();
    return it->second.get();
  }
  auto prepared = preparedFonts.find(name);
  if (prepared != preparedFonts.end()) {
    // The record leaves preparedFonts before the wait, so a mismatched one is destroyed at the end
    // of this block and never found again.
    std::unique_ptr<PreparedFont> p = std::move(prepared->second);
    preparedFonts.erase(prepared);
    // Blocks until the worker's createAtlasHeld returns; heldLog and the atlas are only read after
    // this.
    p->built.wait();
    // Taken only when built as asked now; otherwise dropped and built below.
    if (p->font->fileName == fileName && p->font->pointSize == size && p->font->outlineWidth == outline) {
      if (fileName != asciiFile) logAsciiAtlas(fileName, asciiFile);
      // Lines the worker collected are written to gAppLog here on the main thread, after the atlas
      // line, keeping the same order as a direct build.
      for (const std::string& line : p->heldLog) gAppLog.log(line);
      Font* preset = p->ascii ? p->ascii.get() : p->font.get();
      p->font->finishAtlas(preset->handle, preset->outlineHandle);
      Font* result = p->font.get();
      fonts.emplace(name, std::move(p->font));
      return result;
    }
  }
  FontFileData* data = readFontFile(fileName);
  // A size of 0 covers missing, empty and damaged files, since readFontFile clears the bytes of a
  // damaged one.
  if (data->size() == 0) return nullptr;
  auto font = std::make_unique<Font>(name, fileName, data->bytes(), data->size(), size, outline);
  if (!font->handle) return nullptr;
  if (fileName != asciiFile) logAsciiAtlas(fileName, asciiFile);
  if (!createFontAtlas(*font, fileName, asciiFile)) return nullptr;
  Font* result = font.get();
  fonts.emplace(name, std::move(font));
  return result;
}

// "regular.ttf" takes its ASCII glyphs from NotoSans-Regular.ttf, while any other name takes them
// from itself. getFontFileForLanguage may then rewrite fileName, and both results pass through
// usableFontFile, so the two names can differ and produce a two-file atlas.
void AssetManager::resolveFontFiles(const std::string& asked, std::string& fileName, std::string& asciiFile) {
  asciiFile = asked == "regular.ttf" ? "NotoSans-Regular.ttf" : asked;
  fileName = asked;
  getFontFileForLanguage(fileName);
  // A missing or damaged file gives way to another installed font, so that the menus keep their text.
  fileName = usableFontFile(fileName);
  asciiFile = usableFontFile(asciiFile);
}

void AssetManager::logAsciiAtlas(const std::string& fileName, const std::string& asciiFile) {
  gAppLog << "FONT: creating atlas from " << fileName << " using ASCII from " << asciiFile;
  gAppLog.commitLine();
}

// With one file the font's own handles supply the ASCII range. Otherwise a temporary Font opened
// from the ASCII file at the same size and outline supplies it and is closed on return.
bool AssetManager::createFontAtlas(Font& font, const std::string& fileName, const std::string& asciiFile) {
  TRACE("AssetManager::createFontAtlas");
  if (fileName == asciiFile) {
    font.createAtlas(renderer, font.handle, font.outlineHandle);
    return true;
  }
  FontFileData* asciiData = readFontFile(asciiFile);
  if (asciiData->size() == 0) {
    gAppLog << "ERROR: cannot load ASCII font " << asciiFile;
    gAppLog.commitLine();
    return false;
  }
  Font ascii("ASCII", asciiFile, asciiData->bytes(), asciiData->size(), font.pointSize, font.outlineWidth);
  font.createAtlas(renderer, ascii.handle, ascii.outlineHandle);
  return true;
}

// A cached entry answers from its size, so an empty or damaged file counts as absent; an uncached
// one is only checked for existence, without being read.
bool AssetManager::fontFileAtHand(const std::string& fileName) {
  auto it = fontFiles.find(fileName);
  if (it != fontFiles.end()) return it->second.size() > 0;
  return fileExists(getDataDir(fileName));
}

// Starts a background atlas build. Every failure returns silently and leaves nothing in
// preparedFonts, so loadFont later builds the font the ordinary way and logs the problem.
void AssetManager::prepareFont(const std::string& name, const std::string& fileName_, int size, int outline) {
  TRACE("AssetManager::prepareFont");
  std::string fileName, asciiFile;
  resolveFontFiles(fileName_, fileName, asciiFile);
  // Keyed by name only: a second request with other settings is ignored here, and loadFont later
  // compares file, size and outline.
  if (fonts.count(name) || preparedFonts.count(name)) return;
  // A missing file is left to loadFont, which reports it where it always did.
  if (!fontFileAtHand(fileName) || !fontFileAtHand(asciiFile)) return;
  FontFileData* data = readFontFile(fileName);
  if (data->size() == 0) return;
  auto p = std::make_unique<PreparedFont>();
  p->font = std::make_unique<Font>(name, fileName, data->bytes(), data->size(), size, outline);
  if (!p->font->handle) return;
  if (fileName != asciiFile) {
    FontFileData* asciiData = readFontFile(asciiFile);
    if (asciiData->size() == 0) return;
    p->ascii = std::make_unique<Font>("ASCII", asciiFile, asciiData->bytes(), asciiData->size(), size, outline);
  }
  // The build starts before the record moves into the map; moving the unique_ptr leaves the
  // PreparedFont in place, so the worker's pointers stay valid.
  startHeldBuild(*p->font, *p);
  preparedFonts.emplace(name, std::move(p));
}

// The worker holds raw pointers to the font, its ASCII font and the record, so all must outlive
// the task. The future from std::async blocks in its destructor until the task ends, so dropping a
// record also waits.
void AssetManager::startHeldBuild(Font& font, PreparedFont& record) {
  // The worker uses only this font's handles (and its ASCII font's); the font library allows that beside
  // the main thread opening and closing other fonts. Handles are opened and closed on the main thread only.
  Font* target = &font;
  Font* preset = record.ascii ? record.ascii.get() : target;
  std::vector<std::string>* heldLog = &record.heldLog;
  SDL_Renderer* pages = renderer;
  record.built = std::async(std::launch::async, [target, preset, heldLog, pages] {
    // Tracing is switched off for the worker thread.
    gTraceOffOnThisThread = true;
    target->createAtlasHeld(pages, preset->handle, preset->outlineHandle, heldLog);
    // Frees SDL's thread-local data for this thread before the thread ends.
    SDL_TLSCleanup();
  });
}

// Returns a font at once, registered in fonts and deferredFonts, whose atlas is built later by
// startDeferredFonts or at completion. Any case in which loadFont would fail or log goes straight
// to loadFont instead.
Font* AssetManager::deferFont(const std::string& name, const std::string& fileName_, int size, int outline) {
  TRACE("AssetManager::deferFont");
  std::string fileName, asciiFile;
  resolveFontFiles(fileName_, fileName, asciiFile);
  auto it = fonts.find(name);
  if (it != fonts.end()) return it->second.get();
  std::unique_ptr<PreparedFont> p;
  auto prepared = preparedFonts.find(name);
  // A prepared record is reused only when file, size and outline all match; its build may already
  // be running.
  if (prepared != preparedFonts.end() && prepared->second->font->fileName == fileName &&
      prepared->second->font->pointSize == size && prepared->second->font->outlineWidth == outline) {
    p = std::move(prepared->second);
    preparedFonts.erase(prepared);
  } else {
    // Only a font that loadFont would build without a word of complaint waits; the rest load now.
    if (prepared != preparedFonts.end() || !fontFileAtHand(fileName) || !fontFileAtHand(asciiFile))
      return loadFont(name, fileName_, size, outline);
    FontFileData* data = readFontFile(fileName);
    FontFileData* asciiData = readFontFile(asciiFile);
    // Both files are read first, so an empty ASCII file reaches loadFont, whose createFontAtlas
    // logs it.
    if (data->size() == 0 || asciiData->size() == 0) return loadFont(name, fileName_, size, outline);
    p = std::make_unique<PreparedFont>();
    p->font = std::make_unique<Font>(name, fileName, data->bytes(), data->size(), size, outline);
    if (!p->font->handle) return loadFont(name, fileName_, size, outline);
    if (fileName != asciiFile)
      p->ascii = std::make_unique<Font>("ASCII", asciiFile, asciiData->bytes(), asciiData->size(), size, outline);
  }
  Font* font = p->font.get();
  fonts.emplace(name, std::move(p->font));
  deferredFonts.emplace(name, std::move(p));
  // The font's completion callback finishes it through completeDeferredFont by name.
  font->completion = [this, name] { completeDeferredFont(name); };
  return font;
}

// Records taken from preparedFonts already hold a valid future and are skipped, so a second call
// starts nothing new.
void AssetManager::startDeferredFonts() {
  TRACE("AssetManager::startDeferredFonts");
  for (auto& [name, p] : deferredFonts)
    if (!p->built.valid()) startHeldBuild(*fonts.at(name), *p);
}

// Runs at most once per name: the record is erased first, and later calls stop at the lookup. A
// running build is waited on and finished; one never started is built whole on this thread.
void AssetManager::completeDeferredFont(const std::string& name) {
  TRACE("AssetManager::completeDeferredFont");
  auto it = deferredFonts.find(name);
  if (it == deferredFonts.end()) return;
  std::unique_ptr<PreparedFont> p = std::move(it->second);
  deferredFonts.erase(it);
  Font& font = *fonts.at(name);
  Font* preset = p->ascii ? p->ascii.get() : &font;
  // For deferred fonts the atlas line is logged at completion rather than at deferFont.
  if (preset != &font) logAsciiAtlas(font.fileName, preset->fileName);
  if (p->built.valid()) {
    p->built.wait();
    for (const std::string& line : p->heldLog) gAppLog.log(line);
    font.finishAtlas(preset->handle, preset->outlineHandle);
  } else {
    font.createAtlas(renderer, preset->handle, preset->outlineHandle);
  }
}

Font* AssetManager::getFont(const std::string& name) {
  TRACE("AssetManager::getFont");
  auto it = fonts.find(name);
  if (it != fonts.end()) return it->second.get();
  // Goes to std::cout, not gAppLog.
  std::cout << "ERROR: Cannot find font: " << name << std::endl;
  return nullptr;
}

// Ownership passes only on success; for a duplicate name the collection is neither stored nor
// deleted, so the caller still owns it.
bool AssetManager::addCachedTexts(const std::string& name, CachedTextCollection* collection) {
  TRACE("AssetManager::addCachedTexts");
  if (textCollections.count(name)) {
    std::cout << "ERROR: CachedTextCollection already exists (" << name << ")" << std::endl;
    return false;
  }
  textCollections.emplace(name, std::unique_ptr<CachedTextCollection>(collection));
  return true;
}

// reportMissing false lets callers probe without logging.
CachedTextCollection* AssetManager::getCachedTexts(const std::string& name, bool reportMissing) {
  TRACE("AssetManager::getCachedTexts");
  auto it = textCollections.find(name);
  if (it != textCollections.end()) return it->second.get();
  if (reportMissing) {
    gAppLog << "ERROR: Cannot find cachedTextCollection: " << name;
    gAppLog.commitLine();
  }
  return nullptr;
}
