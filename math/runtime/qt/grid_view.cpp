/*
 * Draws a grid with GridPicture and hosts it in a scrolling Qt widget that holds a line editor
 * over the current editable cell. GridPicture turns layout units into painter pixels with unit
 * sizes that already include the zoom. GridView builds a fresh picture through Picture() at each
 * event, so a zoom change shows at the next paint. Each change notice recomputes the scroll ranges
 * and/or calls PlaceEditor, which shows, moves and configures the editor and then has EditChanged
 * copy the grid's text and selection into it. Keys, whether pressed on the view or caught from the
 * editor by the event filter, become virtual-key codes for Grid::KeyDown, and clicks become
 * ClickCell.
 */
#include "grid_view.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "look.h"

namespace rt::qt {

namespace {

// A layout font at the grid's zoom (scale 1 = 100 %).
QFont CellFont(const Font& f, double scale) {
  QFont font = FontOf(f.face, f.size * scale, f.bold);
  // The pixel size is taken from the size's magnitude at 96/72 pixels per point, and is never
  // below 1; for example, size 12 at scale 1.5 gives 12 × 1.5 × 96 / 72 = 24 pixels.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(f.size) * scale * 96.0 / 72.0))));
  return font;
}

// Digits allowed by an edit mask of '#' signs, or -1 for no mask.
int MaskDigits(const std::string& mask) {
  // An empty mask means no limit. Otherwise '#' signs are counted wherever they stand, so "###"
  // gives 3, and a mask without any '#' gives 0, which lets the editor accept nothing.
  if (mask.empty()) return -1;
  return static_cast<int>(std::count(mask.begin(), mask.end(), '#'));
}

}  // namespace

// --- GridPicture ------------------------------------------------------------

double GridPicture::HeaderHeight() const {
  // With no layout, each size here is 0, so the scroll bar code can call these functions without
  // checking first.
  const Layout* l = grid.layout();
  return l != nullptr ? l->header_height * unit_y : 0;
}

double GridPicture::RowHeight() const {
  const Layout* l = grid.layout();
  return l != nullptr ? l->row_height * unit_y : 0;
}

// For example, a 100-unit header, 50-unit rows, 10 rows and unit_y 0.25 give 25 + 12.5 × 10 = 150
// pixels.
double GridPicture::ContentHeight() const { return HeaderHeight() + RowHeight() * grid.rowcount(); }

double GridPicture::ContentWidth() const {
  const Layout* l = grid.layout();
  return l != nullptr ? l->width * unit_x : 0;
}

// This dereferences the layout without a check, so callers must know it exists. Row 1 starts right
// under the header, and column.y places the cell inside its row.
QRectF GridPicture::CellRect(long row, const ColumnDef& column) const {
  const Layout& l = *grid.layout();
  double y = l.header_height + (row - 1) * l.row_height + column.y;
  return QRectF(column.x * unit_x, y * unit_y, column.width * unit_x, column.height * unit_y);
}

void GridPicture::Paint(QPainter& painter, double top, const QRect& clip) const {
  painter.fillRect(clip, paper ? QColor(Qt::white) : ColourOf(grid.color()));
  const Layout* layout = grid.layout();
  if (layout == nullptr) return;
  // This recovers the zoom factor from unit_y, so cell fonts grow with the zoom; unit_y 0.375
  // gives 1.5.
  const double scale = unit_y / kPixelsPerUnitY;
  const QColor text_colour = ColourOf(kWindowTextColor);

  // The header band stays in place; the rows scroll under it.
  painter.setPen(text_colour);
  // One size for the whole band: the largest at which every label fits.
  QFont label_font = CellFont(layout->label_font, scale);
  for (const ColumnDef& c : layout->columns) {
    const QFont fitted = FittedFont(label_font, c.width * unit_x, QString::fromStdString(c.label));
    // The band keeps the smallest fitted size of any label, so all labels end up one size.
    if (fitted.pixelSize() < label_font.pixelSize()) label_font = fitted;
  }
  for (const ColumnDef& c : layout->columns) {
    // The label rectangles do not add top, so the header stays put while the rows scroll.
    QRectF r(c.x * unit_x, layout->label_y * unit_y, c.width * unit_x, layout->label_height * unit_y);
    DrawFittedText(painter, r, label_font, QString::fromStdString(c.label));
  }

  painter.save();
  const double header = HeaderHeight();
  // Rows are clipped to below the header so that scrolled rows cannot paint over the labels; the
  // restore() below removes this clip again.
  painter.setClipRect(QRectF(clip).intersected(QRectF(clip.left(), header, clip.width(), clip.height())));
  for (long row = 1; row <= grid.rowcount(); ++row) {
    const double row_top = top + header + (row - 1) * RowHeight();
    // Rows lying wholly outside the clip are skipped before any cell is measured.
    if (row_top > clip.bottom() || row_top + RowHeight() < clip.top()) continue;
    for (const ColumnDef& c : layout->columns) {
      QRectF r = CellRect(row, c).translated(0, top);
      if (c.opaque) painter.fillRect(r, ColourOf(c.background));
      const std::string text = grid.displaytext(row, c.number);
      // An empty cell still gets its opaque background, which is filled above, but no text.
      if (text.empty()) continue;
      painter.setPen(ColourOf(grid.textcolor_of(row, c.number)));
      DrawFittedText(painter, r, CellFont(c.font, scale), QString::fromStdString(text));
    }
  }
  painter.restore();
}

// --- GridView ---------------------------------------------------------------

GridView::GridView(Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(&grid) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  // The editor is a child of the viewport, so its geometry is given in viewport coordinates; the
  // event filter sends its key presses through HandleKey.
  editor_ = new QLineEdit(viewport());
  editor_->setFrame(false);
  editor_->setAlignment(Qt::AlignCenter);
  editor_->hide();
  editor_->installEventFilter(this);
  QPalette p = editor_->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  editor_->setPalette(p);
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (grid_ == nullptr) return;
    // pushing_ stays set for the duration of SetEditText, so any EditChanged run during that call
    // copies only the text and leaves the editor's cursor where the user put it.
    pushing_ = true;
    grid_->SetEditText(text.toStdString());
    pushing_ = false;
    const QString held = QString::fromStdString(grid_->gettext());
    if (held != editor_->text()) editor_->setText(held);  // the grid refused it
  });
  verticalScrollBar()->setTracking(true);  // live scrolling
  LayoutChanged();
}

GridPicture GridView::Picture() const {
  // A zoom of 150 gives unit_x of about 0.343 and unit_y of 0.375 pixels per unit.
  const double zoom = grid_->zoom() / 100.0;
  return GridPicture{*grid_, kPixelsPerUnitX * zoom, kPixelsPerUnitY * zoom};
}

void GridView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (grid_ == nullptr) return;
  GridPicture picture = Picture();
  painter.translate(-horizontalScrollBar()->value(), 0);
  // The painter shifts left by the horizontal scroll while the clip shifts right by the same
  // amount, so Paint gets the clip in content x. Vertical scroll goes in as top instead, because
  // the header must not move down.
  QRect clip = viewport()->rect().translated(horizontalScrollBar()->value(), 0);
  picture.Paint(painter, -verticalScrollBar()->value(), clip);
  // The current cell when it takes no typing: a dotted frame while focused.
  if (hasFocus() && grid_->getrow() > 0 && !grid_->Editable(grid_->getcolumn())) {
    if (const ColumnDef* c = grid_->layout()->column(grid_->getcolumn())) {
      QRectF r = picture.CellRect(grid_->getrow(), *c).translated(0, -verticalScrollBar()->value());
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      // The half-pixel inset puts the one-pixel dotted line inside the cell.
      painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
  }
}

void GridView::UpdateScrollBars() {
  if (grid_ == nullptr) return;
  GridPicture picture = Picture();
  const QSize view = viewport()->size();
  // The range is the content size less the viewport size, never below 0; content 150 pixels tall
  // in a 100-pixel viewport scrolls from 0 to 50.
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(picture.ContentHeight())) - view.height()));
  verticalScrollBar()->setPageStep(view.height());
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(picture.RowHeight())));
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(picture.ContentWidth())) - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
  PlaceEditor();
}

// Painting and the editor's placement read the scroll bar values directly, so a scroll needs only
// a repaint and a new editor position, not a shift of the viewport's pixels.
void GridView::scrollContentsBy(int, int) {
  PlaceEditor();
  viewport()->update();
}

void GridView::EnsureVisible(const QRect& rect) {
  GridPicture picture = Picture();
  const int header = static_cast<int>(picture.HeaderHeight());
  QScrollBar* v = verticalScrollBar();
  // The rectangle is in viewport pixels; a cell under the header scrolls up by the overlap, so
  // with a 25-pixel header and rect.top() at 10 the value drops by 15.
  if (rect.top() < header) v->setValue(v->value() - (header - rect.top()));
  else if (rect.bottom() > viewport()->height()) v->setValue(v->value() + rect.bottom() - viewport()->height() + 2);
  QScrollBar* h = horizontalScrollBar();
  if (rect.left() < 0) h->setValue(h->value() + rect.left());
  else if (rect.right() > viewport()->width()) h->setValue(h->value() + rect.right() - viewport()->width() + 2);
}

void GridView::PlaceEditor() {
  const bool show = grid_ != nullptr && grid_->enabled && grid_->getrow() > 0 && grid_->layout() != nullptr &&
                    grid_->Editable(grid_->getcolumn());
  if (!show) {
    const bool had_focus = editor_->hasFocus();
    editor_->hide();
    // Focus leaves the hidden editor for the view, so keys still reach the grid.
    if (had_focus) setFocus();
    viewport()->update();
    return;
  }
  const ColumnDef& c = *grid_->layout()->column(grid_->getcolumn());
  GridPicture picture = Picture();
  // The cell is computed again after EnsureVisible because the scroll values may have changed in
  // the meantime.
  auto cell = [&] {
    return picture.CellRect(grid_->getrow(), c)
        .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
        .toAlignedRect();
  };
  EnsureVisible(cell());
  editor_->setGeometry(cell());
  editor_->setFont(CellFont(c.font, grid_->zoom() / 100.0));
  const int digits = MaskDigits(c.editmask);
  if (digits >= 0) {
    // The validator is replaced only when the digit count changes or none is set, so repeated
    // placements keep the current one; the editor is its parent. A mask of "####" gives at most 4
    // characters, all digits.
    if (editor_->maxLength() != digits || editor_->validator() == nullptr) {
      editor_->setMaxLength(digits);
      editor_->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), editor_));
    }
  } else {
    editor_->setValidator(nullptr);
    editor_->setMaxLength(32767);
  }
  // This is read before show() so that the editor takes the focus only when the view or the editor
  // already had it.
  const bool focus_here = hasFocus() || editor_->hasFocus();
  editor_->show();
  // This comes after show() because EditChanged does nothing while the editor is hidden.
  EditChanged();
  if (focus_here) editor_->setFocus();
  viewport()->update();
}

void GridView::TakeFocus() {
  if (editor_->isVisible()) editor_->setFocus();
  else setFocus();
}

void GridView::LayoutChanged() {
  UpdateScrollBars();
  PlaceEditor();
  viewport()->update();
}

void GridView::RowsChanged() { LayoutChanged(); }

// A cell change alters no sizes, so it gets a repaint without new scroll ranges.
void GridView::CellChanged(long, int) { viewport()->update(); }

void GridView::CurrentChanged() { PlaceEditor(); }

void GridView::AttributeChanged() { LayoutChanged(); }

void GridView::EditChanged() {
  if (grid_ == nullptr || !editor_->isVisible()) return;
  const QString text = QString::fromStdString(grid_->gettext());
  if (editor_->text() != text) editor_->setText(text);
  if (pushing_) return;  // the editor keeps its own cursor while typing
  // The grid's selection start is 1-based while Qt's is 0-based: a start of 3 with length 2
  // becomes setSelection(2, 2). A start below 1 with no selection puts the cursor at the end.
  if (grid_->selectedlength() > 0) {
    editor_->setSelection(static_cast<int>(grid_->selectedstart() - 1), static_cast<int>(grid_->selectedlength()));
  } else if (grid_->selectedstart() >= 1) {
    editor_->setCursorPosition(static_cast<int>(grid_->selectedstart() - 1));
  } else {
    editor_->setCursorPosition(static_cast<int>(text.size()));
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (grid_ == nullptr || grid_->layout() == nullptr || event->button() != Qt::LeftButton) return;
  GridPicture picture = Picture();
  // at is in content coordinates, but the header test uses the unscrolled y, because the header
  // does not scroll vertically.
  const QPointF at = event->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  if (event->position().y() >= picture.HeaderHeight()) {
    for (long row = 1; row <= grid_->rowcount(); ++row) {
      for (const ColumnDef& c : grid_->layout()->columns) {
        if (picture.CellRect(row, c).contains(at)) {
          grid_->ClickCell(row, c.number);
          // The break ends only the scan of this row's columns; later rows are still tested.
          break;
        }
      }
    }
  }
  // Focus straight to where it belongs: passing it through the grid first
  // would take it from the editor, and a line edit that loses the focus drops
  // the selection that itemfocuschanged has just made.
  TakeFocus();
}

long GridView::VirtualKey(int key) {
  // Qt's codes for digits, letters and F1 to F12 are contiguous, so each range maps by offset:
  // Qt::Key_C gives 65 + 2 = 67, and F12 gives 123.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

bool GridView::HandleKey(QKeyEvent* event) {
  if (grid_ == nullptr) return false;
  const long key = VirtualKey(event->key());
  if (key == 0) return false;
  unsigned long flags = 0;
  // Qt reports Shift+Tab as Backtab, which maps to 9 like Tab, so the Shift flag (1) is set for it
  // here; Control adds 2.
  if (event->modifiers() & Qt::ShiftModifier || event->key() == Qt::Key_Backtab) flags |= 1;
  if (event->modifiers() & Qt::ControlModifier) flags |= 2;
  const bool moves = key == Grid::kEnter || key == Grid::kTab || key == Grid::kUp || key == Grid::kDown;
  const long result = grid_->KeyDown(key, flags);
  // Enter, Tab, Up and Down are always used up, and the focus is placed again because the new
  // current cell may or may not take typing. Other keys are used up only when KeyDown returns 1.
  if (moves) TakeFocus();
  return moves || result == 1;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // A key the grid did not use goes to the scroll area, which can scroll with it.
  if (!HandleKey(event)) QAbstractScrollArea::keyPressEvent(event);
}

bool GridView::focusNextPrevChild(bool) { return false; }  // Tab stays in the grid

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::AltModifier) return false;  // accelerators belong to the window
    // Returning true swallows the key before the editor sees it, so a letter reaches the editor
    // only when KeyDown does not return 1.
    return HandleKey(key);
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace rt::qt
