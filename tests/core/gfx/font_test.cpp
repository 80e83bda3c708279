// Fonts and glyph atlases: preset glyphs, shelf packing, page archiving, uploads, kept textures, glyph failures.
#include "core/Trace.h"
#include "core/gfx/Font.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {
std::unique_ptr<Font> makeFont(const char* path, int size, int outline = 0) {
  const auto& bytes = gfxtest::fileBytes(path);
  return std::make_unique<Font>("test", path, bytes.data(), int(bytes.size()), size, outline);
}

// Width and height of the surface the font library renders for a text.
SDL_Point renderedSize(TTF_Font* font, const char* text) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  SDL_Point p{s ? s->w : -1, s ? s->h : -1};
  SDL_FreeSurface(s);
  return p;
}
}  // namespace

TEST(FontAtlas, PresetGlyphsComeFromThePresetHandle) {
  gfxtest::Canvas canvas(8, 8);
  auto own = makeFont(gfxtest::kNotoRegular, 24);
  auto preset = makeFont(gfxtest::kNotoBold, 24);
  ASSERT_NE(own->handle, nullptr);
  own->createAtlas(canvas.renderer, preset->handle, nullptr);
  FontAtlas& atlas = *own->atlas;
  EXPECT_EQ(atlas.glyphs.size(), 87u);  // 85 ASCII characters, the degree sign and the pointer
  Glyph* zero = atlas.findGlyph("0");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->rect.x, 0);
  EXPECT_EQ(zero->rect.y, 0);
  EXPECT_EQ(atlas.findGlyph("W")->rect.w, renderedSize(preset->handle, "W").x);
  EXPECT_NE(renderedSize(preset->handle, "W").x, renderedSize(own->handle, "W").x);
  EXPECT_NE(atlas.findGlyph("\xE2\x97\x84"), nullptr);
  EXPECT_EQ(atlas.font, own->handle);
  // A glyph outside the preset comes from the own handle.
  Glyph* euro = atlas.getGlyphWithoutTexture("\xE2\x82\xAC");
  ASSERT_NE(euro, nullptr);
  EXPECT_EQ(euro->rect.w, renderedSize(own->handle, "\xE2\x82\xAC").x);
  EXPECT_EQ(euro->texture, nullptr);  // no upload yet
  EXPECT_EQ(atlas.findGlyph("\xE2\x82\xAC"), euro);
  EXPECT_EQ(own->outlineAtlas, nullptr);  // outline width 0: no outlined atlas
}

TEST(FontAtlas, ShelfPackingFitsExactlyAndStartsNewShelvesAndPages) {
  gfxtest::Canvas canvas(8, 8);
  auto font = makeFont(gfxtest::kNotoRegular, 20);
  font->createAtlas(canvas.renderer, font->handle, nullptr);
  FontAtlas& atlas = *font->atlas;
  atlas.uploadTexture();
  SDL_Texture* firstPage = atlas.pageTexture;
  ASSERT_NE(firstPage, nullptr);
  const SDL_Point euro = renderedSize(font->handle, "\xE2\x82\xAC");
  // Right edge exactly at 512 still fits on the shelf.
  atlas.cursorX = 0;
  atlas.lastWidth = 512 - euro.x;
  atlas.cursorY = 100;
  atlas.shelfHeight = euro.y;
  Glyph* g = atlas.addGlyphToSurface("\xE2\x82\xAC");
  EXPECT_EQ(g->rect.x, 512 - euro.x);
  EXPECT_EQ(g->rect.y, 100);
  // One more glyph passes 512: a new shelf at x 0 below the tallest glyph of this one.
  Glyph* next = atlas.addGlyphToSurface("\xC2\xA5");
  EXPECT_EQ(next->rect.x, 0);
  EXPECT_EQ(next->rect.y, 100 + euro.y);
  // Bottom edge exactly at 512 fits.
  atlas.cursorX = 0;
  atlas.lastWidth = 0;
  atlas.shelfHeight = 0;
  atlas.cursorY = 512 - euro.y;
  Glyph* bottom = atlas.addGlyphToSurface("\xC2\xA3");
  EXPECT_EQ(bottom->rect.y, 512 - euro.y);
  EXPECT_TRUE(atlas.archivedPages.empty());
  // A glyph below the last shelf archives the page and lands at (0, 0) of a cleared one.
  atlas.cursorX = 512;
  gfxtest::LogMark mark;
  Glyph* fresh = atlas.addGlyphToSurface("\xC2\xA7");
  EXPECT_EQ(fresh->rect.x, 0);
  EXPECT_EQ(fresh->rect.y, 0);
  ASSERT_EQ(atlas.archivedPages.size(), 1u);
  EXPECT_EQ(bottom->texture, atlas.archivedPages.front());  // glyphs of the archived page keep its texture
  EXPECT_EQ(atlas.pageTexture, nullptr);
  const int countBefore = gFontTextureCount;
  atlas.uploadTexture();
  EXPECT_EQ(gFontTextureCount, countBefore + 1);
  EXPECT_TRUE(mark.contains("INFO: new font texture. Total VRAM usage by fonts = " + std::to_string(countBefore + 1) +
                            "MB."));
  EXPECT_EQ(fresh->texture, atlas.pageTexture);
  EXPECT_FALSE(atlas.dirty);
}

TEST(FontAtlas, UploadOfAnEmptyPageMakesNothing) {
  gfxtest::Canvas canvas(8, 8);
  auto font = makeFont(gfxtest::kNotoRegular, 20);
  font->createAtlas(canvas.renderer, font->handle, nullptr);
  FontAtlas& atlas = *font->atlas;
  atlas.uploadTexture();
  // Force a page change with no glyph placed on the new page yet.
  atlas.cursorX = 512;
  atlas.cursorY = 512;
  atlas.addGlyphToSurface("\xC2\xA7");
  atlas.pageGlyphs.clear();
  atlas.dirty = true;
  EXPECT_EQ(atlas.uploadSurfaceToTexture(), nullptr);
  EXPECT_FALSE(atlas.dirty);
}

TEST(FontAtlas, GlyphsTheLibraryCannotRenderAreLoggedEveryTime) {
  gfxtest::Canvas canvas(8, 8);
  auto font = makeFont(gfxtest::kNotoRegular, 20);
  font->createAtlas(canvas.renderer, font->handle, nullptr);
  for (int i = 0; i < 2; ++i) {
    gfxtest::LogMark mark;
    EXPECT_EQ(font->atlas->getGlyphWithoutTexture(""), nullptr);
    EXPECT_TRUE(mark.contains("ERROR: Cannot create surface for glyph:   , len = 0"));
  }
}

TEST(Font, OutlinedHandleAndBrokenBytes) {
  gfxtest::Canvas canvas(8, 8);
  auto outlined = makeFont(gfxtest::kNotoRegular, 20, 2);
  ASSERT_NE(outlined->outlineHandle, nullptr);
  EXPECT_EQ(TTF_GetFontOutline(outlined->outlineHandle), 2);
  EXPECT_EQ(outlined->margin(), 2);
  outlined->createAtlas(canvas.renderer, outlined->handle, outlined->outlineHandle);
  ASSERT_NE(outlined->outlineAtlas, nullptr);
  EXPECT_EQ(outlined->outlineAtlas->findGlyph("A")->rect.w, renderedSize(outlined->outlineHandle, "A").x);
  FontAtlas* before = outlined->atlas;
  outlined->createAtlas(canvas.renderer, nullptr, nullptr);
  EXPECT_EQ(outlined->atlas, before);

  static const unsigned char junk[] = "not a font at all";
  gfxtest::LogMark mark;
  Font broken("broken", "junk.ttf", junk, int(sizeof(junk)), 20, 2);
  EXPECT_EQ(broken.handle, nullptr);
  EXPECT_EQ(broken.outlineHandle, nullptr);
  EXPECT_TRUE(mark.contains("Font::Font Unable to Load font: %s"));
}

TEST(FontAtlas, AHeldBuildOnAWorkerEndsLikeABuildInPlace) {
  gfxtest::Canvas canvas(8, 8);
  // 40 points fits the preset on one page; at 110 points it needs more than one, and the held build must
  // leave the page change (an upload through the renderer) to the main thread.
  for (int size : {40, 110}) {
    auto direct = makeFont(gfxtest::kNotoRegular, size, 2);
    auto held = makeFont(gfxtest::kNotoRegular, size, 2);
    auto preset = makeFont(gfxtest::kNotoBold, size, 2);
    direct->createAtlas(canvas.renderer, preset->handle, preset->outlineHandle);
    std::vector<std::string> heldLog;
    std::thread worker([&] {
      gTraceOffOnThisThread = true;
      held->createAtlasHeld(canvas.renderer, preset->handle, preset->outlineHandle, &heldLog);
    });
    worker.join();
    EXPECT_TRUE(held->atlas->archivedPages.empty()) << size;
    EXPECT_TRUE(held->outlineAtlas->archivedPages.empty()) << size;
    EXPECT_EQ(held->atlas->pageTexture, nullptr) << size;
    held->finishAtlas(preset->handle, preset->outlineHandle);
    EXPECT_TRUE(heldLog.empty()) << size;
    for (auto [mine, theirs] : {std::pair{held->atlas, direct->atlas}, std::pair{held->outlineAtlas, direct->outlineAtlas}}) {
      ASSERT_EQ(mine->glyphs.size(), theirs->glyphs.size()) << size;
      EXPECT_EQ(mine->archivedPages.size(), theirs->archivedPages.size()) << size;
      for (const auto& [text, glyph] : theirs->glyphs) {
        Glyph* other = mine->findGlyph(text);
        ASSERT_NE(other, nullptr) << size << " " << text;
        EXPECT_TRUE(SDL_RectEquals(&other->rect, &glyph->rect)) << size << " " << text;
      }
    }
    if (size == 110) {
      EXPECT_FALSE(direct->atlas->archivedPages.empty());
    }
  }
}

// A caller may keep a glyph's texture past the frame (the hint bar's laid-out action row does). Letters added
// to its page later (a name with letters the preset lacks), each uploaded as a frame uploads it, and the page's
// archiving leave that texture in place, drawing the same glyph, and the new letters land on it too.
TEST(FontAtlas, AKeptGlyphTextureDrawsTheSameGlyphAsItsPageFills) {
  gfxtest::Canvas canvas(48, 48);
  auto font = makeFont(gfxtest::kNotoBold, 16, 2);  // the hint bar's font: outlined, its preset on one page
  font->createAtlas(canvas.renderer, font->handle, font->outlineHandle);
  for (FontAtlas* atlas : {font->atlas, font->outlineAtlas}) {
    const char* kind = atlas == font->atlas ? "plain" : "outline";
    atlas->uploadTexture();
    Glyph* letter = atlas->findGlyph("S");
    ASSERT_NE(letter, nullptr);
    ASSERT_TRUE(atlas->pageGlyphs.count(letter)) << kind << ": the letter lies on the page that fills";
    SDL_Texture* kept = letter->texture;
    const SDL_Rect rect = letter->rect;
    ASSERT_NE(kept, nullptr);
    const auto drawKept = [&] {
      SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
      SDL_RenderClear(canvas.renderer);
      const SDL_Rect at{4, 4, rect.w, rect.h};
      EXPECT_EQ(SDL_RenderCopy(canvas.renderer, kept, &rect, &at), 0) << SDL_GetError();
      std::vector<Uint32> out;
      for (int y = 0; y < 48; y++)
        for (int x = 0; x < 48; x++) out.push_back(canvas.pixel(x, y));
      return out;
    };
    const std::vector<Uint32> drawn = drawKept();
    ASSERT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), std::ptrdiff_t(drawn.size())) << kind;
    for (const char* added : {"\xC3\xB1", "\xC3\xA3", "\xC3\xA9", "\xC3\xA7"}) {  // ñ ã é ç
      Glyph* glyph = atlas->getGlyphWithoutTexture(added);
      ASSERT_NE(glyph, nullptr) << kind << " " << added;
      atlas->uploadTexture();
      EXPECT_EQ(glyph->texture, kept) << kind << " " << added;
      EXPECT_EQ(letter->texture, kept) << kind << " " << added;
      EXPECT_TRUE(drawKept() == drawn) << kind << " " << added;
    }
    // A glyph past the page's last shelf archives the page: the kept texture goes on as the archived page's.
    atlas->cursorX = atlas->pageWidth;
    atlas->cursorY = atlas->pageHeight;
    ASSERT_NE(atlas->getGlyphWithoutTexture("\xC3\xBC"), nullptr);  // ü
    atlas->uploadTexture();
    ASSERT_FALSE(atlas->archivedPages.empty()) << kind;
    EXPECT_EQ(atlas->archivedPages.back(), kept) << kind;
    EXPECT_EQ(letter->texture, kept) << kind;
    EXPECT_TRUE(drawKept() == drawn) << kind;
  }
}
