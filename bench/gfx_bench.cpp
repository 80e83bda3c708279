// Frame time of 2,000 cached texts and 2,000 atlas sprites through the graphics layer against bare SDL calls.
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr int kTexts = 2000;
constexpr int kSprites = 2000;
constexpr int kFrames = 20;
// main reads this font file first and exits with 1 if it is missing or empty.
const char* const kFontPath = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
// These region names must match the ones writeAtlas puts in the atlas description; sprite i uses
// region i % 4.
const char* const kRegions[] = {"red", "green", "blue", "checker"};

// One render copy as a bare SDL call: the texture, source and destination rectangles, and the
// colour applied through the texture colour mod.
struct Copy {
  SDL_Texture* texture;
  SDL_Rect src, dst;
  SDL_Color color;
};

// Converts performance-counter ticks to seconds using the counter's frequency.
double seconds(Uint64 ticks) { return double(ticks) / double(SDL_GetPerformanceFrequency()); }

// Writes a small atlas page and its description into a scratch folder.
std::string writeAtlas(const std::string& dir) {
  // A 64 x 32 page: three 16 x 16 squares across the top row and a 32 x 16 strip beneath them. The
  // description below gives the same rectangles.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect r{0, 0, 16, 16};
  SDL_FillRect(page, &r, 0xFFFF0000);
  r.x = 16;
  SDL_FillRect(page, &r, 0xFF00FF00);
  r.x = 32;
  SDL_FillRect(page, &r, 0xFF0000FF);
  r = SDL_Rect{0, 16, 32, 16};
  SDL_FillRect(page, &r, 0xFFFFFFFF);
  IMG_SavePNG(page, (dir + "benchpage.png").c_str());
  SDL_FreeSurface(page);
  // The description lists the page file first, then each region with its position, its size and an
  // index of -1.
  std::ofstream(dir + "bench.atlas") << "benchpage.png\n"
                                        "red\n  xy: 0, 0\n  size: 16, 16\n  index: -1\n"
                                        "green\n  xy: 16, 0\n  size: 16, 16\n  index: -1\n"
                                        "blue\n  xy: 32, 0\n  size: 16, 16\n  index: -1\n"
                                        "checker\n  xy: 0, 16\n  size: 32, 16\n  index: -1\n";
  return dir + "bench.atlas";
}
}  // namespace

int main() {
  // The third argument 0 leaves any driver already set in the environment in place.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::printf("cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // Drawing goes into a 1280 x 720 surface in memory through the software renderer.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::ifstream in(kFontPath, std::ios::binary);
  std::vector<unsigned char> fontBytes((std::istreambuf_iterator<char>(in)), {});
  if (fontBytes.empty()) {
    std::printf("missing font %s\n", kFontPath);
    return 1;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / "varnhollow-gfx-bench").string() + "/";
  std::filesystem::create_directories(dir);
  const std::string atlasPath = writeAtlas(dir);

  int result = 0;
  {
    Camera camera(renderer, 1280, 720);
    AssetManager assets(renderer, false);
    assets.loadAndRegisterTexture("main/benchpage.png", dir + "benchpage.png", false);
    assets.imageManager.loadAtlasFile(atlasPath);
    Font font("bench", "NotoSans-Regular.ttf", fontBytes.data(), int(fontBytes.size()), 12, 0);
    font.createAtlas(renderer, font.handle, nullptr);
    CachedTextCollection texts;
    texts.init(&camera, &font, SDL_Color{230, 230, 230, 255}, 0);
    std::vector<std::string> labels;
    for (int i = 0; i < kTexts; ++i) labels.push_back("Rig #" + std::to_string(i) + " " + std::to_string(i % 97) + ".5 TH/s");

    // Texts are laid out in 8 columns 160 px apart, with rows 12 px apart that wrap after 60 rows.
    // Text 1000 lands at column 0, row 125 % 60 = 5, which is (0, 60).
    auto ourFrame = [&]() {
      SDL_RenderClear(renderer);
      for (int i = 0; i < kTexts; ++i) texts.get(labels[size_t(i)])->draw((i % 8) * 160, (i / 8) % 60 * 12);
      for (int i = 0; i < kSprites; ++i) {
        AtlasImage* img = assets.getAtlasImage("benchpage.png", kRegions[i % 4]);
        SDL_Rect src{img->x, img->y, img->w, img->h};
        // Sprites are spread by multiplying the index and taking a remainder: sprite 40 lands at
        // (1480 % 1240, 2120 % 700) = (240, 20).
        SDL_Rect dst{(i * 37) % 1240, (i * 53) % 700, img->w, img->h};
        camera.renderCropped(img->texture, &src, &dst);
      }
      // Flushing makes the queued draws finish inside the timed frame.
      SDL_RenderFlush(renderer);
      advanceCachedTextFrame();
    };
    // Warm-up: lays out every text and uploads the glyph pages.
    ourFrame();

    // The same copies as bare SDL calls, gathered from the laid-out texts and the atlas records.
    std::vector<Copy> glyphCopies;
    // The bare copies come from texts already laid out by the warm-up, so both frames draw the
    // same glyphs in the same places.
    for (int i = 0; i < kTexts; ++i) {
      CachedText* t = texts.get(labels[size_t(i)]);
      for (const CachedTextFragment& f : t->fragments) {
        SDL_Rect dst{f.x + (i % 8) * 160, f.y + (i / 8) % 60 * 12, f.glyph->rect.w, f.glyph->rect.h};
        glyphCopies.push_back({f.glyph->texture, f.glyph->rect, dst, f.color});
      }
    }
    std::vector<Copy> spriteCopies;
    for (int i = 0; i < kSprites; ++i) {
      AtlasImage* img = assets.getAtlasImage("benchpage.png", kRegions[i % 4]);
      SDL_Rect src{img->x, img->y, img->w, img->h};
      SDL_Rect dst{(i * 37) % 1240, (i * 53) % 700, img->w, img->h};
      // Sprites carry white, and the bare loop draws them without setting a colour mod.
      spriteCopies.push_back({img->texture, src, dst, SDL_Color{255, 255, 255, 255}});
    }
    auto bareFrame = [&]() {
      SDL_RenderClear(renderer);
      for (const Copy& c : glyphCopies) {
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
      }
      for (const Copy& c : spriteCopies) SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
      SDL_RenderFlush(renderer);
    };
    // The bare frame gets its own warm-up, so neither side's timing includes first-use costs.
    bareFrame();

    // Counted before the timed frames, so any upload during them means glyphs were not served from
    // cache.
    const int uploadsBefore = font.atlas->uploads;
    Uint64 ours = 0, bare = 0;
    // Each frame times one pass of each side back to back, so both see the same machine load.
    for (int frame = 0; frame < kFrames; ++frame) {
      Uint64 t0 = SDL_GetPerformanceCounter();
      ourFrame();
      Uint64 t1 = SDL_GetPerformanceCounter();
      bareFrame();
      Uint64 t2 = SDL_GetPerformanceCounter();
      ours += t1 - t0;
      bare += t2 - t1;
    }
    const int uploads = font.atlas->uploads - uploadsBefore;
    const double ourMs = seconds(ours) * 1000.0 / kFrames, bareMs = seconds(bare) * 1000.0 / kFrames;
    std::printf("gfx_bench: %d cached texts (%zu glyph copies) + %d atlas sprites a frame, software renderer\n", kTexts,
                glyphCopies.size(), kSprites);
    std::printf("  our layer : %8.3f ms per frame\n", ourMs);
    std::printf("  bare SDL  : %8.3f ms per frame\n", bareMs);
    std::printf("  ratio     : %8.3f (target <= 1.5)\n", ourMs / bareMs);
    std::printf("  glyph-page uploads per frame once cached: %.2f (target 0)\n", double(uploads) / kFrames);
    std::printf("  texts kept in the collection: %zu\n", texts.texts.size());
    // Returns 2 when the ratio is above 1.5 or any glyph page was uploaded: for example, 3.0 ms
    // against 2.5 ms gives 1.2 and passes if there were no uploads.
    result = ourMs / bareMs <= 1.5 && uploads == 0 ? 0 : 2;
  }
  // The scope has already closed, so the font, assets and camera are destroyed before the renderer
  // and the surface they draw into.
  std::filesystem::remove_all(dir);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return result;
}
