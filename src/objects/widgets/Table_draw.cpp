// Table cells: measuring, drawing and deleting the laid-out texts (wired when the text layer lands).
#include "objects/widgets/Table.h"

#include "core/Trace.h"

Table::~Table() { TRACE("Table::~Table"); }

void Table::deleteCell(CachedText* cell) { (void)cell; }

void Table::compute(const TableWidthCallback& widthCallback) {
  TRACE("Table::compute");
  std::vector<std::vector<CellSize>> sizes(cells.size());
  for (size_t r = 0; r < cells.size(); ++r) sizes[r].resize(cells[r].size());
  computeFromSizes(sizes, widthCallback);
}

int Table::draw(int x, int y, const TableCellCallback& cellCallback) {
  TRACE("Table::draw");
  (void)x;
  (void)y;
  (void)cellCallback;
  if (columnWidths.empty()) compute();
  return 0;
}
