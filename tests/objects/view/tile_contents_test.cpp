// An item drawn for one tile of its footprint: which tiles draw it, its column strip, light, see-through, placeholders.
#include "ViewTestSupport.h"

#include "objects/facility/Tile.h"
#include "objects/view/ObjectDraw.h"
#include "objects/view/ObjectPlaceholder.h"

#include <vector>

namespace {

using view_test::ViewTest;

class TileContents : public ViewTest {
protected:
  void SetUp() override {
    ViewTest::SetUp();
    if (IsSkipped()) return;
    facility = world.globalState.addFacility();
    facility->setSize(8, 8, 1);
    world.globalState.setCurrentFacility(facility, false);
  }
  // Draws the item for tile offset (c, r) with part recording on; the rectangles drawn come back.
  std::vector<SDL_Rect> drawTile(Item& item, int orientation, int c, int r, const SDL_Rect& rect, bool lit, int* count = nullptr) {
    world.contextMenu.pictureParts.clear();
    world.contextMenu.recordingParts = true;
    const int n = world.drawTileContents(camera.get(), &item, facility->getTileAt(1, 1), orientation, c, r, rect, lit, {});
    world.contextMenu.recordingParts = false;
    if (count) *count = n;
    std::vector<SDL_Rect> drawn;
    for (const PicturePart& part : world.contextMenu.pictureParts) drawn.push_back(part.drawn);
    return drawn;
  }

  Facility* facility = nullptr;
};

TEST_F(TileContents, OnlyFrontEdgeTilesDrawTheirColumnStrip) {
  const SDL_Rect tile{296, 250, 48, 24};
  struct Case {
    const char* key;
    int orientation, c, r;
    int stripX, stripW;  // 0 width: this tile does not draw the item
  };
  const Case cases[] = {
      {"rack2x1x45U", 0, 0, 0, 296 + 24, 24},  // 2 x 1 from its first tile: the right half
      {"rack2x1x45U", 0, 1, 0, 296, 48},       // from its last column: the whole strip
      {"sofa", 0, 0, 0, 296 + 24, 24},
      {"sofa", 0, 1, 0, 296 + 24, 24},          // 3 x 1: middle column, right half too
      {"sofa", 0, 2, 0, 296, 48},
      {"rack2x1x45U", 1, 0, 0, 296, 24},       // turned 1 x 2: the first row draws the left half
      {"rack2x1x45U", 1, 0, 1, 296, 48},
      {"pictureRed", 0, 0, 0, 296, 24},        // wall-hung on the back-left wall (side 0): the left half
      {"pictureRed", 1, 0, 0, 296 + 24, 24},   // on the back-right wall (side 1): the right half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " ori " + std::to_string(c.orientation) + " at " + std::to_string(c.c) + "," +
                 std::to_string(c.r));
    std::unique_ptr<Item> item = make(c.key);
    int count = 0;
    const std::vector<SDL_Rect> drawn = drawTile(*item, c.orientation, c.c, c.r, tile, true, &count);
    EXPECT_EQ(count, static_cast<int>(drawn.size()));
    ASSERT_FALSE(drawn.empty());
    for (const SDL_Rect& d : drawn) {
      EXPECT_GE(d.x, c.stripX);
      EXPECT_LE(d.x + d.w, c.stripX + c.stripW);
      EXPECT_LE(d.y + d.h, tile.y + tile.h);
    }
    EXPECT_FALSE(camera->cropEnabled);
  }
  // A 2 x 2 item is not drawn from its back tile.
  Object* square = world.registry.get("rack2x1x45U");
  ASSERT_NE(square, nullptr);
  const int rows = square->sizeRowsU;
  square->sizeRowsU = 24;
  std::unique_ptr<Item> big = make("rack2x1x45U");
  int count = -1;
  EXPECT_TRUE(drawTile(*big, 0, 0, 0, tile, true, &count).empty());
  EXPECT_EQ(count, 0);
  square->sizeRowsU = rows;
}

TEST_F(TileContents, LightTintsLitItemsAndTheHeldObjectIsGreen) {
  const SDL_Rect tile{296, 250, 48, 24};
  std::unique_ptr<Item> pc = make("caseBlue");
  Tile* t = facility->getTileAt(1, 1);
  t->light = 0;
  const int byte = t->getLightAsByte();
  t->light = 100;
  clear();
  world.drawTileContents(camera.get(), pc.get(), t, 0, 0, 0, tile, true, {});
  std::vector<SDL_Color> full(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) full[static_cast<size_t>(y) * kW + x] = pixel(x, y);
  ASSERT_EQ(t->getLightAsByte(), 255);
  t->light = 0;
  clear();
  world.drawTileContents(camera.get(), pc.get(), t, 0, 0, 0, tile, true, {});
  int checked = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      const SDL_Color before = full[static_cast<size_t>(y) * kW + x];
      if (before.r < 150 || (before.r == 30 && before.g == 30)) continue;
      EXPECT_NEAR(pixel(x, y).r, before.r * byte / 255, 2);
      checked++;
    }
  EXPECT_GT(checked, 10);
  // The held object: green, full alpha, no tile read.
  clear();
  EXPECT_GE(world.drawTileContents(camera.get(), pc.get(), nullptr, 0, 0, 0, tile, false, {}), 1);
  int green = 0, red = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      green += pixel(x, y).g > 100;
      red += pixel(x, y).r > 100;
    }
  EXPECT_GT(green, 50);
  EXPECT_EQ(red, 0);
}

TEST_F(TileContents, AnItemBeforeTheCursorTurnsSeeThrough) {
  // The PC stands at (3, 3); the cursor one tile behind it at (2, 2).
  std::unique_ptr<Item> pc = make("caseBlack");
  pc->posX = pc->posY = 3;
  pc->backlog.set(jobSetUpHardware, 10);
  const SDL_Rect tile = World::getTargetRect(*camera, 3, 3);
  world.facilityFrame.jobMarks.clear();
  world.globalState.tileCursor = TileCursor{2, 2, 1, 1};
  world.drawTileContents(camera.get(), pc.get(), facility->getTileAt(3, 3), 0, 0, 0, tile, true, {});
  EXPECT_EQ(world.facilityFrame.seeThroughAlpha, 255);
  ASSERT_EQ(world.facilityFrame.jobMarks.count(pc.get()), 1u);
  EXPECT_EQ(world.facilityFrame.jobMarks[pc.get()].alpha, 50);
  // The cursor in front of the item: drawn solid.
  world.facilityFrame.jobMarks.clear();
  world.globalState.tileCursor = TileCursor{4, 4, 1, 1};
  world.drawTileContents(camera.get(), pc.get(), facility->getTileAt(3, 3), 0, 0, 0, tile, true, {});
  EXPECT_EQ(world.facilityFrame.jobMarks[pc.get()].alpha, 255);
}

TEST(Placeholders, PiecesJoinIntoOneOutline) {
  struct Case {
    int bits, offsetX, offsetY;
  };
  // A 2 x 2 item gives 3, 9, 6 and 12 on its four tiles; a lone tile 0.
  for (const Case& c : {Case{0, 7, 3}, Case{3, 4, 3}, Case{9, 7, 1}, Case{6, 0, 1}, Case{12, 4, 0}, Case{1, 7, 3}, Case{15, 0, 0}}) {
    const PlaceholderPiece piece = placeholderPiece(c.bits);
    EXPECT_EQ(piece.offsetX, c.offsetX) << c.bits;
    EXPECT_EQ(piece.offsetY, c.offsetY) << c.bits;
  }
  Facility facility;
  facility.setSize(4, 4, 1);
  Item square(nullptr), single(nullptr);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) facility.getTileAt(x, y)->items[slotFloor] = &square;
  facility.getTileAt(3, 3)->items[slotFloor] = &single;
  struct Tiled {
    int x, y, bits;
  };
  for (const Tiled& t : {Tiled{0, 0, 3}, Tiled{1, 0, 9}, Tiled{0, 1, 6}, Tiled{1, 1, 12}, Tiled{3, 3, 0}})
    EXPECT_EQ(placeholderBits(facility, t.x, t.y, facility.getTileAt(t.x, t.y)->items[slotFloor]), t.bits) << t.x << "," << t.y;
}

}  // namespace
