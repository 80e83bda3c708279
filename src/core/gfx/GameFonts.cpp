// The game's font table and text style table.
#include "core/gfx/GameFonts.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"

#include <SDL.h>

namespace {

const SDL_Color kWhite{255, 255, 255, 255};
const SDL_Color kBlack{0, 0, 0, 255};
const SDL_Color kGold{255, 215, 0, 255};
const SDL_Color kSilver{250, 250, 230, 255};
const SDL_Color kGray{170, 170, 170, 255};
const SDL_Color kRed{255, 0, 0, 255};

struct FontRow {
  const char* name;
  const char* file;
  int baseSize;
  int outline;
};

// font name, file, base size, outline
const FontRow kFonts[] = {
    {"main.ttf", "main.ttf", 32, 2}, {"sign", "main.ttf", 16, 2},       {"chat", "main.ttf", 16, 0},
    {"twentyone", "main.ttf", 21, 0}, {"thin", "regular.ttf", 12, 0}, {"thin16", "regular.ttf", 16, 0},
    {"thin20", "regular.ttf", 20, 0},
};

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

}  // namespace

void loadGameFonts(AssetManager* assets, Camera* camera) {
  TRACE("loadGameFonts");
  if (!assets) return;
  for (const FontRow& f : kFonts) assets->loadFont(f.name, f.file, f.baseSize * assets->fontScale / 100, f.outline);
  for (const StyleRow& s : kStyles) {
    auto* collection = new CachedTextCollection();
    collection->init(camera, assets->getFont(s.font), s.color, s.shadow);
    if (!assets->addCachedTexts(s.name, collection)) delete collection;
  }
}

void prepareGameFonts(AssetManager* assets) {
  TRACE("prepareGameFonts");
  if (!assets) return;
  for (const FontRow& f : kFonts) assets->prepareFont(f.name, f.file, f.baseSize * assets->fontScale / 100, f.outline);
}
