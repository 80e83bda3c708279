// The tile under the pointer, the tile cursor's side pieces, and the diamond hit test.
#include "core/gfx/InterfaceHelpers.h"
#include "objects/view/ViewTestRig.h"

namespace {

using view_test::ViewRig;

TEST(PointInTile, QuartersOfTheDiamondAtZoomOneAndTwo) {
  struct Case {
    SDL_Point point;
    SDL_Rect tile;
    int quarter;
  } cases[] = {
      {{24, 11}, {0, 0, 48, 23}, 3},    // the centre
      {{0, 0}, {0, 0, 48, 23}, 0},      // the rectangle's corner lies outside the diamond
      {{12, 6}, {0, 0, 48, 23}, 1},     // on the top-left edge
      {{36, 6}, {0, 0, 48, 23}, 2},     //
      {{12, 16}, {0, 0, 48, 23}, 4},    //
      {{36, 16}, {0, 0, 48, 23}, 3},    //
      {{47, 0}, {0, 0, 48, 23}, 0},     // top-right corner of the rectangle
      {{48, 22}, {0, 0, 96, 46}, 3},    // zoom 2: the centre
      {{-1, 22}, {0, 0, 96, 46}, 0},    // zoom 2: one pixel left of the rectangle stays outside
      {{110, 59}, {100, 50, 48, 23}, 1},  // an offset rectangle
      {{110, 61}, {100, 50, 48, 23}, 4},  // an offset rectangle: row 11 already belongs to the lower half
      {{5, 5}, {0, 0, 0, 0}, 0},        // no width
  };
  for (const Case& c : cases) EXPECT_EQ(pointInTile(c.point, c.tile), c.quarter) << c.point.x << "," << c.point.y;
}

class CursorTest : public ::testing::Test {
protected:
  ViewRig view;
};

// Which pieces each tile draws for a cursor at (2, 3): the table of the cursor's sides.
TEST_F(CursorTest, SidePiecesComeWithTheirTiles) {
  Facility* facility = view.makeFacility(10, 10);
  struct Case {
    int cols, rows;
    std::vector<std::tuple<int, int, int>> tiles;  // (x, y, pieces); every other tile draws none
  } cases[] = {
      // 1 x 1: up, left and right with the tile; down one step on; the partial left and right after it.
      {1, 1, {{2, 3, 3}, {3, 4, 1}, {3, 3, 1}, {2, 4, 1}}},
      // 2 x 3: up at the first tile, down past the last, the left corner at (3, 3) and partly at (4, 3),
      // the right corner at (2, 5) and partly at (2, 6).
      {2, 3, {{2, 3, 1}, {4, 6, 1}, {3, 3, 1}, {4, 3, 1}, {2, 5, 1}, {2, 6, 1}}},
  };
  for (const Case& c : cases) {
    view.world.globalState.tileCursor = TileCursor{2, 3, c.cols, c.rows};
    for (int x = 0; x <= 10; x++)
      for (int y = 0; y <= 10; y++) {
        int expected = 0;
        for (auto [tx, ty, n] : c.tiles)
          if (tx == x && ty == y) expected = n;
        EXPECT_EQ(view.world.drawTileCursor(&view.camera(), facility, x, y), expected) << c.cols << "x" << c.rows << " at " << x << "," << y;
      }
  }
  view.world.globalState.invalidateTileCursorPosition();
  EXPECT_EQ(view.world.drawTileCursor(&view.camera(), facility, 2, 3), 0);
}

TEST_F(CursorTest, PiecesSitOnTheTileEdgesAtTheZoom) {
  Facility* facility = view.makeFacility(10, 10);
  for (int zoom : {1, 3}) {
    view.camera().zoom = static_cast<float>(zoom);
    SDL_Rect rect = World::getTargetRect(view.camera(), 4, 4);
    for (int side = cursorUp; side <= cursorRight; side++) {
      EXPECT_EQ(view.world.drawTileCursorSection(&view.camera(), rect, side, false), 1);
      const CursorSide& record = view.world.facilityFrame.cursorSides[side - 1];
      ASSERT_NE(record.texture, nullptr) << side;
      const int w = record.source.w, h = record.source.h;
      SDL_Point expected[] = {{rect.x + rect.w / 2 + zoom - zoom * w / 2, rect.y - 7 * zoom},
                              {rect.x + rect.w / 2 + zoom - zoom * w / 2, rect.y + rect.h - 3 * zoom},
                              {rect.x - 10 * zoom, rect.y + 3 * zoom},
                              {rect.x + rect.w - 7 * zoom, rect.y + 3 * zoom}};
      EXPECT_EQ(record.destination.x, expected[side - 1].x) << side;
      EXPECT_EQ(record.destination.y, expected[side - 1].y) << side;
      EXPECT_EQ(record.destination.w, zoom * w);
      EXPECT_EQ(record.destination.h, zoom * h);
    }
    // A partial piece keeps the full piece's picture and size in the record.
    const CursorSide before = view.world.facilityFrame.cursorSides[cursorLeft - 1];
    view.world.drawTileCursorSection(&view.camera(), rect, cursorLeft, true);
    const CursorSide& after = view.world.facilityFrame.cursorSides[cursorLeft - 1];
    EXPECT_EQ(after.texture, before.texture);
    EXPECT_EQ(after.source.w, before.source.w);
    EXPECT_EQ(after.source.x, before.source.x);
  }
  (void)facility;
}

TEST_F(CursorTest, TheTileUnderThePointerSetsTheCursorAndTheHeldTarget) {
  Facility* facility = view.makeFacility(10, 10);
  World& world = view.world;
  // Empty hands: a 1 x 1 cursor on the tile under the pointer, no selection.
  world.drawFacilityBackground(&view.camera(), 0, facility, nullptr, view.over(4, 6));
  EXPECT_EQ(world.globalState.tileCursor.x, 4);
  EXPECT_EQ(world.globalState.tileCursor.y, 6);
  EXPECT_EQ(world.globalState.tileCursor.cols, 1);
  EXPECT_EQ(facility->selection.item, nullptr);
  // Over nothing: no cursor.
  world.drawFacilityBackground(&view.camera(), 0, facility, nullptr, ViewRig::nowhere());
  EXPECT_FALSE(world.globalState.tileCursorHasPosition());

  // A standing rack: the pointer over any of its tiles puts the cursor over its whole footprint.
  Item* rack = world.setupObject(facility, "rack2x1x45U", 0, 2, 2, 0);
  ASSERT_NE(rack, nullptr);
  const int cols = rack->type()->getCols(0), rows = rack->type()->getRows(0);
  world.drawFacilityBackground(&view.camera(), 0, facility, nullptr, view.over(2 + cols - 1, 2 + rows - 1));
  EXPECT_EQ(facility->selection.item, rack);
  EXPECT_EQ(world.globalState.tileCursor.x, 2);
  EXPECT_EQ(world.globalState.tileCursor.y, 2);
  EXPECT_EQ(world.globalState.tileCursor.cols, cols);
  EXPECT_EQ(world.globalState.tileCursor.rows, rows);

  // A held rack takes the tile under the pointer as its target; where its footprint would leave the grid,
  // the cursor goes.
  auto loose = world.setupComponent("rack2x1x45U", 0, 0, 0, 0);
  world.manipulatedObject.takeItem(loose.get(), heldFromGarage);
  world.drawFacilityBackground(&view.camera(), 0, facility, loose.get(), view.over(6, 7));
  EXPECT_EQ(world.manipulatedObject.tileX, 6);
  EXPECT_EQ(world.manipulatedObject.tileY, 7);
  EXPECT_EQ(world.globalState.tileCursor.cols, cols);
  world.drawFacilityBackground(&view.camera(), 0, facility, loose.get(), view.over(9, 9));
  if (cols > 1 || rows > 1) {
    EXPECT_FALSE(world.globalState.tileCursorHasPosition());
    EXPECT_EQ(world.manipulatedObject.tileX, -1);
  }
  world.manipulatedObject.reset();
}

}  // namespace
