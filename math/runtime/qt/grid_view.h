// The grid control on screen: the layout's header labels and rows of cells,
// an editor over the current answer cell, keys and clicks handed to the grid.
#pragma once

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPainter>

#include "runtime/grid.h"

namespace rt::qt {

// Draws a grid's header band and rows. One unit of the layout is
// unit_x by unit_y pixels of the painter (already multiplied by the zoom);
// top is the first row's offset (the scroll position, negative or 0).
struct GridPicture {
  const Grid& grid;
  double unit_x;
  double unit_y;
  bool paper = false;  // printing: white paper, no editor, no focus mark

  void Paint(QPainter& painter, double top, const QRect& clip) const;
  double HeaderHeight() const;
  double RowHeight() const;
  double ContentHeight() const;  // header band and every row
  double ContentWidth() const;
  // The cell rectangle of row (1-based) and column number, top at 0.
  QRectF CellRect(long row, const ColumnDef& column) const;
};

class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit GridView(Grid& grid, QWidget* parent);

  Grid& grid() { return *grid_; }
  QLineEdit* editor() { return editor_; }
  // Forgets the grid (it is being destroyed); the view then draws nothing.
  void Detach() { grid_ = nullptr; }

  // Kept in step by the window view.
  void LayoutChanged();
  void RowsChanged();
  void CellChanged(long row, int column);
  void CurrentChanged();
  void EditChanged();
  void AttributeChanged();
  void TakeFocus();

  // Windows virtual-key code of a Qt key (0 when it has none).
  static long VirtualKey(int qt_key);
  // The drawing of the grid at its zoom, in viewport pixels before scrolling.
  GridPicture Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollBars();
  void PlaceEditor();
  void EnsureVisible(const QRect& rect);
  // Gives the key to the grid's key event; true when it is used up.
  bool HandleKey(QKeyEvent* event);

  Grid* grid_;
  QLineEdit* editor_;
  bool pushing_ = false;  // the editor is handing its text to the grid
};

}  // namespace rt::qt
