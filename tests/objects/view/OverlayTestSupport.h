// Shared by the overlay and menu drawing tests: a world on a software canvas with real fonts and small painted atlas pages.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../core/gfx/GfxTestSupport.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"
#include "core/mods/ModTestSupport.h"
#include "objects/world/World.h"

namespace overlay_test {

// One painted region of a test atlas page: a solid colour, or left half transparent when halfClear.
struct Region {
  // Key under which the region is stored in the page's image table.
  const char* name;
  // Area in page pixels. It is also stored as the atlas image's position and as both its current
  // and its original size.
  SDL_Rect rect;
  SDL_Color colour;
  // When set, x moves right by w / 2 and only the remaining columns are painted. A width of 12
  // paints 6 columns; a width of 9 moves x by 4 and paints 5.
  bool halfClear = false;
};

// Members are initialised in declaration order: home, canvas, camera, assets, world. The camera
// and the asset manager take canvas.renderer, so canvas must stay declared before them.
class ViewScreen : public ::testing::Test {
protected:
  static constexpr int kW = 800;
  static constexpr int kH = 600;

  ViewScreen() : canvas(kW, kH), camera(canvas.renderer, kW, kH), assets(canvas.renderer, false), world(20101u) {}

  void SetUp() override {
    // The world is initialised without assets and only then pointed at the fixture's asset
    // manager.
    world.init(nullptr, nullptr);
    world.assets = &assets;
    // Fonts must be added before the text collections, because addTexts looks its font up with
    // at() and throws on an unknown name. The last argument is the outline size; only "sign" has
    // one.
    addFont("sign", gfxtest::kNotoBold, 16, 2);
    addFont("thin", gfxtest::kNotoRegular, 12, 0);
    addFont("chat", gfxtest::kNotoBold, 16, 0);
    addFont("twentyone", gfxtest::kNotoBold, 21, 0);
    addFont("thin16", gfxtest::kNotoRegular, 16, 0);
    // The last argument is the shadow; only contextMenu and twentyone1 use 1.
    addTexts("sign", "sign", {255, 255, 255, 255}, 0);
    addTexts("signred", "sign", {255, 60, 60, 255}, 0);
    addTexts("thin12", "thin", {255, 255, 255, 255}, 0);
    addTexts("thin12black", "thin", {0, 0, 0, 255}, 0);
    addTexts("contextMenu", "chat", {255, 255, 255, 255}, 1);
    addTexts("twentyone1", "twentyone", {255, 255, 255, 255}, 1);
    addTexts("thin16gray", "thin16", {128, 128, 128, 255}, 0);
    // The regions lie side by side along the top of a 128 x 32 page without overlapping, so each
    // has its own colour for pixel checks.
    addPage("build.png", 128, 32,
            {{"mouse-lmb", {0, 0, 12, 20}, {200, 200, 255, 255}},
             {"mouse-rmb", {12, 0, 12, 20}, {255, 200, 200, 255}},
             {"mouse-mmb", {24, 0, 12, 20}, {200, 255, 200, 255}},
             {"mouse-mmb-drag", {36, 0, 12, 20}, {200, 255, 255, 255}},
             {"key-esc", {48, 0, 16, 12}, {255, 255, 200, 255}},
             {"key-backspace", {64, 0, 16, 12}, {255, 200, 255, 255}},
             {"key-return", {80, 0, 16, 12}, {220, 220, 220, 255}},
             {"arrow-red-right", {96, 0, 10, 8}, {230, 20, 20, 255}},
             {"arrow-white-left", {106, 0, 10, 8}, {250, 250, 250, 255}}});
    addPage("pack.png", 64, 16,
            {{"whiteBox", {0, 0, 4, 4}, {255, 255, 255, 255}},
             {"underconH", {4, 0, 8, 8}, {250, 150, 50, 255}},
             {"underconM", {12, 0, 8, 8}, {60, 130, 210, 255}},
             {"underconW", {20, 0, 8, 8}, {60, 210, 130, 255}},
             {"underconS", {28, 0, 8, 8}, {210, 60, 130, 255}}});
    // Each test starts from an opaque black canvas.
    clear();
  }

  void addFont(const std::string& name, const char* path, int size, int outline) {
    const auto& bytes = gfxtest::fileBytes(path);
    auto font = std::make_unique<Font>(name, path, bytes.data(), static_cast<int>(bytes.size()), size, outline);
    font->createAtlas(canvas.renderer, font->handle, font->outlineHandle);
    // The font is stored under its name, replacing any earlier font of that name.
    assets.fonts[name] = std::move(font);
  }
  void addTexts(const std::string& name, const std::string& font, SDL_Color colour, int shadow) {
    auto* texts = new CachedTextCollection();
    texts->init(&camera, assets.fonts.at(font).get(), colour, shadow);
    assets.addCachedTexts(name, texts);
  }
  // Paints the regions into a page and registers it as the atlas page's texture (kept with its pixels).
  void addPage(const std::string& page, int w, int h, const std::vector<Region>& regions) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Filling with 0 leaves every pixel fully transparent, which halfClear regions rely on for
    // their unpainted left half.
    SDL_FillRect(surface, nullptr, 0);
    for (const Region& r : regions) {
      SDL_Rect painted = r.rect;
      if (r.halfClear) {
        painted.x += painted.w / 2;
        painted.w -= painted.w / 2;
      }
      SDL_FillRect(surface, &painted, SDL_MapRGBA(surface->format, r.colour.r, r.colour.g, r.colour.b, r.colour.a));
      // operator[] creates the page and the image entry if they are absent. The image gets kind 2
      // and a position and size equal to the full rect, even when halfClear painted only part of
      // it.
      AtlasImage& image = assets.imageManager.pages[page][r.name];
      image.kind = 2;
      image.x = r.rect.x;
      image.y = r.rect.y;
      image.w = image.origW = r.rect.w;
      image.h = image.origH = r.rect.h;
    }
    // The texture is keyed "main/" plus the page name, the same key pageTexture reads back.
    assets.registerTexture("main/" + page, new Texture(canvas.renderer, "main/" + page, true, surface));
  }
  SDL_Texture* pageTexture(const std::string& page) { return assets.getTexture("main/" + page)->texture; }

  void clear() {
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
  }
  SDL_Color pixel(int x, int y) const {
    // The 32-bit value is split with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    // Alpha is always reported as 255.
    Uint32 p = canvas.pixel(x, y);
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  // The whole canvas, for comparing two drawings.
  std::vector<Uint32> picture() const {
    // Row by row, 800 × 600 = 480000 values, so two pictures can be compared with ==.
    std::vector<Uint32> out;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) out.push_back(canvas.pixel(x, y));
    return out;
  }
  CachedText* text(const std::string& collection, const std::string& words) {
    // The collection is looked up with false as the second argument, and the text for the words is
    // returned from it.
    return assets.getCachedTexts(collection, false)->get(words);
  }
  // The pieces a text's draw issues (one render copy each).
  static int pieces(const CachedText* t) { return static_cast<int>(t->fragments.size()); }

  modtest::TempUserHome home;
  gfxtest::Canvas canvas;
  Camera camera;
  AssetManager assets;
  World world;
};

// Only red, green and blue are compared; alpha is ignored.
inline bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace overlay_test

// Defined in the global namespace, where SDL_Color lives, so argument-dependent lookup finds it
// when gtest prints a colour in a failure message, e.g. "(255,60,60)".
inline std::ostream& operator<<(std::ostream& os, const SDL_Color& c) {
  return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
