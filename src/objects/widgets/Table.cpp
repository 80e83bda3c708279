// Table layout: column widths with spans, row heights, widths and cell positions.
#include "objects/widgets/Table.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

#include <cstdlib>

void Table::addRow() {
  TRACE("Table::addRow");
  cells.emplace_back();
  // A new row starts at height 1, the same floor computeFromSizes keeps.
  rowHeights.push_back(1);
}

void Table::addCell(CachedText* cell) {
  TRACE("Table::addCell");
  if (cells.empty()) {
    gAppLog.log("ERROR: Table::addCell without a row; cell dropped");
    // The table owns every cell passed in, so a cell it cannot place is freed at once.
    deleteCell(cell);
    return;
  }
  cells.back().push_back(cell);
}

void Table::setCell(uint16_t column, uint16_t row, uint16_t span) {
  TRACE("Table::setCell");
  // Grows on demand. New rows start empty and new columns take span 1, so spanAt only ever returns
  // an explicit span or 1.
  if (spans.size() < static_cast<size_t>(row) + 1) spans.resize(static_cast<size_t>(row) + 1);
  std::vector<uint16_t>& line = spans[row];
  if (line.size() < static_cast<size_t>(column) + 1) line.resize(static_cast<size_t>(column) + 1, 1);
  line[column] = span;
}

uint16_t Table::spanAt(size_t row, size_t column) const {
  if (row < spans.size() && column < spans[row].size()) return spans[row][column];
  return 1;
}

void Table::computeFromSizes(const std::vector<std::vector<CellSize>>& sizes, const TableWidthCallback& widthCallback) {
  TRACE("Table::computeFromSizes");
  // The first pass sets column widths from single-column cells and row heights from all cells. The
  // second pass widens spanned areas.
  columnWidths.clear();
  if (sizes.empty()) return;
  rowHeights.resize(sizes.size(), 1);
  bool spanned = false;
  for (size_t r = 0; r < sizes.size(); ++r) {
    rowHeights[r] = 1;
    size_t c = 0;
    for (size_t k = 0; k < sizes[r].size(); ++k) {
      int w = sizes[r][k].width;
      // k is the cell's index within its row and c the column it starts in; the two differ after a
      // span. The callback may change the width before it counts.
      if (widthCallback) widthCallback(static_cast<int>(k), static_cast<int>(r), w);
      // A span of 0 would stall the column walk; it counts as one column.
      const size_t s = std::max<uint16_t>(spanAt(r, c), 1);
      if (columnWidths.size() < c + s) columnWidths.resize(c + s, 0);
      if (s == 1) {
        // A column still at 0 takes the first width given; after that, only a larger value
        // replaces it.
        if (w > columnWidths[c] || columnWidths[c] == 0) columnWidths[c] = w;
      } else {
        spanned = true;
      }
      const int h = sizes[r][k].height;
      // Heights of zero or less are ignored, so a row stays at least 1 tall.
      if (h > 0 && h > rowHeights[r]) rowHeights[r] = h;
      c += s;
    }
  }
  if (!spanned) return;
  for (size_t r = 0; r < sizes.size(); ++r) {
    size_t c = 0;
    for (size_t k = 0; k < sizes[r].size(); ++k) {
      const size_t s = std::max<uint16_t>(spanAt(r, c), 1);
      if (s > 1) {
        int sum = 0;
        for (size_t i = c; i < c + s; ++i) sum += columnWidths[i];
        // The shortfall goes to the spanned area's last column. Columns 40 and 30 under a 100-wide
        // cell make the last column 60; the sum leaves out columnSpacing.
        if (sum < sizes[r][k].width) columnWidths[c + s - 1] += sizes[r][k].width - sum;
      }
      c += s;
    }
  }
}

int Table::getWidth() const {
  int width = 0;
  // abs because a negative width marks a right-aligned column. One spacing is added per column and
  // the trailing one is removed, so an empty table gives -columnSpacing.
  for (int w : columnWidths) width += std::abs(w) + columnSpacing;
  return width - columnSpacing;
}

int Table::getHeight() const {
  int height = 0;
  for (int h : rowHeights) height += h;
  return height;
}

int Table::columnLeft(size_t column) const {
  int left = 0;
  // Columns past the known widths add nothing to the offset.
  for (size_t i = 0; i < column && i < columnWidths.size(); ++i) left += std::abs(columnWidths[i]) + columnSpacing;
  return left;
}

int Table::cellOffset(size_t column, int cellWidth) const { return alignInColumn(column, columnLeft(column), cellWidth); }

int Table::alignInColumn(size_t column, int left, int cellWidth) const {
  // With left 100, width -60 and a 40-wide cell, the cell is placed at 100 + 60 - 40 = 120.
  if (column < columnWidths.size() && columnWidths[column] < 0) return left + std::abs(columnWidths[column]) - cellWidth;
  return left;
}
