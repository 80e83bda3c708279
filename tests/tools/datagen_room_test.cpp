// The generated room-view art fits the way the facility view assembles it: wall feet close the floor's
// front edges, and the overlay tile shows the overlay colour unchanged.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::string kBuild = VARNHOLLOW_BUILD_DIR;

struct PackPage {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
  std::string atlas;
  // The top-left corner of a region on the page; false when the region is missing.
  bool corner(const std::string& name, int& x, int& y) const {
    size_t at = atlas.find("\n" + name + "\n");
    if (at == std::string::npos) return false;
    size_t xy = atlas.find("  xy:", at);
    return xy != std::string::npos && std::sscanf(atlas.c_str() + xy, "  xy: %d, %d", &x, &y) == 2;
  }
  Uint8 alpha(int x, int y) const { return channel(x, y, 3); }
  Uint8 channel(int x, int y, int c) const {
    const auto* px = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    Uint8 rgba[4];
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(px), surface->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba[c];
  }
};

bool loadPack(PackPage& page) {
  std::ifstream in(kBuild + "/gfx/main/pack.atlas", std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  page.atlas = "\n" + text.str();
  SDL_Surface* raw = IMG_Load((kBuild + "/gfx/main/pack.png").c_str());
  if (!raw) return false;
  page.surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  return page.surface != nullptr;
}

// The lowest row of the 48 x 23 floor diamond in a column (the diamond widens 4 px a row to row 11).
int lowestFloorRow(int column) {
  for (int y = 22; y >= 0; --y) {
    int half = y <= 11 ? 2 * (y + 1) : 2 * (23 - y);
    if (column >= 24 - half && column < 24 + half) return y;
  }
  return -1;
}

}  // namespace

TEST(GameDataRoomArt, WallFeetCloseTheFloorsFrontEdgesAndTheOverlayTileIsWhite) {
  PackPage page;
  if (!loadPack(page)) GTEST_SKIP() << "the data set was not generated";
  int bx = 0, by = 0;
  ASSERT_TRUE(page.corner("BaseRoom", bx, by));
  // The facility view draws the front-left foot (12, 171) at (tile x, tile y + 12) and the front-right
  // foot (88, 171) at (tile x + 24, tile y + 12), both 24 x 40, before the floor. Right under the
  // floor's lowest pixel of every column the foot must be solid, or the room's front edge shows gaps.
  struct Foot {
    const char* name;
    int sourceX, firstColumn;
  };
  const Foot feet[] = {{"front-left", 12, 0}, {"front-right", 88, 24}};
  for (const Foot& foot : feet)
    for (int col = foot.firstColumn; col < foot.firstColumn + 24; ++col) {
      int rowInFoot = lowestFloorRow(col) + 1 - 12;
      if (rowInFoot < 0) rowInFoot = 0;
      EXPECT_EQ(page.alpha(bx + foot.sourceX + col - foot.firstColumn, by + 171 + rowInFoot), 255) << foot.name << " foot, tile column " << col;
    }

  // The overlay tile is modulated by the temperature, dust and noise colours: its inner pixels are white.
  int tx = 0, ty = 0;
  ASSERT_TRUE(page.corner("tiles/tile", tx, ty));
  const int inner[][2] = {{24, 11}, {12, 11}, {24, 4}, {30, 14}};
  for (const auto& p : inner)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(page.channel(tx + p[0], ty + p[1], c), 255) << "tiles/tile at " << p[0] << ", " << p[1];
}

TEST(GameDataRoomArt, EachFloorKindLooksLikeWhatTheCatalogueCallsIt) {
  PackPage page;
  if (!loadPack(page)) GTEST_SKIP() << "the data set was not generated";
  // The mean colour of the tile's inner diamond; the catalogue's name for the kind decides its hue family.
  struct Floor {
    const char* region;
    const char* name;
    bool warmAndBright;  // sand: red over green over blue, light
  };
  const Floor floors[] = {{"tiles/D2", "Sand", true}, {"tiles/D1", "Raise floor", false}, {"tiles/B1", "Concrete", false}};
  for (const Floor& floor : floors) {
    int tx = 0, ty = 0;
    ASSERT_TRUE(page.corner(floor.region, tx, ty)) << floor.region;
    long sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 6; y < 17; ++y)
      for (int x = 16; x < 32; ++x, ++n)
        for (int c = 0; c < 3; ++c) sum[c] += page.channel(tx + x, ty + y, c);
    const long r = sum[0] / n, g = sum[1] / n, b = sum[2] / n;
    const bool warm = r > g && g > b && r > 170 && r - b > 50;
    EXPECT_EQ(warm, floor.warmAndBright) << floor.name << " mean colour " << r << ", " << g << ", " << b;
  }
}
