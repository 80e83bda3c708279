// The game's font table and text style table.
#include "core/gfx/GameFonts.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/UiPalette.h"

#include <SDL.h>

namespace {

const SDL_Color kWhite{255, 255, 255, 255};
const SDL_Color kBlack{0, 0, 0, 255};
const SDL_Color kGold = palette::kGold;
const SDL_Color kSilver = palette::kLightText;
const SDL_Color kGray{170, 170, 170, 255};
const SDL_Color kRed{255, 0, 0, 255};

// Whether the first menu frame draws with the font: those are built before it, the rest after it.
enum class FirstMenuFrame { kDrawn, kLater };

// One row per font: name is the key that the style rows and getFont use, so several rows can share
// one file at different sizes.
struct FontRow {
  const char* name;
  const char* file;
  int baseSize;
  int outline;
  FirstMenuFrame firstMenuFrame;
};

// font name, file, base size, outline, first menu frame
const FontRow kFonts[] = {
    {"main.ttf", "main.ttf", 32, 2, FirstMenuFrame::kDrawn},
    {"sign", "main.ttf", 16, 2, FirstMenuFrame::kLater},
    {"chat", "main.ttf", 16, 0, FirstMenuFrame::kDrawn},
    {"twentyone", "main.ttf", 21, 0, FirstMenuFrame::kDrawn},
    {"thin", "regular.ttf", 12, 0, FirstMenuFrame::kLater},
    {"thin16", "regular.ttf", 16, 0, FirstMenuFrame::kLater},
    {"thin20", "regular.ttf", 20, 0, FirstMenuFrame::kLater},
};

// Integer arithmetic truncates. For example, "twentyone" at a fontScale of 150 gives 21 * 150 /
// 100 = 3150 / 100 = 31.
int gameFontSize(const AssetManager* assets, const FontRow& f) { return f.baseSize * assets->fontScale / 100; }


// font names a row of kFonts. color and shadow go unchanged to CachedTextCollection::init.
struct StyleRow {
  const char* name;
  const char* font;
  SDL_Color color;
  int shadow;
};

// style, font, colour, shadow
const StyleRow kStyles[] = {
    {"sign", "sign", kWhite, 0},
    {"thin12", "thin", kWhite, 0},
    {"thin12silver", "thin", kSilver, 0},
    {"thin12black", "thin", kBlack, 0},
    {"thin16black", "thin16", kBlack, 0},
    {"thin16gold", "thin16", kGold, 0},
    {"thin16silver", "thin16", kSilver, 0},
    {"thin16gray", "thin16", kGray, 0},
    {"thin20black", "thin20", kBlack, 0},
    {"signgold", "sign", kGold, 0},
    {"signred", "sign", kRed, 0},
    {"menuhint", "sign", kWhite, 1},
    {"silverhint", "chat", kSilver, 0},
    {"twentyone1", "twentyone", kWhite, 1},
    {"twentyonesilver", "twentyone", kSilver, 0},
    {"twentyone0", "chat", kWhite, 0},
    {"contextMenu", "chat", kWhite, 1},
    {"chatGray", "chat", kGray, 0},
};

void registerGameTextStyles(AssetManager* assets, Camera* camera) {
  for (const StyleRow& s : kStyles) {
    // Each style gets its own collection. Only one that addCachedTexts refuses is deleted here; an
    // accepted one is left with the asset manager.
    auto* collection = new CachedTextCollection();
    // getFont looks up the style's font by name, so every caller loads or defers the fonts before
    // this runs.
    collection->init(camera, assets->getFont(s.font), s.color, s.shadow);
    if (!assets->addCachedTexts(s.name, collection)) delete collection;
  }
}

}  // namespace

void loadGameFonts(AssetManager* assets, Camera* camera) {
  TRACE("loadGameFonts");
  if (!assets) return;
  // Each font is loaded at its scaled size before the styles that look them up are registered.
  for (const FontRow& f : kFonts) assets->loadFont(f.name, f.file, gameFontSize(assets, f), f.outline);
  registerGameTextStyles(assets, camera);
}

void registerGameFonts(AssetManager* assets, Camera* camera) {
  TRACE("registerGameFonts");
  if (!assets) return;
  // Each font is deferred under the same name, file, size and outline that loadGameFonts would
  // use, so a style can be registered before its atlases exist.
  for (const FontRow& f : kFonts) assets->deferFont(f.name, f.file, gameFontSize(assets, f), f.outline);
  registerGameTextStyles(assets, camera);
}

void prepareGameFonts(AssetManager* assets) {
  TRACE("prepareGameFonts");
  if (!assets) return;
  // Only "main.ttf", "chat" and "twentyone" are marked kDrawn. The size is computed as at
  // registration, so each call names the same font that registerGameFonts deferred.
  for (const FontRow& f : kFonts)
    if (f.firstMenuFrame == FirstMenuFrame::kDrawn) assets->prepareFont(f.name, f.file, gameFontSize(assets, f), f.outline);
}
