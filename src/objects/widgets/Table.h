// Table of laid-out texts: column widths from the widest cell, spans, right-aligned columns and a highlight row.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

class Camera;
class CachedText;

// Called with the cell's index within its row, the row index and the width, which it may change.
using TableWidthCallback = std::function<void(int cell, int row, int& width)>;
// Called with the cell's index within its row, the row index and the drawn rectangle.
using TableCellCallback = std::function<void(int cell, int row, int x, int y, int w, int h)>;

struct CellSize {
  int width = 0;
  int height = 0;
};

class Table {
public:
  Table() = default;
  virtual ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void addRow();
  // Takes ownership of the cell; a row must have been added first (otherwise the cell is dropped with a log line).
  void addCell(CachedText* cell);
  void setCell(uint16_t column, uint16_t row, uint16_t span);
  void compute(const TableWidthCallback& widthCallback = nullptr);
  // The same computation over measured cell sizes (one list per row), for any cell kind.
  void computeFromSizes(const std::vector<std::vector<CellSize>>& sizes, const TableWidthCallback& widthCallback);
  int draw(int x, int y, const TableCellCallback& cellCallback = nullptr);
  int getWidth() const;
  int getHeight() const;
  // Left x offset of column k from the table's left edge, and the cell's x inside it for a cell width.
  int columnLeft(size_t column) const;
  int cellOffset(size_t column, int cellWidth) const;
  // The cell's x for a column starting at left: right-aligned in a column of negative width.
  int alignInColumn(size_t column, int left, int cellWidth) const;
  uint16_t spanAt(size_t row, size_t column) const;
  static void deleteCell(CachedText* cell);

  std::vector<int> rowHeights;
  int columnSpacing = 8;
  int highlightRow = -1;
  std::vector<std::vector<CachedText*>> cells;
  std::vector<int> columnWidths;
  std::vector<std::vector<uint16_t>> spans;
  Camera* highlightCamera = nullptr;
};
