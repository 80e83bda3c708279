// Walls and floor of indoor tiles: wall heights by what lies behind, the pieces a tile draws, floor pictures and placeholders.
#include "objects/view/FacilityDraw.h"
#include "objects/view/ViewTestRig.h"

#include <cstring>
#include <vector>

namespace {

using view_test::ViewRig;

// Fixture for drawing one indoor tile at a time: each test starts from a 6 x 6 grid that is all
// outdoor, wall-free and fully lit, marks the tiles it needs as indoor, and compares render counts
// or whole-surface pixel snapshots.
class FacilityDrawTest : public ::testing::Test {
protected:
  // A 6 x 6 grid, every tile outdoor and without walls until a case sets them.
  void SetUp() override {
    facility = view.makeFacility(6, 6, false);
    for (Tile& tile : facility->allTiles()) {
      tile.indoor = false;
      tile.clearWalls();
      tile.light = 10;  // full light: the floor is drawn unmodulated
    }
  }
  Tile* tile(int x, int y) { return facility->getTileAt(x, y); }
  void setIndoor(std::initializer_list<std::pair<int, int>> tiles) {
    for (auto [x, y] : tiles) tile(x, y)->indoor = true;
  }
  // Copies the surface row by row because a row's pitch may be wider than its visible pixels; it
  // takes four bytes per pixel, so only the visible part of each row lands in the vector.
  std::vector<uint32_t> canvas() {
    SDL_Surface* s = view.surface;
    std::vector<uint32_t> pixels(static_cast<size_t>(s->w * s->h));
    for (int y = 0; y < s->h; y++) std::memcpy(&pixels[static_cast<size_t>(y * s->w)], static_cast<Uint8*>(s->pixels) + y * s->pitch, s->w * 4u);
    return pixels;
  }
  // Builds a fresh FacilityDraw on every call, so it sees the camera and display-layer settings
  // the current case has just changed; the result is the number of copies drawWallsAndFloor
  // reports for that tile.
  int drawTile(int x, int y) {
    FacilityDraw draw(facility, view.assets(), &view.camera(), view.world.displayLayers);
    return draw.drawWallsAndFloor(x, y, tile(x, y), World::getTargetRect(view.camera(), x, y));
  }

  ViewRig view;
  Facility* facility = nullptr;
};

// All cases measure the wall height of tile (4, 4). An indoor tile n diagonal steps back, at (4 -
// n, 4 - n), gives n, so (1, 1) gives 3; a side neighbour such as (3, 2) or (2, 3) gives
// kTilesAboveLow, and the nearer indoor tile decides.
TEST_F(FacilityDrawTest, WallHeightFollowsTheIndoorTilesBehind) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> indoor;
    int wallsLayer;
    int tilesAbove;
  } cases[] = {
      {"nothing behind", {}, 0, 0},
      {"straight behind", {{3, 3}}, 0, 1},
      {"three steps straight behind", {{1, 1}}, 0, 3},
      {"diagonally behind", {{3, 2}}, 0, kTilesAboveLow},
      {"diagonally behind, the other side", {{2, 3}}, 0, kTilesAboveLow},
      {"straight behind wins over a farther diagonal one", {{3, 3}, {1, 2}}, 0, 1},
      {"a nearer diagonal one wins over a farther straight one", {{2, 3}, {2, 2}}, 0, kTilesAboveLow},
      {"the walls layer lowers every wall", {}, 1, kTilesAboveLow},
      {"in front does not count", {{5, 5}, {4, 5}}, 0, 0},
  };
  for (const Case& c : cases) {
    // Indoor flags are cleared first so that no tile from the previous case still counts as lying
    // behind.
    for (Tile& t : facility->allTiles()) t.indoor = false;
    for (auto [x, y] : c.indoor) tile(x, y)->indoor = true;
    view.world.displayLayers.selected[layerWalls] = c.wallsLayer;
    FacilityDraw draw(facility, view.assets(), &view.camera(), view.world.displayLayers);
    draw.computeTiles(4, 4);
    EXPECT_EQ(draw.tilesAbove, c.tilesAbove) << c.what;
  }
}

// Tile (3, 3) is drawn with the wall flags and indoor neighbours of each case. Turning rendering
// off drops the floor from the count (6 becomes 5), and an unknown floor colouring (7) draws
// nothing at all.
TEST_F(FacilityDrawTest, PiecesATileDraws) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> indoorAround;
    int walls[4];
    bool noRendering;
    int overlay;
    int copies;
  } cases[] = {
      {"walled all round, nothing behind: corner, both ends, both feet and the floor", {}, {1, 1, 1, 1}, false, 0, 6},
      {"the same without rendering: the walls only", {}, {1, 1, 1, 1}, true, 0, 5},
      {"back-left wall only: the wall, its end and the floor", {}, {1, 0, 0, 1}, false, 0, 4},
      {"back-left wall, the diagonal neighbour indoor: no end", {{4, 2}}, {1, 0, 0, 1}, false, 0, 3},
      {"low walls all round: both walls, both ends, both feet, the floor", {{2, 2}}, {1, 1, 1, 1}, false, 0, 7},
      {"low walls, the right end's neighbour indoor", {{2, 2}, {2, 4}}, {1, 1, 1, 1}, false, 0, 6},
      {"no walls, temperature floor", {}, {0, 0, 0, 0}, false, floorTemperature, 1},
      {"no walls, an unknown floor colouring draws no floor", {}, {0, 0, 0, 0}, false, 7, 0},
  };
  for (const Case& c : cases) {
    for (Tile& t : facility->allTiles()) t.indoor = false;
    for (auto [x, y] : c.indoorAround) tile(x, y)->indoor = true;
    Tile* t = tile(3, 3);
    t->indoor = true;
    std::memcpy(t->walls, c.walls, sizeof(t->walls));
    // Both settings carry over from one case to the next, so each case sets them again.
    view.camera().suppressRendering = c.noRendering;
    view.world.displayLayers.overlayOverride = c.overlay;
    EXPECT_EQ(drawTile(3, 3), c.copies) << c.what;
  }
  // Rendering is switched back on so that anything drawn later still copies pixels.
  view.camera().suppressRendering = false;
}

// A plain floor of type 6 with an item on it must look exactly like a stored type 14, and must
// differ from a bare type 6.
TEST_F(FacilityDrawTest, PressurePlateUnderAnItemLooksLikeTypeFourteen) {
  setIndoor({{2, 2}});
  Item standing(nullptr);
  auto drawn = [&](int floorType, Item* item) {
    tile(2, 2)->floorType = static_cast<int16_t>(floorType);
    tile(2, 2)->items[slotFloor] = item;
    view.clear();
    drawTile(2, 2);
    return canvas();
  };
  std::vector<uint32_t> underItem = drawn(6, &standing);
  // Drawn second on purpose: the stored 14 is rewritten to 6 as it is drawn, which the next line
  // checks.
  std::vector<uint32_t> storedFourteen = drawn(14, nullptr);
  EXPECT_EQ(tile(2, 2)->floorType, 6) << "a stored 14 becomes 6 at its first drawing";
  std::vector<uint32_t> bare = drawn(6, nullptr);
  EXPECT_EQ(underItem, storedFourteen);
  EXPECT_NE(underItem, bare);
  // The tile's pointer to the stack item is dropped before that item goes out of scope.
  tile(2, 2)->items[slotFloor] = nullptr;
}

// Each tile holding one item's placeholder picks an outline piece from the neighbours that hold
// the same item. For the 2 x 2 block these pieces are 3, 9, 6 and 12; the lone small item gets 0.
TEST_F(FacilityDrawTest, PlaceholdersJoinIntoOneOutline) {
  view.world.displayLayers.selected[layerObjects] = 1;
  view.world.displayLayers.overlayOverride = 9;  // no floor: the placeholder alone
  Item big(nullptr), small(nullptr);
  struct Case {
    int x, y;
    int bits;
  } cases[] = {{1, 1, 3}, {2, 1, 9}, {1, 2, 6}, {2, 2, 12}, {4, 4, 0}};
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) tile(x, y)->items[slotFloor] = &big;
  tile(4, 4)->items[slotFloor] = &small;
  for (const Case& c : cases) {
    // Only the tile under test is indoor, and it is reset at the end of each case, so no other
    // tile adds pixels to the snapshot.
    tile(c.x, c.y)->indoor = true;
    view.clear();
    EXPECT_EQ(drawTile(c.x, c.y), 1) << c.x << "," << c.y;
    std::vector<uint32_t> drawnPixels = canvas();
    // The same picture copied by hand where the outline piece belongs.
    AtlasImage* piece = view.assets()->getAtlasImage("pack.png", "tiles/object" + std::to_string(c.bits));
    ASSERT_NE(piece->texture, nullptr);
    SDL_Rect rect = World::getTargetRect(view.camera(), c.x, c.y);
    const int low = c.bits & 7;
    // The piece's offset within the tile follows from the piece number: for 9, low = 1 gives ox 7,
    // and 9 (at least 4 but below 12) gives oy 1; for 12, low = 4 gives ox 4 and oy 0.
    const int ox = low >= 6 ? 0 : low >= 2 ? 4 : 7, oy = c.bits >= 12 ? 0 : c.bits >= 4 ? 1 : 3;
    SDL_Rect source{piece->x, piece->y, piece->w, piece->h}, target{rect.x + ox, rect.y + oy, piece->w, piece->h};
    view.clear();
    SDL_RenderCopy(view.renderer, piece->texture, &source, &target);
    EXPECT_EQ(drawnPixels, canvas()) << "bits " << c.bits;
    tile(c.x, c.y)->indoor = false;
  }
  // Pointers to the stack items are cleared before those items go out of scope.
  for (Tile& t : facility->allTiles()) t.items[slotFloor] = nullptr;
}

}  // namespace
