// Headless picture of people figures in all eight directions (standing and seated) against a reference image.
#include "core/anim/Sprite.h"

#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int kCellW = 16;
constexpr int kCellH = 40;
constexpr int kVariantsPerKind = 4;

// One band of the figure per layer kind: top from the figure's top, height, width, colour.
struct Band {
  const char* prefix;
  int top, height, width;
  Uint8 r, g, b;
};
// Row order of the fixture page; hair back and front are separate kinds.
const Band kBands[] = {
    {"Hair_B", 2, 14, 16, 70, 40, 20},  {"Skin_", 4, 36, 12, 230, 180, 140}, {"Eyes_", 10, 2, 8, 20, 20, 90},
    {"Shirt_", 16, 12, 14, 40, 110, 200}, {"Glasses", 9, 4, 10, 10, 10, 10},  {"Hair_A", 2, 6, 14, 110, 70, 30},
    {"Shoes_", 38, 2, 14, 30, 30, 30},  {"Pants_", 28, 10, 12, 60, 60, 70},  {"Hat", 0, 4, 16, 200, 40, 40},
};

int bandOf(const std::string& name) {
  if (name.find("Hair_") != std::string::npos) return name.find("_B") != std::string::npos ? 0 : 5;
  for (int i = 0; i < 9; ++i) {
    if (i == 0 || i == 5) continue;
    if (name.find(kBands[i].prefix) != std::string::npos) return i;
  }
  return -1;
}

// The fixture "people.png": one row per layer kind and colour variant, one cell per direction.
// Each cell holds the kind's band in a shade of the variant, with a dark mark whose place shows the direction.
SDL_Surface* makePeoplePage() {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8 * kCellW, 9 * kVariantsPerKind * kCellH, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
  for (int kind = 0; kind < 9; ++kind) {
    const Band& b = kBands[kind];
    for (int v = 0; v < kVariantsPerKind; ++v) {
      for (int d = 0; d < 8; ++d) {
        const int shade = 30 * v;
        SDL_Rect cell{d * kCellW, (kind * kVariantsPerKind + v) * kCellH + b.top, b.width, b.height};
        SDL_FillRect(page, &cell,
                     SDL_MapRGBA(page->format, static_cast<Uint8>(std::min(255, b.r + shade)),
                                 static_cast<Uint8>(std::max(0, b.g - shade)), b.b, 255));
        SDL_Rect mark{cell.x + (d * (b.width - 2)) / 7, cell.y, 2, std::min(3, b.height)};
        SDL_FillRect(page, &mark, SDL_MapRGBA(page->format, 0, 0, 0, 255));
      }
    }
  }
  return page;
}

struct FixturePage {
  SDL_Texture* texture = nullptr;
  std::map<std::string, AtlasImage> regions;

  const AtlasImage* lookup(const std::string& region) {
    auto found = regions.find(region);
    if (found != regions.end()) return &found->second;
    AtlasImage& a = regions[region];
    const size_t dash = region.rfind('-');
    const int kind = bandOf(region.substr(0, dash));
    if (kind < 0 || dash == std::string::npos) return &a;
    const int frame = std::atoi(region.c_str() + dash + 1);
    // The variant is the number after the prefix; split hair carries "_A"/"_B" after it.
    std::string stem = region.substr(0, dash);
    if (stem.size() > 2 && stem[stem.size() - 2] == '_') stem.resize(stem.size() - 2);
    size_t digits = stem.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
    const int variant = std::atoi(stem.c_str() + digits);
    const Band& b = kBands[kind];
    a.kind = 2;
    a.x = (frame / 9) * kCellW;
    a.y = (kind * kVariantsPerKind + variant % kVariantsPerKind) * kCellH + b.top;
    a.w = b.width;
    a.h = b.height;
    // Centred on the anchor, the figure's top 40 pixels above it (full frame 64 x 52, anchor 12 above its bottom).
    a.offsetX = 32 - b.width / 2;
    a.offsetY = 52 - b.height - b.top;
    a.texture = texture;
    return &a;
  }
};

bool picturesClose(SDL_Surface* a, SDL_Surface* b, int channelTolerance, double pixelShare, std::string& why) {
  if (a->w != b->w || a->h != b->h) {
    why = "size " + std::to_string(a->w) + "x" + std::to_string(a->h) + " vs " + std::to_string(b->w) + "x" +
          std::to_string(b->h);
    return false;
  }
  int off = 0;
  for (int y = 0; y < a->h; ++y) {
    const Uint32* pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    const Uint32* pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((pa[x] >> shift) & 0xFF);
        const int cb = static_cast<int>((pb[x] >> shift) & 0xFF);
        if (std::abs(ca - cb) > channelTolerance) {
          ++off;
          break;
        }
      }
    }
  }
  why = std::to_string(off) + " pixels differ";
  return off <= static_cast<int>(pixelShare * a->w * a->h);
}

}  // namespace

TEST(PeoplePicture, EightDirectionsMatchTheReference) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const int width = 8 * 40, height = 4 * 56;
  SDL_Window* window = SDL_CreateWindow("people", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  ASSERT_NE(target, nullptr) << SDL_GetError();
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  SDL_RenderClear(renderer);

  SDL_Surface* pageSurface = makePeoplePage();
  FixturePage page;
  page.texture = SDL_CreateTextureFromSurface(renderer, pageSurface);
  SDL_FreeSurface(pageSurface);
  ASSERT_NE(page.texture, nullptr);
  SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);

  Camera camera(renderer, width, height);
  Sprite southAmerica(nullptr), australia(nullptr), europeEast(nullptr);
  for (Sprite* s : {&southAmerica, &australia, &europeEast}) {
    s->regionSource = [&page](const std::string& region) { return page.lookup(region); };
  }
  southAmerica.loadAmericaSouth();  // split hair, glasses and a hat
  australia.loadAustralia(1);       // a dress: no pants
  europeEast.loadEuropeEast();      // glasses, plain hair
  struct Row {
    Sprite* sprite;
    int animation;
  };
  const Row rows[] = {{&southAmerica, FIGURE_STANDING}, {&australia, FIGURE_STANDING}, {&europeEast, FIGURE_STANDING},
                      {&southAmerica, FIGURE_SEATED}};
  int drawn = 0;
  for (int r = 0; r < 4; ++r) {
    for (int d = 0; d < 8; ++d) {
      Sprite& s = *rows[r].sprite;
      s.drawCounter = 0;  // time comes from the caller: no clock is read
      s.setAnimation(rows[r].animation, d);
      drawn += s.draw(camera, SDL_Point{20 + 40 * d, 48 + 56 * r}, 0.0f);
    }
  }
  EXPECT_EQ(drawn, 8 * (9 + 6 + 7) + 8 * 9 + 2 * 2);  // seated directions 3 and 5 split skin and shirt at the line

  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
  const std::string written = std::string(VARNHOLLOW_BUILD_DIR) + "/people_directions.png";
  IMG_SavePNG(shot, written.c_str());

  const std::string referencePath = std::string(VARNHOLLOW_TEST_DATA_DIR) + "/widgets/people_directions.png";
  SDL_Surface* loaded = IMG_Load(referencePath.c_str());
  ASSERT_NE(loaded, nullptr) << "missing reference " << referencePath << "; this run's picture is " << written;
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::string why;
  EXPECT_TRUE(picturesClose(shot, reference, 2, 0.002, why)) << why << "; this run's picture is " << written;

  SDL_FreeSurface(reference);
  SDL_FreeSurface(shot);
  SDL_DestroyTexture(page.texture);
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
