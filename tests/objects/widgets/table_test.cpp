// Table layout: column widths with spans, row heights, right-aligned columns and the total width.
#include "objects/widgets/Table.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::vector<CellSize>>;

TEST(Table, ColumnWidthsWithSpans) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<std::array<int, 3>> spans;  // column, row, span
    std::vector<int> widths;
    std::vector<int> heights;
  };
  // A spanning cell grows only the last column it covers, by the amount its width exceeds the
  // plain sum of the covered columns. A title of 100 over 30 and 40 adds 30 to the second column,
  // and a title of 75 adds 5; the 8-pixel gaps between columns are not counted. Spanned columns
  // that no other row fills stay at 0, and cells without height count as 1.
  const Case cases[] = {
      {"widest cell wins", {{{40, 10}}, {{60, 12}}}, {}, {60}, {10, 12}},
      {"tallest cell sets the row", {{{10, 12}, {10, 18}}}, {}, {10, 10}, {18}},
      {"cells without height keep 1", {{{10, 0}, {10, 0}}}, {}, {10, 10}, {1}},
      {"wide title grows the last spanned column", {{{100, 20}}, {{30, 10}, {40, 10}}, {{20, 10}, {10, 10}}},
       {{0, 0, 2}}, {30, 70}, {20, 10, 10}},
      {"narrow title changes nothing", {{{50, 20}}, {{30, 10}, {40, 10}}}, {{0, 0, 2}}, {30, 40}, {20, 10}},
      {"spacing is not counted in the comparison", {{{75, 20}}, {{30, 10}, {40, 10}}}, {{0, 0, 2}}, {30, 45}, {20, 10}},
      {"span into columns no other row has", {{{10, 5}, {90, 5}}}, {{1, 0, 3}}, {10, 0, 0, 90}, {5}},
      {"zero-width cell still sets an empty column", {{{0, 5}}, {{0, 5}}}, {}, {0}, {5, 5}},
  };
  for (const Case& c : cases) {
    Table table;
    // setCell takes column, row and span, and must come before computeFromSizes so the spans are
    // known.
    for (const auto& s : c.spans) table.setCell(static_cast<uint16_t>(s[0]), static_cast<uint16_t>(s[1]), static_cast<uint16_t>(s[2]));
    table.computeFromSizes(c.rows, nullptr);
    EXPECT_EQ(table.columnWidths, c.widths) << c.what;
    EXPECT_EQ(table.rowHeights, c.heights) << c.what;
  }
}

TEST(Table, WidthCallbackAppliesToTheFirstPassOnly) {
  Table table;
  table.setCell(0, 0, 2);
  int calls = 0;
  table.computeFromSizes({{{60, 10}}, {{20, 10}, {20, 10}}},
                         [&calls](int cell, int row, int& w) {
                           ++calls;
                           if (row == 1 && cell == 0) w += 55;
                         });
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(table.columnWidths, (std::vector<int>{75, 20}));  // the title's own 60 fits without growing
}

TEST(Table, WidthsOffsetsAndSetCellGrowth) {
  Table table;
  table.columnWidths = {60, -50};
  // Width is the sum of the column widths taken as positive plus 8 per gap: 60 + 50 + 8 = 118. A
  // negative width marks a right-aligned column, and with no columns the result is -8.
  EXPECT_EQ(table.getWidth(), 118);
  EXPECT_EQ(table.cellOffset(0, 30), 0);
  EXPECT_EQ(table.cellOffset(1, 30), 68 + 20);  // right-aligned: 20 in from the column's left edge
  Table empty;
  EXPECT_EQ(empty.getWidth(), -8);
  empty.computeFromSizes({}, nullptr);
  EXPECT_TRUE(empty.columnWidths.empty());
  // setCell grows spans down to row 2 and fills the skipped columns with span 1. Rows before it
  // stay empty, and spanAt answers 1 where nothing is stored.
  empty.setCell(3, 2, 4);
  ASSERT_EQ(empty.spans.size(), 3u);
  EXPECT_TRUE(empty.spans[0].empty());
  EXPECT_EQ(empty.spans[2], (std::vector<uint16_t>{1, 1, 1, 4}));
  EXPECT_EQ(empty.spanAt(2, 3), 4);
  EXPECT_EQ(empty.spanAt(5, 0), 1);
  empty.rowHeights = {12, 18, 1};
  // Row heights add without gaps: 12 + 18 + 1.
  EXPECT_EQ(empty.getHeight(), 31);
}

TEST(Table, DrawPlacesCellsAtTheirColumnOffsets) {
  Table table;
  for (int r = 0; r < 2; ++r) {
    table.addRow();
    for (int k = 0; k < 4; ++k) table.addCell(nullptr);  // empty cells: only the callback sees them
  }
  // Column offsets are 0, 68 and 126. The right-aligned column puts a zero-wide cell at its right
  // edge, 68 + 50.
  table.columnWidths = {60, -50, 40};  // the fourth cell has no column of its own
  table.rowHeights = {12, 9};
  std::vector<std::array<int, 3>> seen;  // cell, x, y
  table.draw(5, 7, [&seen](int cell, int, int x, int y, int, int) { seen.push_back({cell, x, y}); });
  // Each of the four cells per row is reported, though only three columns exist.
  ASSERT_EQ(seen.size(), 8u);
  for (size_t i = 0; i < seen.size(); ++i) {
    const size_t k = i % 4;
    // Rows stack without spacing, so the second row starts at 7 + 12.
    const int y = i < 4 ? 7 : 19;
    EXPECT_EQ(seen[i], (std::array<int, 3>{static_cast<int>(k), 5 + table.cellOffset(k, 0), y})) << "cell " << i;
  }
  EXPECT_EQ(seen[1][1], 5 + 68 + 50);   // right-aligned empty cell: at the column's right edge
  // Past the last column, the offset is every column width plus its 8-pixel gap: 68 + 58 + 48.
  EXPECT_EQ(seen[3][1], 5 + 68 + 58 + 48);  // past the last column: after all of them
}
