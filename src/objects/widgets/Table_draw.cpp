// Table cells: measuring, drawing and deleting the laid-out texts.
#include "objects/widgets/Table.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

#include <cstdlib>

Table::~Table() {
  TRACE("Table::~Table");
  // Deletes every cell the table took through addCell, including null entries.
  for (auto& row : cells) {
    for (CachedText* cell : row) deleteCell(cell);
  }
}

void Table::deleteCell(CachedText* cell) { delete cell; }

void Table::compute(const TableWidthCallback& widthCallback) {
  TRACE("Table::compute");
  std::vector<std::vector<CellSize>> sizes(cells.size());
  for (size_t r = 0; r < cells.size(); ++r) {
    // A null cell measures 0 by 0, so that sizes[r][k] stays aligned with cells[r][k].
    for (CachedText* cell : cells[r]) sizes[r].push_back(cell ? CellSize{cell->width, cell->height} : CellSize{});
  }
  computeFromSizes(sizes, widthCallback);
}

int Table::draw(int x, int y, const TableCellCallback& cellCallback) {
  TRACE("Table::draw");
  // Computes only when no widths exist yet; cells added after that are not measured until compute
  // is called again.
  if (columnWidths.empty()) compute();
  int count = 0;
  int top = y;
  for (size_t r = 0; r < cells.size(); ++r) {
    int rowWidth = 0;
    for (size_t k = 0; k < cells[r].size(); ++k) {
      CachedText* cell = cells[r][k];
      const int cellWidth = cell ? cell->width : 0;
      // rowWidth holds the widths of the columns before this one: the column's left edge.
      const int left = x + alignInColumn(k, rowWidth, cellWidth);
      if (cell) count += cell->draw(left, top);
      if (cellCallback) cellCallback(static_cast<int>(k), static_cast<int>(r), left, top, cellWidth, cell ? cell->height : 0);
      // Advances by cell index k, not by spanned columns. Cells past columnWidths do not advance,
      // so they share the last x.
      if (k < columnWidths.size()) rowWidth += std::abs(columnWidths[k]) + columnSpacing;
    }
    if (static_cast<int>(r) == highlightRow && highlightCamera) {
      // The box reaches 3 pixels beyond the row on each side and spans the columns walked in this
      // row.
      highlightCamera->drawBox(SDL_Rect{x, top - 3, rowWidth + 3, rowHeights[r] + 6});
      ++count;
    }
    // A row without a height entry adds nothing to the next row's top.
    top += r < rowHeights.size() ? rowHeights[r] : 0;
  }
  return count;
}
